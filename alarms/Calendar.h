#pragma once

#include <chrono>
#include <cstdint>

namespace belvarin {

// A calendar value: whole part days since 30 December 1899, fraction the time of day.
using CalendarValue = double;

inline constexpr int kSecondsPerDay = 86400;

// Day number (days since 30 December 1899) of a civil date, and back.
int DayNumber(std::chrono::year_month_day date);
std::chrono::year_month_day CivilDate(int dayNumber);
int DayNumber(int year, unsigned month, unsigned day);

// A local wall-clock moment to the second, counted from 30 December 1899 00:00:00.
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

// The second of the day a time-of-day fraction names (rounded to the millisecond first, as the
// platform's decoding does).
int SecondOfDayFromFraction(CalendarValue fraction);

} // namespace belvarin
