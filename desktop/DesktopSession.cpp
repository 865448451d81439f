#include "desktop/DesktopSession.h"

#include "alarms/table/MessageText.h"
#include "desktop/DesktopQuiet.h"
#include "desktop/HeadsUpNotifications.h"
#include "desktop/PowerManagerWakeUp.h"
#include "desktop/TrayToolTip.h"
#include "desktop/WakeStatusWords.h"
#include "settings/Preferences.h"
#include "timekeeping/AlarmWindowPort.h"

namespace belvarin {

DesktopSession::DesktopSession(Parts parts)
    : m_alarmWindow(parts.alarmWindow), m_setWakeStatus(std::move(parts.setWakeStatus))
{
    m_quiet = std::make_unique<DesktopQuiet>(parts.bus);
    const auto quiet = [this] { return m_quiet->Quiet(); };
    m_alarmNotification = std::make_unique<AlarmNotification>(
        parts.bus, parts.queue, parts.preferences, std::move(parts.alarmActions),
        std::move(parts.latenessWords), quiet, parts.windowKeptAbove);
    // A heads-up's action is saved as the bus's commands are, on the worker, where the program has one.
    m_headsUps = std::make_unique<HeadsUpNotifications>(
        parts.table, parts.clock, parts.bus, parts.preferences, parts.context,
        [run = parts.run, runThen = parts.busHandlers.runThen,
         shown = std::function<void()>([this] { ShowNextAlarm(); })](const AlarmCommand& command) {
            if (runThen)
                runThen(command, [shown](const InstanceAnswer&) { shown(); });
            else
                run(command);
        },
        quiet, parts.windowKeptAbove);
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

    // A wake-up that came is spent: the alarms are checked at once, and the next one is made.
    auto woken = [this, check = std::move(parts.woken)] {
        if (check)
            check();
        m_wakeUps->WakeUpSpent();
    };
    // The alarm clock until a power manager answers that it offers wake-ups: the power manager
    // asks the user's desktop, and needs no capability of the process.
    if (parts.alarmClock)
        m_wakePort = parts.alarmClock(woken);
    m_wakeUps = std::make_unique<WakeUpKeeper>(parts.table, parts.clock, m_wakePort.get());
    const Preferences& preferences = parts.preferences;
    m_wakeUps->SetEnabled(preferences.Integer(Preference::wakeForAlarms) == 1);
    m_context = std::make_unique<QObject>();
    QObject::connect(&preferences, &Preferences::changed, m_context.get(),
                     [this, &preferences](Preference key) {
                         if (key != Preference::wakeForAlarms)
                             return;
                         m_wakeUps->SetEnabled(preferences.Integer(Preference::wakeForAlarms) == 1);
                         ShowWakeStatus();
                     });
    ShowWakeStatus();
    PowerManagerWakeUp::Look(parts.bus, m_context.get(),
                             [this, bus = parts.bus, woken](const QString& owner) {
                                 auto manager = PowerManagerWakeUp::Create(bus, owner, woken);
                                 if (!manager)
                                     return;
                                 m_wakeUps->SetPort(manager.get());
                                 m_wakePort = std::move(manager);
                                 ShowWakeStatus();
                             });
    m_inhibitor = std::make_unique<SleepInhibitor>(parts.systemBus, std::move(parts.sleep));
}

DesktopSession::~DesktopSession()
{
    m_inhibitor.reset();
    m_context.reset();
    Stop();
    m_wakeUps.reset();
    m_wakePort.reset();
    m_busObject.reset();
    m_headsUps.reset();
    m_alarmNotification.reset();
    m_quiet.reset();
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
    m_wakeUps->Update();
}

void DesktopSession::Stop()
{
    m_wakeUps->Stop();
}

bool DesktopSession::Quiet() const
{
    return m_quiet->Quiet();
}

WakeStatus DesktopSession::WakeUpStatus() const
{
    return m_wakeUps->Status();
}

void DesktopSession::ShowWakeStatus()
{
    const QString words = WakeStatusText(m_wakeUps->Status());
    m_toolTip->SetWakeLine(words);
    if (m_setWakeStatus)
        m_setWakeStatus(words);
}

} // namespace belvarin
