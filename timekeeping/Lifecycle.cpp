#include "timekeeping/Lifecycle.h"

#include "alarms/AlarmTable.h"
#include "alarms/Errors.h"
#include "alarms/FormatChange.h"
#include "timekeeping/CatchUp.h"
#include "timekeeping/Clock.h"
#include "timekeeping/Scheduler.h"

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
                     std::vector<std::string> arguments)
    : m_table(table), m_scheduler(scheduler), m_clock(clock), m_window(window), m_settings(settings),
      m_player(player), m_data(std::move(data)), m_arguments(std::move(arguments))
{
    // Fired alarms moved on reach the file at once, as the autosave would write them.
    m_scheduler.SetAfterMoveOn([this] {
        if (StartupDone != 0)
            SaveBoth(true);
    });
    // After a forward clock jump beyond the scheduler's look-back, the catch-up's notice and
    // problems, as at start.
    m_scheduler.SetCatchUpHandler([this](const CatchUpResult& caughtUp) {
        const MissedAlarmsNotice notice = MakeMissedAlarmsNotice(caughtUp.missed);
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
    if (StartupDone != 0)
        return;
    StartupDone = 1;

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
            // A file written under other regional formats (or with two-digit years) is read with
            // them; the next save writes it in the current ones.
            RewriteInCurrentFormats(m_table, WrittenFormats());
            m_fileBase.Record(m_table, before);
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
    const CatchUpResult caughtUp = CatchUpAlarms(m_table, m_clock.Now().Second());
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
    if (m_window.HideOnClose() && ExitRequested != 1) {
        action = CloseAction::None;
        m_window.MinimizeToTray();
    }
}

void Lifecycle::RequestExit()
{
    ExitRequested = 1;
    m_window.CloseMainWindow();
}

void Lifecycle::SaveBeforeTermination()
{
    ExitRequested = 1;
    SaveBoth(false);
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
    return known ? remembered : UserFormats();
}

void Lifecycle::SaveAlarmFile(bool tell)
{
    JoinOutsideVersion(true, tell);
    if (SaveAlarmDatabaseIfChanged(m_table, m_data, m_savedAlarms))
        m_fileBase.Record(m_table, StampOfFile(m_data.databaseFile));
}

void Lifecycle::JoinOutsideVersion(bool beforeSave, bool tell)
{
    const JoinResult joined =
        JoinOutsideChanges(m_table, m_data, m_fileBase, m_savedAlarms, WrittenFormats(), beforeSave);
    if (joined.outcome == JoinResult::Unreadable && beforeSave)
        throw BelvarinError(joined.error);
    if (joined.copy.empty() || !tell)
        return;
    const Problem kept(joined.outcome == JoinResult::Damaged ? ErrorCode::OutsideVersionDamaged
                                                             : ErrorCode::OutsideChangesNotJoined,
                       joined.copy.string());
    m_window.ShowWarning({kept});
}

void Lifecycle::AlarmFileChanged()
{
    if (!m_alarmsLoaded)
        return;
    // Read at once, so that the list shows it; what cannot be read waits for the next save.
    const std::vector<Problem> error = ErrorOf([this] { JoinOutsideVersion(false, true); });
    if (!error.empty())
        m_window.ShowError(error);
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
    if (m_settings.AlarmFileFormats() == UserFormats())
        return false;
    m_settings.RememberAlarmFileFormats(UserFormats());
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
    ExitRequested = 1;
    m_window.CloseMainWindow();
}

} // namespace belvarin
