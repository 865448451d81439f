#pragma once

#include "alarms/time/Calendar.h"

#include <QDBusConnection>
#include <QPointer>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QObject;

namespace belvarin {

class AlarmTable;
class Clock;
class DesktopNotification;
class HeadsUp;
class Preferences;
struct AlarmCommand;
struct HeadsUpAlarm;
struct NotificationTreatment;

// The heads-ups before alarms on the desktop: each announced once, with "Skip this time" or
// "Cancel alarm", and gone when its alarm comes. Their actions go through `run`, the command
// line's path. While the desktop asks for quiet (`quiet`) they are held back, and not sent later.
class HeadsUpNotifications
{
public:
    HeadsUpNotifications(const AlarmTable& table, const Clock& clock, QDBusConnection bus,
                         const Preferences& preferences, QObject* context,
                         std::function<void(const AlarmCommand&)> run, std::function<bool()> quiet = {},
                         bool windowKeptAbove = true);
    ~HeadsUpNotifications();
    HeadsUpNotifications(const HeadsUpNotifications&) = delete;
    HeadsUpNotifications& operator=(const HeadsUpNotifications&) = delete;

    // After an alarm check: the heads-ups whose alarm came go, the new ones are announced.
    void Check();

private:
    void Announce(const HeadsUpAlarm& alarm, const NotificationTreatment& treatment);

    const AlarmTable& m_table;
    const Clock& m_clock;
    QDBusConnection m_bus;
    const Preferences& m_preferences;
    QObject* m_context;
    std::function<void(const AlarmCommand&)> m_run;
    std::function<bool()> m_quiet;
    bool m_windowKeptAbove;
    std::unique_ptr<HeadsUp> m_headsUp;
    // The heads-ups on the desktop, by their alarm's moment: each goes when its alarm comes.
    std::vector<std::pair<WallSecond, QPointer<DesktopNotification>>> m_shown;
};

} // namespace belvarin
