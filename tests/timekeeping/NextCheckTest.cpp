#include "timekeeping/NextCheck.h"

#include "alarms/table/AlarmTable.h"
#include "support/TestFormats.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace belvarin
