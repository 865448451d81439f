#include "timekeeping/CatchUp.h"
#include "alarms/commands/AlarmListing.h"
#include "alarms/table/AlarmTable.h"
#include "alarms/table/NextAlarm.h"
#include "alarms/time/TextFormats.h"
#include "support/Fakes.h"
#include "support/TestFormats.h"
#include "support/TimeZone.h"
#include "timekeeping/HeadsUp.h"
#include "timekeeping/Scheduler.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace belvarin {
namespace {

class CatchUpTest : public ::testing::Test
{
protected:
    static WallSecond At(int y, unsigned m, unsigned d, int h, int min, int s)
    {
        return MakeWallSecond(DayNumber(y, m, d), h * 3600 + min * 60 + s);
    }
};

// Berlin's clocks go back from 03:00 to 02:00 on 31 October 2027: an alarm for 02:20 of the second
// pass ("+2") is not overdue at 02:30 of the first, and is at 02:30 of the second.
TEST(CatchUpPassTest, AnAlarmForTheSecondPassIsNotOverdueInTheFirst)
{
    ASSERT_TRUE(test::ScopedTimeZone::Installed("Europe/Berlin")) << "the tzdata package is missing";
    test::ScopedTimeZone berlin("Europe/Berlin");
    const WallSecond half = MakeWallSecond(DayNumber(2027, 10, 31), 2 * 3600 + 30 * 60);
    const struct
    {
        const char* periodicity;
        bool nowInLaterPass;
        int left;
    } cases[] = {
        {"+2", false, 1},
        {"+2", true, 0},
        {"2", false, 0},
    };
    for (const auto& c : cases) {
        AlarmTable table{kDottedFormats};
        table.AppendAlarm("t", "m", "31.10.2027", "02:20:00", c.periodicity, "0");
        CatchUpAlarms(table, LocalMoment{half, c.nowInLaterPass});
        EXPECT_EQ(table.AlarmCount(), c.left) << c.periodicity << " " << c.nowInLaterPass;
    }
}

// A daily or weekly code already in the file at 02:15 of the day the clocks skip from 02:00 to 03:00
// rings at 03:15 that day and at 02:15 after it: the list, the next alarm, the heads-up and the
// scheduler all see 03:15 once the start-up catch-up has read the file.
TEST(CatchUpGapTest, ACodeAtASkippedTimeRingsPastTheGapThatDayAndAtItsTimeAfter)
{
    struct Case
    {
        const char* zone;
        const char* gapDay; // the spring-forward day, dotted
        const char* stored; // the stored date, dotted
        const char* code;
        int startHour, startMinute; // on the gap day, but for one stored the day before (started then)
        const char* after;          // the date and time once it has rung
    };
    const Case cases[] = {
        {"Europe/Berlin", "28.03.2027", "28.03.2027", "0", -1, 0, "29.03.2027 02:15:00"},
        {"Europe/Berlin", "28.03.2027", "28.03.2027", "1", -1, 0, "04.04.2027 02:15:00"},
        {"Europe/Berlin", "28.03.2027", "28.03.2027", "0", 3, 5, "29.03.2027 02:15:00"},
        // Moved onto the gap day by the catch-up itself.
        {"Europe/Berlin", "28.03.2027", "27.03.2027", "0", -2, 0, "29.03.2027 02:15:00"},
        {"America/New_York", "14.03.2027", "14.03.2027", "0", -1, 0, "15.03.2027 02:15:00"},
        {"America/New_York", "14.03.2027", "07.03.2027", "1", -2, 0, "21.03.2027 02:15:00"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(test::ScopedTimeZone::Installed(c.zone)) << "the tzdata package is missing";
        test::ScopedTimeZone zone(c.zone);
        const std::string what = std::string(c.zone) + " " + c.stored + " " + c.code;
        const int gapDay = ParseDateText(c.gapDay, kDottedFormats);
        // -1: started the day before at noon; -2: started on the stored day at noon, after its time.
        const WallSecond start = c.startHour == -1 ? MakeWallSecond(gapDay - 1, 12 * 3600)
                                 : c.startHour == -2
                                     ? MakeWallSecond(ParseDateText(c.stored, kDottedFormats), 12 * 3600)
                                     : MakeWallSecond(gapDay, c.startHour * 3600 + c.startMinute * 60);
        AlarmTable table{kDottedFormats};
        table.AppendAlarm("t", "m", c.stored, "02:15:00", c.code, "0");
        const ListingWords words{
            [](std::string_view line, std::optional<WallSecond>) { return std::string(line); }, "sound",
            "silent", "missed"};
        const std::string iso = IsoDateText(gapDay) + " 03:15:00";
        if (std::string(c.stored) == c.gapDay) { // --list of the file with no program running
            EXPECT_NE(ListAlarms(table, false, words).find(iso), std::string::npos) << what;
        }
        CatchUpAlarms(table, LocalMoment{start});
        ASSERT_EQ(table.AlarmCount(), 1) << what;
        EXPECT_EQ(table.dates()[0], c.gapDay) << what;
        EXPECT_EQ(table.times()[0], "03:15:00") << what;
        const WallSecond rings = MakeWallSecond(gapDay, 3 * 3600 + 15 * 60);

        EXPECT_NE(ListAlarms(table, false, words).find(iso), std::string::npos) << what;
        EXPECT_NE(ListAlarms(table, true, words).find("\"time\": \"03:15:00\""), std::string::npos) << what;
        EXPECT_NE(AlarmTable::RowText(table.AlarmAt(0)).find("03:15:00"), std::string::npos) << what;
        const auto next = FindNextAlarm(table, start);
        ASSERT_TRUE(next) << what;
        EXPECT_EQ(next->moment, rings) << what;

        test::FakeClock clock{2000, 1, 1};
        clock.now.day = gapDay;
        clock.now.secondOfDay = 3 * 3600 + 4 * 60 + 59;
        HeadsUp headsUp{table, clock};
        headsUp.SetLeadMinutes(10);
        headsUp.Check();
        clock.AdvanceSeconds(1);
        EXPECT_EQ(headsUp.Check().size(), 1u) << what << ": the heads-up 10 minutes before 03:15";

        test::FakeAlarmWindow window;
        Scheduler scheduler{table, window, clock};
        scheduler.Start(clock.now.Second());
        for (int s = 0; s < 10 * 60 + 1; ++s) {
            clock.AdvanceSeconds(1);
            scheduler.Tick();
        }
        EXPECT_EQ(window.shownTitles, std::vector<std::string>{"t"}) << what;
        ASSERT_EQ(table.AlarmCount(), 1) << what;
        EXPECT_EQ(table.dates()[0] + " " + table.times()[0], c.after) << what;
        EXPECT_EQ(table.periodicities()[0], c.code) << what << ": back to its code";
    }
}

// Started after 03:15 of the gap day, the code rang then: missed at 03:15, moved to the next day at
// 02:15, with its code again.
TEST(CatchUpGapTest, ACodeMissedPastTheGapIsMissedAtTheMomentItRangAndKeepsItsTime)
{
    test::ScopedTimeZone berlin("Europe/Berlin");
    AlarmTable table{kDottedFormats};
    table.AppendAlarm("t", "m", "28.03.2027", "02:15:00", "0", "0");
    const int gapDay = DayNumber(2027, 3, 28);
    const CatchUpResult result =
        CatchUpAlarms(table, LocalMoment{MakeWallSecond(gapDay, 3 * 3600 + 20 * 60)});
    ASSERT_EQ(result.missed.size(), 1u);
    EXPECT_EQ(result.missed[0].due, MakeWallSecond(gapDay, 3 * 3600 + 15 * 60));
    EXPECT_EQ(table.dates()[0] + " " + table.times()[0] + " " + table.periodicities()[0],
              "29.03.2027 02:15:00 0");
}

// A daily, weekly or rule alarm for 02:05 of the second pass on the night Berlin's clocks go back
// (31 October 2027) is not overdue in the first pass, rings in the second only, and moves on to
// 02:05 a period later without the mark.
TEST(CatchUpPassTest, ARepeatForTheSecondPassRingsThenAndMovesOnByItsLine)
{
    test::ScopedTimeZone berlin("Europe/Berlin");
    const int day = DayNumber(2027, 10, 31);
    const struct
    {
        const char* line;
        const char* after;
    } cases[] = {
        {"+0", "01.11.2027 02:05:00 0"},
        {"+1", "07.11.2027 02:05:00 1"},
        {"+RRULE:FREQ=DAILY;INTERVAL=2", "02.11.2027 02:05:00 RRULE:FREQ=DAILY;INTERVAL=2"},
    };
    for (const auto& c : cases) {
        AlarmTable table{kDottedFormats};
        table.AppendAlarm("t", "m", "31.10.2027", "02:05:00", c.line, "0");
        // Started at 02:58 of the first pass: still to come.
        EXPECT_TRUE(CatchUpAlarms(table, LocalMoment{MakeWallSecond(day, 2 * 3600 + 58 * 60)}).missed.empty())
            << c.line;
        EXPECT_EQ(table.periodicities()[0], c.line);

        test::FakeClock clock{2027, 10, 31, 2, 4, 50};
        test::FakeAlarmWindow window;
        Scheduler scheduler{table, window, clock};
        scheduler.Start(clock.now.Second());
        const auto run = [&] {
            for (int s = 0; s < 20; ++s) {
                clock.AdvanceSeconds(1);
                scheduler.Tick();
            }
        };
        run(); // 02:05 of the first pass
        EXPECT_TRUE(window.shownTitles.empty()) << c.line;
        clock.Set(2027, 10, 31, 2, 4, 50);
        clock.now.laterPass = true;
        run();
        EXPECT_EQ(window.shownTitles, std::vector<std::string>{"t"}) << c.line;
        ASSERT_EQ(table.AlarmCount(), 1) << c.line;
        EXPECT_EQ(table.dates()[0] + " " + table.times()[0] + " " + table.periodicities()[0], c.after);

        // Started in the second pass after it: missed, and moved on the same way.
        AlarmTable late{kDottedFormats};
        late.AppendAlarm("t", "m", "31.10.2027", "02:05:00", c.line, "0");
        EXPECT_EQ(
            CatchUpAlarms(late, LocalMoment{MakeWallSecond(day, 2 * 3600 + 30 * 60), true}).missed.size(), 1u)
            << c.line;
        EXPECT_EQ(late.dates()[0] + " " + late.times()[0] + " " + late.periodicities()[0], c.after);
    }
}

TEST_F(CatchUpTest, MovesOrRemovesWhatIsOverdue)
{
    struct Case
    {
        const char* date;
        const char* time;
        const char* code;
        const char* expected; // the date afterwards, or nullptr when removed
    };
    // Started on 24.12.2026 at 08:00:00.
    const Case cases[] = {
        {"24.12.2026", "08:00:00", "0", "25.12.2026"}, // the very second of start-up
        {"24.12.2026", "07:59:59", "1", "31.12.2026"},
        {"24.12.2026", "08:00:01", "0", "24.12.2026"}, // still to come
        {"23.12.2026", "23:00:00", "0", "24.12.2026"}, // yesterday evening: overdue, next is tonight
        {"21.12.2026", "10:00:00", "0", "24.12.2026"}, // three days overdue: on to today 10:00
        {"21.12.2026", "07:00:00", "0", "25.12.2026"},
        {"28.02.2026", "09:00:00", "1", "26.12.2026"},  // whole weeks, to the first one still to come
        {"25.12.2026", "01:00:00", "2", "25.12.2026"},  // after today: untouched whatever the time
        {"20.12.2026", "10:00:00", "3", "20.12.2026"},  // another number: left
        {"20.12.2026", "10:00:00", " 1", "27.12.2026"}, // converts as weekly
        {"20.12.2026", "10:00:00", "$1", "27.12.2026"},
        {"20.12.2026", "10:00:00", "2", nullptr},
    };
    AlarmTable table{kDottedFormats};
    for (const Case& c : cases)
        table.AppendAlarm(std::string(c.date) + " " + c.time + " " + c.code, "", c.date, c.time, c.code, "0");
    const CatchUpResult result = CatchUpAlarms(table, At(2026, 12, 24, 8, 0, 0));
    EXPECT_TRUE(result.problems.empty());
    EXPECT_EQ(result.checkedUpTo, At(2026, 12, 24, 8, 0, 0));
    int row = 0;
    for (const Case& c : cases) {
        if (!c.expected)
            continue;
        ASSERT_LT(row, table.AlarmCount());
        EXPECT_EQ(table.dates()[row], c.expected) << table.titles()[row];
        ++row;
    }
    EXPECT_EQ(row, table.AlarmCount());

    // What was moved or removed is listed by the moment it was due (table order among equals),
    // with what became of it; what was left is not.
    std::vector<std::string> missed;
    std::vector<std::pair<WallSecond, std::string>> expected;
    for (const MissedAlarm& m : result.missed)
        missed.push_back(m.title + " -> " + (m.movedTo ? DateText(*m.movedTo, kDottedFormats) : "removed"));
    for (const Case& c : cases)
        if (!c.expected || std::string(c.expected) != c.date)
            expected.emplace_back(
                MakeWallSecond(ParseDateText(c.date, kDottedFormats), ParseTimeText(c.time, kDottedFormats)),
                std::string(c.date) + " " + c.time + " " + c.code + " -> " +
                    (c.expected ? c.expected : "removed"));
    std::stable_sort(expected.begin(), expected.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> expectedTexts;
    for (const auto& e : expected)
        expectedTexts.push_back(e.second);
    EXPECT_EQ(missed, expectedTexts);
}

TEST_F(CatchUpTest, MissedAlarmsAreNoticedWithTheMomentTheyWereDue)
{
    AlarmTable table{kDottedFormats};
    table.AppendAlarm("Dentist", "", "21.12.2026", "10:00:00", "0", "0");
    table.AppendAlarm("Future", "", "24.12.2026", "09:00:00", "2", "0");
    table.AppendAlarm("Call mum", "", "24.12.2026", "07:30:15", "2", "1");
    const CatchUpResult result = CatchUpAlarms(table, At(2026, 12, 24, 8, 0, 0));
    EXPECT_EQ(result.missed,
              (std::vector<MissedAlarm>{{"Dentist", At(2026, 12, 21, 10, 0, 0), DayNumber(2026, 12, 24)},
                                        {"Call mum", At(2026, 12, 24, 7, 30, 15), std::nullopt}}));

    const MissedAlarmsNotice notice = MakeMissedAlarmsNotice(result.missed);
    EXPECT_EQ(notice.alarms, result.missed);
    EXPECT_EQ(notice.shown, 2u);
    EXPECT_EQ(notice.Rest(), 0u) << "all of them in the text";

    // Nothing missed: no notice.
    EXPECT_TRUE(MakeMissedAlarmsNotice({}).Empty());
    AlarmTable later{kDottedFormats};
    later.AppendAlarm("Future", "", "24.12.2026", "09:00:00", "2", "0");
    EXPECT_TRUE(CatchUpAlarms(later, At(2026, 12, 24, 8, 0, 0)).missed.empty());
}

TEST_F(CatchUpTest, ALongListOfMissedAlarmsIsCountedPastTheFirstLines)
{
    std::vector<MissedAlarm> missed;
    for (int i = 0; i < 20; ++i)
        missed.push_back({"a" + std::to_string(i), At(2026, 12, 24, 7, 0, i), std::nullopt});
    const MissedAlarmsNotice notice = MakeMissedAlarmsNotice(missed, 15);
    EXPECT_EQ(notice.alarms, missed);
    EXPECT_EQ(notice.shown, 15u);
    EXPECT_EQ(notice.Rest(), 5u);
    EXPECT_EQ(MakeMissedAlarmsNotice(missed, 20).Rest(), 0u);
    EXPECT_EQ(MakeMissedAlarmsNotice(missed, 30).shown, 20u);
}

TEST_F(CatchUpTest, SmallTablesAtOtherStarts)
{
    struct Row
    {
        const char* title;
        const char* date;
        const char* code;
    };
    struct Case
    {
        const char* what;
        std::vector<Row> rows; // all at 10:00:00
        WallSecond start;
        std::vector<std::string> titles, dates; // afterwards
    };
    const Case cases[] = {
        {"weekly from the end of February in an ordinary year",
         {{"w", "28.02.2026", "1"}},
         At(2026, 3, 1, 12, 0, 0),
         {"w"},
         {"07.03.2026"}},
        {"adjacent removals examine every alarm",
         {{"a", "01.12.2026", "2"},
          {"b", "01.12.2026", "2"},
          {"c", "01.12.2026", "0"},
          {"d", "01.12.2026", "2"}},
         At(2026, 12, 24, 8, 0, 0),
         {"c"},
         {"24.12.2026"}},
        {"dates compare in calendar order, not as text",
         {{"july", "05.07.2026", "2"}, {"may", "30.05.2026", "2"}},
         At(2026, 6, 12, 12, 0, 0),
         {"july"},
         {"05.07.2026"}},
    };
    for (const Case& c : cases) {
        AlarmTable table{kDottedFormats};
        for (const Row& r : c.rows)
            table.AppendAlarm(r.title, "", r.date, "10:00:00", r.code, "0");
        CatchUpAlarms(table, c.start);
        EXPECT_EQ(table.titles(), c.titles) << c.what;
        EXPECT_EQ(table.dates(), c.dates) << c.what;
    }
}

TEST_F(CatchUpTest, BadRecordsAreReportedLeftAndTheRestGoOn)
{
    AlarmTable table{kDottedFormats};
    table.AppendAlarm("letter", "", "01.12.2026", "10:00:00", "x", "0");
    table.AppendAlarm("empty", "", "01.12.2026", "10:00:00", "", "0");
    table.AppendAlarm("bad date", "", "2026/12/01", "10:00:00", "0", "0");
    table.AppendAlarm("bad time", "", "01.12.2026", "ten", "0", "0");
    table.AppendAlarm("future bad code", "", "01.01.2027", "10:00:00", "x", "0");
    table.AppendAlarm("good", "", "01.12.2026", "10:00:00", "2", "0");
    const CatchUpResult result = CatchUpAlarms(table, At(2026, 12, 24, 8, 0, 0));
    const auto problem = [](const char* alarm, ErrorCode code, const char* text) {
        Problem p{code, text};
        p.alarm = alarm;
        return p;
    };
    EXPECT_EQ(result.problems, (std::vector<Problem>{
                                   problem("letter", ErrorCode::NotAnInteger, "x"),
                                   problem("empty", ErrorCode::NotAnInteger, ""),
                                   problem("bad date", ErrorCode::NotADate, "2026/12/01"),
                                   problem("bad time", ErrorCode::NotATime, "ten"),
                               }));
    EXPECT_EQ(table.AlarmCount(), 5);
    EXPECT_EQ(table.dates()[0], "01.12.2026");
    EXPECT_EQ(table.titles().back(), "future bad code");
    ASSERT_EQ(result.missed.size(), 1u) << "a record left as it is was not missed";
    EXPECT_EQ(result.missed[0].title, "good");
}

TEST_F(CatchUpTest, RulesMoveToTheirNextOccurrencePausedOnesStayAndUnknownOnesAreReported)
{
    struct Case
    {
        const char* date;
        const char* line;
        const char* expected; // the date afterwards, or nullptr when removed
    };
    // Started on Thursday 24.12.2026 at 08:00:00; every alarm is due at 07:00.
    const Case cases[] = {
        {"18.12.2026", "RRULE:FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR", "25.12.2026"},
        {"24.12.2026", "RRULE:FREQ=WEEKLY;BYDAY=SA,SU", "26.12.2026"},
        {"30.11.2026", "RRULE:FREQ=MONTHLY;BYMONTHDAY=-1", "31.12.2026"},
        {"01.12.2026", "RRULE:FREQ=DAILY;UNTIL=20261223", nullptr}, // ended: removed, and listed
        {"01.12.2026", "RRULE:FREQ=DAILY;UNTIL=20261225", "25.12.2026"},
        {"01.12.2026", "off:0", "01.12.2026"},
        {"01.12.2026", "off:RRULE:FREQ=WEEKLY;BYDAY=MO", "01.12.2026"},
        {"01.12.2026", "RRULE:FREQ=FORTNIGHTLY", "01.12.2026"},
        {"01.01.2027", "RRULE:BYDAY=MO", "01.01.2027"}, // reported although not overdue
    };
    AlarmTable table{kDottedFormats};
    for (const Case& c : cases)
        table.AppendAlarm(c.line, "", c.date, "07:00:00", c.line, "0");
    const CatchUpResult result = CatchUpAlarms(table, At(2026, 12, 24, 8, 0, 0));
    const auto unsupported = [](const char* line, RuleProblem rule) {
        Problem p{ErrorCode::UnsupportedRepeat, line};
        p.rule = rule;
        p.alarm = line; // the title is the line
        return p;
    };
    EXPECT_EQ(result.problems,
              (std::vector<Problem>{
                  unsupported("RRULE:FREQ=FORTNIGHTLY", {RuleProblem::Code::Part, "FREQ=FORTNIGHTLY"}),
                  unsupported("RRULE:BYDAY=MO", {RuleProblem::Code::NoFrequency, ""}),
              }));
    int row = 0;
    // Listed by the moment they were due, each with what became of it.
    std::vector<std::pair<int, std::string>> dueAndExpected;
    for (const Case& c : cases) {
        if (!c.expected || std::string(c.expected) != c.date)
            dueAndExpected.emplace_back(ParseDateText(c.date, kDottedFormats),
                                        std::string(c.line) + (c.expected ? " -> moved" : " -> removed"));
        if (!c.expected)
            continue;
        ASSERT_LT(row, table.AlarmCount());
        EXPECT_EQ(table.dates()[row], c.expected) << c.line;
        EXPECT_EQ(table.times()[row], "07:00:00") << c.line;
        EXPECT_EQ(table.periodicities()[row], c.line) << "kept byte for byte";
        ++row;
    }
    EXPECT_EQ(row, table.AlarmCount());
    std::stable_sort(dueAndExpected.begin(), dueAndExpected.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> expectedMissed;
    for (const auto& e : dueAndExpected)
        expectedMissed.push_back(e.second);
    std::vector<std::string> missed;
    for (const MissedAlarm& m : result.missed)
        missed.push_back(m.title + (m.movedTo ? " -> moved" : " -> removed"));
    EXPECT_EQ(missed, expectedMissed);
}

TEST_F(CatchUpTest, EmptyTableDoesNothing)
{
    AlarmTable table{kDottedFormats};
    EXPECT_TRUE(CatchUpAlarms(table, At(2026, 12, 24, 8, 0, 0)).problems.empty());
}

} // namespace
} // namespace belvarin
