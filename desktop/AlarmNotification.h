#pragma once

#include <QDBusConnection>
#include <QString>

#include <functional>
#include <memory>

namespace belvarin {

class AlarmQueue;
class DesktopNotification;
class Preferences;
struct QueuedAlarm;

// The desktop notification of the alarm on screen, with Stop and Snooze, which are the window's own.
// One notification serves every alarm: the next alarm on screen takes it over.
class AlarmNotification
{
public:
    struct Actions
    {
        std::function<void()> stop;
        std::function<void()> snooze;
    };
    // How late an alarm is in words, as its window says it ("12 minutes late"; nothing under a
    // minute): the first line of the body of a late alarm's notification.
    using LatenessWords = std::function<QString(int minutes)>;
    AlarmNotification(QDBusConnection bus, const AlarmQueue& queue, const Preferences& preferences,
                      Actions actions, LatenessWords lateness = {});
    ~AlarmNotification();
    AlarmNotification(const AlarmNotification&) = delete;
    AlarmNotification& operator=(const AlarmNotification&) = delete;

    // The alarm that has just gone on screen, when the preferences ask for a notification.
    void OnScreen(const QueuedAlarm& alarm);
    // The window's alarm was dealt with: the notification goes, unless the next alarm has taken it.
    void DealtWith();

private:
    const AlarmQueue& m_queue;
    const Preferences& m_preferences;
    LatenessWords m_lateness;
    std::unique_ptr<DesktopNotification> m_notification;
};

} // namespace belvarin
