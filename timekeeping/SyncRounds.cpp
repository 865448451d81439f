#include "timekeeping/SyncRounds.h"

#include <algorithm>

namespace belvarin {

void SyncRounds::Configure(bool on, int intervalMinutes, WallSecond now)
{
    const bool wasOn = m_on;
    m_on = on;
    m_intervalSeconds = WallSecond{std::max(1, intervalMinutes)} * 60;
    // A calendar just set up is synced at once, not an interval later.
    if (on && !wasOn && m_loaded)
        m_asked = true;
    // The clock set back: the next regular round is no more than an interval away.
    if (m_lastEnd > now)
        m_lastEnd = now;
}

void SyncRounds::Loaded(WallSecond now)
{
    if (m_loaded)
        return;
    m_loaded = true;
    m_lastEnd = now;
    m_asked = true;
}

void SyncRounds::AlarmsChanged(WallSecond now)
{
    if (!m_firstChange)
        m_firstChange = now;
    m_changeDue = std::min(now + kAfterChangeSeconds, *m_firstChange + kLongestHoldSeconds);
}

void SyncRounds::Asked(WallSecond)
{
    m_asked = true;
}

void SyncRounds::SetOnline(bool online)
{
    m_online = online;
}

std::optional<WallSecond> SyncRounds::Due() const
{
    if (!m_on || !m_loaded || !m_online || m_running)
        return std::nullopt;
    if (m_asked)
        return m_lastEnd; // at once
    WallSecond due = Regular();
    if (m_changeDue)
        due = std::min(due, *m_changeDue);
    return due;
}

bool SyncRounds::ShouldStart(WallSecond now)
{
    // The clock set back: the rounds count from now, not from a moment that has not come.
    m_lastEnd = std::min(m_lastEnd, now);
    if (m_firstChange && *m_firstChange > now) {
        m_firstChange = now;
        m_changeDue = now + kAfterChangeSeconds;
    }
    if (!m_on || !m_loaded || !m_online || m_running)
        return false;
    if (m_asked)
        return true;
    const std::optional<WallSecond> due = Due();
    return due && *due <= now;
}

void SyncRounds::Started(WallSecond)
{
    m_running = true;
    m_asked = false;
    // The changes made so far go up with this round; later ones wait for the next.
    m_firstChange.reset();
    m_changeDue.reset();
}

void SyncRounds::Finished(WallSecond now)
{
    m_running = false;
    m_lastEnd = now;
}

} // namespace belvarin
