#pragma once

#include "alarms/table/NextAlarm.h"
#include "alarms/time/Calendar.h"

namespace belvarin {

class AlarmTable;

// The longest the alarm check sleeps while no window shows the time: a change that no notice
// tells of (a new time zone) is seen within it.
inline constexpr WallSecond kLongestCheckSleep = 60;

// The wall second at which the alarm check next has work while no window shows the time: the
// second of the next alarm that will fire, or of the next heads-up `headsUpMinutes` (0: none)
// before one, and at the latest kLongestCheckSleep on. Always after `now`. It is asked after every
// change of the alarms, on the thread of the windows: the alarms' moments are kept between calls
// and read again only where an alarm changed, and both questions are answered from them.
class NextCheck
{
public:
    WallSecond Second(const AlarmTable& table, WallSecond now, int headsUpMinutes);

private:
    NextAlarmFinder m_finder;
};

} // namespace belvarin
