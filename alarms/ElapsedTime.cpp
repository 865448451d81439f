#include "alarms/ElapsedTime.h"

#include <ctime>

namespace belvarin {

WallSecond LocalSecondAfter(WallSecond now, WallSecond seconds)
{
    const auto date = CivilDate(DayOf(now));
    const int second = SecondOfDay(now);
    std::tm local{};
    local.tm_year = int(date.year()) - 1900;
    local.tm_mon = int(unsigned(date.month())) - 1;
    local.tm_mday = int(unsigned(date.day()));
    local.tm_hour = second / 3600;
    local.tm_min = second / 60 % 60;
    local.tm_sec = second % 60;
    local.tm_isdst = -1; // the zone's rules say whether summer time applies
    const std::time_t real = std::mktime(&local);
    std::tm later{};
    const std::time_t then = real + static_cast<std::time_t>(seconds);
    if (real == std::time_t(-1) || !localtime_r(&then, &later))
        return now + seconds; // outside what the C library can tell: the wall clock's sum
    return MakeWallSecond(
        DayNumber(later.tm_year + 1900, unsigned(later.tm_mon + 1), unsigned(later.tm_mday)),
        later.tm_hour * 3600 + later.tm_min * 60 + (later.tm_sec > 59 ? 59 : later.tm_sec));
}

} // namespace belvarin
