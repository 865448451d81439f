#include "alarms/AlarmCommand.h"

#include "alarms/AlarmEdit.h"
#include "alarms/AlarmKey.h"
#include "alarms/AlarmListing.h"
#include "alarms/AlarmTable.h"
#include "alarms/CommandMoment.h"
#include "alarms/ElapsedTime.h"
#include "alarms/ICalendar.h"
#include "alarms/RepeatActions.h"
#include "alarms/RepeatRule.h"
#include "alarms/TextFormats.h"

namespace belvarin {

namespace {

CommandReply Refused(std::string text)
{
    return {kCommandUsage, {}, "belvarin: " + text + "\n"};
}

// Saves a change and answers with `out`, or undoes it and answers with the failure.
CommandReply Saved(const std::function<void()>& save, const std::function<void()>& undo, std::string out)
{
    try {
        save();
    } catch (const std::exception& e) {
        undo();
        return {
            kCommandFailed, {}, std::string("belvarin: the change could not be saved: ") + e.what() + "\n"};
    }
    return {kCommandDone, std::move(out), {}};
}

CommandReply Add(AlarmTable& table, const AlarmCommand& c, WallSecond now, const std::function<void()>& save)
{
    if (const std::string problem = UsageProblem(c); !problem.empty())
        return Refused(problem);
    // A duration is real time, whatever the wall clock does meanwhile.
    const std::optional<WallSecond> asked =
        c.at.empty() ? LocalSecondAfter(now, *ParseDuration(c.in)) : ParseWhen(c.at, now);
    const NewAlarmRepeat repeat =
        ReadNewAlarmRepeat(c.repeat, c.until, PeriodicityCode(c.periodicity), *asked);
    if (!repeat.problem.empty())
        return Refused(repeat.problem);
    const std::optional<WallSecond> moment = repeat.moment;

    AlarmInput input;
    input.title = c.title;
    input.message = c.message;
    input.day = DayOf(*moment);
    input.secondOfDay = SecondOfDay(*moment);
    input.periodicity = c.periodicity;
    input.repeatLine = repeat.periodicityLine;
    input.sound = c.sound;
    const EditResult r = StoreAlarmInput(table, input, std::nullopt, now);
    if (r.outcome != EditOutcome::Added)
        return Refused(RefusalText(r.outcome));
    const std::uint64_t added = table.IdAt(r.index);
    return Saved(
        save,
        [&table, added] {
            if (const int i = table.IndexOfId(added); i >= 0)
                table.RemoveAlarm(i);
        },
        ListLine(table, r.index));
}

CommandReply Delete(AlarmTable& table, const AlarmCommand& c, const std::function<void()>& save)
{
    if (const std::string problem = UsageProblem(c); !problem.empty())
        return Refused(problem);
    const ChosenAlarm chosen = ChooseAlarm(table, c.row, c.key);
    if (chosen.index < 0)
        return Refused(chosen.problem);
    const std::string line = ListLine(table, chosen.index);
    AlarmTable::Alarm alarm = table.AlarmAt(chosen.index);
    const std::uint64_t id = table.IdAt(chosen.index);
    table.RemoveAlarm(chosen.index);
    return Saved(
        save, [&] { table.PutBack(chosen.index, std::move(alarm), id); }, line);
}

CommandReply ChangeRepeat(AlarmTable& table, const AlarmCommand& c, WallSecond now,
                          const std::function<void()>& save)
{
    const ChosenAlarm chosen = ChooseAlarm(table, c.row, c.key);
    if (chosen.index < 0)
        return Refused(chosen.problem);
    const std::optional<int> index = chosen.index;
    const std::string before = ListLine(table, *index);
    const AlarmTable::Alarm was = table.AlarmAt(*index);
    const std::uint64_t id = table.IdAt(*index);
    const RepeatActionOutcome outcome =
        c.kind == AlarmCommand::Kind::Skip
            ? SkipNextOccurrence(table, *index)
            : SetAlarmEnabled(table, *index, c.kind == AlarmCommand::Kind::On, now);
    const std::string row = std::to_string(chosen.index + 1);
    switch (outcome) {
    case RepeatActionOutcome::NoRepeat:
        return Refused("alarm " + row + " does not repeat, so it has no next time to skip");
    case RepeatActionOutcome::Unknown:
        return Refused("alarm " + row + " has a repeat Belvarin does not know, so it has no next time");
    case RepeatActionOutcome::Unreadable:
        return Refused("alarm " + row + " has a date or time that does not read");
    case RepeatActionOutcome::Unchanged:
        return {kCommandDone, before, {}};
    case RepeatActionOutcome::Removed:
    case RepeatActionOutcome::Done:
        break;
    }
    const bool removed = outcome == RepeatActionOutcome::Removed;
    return Saved(
        save,
        [&] {
            if (removed)
                table.PutBack(*index, was, id);
            else
                table.ReplaceAlarm(*index, was, AlarmTable::RowText(was));
        },
        removed ? before : ListLine(table, *index));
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
    return Saved(
        save,
        [&] {
            std::vector<int> added;
            for (int i = before; i < table.AlarmCount(); ++i)
                added.push_back(i);
            table.RemoveAlarms(std::move(added));
        },
        ImportReport(import));
}

} // namespace

std::string UsageProblem(const AlarmCommand& c)
{
    switch (c.kind) {
    case AlarmCommand::Kind::Add:
        if (!c.at.empty() && !c.in.empty())
            return "--at and --in cannot be used together";
        // The moment's form does not depend on when it is read.
        if (!c.at.empty() && !ParseWhen(c.at, 0))
            return "'" + c.at + "' is no moment: WHEN is YYYY-MM-DD HH:MM[:SS] or HH:MM[:SS]";
        if (c.at.empty() && !ParseDuration(c.in))
            return "'" + c.in + "' is not a valid duration: DURATION is like 90s, 10m or 1h30m";
        if (!c.repeat.empty() && ReadRepeatArgument(c.repeat, 0).problem != "")
            return ReadRepeatArgument(c.repeat, 0).problem;
        if (!c.until.empty() && !ReadUntilArgument(c.until))
            return "'" + c.until + "' is no date: --until takes YYYY-MM-DD";
        if (CharacterCount(c.title) > kTitleLimit)
            return "the title is longer than " + std::to_string(kTitleLimit) + " characters";
        if (CharacterCount(c.message) > kMessageLimit)
            return "the message is longer than " + std::to_string(kMessageLimit) + " characters";
        return {};
    case AlarmCommand::Kind::Delete:
    case AlarmCommand::Kind::Skip:
    case AlarmCommand::Kind::Off:
    case AlarmCommand::Kind::On:
        if (c.key.empty() && c.row < 1)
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
    case AlarmCommand::Kind::Skip:
    case AlarmCommand::Kind::Off:
    case AlarmCommand::Kind::On:
        return ChangeRepeat(table, command, now, save);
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
