#pragma once

#include "alarms/time/Calendar.h"

#include <optional>

namespace belvarin {

// When a round of the calendar sync runs: after the start-up load, every `interval` minutes, a few
// seconds after the last local change of the alarms (a burst of changes makes one round), and when
// asked for; never before the load, never while the sync is off, and never two at once. Seconds
// are the clock's wall seconds, as the alarm check counts them; the heartbeat wakes for Due().
class SyncRounds
{
public:
    // How long after the last local change its round runs, and how long a stream of changes may hold
    // a round back at most.
    static constexpr int kAfterChangeSeconds = 5;
    static constexpr int kLongestHoldSeconds = 60;

    // on: a calendar is set up that may be synced with (a URL SyncUrlAllowed accepts).
    void Configure(bool on, int intervalMinutes, WallSecond now);
    // The start-up has loaded the alarms: the first round is due now.
    void Loaded(WallSecond now);
    // The program's alarms changed here (not by a round's join).
    void AlarmsChanged(WallSecond now);
    // "Sync now", `--sync`, the bus: a round as soon as none runs.
    void Asked(WallSecond now);
    // What the desktop says of the network, when it says anything: no rounds while it is off.
    void SetOnline(bool online);

    // Whether a round is to start now; when it says yes, the caller starts it and calls Started.
    bool ShouldStart(WallSecond now);
    void Started(WallSecond now);
    // The round is over; the next regular one is an interval from now.
    void Finished(WallSecond now);
    bool Running() const { return m_running; }
    bool On() const { return m_on; }

    // The next second a round is due at, for the heartbeat to wake; none while nothing can start.
    std::optional<WallSecond> Due() const;

private:
    WallSecond Regular() const { return m_lastEnd + m_intervalSeconds; }

    bool m_on = false;
    bool m_loaded = false;
    bool m_online = true;
    bool m_running = false;
    WallSecond m_intervalSeconds = 5 * 60;
    WallSecond m_lastEnd = 0;                // when the last round ended (or the load)
    std::optional<WallSecond> m_firstChange; // the first local change not yet in a round
    std::optional<WallSecond> m_changeDue;   // its round's moment
    bool m_asked = false;                    // a round asked for that has not started
};

} // namespace belvarin
