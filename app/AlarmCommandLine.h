#pragma once

#include "alarms/commands/AlarmCommand.h"
#include "alarms/database/DataLocation.h"
#include "alarms/time/TextFormats.h"

#include <QString>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace belvarin {

class AlarmTable;

// Runs a command-line command for the alarms, prints its answer (standard output, standard error)
// and returns the exit status. When Belvarin runs, the running instance does the work and its list
// shows the change at once; when none runs, this process takes the single-instance lock (so that
// none starts meanwhile), loads the alarm file from `data`, runs the command and saves
// with the same atomic save, writing dates and times in `formats`. Either way RunAlarmCommand makes
// the change.
// waits: how long the running instance has to answer, and how long another command holding the
// alarm file is waited for.
struct CommandWaits
{
    std::chrono::milliseconds answer = std::chrono::seconds(10); // a dialog's loop or a large save
    std::chrono::milliseconds turn = std::chrono::seconds(30);   // it loads and saves the whole file
};
int RunAlarmCommandLine(const AlarmCommand& command, const QString& instanceKey, const DataLocation& data,
                        const TextFormats& formats, const CommandWaits& waits = {});

// The one exit status of --import-ics with several files, from each file's: 1 when one was not
// saved, 2 when none could be read, 3 when some file could not be read or some event was refused,
// else 0.
int ImportStatusOfFiles(const std::vector<int>& statuses);

class SettingsStore;

// The command-line process's own run, with the single-instance lock held: loads the alarm file as the
// program's start-up does (with the formats the preferences name), runs the command, saves in the
// current formats and notes them in the preferences.
CommandReply RunAlarmCommandHere(const AlarmCommand& command, const DataLocation& data, SettingsStore& store,
                                 const TextFormats& current, LocalMoment now);

// --sync with no Belvarin running, the lock held: loads the alarm file, runs one round of the
// calendar sync set up in the preferences (its password from the secret service), saves what came
// down and answers what went up and down (SyncReplyWords); 1 when that could not be saved.
CommandReply RunSyncHere(const DataLocation& data, SettingsStore& store, const TextFormats& current);

// Where the running instance's start-up is: before it, the table is not loaded yet and the command
// is asked again in a moment; after a load that failed, the table is not the file's.
enum class TableState
{
    Starting,
    Loaded,
    NotLoaded
};

// What is done with a command line before the table is touched, on any thread: the line decoded
// and, for --import-ics, its calendar read (the slow part of a large one).
struct PreparedCommand
{
    std::optional<AlarmCommand> command; // none: the line is no command this program knows
    std::optional<CalendarRead> calendar;
};
PreparedCommand PrepareCommandLine(const std::string& line, WallSecond now);
// True for a line of --import-ics, whose preparing is worth a thread of its own.
bool IsCalendarImportLine(const std::string& line);
// True for a line of --sync, which the program's sync answers once its round is over.
bool IsSyncLine(const std::string& line);

// The running instance's side, typed: the command run on the table as it stands, or why it is not.
// goAhead is asked just before the command runs; when it says no, the command is not carried out.
InstanceAnswer RunInInstance(const AlarmCommand& command, AlarmTable& table, TableState state,
                             LocalMoment now, const std::function<void()>& save,
                             const std::function<bool()>& goAhead, const CalendarRead* calendar = nullptr);
// The same with a save whose write may end after the answer is made (LaterSave).
InstanceAnswer RunInInstance(const AlarmCommand& command, AlarmTable& table, TableState state,
                             LocalMoment now, const LaterSave& save, const std::function<bool()>& goAhead,
                             const CalendarRead* calendar = nullptr);

// The same for the socket: one protocol line in, the reply line out. goAhead is asked just
// before the command runs; when it says no, the command is not carried out.
std::string AnswerCommandLine(PreparedCommand prepared, AlarmTable& table, TableState state, WallSecond now,
                              const std::function<void()>& save, const std::function<bool()>& goAhead);
std::string AnswerCommandLine(const std::string& line, AlarmTable& table, TableState state, WallSecond now,
                              const std::function<void()>& save);

} // namespace belvarin
