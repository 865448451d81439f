#include "app/SyncRun.h"

#include "alarms/table/AlarmOptions.h"
#include "app/Heartbeat.h"
#include "desktop/CalendarSync.h"
#include "settings/Preferences.h"
#include "support/FormsFixture.h"
#include "support/Widgets.h"
#include "timekeeping/AlarmQueue.h"
#include "ui/AlarmWindow.h"
#include "ui/MainWindow.h"

#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <memory>

namespace belvarin::test {
namespace {

AlarmOptions WithSyncId(const std::string& uid)
{
    AlarmOptions options;
    options.syncId = uid;
    return options;
}

// Refused at once on this machine: no test reaches the network.
const std::string kLocalCalendar = "http://127.0.0.1:9/calendars/alarms/";

// The calendar sync in the running program, hidden in the notification area.
class SyncRunTest : public FormsFixture
{
protected:
    void SetUp() override
    {
        FormsFixture::SetUp();
        CreateForms();
        mainWindow->Activated(); // the start-up: the load, then the check runs
        mainWindow->hide();
        LetTheLoopWait();
    }
    static void LetTheLoopWait()
    {
        QEventLoop loop;
        QTimer::singleShot(20, &loop, &QEventLoop::quit);
        loop.exec();
    }
    WallSecond Now() const { return clock->Now().Second(); }
    Heartbeat& beat() { return program->heartbeat(); }
    SyncRun& sync() { return program->sync(); }
    // A round's end with nothing changed but what `fill` sets.
    void Deliver(const std::function<void(SyncResult&)>& fill)
    {
        auto result = std::make_shared<SyncResult>();
        result->snapshot = mainWindow->table;
        result->theirs = mainWindow->table;
        fill(*result);
        sync().TakeResult(result);
    }
    static std::chrono::system_clock::time_point At(int hour, int minute, int second)
    {
        return std::chrono::system_clock::from_time_t(
            InstantOf(MakeWallSecond(DayNumber(2026, 12, 24), hour * 3600 + minute * 60 + second)));
    }
};

// The next round is one more thing the sleeping check wakes for, a few seconds after a change; no
// timer of its own ticks, and without a calendar nothing runs.
TEST_F(SyncRunTest, TheSleepingCheckWakesForTheRoundAfterAChange)
{
    int rounds = 0;
    QObject::connect(&sync(), &SyncRun::stateChanged, &sync(), [this, &rounds] {
        if (!sync().Running())
            ++rounds;
    });
    mainWindow->table.AppendAlarm("Tomorrow", "", "25.12.2026", "09:00:00", "2", "0");
    LetTheLoopWait();
    EXPECT_EQ(beat().PlannedCheck(), Now() + 60) << "no calendar: no round";
    EXPECT_EQ(rounds, 0);

    program->preferences().SetText(Preference::syncUrl, kLocalCalendar);
    ASSERT_TRUE(sync().On());
    LetTheLoopWait();
    beat().CheckAlarms();
    ASSERT_TRUE(WaitFor([&] { return rounds == 1; })) << "a calendar just set up is synced at once";
    LetTheLoopWait();
    EXPECT_EQ(beat().PlannedCheck(), Now() + 60) << "the next regular round is five minutes on";

    mainWindow->table.SetField(0, AlarmTable::Title, "Tomorrow, changed");
    LetTheLoopWait();
    EXPECT_EQ(beat().PlannedCheck(), Now() + SyncRounds::kAfterChangeSeconds) << "a change goes up soon";
    clock->AdvanceSeconds(SyncRounds::kAfterChangeSeconds);
    beat().CheckAlarms();
    ASSERT_TRUE(WaitFor([&] { return rounds == 2; }));
    LetTheLoopWait();
    EXPECT_EQ(beat().PlannedCheck(), Now() + 60);

    program->preferences().SetText(Preference::syncUrl, "http://calendar.example/alarms/");
    EXPECT_FALSE(sync().On()) << "plain http to another machine";
    mainWindow->table.SetField(0, AlarmTable::Title, "Tomorrow, changed again");
    LetTheLoopWait();
    clock->AdvanceSeconds(SyncRounds::kAfterChangeSeconds);
    beat().CheckAlarms();
    LetTheLoopWait();
    EXPECT_EQ(rounds, 2);
}

// Stopped on another computer: the alarm on screen of the same calendar alarm and occurrence goes
// quiet and says so, and stays until dealt with; any other alarm or occurrence rings on.
TEST_F(SyncRunTest, AStopElsewhereQuietsTheSameOccurrenceOnScreenOnly)
{
    mainWindow->table.AppendAlarm("Tea", "Kettle", "24.12.2026", "09:00:10", "2", "0");
    SetAlarmOptions(mainWindow->table, 0, WithSyncId("tea-uid"));
    mainWindow->table.SetField(0, AlarmTable::Sound, SoundFieldWith(true, WithSyncId("tea-uid")));
    clock->AdvanceSeconds(10);
    beat().CheckAlarms();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(alarmWindow));
    ASSERT_TRUE(player->playing);
    const auto stoppedElsewhere = [this](std::string uid, std::chrono::system_clock::time_point when) {
        Deliver([&](SyncResult& r) { r.stoppedElsewhere.push_back({uid, when}); });
    };
    stoppedElsewhere("tea-uid", At(8, 0, 10));
    stoppedElsewhere("coffee-uid", At(9, 0, 10));
    EXPECT_TRUE(player->playing) << "another occurrence, another alarm";
    EXPECT_EQ(alarmWindow->TitleLineNote(), QString());

    stoppedElsewhere("tea-uid", At(9, 0, 10));
    EXPECT_FALSE(player->playing);
    EXPECT_EQ(alarmWindow->TitleLineNote(), "Stopped on another computer");
    EXPECT_TRUE(alarmWindow->isVisible()) << "it stays until dealt with";
    QTest::mouseClick(Child<QPushButton>(alarmWindow, "stopButton"), Qt::LeftButton);
    EXPECT_FALSE(alarmWindow->isVisible());
}

// Stopped on another computer while it waited behind the alarm on screen: it is never shown nor
// rung here; the one on screen rings on, and "Stop alarm" hides the window.
TEST_F(SyncRunTest, AStopElsewhereDropsTheSameOccurrenceWaitingBehind)
{
    mainWindow->table.AppendAlarm("Tea", "Kettle", "24.12.2026", "09:00:10", "2", "0");
    mainWindow->table.AppendAlarm("Coffee", "Beans", "24.12.2026", "09:00:10", "2", "0");
    SetAlarmOptions(mainWindow->table, 0, WithSyncId("tea-uid"));
    SetAlarmOptions(mainWindow->table, 1, WithSyncId("coffee-uid"));
    clock->AdvanceSeconds(10);
    beat().CheckAlarms();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(alarmWindow));
    ASSERT_EQ(Child<QLabel>(alarmWindow, "titleLabel")->text(), "Tea");
    ASSERT_EQ(Child<QLabel>(alarmWindow, "waitingLabel")->text(), "1 more");
    Deliver([&](SyncResult& r) { r.stoppedElsewhere.push_back({"coffee-uid", At(9, 0, 10)}); });
    EXPECT_EQ(alarmWindow->TitleLineNote(), QString()) << "the one on screen was not stopped";
    EXPECT_FALSE(Child<QLabel>(alarmWindow, "waitingLabel")->isVisible());
    QTest::mouseClick(Child<QPushButton>(alarmWindow, "stopButton"), Qt::LeftButton);
    EXPECT_FALSE(alarmWindow->isVisible()) << "the coffee stopped elsewhere came on screen";
}

// A snoozed calendar alarm comes back as an alarm of its own, not a second one under its id.
TEST_F(SyncRunTest, ASnoozedCopyDoesNotTakeTheCalendarAlarmsId)
{
    mainWindow->table.AppendAlarm("Tea", "Kettle", "24.12.2026", "09:00:10", "2", "0");
    SetAlarmOptions(mainWindow->table, 0, WithSyncId("tea-uid"));
    clock->AdvanceSeconds(10);
    beat().CheckAlarms();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(alarmWindow));
    ASSERT_TRUE(alarmWindow->SnoozeFor(5))
        << (messages.empty() ? QString() : messages.back().text).toStdString();
    ASSERT_EQ(mainWindow->table.AlarmCount(), 2);
    int withId = 0;
    for (int i = 0; i < 2; ++i)
        withId += AlarmOptionsAt(mainWindow->table, i).syncId == std::optional<std::string>("tea-uid");
    EXPECT_EQ(withId, 1);
}

// Alarms changed on both sides are told once for the round that found them.
TEST_F(SyncRunTest, ConflictsAreToldOncePerRound)
{
    Deliver([](SyncResult& r) { r.report.conflicts = 2; });
    ASSERT_EQ(messages.size(), 1u);
    Deliver([](SyncResult& r) { r.report.sentUp = 1; });
    EXPECT_EQ(messages.size(), 1u);
    ASSERT_TRUE(sync().Last());
    EXPECT_EQ(sync().Last()->sentUp, 1);
}

} // namespace
} // namespace belvarin::test
