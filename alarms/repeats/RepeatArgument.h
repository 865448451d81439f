#pragma once

#include "alarms/commands/CommandProblem.h"
#include "alarms/repeats/RepeatRule.h"
#include "alarms/time/Calendar.h"

#include <optional>
#include <string>
#include <string_view>

namespace belvarin {

// The words a command gives for a repeat: --repeat, --until, --daily and --weekly.

struct RepeatArgument
{
    std::optional<RepeatRule> rule;
    CommandProblem problem; // none when the text reads
};
// "daily", "weekly", "weekdays", "weekends", "mon,wed,fri", "monthly", "yearly",
// "every N days|weeks|months|years", or an RRULE text with or without "RRULE:". COUNT is counted
// from `start`.
RepeatArgument ReadRepeatArgument(std::string_view text, WallSecond start);
// Why a --repeat text does not read, before the alarm's moment is known: a COUNT is counted from
// that moment, so it is not counted here.
CommandProblem RepeatFormProblem(std::string_view text);
// "YYYY-MM-DD" as a day number.
std::optional<int> ReadUntilArgument(std::string_view text);

// How a new alarm repeats, from what a command gives: `repeat` as --repeat takes it (empty: the
// periodicity line `line`, "0", "1" or "2"), `until` as --until takes it (empty: none), `start` the
// moment asked for. With a rule the alarm goes to its first occurrence at or after `start`.
struct NewAlarmRepeat
{
    std::string periodicityLine;
    WallSecond moment = 0;
    CommandProblem problem; // none when it reads
};
NewAlarmRepeat ReadNewAlarmRepeat(std::string_view repeat, std::string_view until, std::string_view line,
                                  WallSecond start);

} // namespace belvarin
