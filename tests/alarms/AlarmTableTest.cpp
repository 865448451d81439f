#include "alarms/table/AlarmTable.h"
#include "alarms/Errors.h"
#include "alarms/repeats/Periodicity.h"
#include "alarms/repeats/StoredRepeat.h"
#include "alarms/table/MessageText.h"
#include "support/Fakes.h"

#include <gtest/gtest.h>

namespace belvarin {
namespace {

using test::PlainRowList;

AlarmTable ThreeAlarms()
{
    AlarmTable t;
    t.AppendAlarm("a", "ma", "01.01.2030", "10:00:00", "0", "1");
    t.AppendAlarm("b", "mb", "02.01.2030", "11:00:00", "1", "0");
    t.AppendAlarm("c", "mc", "03.01.2030", "12:00:00", "2", "1");
    return t;
}

TEST(AlarmTable, PeriodicityLabelComparesTheExactCode)
{
    const std::pair<const char*, const char*> cases[] = {{"0", "Daily"},
                                                         {"1", "Weekly"},
                                                         {"2", "Delete after execute"},
                                                         {"", "Delete after execute"},
                                                         {" 1", "Delete after execute"},
                                                         {"01", "Delete after execute"},
                                                         {"3", "Delete after execute"}};
    for (const auto& [code, label] : cases)
        EXPECT_EQ(PeriodicityLabel(code), label) << "'" << code << "'";
}

TEST(AlarmTable, RowTextJoinsFiveFieldsWithFourBackquotes)
{
    // The last part is the periodicity line itself: the list puts it into words.
    EXPECT_EQ(AlarmTable::RowText("Tea", "", "19.05.2005", "18:00:00", "1"), "Tea``19.05.2005`18:00:00`1");
    EXPECT_EQ(AlarmTable::RowText(" a`b ", "m", "d", "t", "off:RRULE:FREQ=WEEKLY;BYDAY=MO"),
              " a`b `m`d`t`off:RRULE:FREQ=WEEKLY;BYDAY=MO");
}

TEST(AlarmTable, RemoveMovesLaterAlarmsDownInEveryColumn)
{
    AlarmTable t = ThreeAlarms();
    t.RemoveAlarm(0);
    ASSERT_EQ(t.AlarmCount(), 2);
    for (auto* column : {&t.titles(), &t.messages(), &t.dates(), &t.times(), &t.periodicities(), &t.sounds()})
        EXPECT_EQ(column->size(), 2u);
    EXPECT_EQ(t.AlarmAt(0).title, "b");
    EXPECT_EQ(t.AlarmAt(0).periodicity, "1");
    EXPECT_EQ(t.AlarmAt(1).message, "mc");
}

TEST(AlarmTable, ReplaceKeepsThePlace)
{
    AlarmTable t = ThreeAlarms();
    t.ReplaceAlarm(1, "B", "MB", "d", "t", "0", "1");
    EXPECT_EQ(t.titles(), (std::vector<std::string>{"a", "B", "c"}));
    EXPECT_EQ(t.sounds()[1], "1");
}

TEST(AlarmTable, IndexOutsideTheTableRaisesAndChangesNothing)
{
    AlarmTable t = ThreeAlarms();
    const auto before = t.titles();
    for (int bad : {-1, 3}) {
        try {
            t.RemoveAlarm(bad);
            ADD_FAILURE();
        } catch (const BelvarinError& e) {
            EXPECT_EQ(e.Code(), ErrorCode::IndexOutOfBounds);
            EXPECT_EQ(e.Subject(), std::to_string(bad));
        }
        EXPECT_THROW(t.ReplaceAlarm(bad, "", "", "", "", "", ""), BelvarinError);
        EXPECT_THROW(t.Field(bad, AlarmTable::Title), BelvarinError);
        EXPECT_THROW(t.SetField(bad, AlarmTable::Date, "x"), BelvarinError);
    }
    EXPECT_EQ(t.titles(), before);
    EXPECT_EQ(t.AlarmCount(), 3);
}

TEST(AlarmTable, RebuildRowsMakesOneRowPerAlarmAndClearsTheSelection)
{
    AlarmTable t = ThreeAlarms();
    PlainRowList rows;
    rows.rows = {"old"};
    rows.selected = 0;
    t.RebuildRows(rows);
    EXPECT_EQ(rows.selected, -1);
    EXPECT_EQ(rows.rows, (std::vector<std::string>{"a`ma`01.01.2030`10:00:00`0", "b`mb`02.01.2030`11:00:00`1",
                                                   "c`mc`03.01.2030`12:00:00`2"}));
    AlarmTable empty;
    empty.RebuildRows(rows);
    EXPECT_TRUE(rows.rows.empty());
}

TEST(MessageText, LineBreaksAreStoredAsVerticalTabs)
{
    EXPECT_EQ(StoredMessage("a\r\nb\rc\nd\n\re"), "a\vb\vc\vd\v\ve");
    EXPECT_EQ(DisplayMessage("a\vb"), "a\nb");
    EXPECT_EQ(ListMessage("a\vb"), "a b");
    EXPECT_EQ(StoredMessage("plain"), "plain");
}

TEST(MessageText, DisplayPrefixIsBoundedAndKeepsWholeCharacters)
{
    const std::string euro = "\xe2\x82\xac";
    const std::size_t limit = kDisplayPrefixBytes;
    struct Case
    {
        std::string field;
        std::size_t shown;
    };
    const Case cases[] = {
        {"short", 5},
        {std::string(limit, 'a'), limit},
        {std::string(limit + 1, 'a'), limit},
        {std::string(50 << 20, 'a'), limit},
        {std::string(limit - 1, 'a') + euro, limit - 1}, // the euro sign would be cut: left out
        {std::string(limit - 2, 'a') + euro, limit - 2},
        {std::string(limit - 3, 'a') + euro + "b", limit},
    };
    for (const Case& c : cases) {
        const std::string_view shown = DisplayPrefix(c.field);
        EXPECT_EQ(shown.size(), c.shown);
        EXPECT_EQ(shown, std::string_view(c.field).substr(0, c.shown));
    }
}

} // namespace
} // namespace belvarin

namespace belvarin {
namespace {

TEST(AlarmTable, TheListFollowsEveryChangeAndABatchRebuildsItOnce)
{
    AlarmTable t = ThreeAlarms();
    PlainRowList rows;
    t.ShowRowsIn(&rows);
    ASSERT_EQ(rows.rows.size(), 3u);
    rows.selected = 1;
    t.AppendAlarm("d", "md", "04.01.2030", "13:00:00", "1", "0");
    EXPECT_EQ(rows.rows.back(), "d`md`04.01.2030`13:00:00`1");
    t.ReplaceAlarm(0, "A", "ma", "01.01.2030", "10:00:00", "2", "1");
    EXPECT_EQ(rows.rows[0], "A`ma`01.01.2030`10:00:00`2");
    EXPECT_EQ(rows.selected, 1) << "an append or a replace keeps the selection";
    t.SetField(1, AlarmTable::Date, "09.01.2030");
    EXPECT_EQ(rows.rows[1], "b`mb`09.01.2030`11:00:00`1");
    t.RemoveAlarm(3);
    EXPECT_EQ(rows.rows.size(), 3u);

    PlainRowList counting;
    t.ShowRowsIn(&counting);
    counting.clears = 0;
    {
        AlarmTable::ChangeBatch outer(t);
        t.SetField(0, AlarmTable::Title, "x");
        {
            AlarmTable::ChangeBatch inner(t);
            t.RemoveAlarm(2);
            t.AppendAlarm("e", "", "", "", "0", "0");
        }
        EXPECT_EQ(counting.clears, 0) << "nothing before the outermost batch ends";
    }
    EXPECT_EQ(counting.clears, 1);
    EXPECT_EQ(counting.rows, (std::vector<std::string>{"x`ma`01.01.2030`10:00:00`2",
                                                       "b`mb`09.01.2030`11:00:00`1", "e````0"}));
    {
        AlarmTable::ChangeBatch nothing(t);
    }
    EXPECT_EQ(counting.clears, 1) << "a batch without a change leaves the list alone";

    AlarmTable copy = t;
    copy.RemoveAlarm(0);
    EXPECT_EQ(counting.rows.size(), 3u) << "a copy does not drive the original's list";
}

TEST(AlarmTable, ManyRemovalsGoInOnePassAndTheListLosesJustThoseRows)
{
    AlarmTable t;
    for (int i = 0; i < 10; ++i)
        t.AppendAlarm("t" + std::to_string(i), "m", "d", "h", "2", "0");
    const auto idOf7 = t.IdAt(7);
    PlainRowList rows;
    t.ShowRowsIn(&rows);
    rows.clears = 0;
    t.RemoveAlarms({8, 0, 3, 3, 9, 4});
    EXPECT_EQ(t.titles(), (std::vector<std::string>{"t1", "t2", "t5", "t6", "t7"}));
    EXPECT_EQ(t.messages().size(), 5u);
    EXPECT_EQ(t.sounds().size(), 5u);
    EXPECT_EQ(t.IndexOfId(idOf7), 4);
    EXPECT_EQ(rows.rows, (std::vector<std::string>{"t1`m`d`h`2", "t2`m`d`h`2", "t5`m`d`h`2", "t6`m`d`h`2",
                                                   "t7`m`d`h`2"}));
    EXPECT_EQ(rows.removals, 1);
    EXPECT_EQ(rows.clears, 0) << "row by row, not regenerated";

    // One index outside the table: nothing is removed.
    EXPECT_THROW(t.RemoveAlarms({1, 5}), BelvarinError);
    EXPECT_EQ(t.AlarmCount(), 5);
    t.RemoveAlarms({});
    EXPECT_EQ(rows.removals, 1);
}

// What AlarmsAt must find, read from the texts themselves.
std::vector<int> ByTexts(const AlarmTable& t, const std::string& date, const std::string& time)
{
    std::vector<int> found;
    for (int i = 0; i < t.AlarmCount(); ++i)
        if (t.dates()[i] == date && t.times()[i] == time)
            found.push_back(i);
    return found;
}

TEST(AlarmTable, AlarmsAtAnExactMomentFollowEveryChange)
{
    AlarmTable t;
    for (int i = 0; i < 12; ++i)
        t.AppendAlarm("t", "m", i % 2 ? "01.01.2030" : "02.01.2030", i % 3 ? "10:00:00" : "10:00:01", "0",
                      "0");
    // Texts that only differ where one ends and the other starts, and empty ones.
    t.AppendAlarm("t", "m", "01.01.203", "010:00:00", "0", "0");
    t.AppendAlarm("t", "m", "", "", "0", "0");
    const auto check = [&t](const char* step) {
        for (const char* date : {"01.01.2030", "02.01.2030", "01.01.203", ""})
            for (const char* time : {"10:00:00", "10:00:01", "010:00:00", "0:00:00", ""})
                EXPECT_EQ(t.AlarmsAt(date, time), ByTexts(t, date, time))
                    << step << " " << date << " " << time;
    };
    check("appended");
    t.SetField(0, AlarmTable::Date, "01.01.2030");
    t.SetField(5, AlarmTable::Time, "10:00:01");
    check("fields set");
    t.ReplaceAlarm(2, "r", "m", "01.01.203", "010:00:00", "1", "1");
    check("replaced");
    t.RemoveAlarms({0, 3, 4, 11});
    check("removed");
    const AlarmTable copy = t;
    t.RemoveAlarm(0);
    EXPECT_EQ(copy.AlarmsAt("01.01.203", "010:00:00"), ByTexts(copy, "01.01.203", "010:00:00"));
    check("after a copy");
}

TEST(AlarmTable, IdsFollowTheirAlarmsThroughRemovals)
{
    AlarmTable t = ThreeAlarms();
    const auto idOfC = t.IdAt(2);
    const auto idOfA = t.IdAt(0);
    t.RemoveAlarm(1);
    EXPECT_EQ(t.IndexOfId(idOfC), 1);
    t.SetField(1, AlarmTable::Date, "moved on");
    t.ReplaceAlarm(1, "C", "", "", "", "", "");
    EXPECT_EQ(t.IndexOfId(idOfC), 1);
    t.RemoveAlarm(0);
    EXPECT_EQ(t.IndexOfId(idOfA), -1);
    t.AppendAlarm("new", "", "", "", "", "");
    EXPECT_NE(t.IdAt(1), idOfA);
}

} // namespace
} // namespace belvarin
