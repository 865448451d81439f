#pragma once

#include "timekeeping/AlarmWindowPort.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <set>
#include <string>

namespace belvarin {

// One fired alarm as the alarm window shows it.
struct QueuedAlarm
{
    std::string title;
    std::string message;
    bool sound = false;
    int lateMinutes = 0; // seen this many whole minutes after its moment
    AlarmOptions options = {};
    std::time_t occurrence = 0; // the moment it rang for (AlarmWindowPort::SetOccurrence)

    bool operator==(const QueuedAlarm&) const = default;
};

// Fired alarms waiting for the alarm window, which shows one at a time. The scheduler fills the
// queue as it would fill the window; the first alarm goes on screen at once, each later one only
// when the one before it is done, so an alarm that fires while another is shown is never lost.
class AlarmQueue : public AlarmWindowPort
{
public:
    explicit AlarmQueue(AlarmWindowPort& window);

    // What is set before each Show makes one alarm.
    void SetTitle(const std::string& title) override;
    void SetMessage(const std::string& message) override;
    void TickSound() override;
    void SetLateMinutes(int minutes) override;
    void SetOptions(const AlarmOptions& options) override;
    void SetOccurrence(std::time_t instant) override;
    void Show() override;
    // The window that shows the first of them tells when it is on screen.
    void AfterShown(std::function<void()> work) override;

    // The alarm on screen is done (stopped, or snoozed): the next waiting one goes on screen.
    // False when none is left, and the window is to hide.
    bool Done();

    // The alarm on screen, or nullptr when none is.
    const QueuedAlarm* Current() const;
    // The sync ids of the alarms on screen or waiting (AlarmOptions::syncId).
    std::set<std::string> SyncIds() const;
    // Another computer stopped this occurrence: those waiting for it are dropped unseen, since
    // nothing rings twice for one occurrence (the one on screen stays, to say so). How many went.
    int DropWaiting(const std::string& syncId, std::time_t occurrence);
    // How many wait behind the one on screen; `listener` hears each change of it.
    int Waiting() const;
    void OnWaitingChanged(std::function<void(int waiting)> listener)
    {
        m_waitingChanged = std::move(listener);
    }

private:
    void Present(const QueuedAlarm& alarm);
    void TellWaiting();

    AlarmWindowPort& m_window;
    QueuedAlarm m_pending;
    std::deque<QueuedAlarm> m_queue;
    std::function<void(int)> m_waitingChanged;
};

} // namespace belvarin
