#include "alarms/commands/AlarmCommand.h"

#include "alarms/commands/AlarmListing.h"
#include "alarms/commands/CommandMoment.h"
#include "alarms/icalendar/ICalendar.h"
#include "alarms/repeats/RepeatArgument.h"
#include "alarms/table/AlarmEdit.h"
#include "alarms/table/AlarmKey.h"
#include "alarms/table/AlarmTable.h"
#include "alarms/table/RepeatActions.h"
#include "alarms/time/ElapsedTime.h"
#include "alarms/time/TextFormats.h"

#include <algorithm>
#include <unordered_set>

namespace belvarin {

namespace {

CommandAnswer Refused(CommandProblem problem)
{
    CommandAnswer answer;
    answer.status = kCommandUsage;
    answer.problem = std::move(problem);
    return answer;
}

CommandAnswer Refused(EditOutcome outcome)
{
    return Refused(CommandProblem{CommandProblem::Code::Edit, {}, outcome, {}});
}

ActedAlarm Acted(const AlarmTable& table, int i)
{
    return {i + 1, AlarmKey(table, i), table.Field(i, AlarmTable::Title)};
}

// Saves a change and answers with `out`, or undoes it and answers with the failure.
CommandAnswer Saved(const LaterSave& save, std::function<void()> undo, std::string out,
                    std::optional<ActedAlarm> alarm = std::nullopt)
{
    try {
        save(undo);
    } catch (const std::exception&) {
        undo();
        return NotSavedAnswer(std::current_exception());
    }
    CommandAnswer done;
    done.out = std::move(out);
    done.alarm = std::move(alarm);
    return done;
}

// The id of the alarm after row i, or 0 at the end: an alarm removed from row i goes back before it.
std::uint64_t IdAfter(const AlarmTable& table, int i)
{
    return i + 1 < table.AlarmCount() ? table.IdAt(i + 1) : 0;
}

// Where an alarm removed from row `index` goes back, the rows having changed meanwhile perhaps.
int PlaceOfRemoved(const AlarmTable& table, int index, std::uint64_t after)
{
    if (const int next = after != 0 ? table.IndexOfId(after) : -1; next >= 0)
        return next;
    return std::min(index, table.AlarmCount());
}

// A command carried out answers its alarm typed too; a failed one nothing.
CommandAnswer WithListed(CommandAnswer answer, ListedAlarm listed)
{
    if (answer.status == kCommandDone)
        answer.alarms = {std::move(listed)};
    return answer;
}

CommandAnswer Done(std::string out, std::optional<ActedAlarm> alarm = std::nullopt)
{
    CommandAnswer done;
    done.out = std::move(out);
    done.alarm = std::move(alarm);
    return done;
}

CommandAnswer Add(AlarmTable& table, const AlarmCommand& c, LocalMoment localNow, const LaterSave& save,
                  const ListingWords& words)
{
    if (CommandProblem problem = UsageProblem(c))
        return Refused(std::move(problem));
    // A duration is real time, whatever the wall clock does meanwhile.
    const WallSecond now = localNow.second;
    const bool byDuration = c.at.empty();
    const LocalMoment later = byDuration ? LocalMomentAfter(localNow, *ParseDuration(c.in)) : LocalMoment{};
    // With a zone, WHEN is that zone's clock; the alarm keeps the local time of that instant.
    const std::optional<WallSecond> asked =
        byDuration           ? std::optional(later.second)
        : c.options.timeZone ? ParseWhenInZone(c.at, *c.options.timeZone, InstantOf(localNow))
                             : ParseWhen(c.at, now);
    if (!asked)
        return Refused({CommandProblem::Code::NoMoment, {c.at}});
    NewAlarmRepeat repeat = ReadNewAlarmRepeat(c.repeat, c.until, PeriodicityCode(c.periodicity), *asked);
    if (repeat.problem)
        return Refused(std::move(repeat.problem));
    const std::optional<WallSecond> moment = repeat.moment;

    AlarmInput input;
    input.title = c.title;
    input.message = c.message;
    input.day = DayOf(*moment);
    input.secondOfDay = SecondOfDay(*moment);
    input.periodicity = c.periodicity;
    input.repeatLine = repeat.periodicityLine;
    input.sound = c.sound;
    input.laterPass = byDuration && later.laterPass && *moment == later.second;
    const EditResult r = StoreAlarmInput(table, input, std::nullopt, localNow);
    if (r.outcome != EditOutcome::Added)
        return Refused(r.outcome);
    if (!c.options.Empty())
        SetAlarmOptions(table, r.index, c.options);
    const std::uint64_t added = table.IdAt(r.index);
    ListedAlarm listed = ListedAlarmOf(table, r.index, words);
    return WithListed(Saved(
                          save,
                          [&table, added] {
                              if (const int i = table.IndexOfId(added); i >= 0)
                                  table.RemoveAlarm(i);
                          },
                          ListLine(table, r.index, words, localNow), Acted(table, r.index)),
                      std::move(listed));
}

CommandAnswer Delete(AlarmTable& table, const AlarmCommand& c, LocalMoment now, const LaterSave& save,
                     const ListingWords& words)
{
    if (CommandProblem problem = UsageProblem(c))
        return Refused(std::move(problem));
    ChosenAlarm chosen = ChooseAlarm(table, c.row, c.key);
    if (chosen.index < 0)
        return Refused(std::move(chosen.problem));
    const std::string line = ListLine(table, chosen.index, words, now);
    ActedAlarm acted = Acted(table, chosen.index);
    ListedAlarm listed = ListedAlarmOf(table, chosen.index, words);
    AlarmTable::Alarm alarm = table.AlarmAt(chosen.index);
    const std::uint64_t id = table.IdAt(chosen.index);
    const std::uint64_t after = IdAfter(table, chosen.index);
    table.RemoveAlarm(chosen.index);
    return WithListed(Saved(
                          save,
                          [&table, index = chosen.index, alarm = std::move(alarm), id, after] {
                              if (table.IndexOfId(id) < 0)
                                  table.PutBack(PlaceOfRemoved(table, index, after), alarm, id);
                          },
                          line, std::move(acted)),
                      std::move(listed));
}

CommandAnswer ChangeRepeat(AlarmTable& table, const AlarmCommand& c, LocalMoment now, const LaterSave& save,
                           const ListingWords& words)
{
    ChosenAlarm chosen = ChooseAlarm(table, c.row, c.key);
    if (chosen.index < 0)
        return Refused(std::move(chosen.problem));
    const std::optional<int> index = chosen.index;
    const std::string before = ListLine(table, *index, words, now);
    const ActedAlarm actedBefore = Acted(table, *index);
    ListedAlarm listedBefore = ListedAlarmOf(table, *index, words);
    const AlarmTable::Alarm was = table.AlarmAt(*index);
    const std::uint64_t id = table.IdAt(*index);
    const std::uint64_t after = IdAfter(table, *index);
    const RepeatActionOutcome outcome =
        c.kind == AlarmCommand::Kind::Skip
            ? SkipNextOccurrence(table, *index, now.second)
            : SetAlarmEnabled(table, *index, c.kind == AlarmCommand::Kind::On, now.second);
    const std::string row = std::to_string(chosen.index + 1);
    switch (outcome) {
    case RepeatActionOutcome::NoRepeat:
        return Refused({CommandProblem::Code::NoRepeatToSkip, {row}});
    case RepeatActionOutcome::Unknown:
        return Refused({CommandProblem::Code::UnknownRepeat, {row}});
    case RepeatActionOutcome::Unreadable:
        return Refused({CommandProblem::Code::UnreadableMoment, {row}});
    case RepeatActionOutcome::Unchanged:
        return WithListed(Done(before, actedBefore), std::move(listedBefore));
    case RepeatActionOutcome::Removed:
    case RepeatActionOutcome::Done:
        break;
    }
    const bool removed = outcome == RepeatActionOutcome::Removed;
    ListedAlarm listed = removed ? std::move(listedBefore) : ListedAlarmOf(table, *index, words);
    return WithListed(Saved(
                          save,
                          [&table, removed, index = *index, was, id, after] {
                              const int now = table.IndexOfId(id);
                              if (removed && now < 0)
                                  table.PutBack(PlaceOfRemoved(table, index, after), was, id);
                              else if (!removed && now >= 0)
                                  table.ReplaceAlarm(now, was, AlarmTable::RowText(was));
                          },
                          removed ? before : ListLine(table, *index, words, now),
                          removed ? actedBefore : Acted(table, *index)),
                      std::move(listed));
}

CommandAnswer ExportIcs(const AlarmTable& table)
{
    CalendarExport calendar = ExportCalendar(table, SystemTimeZoneName());
    CommandAnswer answer = Done(std::move(calendar.text));
    answer.notes = std::move(calendar.notes);
    return answer;
}

// All or nothing: a failed save takes the imported alarms out again, and one save stores them all.
CommandAnswer ImportIcs(AlarmTable& table, const AlarmCommand& c, WallSecond now, const LaterSave& save,
                        const CalendarRead* calendar)
{
    const int before = table.AlarmCount();
    CalendarImport import =
        calendar ? AddCalendarEvents(table, *calendar, now) : ImportCalendar(table, c.calendarText, now);
    if (import.problem != CalendarProblem::None) {
        using Code = CommandProblem::Code;
        const Code code = import.problem == CalendarProblem::NulByte ? Code::CalendarNulByte
                          : import.problem == CalendarProblem::Utf16WithoutMark
                              ? Code::CalendarUtf16WithoutMark
                              : Code::NoCalendar;
        return Refused({code, {c.calendarFile}});
    }
    std::unordered_set<std::uint64_t> ids;
    for (int i = before; i < table.AlarmCount(); ++i)
        ids.insert(table.IdAt(i));
    const auto undo = [&table, ids = std::move(ids)] {
        std::vector<int> added;
        for (int i = 0; i < table.AlarmCount(); ++i)
            if (ids.count(table.IdAt(i)) != 0)
                added.push_back(i);
        table.RemoveAlarms(std::move(added));
    };
    CommandAnswer answer = import.added == 0 ? Done({}) : Saved(save, undo, {});
    if (answer.status == kCommandDone) {
        // A script tells "all in" from "some refused" without reading the report.
        if (import.refused > 0)
            answer.status = kCommandSomeRefused;
        answer.imported = std::move(import);
    }
    return answer;
}

} // namespace

CommandProblem UsageProblem(const AlarmCommand& c)
{
    using Code = CommandProblem::Code;
    switch (c.kind) {
    case AlarmCommand::Kind::Add:
        if (!c.at.empty() && !c.in.empty())
            return {Code::AtAndIn};
        // The moment's form does not depend on when it is read.
        if (!c.at.empty() && !ParseWhen(c.at, 0))
            return {Code::NoMoment, {c.at}};
        if (c.at.empty() && !ParseDuration(c.in))
            return {Code::NoDuration, {c.in}};
        if (!c.repeat.empty())
            if (CommandProblem problem = RepeatFormProblem(c.repeat))
                return problem;
        if (!c.until.empty() && !ReadUntilArgument(c.until))
            return {Code::NoUntilDate, {c.until}};
        if (const auto refusal = LimitRefusal(c.title, c.message))
            return {Code::Edit, {}, *refusal};
        if (OptionsRefusal refusal = OptionsProblem(c.options)) {
            CommandProblem problem{Code::Option};
            problem.option = std::move(refusal);
            return problem;
        }
        return {};
    case AlarmCommand::Kind::Delete:
    case AlarmCommand::Kind::Skip:
    case AlarmCommand::Kind::Off:
    case AlarmCommand::Kind::On:
        if (c.key.empty() && c.row < 1)
            return {Code::RowBelowOne, {std::to_string(c.row)}};
        return {};
    case AlarmCommand::Kind::List:
    case AlarmCommand::Kind::ExportIcs:
    case AlarmCommand::Kind::ImportIcs:
    case AlarmCommand::Kind::Sync:
        break;
    }
    return {};
}

CommandAnswer NotSavedAnswer(std::exception_ptr error)
{
    CommandAnswer failed;
    failed.status = kCommandFailed;
    failed.saveError = std::move(error);
    return failed;
}

CommandAnswer RunAlarmCommand(AlarmTable& table, const AlarmCommand& command, LocalMoment localNow,
                              const std::function<void()>& save, const ListingWords& words,
                              const CalendarRead* calendar)
{
    return RunAlarmCommand(table, command, localNow,
                           LaterSave([&save](const std::function<void()>&) { save(); }), words, calendar);
}

CommandAnswer RunAlarmCommand(AlarmTable& table, const AlarmCommand& command, LocalMoment localNow,
                              const LaterSave& save, const ListingWords& words, const CalendarRead* calendar)
{
    const WallSecond now = localNow.second;
    switch (command.kind) {
    case AlarmCommand::Kind::Add:
        return Add(table, command, localNow, save, words);
    case AlarmCommand::Kind::Delete:
        return Delete(table, command, localNow, save, words);
    case AlarmCommand::Kind::Skip:
    case AlarmCommand::Kind::Off:
    case AlarmCommand::Kind::On:
        return ChangeRepeat(table, command, localNow, save, words);
    case AlarmCommand::Kind::ExportIcs:
        return ExportIcs(table);
    case AlarmCommand::Kind::ImportIcs:
        return ImportIcs(table, command, now, save, calendar);
    case AlarmCommand::Kind::Sync:
        // Not a change of the table by itself: whoever runs the sync answers it.
        return Done({});
    case AlarmCommand::Kind::List:
        break;
    }
    if (!command.typed)
        return Done(ListAlarms(table, command.json, words, localNow));
    CommandAnswer listing = Done({});
    listing.alarms = ListedAlarms(table, words);
    return listing;
}

} // namespace belvarin
