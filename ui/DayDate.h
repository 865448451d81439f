#pragma once

#include "alarms/time/Calendar.h"

#include <QDate>

namespace belvarin {

// A day number as the date pickers hold it, and back.
inline QDate DateOfDay(int day)
{
    const std::chrono::year_month_day date = CivilDate(day);
    return QDate(int(date.year()), int(unsigned(date.month())), int(unsigned(date.day())));
}

inline int DayOfDate(const QDate& date)
{
    return DayNumber(date.year(), unsigned(date.month()), unsigned(date.day()));
}

} // namespace belvarin
