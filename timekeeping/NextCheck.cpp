#include "timekeeping/NextCheck.h"

#include <algorithm>

namespace belvarin {

WallSecond NextCheck::Second(const AlarmTable& table, WallSecond now, int headsUpMinutes)
{
    m_finder.Keep(table);
    WallSecond next = now + kLongestCheckSleep;
    if (const auto alarm = m_finder.After(now))
        next = std::min(next, alarm->moment);
    // The first heads-up still to come is that of the first alarm beyond the lead from now.
    if (headsUpMinutes > 0) {
        const WallSecond lead = WallSecond{headsUpMinutes} * 60;
        if (const auto alarm = m_finder.After(now + lead))
            next = std::min(next, alarm->moment - lead);
    }
    return std::max(next, now + 1);
}

} // namespace belvarin
