#pragma once

#include "alarms/AlarmCommand.h"
#include "alarms/Calendar.h"
#include "timekeeping/AlarmQueue.h"

#include <QDBusConnection>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace belvarin {

class MessageBoxes;

class AlarmTable;
class AlarmWindow;
class AlarmsBusObject;
class Clock;
class DesktopNotification;
class HeadsUp;
class Preferences;
class MainWindow;
class TrayIcon;
struct HeadsUpAlarm;

// The desktop around the alarm window: the notification of the alarm on screen with Stop and
// Snooze, the heads-ups before alarms, the alarms on the session bus, the tray icon's tooltip.
// Program hands it the parts and tells it of each alarm that fires and each that goes on screen;
// every change of the alarms it makes goes through `run`, the command line's path.
class DesktopIntegration
{
public:
    struct Parts
    {
        AlarmTable& table;
        const Clock& clock;
        QDBusConnection bus;
        MainWindow& mainWindow;
        TrayIcon& tray;
        AlarmWindow& alarmWindow;
        AlarmQueue& queue;
        const Preferences& preferences;
        MessageBoxes& boxes;
        std::function<CommandReply(const AlarmCommand&)> run;
    };
    explicit DesktopIntegration(Parts parts);
    ~DesktopIntegration();
    DesktopIntegration(const DesktopIntegration&) = delete;
    DesktopIntegration& operator=(const DesktopIntegration&) = delete;

    // From the taps in front of the queue and behind it.
    void Fired(const QueuedAlarm& alarm);
    void OnScreen(const QueuedAlarm& alarm);
    // After each alarm check.
    void AfterCheck();
    // The tooltip and NextAlarm, when the alarms or the time have changed them.
    void ShowNextAlarm();

private:
    void AfterCheckShown();
    void AnnounceHeadsUp(const HeadsUpAlarm& alarm);

    Parts m_parts;
    std::unique_ptr<DesktopNotification> m_alarmNotification;
    std::unique_ptr<HeadsUp> m_headsUp;
    std::unique_ptr<AlarmsBusObject> m_busObject;
    // The heads-ups on the desktop, by their alarm's moment: each goes when its alarm comes.
    std::vector<std::pair<WallSecond, QPointer<DesktopNotification>>> m_headsUps;
    // Fired since the window was last on screen, for the AlarmFired signal.
    std::vector<QueuedAlarm> m_fired;
    bool m_firedInCheck = false;
    bool m_afterCheckHeld = false;
    std::uint64_t m_nextAlarmRevision = ~std::uint64_t{0};
    WallSecond m_nextAlarmMoment = 0;
};

} // namespace belvarin
