#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>
#include <string>

namespace belvarin {

// Local time as the program counts it: days since day zero, 30 December 1899, seconds of the day,
// and the one place where the C library's broken-down time and the local zone meet them.

inline constexpr int kSecondsPerDay = 86400;
inline constexpr std::chrono::sys_days kDayZero{std::chrono::year{1899} / std::chrono::December / 30};
// The day number of 1 January 1970, where the system's time_t counts from.
inline constexpr int kUnixEpochDay = 25569;
static_assert(std::chrono::sys_days{std::chrono::year{1970} / 1 / 1} - kDayZero ==
              std::chrono::days{kUnixEpochDay});

// Day number (days since day zero) of a civil date, and back.
int DayNumber(std::chrono::year_month_day date);
std::chrono::year_month_day CivilDate(int dayNumber);
int DayNumber(int year, unsigned month, unsigned day);
// A day as "YYYY-MM-DD".
std::string IsoDateText(int dayNumber);

// A local wall-clock moment to the second, counted from day zero 00:00:00.
using WallSecond = std::int64_t;

inline WallSecond MakeWallSecond(int dayNumber, int secondOfDay)
{
    return WallSecond{dayNumber} * kSecondsPerDay + secondOfDay;
}
inline int DayOf(WallSecond s)
{
    return static_cast<int>(s >= 0 ? s / kSecondsPerDay : (s - kSecondsPerDay + 1) / kSecondsPerDay);
}
inline int SecondOfDay(WallSecond s)
{
    return static_cast<int>(s - WallSecond{DayOf(s)} * kSecondsPerDay);
}

// ---- The C library's broken-down time and the local zone ----

// A wall-clock second as broken-down time, with summer time left for the zone's rules to decide.
std::tm BrokenDownTime(WallSecond s);
// A broken-down time as a wall-clock second; a leap second reads as the second before it.
WallSecond WallSecondOf(const std::tm& time);
// The wall-clock second that a moment of real time reads in the local zone (TZ).
WallSecond LocalWallSecond(std::time_t moment);
// The local zone's offset from UTC at a moment of real time, in seconds.
long UtcOffsetAt(std::time_t moment);
// A wall-clock second and which pass of it is meant: when the clocks go back, the hour before the
// change reads twice, and `laterPass` names the second reading (after the change).
struct LocalMoment
{
    WallSecond second = 0;
    bool laterPass = false;

    LocalMoment() = default;
    LocalMoment(WallSecond s, bool later = false)
        : second(s), laterPass(later) {} // NOLINT: a wall second is its first pass
};
// Whether the clocks read this wall second twice (the repeated hour when they go back).
bool ReadsTwice(WallSecond s);
// The moment of real time a wall second names: the later reading when there are two and
// `laterPass`, else the earlier; in a gap, the zone's rules choose.
std::time_t InstantOf(LocalMoment moment);
// The wall second a moment of real time reads, and whether it is the later of two readings.
LocalMoment LocalMomentAt(std::time_t moment);
// Whether `a` comes before `b` in real time (by the wall clock outside a repeated hour).
bool Before(LocalMoment a, LocalMoment b);
// A wall-clock second counted as if it were UTC: the time_t that reads the same in UTC.
inline std::time_t AsUtcReading(WallSecond s)
{
    return static_cast<std::time_t>(s - WallSecond{kUnixEpochDay} * kSecondsPerDay);
}

} // namespace belvarin
