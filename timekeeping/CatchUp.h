#pragma once

#include "alarms/Calendar.h"

#include <string>
#include <vector>

namespace belvarin {

class AlarmTable;

struct CatchUpResult
{
    // The second the pass treated as now: everything at or before it has been dealt with.
    WallSecond checkedUpTo = 0;
    // One line per alarm that could not be examined, with the error's text.
    std::vector<std::string> problems;
};

// Moves on or removes the alarms whose date and time together are at or before now, without showing
// them: a recurring alarm moves by whole periods to its first occurrence after now. An alarm whose
// date, time or periodicity cannot be read is left as it is and reported; the pass goes on.
CatchUpResult CatchUpAlarms(AlarmTable& table, WallSecond now);

} // namespace belvarin
