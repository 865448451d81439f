#include "platform/SecondTimer.h"

#include <QTimer>

#include <chrono>

namespace belvarin {

// Where no timer descriptor exists: a precise single-shot timer aimed just after each boundary.
struct SecondTimer::Platform
{
    QTimer timer;

    void Arm()
    {
        using namespace std::chrono;
        const auto intoSecond = duration_cast<milliseconds>(system_clock::now().time_since_epoch()) % 1000;
        timer.start(milliseconds(1000) - intoSecond + milliseconds(1));
    }
};

SecondTimer::SecondTimer(QObject* parent) : QObject(parent), m_platform(std::make_unique<Platform>())
{
    m_platform->timer.setSingleShot(true);
    m_platform->timer.setTimerType(Qt::PreciseTimer);
    connect(&m_platform->timer, &QTimer::timeout, this, [this] {
        m_platform->Arm();
        Q_EMIT timeout();
    });
}

SecondTimer::~SecondTimer() = default;

void SecondTimer::start()
{
    m_active = true;
    m_platform->Arm();
}

void SecondTimer::stop()
{
    m_active = false;
    m_platform->timer.stop();
}

} // namespace belvarin
