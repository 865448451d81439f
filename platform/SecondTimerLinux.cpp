#include "platform/SecondTimer.h"

#include <QSocketNotifier>

#include <sys/timerfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <ctime>
#include <system_error>

namespace belvarin {

// A timer file descriptor on the real-time clock with an absolute, repeating deadline at each whole
// second: the kernel wakes the loop at the boundary itself, with no rounding of a poll timeout to
// whole milliseconds. When the clock is set, the descriptor says so and is aimed again.
struct SecondTimer::Platform
{
    int fd = -1;
    QSocketNotifier* notifier = nullptr;

    void Arm()
    {
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        itimerspec deadline{};
        deadline.it_value.tv_sec = now.tv_sec + 1;
        deadline.it_interval.tv_sec = 1;
        timerfd_settime(fd, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &deadline, nullptr);
    }
    void Disarm()
    {
        const itimerspec off{};
        timerfd_settime(fd, 0, &off, nullptr);
    }
};

SecondTimer::SecondTimer(QObject* parent) : QObject(parent), m_platform(std::make_unique<Platform>())
{
    m_platform->fd = timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (m_platform->fd < 0)
        throw std::system_error(errno, std::generic_category(), "timerfd_create");
    m_platform->notifier = new QSocketNotifier(m_platform->fd, QSocketNotifier::Read, this);
    connect(m_platform->notifier, &QSocketNotifier::activated, this, [this] {
        std::uint64_t expirations = 0;
        if (read(m_platform->fd, &expirations, sizeof expirations) < 0) {
            if (errno != ECANCELED)
                return; // nothing due yet
            // The clock was set: aim at its next boundary, and tick now.
            if (m_active)
                m_platform->Arm();
        }
        if (m_active)
            Q_EMIT timeout();
    });
}

SecondTimer::~SecondTimer()
{
    delete m_platform->notifier;
    close(m_platform->fd);
}

void SecondTimer::start()
{
    m_active = true;
    m_platform->Arm();
}

void SecondTimer::stop()
{
    m_active = false;
    m_platform->Disarm();
}

} // namespace belvarin
