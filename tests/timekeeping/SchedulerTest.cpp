#include "timekeeping/Scheduler.h"
#include "alarms/table/AlarmTable.h"
#include "alarms/time/TextFormats.h"
#include "support/Fakes.h"
#include "support/SchedulerFixture.h"
#include "support/TestFormats.h"
#include "support/TimeZone.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

namespace belvarin {
namespace {

using test::FakeAlarmWindow;
using test::FakeClock;
using test::PlainRowList;

class SchedulerTest : public test::SchedulerFixture<FakeAlarmWindow>
{
protected:
    SchedulerTest() : SchedulerFixture({2026, 12, 24, 9, 59, 55}) { table.ShowRowsIn(&rows); }
    void StartNow() { scheduler.Start(clock.Now().Second()); }

    PlainRowList rows;
    FakeAlarmWindow& window = screen;
};

TEST_F(SchedulerTest, NothingHappensWithoutAlarms)
{
    StartNow();
    rows.rows = {"untouched"};
    RunSeconds(10);
    EXPECT_TRUE(window.shownTitles.empty());
    EXPECT_EQ(rows.rows, std::vector<std::string>{"untouched"});
}

TEST_F(SchedulerTest, DueAlarmFiresOnceAndMovesOnByItsCode)
{
    table.AppendAlarm("daily", "m1", "24.12.2026", "10:00:00", "0", "1");
    table.AppendAlarm("weekly", "m2", "24.12.2026", "10:00:01", "1", "0");
    table.AppendAlarm("once", "m3", "24.12.2026", "10:00:02", "2", "0");
    table.AppendAlarm("later", "m4", "24.12.2026", "11:00:00", "0", "0");
    StartNow();
    RunSeconds(4); // 09:59:59
    EXPECT_TRUE(window.shownTitles.empty());
    RunSeconds(1); // 10:00:00
    EXPECT_EQ(window.shownTitles, std::vector<std::string>{"daily"});
    EXPECT_EQ(window.message, "m1");
    EXPECT_TRUE(window.sn);
    EXPECT_EQ(table.dates()[0], "25.12.2026");
    EXPECT_EQ(rows.rows.size(), 4u);
    EXPECT_EQ(rows.rows[0], "daily`m1`25.12.2026`10:00:00`0");
    RunSeconds(60);
    EXPECT_EQ(window.shownTitles, (std::vector<std::string>{"daily", "weekly", "once"}));
    EXPECT_EQ(table.dates()[1], "31.12.2026");
    EXPECT_EQ(table.titles(), (std::vector<std::string>{"daily", "weekly", "later"}));
    EXPECT_EQ(rows.rows.size(), 3u);
}

TEST_F(SchedulerTest, OnlyTheExactTextsFireAndAnUnknownCodeStaysWithoutRebuildingRows)
{
    struct Case
    {
        const char* title;
        const char* date;
        const char* time;
        const char* code;
        bool fires;
    };
    const Case cases[] = {
        {"no leading zero", "24.12.2026", "9:59:58", "0", false},
        {"other date format", "2026-12-24", "09:59:58", "0", false},
        {"blank", "24.12.2026", "09:59:58 ", "0", false},
        {"spaced", "24.12.2026", "10:00:00", " 1", true},
        {"zero-padded", "24.12.2026", "10:00:00", "01", true},
    };
    std::vector<std::string> fired, dates;
    for (const Case& c : cases) {
        table.AppendAlarm(c.title, "", c.date, c.time, c.code, "0");
        if (c.fires)
            fired.emplace_back(c.title);
        dates.emplace_back(c.date);
    }
    StartNow();
    rows.rows = {"kept"};
    RunSeconds(10);
    EXPECT_EQ(window.shownTitles, fired);
    EXPECT_EQ(table.dates(), dates) << "none moves on";
    EXPECT_EQ(rows.rows, std::vector<std::string>{"kept"});
}

TEST_F(SchedulerTest, AlarmsOfOneSecondAllFireAndEachMovesOn)
{
    table.AppendAlarm("first", "m1", "24.12.2026", "10:00:00", "0", "1");
    table.AppendAlarm("second", "m2", "24.12.2026", "10:00:00", "2", "0");
    table.AppendAlarm("third", "m3", "24.12.2026", "10:00:00", "1", "0");
    StartNow();
    RunSeconds(5);
    EXPECT_EQ(window.shownTitles, (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_EQ(window.title, "third");
    EXPECT_EQ(window.message, "m3");
    EXPECT_TRUE(window.sn) << "any of them asked for sound";
    EXPECT_EQ(table.titles(), (std::vector<std::string>{"first", "third"}));
    EXPECT_EQ(table.dates(), (std::vector<std::string>{"25.12.2026", "31.12.2026"}));
}

TEST_F(SchedulerTest, SkippedSecondsAreStillChecked)
{
    table.AppendAlarm("a", "", "24.12.2026", "09:59:57", "2", "0");
    table.AppendAlarm("b", "", "24.12.2026", "09:59:58", "0", "0");
    StartNow();
    clock.AdvanceMilliseconds(3900); // one tick, almost four seconds late
    scheduler.Tick();
    EXPECT_EQ(window.shownTitles, (std::vector<std::string>{"a", "b"}));
    scheduler.Tick();
    RunSeconds(3);
    EXPECT_EQ(window.shownTitles.size(), 2u) << "each fires once";
}

TEST_F(SchedulerTest, CalendarEdges)
{
    struct Case
    {
        int y;
        unsigned m, d;
        const char* code;
        const char* next;
    };
    const Case cases[] = {
        {2026, 12, 31, "0", "01.01.2027"}, {2024, 2, 25, "1", "03.03.2024"},
        {2023, 2, 28, "0", "01.03.2023"},  {2024, 2, 28, "0", "29.02.2024"},
        {2026, 1, 31, "0", "01.02.2026"},  {2026, 12, 29, "1", "05.01.2027"},
    };
    for (const Case& c : cases) {
        AlarmTable t{kDottedFormats};
        FakeAlarmWindow w;
        PlainRowList r;
        FakeClock at(c.y, c.m, c.d, 23, 59, 58);
        t.ShowRowsIn(&r);
        Scheduler s(t, w, at);
        t.AppendAlarm("x", "", DateText(DayNumber(c.y, c.m, c.d), kDottedFormats), "23:59:59", c.code, "0");
        s.Start(at.Now().Second());
        at.AdvanceSeconds(1);
        s.Tick();
        EXPECT_EQ(t.dates()[0], c.next) << c.y << "-" << c.m << "-" << c.d;
    }
}

TEST_F(SchedulerTest, MidnightIsASecondLikeAnyOther)
{
    clock.Set(2026, 12, 31, 23, 59, 58);
    table.AppendAlarm("new year", "", "01.01.2027", "00:00:00", "2", "0");
    StartNow();
    RunSeconds(1);
    EXPECT_TRUE(window.shownTitles.empty());
    RunSeconds(1);
    EXPECT_EQ(window.shownTitles, std::vector<std::string>{"new year"});
}

TEST_F(SchedulerTest, ClockSetBackRestartsAtTheCurrentSecond)
{
    clock.Set(2026, 12, 24, 9, 29, 58);
    table.AppendAlarm("daily", "", "24.12.2026", "09:30:00", "0", "0");
    table.AppendAlarm("quarter", "", "24.12.2026", "09:15:00", "2", "0");
    StartNow();
    RunSeconds(5);
    ASSERT_EQ(window.shownTitles, std::vector<std::string>{"daily"});
    clock.Set(2026, 12, 24, 8, 30, 3); // set back an hour
    scheduler.Tick();
    EXPECT_EQ(window.shownTitles.size(), 1u) << "going back fires nothing by itself";
    RunSeconds(45 * 60);
    EXPECT_EQ(window.shownTitles, (std::vector<std::string>{"daily", "quarter"}));
    RunSeconds(20 * 60);
    EXPECT_EQ(window.shownTitles.size(), 2u) << "the daily alarm moved to tomorrow and stays there";
}

TEST_F(SchedulerTest, DaylightSavingChangesInBothDirections)
{
    // Spring forward: 01:59:59 is followed by 03:00:00; the alarm of 02:30 fires at 03:00.
    clock.Set(2026, 3, 29, 1, 59, 58);
    table.AppendAlarm("in the gap", "", "29.03.2026", "02:30:00", "0", "0");
    StartNow();
    RunSeconds(1);
    clock.Set(2026, 3, 29, 3, 0, 0);
    scheduler.Tick();
    EXPECT_EQ(window.shownTitles, std::vector<std::string>{"in the gap"});
    EXPECT_EQ(table.dates()[0], "30.03.2026");

    // Fall back: 02:00 to 03:00 comes twice; the daily alarm of 02:30 fires once.
    AlarmTable t{kDottedFormats};
    FakeAlarmWindow w;
    PlainRowList r;
    FakeClock c(2026, 10, 25, 1, 59, 59);
    t.ShowRowsIn(&r);
    Scheduler s(t, w, c);
    t.AppendAlarm("repeated hour", "", "25.10.2026", "02:30:00", "0", "0");
    s.Start(c.Now().Second());
    for (int i = 0; i < 3600; ++i) {
        c.AdvanceSeconds(1);
        s.Tick();
    }
    c.Set(2026, 10, 25, 2, 0, 0);
    for (int i = 0; i < 3600; ++i) {
        s.Tick();
        c.AdvanceSeconds(1);
    }
    EXPECT_EQ(w.shownTitles.size(), 1u);
    EXPECT_EQ(t.dates()[0], "26.10.2026");
}

TEST_F(SchedulerTest, AfterALongSuspendEachAlarmFiresOnceAndMovesToItsNextOccurrence)
{
    table.AppendAlarm("daily", "", "24.12.2026", "10:00:00", "0", "0");
    table.AppendAlarm("weekly", "", "25.12.2026", "08:00:00", "1", "0");
    table.AppendAlarm("not written as the clock writes", "", "25.12.2026", "8:00:00", "2", "0");
    StartNow();
    clock.Set(2026, 12, 27, 12, 0, 0); // woke up three days later
    scheduler.Tick();
    EXPECT_EQ(window.shownTitles, (std::vector<std::string>{"daily", "weekly"}));
    EXPECT_EQ(table.dates()[0], "28.12.2026");
    EXPECT_EQ(table.dates()[1], "01.01.2027");
    EXPECT_EQ(table.dates()[2], "25.12.2026");
}

TEST_F(SchedulerTest, RulesMoveOnByTheRuleAndPausedOrUnknownOnesNeverFire)
{
    // Thursday 24.12.2026.
    table.AppendAlarm("weekdays", "m", "24.12.2026", "10:00:00", "RRULE:FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR",
                      "0");
    table.AppendAlarm("last day", "m", "24.12.2026", "10:00:00", "RRULE:FREQ=MONTHLY;BYMONTHDAY=24,-1", "0");
    table.AppendAlarm("ended", "m", "24.12.2026", "10:00:00", "RRULE:FREQ=DAILY;UNTIL=20261224", "0");
    table.AppendAlarm("paused", "m", "24.12.2026", "10:00:00", "off:0", "0");
    table.AppendAlarm("paused rule", "m", "24.12.2026", "10:00:00", "off:RRULE:FREQ=WEEKLY;BYDAY=TH", "0");
    table.AppendAlarm("unknown", "m", "24.12.2026", "10:00:00", "RRULE:FREQ=SECONDLY", "0");
    StartNow();
    RunSeconds(5);
    EXPECT_EQ(window.shownTitles, (std::vector<std::string>{"weekdays", "last day", "ended"}));
    ASSERT_EQ(table.AlarmCount(), 5);
    EXPECT_EQ(table.titles()[1], "last day");
    EXPECT_EQ(table.dates()[0], "25.12.2026");
    EXPECT_EQ(table.dates()[1], "31.12.2026");
    for (int i = 2; i < 5; ++i)
        EXPECT_EQ(table.dates()[i], "24.12.2026") << table.titles()[i];
    EXPECT_EQ(table.periodicities()[0], "RRULE:FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR");

    // Friday fires and goes on to Monday.
    clock.Set(2026, 12, 25, 9, 59, 59);
    StartNow();
    RunSeconds(1);
    EXPECT_EQ(window.shownTitles.back(), "weekdays");
    EXPECT_EQ(table.dates()[0], "28.12.2026");
}

TEST_F(SchedulerTest, ARuleOccurrenceInTheSpringGapFiresPastItAndTheNextKeepsTheChosenTime)
{
    const char* old = std::getenv("TZ");
    const std::string kept = old ? old : "";
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
    // The clocks go from 02:00 to 03:00 on Sunday 29 March 2026.
    table.AppendAlarm("night", "m", "28.03.2026", "02:30:00", "RRULE:FREQ=WEEKLY;BYDAY=SA,SU", "0");
    clock.Set(2026, 3, 28, 2, 29, 59);
    StartNow();
    RunSeconds(1);
    EXPECT_EQ(table.dates()[0], "29.03.2026");
    EXPECT_EQ(table.times()[0], "03:30:00");
    EXPECT_EQ(table.periodicities()[0], "RRULE:FREQ=WEEKLY;BYDAY=SA,SU;BYHOUR=2;BYMINUTE=30;BYSECOND=0");
    clock.Set(2026, 3, 29, 1, 59, 59);
    StartNow();
    clock.Set(2026, 3, 29, 3, 0, 0); // the real clock's next second
    scheduler.Tick();
    RunSeconds(1800);
    EXPECT_EQ(window.shownTitles, (std::vector<std::string>{"night", "night"}));
    EXPECT_EQ(table.dates()[0], "04.04.2026");
    EXPECT_EQ(table.times()[0], "02:30:00");
    EXPECT_EQ(table.periodicities()[0], "RRULE:FREQ=WEEKLY;BYDAY=SA,SU");
    if (old)
        setenv("TZ", kept.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

TEST_F(SchedulerTest, AJumpBeyondTheLookBackRunsTheCatchUpForEveryAlarmBeforeNow)
{
    table.AppendAlarm("daily, older than the look-back", "", "24.12.2026", "10:00:00", "0", "0");
    table.AppendAlarm("once, within it", "", "01.06.2028", "08:00:00", "2", "0");
    table.AppendAlarm("after the jump", "", "01.01.2029", "08:00:00", "2", "0");
    std::vector<CatchUpResult> caughtUp;
    scheduler.SetCatchUpHandler([&](const CatchUpResult& r) { caughtUp.push_back(r); });
    StartNow();
    clock.Set(2028, 12, 1, 12, 0, 0); // 708 days on
    scheduler.Tick();
    ASSERT_EQ(caughtUp.size(), 1u);
    ASSERT_EQ(caughtUp[0].missed.size(), 2u);
    EXPECT_EQ(caughtUp[0].missed[0].title, "daily, older than the look-back");
    EXPECT_EQ(caughtUp[0].missed[1].title, "once, within it");
    EXPECT_EQ(caughtUp[0].checkedUpTo, clock.Now().Second());
    EXPECT_EQ(table.AlarmCount(), 2);
    EXPECT_EQ(table.dates()[0], "02.12.2028");
    EXPECT_EQ(table.titles()[1], "after the jump");
    EXPECT_TRUE(window.shownTitles.empty()) << "caught up, as at start, not shown";

    // Checking goes on from there, second by second.
    clock.Set(2028, 12, 2, 9, 59, 59);
    scheduler.Tick();
    RunSeconds(1);
    EXPECT_EQ(window.shownTitles, std::vector<std::string>{"daily, older than the look-back"});
    EXPECT_EQ(caughtUp.size(), 1u);
}

// A 3-hour sleep past two alarms, the late limit at its default: the one due at 07:30 is listed and
// moved on, not rung; the one due a minute before the resume rings at once, told it is late.
TEST_F(SchedulerTest, AfterASleepAnAlarmOlderThanTheLateLimitIsListedAndOnlyTheRecentOneRings)
{
    for (const int minutesLate : {1, 12}) {
        SCOPED_TRACE(minutesLate);
        AlarmTable t{kDottedFormats};
        FakeAlarmWindow w;
        FakeClock c(2026, 12, 24, 7, 0, 0);
        Scheduler s(t, w, c);
        s.SetLateLimit(30);
        std::vector<CatchUpResult> caughtUp;
        s.SetCatchUpHandler([&](const CatchUpResult& r) { caughtUp.push_back(r); });
        t.AppendAlarm("stale daily", "", "24.12.2026", "07:30:00", "0", "1");
        t.AppendAlarm("stale once", "", "24.12.2026", "08:00:00", "2", "1");
        t.AppendAlarm("recent", "", "24.12.2026",
                      TimeText(SecondOfDay(MakeWallSecond(0, 10 * 3600 - 60 * minutesLate)), kDottedFormats),
                      "2", "1");
        t.AppendAlarm("later", "", "24.12.2026", "11:00:00", "2", "1");
        s.Start(c.Now().Second());
        c.Set(2026, 12, 24, 10, 0, 0); // the machine slept 3 hours
        s.Tick();
        EXPECT_EQ(w.shownTitles, std::vector<std::string>{"recent"});
        EXPECT_EQ(w.shownLateness, std::vector<int>{minutesLate});
        ASSERT_EQ(caughtUp.size(), 1u);
        EXPECT_TRUE(caughtUp[0].whileRunning) << "the notice says it came due in a sleep or jump";
        ASSERT_EQ(caughtUp[0].missed.size(), 2u);
        EXPECT_EQ(caughtUp[0].missed[0].title, "stale daily");
        EXPECT_EQ(caughtUp[0].missed[0].movedTo, DayOf(c.Now().Second()) + 1);
        EXPECT_EQ(caughtUp[0].missed[1].title, "stale once");
        EXPECT_EQ(caughtUp[0].missed[1].movedTo, std::nullopt);
        EXPECT_EQ(t.titles(), (std::vector<std::string>{"stale daily", "later"}));
        EXPECT_EQ(t.dates()[0], "25.12.2026");
        EXPECT_TRUE(MissedAlarmsNoticeOf(caughtUp[0]).whileRunning);
        EXPECT_FALSE(MissedAlarmsNoticeOf(CatchUpAlarms(t, c.Now().Second())).whileRunning)
            << "the start's catch-up: not running";
    }
}

// Around the limit, in the short look-back and the long one, and with the limit off: an alarm late
// by exactly the limit rings, one a second more is listed; under a minute late says nothing.
TEST_F(SchedulerTest, TheLateLimitRingsUpToItsMinuteAndListsWhatIsOlder)
{
    struct Case
    {
        int limit;
        int secondsLate;
        bool rings;
        int minutesShown;
    };
    for (const Case& k :
         {Case{30, 0, true, 0}, Case{30, 59, true, 0}, Case{30, 60, true, 1}, Case{30, 30 * 60, true, 30},
          Case{30, 30 * 60 + 1, false, 0}, Case{5, 5 * 60, true, 5}, Case{5, 5 * 60 + 1, false, 0},
          Case{120, 120 * 60, true, 120}, Case{120, 120 * 60 + 1, false, 0}, Case{0, 150 * 60, true, 150},
          Case{0, 3 * 86400, true, 3 * 1440}}) {
        SCOPED_TRACE(testing::Message() << "limit " << k.limit << ", " << k.secondsLate << " s late");
        AlarmTable t{kDottedFormats};
        FakeAlarmWindow w;
        FakeClock c(2026, 12, 20, 12, 0, 0);
        Scheduler s(t, w, c);
        s.SetLateLimit(k.limit);
        int catchUps = 0;
        s.SetCatchUpHandler([&](const CatchUpResult& r) {
            ++catchUps;
            EXPECT_EQ(r.missed.size(), 1u);
        });
        t.AppendAlarm("due", "", "24.12.2026", "08:00:00", "2", "0");
        c.Set(2026, 12, 24, 7, 59, 59);
        s.Start(c.Now().Second());
        c.AdvanceSeconds(1 + k.secondsLate);
        s.Tick();
        EXPECT_EQ(w.shownTitles.size(), k.rings ? 1u : 0u);
        if (k.rings) {
            EXPECT_EQ(w.shownLateness, std::vector<int>{k.minutesShown});
        }
        EXPECT_EQ(catchUps, k.rings ? 0 : 1);
        EXPECT_EQ(t.AlarmCount(), 0) << "rung or listed, the one-off goes";
    }
}

// Lateness is real time: across the clocks going forward an alarm in the skipped hour is on time,
// and one 75 wall-clock minutes before the resume is 15 minutes late.
TEST_F(SchedulerTest, TheLateLimitCountsRealTimeAcrossTheClocksGoingForward)
{
    test::ScopedTimeZone berlin("Europe/Berlin");
    AlarmTable t{kDottedFormats};
    FakeAlarmWindow w;
    FakeClock c(2026, 3, 29, 1, 40, 0);
    Scheduler s(t, w, c);
    s.SetLateLimit(30);
    t.AppendAlarm("before the change", "", "29.03.2026", "01:45:00", "2", "0");
    t.AppendAlarm("in the gap", "", "29.03.2026", "02:30:00", "2", "0");
    s.Start(c.Now().Second());
    c.Set(2026, 3, 29, 3, 0, 0); // asleep 20 minutes of real time
    s.Tick();
    EXPECT_EQ(w.shownTitles, (std::vector<std::string>{"before the change", "in the gap"}));
    EXPECT_EQ(w.shownLateness, (std::vector<int>{15, 0}));
}

TEST_F(SchedulerTest, MoveAlarmToDropsATimeInTheDateText)
{
    table.AppendAlarm("x", "", "24.12.2026 10:00:00", "10:00:00", "0", "0");
    MoveAlarmTo(table, 0, MakeWallSecond(DayNumber(2026, 12, 31), 36000));
    EXPECT_EQ(table.dates()[0], "31.12.2026");
    EXPECT_EQ(table.times()[0], "10:00:00");
}

// A window that holds the moving on until the test says the alarm is on screen.
class LateScreen : public FakeAlarmWindow
{
public:
    void AfterShown(std::function<void()> w) override { work.push_back(std::move(w)); }
    std::vector<std::function<void()>> work;
};

TEST_F(SchedulerTest, AlarmsMoveOnOnlyOnceShownAndByIdentity)
{
    LateScreen screen;
    Scheduler late(table, screen, clock);
    table.AppendAlarm("deleted meanwhile", "m", "24.12.2026", "10:00:00", "0", "0");
    table.AppendAlarm("once", "m", "24.12.2026", "10:00:00", "2", "0");
    table.AppendAlarm("daily", "m", "24.12.2026", "10:00:00", "0", "0");
    late.Start(clock.Now().Second());
    clock.AdvanceSeconds(5);
    late.Tick();
    EXPECT_EQ(screen.shownTitles, (std::vector<std::string>{"deleted meanwhile", "once", "daily"}));
    EXPECT_EQ(table.AlarmCount(), 3) << "nothing changes before the window is on screen";
    EXPECT_EQ(rows.rows.size(), 3u);

    // The user deletes the first alarm, and adds one, before the work runs.
    table.RemoveAlarm(0);
    table.AppendAlarm("added", "m", "24.12.2026", "10:00:00", "0", "0");
    ASSERT_EQ(screen.work.size(), 1u);
    screen.work[0]();
    EXPECT_EQ(table.titles(), (std::vector<std::string>{"daily", "added"}));
    EXPECT_EQ(table.dates()[0], "25.12.2026");
    EXPECT_EQ(table.dates()[1], "24.12.2026") << "not among the fired";
    EXPECT_EQ(rows.rows.size(), 2u);
}

TEST_F(SchedulerTest, ASaveBeforeThePaintFindsTheAlarmsMovedOnAndThePaintChangesNothingMore)
{
    LateScreen screen;
    Scheduler late(table, screen, clock);
    table.AppendAlarm("once", "m", "24.12.2026", "10:00:00", "2", "0");
    table.AppendAlarm("daily", "m", "24.12.2026", "10:00:00", "0", "0");
    late.Start(clock.Now().Second());
    clock.AdvanceSeconds(5);
    late.Tick();
    ASSERT_EQ(table.AlarmCount(), 2);

    late.FinishFiring(); // what a save does first
    EXPECT_EQ(table.titles(), (std::vector<std::string>{"daily"}));
    EXPECT_EQ(table.dates()[0], "25.12.2026");

    ASSERT_EQ(screen.work.size(), 1u);
    screen.work[0](); // the paint comes after all
    EXPECT_EQ(table.titles(), (std::vector<std::string>{"daily"}));
    EXPECT_EQ(table.dates()[0], "25.12.2026") << "moved on once, not twice";
}

TEST(MsUntilMidSecond, AimsHalfWayBetweenBoundaries)
{
    for (const auto& [ms, expected] : {std::pair{0, 500}, {499, 1}, {500, 0}, {501, 999}, {999, 501}}) {
        WallTime t;
        t.millisecond = ms;
        EXPECT_EQ(MsUntilMidSecond(t), expected) << ms;
    }
}

} // namespace
} // namespace belvarin
