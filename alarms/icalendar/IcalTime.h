#pragma once

#include "alarms/time/Calendar.h"

#include <libical/ical.h>

namespace belvarin {

// A wall-clock second as libical's floating date-time, and back.
inline icaltimetype FloatingIcalTime(WallSecond s)
{
    const std::chrono::year_month_day date = CivilDate(DayOf(s));
    const int second = SecondOfDay(s);
    icaltimetype t = icaltime_null_time();
    t.year = int(date.year());
    t.month = int(unsigned(date.month()));
    t.day = int(unsigned(date.day()));
    t.hour = second / 3600;
    t.minute = second / 60 % 60;
    t.second = second % 60;
    return t;
}

inline WallSecond WallSecondOf(const icaltimetype& t)
{
    return MakeWallSecond(DayNumber(t.year, unsigned(t.month), unsigned(t.day)),
                          t.hour * 3600 + t.minute * 60 + t.second);
}

} // namespace belvarin
