#include "timekeeping/Clock.h"

#include <chrono>
#include <ctime>

namespace belvarin {

namespace {

WallTime LocalReading(std::chrono::system_clock::time_point now)
{
    using namespace std::chrono;
    const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count();
    const std::time_t seconds = static_cast<std::time_t>(ms >= 0 ? ms / 1000 : (ms - 999) / 1000);
    const LocalMoment local = LocalMomentAt(seconds);
    const WallSecond wall = local.second;
    WallTime t;
    t.day = DayOf(wall);
    t.secondOfDay = SecondOfDay(wall);
    t.laterPass = local.laterPass;
    t.millisecond = static_cast<int>(ms - static_cast<long long>(seconds) * 1000);
    return t;
}

} // namespace

WallTime SystemClock::Now() const
{
    return LocalReading(std::chrono::system_clock::now());
}

WallSecond SystemClock::SecondAfter(int seconds) const
{
    return LocalReading(std::chrono::system_clock::now() + std::chrono::seconds(seconds)).Second();
}

std::time_t SystemClock::RealSecondOf(WallSecond s) const
{
    return InstantOf(LocalMoment{s});
}

LocalMoment SystemClock::MomentAfter(int seconds) const
{
    return LocalReading(std::chrono::system_clock::now() + std::chrono::seconds(seconds)).Moment();
}

} // namespace belvarin
