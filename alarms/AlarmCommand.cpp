#include "alarms/AlarmCommand.h"

#include "alarms/AlarmEdit.h"
#include "alarms/AlarmListing.h"
#include "alarms/AlarmTable.h"
#include "alarms/CommandMoment.h"
#include "alarms/TextFormats.h"

namespace belvarin {

namespace {

// The characters of a text as the editor counts them (a UTF-8 sequence is one).
int CharacterCount(std::string_view text)
{
    int n = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++n;
    return n;
}

CommandReply Refused(std::string text)
{
    return {kCommandUsage, {}, "belvarin: " + text + "\n"};
}

// Saves a change and answers with `out`, or with the failure.
CommandReply Saved(const std::function<void()>& save, std::string out)
{
    try {
        save();
    } catch (const std::exception& e) {
        return {
            kCommandFailed, {}, std::string("belvarin: the change could not be saved: ") + e.what() + "\n"};
    }
    return {kCommandDone, std::move(out), {}};
}

CommandReply Add(AlarmTable& table, const AlarmCommand& c, WallSecond now, const std::function<void()>& save)
{
    if (const std::string problem = UsageProblem(c); !problem.empty())
        return Refused(problem);
    const std::optional<WallSecond> moment = c.at.empty() ? now + *ParseDuration(c.in) : ParseWhen(c.at, now);

    AlarmInput input;
    input.title = c.title;
    input.message = c.message;
    input.day = DayOf(*moment);
    input.secondOfDay = SecondOfDay(*moment);
    input.periodicity = c.periodicity;
    input.sound = c.sound;
    const EditResult r = StoreAlarmInput(table, input, std::nullopt, now);
    if (r.outcome != EditOutcome::Added)
        return Refused(RefusalText(r.outcome));
    return Saved(save, ListLine(table, r.index));
}

CommandReply Delete(AlarmTable& table, const AlarmCommand& c, const std::function<void()>& save)
{
    if (const std::string problem = UsageProblem(c); !problem.empty())
        return Refused(problem);
    const int count = table.AlarmCount();
    if (c.row > count)
        return Refused("there is no alarm " + std::to_string(c.row) + " (the list has " +
                       std::to_string(count) + (count == 1 ? " alarm)" : " alarms)"));
    const std::string line = ListLine(table, c.row - 1);
    table.RemoveAlarm(c.row - 1);
    return Saved(save, line);
}

// A daily or weekly alarm moves on by one period, as the scheduler moves it after it fires (to its
// first occurrence after now); an alarm that does not repeat has no next time to skip to.
CommandReply Skip(AlarmTable& table, const AlarmCommand& c, WallSecond now, const std::function<void()>& save)
{
    if (const std::string problem = UsageProblem(c); !problem.empty())
        return Refused(problem);
    const int count = table.AlarmCount();
    if (c.row > count)
        return Refused("there is no alarm " + std::to_string(c.row) + " (the list has " +
                       std::to_string(count) + (count == 1 ? " alarm)" : " alarms)"));
    const int i = c.row - 1;
    const auto periodicity = ExactPeriodicity(table.Field(i, AlarmTable::Periodicity));
    int day = 0, second = 0;
    if (!periodicity || *periodicity == Periodicity::DeleteAfterExecute)
        return Refused("alarm " + std::to_string(c.row) +
                       " does not repeat: there is no next time to skip to");
    if (!TryParseDateText(table.Field(i, AlarmTable::Date), day) ||
        !TryParseTimeText(table.Field(i, AlarmTable::Time), second))
        return Refused("alarm " + std::to_string(c.row) + " has a date or time that cannot be read");
    const WallSecond due = MakeWallSecond(day, second);
    table.SetField(i, AlarmTable::Date,
                   DateText(day + DaysToNextOccurrence(*periodicity, due, std::max(due, now))));
    return Saved(save, ListLine(table, i));
}

} // namespace

std::string UsageProblem(const AlarmCommand& c)
{
    switch (c.kind) {
    case AlarmCommand::Kind::Add:
        // The moment's form does not depend on when it is read.
        if (!c.at.empty() && !ParseWhen(c.at, 0))
            return "'" + c.at + "' is no moment: WHEN is YYYY-MM-DD HH:MM[:SS] or HH:MM[:SS]";
        if (c.at.empty() && !ParseDuration(c.in))
            return "'" + c.in + "' is no duration: DURATION is like 90s, 10m or 1h30m";
        if (CharacterCount(c.title) > kTitleLimit)
            return "the title is longer than " + std::to_string(kTitleLimit) + " characters";
        if (CharacterCount(c.message) > kMessageLimit)
            return "the message is longer than " + std::to_string(kMessageLimit) + " characters";
        return {};
    case AlarmCommand::Kind::Delete:
    case AlarmCommand::Kind::Skip:
        if (c.row < 1)
            return "there is no alarm " + std::to_string(c.row) + ": the rows of --list count from 1";
        return {};
    case AlarmCommand::Kind::List:
        break;
    }
    return {};
}

CommandReply RunAlarmCommand(AlarmTable& table, const AlarmCommand& command, WallSecond now,
                             const std::function<void()>& save)
{
    switch (command.kind) {
    case AlarmCommand::Kind::Add:
        return Add(table, command, now, save);
    case AlarmCommand::Kind::Delete:
        return Delete(table, command, save);
    case AlarmCommand::Kind::Skip:
        return Skip(table, command, now, save);
    case AlarmCommand::Kind::List:
        break;
    }
    return {kCommandDone, ListAlarms(table, command.json), {}};
}

} // namespace belvarin
