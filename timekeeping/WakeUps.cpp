#include "timekeeping/WakeUps.h"

#include "alarms/table/AlarmTable.h"
#include "alarms/table/NextAlarm.h"
#include "timekeeping/Clock.h"

namespace belvarin {

WakeUpKeeper::WakeUpKeeper(const AlarmTable& table, const Clock& clock, WakeUpPort* port)
    : m_table(table), m_clock(clock), m_port(port)
{
}

WakeUpKeeper::~WakeUpKeeper()
{
    Stop();
}

void WakeUpKeeper::Update()
{
    if (m_stopped || !m_port || !m_enabled)
        return;
    const WallTime nowTime = m_clock.Now();
    const WallSecond now = nowTime.Second();
    if (m_table.Revision() == m_revision && (m_nextMoment == 0 || now < m_nextMoment))
        return;
    m_revision = m_table.Revision();
    const std::optional<NextAlarm> next = m_finder.Find(m_table, now);
    m_nextMoment = next ? next->moment : 0;
    if (!next) {
        Apply(std::nullopt);
        return;
    }
    const std::time_t alarm = InstantOf(LocalMoment(next->moment));
    const std::time_t nowInstant = InstantOf(nowTime.Moment());
    // An alarm within the lead still gets its wake-up, at its own instant: a sleep may come first.
    std::time_t wake = alarm - kWakeUpLeadSeconds;
    if (wake <= nowInstant)
        wake = alarm;
    Apply(wake);
}

void WakeUpKeeper::SetPort(WakeUpPort* port)
{
    if (port == m_port)
        return;
    if (!m_stopped)
        Apply(std::nullopt);
    m_port = port;
    m_scheduled.reset();
    m_revision = ~std::uint64_t{0};
    Update();
}

void WakeUpKeeper::SetEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    m_revision = ~std::uint64_t{0};
    if (!enabled)
        Apply(std::nullopt);
    else
        Update();
}

void WakeUpKeeper::Stop()
{
    if (m_stopped)
        return;
    Apply(std::nullopt);
    m_stopped = true;
}

void WakeUpKeeper::WakeUpSpent()
{
    m_scheduled.reset();
    m_revision = ~std::uint64_t{0};
    Update();
}

WakeStatus WakeUpKeeper::Status() const
{
    if (!m_enabled)
        return WakeStatus::TurnedOff;
    return m_port ? WakeStatus::Waking : WakeStatus::NothingOffers;
}

void WakeUpKeeper::Apply(std::optional<std::time_t> wanted)
{
    if (!m_port || m_scheduled == wanted)
        return;
    if (wanted)
        m_port->Schedule(*wanted);
    else
        m_port->Clear();
    m_scheduled = wanted;
}

} // namespace belvarin
