#include "app/Heartbeat.h"

#include "platform/SecondTimer.h"
#include "timekeeping/Clock.h"
#include "ui/Guarded.h"

#include <QTimer>

#include <chrono>

namespace belvarin {

using namespace std::chrono_literals;

Heartbeat::Heartbeat(const Clock& clock, MessageBoxes& boxes, Work work) : m_work(std::move(work))
{
    // The alarm check ticks at the start of each second, and before the main window's clock when
    // both are due: it was made first, so the alarm window comes first.
    alarmTimer = new SecondTimer(this);
    alarmTimer->setObjectName(QStringLiteral("alarmTimer"));
    connect(alarmTimer, &SecondTimer::timeout, this, GuardedSlot(boxes, [this] { CheckAlarms(); }));
    // The autosave keeps its ten-second rhythm in the middle of a second: a long save then never
    // delays the alarm check at the next boundary. Only the first interval is longer, to get there.
    autosaveTimer = new QTimer(this);
    autosaveTimer->setObjectName(QStringLiteral("autosaveTimer"));
    autosaveTimer->setTimerType(Qt::PreciseTimer);
    autosaveTimer->setInterval(10s + std::chrono::milliseconds(MsUntilMidSecond(clock.Now())));
    connect(autosaveTimer, &QTimer::timeout, this, GuardedSlot(boxes, [this] {
                if (autosaveTimer->intervalAsDuration() != 10s)
                    autosaveTimer->setInterval(10s);
                m_work.autosave();
            }));
    autosaveTimer->start();
}

Heartbeat::~Heartbeat() = default;

void Heartbeat::StartAlarmCheck()
{
    if (!alarmTimer->isActive())
        alarmTimer->start();
}

void Heartbeat::CheckAlarms()
{
    m_work.check();
}

} // namespace belvarin
