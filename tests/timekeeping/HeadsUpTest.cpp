#include "timekeeping/HeadsUp.h"

#include "alarms/repeats/StoredRepeat.h"
#include "alarms/table/AlarmTable.h"
#include "alarms/time/TextFormats.h"
#include "support/Fakes.h"
#include "support/TestFormats.h"
#include "support/TimeZone.h"

#include <gtest/gtest.h>

#include <ctime>

namespace belvarin {
namespace {

using test::FakeClock;

// A clock whose elapsed time and wall-clock time part: an hour is skipped (summer time) `jumpAt`
// seconds of elapsed time from now.
class JumpingClock : public FakeClock
{
public:
    using FakeClock::FakeClock;
    WallSecond SecondAfter(int seconds) const override
    {
        return Now().Second() + seconds + (seconds >= jumpAt ? 3600 : 0);
    }
    int jumpAt = 1 << 30;
};

class HeadsUpTest : public ::testing::Test
{
protected:
    void Add(const char* title, WallSecond moment, const char* periodicity = "2")
    {
        table.AppendAlarm(title, "msg", DateText(DayOf(moment), kDottedFormats),
                          TimeText(SecondOfDay(moment), kDottedFormats), periodicity, "0");
    }
    // The titles announced by each check while the clock steps a second at a time, `seconds` times.
    std::vector<std::string> Run(int seconds)
    {
        std::vector<std::string> titles;
        for (int s = 0; s < seconds; ++s) {
            clock.AdvanceSeconds(1);
            for (const HeadsUpAlarm& a : headsUp.Check())
                titles.push_back(a.title);
        }
        return titles;
    }
    WallSecond Now() const { return clock.Now().Second(); }

    AlarmTable table{kDottedFormats};
    JumpingClock clock{2027, 3, 28, 1, 0, 0};
    HeadsUp headsUp{table, clock};
};

TEST_F(HeadsUpTest, EachAlarmOnceAtItsLeadAndNoneForOneAlreadyInside)
{
    headsUp.SetLeadMinutes(10);
    Add("inside at start", Now() + 5 * 60);
    Add("later", Now() + 10 * 60 + 30);
    Add("same second", Now() + 10 * 60 + 30, "0");
    EXPECT_TRUE(headsUp.Check().empty()); // the first check only marks the start

    // 29 s: nothing yet; the 30th second is the lead before "later".
    EXPECT_EQ(Run(29), std::vector<std::string>{});
    clock.AdvanceSeconds(1);
    const std::vector<HeadsUpAlarm> due = headsUp.Check();
    ASSERT_EQ(due.size(), 2u);
    EXPECT_EQ(due[0].title, "later");
    EXPECT_FALSE(due[0].recurring);
    EXPECT_EQ(due[0].moment, Now() + 600);
    EXPECT_EQ(due[1].title, "same second");
    EXPECT_TRUE(due[1].recurring);

    // Added with less than the lead to go: none; added with more: its own.
    Add("added inside", Now() + 9 * 60);
    Add("added outside", Now() + 10 * 60 + 5);
    EXPECT_EQ(Run(20 * 60), std::vector<std::string>{"added outside"});
}

TEST_F(HeadsUpTest, OffSaysNothingAndANewLeadStartsAfresh)
{
    Add("soon", Now() + 5 * 60 + 3);
    headsUp.Check();
    EXPECT_EQ(Run(10), std::vector<std::string>{}); // off
    headsUp.SetLeadMinutes(15);                     // "soon" is inside the new lead already
    headsUp.Check();
    EXPECT_EQ(Run(10 * 60), std::vector<std::string>{});
}

TEST_F(HeadsUpTest, TheLeadIsElapsedTimeAcrossAClockChange)
{
    // In 5 minutes of elapsed time the clock reads an hour more: an alarm at 02:05 wall time is
    // announced now, not an hour before.
    clock.jumpAt = 5 * 60;
    headsUp.SetLeadMinutes(5);
    headsUp.Check();
    Add("after the jump", Now() + 3600 + 5 * 60 + 2);
    EXPECT_EQ(Run(2), std::vector<std::string>{"after the jump"});
}

// A clock that counts real time and reads it in the local zone, passes included.
class ZoneClock : public Clock
{
public:
    explicit ZoneClock(std::time_t start) : real(start) {}
    WallTime Now() const override
    {
        const LocalMoment m = LocalMomentAt(real);
        WallTime t;
        t.day = DayOf(m.second);
        t.secondOfDay = SecondOfDay(m.second);
        t.laterPass = m.laterPass;
        return t;
    }
    WallSecond SecondAfter(int seconds) const override { return MomentAfter(seconds).second; }
    LocalMoment MomentAfter(int seconds) const override { return LocalMomentAt(real + seconds); }
    std::time_t real;
};

// Berlin's clocks go back from 03:00 to 02:00 on 31 October 2027. Ten minutes before 02:20 of the
// second pass is 02:10 of the second pass, not of the first; an alarm for the first pass has its
// heads-up there only.
TEST(HeadsUpPassTest, TheHeadsUpComesInThePassTheAlarmIsMeantFor)
{
    ASSERT_TRUE(test::ScopedTimeZone::Installed("Europe/Berlin")) << "the tzdata package is missing";
    test::ScopedTimeZone berlin("Europe/Berlin");
    const WallSecond twenty = MakeWallSecond(DayNumber(2027, 10, 31), 2 * 3600 + 20 * 60);
    AlarmTable table{kDottedFormats};
    table.AppendAlarm("first", "m", "31.10.2027", "02:20:00", "2", "0");
    table.AppendAlarm("second", "m", "31.10.2027", "02:20:00", std::string(kLaterPassOnce), "0");
    ZoneClock clock(InstantOf({twenty - 3600}));
    HeadsUp headsUp{table, clock};
    headsUp.SetLeadMinutes(10);
    headsUp.Check();
    std::vector<std::pair<std::string, std::time_t>> announced;
    for (int s = 0; s < 3 * 3600; ++s) {
        ++clock.real;
        for (const HeadsUpAlarm& a : headsUp.Check())
            announced.emplace_back(a.title, clock.real);
    }
    EXPECT_EQ(announced, (std::vector<std::pair<std::string, std::time_t>>{
                             {"first", InstantOf({twenty, false}) - 600},
                             {"second", InstantOf({twenty, true}) - 600},
                         }));
}

TEST_F(HeadsUpTest, AfterASuspendTheAlarmsStillAheadGetTheirsAndTheDueOnesNone)
{
    headsUp.SetLeadMinutes(30);
    headsUp.Check();
    Add("due during the gap", Now() + 31 * 60);
    Add("still ahead", Now() + 50 * 60);
    Add("far", Now() + 90 * 60);
    clock.AdvanceSeconds(40 * 60); // the machine slept through a heads-up and an alarm
    std::vector<std::string> titles;
    for (const HeadsUpAlarm& a : headsUp.Check())
        titles.push_back(a.title);
    EXPECT_EQ(titles, std::vector<std::string>{"still ahead"});
}

TEST_F(HeadsUpTest, AnAnnouncedAlarmIsFoundAgainOnlyAsItWas)
{
    headsUp.SetLeadMinutes(5);
    headsUp.Check();
    Add("first", Now() + 5 * 60 + 1);
    Add("daily", Now() + 5 * 60 + 1, "0");
    clock.AdvanceSeconds(1);
    const std::vector<HeadsUpAlarm> due = headsUp.Check();
    ASSERT_EQ(due.size(), 2u);
    table.RemoveAlarm(0);
    EXPECT_EQ(IndexOfAnnounced(table, due[0]), -1);
    EXPECT_EQ(IndexOfAnnounced(table, due[1]), 0);
    table.SetField(0, AlarmTable::Date, DateText(DayOf(Now()) + 1, kDottedFormats)); // moved on since
    EXPECT_EQ(IndexOfAnnounced(table, due[1]), -1);
}

TEST_F(HeadsUpTest, EveryRepeatIsSkippedAndAnAlarmThatWillNotFireGetsNone)
{
    const struct
    {
        const char* line;
        bool announced;
        bool recurring; // "skip" rather than "cancel"
    } cases[] = {
        {"0", true, true},
        {"1", true, true},
        {"RRULE:FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR", true, true},
        {"RRULE:FREQ=MONTHLY;BYMONTHDAY=-1", true, true},
        {"RRULE:FREQ=DAILY;INTERVAL=2;UNTIL=20300101", true, true},
        {"2", true, false},
        {"7", true, false}, // fires and stays where it is: no next time to skip
        {"off:0", false, false},
        {"off:2", false, false},
        {"off:RRULE:FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR", false, false},
        {"RRULE:FREQ=SOMETIMES", false, false},
        {"RRULE:FREQ=DAILY;COUNT=3", false, false},
    };
    headsUp.SetLeadMinutes(5);
    headsUp.Check();
    for (const auto& c : cases)
        Add(c.line, Now() + 5 * 60 + 1, c.line);
    clock.AdvanceSeconds(1);
    std::vector<std::pair<std::string, bool>> got, wanted;
    for (const HeadsUpAlarm& a : headsUp.Check())
        got.emplace_back(a.title, a.recurring);
    for (const auto& c : cases)
        if (c.announced)
            wanted.emplace_back(c.line, c.recurring);
    EXPECT_EQ(got, wanted);
}

} // namespace
} // namespace belvarin
