#pragma once

#include "alarms/commands/AlarmCommand.h"
#include "alarms/commands/AlarmListing.h"
#include "desktop/AlarmNotification.h"
#include "desktop/AlarmsBusObject.h"
#include "timekeeping/AlarmQueue.h"

#include <QDBusConnection>

#include <functional>
#include <memory>
#include <vector>

class QObject;

namespace belvarin {

class AlarmTable;
class AlarmWindowPort;
class Clock;
class HeadsUpNotifications;
class Preferences;
class TrayToolTip;

// What speaks to the desktop session around the alarm window: the notification of the alarm on
// screen, the heads-ups, the alarms on the session bus and the tray icon's tooltip. Program hands
// it the parts and tells it of each alarm that fires and each that goes on screen; every change of
// the alarms it makes goes through `run`, the command line's path.
class DesktopSession
{
public:
    struct Parts
    {
        AlarmTable& table;
        const Clock& clock;
        QDBusConnection bus;
        AlarmWindowPort& alarmWindow; // to wait for what it shows to be on screen
        const AlarmQueue& queue;
        const Preferences& preferences;
        QObject* context; // the heads-ups' parent
        std::function<InstanceAnswer(const AlarmCommand&)> run;
        AlarmNotification::Actions alarmActions;
        AlarmsBusObject::Handlers busHandlers; // all but `run`
        ListingWords listingWords;
        std::function<void(const QString& tip)> setToolTip;
    };
    explicit DesktopSession(Parts parts);
    ~DesktopSession();
    DesktopSession(const DesktopSession&) = delete;
    DesktopSession& operator=(const DesktopSession&) = delete;

    // From the taps in front of the queue and behind it.
    void Fired(const QueuedAlarm& alarm);
    void OnScreen(const QueuedAlarm& alarm);
    // The window's alarm was dealt with.
    void AlarmDealtWith();
    // After each alarm check.
    void AfterCheck();
    // The tooltip and NextAlarm, when the alarms or the time have changed them.
    void ShowNextAlarm();

private:
    void AfterCheckShown();

    AlarmWindowPort& m_alarmWindow;
    std::unique_ptr<AlarmNotification> m_alarmNotification;
    std::unique_ptr<HeadsUpNotifications> m_headsUps;
    std::unique_ptr<AlarmsBusObject> m_busObject;
    std::unique_ptr<TrayToolTip> m_toolTip;
    // Fired since the window was last on screen, for the AlarmFired signal.
    std::vector<QueuedAlarm> m_fired;
    bool m_firedInCheck = false;
    bool m_afterCheckHeld = false;
};

} // namespace belvarin
