#pragma once

#include "alarms/commands/AlarmListing.h"
#include "alarms/commands/CommandProblem.h"
#include "alarms/icalendar/ICalendar.h"
#include "alarms/repeats/Periodicity.h"
#include "alarms/table/AlarmOptions.h"
#include "alarms/time/Calendar.h"

#include <cstddef>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace belvarin {

class AlarmTable;

// One change or question from the command line. The same command is run by the running program
// (it arrives over the single-instance channel) or, when none runs, by the command-line process
// itself; `RunAlarmCommand` does the work in both cases.
struct AlarmCommand
{
    enum class Kind
    {
        Add,
        List,
        Delete,
        Skip, // "Skip next time" of row `row`
        Off,  // "Turn off" of row `row`
        On,   // "Turn on" of row `row`
        ExportIcs,
        ImportIcs,
        // A round of the calendar sync now: the program's sync runs it (app/), not RunAlarmCommand.
        Sync
    };
    Kind kind = Kind::List;

    // Add. Exactly one of `at` (WHEN) and `in` (DURATION) is set; they are read against the
    // moment the command runs.
    std::string title;
    std::string message; // as typed: its line breaks are stored as 0x0B
    std::string at;
    std::string in;
    Periodicity periodicity = Periodicity::DeleteAfterExecute;
    // --repeat RULE as typed (alarms/repeats/RepeatRule.h ReadRepeatArgument) and --until YYYY-MM-DD: when
    // either is set, the alarm goes to the rule's first occurrence at or after its moment.
    std::string repeat;
    std::string until;
    bool sound = false;
    // The alarm's own options (--sound-file, --volume, ...). With a time zone, `at` is read in
    // that zone and the alarm stores the local time of that instant.
    AlarmOptions options;

    // List
    bool json = false;
    bool typed = false; // the alarms in the answer's `alarms` instead of text (the bus's typed answer)

    // Delete, Skip, Off, On: the alarm with this key (AlarmKey) when one is given, else the row
    // number as the list prints it, from 1.
    int row = 0;
    std::string key;

    // ExportIcs, ImportIcs: FILE as given, "-" for standard output or input. The command-line
    // process reads and writes it, so that a relative path means what it means in the user's shell;
    // the running program only makes the calendar text, or reads the one it is sent.
    std::string calendarFile;
    std::string calendarText; // ImportIcs: the file's content
    // ImportIcs: the FILEs after the first, each read and sent as a command of its own by the
    // command-line process; they never cross the channel.
    std::vector<std::string> moreCalendarFiles;

    // The language of the process that asked, for the words of the answer (a catalogue's language
    // name, "en" for English); empty: the language of whoever answers, as from an older client.
    std::string language;

    bool operator==(const AlarmCommand&) const = default;
};

// The alarm a command added or acted on, as the line of its answer lists it: its row (from 1), its
// key (AlarmKey) and its title.
struct ActedAlarm
{
    int row = 0;
    std::string key;
    std::string title;

    bool operator==(const ActedAlarm&) const = default;
};

// What a command answers, as codes and values: app/ puts it in words (a CommandReply).
struct CommandAnswer
{
    int status = 0;
    std::string out;                        // the listing's lines, or the calendar's text
    CommandProblem problem;                 // why it was refused
    std::exception_ptr saveError;           // what the save raised: nothing changed
    std::optional<CalendarImport> imported; // --import-ics: what came of each event
    std::vector<ExportNote> notes;          // --export-ics
    std::optional<ActedAlarm> alarm;        // add, delete, skip, off, on: the alarm of `out`'s line
    // The same typed: a typed list, every alarm; add, delete, skip, off, on, the alarm of `alarm` as
    // it is now (one deleted as it was).
    std::vector<ListedAlarm> alarms;

    bool operator==(const CommandAnswer&) const = default;
};

// What the running program answers a command handed to it (over its socket, from the bus, from a
// notification), before any words: the command's own answer once it ran, or why it did not run.
struct InstanceAnswer
{
    enum class State
    {
        Answered,
        Starting,  // the start-up has not loaded the table yet: ask again in a moment
        NotLoaded, // the start-up's load failed: the table is not the file's
        NotTakenUp // the caller's time ran out before the command came up: not carried out
    };
    State state = State::Answered;
    CommandAnswer answer; // Answered

    bool operator==(const InstanceAnswer&) const = default;
};

// What a command answers: the exit status and the texts for standard output and standard error.
struct CommandReply
{
    int status = 0;
    std::string out;
    std::string err;

    bool operator==(const CommandReply&) const = default;
};

inline constexpr int kCommandDone = 0;
inline constexpr int kCommandFailed = 1; // not saved, or no answer
inline constexpr int kCommandUsage = 2;  // bad usage, or refused by the editor's rules
// --import-ics: what could be imported is, but some events were refused (each one named).
inline constexpr int kCommandSomeRefused = 3;
// --sync: the round failed (what went wrong on standard error).
inline constexpr int kSyncFailed = 3;
// The answer of an instance whose start-up has not loaded the table yet: ask again in a moment.
inline constexpr int kAskAgain = -1;

// The largest calendar file --import-ics reads; far more than any list of alarms needs.
inline constexpr std::size_t kLongestCalendarFile = std::size_t{16} << 20;

// What makes the command unusable whatever the table holds (a WHEN or DURATION that does not read,
// both or neither of them, a title or message past the editor's limits, a row number below 1), or
// none.
CommandProblem UsageProblem(const AlarmCommand& command);

// Applies the command to the table and answers it; `now` is the current second. A command that
// changed the table calls `save` before answering; whatever `save` raises makes the answer a
// failure that holds it, and the change is undone, so that a command retried after a failure does
// it once. Refusals change nothing and answer with the editor's outcomes. The listing's lines are
// in `words`.
// An import runs on `calendar` when it was read already (ReadCalendar), else on the command's text.
CommandAnswer RunAlarmCommand(AlarmTable& table, const AlarmCommand& command, LocalMoment now,
                              const std::function<void()>& save, const ListingWords& words,
                              const CalendarRead* calendar = nullptr);

// A save whose write may end after the answer is made: it raises what fails at once (the change is
// undone then, as above), or keeps `undo`, which puts the table back as it was should the write
// fail later. The undo finds the alarms by their ids, so changes made meanwhile stay.
using LaterSave = std::function<void(std::function<void()> undo)>;
CommandAnswer RunAlarmCommand(AlarmTable& table, const AlarmCommand& command, LocalMoment now,
                              const LaterSave& save, const ListingWords& words,
                              const CalendarRead* calendar = nullptr);
// The answer of a command whose change was not saved: the failure that holds `error`.
CommandAnswer NotSavedAnswer(std::exception_ptr error);

} // namespace belvarin
