#include "alarms/Calendar.h"

#include <cmath>

namespace belvarin {

using namespace std::chrono;

namespace {
constexpr sys_days kEpoch = sys_days{year{1899} / December / 30};
}

int DayNumber(year_month_day date)
{
    return static_cast<int>((sys_days{date} - kEpoch).count());
}

int DayNumber(int y, unsigned m, unsigned d)
{
    return DayNumber(year{y} / month{m} / day{d});
}

year_month_day CivilDate(int dayNumber)
{
    return year_month_day{kEpoch + days{dayNumber}};
}

int SecondOfDayFromFraction(CalendarValue fraction)
{
    double whole;
    double frac = std::modf(fraction, &whole);
    if (frac < 0)
        frac = -frac;
    long long ms = std::llround(frac * 86400000.0);
    if (ms >= 86400000LL)
        ms = 86400000LL - 1;
    return static_cast<int>(ms / 1000);
}

} // namespace belvarin
