#include "support/Fakes.h"

namespace belvarin::test {

FakeClock::FakeClock(int year, unsigned month, unsigned day, int hour, int minute, int second)
{
    Set(year, month, day, hour, minute, second);
}

void FakeClock::Set(int year, unsigned month, unsigned day, int hour, int minute, int second, int ms)
{
    now.day = DayNumber(year, month, day);
    now.secondOfDay = hour * 3600 + minute * 60 + second;
    now.millisecond = ms;
}

void FakeClock::AdvanceMilliseconds(long long ms)
{
    long long total = (static_cast<long long>(now.Second()) * 1000 + now.millisecond) + ms;
    const WallSecond s = total / 1000;
    now.day = DayOf(s);
    now.secondOfDay = SecondOfDay(s);
    now.millisecond = static_cast<int>(total % 1000);
}

void FakeClock::AdvanceSeconds(long long seconds)
{
    AdvanceMilliseconds(seconds * 1000);
}

} // namespace belvarin::test
