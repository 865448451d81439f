#include "alarms/CommandArguments.h"

#include "alarms/CommandMoment.h"

namespace belvarin {

void SetWhen(AlarmCommand& command, std::string_view when)
{
    command.at.clear();
    command.in.clear();
    (ParseDuration(when) ? command.in : command.at) = std::string(when);
}

std::string SetRepeat(AlarmCommand& command, std::string_view repeat)
{
    if (repeat.empty())
        command.periodicity = Periodicity::DeleteAfterExecute;
    else if (repeat == "daily")
        command.periodicity = Periodicity::Daily;
    else if (repeat == "weekly")
        command.periodicity = Periodicity::Weekly;
    else
        return "'" + std::string(repeat) + "' is no repeat: REPEAT is daily, weekly, or empty for once";
    return {};
}

} // namespace belvarin
