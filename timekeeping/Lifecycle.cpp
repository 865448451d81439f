#include "timekeeping/Lifecycle.h"

#include "alarms/Errors.h"
#include "alarms/database/AlarmDatabaseFormat.h"
#include "alarms/database/FormatChange.h"
#include "alarms/files/AtomicFile.h"
#include "alarms/files/FileCopies.h"
#include "alarms/table/AlarmTable.h"
#include "timekeeping/CatchUp.h"
#include "timekeeping/Clock.h"
#include "timekeeping/Scheduler.h"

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

} // namespace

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

void Lifecycle::SaveBoth(bool reportFailures)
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
        const std::vector<Problem> error = ErrorOf([this, reportFailures] { SaveAlarmFile(reportFailures); });
        note(m_alarmsStreak, error);
        // The preferences name the file's new formats in the same save, not ten seconds later; one
        // write of them, as each write waits for the disk (at the end of a session too).
        if (error.empty())
            RememberCurrentFormats();
    }
    if (m_settingsLoaded)
        note(m_settingsStreak, ErrorOf([this] { m_settings.SaveSettings(); }));
    // Both saves are done before a report opens a modal loop, in which the next tick runs.
    for (const std::vector<Problem>& r : reports)
        m_window.ShowError(r);
}

void Lifecycle::Autosave()
{
    SaveBoth(true);
}

void Lifecycle::Close(CloseAction& action)
{
    SaveBoth(true);
    if (m_window.HideOnClose() && !m_exitRequested) {
        action = CloseAction::None;
        m_window.MinimizeToTray();
        return;
    }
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
    SaveBoth(false);
    FinishOutsideChanges();
}

void Lifecycle::FinishOutsideChanges()
{
    for (int round = 0; round < 3 && !m_replaced.empty(); ++round) {
        bool changed = false;
        ErrorOf([&] { changed = JoinReplacedFiles(true, false); });
        if (!changed)
            break;
        SaveBoth(false);
    }
    m_replaced.clear();
}

void Lifecycle::SaveAlarmsNow()
{
    SaveAlarmFile(true);
    // Without this, a crash before the next autosave would leave a file in the current formats that
    // the next start reads with the old ones, swapping day and month.
    if (RememberCurrentFormats() && m_settingsLoaded)
        ErrorOf([this] { m_settings.SaveSettings(); });
}

TextFormats Lifecycle::WrittenFormats() const
{
    const TextFormats remembered = m_settings.AlarmFileFormats();
    const bool known = !remembered.shortDate.empty() && !remembered.longTime.empty();
    return known ? remembered : m_table.Formats();
}

void Lifecycle::SaveAlarmFile(bool tell)
{
    // A version that comes in between the join and the rename is read first, a few times over.
    constexpr int kLastLooks = 5;
    for (int attempt = 0;; ++attempt) {
        const JoinResult joined = JoinOutsideVersion(true, tell);
        if (joined.outcome == JoinResult::PlaceTaken)
            throw BelvarinError(joined.error);
        AlarmFileBase before = m_fileBase;
        bool refused = false;
        Replacement replacement;
        replacement.stillCurrent = [&] {
            if (attempt < kLastLooks && !(StampOfFile(m_data.databaseFile) == joined.seen)) {
                refused = true;
                return false;
            }
            return true;
        };
        if (!SaveAlarmDatabaseIfChanged(m_table, m_data, m_savedAlarms, replacement)) {
            if (refused)
                continue;
            break;
        }
        // The save hashed the bytes it wrote: the record takes that digest, not a second pass.
        m_fileBase.Record(m_table, StampOfFile(m_data.databaseFile), m_fileTiming,
                          SavedDigest(m_savedAlarms));
        if (replacement.replaced.fd >= 0 && m_fileTiming.holdReplaced > std::chrono::nanoseconds::zero()) {
            // What another program writes into the replaced file, then or later, is not lost.
            ReplacedAlarmFile replaced{std::move(replacement.replaced), std::move(before)};
            if (joined.outcome == JoinResult::Unsettled)
                replaced.base.ForgetVersion();
            m_replaced.push_back(std::move(replaced));
        }
        break;
    }
    NotePending();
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
    // Read at once, so that the list shows it; what cannot be read waits for the next save.
    const std::vector<Problem> error = ErrorOf([this] {
        const JoinResult joined = JoinOutsideVersion(false, true);
        const bool replacedChanged = JoinReplacedFiles(false, true);
        // The program's alarms go back at once over a damaged version kept aside, and what reached
        // a replaced file goes into the file at once.
        if (joined.outcome == JoinResult::Damaged || replacedChanged)
            SaveAlarmFile(true);
    });
    if (!error.empty())
        m_window.ShowError(error);
    NotePending();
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
