#include "alarms/time/Calendar.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <utility>

namespace belvarin {

using namespace std::chrono;

int DayNumber(year_month_day date)
{
    return static_cast<int>((sys_days{date} - kDayZero).count());
}

int DayNumber(int y, unsigned m, unsigned d)
{
    return DayNumber(year{y} / month{m} / day{d});
}

year_month_day CivilDate(int dayNumber)
{
    return year_month_day{kDayZero + days{dayNumber}};
}

std::string IsoDateText(int dayNumber)
{
    const year_month_day d = CivilDate(dayNumber);
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", int(d.year()), unsigned(d.month()), unsigned(d.day()));
    return text;
}

std::tm BrokenDownTime(WallSecond s)
{
    const year_month_day date = CivilDate(DayOf(s));
    const int second = SecondOfDay(s);
    std::tm time{};
    time.tm_year = int(date.year()) - 1900;
    time.tm_mon = int(unsigned(date.month())) - 1;
    time.tm_mday = int(unsigned(date.day()));
    time.tm_hour = second / 3600;
    time.tm_min = second / 60 % 60;
    time.tm_sec = second % 60;
    time.tm_isdst = -1;
    return time;
}

WallSecond WallSecondOf(const std::tm& time)
{
    return MakeWallSecond(DayNumber(time.tm_year + 1900, unsigned(time.tm_mon + 1), unsigned(time.tm_mday)),
                          time.tm_hour * 3600 + time.tm_min * 60 + (time.tm_sec > 59 ? 59 : time.tm_sec));
}

WallSecond LocalWallSecond(std::time_t moment)
{
    std::tm local{};
    localtime_r(&moment, &local);
    return WallSecondOf(local);
}

long UtcOffsetAt(std::time_t moment)
{
    std::tm local{};
    localtime_r(&moment, &local);
    return local.tm_gmtoff;
}

namespace {

// The moment of real time that reads `s` with summer time `isdst`, if there is one.
std::optional<std::time_t> Reading(WallSecond s, int isdst)
{
    std::tm time = BrokenDownTime(s);
    time.tm_isdst = isdst;
    const std::time_t t = std::mktime(&time);
    if (t == std::time_t(-1) || LocalWallSecond(t) != s)
        return std::nullopt;
    return t;
}

// The two readings of a wall second the clocks pass twice, earlier first.
std::optional<std::pair<std::time_t, std::time_t>> TwoReadings(WallSecond s)
{
    const auto summer = Reading(s, 1);
    const auto standard = Reading(s, 0);
    if (!summer || !standard || *summer == *standard)
        return std::nullopt;
    return std::minmax(*summer, *standard);
}

} // namespace

bool ReadsTwice(WallSecond s)
{
    return TwoReadings(s).has_value();
}

std::time_t InstantOf(LocalMoment moment)
{
    if (const auto two = TwoReadings(moment.second))
        return moment.laterPass ? two->second : two->first;
    std::tm time = BrokenDownTime(moment.second);
    const std::time_t t = std::mktime(&time);
    return t != std::time_t(-1) ? t : AsUtcReading(moment.second);
}

LocalMoment LocalMomentAt(std::time_t moment)
{
    const WallSecond wall = LocalWallSecond(moment);
    const auto two = TwoReadings(wall);
    return {wall, two && two->second == moment};
}

bool Before(LocalMoment a, LocalMoment b)
{
    if (ReadsTwice(a.second) || ReadsTwice(b.second))
        return InstantOf(a) < InstantOf(b);
    return a.second < b.second;
}

} // namespace belvarin
