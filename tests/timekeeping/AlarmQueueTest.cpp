#include "timekeeping/AlarmQueue.h"
#include "alarms/table/AlarmOptions.h"
#include "alarms/table/AlarmTable.h"
#include "alarms/time/TextFormats.h"
#include "support/Fakes.h"
#include "support/SchedulerFixture.h"
#include "support/TestFormats.h"
#include "timekeeping/AlarmPortTap.h"
#include "timekeeping/Scheduler.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <set>

namespace belvarin {

void PrintTo(const QueuedAlarm& a, std::ostream* os)
{
    *os << "{" << a.title << ", " << a.message << ", " << (a.sound ? "sound" : "silent") << "}";
}

namespace {

using test::FakeClock;

// The window as it is put on screen: each showing with the texts and the sound mark it had then.
// "Stop alarm" unticks the mark, so every showing starts unticked here.
class ScreenRecorder : public AlarmWindowPort
{
public:
    void SetTitle(const std::string& t) override { current.title = t; }
    void SetMessage(const std::string& m) override { current.message = m; }
    void TickSound() override { current.sound = true; }
    void SetOptions(const AlarmOptions& options) override { current.options = options; }
    void Show() override
    {
        shown.push_back(current);
        current = {};
    }
    void AfterShown(std::function<void()> work) override
    {
        ++handedOn;
        work();
    }

    QueuedAlarm current;
    std::vector<QueuedAlarm> shown;
    int handedOn = 0;
};

// The queue in front of the recorded screen: what the scheduler shows on.
struct QueueOnScreen : ScreenRecorder
{
    AlarmQueue queue{*this};
};

AlarmWindowPort& PortOf(QueueOnScreen& screen)
{
    return screen.queue;
}

class AlarmQueueTest : public test::SchedulerFixture<QueueOnScreen>
{
protected:
    AlarmQueueTest() : SchedulerFixture({2026, 12, 24, 9, 59, 58}) {}

    AlarmQueue& queue = screen.queue;
};

TEST_F(AlarmQueueTest, EveryFiredAlarmIsShownInTurn)
{
    table.AppendAlarm("first", "m1", "24.12.2026", "10:00:00", "0", "1");
    table.AppendAlarm("second", "m2", "24.12.2026", "10:00:00", "2", "0");
    table.AppendAlarm("third", "m3", "24.12.2026", "10:00:02", "1", "1");
    scheduler.Start(clock.Now().Second());
    RunSeconds(2); // 10:00:00: two alarms in one second
    EXPECT_EQ(screen.shown, (std::vector<QueuedAlarm>{{"first", "m1", true}})) << "only the first on screen";
    EXPECT_EQ(screen.handedOn, 1) << "the window says when the moving on runs";
    EXPECT_EQ(table.titles(), (std::vector<std::string>{"first", "third"})) << "each moves on as it fires";
    EXPECT_EQ(table.dates()[0], "25.12.2026");

    RunSeconds(2); // 10:00:02: fires while the first is still on screen, and waits
    EXPECT_EQ(screen.shown.size(), 1u);
    EXPECT_EQ(table.dates()[1], "31.12.2026");

    ASSERT_TRUE(queue.Done());
    ASSERT_TRUE(queue.Done());
    // With the moment it rang for, which names the occurrence to the calendar sync.
    EXPECT_EQ(
        *queue.Current(),
        (QueuedAlarm{"third", "m3", true, 0, {}, InstantOf(MakeWallSecond(DayNumber(2026, 12, 24), 36002))}));
    EXPECT_FALSE(queue.Done()) << "none left: the window hides";
    EXPECT_EQ(screen.shown, (std::vector<QueuedAlarm>{
                                {"first", "m1", true}, {"second", "m2", false}, {"third", "m3", true}}));
    EXPECT_EQ(queue.Current(), nullptr);
    EXPECT_FALSE(queue.Done()) << "done with nothing on screen changes nothing";
    EXPECT_EQ(screen.shown.size(), 3u);

    table.AppendAlarm("later", "m4", "24.12.2026", "10:00:03", "2", "0");
    RunSeconds(1);
    EXPECT_EQ(screen.shown.back(), (QueuedAlarm{"later", "m4", false})) << "an empty queue shows at once";
}

TEST_F(AlarmQueueTest, ManyInOneSecondPutOnlyTheFirstOnScreen)
{
    for (int i = 0; i < 10000; ++i)
        table.AppendAlarm("a" + std::to_string(i), "", "24.12.2026", "10:00:00", "2", i % 2 ? "1" : "0");
    scheduler.Start(clock.Now().Second());
    RunSeconds(2);
    EXPECT_EQ(screen.shown, (std::vector<QueuedAlarm>{{"a0", "", false}}));
    for (int i = 1; i < 10000; ++i) {
        ASSERT_TRUE(queue.Done());
        ASSERT_EQ(screen.shown.back(), (QueuedAlarm{"a" + std::to_string(i), "", i % 2 == 1}));
    }
    EXPECT_FALSE(queue.Done());
    EXPECT_EQ(table.AlarmCount(), 0);
}

// Each alarm goes on screen with the options it had when it fired, also when it waited behind another
// while its row moved on and was changed, and the taps hand them on to the window and the desktop.
TEST(AlarmQueueOptionsTest, EachAlarmIsShownWithTheOptionsItHadWhenItFired)
{
    AlarmTable table{kDottedFormats};
    ScreenRecorder screen;
    std::vector<AlarmOptions> heard;
    AlarmPortTap onScreen(screen, [&](const QueuedAlarm& a) { heard.push_back(a.options); });
    AlarmQueue queue(onScreen);
    FakeClock clock{2026, 12, 24, 9, 59, 59};
    Scheduler scheduler(table, queue, clock);
    AlarmOptions tea;
    tea.soundFile = "/sounds/bell one.ogg";
    tea.volumePercent = 30;
    tea.fadeInSeconds = 4;
    tea.ringLimitMinutes = 2;
    tea.snoozeMinutes = 7;
    AlarmOptions train;
    train.soundFile = "/sounds/horn.wav";
    train.volumePercent = 100;
    table.AppendAlarm("plain", "m0", "24.12.2026", "10:00:00", "1", "1");
    table.AppendAlarm("tea", "m1", "24.12.2026", "10:00:00", "1", "1");
    SetAlarmOptions(table, 1, tea);
    table.AppendAlarm("train", "m2", "24.12.2026", "10:00:00", "1", "1");
    SetAlarmOptions(table, 2, train);
    scheduler.Start(clock.Now().Second());
    clock.AdvanceSeconds(1);
    scheduler.Tick();
    ASSERT_EQ(screen.shown.size(), 1u);
    EXPECT_TRUE(screen.shown[0].options.Empty());
    // The waiting ones' rows have moved on a week; one is changed before it goes on screen.
    ASSERT_EQ(table.dates()[1], "31.12.2026");
    SetAlarmOptions(table, 1, {});
    ASSERT_TRUE(queue.Done());
    ASSERT_TRUE(queue.Done());
    ASSERT_EQ(screen.shown.size(), 3u);
    EXPECT_EQ(screen.shown[1].options, tea);
    EXPECT_EQ(screen.shown[2].options, train);
    EXPECT_EQ(heard, (std::vector<AlarmOptions>{{}, tea, train}));
}

// Stopped on another computer while it waited behind another alarm: that occurrence is dropped
// unseen and unheard; other occurrences, other alarms and the one on screen stay.
TEST(AlarmQueueStoppedElsewhereTest, TheSameOccurrenceWaitingIsDropped)
{
    ScreenRecorder screen;
    AlarmQueue queue(screen);
    std::vector<int> waiting;
    queue.OnWaitingChanged([&](int n) { waiting.push_back(n); });
    const auto fire = [&](const std::string& title, const std::string& uid, std::time_t occurrence) {
        AlarmOptions options;
        if (!uid.empty())
            options.syncId = uid;
        queue.SetTitle(title);
        queue.TickSound();
        queue.SetOptions(options);
        queue.SetOccurrence(occurrence);
        queue.Show();
    };
    fire("tea", "tea-uid", 100);
    fire("coffee", "coffee-uid", 100);
    fire("coffee tomorrow", "coffee-uid", 200);
    fire("bread", "", 100);
    fire("coffee again", "coffee-uid", 100);
    EXPECT_EQ(queue.SyncIds(), (std::set<std::string>{"tea-uid", "coffee-uid"}));
    waiting.clear();

    EXPECT_EQ(queue.DropWaiting("tea-uid", 100), 0) << "the one on screen says it was stopped";
    EXPECT_EQ(queue.DropWaiting("coffee-uid", 300), 0);
    EXPECT_TRUE(waiting.empty());
    EXPECT_EQ(queue.DropWaiting("coffee-uid", 100), 2);
    EXPECT_EQ(waiting, (std::vector<int>{2}));
    EXPECT_EQ(queue.Waiting(), 2);
    ASSERT_EQ(queue.Current()->title, "tea");
    ASSERT_TRUE(queue.Done());
    ASSERT_TRUE(queue.Done());
    EXPECT_FALSE(queue.Done());
    std::vector<std::string> titles;
    for (const QueuedAlarm& a : screen.shown)
        titles.push_back(a.title);
    EXPECT_EQ(titles, (std::vector<std::string>{"tea", "coffee tomorrow", "bread"}));
    EXPECT_TRUE(queue.SyncIds().empty());
}

// The desktop hears of every alarm that fires (in front of the queue) and of every alarm that goes on
// screen (behind it), each after the window has been asked to show it.
TEST(AlarmPortTapTest, EachShowingIsHeardAfterThePortBehindGotIt)
{
    AlarmTable table{kDottedFormats};
    ScreenRecorder screen;
    std::vector<std::string> events;
    AlarmPortTap onScreen(screen, [&](const QueuedAlarm& a) {
        events.push_back("on screen " + a.title + (a.sound ? " sound" : "") + " after " +
                         std::to_string(screen.shown.size()) + " shown");
    });
    AlarmQueue queue(onScreen);
    AlarmPortTap fired(queue,
                       [&](const QueuedAlarm& a) { events.push_back("fired " + a.title + "/" + a.message); });
    FakeClock clock{2026, 12, 24, 9, 59, 59};
    Scheduler scheduler(table, fired, clock);
    table.AppendAlarm("first", "m1", "24.12.2026", "10:00:00", "2", "1");
    table.AppendAlarm("second", "m2", "24.12.2026", "10:00:00", "2", "0");
    scheduler.Start(clock.Now().Second());
    clock.AdvanceSeconds(1);
    scheduler.Tick();
    ASSERT_TRUE(queue.Done());
    EXPECT_FALSE(queue.Done());
    EXPECT_EQ(events, (std::vector<std::string>{"on screen first sound after 1 shown", "fired first/m1",
                                                "fired second/m2", "on screen second after 2 shown"}));
    EXPECT_EQ(screen.handedOn, 1) << "the moving on still waits for the window";
}

} // namespace
} // namespace belvarin
