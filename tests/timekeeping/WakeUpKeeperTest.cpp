#include "timekeeping/WakeUps.h"

#include "alarms/table/AlarmTable.h"
#include "alarms/time/TextFormats.h"
#include "support/Fakes.h"
#include "support/TestFormats.h"
#include "support/TimeZone.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace belvarin {
namespace {

using test::FakeClock;

// What the keeper asked of the machine, in order.
class RecordingWakeUps : public WakeUpPort
{
public:
    void Schedule(std::time_t instant) override { calls.push_back("at " + std::to_string(instant)); }
    void Clear() override { calls.push_back("clear"); }
    std::vector<std::string> calls;
};

// 24 December 2026 09:30 UTC, as seconds since the epoch.
constexpr std::time_t kNine30 = 1798104600;

std::string At(std::time_t instant)
{
    return "at " + std::to_string(instant);
}

class WakeUpKeeperTest : public ::testing::Test
{
protected:
    void Add(const char* title, int minutesFromNow, const char* periodicity = "2")
    {
        const WallSecond moment = clock.Now().Second() + minutesFromNow * 60;
        table.AppendAlarm(title, "msg", DateText(DayOf(moment), kDottedFormats),
                          TimeText(SecondOfDay(moment), kDottedFormats), periodicity, "0");
    }

    test::ScopedTimeZone utc{"UTC"};
    FakeClock clock{2026, 12, 24, 9, 30};
    AlarmTable table{kDottedFormats};
    RecordingWakeUps port;
};

// One wake-up a minute before the next alarm that will fire: not the one turned off, not one whose
// time does not read; it moves when an earlier alarm comes and when the next one goes.
TEST_F(WakeUpKeeperTest, OneWakeUpAMinuteBeforeTheNextAlarmThatWillFireMovedWhenItChanges)
{
    Add("Later", 120);
    Add("Off", 30, "off:0");
    table.AppendAlarm("Unreadable", "msg", "24.12.2026", "nine", "2", "0");
    WakeUpKeeper keeper(table, clock, &port);
    keeper.Update();
    EXPECT_EQ(port.calls, (std::vector<std::string>{At(kNine30 + 120 * 60 - 60)}));
    keeper.Update();
    EXPECT_EQ(port.calls.size(), 1u) << "nothing changed, nothing asked";

    Add("Sooner", 10);
    keeper.Update();
    EXPECT_EQ(port.calls.back(), At(kNine30 + 10 * 60 - 60)) << "moved to the earlier alarm";
    table.RemoveAlarm(table.AlarmCount() - 1);
    keeper.Update();
    EXPECT_EQ(port.calls.back(), At(kNine30 + 120 * 60 - 60)) << "back when it went";
    table.RemoveAlarm(0);
    keeper.Update();
    EXPECT_EQ(port.calls.back(), "clear") << "no alarm that will fire is left";
    EXPECT_FALSE(keeper.Scheduled());
}

// The next alarm's moment passes (it fired and was removed, or stays unchanged in a table the check
// has not touched yet): the wake-up moves to the one after it.
TEST_F(WakeUpKeeperTest, TheAlarmThatWentLeavesTheWakeUpToTheNext)
{
    Add("First", 5);
    Add("Second", 65);
    WakeUpKeeper keeper(table, clock, &port);
    keeper.Update();
    clock.AdvanceSeconds(5 * 60);
    keeper.Update();
    EXPECT_EQ(port.calls, (std::vector<std::string>{At(kNine30 + 4 * 60), At(kNine30 + 64 * 60)}));
}

// An alarm less than a minute ahead is woken for at its own instant, never in the past.
TEST_F(WakeUpKeeperTest, AnAlarmWithinTheMinuteIsWokenForAtItsInstant)
{
    clock.AdvanceSeconds(-30);
    Add("Soon", 1); // 09:30:30
    WakeUpKeeper keeper(table, clock, &port);
    keeper.Update();
    EXPECT_EQ(port.calls, (std::vector<std::string>{At(kNine30 + 30)}));
}

// The wake-up is cleared at exit (Stop, or the keeper going) and when waking is turned off; turned
// on again it comes back.
TEST_F(WakeUpKeeperTest, ClearedAtExitAndWhenTurnedOff)
{
    Add("Tea", 30);
    {
        WakeUpKeeper keeper(table, clock, &port);
        keeper.Update();
        EXPECT_EQ(keeper.Status(), WakeStatus::Waking);
        keeper.SetEnabled(false);
        EXPECT_EQ(keeper.Status(), WakeStatus::TurnedOff);
        keeper.Update();
        keeper.SetEnabled(true);
        EXPECT_EQ(port.calls,
                  (std::vector<std::string>{At(kNine30 + 29 * 60), "clear", At(kNine30 + 29 * 60)}));
        keeper.Stop();
        Add("After the stop", 5);
        keeper.Update();
    }
    EXPECT_EQ(port.calls.back(), "clear");
    EXPECT_EQ(port.calls.size(), 4u) << "one clear at exit, and nothing after it";
    port.calls.clear();
    {
        WakeUpKeeper keeper(table, clock, &port);
        keeper.Update();
    }
    EXPECT_EQ(port.calls, (std::vector<std::string>{At(kNine30 + 4 * 60), "clear"})) << "the keeper going";
}

// Nothing to wake the machine: the status says so, and nothing is asked.
TEST_F(WakeUpKeeperTest, WithoutAPortTheStatusSaysSo)
{
    Add("Tea", 30);
    WakeUpKeeper keeper(table, clock, nullptr);
    keeper.Update();
    EXPECT_EQ(keeper.Status(), WakeStatus::NothingOffers);
    keeper.SetEnabled(false);
    EXPECT_EQ(keeper.Status(), WakeStatus::TurnedOff);
}

// A wake-up that came is spent: the next is made even when the alarm is the same.
TEST_F(WakeUpKeeperTest, ASpentWakeUpIsMadeAgain)
{
    Add("Tea", 30);
    WakeUpKeeper keeper(table, clock, &port);
    keeper.Update();
    keeper.WakeUpSpent();
    EXPECT_EQ(port.calls, (std::vector<std::string>{At(kNine30 + 29 * 60), At(kNine30 + 29 * 60)}));
}

} // namespace
} // namespace belvarin
