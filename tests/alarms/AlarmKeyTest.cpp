#include "alarms/table/AlarmKey.h"

#include "alarms/database/FormatChange.h"
#include "alarms/table/AlarmTable.h"
#include "alarms/time/TextFormats.h"
#include "support/CommandAnswers.h"
#include "support/TestFormats.h"

#include <gtest/gtest.h>

#include <set>

namespace belvarin {
namespace {

class AlarmKeyTest : public ::testing::Test
{
protected:
    AlarmTable table{kDottedFormats};
};

TEST_F(AlarmKeyTest, StaysWhileTheAlarmMovesOnAndChangesWithAnythingElse)
{
    table.AppendAlarm("Tea", "kettle", "24.12.2026", "09:00:00", "0", "1");
    const std::string key = AlarmKey(table, 0);
    EXPECT_TRUE(IsAlarmKeyForm(key)) << key;
    table.SetField(0, AlarmTable::Date, "25.12.2026");
    EXPECT_EQ(AlarmKey(table, 0), key) << "moved on a day";
    // Moved on from the second pass of a repeated hour, whose mark it then drops.
    table.SetField(0, AlarmTable::Periodicity, "+0");
    EXPECT_EQ(AlarmKey(table, 0), key) << "in the second pass";
    table.SetField(0, AlarmTable::Periodicity, "0");

    // Written anew in other regional formats (the same second of the day): the same key.
    RewriteInCurrentFormats(table, kDottedFormats, {"%m/%d/%Y", "%I:%M:%S %p"});
    ASSERT_EQ(table.Field(0, AlarmTable::Time), "09:00:00 AM");
    EXPECT_EQ(AlarmKey(table, 0), key);
    table.SetFormats(kDottedFormats);
    table.SetField(0, AlarmTable::Time, "09:00:00");

    const struct
    {
        AlarmTable::Column column;
        const char* value;
    } changes[] = {
        {AlarmTable::Title, "Tee"},     {AlarmTable::Message, "kettle "}, {AlarmTable::Time, "09:00:01"},
        {AlarmTable::Periodicity, "1"}, {AlarmTable::Sound, "0"},
    };
    std::set<std::string> keys{key};
    for (const auto& c : changes) {
        AlarmTable other{kDottedFormats};
        other.AppendAlarm("Tea", "kettle", "24.12.2026", "09:00:00", "0", "1");
        other.SetField(0, c.column, c.value);
        const std::string changed = AlarmKey(other, 0);
        EXPECT_TRUE(keys.insert(changed).second) << "column " << c.column << " gave " << changed;
    }
    // Fields do not run into each other: "ab"+"c" is not "a"+"bc".
    AlarmTable split{kDottedFormats};
    split.AppendAlarm("ab", "c", "24.12.2026", "09:00:00", "0", "1");
    split.AppendAlarm("a", "bc", "24.12.2026", "09:00:00", "0", "1");
    EXPECT_NE(AlarmKey(split, 0), AlarmKey(split, 1));
}

TEST_F(AlarmKeyTest, ChoosesByRowOrKeyAndRefusesWhatNamesNoneOrMany)
{
    table.AppendAlarm("a", "m", "24.12.2026", "09:00:00", "2", "0");
    table.AppendAlarm("b", "m", "24.12.2026", "10:00:00", "2", "0");
    table.AppendAlarm("twin", "m", "24.12.2026", "11:00:00", "0", "0");
    table.AppendAlarm("twin", "m", "31.12.2026", "11:00:00", "0", "0"); // alike but for the date
    const std::string b = AlarmKey(table, 1);
    const std::string twin = AlarmKey(table, 2);
    ASSERT_EQ(AlarmKey(table, 3), twin);
    EXPECT_FALSE(IsAlarmKeyForm("12345678"));
    EXPECT_FALSE(IsAlarmKeyForm(b.substr(1)));

    const struct
    {
        int row;
        std::string key;
        int index;
        CommandProblem problem;
    } cases[] = {
        {2, "", 1, {}},
        {4, "", 3, {}},
        {0, "", -1, {CommandProblem::Code::RowBelowOne, {"0"}}},
        {5, "", -1, {CommandProblem::Code::RowPastList, {"5", "4"}}},
        {0, b, 1, {}},
        {9, b, 1, {}}, // the key wins over a row
        {0, "bbbbbbbb", -1, {CommandProblem::Code::NoAlarmWithKey, {"bbbbbbbb"}}},
        {0, twin, -1, {CommandProblem::Code::SharedKey, {"2", twin}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + " " + c.key);
        const ChosenAlarm chosen = ChooseAlarm(table, c.row, c.key);
        EXPECT_EQ(chosen.index, c.index);
        EXPECT_EQ(chosen.problem, c.problem);
        EXPECT_EQ(!chosen.problem, c.index >= 0);
    }

    // The row above goes (it fired): the key still names the same alarm, the row the next one.
    table.RemoveAlarm(0);
    EXPECT_EQ(ChooseAlarm(table, 0, b).index, 0);
    EXPECT_EQ(table.Field(ChooseAlarm(table, 2, "").index, AlarmTable::Title), "twin");
}

} // namespace
} // namespace belvarin
