#pragma once

#include "alarms/commands/AlarmCommand.h"
#include "alarms/commands/AlarmListing.h"
#include "desktop/AlarmNotification.h"
#include "desktop/AlarmsBusObject.h"
#include "desktop/SleepInhibitor.h"
#include "timekeeping/AlarmQueue.h"
#include "timekeeping/WakeUps.h"

#include <QDBusConnection>

#include <functional>
#include <memory>
#include <vector>

class QObject;

namespace belvarin {

class AlarmTable;
class AlarmWindowPort;
class Clock;
class DesktopQuiet;
class HeadsUpNotifications;
class Preferences;
class TrayToolTip;
class WakeUpKeeper;

// What speaks to the desktop session around the alarm window: the notification of the alarm on
// screen, the heads-ups (held back while the desktop asks for quiet), the alarms on the session bus, the tray
// icon's tooltip, the wake-up for the next alarm (the session's power manager, else the alarm clock, else
// none) and logind's sleep inhibitor on the system bus. Program hands it the parts and tells it of each alarm
// that fires and each that goes on screen; every change of the alarms it makes goes through `run`, the
// command line's path.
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
        // The system bus, where logind is; not connected: no inhibitor.
        QDBusConnection systemBus{QString()};
        // The alarm clock's wake-up where the process may have one, tried when no power manager
        // offers wake-ups; empty: none. Its argument is told when it wakes the machine.
        std::function<std::unique_ptr<WakeUpPort>(std::function<void()> woken)> alarmClock;
        // A wake-up came: the alarms are checked at once.
        std::function<void()> woken;
        SleepInhibitor::Handlers sleep;
        // Whether the computer will wake for alarms, in words, whenever that changes.
        std::function<void(const QString& status)> setWakeStatus;
        // How late a late alarm is, in the words of its window, for its notification.
        AlarmNotification::LatenessWords latenessWords;
        // The desktop keeps the alarm window above the others (KeepsWindowsAbove of the platform).
        bool windowKeptAbove = true;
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
    // The tooltip, NextAlarm and the wake-up, when the alarms or the time have changed them.
    void ShowNextAlarm();
    // Clears the wake-up: the program ends.
    void Stop();

    WakeStatus WakeUpStatus() const;
    // The desktop asks for quiet (do not disturb).
    bool Quiet() const;
    const WakeUpKeeper& WakeUps() const { return *m_wakeUps; }

private:
    void AfterCheckShown();
    void ShowWakeStatus();

    AlarmWindowPort& m_alarmWindow;
    std::unique_ptr<DesktopQuiet> m_quiet;
    std::unique_ptr<AlarmNotification> m_alarmNotification;
    std::unique_ptr<HeadsUpNotifications> m_headsUps;
    std::unique_ptr<AlarmsBusObject> m_busObject;
    std::unique_ptr<TrayToolTip> m_toolTip;
    std::unique_ptr<WakeUpPort> m_wakePort;
    std::unique_ptr<WakeUpKeeper> m_wakeUps;
    std::unique_ptr<SleepInhibitor> m_inhibitor;
    std::unique_ptr<QObject> m_context;
    std::function<void(const QString&)> m_setWakeStatus;
    // Fired since the window was last on screen, for the AlarmFired signal.
    std::vector<QueuedAlarm> m_fired;
    bool m_firedInCheck = false;
    bool m_afterCheckHeld = false;
};

} // namespace belvarin
