#include "alarms/CommandArguments.h"
#include "alarms/AlarmCommand.h"
#include "alarms/AlarmTable.h"
#include "alarms/NextAlarm.h"
#include "alarms/TextFormats.h"

#include <gtest/gtest.h>

namespace belvarin {
namespace {

const WallSecond kNow = MakeWallSecond(DayNumber(2026, 12, 24), 9 * 3600 + 30 * 60); // 09:30:00

TEST(CommandArgumentsTest, WhenIsADurationOrAMomentAndRepeatOneOfTheWords)
{
    const struct
    {
        const char* when;
        const char* at;
        const char* in;
    } moments[] = {
        {"10m", "", "10m"},     {"1h30m", "", "1h30m"},
        {"09:45", "09:45", ""}, {"2027-01-01 08:00", "2027-01-01 08:00", ""},
        {"soon", "soon", ""}, // refused later, as --at
        {"", "", ""},
    };
    for (const auto& m : moments) {
        AlarmCommand c;
        c.in = "stale";
        SetWhen(c, m.when);
        EXPECT_EQ(c.at, m.at) << m.when;
        EXPECT_EQ(c.in, m.in) << m.when;
    }
    const struct
    {
        const char* repeat;
        Periodicity periodicity;
        const char* problem;
    } repeats[] = {
        {"", Periodicity::DeleteAfterExecute, ""},
        {"daily", Periodicity::Daily, ""},
        {"weekly", Periodicity::Weekly, ""},
        {"Daily", Periodicity::DeleteAfterExecute,
         "'Daily' is no repeat: REPEAT is daily, weekly, or empty for once"},
        {"monthly", Periodicity::DeleteAfterExecute,
         "'monthly' is no repeat: REPEAT is daily, weekly, or empty for once"},
    };
    for (const auto& r : repeats) {
        AlarmCommand c;
        EXPECT_EQ(SetRepeat(c, r.repeat), r.problem) << r.repeat;
        EXPECT_EQ(c.periodicity, r.periodicity) << r.repeat;
    }
}

class SkipCommandTest : public ::testing::Test
{
protected:
    void SetUp() override { SetUserFormats({"%d.%m.%Y", "%H:%M:%S"}); }
    void TearDown() override { SetUserFormats({}); }
    CommandReply Skip(int row)
    {
        AlarmCommand c;
        c.kind = AlarmCommand::Kind::Skip;
        c.row = row;
        return RunAlarmCommand(table, c, kNow, [this] { ++saves; });
    }
    AlarmTable table;
    int saves = 0;
};

TEST_F(SkipCommandTest, ARecurringAlarmMovesOnOnePeriodAndAOneOffIsRefused)
{
    table.AppendAlarm("daily", "m", "24.12.2026", "10:00:00", "0", "0");
    table.AppendAlarm("weekly", "m", "24.12.2026", "08:00:00", "1", "1"); // overdue: to after now
    table.AppendAlarm("once", "m", "24.12.2026", "10:00:00", "2", "0");
    EXPECT_EQ(Skip(1), (CommandReply{0, "1\t2026-12-25 10:00:00\tDaily\tsilent\tdaily\tm\n", ""}));
    EXPECT_EQ(Skip(2), (CommandReply{0, "2\t2026-12-31 08:00:00\tWeekly\tsound\tweekly\tm\n", ""}));
    EXPECT_EQ(saves, 2);
    EXPECT_EQ(Skip(3),
              (CommandReply{2, "", "belvarin: alarm 3 does not repeat: there is no next time to skip to\n"}));
    EXPECT_EQ(Skip(4), (CommandReply{2, "", "belvarin: there is no alarm 4 (the list has 3 alarms)\n"}));
    EXPECT_EQ(Skip(0),
              (CommandReply{2, "", "belvarin: there is no alarm 0: the rows of --list count from 1\n"}));
    EXPECT_EQ(table.dates(), (std::vector<std::string>{"25.12.2026", "31.12.2026", "24.12.2026"}));
    EXPECT_EQ(saves, 2);
}

TEST(NextAlarmTest, TheEarliestAfterNowFirstInTableOrderUnreadableLeftOut)
{
    SetUserFormats({"%d.%m.%Y", "%H:%M:%S"});
    AlarmTable table;
    EXPECT_FALSE(FindNextAlarm(table, kNow));
    table.AppendAlarm("now", "m", "24.12.2026", "09:30:00", "0", "0"); // fired in this second
    table.AppendAlarm("bad", "m", "24.13.2026", "09:31:00", "0", "0");
    table.AppendAlarm("tomorrow", "m", "25.12.2026", "09:00:00", "2", "0");
    table.AppendAlarm("later", "m", "24.12.2026", "23:00:00", "2", "0");
    table.AppendAlarm("later too", "m", "24.12.2026", "23:00:00", "2", "0");
    const auto next = FindNextAlarm(table, kNow);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->index, 3);
    EXPECT_EQ(next->moment, MakeWallSecond(DayNumber(2026, 12, 24), 23 * 3600));
    SetUserFormats({});
}

} // namespace
} // namespace belvarin
