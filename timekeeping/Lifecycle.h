#pragma once

#include "alarms/database/DataLocation.h"

#include "alarms/database/AlarmDatabase.h"
#include "alarms/database/AlarmFileJoin.h"
#include "alarms/time/TextFormats.h"
#include "timekeeping/CatchUp.h"

#include <cstdint>
#include <deque>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace belvarin {

class AlarmTable;
class Clock;
class RowList;
class Scheduler;
class SaveWorker;
class SoundPlayer;

// What the start-up sequence and the close rule need of the main window and the program.
class MainWindowPort
{
public:
    virtual ~MainWindowPort() = default;
    // Puts the keyboard focus where it rests on no visible control.
    virtual void FocusHiddenButton() = 0;
    virtual void MinimizeToTray() = 0;
    // Starts the once-a-second alarm check.
    virtual void StartAlarmCheck() = 0;
    // Asks the main window to close; its close handler runs Close.
    virtual void CloseMainWindow() = 0;
    // The program's error dialog (modal; timers go on), one line or more per problem.
    virtual void ShowError(const std::vector<Problem>& problems) = 0;
    // The damaged-database message (ErrorCode::DatabaseDamaged): a modal box with the error icon.
    virtual void ShowDatabaseError(const Problem& damaged) = 0;
    // The one notice of alarms missed while the program was not running: no sound, and the
    // scheduler goes on while it is open.
    virtual void ShowMissedAlarms(const MissedAlarmsNotice& notice) = 0;
    // A modal box with the warning icon.
    virtual void ShowWarning(const std::vector<Problem>& problems) = 0;
    // The Customize option `hide`.
    virtual bool HideOnClose() const = 0;
    // The list the table shows its rows in, from the start-up on.
    virtual RowList& Rows() = 0;
};

// The two settings operations, as the settings layer provides them. Either may raise a BelvarinError
// naming every value that failed; a load that raises has still loaded what it could.
class SettingsPort
{
public:
    virtual ~SettingsPort() = default;
    virtual void LoadSettings() = 0;
    virtual void SaveSettings() = 0;
    // The formats the alarm file was last written with, as the preferences remember them (empty
    // patterns when they remember none), and a change of them, written by the next SaveSettings.
    virtual TextFormats AlarmFileFormats() const = 0;
    virtual void RememberAlarmFileFormats(const TextFormats& formats) = 0;
};

// The framework's close action for the main window: anything but None ends the program.
enum class CloseAction
{
    None,
    Hide
};

// Start-up sequence, autosave, close rule and Exit of the main window. fileTiming: how long the alarm
// file must rest before a change from outside is read, and how long a file a save replaced is kept
// open (none: read at once, nothing kept).
class Lifecycle : private DatabaseHost
{
public:
    Lifecycle(AlarmTable& table, Scheduler& scheduler, const Clock& clock, MainWindowPort& window,
              SettingsPort& settings, SoundPlayer* player, DataLocation data,
              std::vector<std::string> arguments, FileTiming fileTiming = {});
    ~Lifecycle() override;
    Lifecycle(const Lifecycle&) = delete;
    Lifecycle& operator=(const Lifecycle&) = delete;

    void Start();
    // Both stores saved before it returns, a write under way waited for.
    void Autosave();
    // The ten-second autosave: the same, but the alarm file is written on the worker when there is
    // one (see WriteInBackground).
    void AutosaveInBackground();
    // The last save of the alarms or of the preferences failed: the autosave is to try again.
    bool SaveFailing() const { return m_alarmsStreak.failing || m_settingsStreak.failing; }
    void Close(CloseAction& action);
    void RequestExit();
    // The session is ending (a terminate signal): both stores are saved, failures go unreported, and
    // no close after it goes to the tray.
    void SaveBeforeTermination();
    // A change that must reach the file before this returns (a command answered at once): the alarm file is
    // saved as the autosave saves it, so the next autosave finds it current, and the preferences
    // note the formats it is now written with. Raises what the alarm file's save raises; a failed
    // save of the preferences is left to the next autosave to retry and report.
    void SaveAlarmsNow();
    // The same without holding this thread for the write: with the worker the write runs there, and
    // `saved` runs on this thread once a write that holds the change is over (its end taken, or a
    // save that waits), with what it raised (null: saved). What fails before any write is raised
    // here, and `saved` never runs then. Without a worker: SaveAlarmsNow, then `saved`.
    void SaveAlarmsThen(std::function<void(std::exception_ptr)> saved);
    // Runs `work` once no background write is under way: at once, or in order when the end of the
    // write is taken, so that a command acts on the file that write left.
    void WhenNoWrite(std::function<void()> work);
    // A round of the calendar sync is over: `theirs` (the table it started from, `snapshot`, with the
    // server's changes) is joined into the table as an outside version of the alarm file is, so
    // that the changes made here during the round are kept; a change of ours that cannot be joined
    // goes to a conflict copy beside the file, said once. Alarms that came in already past get the
    // catch-up, as at start. Nothing is joined before the alarms are loaded. Returns whether the
    // table changed; the autosave writes it.
    bool JoinSyncRound(const AlarmTable& snapshot, const AlarmTable& theirs);

    // Called before the user adds, modifies or deletes an alarm: when the alarm file could not be
    // read, the first such change says once more that it will not be saved.
    void BeforeAlarmChange();
    // The alarm file (or its link's target) changed on disk: a version from outside is read and
    // joined with the program's own unsaved changes at once, so that the list shows it.
    void AlarmFileChanged();
    // Whether a change from outside waits for a later look (AlarmFileChanged): one not yet still, or
    // a file a save replaced that another program may still write into.
    bool OutsideChangePending() const;
    // Called whenever a change from outside starts to wait for a later look.
    void SetWhenOutsideChangePending(std::function<void()> work) { m_whenPending = std::move(work); }

    // From now on the autosave and the other saves that no one waits for write the alarm file on a
    // worker thread: this thread takes the table's bytes and goes on. whenWritten runs on the worker
    // after each write; the owner then calls FinishBackgroundSave on this thread. runner: see
    // SaveWorker. A command's save goes there too (SaveAlarmsThen); Exit, the end of the session
    // and the saves that must be done when they return wait for a write under way and save here.
    void WriteInBackground(std::function<void()> whenWritten,
                           std::function<void(const std::function<void()>&)> runner = {});
    // Takes the result of a background write that is done (nothing when none is): records what the
    // file now holds, reports a failure, and starts the save that a change meanwhile asked for.
    void FinishBackgroundSave();
    // Waits for a background write under way and stops the worker: from here on every save writes here.
    void StopWritingInBackground();
    bool SaveInFlight() const { return m_write != nullptr; }
    // Waits here for a background write under way and takes its result (a command acts on the file
    // as it is, and its change is saved after that write).
    void WaitForBackgroundWrite() { WaitForWrite(true); }

    // Saves run only once the matching load has succeeded, so that the stored data is never
    // overwritten with an unloaded table or form defaults.
    bool SettingsLoaded() const { return m_settingsLoaded; }
    // Whether the start-up sequence has run (it runs once, at the first activation).
    bool StartupRan() const { return m_startupDone; }
    // Exit was asked for (the menu, a signal, a damaged file): the close ends the program.
    bool ExitRequested() const { return m_exitRequested; }
    bool AlarmsLoaded() const { return m_alarmsLoaded; }

private:
    bool m_startupDone = false;
    bool m_exitRequested = false;
    void ShowDatabaseError(const Problem& damaged) override;
    void EndAfterDamagedDatabase(bool fileEmptied) override;
    // The one save of both stores, for the autosave, a close and the end of the session; failures
    // are shown (each once until it clears) only when reportFailures is set.
    // here: the alarm file is written on this thread, after a background write under way is done.
    void SaveBoth(bool reportFailures, bool here = false);
    // After a save of the alarm file: the preferences remember the formats it is now written with.
    // Returns whether that changed them.
    bool RememberCurrentFormats();
    // Every save of the alarm file: a version from outside is read and joined first, so that no save
    // writes over content the program has not read. tell: a conflict copy is reported. Returns
    // whether the save is over; else its write runs on the worker, and FinishBackgroundSave ends it.
    // Raises what the save raises.
    bool SaveAlarmFile(bool tell, bool here = true, bool report = false);
    struct Write;
    // On any thread: the write of a snapshot, and the file's stamp after it.
    void RunWrite(Write& write) const;
    // On this thread, after RunWrite: records what was written; false when the last look before the
    // rename refused (a version from outside came in). Raises what the write raised.
    bool TakeWrite(Write& write);
    // The saves that waited for a write holding the table's revision `upTo` (or an earlier one) are
    // over: each hears `error` (null: saved).
    void SettleSaves(std::uint64_t upTo, const std::exception_ptr& error);
    // Runs the work that waited for the end of a write, while no other write is under way.
    void RunAfterWrite();
    // FinishBackgroundSave's taking of a write that is done.
    void TakeBackgroundWrite();
    // A background save is over: reported as SaveBoth reports.
    void BackgroundSaveOver(const std::vector<Problem>& error, bool report);
    // Waits for a background write under way and takes it; a failure is reported when report.
    void WaitForWrite(bool report);
    JoinResult JoinOutsideVersion(bool beforeSave, bool tell);
    // What reached the files that saves replaced; returns whether the table changed. atOnce: the
    // program ends, nothing waits.
    bool JoinReplacedFiles(bool atOnce, bool tell);
    // Before the program ends: what still reached a replaced file is joined and saved.
    void FinishOutsideChanges();
    // A copy kept or a conflict: said once, when tell.
    void Report(const JoinResult& joined, bool tell);
    // Alarms that came in from outside already past get the start's catch-up at once.
    void CatchUpFromOutside(const std::vector<std::uint64_t>& ids, bool tell);
    // The file's place is taken by something that is no file: the alarms go to a copy beside it,
    // named once in a warning, and kept current there until a save can write the file again.
    void KeepAlarmsBeside(const Problem& placeTaken, bool tell);
    void NotePending();
    // The formats the file was written with, as far as the preferences know.
    TextFormats WrittenFormats() const;

    struct Streak
    {
        bool failing = false;
    };
    // Reports a failure once per streak; a success ends the streak.
    static bool ShouldReport(Streak& streak, bool failed);

    AlarmTable& m_table;
    Scheduler& m_scheduler;
    const Clock& m_clock;
    MainWindowPort& m_window;
    SettingsPort& m_settings;
    SoundPlayer* m_player;
    DataLocation m_data;
    std::vector<std::string> m_arguments;
    bool m_settingsLoaded = false;
    bool m_alarmsLoaded = false;
    std::optional<Problem> m_unreadableAlarms; // the report when the alarm file could not be read
    bool m_warnedUnsaved = false;
    // What the last successful save wrote: an unchanged table is not written again.
    SavedAlarmDatabase m_savedAlarms;
    // The file as last read or written, to tell and join a change from outside.
    AlarmFileBase m_fileBase;
    Streak m_settingsStreak;
    Streak m_alarmsStreak;
    FileTiming m_fileTiming;
    std::vector<ReplacedAlarmFile> m_replaced;
    bool m_fileUnsettled = false;
    std::function<void()> m_whenPending;
    std::filesystem::path m_keptCopy; // where the alarms are while the file's place is taken
    std::uint64_t m_keptRevision = 0;
    int m_lastLooks = 0; // how often the look before the rename refused in a row
    // The background write under way, and what came in meanwhile: a save asked for (its report and
    // tell), a change of the file to look at.
    std::unique_ptr<Write> m_write;
    bool m_saveAgain = false, m_saveAgainReport = false;
    bool m_lookAfterWrite = false;
    std::string m_spareBytes; // the last snapshot's memory, for the next
    // The commands' saves waiting for a write that holds their change, by the table's revision after it.
    struct WaitingSave
    {
        std::uint64_t revision = 0;
        std::function<void(std::exception_ptr)> saved;
    };
    std::vector<WaitingSave> m_waitingSaves;
    std::deque<std::function<void()>> m_afterWrite;
    std::unique_ptr<SaveWorker> m_worker; // last: stopped before the rest goes
};

} // namespace belvarin
