#include "timekeeping/AlarmPortTap.h"

#include <utility>

namespace belvarin {

AlarmPortTap::AlarmPortTap(AlarmWindowPort& target, Listener listener)
    : m_target(target), m_listener(std::move(listener))
{
}

void AlarmPortTap::SetTitle(const std::string& title)
{
    m_pending.title = title;
    m_target.SetTitle(title);
}

void AlarmPortTap::SetMessage(const std::string& message)
{
    m_pending.message = message;
    m_target.SetMessage(message);
}

void AlarmPortTap::TickSound()
{
    m_pending.sound = true;
    m_target.TickSound();
}

void AlarmPortTap::SetLateMinutes(int minutes)
{
    m_pending.lateMinutes = minutes;
    m_target.SetLateMinutes(minutes);
}

void AlarmPortTap::SetOptions(const AlarmOptions& options)
{
    m_pending.options = options;
    m_target.SetOptions(options);
}

void AlarmPortTap::SetOccurrence(std::time_t instant)
{
    m_pending.occurrence = instant;
    m_target.SetOccurrence(instant);
}

void AlarmPortTap::Show()
{
    const QueuedAlarm shown = std::exchange(m_pending, {});
    // The window first: nothing a listener does comes before the alarm on screen.
    m_target.Show();
    if (m_listener)
        m_listener(shown);
}

void AlarmPortTap::AfterShown(std::function<void()> work)
{
    m_target.AfterShown(std::move(work));
}

} // namespace belvarin
