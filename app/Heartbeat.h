#pragma once

#include "alarms/time/Calendar.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QTimer;
class QWidget;

namespace belvarin {

class Clock;
class MessageBoxes;
class SecondTimer;

// The program's heartbeat: the alarm check, once the start-up sequence asks for it, and the
// autosave in the middle of a second. The check ticks at the start of each second while a window
// that shows the time is on screen; otherwise it sleeps until the second its next work is due (an
// alarm, a heads-up) or the clock is set. The autosave runs ten seconds after a change, and again
// while a save keeps failing; with nothing changed it does not wake. What each runs is handed in; a
// failure is shown in the error dialog and the timers go on.
class Heartbeat : public QObject
{
    Q_OBJECT
public:
    struct Work
    {
        std::function<void()> check;    // the scheduler's tick and what follows it
        std::function<void()> autosave; // the lifecycle's autosave
        // Goes up with every change of the alarms (the table's revision).
        std::function<std::uint64_t()> revision = [] { return std::uint64_t{0}; };
        // The wall second the check next has work at, after `now`, while no window shows the time.
        std::function<WallSecond(WallSecond now)> nextCheck;
        // A save is failing: the autosave tries again.
        std::function<bool()> saveFailing = [] { return false; };
        // The alarms changed between checks (a command, an outside writer, the editor).
        std::function<void()> alarmsChanged = [] {};
    };
    Heartbeat(const Clock& clock, MessageBoxes& boxes, Work work);
    ~Heartbeat() override;

    void StartAlarmCheck();
    // One alarm check now, as a tick of alarmTimer runs it: after a resume, say.
    void CheckAlarms();
    // The windows that show the time (the main window's clock, the alarm window): while one of them
    // is on screen the check ticks every second.
    void ShowTimeIn(std::vector<const QWidget*> windows);
    // Something other than the alarms changed that the autosave writes (a preference), or the next
    // check's moment moved for a reason the alarms do not show (the heads-up's lead).
    void SomethingToSave();
    // Runs a save, or the end of one written on the worker: what it changes counts as saved, and
    // a failing save is tried again ten seconds on.
    void FinishSave(const std::function<void()>& save);
    void PlanAgain();
    // The wall second the check sleeps until; none while it ticks every second or has not started.
    std::optional<WallSecond> PlannedCheck() const { return m_plannedCheck; }

    SecondTimer* alarmTimer;
    QTimer* autosaveTimer;

private:
    // Before the loop waits: what changed since it last waited is planned for.
    void BeforeWaiting();
    bool TimeOnScreen() const;
    void Plan();
    void StartAutosave();

    const Clock& m_clock;
    Work m_work;
    std::vector<const QWidget*> m_timeShownIn;
    std::optional<WallSecond> m_plannedCheck;
    bool m_planned = false;
    bool m_timeOnScreen = false;
    std::uint64_t m_plannedRevision = 0;
    std::uint64_t m_autosavedRevision = 0;
    bool m_saving = false;
};

} // namespace belvarin
