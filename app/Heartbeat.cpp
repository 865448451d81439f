#include "app/Heartbeat.h"

#include "platform/SecondTimer.h"
#include "timekeeping/Clock.h"
#include "ui/Guarded.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <memory>

namespace belvarin {

using namespace std::chrono_literals;

Heartbeat::Heartbeat(const Clock& clock, MessageBoxes& boxes, Work work)
    : m_clock(clock), m_work(std::move(work))
{
    // The alarm check ticks at the start of each second, and before the main window's clock when
    // both are due: it was made first, so the alarm window comes first.
    alarmTimer = new SecondTimer(this);
    alarmTimer->setObjectName(QStringLiteral("alarmTimer"));
    connect(alarmTimer, &SecondTimer::timeout, this, GuardedSlot(boxes, [this] { CheckAlarms(); }));
    // The autosave runs in the middle of a second: a long save then never delays the alarm check
    // at the next boundary. The first runs ten seconds after the start, as before any change.
    autosaveTimer = new QTimer(this);
    autosaveTimer->setObjectName(QStringLiteral("autosaveTimer"));
    autosaveTimer->setTimerType(Qt::PreciseTimer);
    autosaveTimer->setSingleShot(true);
    connect(autosaveTimer, &QTimer::timeout, this,
            GuardedSlot(boxes, [this] { FinishSave(m_work.autosave); }));
    StartAutosave();
    // Each time the loop is about to wait: a cheap look at what changed, so that every path that
    // changes the alarms (a command, an import, an outside writer, the editor) moves the next wake.
    if (auto* dispatcher = QAbstractEventDispatcher::instance())
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this,
                GuardedSlot(boxes, [this] { BeforeWaiting(); }));
}

Heartbeat::~Heartbeat() = default;

void Heartbeat::StartAlarmCheck()
{
    if (alarmTimer->isActive())
        return;
    alarmTimer->start();
    m_planned = false;
}

void Heartbeat::CheckAlarms()
{
    m_work.check();
    // The alarms that fired move on once shown: the next wake is planned when the loop waits.
    m_planned = false;
}

void Heartbeat::ShowTimeIn(std::vector<const QWidget*> windows)
{
    m_timeShownIn = std::move(windows);
    m_planned = false;
}

void Heartbeat::SomethingToSave()
{
    if (!m_saving && !autosaveTimer->isActive())
        StartAutosave();
}

void Heartbeat::FinishSave(const std::function<void()>& save)
{
    // What the save itself changes (fired alarms it moves on, the formats it wrote) is saved with it.
    m_saving = true;
    const std::unique_ptr<bool, void (*)(bool*)> saved(&m_saving, [](bool* b) { *b = false; });
    save();
    m_autosavedRevision = m_work.revision();
    if (m_work.saveFailing())
        StartAutosave();
}

void Heartbeat::PlanAgain()
{
    m_planned = false;
}

void Heartbeat::StartAutosave()
{
    autosaveTimer->start(10s + std::chrono::milliseconds(MsUntilMidSecond(m_clock.Now())));
}

bool Heartbeat::TimeOnScreen() const
{
    for (const QWidget* w : m_timeShownIn)
        if (w->isVisible() && !w->isMinimized())
            return true;
    return false;
}

void Heartbeat::BeforeWaiting()
{
    const std::uint64_t revision = m_work.revision();
    if (revision != m_autosavedRevision)
        SomethingToSave();
    if (!alarmTimer->isActive())
        return;
    const bool onScreen = TimeOnScreen();
    const bool changed = revision != m_plannedRevision;
    if (m_planned && onScreen == m_timeOnScreen && (!changed || onScreen))
        return;
    if (changed && m_planned && m_work.alarmsChanged)
        m_work.alarmsChanged();
    m_timeOnScreen = onScreen;
    m_plannedRevision = revision;
    Plan();
}

void Heartbeat::Plan()
{
    m_planned = true;
    if (m_timeOnScreen || !m_work.nextCheck) {
        m_plannedCheck.reset();
        if (alarmTimer->Deadline())
            alarmTimer->start();
        return;
    }
    const WallSecond now = m_clock.Now().Second();
    const WallSecond next = m_work.nextCheck(now);
    m_plannedCheck = next;
    alarmTimer->startAt(m_clock.RealSecondOf(next));
}

} // namespace belvarin
