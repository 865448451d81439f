#pragma once

#include "alarms/time/Calendar.h"

namespace belvarin {

class AlarmTable;

// The longest the alarm check sleeps while no window shows the time: a change that no notice
// tells of (a new time zone) is seen within it.
inline constexpr WallSecond kLongestCheckSleep = 60;

// The wall second at which the alarm check next has work while no window shows the time: the
// second of the next alarm that will fire, or of the next heads-up `headsUpMinutes` (0: none)
// before one, and at the latest kLongestCheckSleep on. Always after `now`.
WallSecond NextCheckSecond(const AlarmTable& table, WallSecond now, int headsUpMinutes);

} // namespace belvarin
