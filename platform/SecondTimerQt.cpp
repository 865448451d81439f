#include "platform/SecondTimer.h"

#include <QTimer>

#include <algorithm>
#include <chrono>
#include <optional>

namespace belvarin {

// Where no timer descriptor exists: a precise single-shot timer aimed just after each boundary, or
// after the chosen second's. A set clock is seen only at the next expiry.
struct SecondTimer::Platform
{
    QTimer timer;

    void Arm(std::optional<std::time_t> at)
    {
        using namespace std::chrono;
        const auto now = duration_cast<milliseconds>(system_clock::now().time_since_epoch());
        const auto next = at ? milliseconds(seconds(*at)) : now - now % 1000 + milliseconds(1000);
        timer.start(std::max(next, now - now % 1000 + milliseconds(1000)) - now + milliseconds(1));
    }
};

SecondTimer::SecondTimer(QObject* parent) : QObject(parent), m_platform(std::make_unique<Platform>())
{
    m_platform->timer.setSingleShot(true);
    m_platform->timer.setTimerType(Qt::PreciseTimer);
    connect(&m_platform->timer, &QTimer::timeout, this, [this] {
        m_deadline.reset();
        m_platform->Arm(std::nullopt);
        Q_EMIT timeout();
    });
}

SecondTimer::~SecondTimer() = default;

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
    m_platform->timer.stop();
}

} // namespace belvarin
