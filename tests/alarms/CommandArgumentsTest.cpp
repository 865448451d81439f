#include "alarms/commands/CommandArguments.h"
#include "alarms/commands/AlarmCommand.h"
#include "alarms/table/AlarmTable.h"
#include "alarms/table/NextAlarm.h"
#include "alarms/time/TextFormats.h"
#include "support/CommandAnswers.h"
#include "support/TestFormats.h"

#include <gtest/gtest.h>

#include <functional>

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
        CommandProblem problem; // none when it reads
    } repeats[] = {
        {"", {}},
        {"daily", {}},
        {"weekly", {}},
        {"weekdays", {}},
        {"FREQ=MONTHLY;BYMONTHDAY=-1", {}},
        {"sometimes", {CommandProblem::Code::NoRepeat, {"sometimes"}}},
    };
    for (const auto& r : repeats) {
        AlarmCommand c;
        EXPECT_EQ(SetRepeat(c, r.repeat), r.problem) << r.repeat;
        EXPECT_EQ(c.repeat, r.repeat);
        EXPECT_EQ(c.periodicity, Periodicity::DeleteAfterExecute) << "the repeat says how it repeats";
    }
}

TEST(NextAlarmTest, TheEarliestAfterNowFirstInTableOrderUnreadableLeftOut)
{
    AlarmTable table{kDottedFormats};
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
}

TEST(NextAlarmTest, AnAlarmThatWillNotFireIsNeverTheNext)
{
    const struct
    {
        const char* line; // the periodicity line of the alarm at 10:00; one that fires is at 11:00
        bool next;        // whether the 10:00 alarm is the next
    } cases[] = {
        {"off:0", false},
        {"off:2", false},
        {"off:RRULE:FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR", false},
        {"RRULE:FREQ=DAILY;COUNT=3", false}, // a stored count does not read
        {"RRULE:FREQ=SOMETIMES", false},
        {"0", true},
        {"2", true},
        {"RRULE:FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR", true},
        {"7", true}, // a code that names nothing fires and stays
    };
    for (const auto& c : cases) {
        AlarmTable table{kDottedFormats};
        table.AppendAlarm("first", "m", "24.12.2026", "10:00:00", c.line, "0");
        table.AppendAlarm("second", "m", "24.12.2026", "11:00:00", "0", "0");
        const auto next = FindNextAlarm(table, kNow);
        ASSERT_TRUE(next) << c.line;
        EXPECT_EQ(next->index, c.next ? 0 : 1) << c.line;
        EXPECT_EQ(next->moment, MakeWallSecond(DayNumber(2026, 12, 24), (c.next ? 10 : 11) * 3600)) << c.line;
    }
    AlarmTable paused{kDottedFormats};
    paused.AppendAlarm("paused", "m", "24.12.2026", "10:00:00", "off:0", "0");
    EXPECT_FALSE(FindNextAlarm(paused, kNow));
}

// The finder that keeps what it read answers as FindNextAlarm does after each kind of change: an
// alarm added, a field changed, one removed before the next (the rest move up), turned off and on,
// the formats changed, the table emptied.
TEST(NextAlarmTest, TheFinderAnswersAsFindNextAlarmAfterEveryChange)
{
    AlarmTable table{kDottedFormats};
    table.AppendAlarm("a", "m", "26.12.2026", "10:00:00", "2", "0");
    table.AppendAlarm("b", "m", "25.12.2026", "10:00:00", "0", "0");
    table.AppendAlarm("c", "m", "25.12.2026", "11:00:00", "off:0", "0");
    table.AppendAlarm("d", "m", "25.12.2026", "12:00:00", "2", "0");
    const std::function<void()> changes[] = {
        [&] { table.AppendAlarm("e", "m", "24.12.2026", "23:00:00", "2", "0"); },
        [&] { table.SetField(4, AlarmTable::Time, "23:59:59"); },
        [&] { table.SetField(4, AlarmTable::Date, "24.13.2026"); },
        [&] { table.RemoveAlarm(1); },
        [&] { table.SetField(1, AlarmTable::Periodicity, "0"); },
        [&] { table.SetField(1, AlarmTable::Periodicity, "off:0"); },
        [&] { table.ReplaceAlarm(0, "a", "m", "25.12.2026", "09:00", "2", "0"); },
        [&] {
            table.SetFormats({"%m/%d/%Y", "%H:%M:%S"});
            table.SetField(0, AlarmTable::Date, "12/25/2026");
        },
        [&] {
            table.RemoveAlarms({0, 1, 2, 3});
        },
    };
    NextAlarmFinder finder;
    int step = 0;
    const auto same = [&] {
        const auto kept = finder.Find(table, kNow);
        const auto fresh = FindNextAlarm(table, kNow);
        ASSERT_EQ(kept.has_value(), fresh.has_value()) << "after change " << step;
        if (fresh) {
            EXPECT_EQ(kept->index, fresh->index) << "after change " << step;
            EXPECT_EQ(kept->moment, fresh->moment) << "after change " << step;
        }
    };
    same();
    for (const auto& change : changes) {
        ++step;
        change();
        same();
    }
}

} // namespace
} // namespace belvarin
