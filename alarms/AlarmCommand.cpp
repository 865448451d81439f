#include "alarms/AlarmCommand.h"

#include "alarms/AlarmEdit.h"
#include "alarms/AlarmListing.h"
#include "alarms/AlarmTable.h"
#include "alarms/CommandMoment.h"
#include "alarms/ICalendar.h"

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

CommandReply ExportIcs(const AlarmTable& table)
{
    CalendarExport calendar = ExportCalendar(table, SystemTimeZoneName());
    std::string notes;
    for (const std::string& note : calendar.notes)
        notes += "belvarin: " + note + "\n";
    return {kCommandDone, std::move(calendar.text), std::move(notes)};
}

// All or nothing: a failed save takes the imported alarms out again, and one save stores them all.
CommandReply ImportIcs(AlarmTable& table, const AlarmCommand& c, WallSecond now,
                       const std::function<void()>& save)
{
    const int before = table.AlarmCount();
    const CalendarImport import = ImportCalendar(table, c.calendarText, now);
    if (!import.problem.empty())
        return Refused("'" + c.calendarFile + "' is no iCalendar file: " + import.problem);
    if (import.added == 0)
        return {kCommandDone, ImportReport(import), {}};
    CommandReply reply = Saved(save, ImportReport(import));
    if (reply.status != kCommandDone) {
        std::vector<int> added;
        for (int i = before; i < table.AlarmCount(); ++i)
            added.push_back(i);
        table.RemoveAlarms(std::move(added));
    }
    return reply;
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
        if (c.row < 1)
            return "there is no alarm " + std::to_string(c.row) + ": the rows of --list count from 1";
        return {};
    case AlarmCommand::Kind::List:
    case AlarmCommand::Kind::ExportIcs:
    case AlarmCommand::Kind::ImportIcs:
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
    case AlarmCommand::Kind::ExportIcs:
        return ExportIcs(table);
    case AlarmCommand::Kind::ImportIcs:
        return ImportIcs(table, command, now, save);
    case AlarmCommand::Kind::List:
        break;
    }
    return {kCommandDone, ListAlarms(table, command.json), {}};
}

} // namespace belvarin
