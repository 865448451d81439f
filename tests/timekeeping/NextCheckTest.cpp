#include "timekeeping/NextCheck.h"

#include "alarms/table/AlarmTable.h"
#include "support/TestFormats.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace belvarin {
namespace {

WallSecond At(int hour, int minute, int second)
{
    return MakeWallSecond(DayNumber(2026, 12, 24), hour * 3600 + minute * 60 + second);
}

// The wall second the hidden check next wakes at: the next alarm that will fire, or its heads-up,
// and at the latest a minute on.
TEST(NextCheckTest, TheNextAlarmOrItsHeadsUpAndAMinuteAtMost)
{
    AlarmTable table{kDottedFormats};
    NextCheck check;
    const auto NextCheckSecond = [&check](const AlarmTable& t, WallSecond at, int headsUp) {
        return check.Second(t, at, headsUp);
    };
    const WallSecond now = At(9, 0, 0);
    EXPECT_EQ(NextCheckSecond(table, now, 0), now + 60) << "no alarm";
    table.AppendAlarm("paused", "", "24.12.2026", "09:00:05", "off:0", "0");
    table.AppendAlarm("this second, fired already", "", "24.12.2026", "09:00:00", "2", "0");
    table.AppendAlarm("in 3 minutes", "", "24.12.2026", "09:03:00", "2", "0");
    EXPECT_EQ(NextCheckSecond(table, now, 0), now + 60) << "none within the minute";
    EXPECT_EQ(NextCheckSecond(table, now, 5), now + 60) << "its heads-up came before now";
    EXPECT_EQ(NextCheckSecond(table, now, 2), At(9, 1, 0)) << "the heads-up two minutes before it";
    table.AppendAlarm("in 40 seconds", "", "24.12.2026", "09:00:40", "2", "0");
    EXPECT_EQ(NextCheckSecond(table, now, 0), At(9, 0, 40));
    EXPECT_EQ(NextCheckSecond(table, now, 2), At(9, 0, 40));
    table.AppendAlarm("tomorrow", "", "25.12.2026", "09:00:01", "2", "0");
    EXPECT_EQ(NextCheckSecond(table, At(23, 59, 59), 0), At(23, 59, 59) + 60);
    EXPECT_EQ(NextCheckSecond(table, At(9, 0, 39), 0), At(9, 0, 40)) << "the very next second";
}

// The check keeps the alarms' moments between calls: after each kind of change the kept answer is
// that of a check that reads the whole table afresh.
TEST(NextCheckTest, KeptMomentsFollowEveryChange)
{
    AlarmTable table{kDottedFormats};
    for (int i = 0; i < 12; ++i)
        table.AppendAlarm("a" + std::to_string(i), "", "24.12.2026", "09:00:" + std::to_string(10 + 2 * i),
                          "2", "0");
    struct Change
    {
        const char* what;
        std::function<void(AlarmTable&)> apply;
        WallSecond expected; // from 09:00:00
    };
    const Change changes[] = {
        {"as appended", [](AlarmTable&) {}, At(9, 0, 10)},
        {"the first moved later", [](AlarmTable& t) { t.SetField(0, AlarmTable::Time, "09:30:00"); },
         At(9, 0, 12)},
        {"the next turned off", [](AlarmTable& t) { t.SetField(1, AlarmTable::Periodicity, "off:2"); },
         At(9, 0, 14)},
        {"three removed at once",
         [](AlarmTable& t) {
             t.RemoveAlarms({2, 3, 4});
         },
         At(9, 0, 20)},
        {"one appended, due in 5 s",
         [](AlarmTable& t) { t.AppendAlarm("soon", "", "24.12.2026", "09:00:05", "2", "0"); }, At(9, 0, 5)},
        {"its date no longer reads",
         [](AlarmTable& t) { t.SetField(t.AlarmCount() - 1, AlarmTable::Date, "x"); }, At(9, 0, 20)},
        {"the formats changed: no date reads",
         [](AlarmTable& t) {
             t.SetFormats(TextFormats{"%Y-%m-%d", t.Formats().longTime});
         },
         At(9, 1, 0)},
    };
    NextCheck kept;
    for (const Change& change : changes) {
        change.apply(table);
        const WallSecond now = At(9, 0, 0);
        EXPECT_EQ(kept.Second(table, now, 0), change.expected) << change.what;
        EXPECT_EQ(kept.Second(table, now, 0), NextCheck{}.Second(table, now, 0)) << change.what;
    }
}

} // namespace
} // namespace belvarin
