#pragma once

#include "timekeeping/WakeUps.h"

#include <QObject>

#include <functional>
#include <memory>

class QSocketNotifier;

namespace belvarin {

// The wake-up on the real-time alarm clock (a timer descriptor on CLOCK_REALTIME_ALARM), which
// resumes a suspended machine by itself. Only a process with CAP_WAKE_ALARM may have one.
class AlarmClockWakeUp : public QObject, public WakeUpPort
{
    Q_OBJECT
public:
    // The port, or nullptr where the kernel refuses the clock (EPERM without the capability, or no
    // alarm clock at all). woken: its time came.
    static std::unique_ptr<AlarmClockWakeUp> Open(std::function<void()> woken);
    ~AlarmClockWakeUp() override;

    void Schedule(std::time_t instant) override;
    void Clear() override;

private:
    AlarmClockWakeUp(int fd, std::function<void()> woken);

    int m_fd;
    QSocketNotifier* m_notifier;
    std::function<void()> m_woken;
};

} // namespace belvarin
