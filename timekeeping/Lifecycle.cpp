#include "timekeeping/Lifecycle.h"

#include "alarms/Errors.h"
#include "alarms/database/AlarmDatabaseFormat.h"
#include "alarms/database/FormatChange.h"
#include "alarms/files/AtomicFile.h"
#include "alarms/files/FileCopies.h"
#include "alarms/table/AlarmTable.h"
#include "timekeeping/CatchUp.h"
#include "timekeeping/Clock.h"
#include "timekeeping/SaveWorker.h"
#include "timekeeping/Scheduler.h"

#include <exception>
#include <unordered_set>

namespace belvarin {

namespace {

Problem ChangesNotSaved()
{
    return Problem(ErrorCode::ChangesNotSaved);
}

// Runs a save; returns what it raised, or nothing.
template <typename F> std::vector<Problem> ErrorOf(F&& save)
{
    try {
        save();
        return {};
    } catch (const std::exception& e) {
        return ProblemsOf(e);
    }
}

// A version that comes in between the join and the rename is read first, a few times over.
constexpr int kLastLooks = 5;

// The record of the file that a snapshot makes: each alarm's id, as the table had it then, and the
// fingerprint of its fields in the snapshot's bytes.
std::vector<BaseAlarm> RecordOf(const AlarmDatabaseSnapshot& snapshot, const std::vector<std::uint64_t>& ids)
{
    std::vector<BaseAlarm> alarms(ids.size());
    const char* p = snapshot.bytes.data();
    for (std::size_t i = 0; i < ids.size(); ++i) {
        std::string_view fields[6];
        for (std::size_t f = 0; f < 6; ++f) {
            const std::uint32_t size = snapshot.fieldSizes[i * 6 + f];
            fields[f] = std::string_view(p, size);
            p += size + 2;
        }
        alarms[i] = {ids[i], AlarmFingerprint(fields)};
    }
    return alarms;
}

} // namespace

// One write of the alarm file: what this thread took for it, and what the write found.
struct Lifecycle::Write
{
    AlarmDatabaseSnapshot snapshot;
    SavedAlarmDatabase last;        // what the last save wrote
    std::vector<std::uint64_t> ids; // the table's alarms it holds
    FileStamp seen;                 // the file as the join found it
    bool lastLook = false;          // the look before the rename no longer refuses
    bool unsettled = false;         // the join found a version not yet still
    bool tell = false, report = false;
    bool inBackground = false;

    bool changed = false; // its content is not what the last save wrote
    bool written = false;
    std::vector<BaseAlarm> alarms; // what it wrote, as the record of the file
    std::exception_ptr error;
    FileStamp stamp;      // after the write
    bool trusted = false; // the stamp alone tells a later change
    FileDescriptor replaced{-1};
};

Lifecycle::Lifecycle(AlarmTable& table, Scheduler& scheduler, const Clock& clock, MainWindowPort& window,
                     SettingsPort& settings, SoundPlayer* player, DataLocation data,
                     std::vector<std::string> arguments, FileTiming fileTiming)
    : m_table(table), m_scheduler(scheduler), m_clock(clock), m_window(window), m_settings(settings),
      m_player(player), m_data(std::move(data)), m_arguments(std::move(arguments)), m_fileTiming(fileTiming)
{
    // Fired alarms moved on reach the file at once, as the autosave would write them.
    m_scheduler.SetAfterMoveOn([this] {
        if (m_startupDone)
            SaveBoth(true);
    });
    // After a forward clock jump beyond the scheduler's look-back, or for alarms later than the
    // late limit, the catch-up's notice and problems, as at start.
    m_scheduler.SetCatchUpHandler([this](const CatchUpResult& caughtUp) {
        const MissedAlarmsNotice notice = MissedAlarmsNoticeOf(caughtUp);
        if (!notice.Empty())
            m_window.ShowMissedAlarms(notice);
        if (!caughtUp.problems.empty())
            m_window.ShowError(caughtUp.problems);
    });
}

Lifecycle::~Lifecycle()
{
    // The write under way refers to this object: it ends first.
    m_worker.reset();
    m_scheduler.SetAfterMoveOn({});
    m_scheduler.SetCatchUpHandler({});
}

void Lifecycle::Start()
{
    m_window.FocusHiddenButton();
    if (m_startupDone)
        return;
    m_startupDone = true;

    if (m_arguments.size() > 1 && m_arguments[1] == "-tray")
        m_window.MinimizeToTray();

    std::vector<Problem> problems;
    const auto report = [&problems](const std::exception& e) {
        const std::vector<Problem> raised = ProblemsOf(e);
        problems.insert(problems.end(), raised.begin(), raised.end());
    };
    m_settingsLoaded = true;
    try {
        m_settings.LoadSettings();
    } catch (const UnreadableFileError& e) {
        // Never written over in this run: nothing of it was loaded.
        m_settingsLoaded = false;
        report(e);
    } catch (const std::exception& e) {
        report(e);
    }

    try {
        AlarmTable::ChangeBatch batch(m_table);
        // Taken before the read: a change while it reads is read again before the first save.
        const FileStamp before = StampOfFile(m_data.databaseFile);
        if (LoadAlarmDatabase(m_table, m_data, m_player, *this) == LoadResult::Loaded) {
            m_alarmsLoaded = true;
            // What was read is what the file holds: the first save of the run leaves it alone.
            if (before.exists)
                NoteLoadedAlarmDatabase(m_table, before.size, m_savedAlarms);
            // A file written under other regional formats (or with two-digit years) is read with
            // them; the next save writes it in the current ones.
            RewriteInCurrentFormats(m_table, WrittenFormats());
            m_fileBase.Record(m_table, before, m_fileTiming);
        }
    } catch (const UnreadableFileError& e) {
        // The file stays as it is for the rest of the run: the table was never loaded. What the
        // user changes now is lost at exit, so the report says so.
        // The reminder names the file without the reason.
        m_unreadableAlarms = e.Problems().front();
        m_unreadableAlarms->systemError = 0;
        m_unreadableAlarms->reason.clear();
        report(e);
        problems.push_back(ChangesNotSaved());
    } catch (const std::exception& e) {
        // The file stays as it is for the rest of the run: the table was never loaded.
        report(e);
    }

    // From here on the list follows every change of the table by itself.
    m_table.ShowRowsIn(&m_window.Rows());
    const CatchUpResult caughtUp = CatchUpAlarms(m_table, m_clock.Now().Moment());
    problems.insert(problems.end(), caughtUp.problems.begin(), caughtUp.problems.end());
    m_scheduler.Start(caughtUp.checkedUpTo);
    m_window.StartAlarmCheck();

    // Shown once the scheduler runs, so that the notice delays no alarm.
    const MissedAlarmsNotice notice = MakeMissedAlarmsNotice(caughtUp.missed);
    if (!notice.Empty())
        m_window.ShowMissedAlarms(notice);

    // Reported last: the dialog's own loop keeps the timers, and with them the alarms, running.
    if (!problems.empty())
        m_window.ShowError(problems);
}

bool Lifecycle::ShouldReport(Streak& streak, bool failed)
{
    const bool report = failed && !streak.failing;
    streak.failing = failed;
    return report;
}

void Lifecycle::SaveBoth(bool reportFailures, bool here)
{
    std::vector<std::vector<Problem>> reports;
    // Unreported failures leave the streaks alone: nobody hears of them.
    const auto note = [&](Streak& streak, const std::vector<Problem>& error) {
        if (reportFailures && ShouldReport(streak, !error.empty()))
            reports.push_back(error);
    };
    if (m_alarmsLoaded) {
        if (const std::vector<Problem> moveOn = ErrorOf([this] { m_scheduler.FinishFiring(); });
            !moveOn.empty() && reportFailures)
            reports.push_back(moveOn);
        if (here)
            WaitForWrite(reportFailures);
        if (m_write) {
            // Two writes never run at once: the one under way is followed by another with this change.
            m_saveAgain = true;
            m_saveAgainReport = m_saveAgainReport || reportFailures;
        } else {
            bool over = true;
            const std::vector<Problem> error =
                ErrorOf([&] { over = SaveAlarmFile(reportFailures, here, reportFailures); });
            if (over) {
                note(m_alarmsStreak, error);
                // The preferences name the file's new formats in the same save, not ten seconds
                // later; one write of them, as each write waits for the disk (at the end of a
                // session too).
                if (error.empty())
                    RememberCurrentFormats();
            }
        }
    }
    if (m_settingsLoaded)
        note(m_settingsStreak, ErrorOf([this] { m_settings.SaveSettings(); }));
    // Both saves are done before a report opens a modal loop, in which the next tick runs.
    for (const std::vector<Problem>& r : reports)
        m_window.ShowError(r);
}

void Lifecycle::Autosave()
{
    SaveBoth(true, true);
}

void Lifecycle::AutosaveInBackground()
{
    SaveBoth(true);
}

void Lifecycle::Close(CloseAction& action)
{
    if (m_window.HideOnClose() && !m_exitRequested) {
        // The file gets the table when the window goes to the tray too, written on the worker as
        // the autosave writes it: the window hides at once.
        SaveBoth(true);
        action = CloseAction::None;
        m_window.MinimizeToTray();
        return;
    }
    // The program ends: the write under way is waited for and the last save runs here.
    SaveBoth(true, true);
    if (m_write)
        SaveBoth(true, true); // a tick in the modal loop of a report started another
    FinishOutsideChanges();
}

void Lifecycle::RequestExit()
{
    m_exitRequested = true;
    m_window.CloseMainWindow();
}

void Lifecycle::SaveBeforeTermination()
{
    m_exitRequested = true;
    SaveBoth(false, true);
    FinishOutsideChanges();
}

void Lifecycle::FinishOutsideChanges()
{
    for (int round = 0; round < 3 && !m_replaced.empty(); ++round) {
        bool changed = false;
        ErrorOf([&] { changed = JoinReplacedFiles(true, false); });
        if (!changed)
            break;
        SaveBoth(false, true);
    }
    m_replaced.clear();
}

void Lifecycle::SaveAlarmsNow()
{
    // A command answers once its change is on disk: after the write under way, here.
    WaitForWrite(true);
    SaveAlarmFile(true);
    // Without this, a crash before the next autosave would leave a file in the current formats that
    // the next start reads with the old ones, swapping day and month.
    if (RememberCurrentFormats() && m_settingsLoaded)
        ErrorOf([this] { m_settings.SaveSettings(); });
}

void Lifecycle::SaveAlarmsThen(std::function<void(std::exception_ptr)> saved)
{
    if (!m_worker) {
        SaveAlarmsNow();
        saved(nullptr);
        return;
    }
    m_waitingSaves.push_back({m_table.Revision(), std::move(saved)});
    if (m_write) {
        // Two writes never run at once: the one under way is followed by another with this change.
        m_saveAgain = true;
        return;
    }
    try {
        SaveAlarmFile(true, false, false);
    } catch (...) {
        // Nothing was written: the caller hears it from here, the others that waited as a write's end.
        m_waitingSaves.pop_back();
        SettleSaves(m_table.Revision(), std::current_exception());
        throw;
    }
}

void Lifecycle::SettleSaves(std::uint64_t upTo, const std::exception_ptr& error)
{
    std::vector<WaitingSave> over;
    std::erase_if(m_waitingSaves, [&](WaitingSave& waiting) {
        if (waiting.revision > upTo)
            return false;
        over.push_back(std::move(waiting));
        return true;
    });
    for (WaitingSave& waiting : over)
        waiting.saved(error);
}

void Lifecycle::WhenNoWrite(std::function<void()> work)
{
    m_afterWrite.push_back(std::move(work));
    RunAfterWrite();
}

void Lifecycle::RunAfterWrite()
{
    while (!m_write && !m_afterWrite.empty()) {
        const std::function<void()> work = std::move(m_afterWrite.front());
        m_afterWrite.pop_front();
        work();
    }
}

TextFormats Lifecycle::WrittenFormats() const
{
    const TextFormats remembered = m_settings.AlarmFileFormats();
    const bool known = !remembered.shortDate.empty() && !remembered.longTime.empty();
    return known ? remembered : m_table.Formats();
}

bool Lifecycle::SaveAlarmFile(bool tell, bool here, bool report)
{
    for (;;) {
        const JoinResult joined = JoinOutsideVersion(true, tell);
        if (joined.outcome == JoinResult::PlaceTaken)
            throw BelvarinError(joined.error);
        std::optional<AlarmDatabaseSnapshot> snapshot =
            SnapshotIfMoved(m_table, m_savedAlarms, std::move(m_spareBytes));
        if (!snapshot) {
            // The file holds the table as it is: every change waiting for a write is in it.
            m_lastLooks = 0;
            SettleSaves(m_table.Revision(), nullptr);
            break;
        }
        // Only the bytes and the ids are taken here; the hashes and fingerprints go with the write.
        auto write = std::make_unique<Write>();
        write->snapshot = std::move(*snapshot);
        write->last = m_savedAlarms;
        write->ids.resize(static_cast<std::size_t>(m_table.AlarmCount()));
        for (int i = 0; i < m_table.AlarmCount(); ++i)
            write->ids[static_cast<std::size_t>(i)] = m_table.IdAt(i);
        write->seen = joined.seen;
        write->lastLook = m_lastLooks >= kLastLooks;
        write->unsettled = joined.outcome == JoinResult::Unsettled;
        write->tell = tell;
        write->report = report;
        if (!here && m_worker) {
            write->inBackground = true;
            m_write = std::move(write);
            m_worker->Start([this, w = m_write.get()] { RunWrite(*w); });
            return false;
        }
        RunWrite(*write);
        if (TakeWrite(*write))
            break;
    }
    NotePending();
    return true;
}

void Lifecycle::RunWrite(Write& write) const
{
    try {
        write.changed = HashSnapshot(write.snapshot, write.last);
        if (!write.changed)
            return;
        Replacement replacement;
        replacement.settleTimes = write.inBackground;
        replacement.stillCurrent = [&] {
            return write.lastLook || StampOfFile(m_data.databaseFile) == write.seen;
        };
        write.written = WriteAlarmDatabaseSnapshot(m_data, write.snapshot, replacement);
        if (!write.written)
            return;
        write.stamp = StampOfFile(m_data.databaseFile);
        // The very file written, its time as it was before the rename: nothing has written to it
        // since, and whatever does will change its stamp.
        write.trusted = replacement.writtenModified != 0 && write.stamp.device == replacement.writtenDevice &&
                        write.stamp.inode == replacement.writtenInode &&
                        write.stamp.modified == replacement.writtenModified &&
                        write.stamp.size == write.snapshot.bytes.size();
        write.replaced = std::move(replacement.replaced);
        write.alarms = RecordOf(write.snapshot, write.ids);
    } catch (...) {
        write.error = std::current_exception();
    }
}

bool Lifecycle::TakeWrite(Write& write)
{
    // The next snapshot reuses the memory (the fingerprints were taken from it already).
    m_spareBytes = std::move(write.snapshot.bytes);
    if (write.error) {
        m_lastLooks = 0;
        SettleSaves(write.snapshot.revision, write.error);
        std::rethrow_exception(write.error);
    }
    if (!write.changed) {
        // The same content as the last save wrote: nothing written, and the table is known to hold it.
        m_lastLooks = 0;
        if (SavedDigest(m_savedAlarms) == SavedDigest(write.last))
            m_savedAlarms.revision = write.snapshot.revision;
        SettleSaves(write.snapshot.revision, nullptr);
        return true;
    }
    if (!write.written) {
        ++m_lastLooks;
        return false;
    }
    m_lastLooks = 0;
    NoteSavedSnapshot(m_table, write.snapshot, m_savedAlarms);
    // The record stays as it was while the write runs: what it held is the replaced file's.
    AlarmFileBase before = std::move(m_fileBase);
    // The save hashed the bytes it wrote: the record takes that digest, not a second pass. A file
    // this process just wrote and still finds as it left it is not read back.
    m_fileBase.Set(std::move(write.alarms), write.stamp, write.snapshot.digest,
                   write.trusted || StillFor(write.stamp, m_fileTiming.stillness));
    if (write.replaced.fd >= 0 && m_fileTiming.holdReplaced > std::chrono::nanoseconds::zero()) {
        // What another program writes into the replaced file, then or later, is not lost.
        ReplacedAlarmFile replaced{std::move(write.replaced), std::move(before)};
        if (write.unsettled)
            replaced.base.ForgetVersion();
        m_replaced.push_back(std::move(replaced));
    }
    SettleSaves(write.snapshot.revision, nullptr);
    return true;
}

void Lifecycle::WriteInBackground(std::function<void()> whenWritten,
                                  std::function<void(const std::function<void()>&)> runner)
{
    StopWritingInBackground();
    m_worker = std::make_unique<SaveWorker>(std::move(whenWritten), std::move(runner));
}

void Lifecycle::StopWritingInBackground()
{
    WaitForWrite(false);
    m_worker.reset();
    // A change that came after that write is still answered, with a write here.
    if (!m_waitingSaves.empty()) {
        try {
            SaveAlarmFile(true);
        } catch (...) {
            SettleSaves(m_table.Revision(), std::current_exception());
        }
    }
}

void Lifecycle::WaitForWrite(bool report)
{
    if (!m_write)
        return;
    m_worker->Wait();
    const std::unique_ptr<Write> write = std::move(m_write);
    // The save that follows joins whatever came in meanwhile.
    m_lookAfterWrite = false;
    m_saveAgain = false;
    m_saveAgainReport = false;
    const std::vector<Problem> error = ErrorOf([&] { TakeWrite(*write); });
    if (report && write->report && ShouldReport(m_alarmsStreak, !error.empty()))
        m_window.ShowError(error);
}

void Lifecycle::FinishBackgroundSave()
{
    if (m_write && !m_worker->Done())
        return;
    if (m_write)
        TakeBackgroundWrite();
    if (!m_write && !m_waitingSaves.empty()) {
        // A failed write leaves a later command's change unwritten (or its own put back): it is
        // written now, not at the next autosave, for its answer waits.
        m_saveAgain = false;
        try {
            SaveAlarmFile(true, false, false);
        } catch (...) {
            SettleSaves(m_table.Revision(), std::current_exception());
        }
    }
    RunAfterWrite();
}

void Lifecycle::TakeBackgroundWrite()
{
    const std::unique_ptr<Write> write = std::move(m_write);
    const bool report = write->report || m_saveAgainReport;
    bool over = true;
    std::vector<Problem> error = ErrorOf([&] {
        over = TakeWrite(*write);
        // Refused at the last look, or the table changed meanwhile: the next save joins and writes.
        if (!over || m_saveAgain) {
            m_saveAgain = false;
            m_saveAgainReport = false;
            over = SaveAlarmFile(report, false, report);
        }
    });
    if (!error.empty())
        over = true;
    if (over)
        BackgroundSaveOver(error, report);
    NotePending();
    if (!m_write && m_lookAfterWrite) {
        m_lookAfterWrite = false;
        AlarmFileChanged();
    }
}

void Lifecycle::BackgroundSaveOver(const std::vector<Problem>& error, bool report)
{
    if (report && ShouldReport(m_alarmsStreak, !error.empty()))
        m_window.ShowError(error);
    // The preferences name the file's new formats as soon as it is written in them.
    if (error.empty() && RememberCurrentFormats() && m_settingsLoaded) {
        const std::vector<Problem> settingsError = ErrorOf([this] { m_settings.SaveSettings(); });
        if (report && ShouldReport(m_settingsStreak, !settingsError.empty()))
            m_window.ShowError(settingsError);
    }
}

JoinResult Lifecycle::JoinOutsideVersion(bool beforeSave, bool tell)
{
    JoinResult joined = JoinOutsideChanges(m_table, m_data, m_fileBase, m_savedAlarms, WrittenFormats(),
                                           beforeSave, m_fileTiming);
    m_fileUnsettled = joined.outcome == JoinResult::Unsettled;
    if (joined.outcome == JoinResult::Unreadable && beforeSave)
        throw BelvarinError(joined.error);
    if (joined.outcome == JoinResult::PlaceTaken)
        KeepAlarmsBeside(joined.error, tell);
    else
        m_keptCopy.clear();
    Report(joined, tell);
    CatchUpFromOutside(joined.fromOutside, tell);
    return joined;
}

bool Lifecycle::JoinReplacedFiles(bool atOnce, bool tell)
{
    const std::uint64_t revision = m_table.Revision();
    for (auto it = m_replaced.begin(); it != m_replaced.end();) {
        const JoinResult joined =
            JoinReplacedFile(m_table, m_data, *it, WrittenFormats(), m_fileTiming, atOnce);
        Report(joined, tell);
        CatchUpFromOutside(joined.fromOutside, tell);
        if (atOnce || ReplacedFileDone(*it, m_fileTiming))
            it = m_replaced.erase(it);
        else
            ++it;
    }
    return m_table.Revision() != revision;
}

void Lifecycle::Report(const JoinResult& joined, bool tell)
{
    if (joined.copy.empty() || !tell)
        return;
    const Problem kept(joined.outcome == JoinResult::Damaged ? ErrorCode::OutsideVersionDamaged
                                                             : ErrorCode::OutsideChangesNotJoined,
                       joined.copy.string());
    m_window.ShowWarning({kept});
}

void Lifecycle::CatchUpFromOutside(const std::vector<std::uint64_t>& ids, bool tell)
{
    if (ids.empty() || !m_startupDone)
        return;
    const std::unordered_set<std::uint64_t> fromOutside(ids.begin(), ids.end());
    const CatchUpResult caughtUp = CatchUpAlarms(
        m_table, m_clock.Now().Second(), [&](int i) { return fromOutside.count(m_table.IdAt(i)) != 0; });
    if (!tell)
        return;
    const MissedAlarmsNotice notice = MakeMissedAlarmsNotice(caughtUp.missed);
    if (!notice.Empty())
        m_window.ShowMissedAlarms(notice);
    if (!caughtUp.problems.empty())
        m_window.ShowError(caughtUp.problems);
}

void Lifecycle::KeepAlarmsBeside(const Problem& placeTaken, bool tell)
{
    const std::filesystem::path& file = m_data.databaseFile;
    if (m_keptCopy.empty()) {
        std::filesystem::path copy;
        int error = 0;
        if (NewCopyBeside(file, "kept", copy, error).fd < 0)
            throw BelvarinError(FileProblem(ErrorCode::CannotCreateFile, copy.string(), error));
        m_keptCopy = copy;
        m_keptRevision = ~m_table.Revision();
        // Every save tries the file again, whether or not the table changes meanwhile.
        m_savedAlarms = {};
        if (tell) {
            Problem p(ErrorCode::AlarmFilePlaceTaken, copy.string());
            p.file = placeTaken.subject;
            m_window.ShowWarning({p});
        }
    }
    if (m_keptRevision != m_table.Revision()) {
        WriteFileAtomically(m_keptCopy, SerializeAlarmDatabase(m_table));
        m_keptRevision = m_table.Revision();
    }
}

bool Lifecycle::OutsideChangePending() const
{
    return m_fileUnsettled || !m_replaced.empty();
}

void Lifecycle::NotePending()
{
    if (OutsideChangePending() && m_whenPending)
        m_whenPending();
}

void Lifecycle::AlarmFileChanged()
{
    if (!m_alarmsLoaded)
        return;
    if (m_write) {
        // The record of the file changes when the write under way ends: looked at after it.
        m_lookAfterWrite = true;
        return;
    }
    // Read at once, so that the list shows it; what cannot be read waits for the next save.
    const std::vector<Problem> error = ErrorOf([this] {
        const JoinResult joined = JoinOutsideVersion(false, true);
        const bool replacedChanged = JoinReplacedFiles(false, true);
        // The program's alarms go back at once over a damaged version kept aside, and what reached
        // a replaced file goes into the file at once.
        if (joined.outcome == JoinResult::Damaged || replacedChanged)
            SaveAlarmFile(true, false, true);
    });
    if (!error.empty())
        m_window.ShowError(error);
    NotePending();
}

bool Lifecycle::JoinSyncRound(const AlarmTable& snapshot, const AlarmTable& theirs)
{
    if (!m_alarmsLoaded)
        return false;
    std::vector<BaseAlarm> base;
    base.reserve(static_cast<std::size_t>(snapshot.AlarmCount()));
    for (int i = 0; i < snapshot.AlarmCount(); ++i)
        base.push_back({snapshot.IdAt(i), AlarmFingerprint(snapshot, i)});
    JoinPlan plan = PlanJoin(base, m_table, theirs);
    bool same = plan.entries.size() == static_cast<std::size_t>(m_table.AlarmCount());
    for (std::size_t r = 0; same && r < plan.entries.size(); ++r)
        same = plan.entries[r].id == m_table.IdAt(static_cast<int>(r)) &&
               AlarmFingerprint(plan.entries[r].alarm) == AlarmFingerprint(m_table, static_cast<int>(r));
    if (same)
        return false;
    JoinResult joined{JoinResult::Joined, {}, {}, {}, {}};
    if (plan.conflict) {
        // Our version as it was, before the server's overtakes it.
        int error = 0;
        FileDescriptor copy = NewCopyBeside(m_data.databaseFile, "conflict", joined.copy, error);
        if (copy.fd < 0)
            throw BelvarinError(FileProblem(ErrorCode::CannotCreateFile, joined.copy.string(), error));
        copy = FileDescriptor{-1};
        WriteFileAtomically(joined.copy, SerializeAlarmDatabase(m_table));
    }
    std::vector<bool> outside(plan.entries.size());
    for (std::size_t r = 0; r < plan.entries.size(); ++r)
        outside[r] = plan.entries[r].id == 0;
    m_table.Assign(std::move(plan.entries));
    for (std::size_t r = 0; r < outside.size(); ++r)
        if (outside[r])
            joined.fromOutside.push_back(m_table.IdAt(static_cast<int>(r)));
    Report(joined, true);
    CatchUpFromOutside(joined.fromOutside, true);
    return true;
}

void Lifecycle::BeforeAlarmChange()
{
    if (!m_unreadableAlarms || m_warnedUnsaved)
        return;
    m_warnedUnsaved = true;
    m_window.ShowWarning({*m_unreadableAlarms, ChangesNotSaved()});
}

bool Lifecycle::RememberCurrentFormats()
{
    if (m_settings.AlarmFileFormats() == m_table.Formats())
        return false;
    m_settings.RememberAlarmFileFormats(m_table.Formats());
    return true;
}

void Lifecycle::ShowDatabaseError(const Problem& damaged)
{
    m_window.ShowDatabaseError(damaged);
}

void Lifecycle::EndAfterDamagedDatabase(bool fileEmptied)
{
    // Once the file has been emptied, like the table, saving it loses nothing.
    m_alarmsLoaded = fileEmptied;
    m_exitRequested = true;
    m_window.CloseMainWindow();
}

} // namespace belvarin
