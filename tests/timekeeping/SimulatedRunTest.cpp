#include "alarms/table/AlarmTable.h"
#include "alarms/time/TextFormats.h"
#include "support/Fakes.h"
#include "support/TestFormats.h"
#include "timekeeping/Scheduler.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

namespace belvarin {
namespace {

// Over more than a day of seconds with every tick late by up to 1.8 s, every alarm fires exactly
// at each of its occurrences within the run, and is moved on or removed as its code says.
TEST(SimulatedRun, EveryAlarmFiresOncePerOccurrenceDespiteLateTicks)
{
    constexpr long long kSeconds = 100000;
    const WallSecond start = MakeWallSecond(DayNumber(2026, 12, 30), 6 * 3600);
    std::mt19937 random(2026);
    std::uniform_int_distribution<long long> when(1, kSeconds - 1);
    std::uniform_int_distribution<int> code(0, 3);
    std::uniform_int_distribution<int> late(0, 1800);

    AlarmTable table{kDottedFormats};
    std::map<std::string, int> expected;
    for (int i = 0; i < 400; ++i) {
        const WallSecond at = start + when(random);
        const int c = code(random);
        const std::string title = "alarm " + std::to_string(i);
        table.AppendAlarm(title, "", DateText(DayOf(at), kDottedFormats),
                          TimeText(SecondOfDay(at), kDottedFormats), std::to_string(c), i % 2 ? "1" : "0");
        int occurrences = 1;
        if (c == 0 || c == 1)
            for (WallSecond next = at + (c == 0 ? 1 : 7) * kSecondsPerDay; next <= start + kSeconds;
                 next += (c == 0 ? 1 : 7) * kSecondsPerDay)
                ++occurrences;
        expected[title] = occurrences;
    }

    test::PlainRowList rows;
    table.ShowRowsIn(&rows);
    test::FakeAlarmWindow window;
    test::FakeClock clock(2026, 12, 30, 6, 0, 0);
    Scheduler scheduler(table, window, clock);
    scheduler.Start(start);
    long long nowMs = start * 1000;
    for (long long tick = 1; tick <= kSeconds + 2; ++tick) {
        nowMs = std::max(nowMs, (start + tick) * 1000 + late(random));
        clock.now.day = DayOf(nowMs / 1000);
        clock.now.secondOfDay = SecondOfDay(nowMs / 1000);
        clock.now.millisecond = static_cast<int>(nowMs % 1000);
        scheduler.Tick();
    }

    std::map<std::string, int> fired;
    for (const std::string& t : window.shownTitles)
        ++fired[t];
    for (const auto& [title, count] : expected)
        EXPECT_EQ(fired[title], count) << title;

    // What is left: no deleted alarm, every recurring alarm dated after the run.
    const WallSecond end = start + kSeconds;
    for (int i = 0; i < table.AlarmCount(); ++i) {
        const std::string& c = table.periodicities()[i];
        EXPECT_NE(c, "2") << table.titles()[i];
        if (c == "0" || c == "1") {
            EXPECT_GT(MakeWallSecond(ParseDateText(table.dates()[i], kDottedFormats),
                                     ParseTimeText(table.times()[i], kDottedFormats)),
                      end - 2);
        }
    }
}

} // namespace
} // namespace belvarin
