#pragma once

#include "alarms/Calendar.h"

#include <optional>

namespace belvarin {

class AlarmTable;

// The alarm that comes due next: the earliest moment after `now` (an alarm of this very second has
// fired already), the first in table order among equals. Alarms whose date or time does not read
// are left out. For the tray's tooltip and the D-Bus interface's NextAlarm.
struct NextAlarm
{
    int index;
    WallSecond moment;
};
std::optional<NextAlarm> FindNextAlarm(const AlarmTable& table, WallSecond now);

} // namespace belvarin
