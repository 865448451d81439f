#pragma once

#include "alarms/time/Calendar.h"

#include <optional>

namespace belvarin {

class AlarmTable;

// The alarm that comes due next: the earliest moment after `now` (an alarm of this very second has
// fired already), the first in table order among equals, of the alarms that will fire: one turned
// off, or whose repeat or date or time does not read, is left out. Every next alarm the program
// shows (the tray's tooltip, the D-Bus interface's NextAlarm) is this one.
struct NextAlarm
{
    int index;
    WallSecond moment;
};
std::optional<NextAlarm> FindNextAlarm(const AlarmTable& table, WallSecond now);

} // namespace belvarin
