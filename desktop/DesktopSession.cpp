#include "desktop/DesktopSession.h"

#include "alarms/table/MessageText.h"
#include "desktop/HeadsUpNotifications.h"
#include "desktop/TrayToolTip.h"
#include "timekeeping/AlarmWindowPort.h"

namespace belvarin {

DesktopSession::DesktopSession(Parts parts) : m_alarmWindow(parts.alarmWindow)
{
    m_alarmNotification = std::make_unique<AlarmNotification>(parts.bus, parts.queue, parts.preferences,
                                                              std::move(parts.alarmActions));
    m_headsUps = std::make_unique<HeadsUpNotifications>(
        parts.table, parts.clock, parts.bus, parts.preferences, parts.context,
        [run = parts.run](const AlarmCommand& command) { run(command); });
    AlarmsBusObject::Handlers handlers = std::move(parts.busHandlers);
    handlers.run = parts.run;
    m_busObject = std::make_unique<AlarmsBusObject>(std::move(handlers));
    m_busObject->Register(parts.bus);
    m_toolTip = std::make_unique<TrayToolTip>(
        parts.table, parts.clock, std::move(parts.listingWords),
        [this, setToolTip = std::move(parts.setToolTip)](const QString& tip, const QString& line,
                                                         const std::optional<ListedAlarm>& alarm) {
            setToolTip(tip);
            m_busObject->SetNextAlarm(line, alarm);
        });
}

DesktopSession::~DesktopSession()
{
    m_busObject.reset();
    m_headsUps.reset();
    m_alarmNotification.reset();
}

void DesktopSession::Fired(const QueuedAlarm& alarm)
{
    m_firedInCheck = true;
    // Signalled once the window is on screen: many alarms in one second must not hold it up.
    if (!m_busObject->Registered())
        return;
    if (m_fired.empty())
        m_alarmWindow.AfterShown([this] {
            for (const QueuedAlarm& a : std::exchange(m_fired, {}))
                m_busObject->AlarmFired(a.title, DisplayMessage(a.message));
        });
    m_fired.push_back(alarm);
}

void DesktopSession::OnScreen(const QueuedAlarm& alarm)
{
    // At once, before the window is painted: the notification need not wait for the drawing.
    m_alarmNotification->OnScreen(alarm);
}

void DesktopSession::AlarmDealtWith()
{
    m_alarmNotification->DealtWith();
}

void DesktopSession::AfterCheck()
{
    // After a firing the window comes first; the moving on that follows it changes the next alarm.
    if (std::exchange(m_firedInCheck, false)) {
        if (!m_afterCheckHeld) {
            m_afterCheckHeld = true;
            m_alarmWindow.AfterShown([this] {
                m_afterCheckHeld = false;
                AfterCheckShown();
            });
        }
        return;
    }
    AfterCheckShown();
}

void DesktopSession::AfterCheckShown()
{
    m_headsUps->Check();
    ShowNextAlarm();
}

void DesktopSession::ShowNextAlarm()
{
    m_toolTip->Update();
}

} // namespace belvarin
