#pragma once

#include <QObject>

#include <functional>

class QTimer;

namespace belvarin {

class Clock;
class MessageBoxes;
class SecondTimer;

// The program's heartbeat: the alarm check at the start of each second, once the start-up sequence
// asks for it, and the autosave every ten seconds in the middle of a second. What each runs is
// handed in; a failure is shown in the error dialog and the timers go on.
class Heartbeat : public QObject
{
    Q_OBJECT
public:
    struct Work
    {
        std::function<void()> check;    // the scheduler's tick and what follows it
        std::function<void()> autosave; // the lifecycle's autosave
    };
    Heartbeat(const Clock& clock, MessageBoxes& boxes, Work work);
    ~Heartbeat() override;

    void StartAlarmCheck();
    // One alarm check, as a tick of alarmTimer runs it.
    void CheckAlarms();

    SecondTimer* alarmTimer;
    QTimer* autosaveTimer;

private:
    Work m_work;
};

} // namespace belvarin
