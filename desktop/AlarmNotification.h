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

// The desktop notification of the alarm on screen, with Stop and Snooze, which are the window's own;
// how it goes out is TreatmentOf's (critical, and resident where the window may not stay above).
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
    // `quiet`: whether the desktop asks for quiet now (empty: never); `windowKeptAbove`: whether the
    // desktop keeps the alarm window above the others (not so a native Wayland session).
    AlarmNotification(QDBusConnection bus, const AlarmQueue& queue, const Preferences& preferences,
                      Actions actions, LatenessWords lateness = {}, std::function<bool()> quiet = {},
                      bool windowKeptAbove = true);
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
    std::function<bool()> m_quiet;
    bool m_windowKeptAbove;
    std::unique_ptr<DesktopNotification> m_notification;
};

} // namespace belvarin
