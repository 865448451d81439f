#pragma once

#include "alarms/table/AlarmTable.h"
#include "support/Fakes.h"
#include "support/TestFormats.h"
#include "timekeeping/Scheduler.h"

#include <gtest/gtest.h>

namespace belvarin::test {

// The window port a scheduler shows its alarms on: the screen itself, unless the screen says otherwise.
inline AlarmWindowPort& PortOf(AlarmWindowPort& screen)
{
    return screen;
}

// An alarm table, a fake clock and a scheduler that shows what fires on `Screen`, ticked once a
// second, on the second.
template <class Screen> class SchedulerFixture : public ::testing::Test
{
protected:
    explicit SchedulerFixture(const FakeClock& start) : clock(start) {}

    // Ticks once a second, on the second, from the clock's current time for `seconds`.
    void RunSeconds(int seconds)
    {
        for (int i = 0; i < seconds; ++i) {
            clock.AdvanceSeconds(1);
            scheduler.Tick();
        }
    }

    AlarmTable table{kDottedFormats};
    Screen screen;
    FakeClock clock;
    Scheduler scheduler{table, PortOf(screen), clock};
};

} // namespace belvarin::test
