#pragma once

#include "alarms/table/NextAlarm.h"
#include "alarms/time/Calendar.h"

#include <cstdint>
#include <ctime>
#include <optional>

namespace belvarin {

class AlarmTable;
class Clock;

// What can wake the suspended machine: the session's power manager or the real-time alarm clock.
// It holds one wake-up at a time.
class WakeUpPort
{
public:
    virtual ~WakeUpPort() = default;
    // The one wake-up from now on is at `instant` (seconds since the epoch); an earlier one goes.
    virtual void Schedule(std::time_t instant) = 0;
    // No wake-up any more.
    virtual void Clear() = 0;
};

// Whether the computer will wake for alarms, as the program tells the user.
enum class WakeStatus
{
    Waking,        // a power manager or the alarm clock takes the wake-ups
    NothingOffers, // neither is there, or the process may not use them
    TurnedOff      // the preference says no
};

// How long before an alarm the machine wakes, at most: time for it to resume and ring in time.
inline constexpr int kWakeUpLeadSeconds = 60;

// Keeps the port's one wake-up at most a minute before the next alarm that will fire (the one
// FindNextAlarm names), moved when the next alarm changes and cleared when there is none, when waking
// is turned off and at Stop. Update is cheap while the table and the next alarm's moment stand.
class WakeUpKeeper
{
public:
    // port: nullptr when nothing can wake the machine.
    WakeUpKeeper(const AlarmTable& table, const Clock& clock, WakeUpPort* port);
    ~WakeUpKeeper();
    WakeUpKeeper(const WakeUpKeeper&) = delete;
    WakeUpKeeper& operator=(const WakeUpKeeper&) = delete;

    // After any change of the table, and now and then as time goes (an alarm's moment passed).
    void Update();
    // Another way to wake the machine from now on (a power manager that answered after the start):
    // the old one's wake-up is cleared and the new one gets it.
    void SetPort(WakeUpPort* port);
    // The preference: off clears the wake-up.
    void SetEnabled(bool enabled);
    // At exit: clears the wake-up, and no more are made.
    void Stop();
    // The port's wake-up was spent (it woke the machine, or its time came): the next is made.
    void WakeUpSpent();

    WakeStatus Status() const;
    // The instant the port holds, if any.
    std::optional<std::time_t> Scheduled() const { return m_scheduled; }

private:
    void Apply(std::optional<std::time_t> wanted);

    const AlarmTable& m_table;
    const Clock& m_clock;
    WakeUpPort* m_port;
    bool m_enabled = true;
    bool m_stopped = false;
    std::uint64_t m_revision = ~std::uint64_t{0};
    WallSecond m_nextMoment = 0; // 0: no next alarm
    std::optional<std::time_t> m_scheduled;
    NextAlarmFinder m_finder;
};

} // namespace belvarin
