#include "platform/AlarmClockWakeUp.h"

#include <QSocketNotifier>

#include <sys/timerfd.h>
#include <unistd.h>

#include <cstdint>

namespace belvarin {

std::unique_ptr<AlarmClockWakeUp> AlarmClockWakeUp::Open(std::function<void()> woken)
{
    const int fd = timerfd_create(CLOCK_REALTIME_ALARM, TFD_NONBLOCK | TFD_CLOEXEC);
    if (fd < 0)
        return nullptr; // EPERM without CAP_WAKE_ALARM; EINVAL where there is no alarm clock
    return std::unique_ptr<AlarmClockWakeUp>(new AlarmClockWakeUp(fd, std::move(woken)));
}

AlarmClockWakeUp::AlarmClockWakeUp(int fd, std::function<void()> woken) : m_fd(fd), m_woken(std::move(woken))
{
    m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        std::uint64_t expirations = 0;
        if (read(m_fd, &expirations, sizeof expirations) <= 0)
            return;
        if (m_woken)
            m_woken();
    });
}

AlarmClockWakeUp::~AlarmClockWakeUp()
{
    // Closing the descriptor disarms it.
    delete m_notifier;
    close(m_fd);
}

void AlarmClockWakeUp::Schedule(std::time_t instant)
{
    itimerspec deadline{};
    deadline.it_value.tv_sec = instant;
    timerfd_settime(m_fd, TFD_TIMER_ABSTIME, &deadline, nullptr);
}

void AlarmClockWakeUp::Clear()
{
    const itimerspec off{};
    timerfd_settime(m_fd, 0, &off, nullptr);
}

} // namespace belvarin
