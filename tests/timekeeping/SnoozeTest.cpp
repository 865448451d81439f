#include "timekeeping/Snooze.h"
#include "alarms/table/AlarmOptions.h"
#include "alarms/table/AlarmTable.h"
#include "alarms/time/TextFormats.h"
#include "support/Fakes.h"
#include "support/TestFormats.h"
#include "support/TimeZone.h"
#include "timekeeping/Scheduler.h"

#include <gtest/gtest.h>

namespace belvarin {
namespace {

using test::FakeAlarmWindow;
using test::FakeClock;
using test::PlainRowList;

class SnoozeTest : public ::testing::Test
{
protected:
    void SetUp() override { table.ShowRowsIn(&rows); }

    AlarmTable table{kDottedFormats};
    PlainRowList rows;
    // Late in a second, and ten minutes before midnight: the new moment is a whole second on the next day.
    FakeClock clock{2026, 12, 31, 23, 55, 30};
};

TEST_F(SnoozeTest, TheNewAlarmCopiesTheFiredOneAtNowPlusTheDurationAndIsDeletedAfterItFires)
{
    clock.now.millisecond = 870;
    table.AppendAlarm("other", "x", "01.01.2027", "08:00:00", "0", "0");
    const EditResult r = SnoozeAlarm(table, "Tea & cake", "two\x0Blines", true, 10, clock);
    EXPECT_EQ(r.outcome, EditOutcome::Added);
    ASSERT_EQ(r.index, 1);
    const AlarmTable::Alarm a = table.AlarmAt(1);
    EXPECT_EQ(a.title, "Tea & cake");
    EXPECT_EQ(a.message, "two\x0Blines"); // the stored line break stays one
    EXPECT_EQ(a.date, "01.01.2027");
    EXPECT_EQ(a.time, "00:05:30");
    EXPECT_EQ(a.periodicity, "2");
    EXPECT_EQ(a.sound, "1");
    EXPECT_EQ(rows.rows.at(1), AlarmTable::RowText(a)); // listed at once

    EXPECT_EQ(SnoozeAlarm(table, "quiet", "m", false, 60, clock).outcome, EditOutcome::Added);
    EXPECT_EQ(table.AlarmAt(2).time, "00:55:30");
    EXPECT_EQ(table.AlarmAt(2).sound, "0");

    // It is an ordinary alarm: the scheduler fires it in its second and then removes it.
    FakeAlarmWindow window;
    Scheduler scheduler(table, window, clock);
    scheduler.Start(clock.Now().Second());
    for (int s = 0; s < 10 * 60 - 1; ++s) {
        clock.AdvanceSeconds(1);
        scheduler.Tick();
    }
    EXPECT_TRUE(window.shownTitles.empty());
    clock.AdvanceSeconds(1);
    scheduler.Tick();
    EXPECT_EQ(window.shownTitles, std::vector<std::string>{"Tea & cake"});
    EXPECT_EQ(window.message, "two\x0Blines");
    EXPECT_TRUE(window.sn);
    EXPECT_EQ(table.titles(), (std::vector<std::string>{"other", "quiet"}));
}

// Berlin's clocks go from 02:00 to 03:00 on 28 March 2027 and back from 03:00 to 02:00 on 31 October.
TEST_F(SnoozeTest, MinutesAreRealTimeAcrossAChangeOfSummerTime)
{
    ASSERT_TRUE(test::ScopedTimeZone::Installed("Europe/Berlin")) << "the tzdata package is missing";
    test::ScopedTimeZone berlin("Europe/Berlin");
    const struct
    {
        unsigned month, day;
        int minutes;
        const char* time;
    } cases[] = {
        {3, 28, 10, "03:05:00"},  // not 02:05, which that night has not
        {10, 31, 60, "02:55:00"}, // an hour after 01:55 summer time is 02:55 summer time
        {10, 31, 70, "02:05:00"}, // and ten minutes more are 02:05 winter time, not 03:05
    };
    for (const auto& c : cases) {
        clock.Set(2027, c.month, c.day, 1, 55, 0);
        ASSERT_EQ(SnoozeAlarm(table, "t", "m", false, c.minutes, clock).outcome, EditOutcome::Added);
        EXPECT_EQ(table.Field(table.AlarmCount() - 1, AlarmTable::Time), c.time)
            << c.month << " " << c.minutes;
    }
}

// In the hour the clocks go through twice the snooze counts from the pass now is in, and one that
// lands in the second pass fires there, not an hour early in the first.
TEST_F(SnoozeTest, MinutesCountFromThePassOfTheRepeatedHourNowIsIn)
{
    const struct
    {
        const char* zone;
        unsigned month, day;
        int hour, minute;
        bool laterPass;
        int minutes;
        const char* time;
        const char* periodicity;
    } cases[] = {
        {"Europe/Berlin", 10, 31, 2, 50, false, 30, "02:20:00", "+2"},
        {"America/New_York", 11, 7, 1, 55, false, 10, "01:05:00", "+2"},
        {"America/New_York", 11, 7, 1, 55, true, 10, "02:05:00", "2"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(test::ScopedTimeZone::Installed(c.zone)) << "the tzdata package is missing";
        test::ScopedTimeZone zone(c.zone);
        AlarmTable snoozed{kDottedFormats};
        clock.Set(2027, c.month, c.day, c.hour, c.minute, 0);
        clock.now.laterPass = c.laterPass;
        ASSERT_EQ(SnoozeAlarm(snoozed, "t", "m", false, c.minutes, clock).outcome, EditOutcome::Added)
            << c.zone;
        EXPECT_EQ(snoozed.AlarmAt(0).time, c.time) << c.zone << " " << c.minutes;
        EXPECT_EQ(snoozed.AlarmAt(0).periodicity, c.periodicity) << c.zone << " " << c.minutes;
    }
}

TEST_F(SnoozeTest, AnAlarmForTheSecondPassWaitsThroughTheFirst)
{
    ASSERT_TRUE(test::ScopedTimeZone::Installed("Europe/Berlin")) << "the tzdata package is missing";
    test::ScopedTimeZone berlin("Europe/Berlin");
    clock.Set(2027, 10, 31, 2, 50, 0);
    ASSERT_EQ(SnoozeAlarm(table, "t", "m", false, 30, clock).outcome, EditOutcome::Added);
    FakeAlarmWindow window;
    Scheduler scheduler(table, window, clock);
    clock.Set(2027, 10, 31, 2, 20, 0); // the first pass would come before the snooze
    scheduler.Tick();
    EXPECT_TRUE(window.shownTitles.empty());
    EXPECT_EQ(table.AlarmCount(), 1);
    clock.now.laterPass = true;
    scheduler.Tick();
    EXPECT_EQ(window.shownTitles, std::vector<std::string>{"t"});
}

TEST_F(SnoozeTest, AnOldRecordWithoutTitleOrMessageIsRefusedByTheEditorsRules)
{
    EXPECT_EQ(SnoozeAlarm(table, "", "m", false, 5, clock).outcome, EditOutcome::NoTitle);
    EXPECT_EQ(SnoozeAlarm(table, "t", "", false, 5, clock).outcome, EditOutcome::NoMessage);
    EXPECT_EQ(table.AlarmCount(), 0);
}

TEST_F(SnoozeTest, AHandEditedAlarmBeyondTheLimitsIsSnoozedWhole)
{
    const std::string title(40, 't'), message(300, 'm');
    EXPECT_EQ(SnoozeAlarm(table, title, message, false, 5, clock).outcome, EditOutcome::Added);
    EXPECT_EQ(table.titles(), std::vector<std::string>{title});
    EXPECT_EQ(table.messages(), std::vector<std::string>{message});
}

// The copy of an alarm with its own options keeps them, but its zone: its moment is local time.
TEST_F(SnoozeTest, TheCopyKeepsTheAlarmsOwnOptionsButItsZone)
{
    AlarmOptions own;
    own.soundFile = "/sounds/tea\x1F%kettle.ogg";
    own.volumePercent = 0;
    own.fadeInSeconds = 3;
    own.ringLimitMinutes = 1;
    own.snoozeMinutes = 7;
    own.timeZone = "America/New_York";
    const EditResult r = SnoozeAlarm(table, "Tea", "m", true, 7, clock, own);
    ASSERT_EQ(r.outcome, EditOutcome::Added);
    AlarmOptions kept = own;
    kept.timeZone.reset();
    EXPECT_EQ(AlarmOptionsAt(table, r.index), kept);
    EXPECT_TRUE(table.PlaysSound(r.index));
    EXPECT_EQ(table.AlarmAt(r.index).time, "00:02:30");

    // Without options the copy is stored as today, byte for byte.
    const EditResult plain = SnoozeAlarm(table, "Tea", "m", true, 7, clock, {});
    EXPECT_EQ(table.AlarmAt(plain.index).sound, "1");
}

TEST(SnoozeMinutesTest, SnoozeWithoutAChoiceUsesTheAlarmsOwnLength)
{
    AlarmOptions own;
    EXPECT_EQ(SnoozeMinutesFor(own, 10), 10);
    own.snoozeMinutes = 7;
    EXPECT_EQ(SnoozeMinutesFor(own, 10), 7);
    own.snoozeMinutes = 0; // never a snooze of no time
    EXPECT_EQ(SnoozeMinutesFor(own, 10), 10);
}

} // namespace
} // namespace belvarin
