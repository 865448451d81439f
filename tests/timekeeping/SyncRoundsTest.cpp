#include "timekeeping/SyncRounds.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace belvarin {
namespace {

constexpr WallSecond kStart = 1'000'000;

// A run of the program second by second on a clock the test moves: what happens at which second
// (from the start), and the seconds from the start at which rounds start. Each round takes
// `roundSeconds`.
using Event = std::function<void(SyncRounds&, WallSecond)>;
using Events = std::map<int, Event>;
struct SimulatedRun
{
    int intervalMinutes = 5;
    int roundSeconds = 2;
    Events events;
};

std::vector<int> RoundStarts(const SimulatedRun& run, int seconds, bool on = true)
{
    SyncRounds rounds;
    rounds.Configure(on, run.intervalMinutes, kStart);
    std::vector<int> starts;
    WallSecond ends = -1; // none while no round runs
    for (int t = 0; t <= seconds; ++t) {
        const WallSecond now = kStart + t;
        if (ends >= 0 && ends <= now) {
            rounds.Finished(now);
            ends = -1;
        }
        if (const auto event = run.events.find(t); event != run.events.end())
            event->second(rounds, now);
        if (rounds.ShouldStart(now)) {
            // The heartbeat wakes for the due second: it is never later than the start.
            rounds.Started(now);
            starts.push_back(t);
            ends = now + run.roundSeconds;
        }
    }
    return starts;
}

const auto kLoaded = [](SyncRounds& r, WallSecond now) { r.Loaded(now); };
const auto kChange = [](SyncRounds& r, WallSecond now) { r.AlarmsChanged(now); };
const auto kAsk = [](SyncRounds& r, WallSecond now) { r.Asked(now); };

TEST(SyncRoundsTest, WhenRoundsRun)
{
    Events tenChanges{{3, kLoaded}};
    for (int t = 20; t < 30; ++t)
        tenChanges[t] = kChange;
    Events endless{{0, kLoaded}};
    for (int t = 10; t < 200; t += 2)
        endless[t] = kChange;
    // What happens, the interval and a round's length, how long the run goes on, the rounds' starts.
    const auto expect = [](const char* what, SimulatedRun run, int seconds, std::vector<int> starts) {
        EXPECT_EQ(RoundStarts(run, seconds), starts) << what;
    };
    expect("nothing before the load, even when asked or changed",
           {5, 2, {{1, kAsk}, {2, kChange}, {40, kLoaded}}}, 60, {40});
    expect("at the load, then every interval from the end of the last", {1, 2, {{0, kLoaded}}}, 200,
           {0, 62, 124, 186});
    expect("ten changes in a row make one round, five seconds after the last", {5, 2, tenChanges}, 100,
           {3, 34});
    expect("a change during a round: its own round after it", {5, 10, {{0, kLoaded}, {4, kChange}}}, 60,
           {0, 10});
    expect("asked while a round runs: one more after it, not two at once",
           {5, 10, {{0, kLoaded}, {3, kAsk}, {4, kAsk}}}, 60, {0, 10});
    expect("a stream of changes holds a round back a minute at most", {60, 1, endless}, 200,
           {0, 70, 132, 194});
}

TEST(SyncRoundsTest, NoneWhileOffOrOffline)
{
    EXPECT_TRUE(RoundStarts({5, 2, {{0, kLoaded}, {10, kAsk}, {20, kChange}}}, 700, false).empty())
        << "no calendar set up";
    SimulatedRun offline{5,
                         2,
                         {{0, [](SyncRounds& r, WallSecond) { r.SetOnline(false); }},
                          {1, kLoaded},
                          {5, kAsk},
                          {30, [](SyncRounds& r, WallSecond) { r.SetOnline(true); }}}};
    EXPECT_EQ(RoundStarts(offline, 40), std::vector<int>{30}) << "what waited runs once the network is back";
    SimulatedRun switchedOn{5,
                            2,
                            {{0, kLoaded},
                             {10, [](SyncRounds& r, WallSecond now) { r.Configure(false, 5, now); }},
                             {50, [](SyncRounds& r, WallSecond now) { r.Configure(true, 5, now); }}}};
    EXPECT_EQ(RoundStarts(switchedOn, 100), (std::vector<int>{0, 50}))
        << "a calendar just set up is synced at once";
}

// The heartbeat sleeps until Due(): it says the moment of the next round, and nothing while none
// can start.
TEST(SyncRoundsTest, DueIsTheNextRoundsSecond)
{
    SyncRounds rounds;
    rounds.Configure(true, 10, kStart);
    EXPECT_FALSE(rounds.Due()) << "before the load";
    rounds.Loaded(kStart);
    ASSERT_TRUE(rounds.ShouldStart(kStart));
    rounds.Started(kStart);
    EXPECT_FALSE(rounds.Due()) << "while a round runs";
    rounds.Finished(kStart + 3);
    EXPECT_EQ(rounds.Due(), kStart + 3 + 600);
    rounds.AlarmsChanged(kStart + 100);
    EXPECT_EQ(rounds.Due(), kStart + 105);
    EXPECT_FALSE(rounds.ShouldStart(kStart + 104));
    EXPECT_TRUE(rounds.ShouldStart(kStart + 105));
    // The clock set back an hour: the next round is an interval from the new now, not an hour more.
    rounds.Started(kStart + 105);
    rounds.Finished(kStart + 106);
    EXPECT_FALSE(rounds.ShouldStart(kStart - 3600));
    EXPECT_EQ(rounds.Due(), kStart - 3600 + 600);
}

} // namespace
} // namespace belvarin
