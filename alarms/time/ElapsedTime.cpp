#include "alarms/time/ElapsedTime.h"

#include <ctime>

namespace belvarin {

WallSecond LocalSecondAfter(WallSecond now, WallSecond seconds)
{
    std::tm local = BrokenDownTime(now);
    const std::time_t real = std::mktime(&local);
    std::tm later{};
    const std::time_t then = real + static_cast<std::time_t>(seconds);
    if (real == std::time_t(-1) || !localtime_r(&then, &later))
        return now + seconds; // outside what the C library can tell: the wall clock's sum
    return WallSecondOf(later);
}

LocalMoment LocalMomentAfter(LocalMoment now, WallSecond seconds)
{
    std::tm probe = BrokenDownTime(now.second);
    if (std::mktime(&probe) == std::time_t(-1))
        return {now.second + seconds};
    return LocalMomentAt(InstantOf(now) + static_cast<std::time_t>(seconds));
}

} // namespace belvarin
