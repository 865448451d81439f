#pragma once

#include "alarms/time/Calendar.h"

#include <ctime>

namespace belvarin {

// A local wall-clock reading.
struct WallTime
{
    int day = 0;            // days since 30 December 1899
    int secondOfDay = 0;    // 0..86399
    int millisecond = 0;    // 0..999
    bool laterPass = false; // the second reading of a second the clocks go through twice

    WallSecond Second() const { return MakeWallSecond(day, secondOfDay); }
    LocalMoment Moment() const { return {Second(), laterPass}; }
};

class Clock
{
public:
    virtual ~Clock() = default;
    virtual WallTime Now() const = 0;
    // The wall-clock second that `seconds` of elapsed time from now will read: across a change of
    // the clock (summer time) it differs from Now() plus the seconds.
    virtual WallSecond SecondAfter(int seconds) const { return Now().Second() + seconds; }
    // The second of the machine's real-time clock (since the epoch) at which this clock will read
    // the wall second `s`: what a timer on the real-time clock is aimed at. A clock that is not the
    // machine's reaches it after the same stretch of seconds.
    virtual std::time_t RealSecondOf(WallSecond s) const
    {
        return std::time(nullptr) + static_cast<std::time_t>(s - Now().Second());
    }
    // The same with its pass: in the hour the clocks go through twice, which reading it is.
    virtual LocalMoment MomentAfter(int seconds) const { return {SecondAfter(seconds)}; }
};

// The machine's clock in the local time zone.
class SystemClock : public Clock
{
public:
    WallTime Now() const override;
    WallSecond SecondAfter(int seconds) const override;
    std::time_t RealSecondOf(WallSecond s) const override;
    LocalMoment MomentAfter(int seconds) const override;
};

// How long until the middle of a second (0 at exactly .500): work that may take a while, such as the
// autosave, runs there, so it never holds up the check at a boundary.
inline int MsUntilMidSecond(const WallTime& now)
{
    return (1500 - now.millisecond) % 1000;
}

} // namespace belvarin
