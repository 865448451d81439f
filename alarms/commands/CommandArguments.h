#pragma once

#include "alarms/commands/AlarmCommand.h"

#include <string>
#include <string_view>

namespace belvarin {

// The moment and the repeat of an add that arrive as separate texts (the D-Bus interface's Add), read
// as the command line's options read them.

// WHEN as --in reads it when it is a DURATION ("90s", "10m", "1h30m"), else as --at reads it: no
// text is both.
void SetWhen(AlarmCommand& command, std::string_view when);

// REPEAT as --repeat reads it ("daily", "weekdays", "every 2 weeks", an RRULE ...), "" for once
// (deleted after it fires). Why it is refused, or none when it reads.
CommandProblem SetRepeat(AlarmCommand& command, std::string_view repeat);

} // namespace belvarin
