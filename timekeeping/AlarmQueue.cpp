#include "timekeeping/AlarmQueue.h"

#include <algorithm>
#include <utility>

namespace belvarin {

AlarmQueue::AlarmQueue(AlarmWindowPort& window) : m_window(window) {}

void AlarmQueue::SetTitle(const std::string& title)
{
    m_pending.title = title;
}

void AlarmQueue::SetMessage(const std::string& message)
{
    m_pending.message = message;
}

void AlarmQueue::TickSound()
{
    m_pending.sound = true;
}

void AlarmQueue::SetLateMinutes(int minutes)
{
    m_pending.lateMinutes = minutes;
}

void AlarmQueue::SetOptions(const AlarmOptions& options)
{
    m_pending.options = options;
}

void AlarmQueue::SetOccurrence(std::time_t instant)
{
    m_pending.occurrence = instant;
}

void AlarmQueue::Show()
{
    m_queue.push_back(std::move(m_pending));
    m_pending = {};
    // Only the first goes to the window: many alarms in one second cost one showing.
    if (m_queue.size() == 1)
        Present(m_queue.front());
    else
        TellWaiting();
}

void AlarmQueue::AfterShown(std::function<void()> work)
{
    m_window.AfterShown(std::move(work));
}

bool AlarmQueue::Done()
{
    if (m_queue.empty())
        return false;
    m_queue.pop_front();
    TellWaiting();
    if (m_queue.empty())
        return false;
    Present(m_queue.front());
    return true;
}

std::set<std::string> AlarmQueue::SyncIds() const
{
    std::set<std::string> ids;
    for (const QueuedAlarm& alarm : m_queue)
        if (alarm.options.syncId && !alarm.options.syncId->empty())
            ids.insert(*alarm.options.syncId);
    return ids;
}

int AlarmQueue::DropWaiting(const std::string& syncId, std::time_t occurrence)
{
    if (m_queue.size() < 2)
        return 0;
    // The first is on screen.
    const auto kept = std::remove_if(m_queue.begin() + 1, m_queue.end(), [&](const QueuedAlarm& alarm) {
        return alarm.options.syncId == syncId && alarm.occurrence == occurrence;
    });
    const auto dropped = static_cast<int>(m_queue.end() - kept);
    m_queue.erase(kept, m_queue.end());
    if (dropped > 0)
        TellWaiting();
    return dropped;
}

int AlarmQueue::Waiting() const
{
    return m_queue.empty() ? 0 : static_cast<int>(m_queue.size()) - 1;
}

void AlarmQueue::TellWaiting()
{
    if (m_waitingChanged)
        m_waitingChanged(Waiting());
}

const QueuedAlarm* AlarmQueue::Current() const
{
    return m_queue.empty() ? nullptr : &m_queue.front();
}

void AlarmQueue::Present(const QueuedAlarm& alarm)
{
    m_window.SetTitle(alarm.title);
    m_window.SetMessage(alarm.message);
    if (alarm.sound)
        m_window.TickSound();
    m_window.SetLateMinutes(alarm.lateMinutes);
    m_window.SetOptions(alarm.options);
    m_window.SetOccurrence(alarm.occurrence);
    m_window.Show();
}

} // namespace belvarin
