#include "platform/SecondTimer.h"

#include <QSocketNotifier>

#include <sys/timerfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <ctime>
#include <system_error>

namespace belvarin {

// A timer file descriptor on the real-time clock with an absolute deadline: at each whole second,
// repeating, or once at a chosen second. The kernel wakes the loop at the boundary itself, with no
// rounding of a poll timeout to whole milliseconds, and cancels the deadline when the clock is set:
// the descriptor says so and is aimed again.
struct SecondTimer::Platform
{
    int fd = -1;
    QSocketNotifier* notifier = nullptr;

    // at: the second to fire at, or none for every second from the next boundary.
    void Arm(std::optional<std::time_t> at)
    {
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        itimerspec deadline{};
        deadline.it_value.tv_sec = at && *at > now.tv_sec ? *at : now.tv_sec + 1;
        deadline.it_interval.tv_sec = at ? 0 : 1;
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
        const bool set = read(m_platform->fd, &expirations, sizeof expirations) < 0;
        if (set && errno != ECANCELED)
            return; // nothing due yet
        if (!m_active)
            return;
        // The clock was set, or the one deadline came: every second from here, until the
        // receiver aims it again.
        if (set || m_deadline) {
            m_deadline.reset();
            m_platform->Arm(std::nullopt);
        }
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
    m_deadline.reset();
    m_platform->Arm(std::nullopt);
}

void SecondTimer::startAt(std::time_t second)
{
    m_active = true;
    m_deadline = second;
    m_platform->Arm(second);
}

void SecondTimer::stop()
{
    m_active = false;
    m_deadline.reset();
    m_platform->Disarm();
}

} // namespace belvarin
