#include "alarms/commands/CommandArguments.h"

#include "alarms/commands/CommandMoment.h"
#include "alarms/repeats/RepeatArgument.h"

namespace belvarin {

void SetWhen(AlarmCommand& command, std::string_view when)
{
    command.at.clear();
    command.in.clear();
    (ParseDuration(when) ? command.in : command.at) = std::string(when);
}

CommandProblem SetRepeat(AlarmCommand& command, std::string_view repeat)
{
    command.periodicity = Periodicity::DeleteAfterExecute;
    command.repeat = std::string(repeat);
    return repeat.empty() ? CommandProblem{} : RepeatFormProblem(repeat);
}

} // namespace belvarin
