#pragma once

#include "alarms/Errors.h"
#include "alarms/time/Calendar.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace belvarin {

class AlarmTable;

// An alarm that came due while the program was not running, and that the catch-up moved on or
// removed.
struct MissedAlarm
{
    std::string title;
    WallSecond due = 0;
    std::optional<int> movedTo; // the day it was moved to; none: it was removed

    bool operator==(const MissedAlarm&) const = default;
};

struct CatchUpResult
{
    // The second the pass treated as now: everything at or before it has been dealt with.
    WallSecond checkedUpTo = 0;
    // One per alarm that could not be examined: the error, with the alarm's title.
    std::vector<Problem> problems;
    // Every alarm moved on or removed, by the moment it was due (table order among equals), with
    // what became of it.
    std::vector<MissedAlarm> missed;
    // The alarms came due while the program ran (the computer asleep, or its clock jumped).
    bool whileRunning = false;
};

// Moves on or removes the alarms whose date and time together are at or before now, without showing
// them: a recurring alarm moves by whole periods to its first occurrence after now. An alarm whose
// date, time or periodicity cannot be read is left as it is and reported; the pass goes on.
// include: only the alarms it accepts (by index) are looked at; empty: all.
CatchUpResult CatchUpAlarms(AlarmTable& table, LocalMoment now, const std::function<bool(int)>& include = {});

// The notice of missed alarms: one line each, by due moment: when it was due, the title, and what
// became of it (moved to a day, or removed). Its text lists the first `shown` and counts the rest,
// and then its details list them all. Nothing to show when nothing was missed.
struct MissedAlarmsNotice
{
    std::vector<MissedAlarm> alarms; // by due moment
    std::size_t shown = 0;           // how many of them the text lists
    bool whileRunning = false;       // they came due in a sleep or clock jump, not before the start

    bool Empty() const { return alarms.empty(); }
    // How many the text counts without listing them; the details list every alarm only then.
    std::size_t Rest() const { return alarms.size() - shown; }
};
MissedAlarmsNotice MakeMissedAlarmsNotice(const std::vector<MissedAlarm>& missed,
                                          std::size_t shownLines = 15);
// The notice of what a catch-up moved on, saying when they came due.
MissedAlarmsNotice MissedAlarmsNoticeOf(const CatchUpResult& caughtUp);

} // namespace belvarin
