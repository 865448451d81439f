#include "timekeeping/NextCheck.h"

#include "alarms/table/NextAlarm.h"

#include <algorithm>

namespace belvarin {

WallSecond NextCheckSecond(const AlarmTable& table, WallSecond now, int headsUpMinutes)
{
    WallSecond next = now + kLongestCheckSleep;
    if (const auto alarm = FindNextAlarm(table, now))
        next = std::min(next, alarm->moment);
    // The first heads-up still to come is that of the first alarm beyond the lead from now.
    if (headsUpMinutes > 0) {
        const WallSecond lead = WallSecond{headsUpMinutes} * 60;
        if (const auto alarm = FindNextAlarm(table, now + lead))
            next = std::min(next, alarm->moment - lead);
    }
    return std::max(next, now + 1);
}

} // namespace belvarin
