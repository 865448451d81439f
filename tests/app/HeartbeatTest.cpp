#include "app/Heartbeat.h"
#include "platform/SecondTimer.h"
#include "settings/Preferences.h"
#include "support/FormsFixture.h"
#include "support/Widgets.h"
#include "ui/AlarmWindow.h"
#include "ui/MainWindow.h"

#include <QEventLoop>
#include <QTest>
#include <QTimer>

namespace belvarin::test {
namespace {

// The alarm check hidden in the notification area sleeps until the second of its next work, and
// ticks every second while a window that shows the time is on screen; the autosave wakes only
// after a change.
class HeartbeatTest : public FormsFixture
{
protected:
    void SetUp() override
    {
        FormsFixture::SetUp();
        CreateForms();
        mainWindow->Activated(); // the start-up: the check runs
        mainWindow->hide();
        LetTheLoopWait();
    }
    // One pass of the loop that waits for events, as the running program's loop does between
    // them; a timer ends it.
    static void LetTheLoopWait()
    {
        QEventLoop loop;
        QTimer::singleShot(20, &loop, &QEventLoop::quit);
        loop.exec();
    }
    WallSecond Now() const { return clock->Now().Second(); }
    Heartbeat& beat() { return program->heartbeat(); }
};

TEST_F(HeartbeatTest, HiddenItSleepsUntilTheNextAlarmShownItTicksEverySecond)
{
    ASSERT_TRUE(beat().alarmTimer->isActive());
    EXPECT_EQ(beat().PlannedCheck(), Now() + 60) << "no alarm: a minute at most";

    mainWindow->table.AppendAlarm("Soon", "", "24.12.2026", "09:00:30", "2", "0");
    LetTheLoopWait();
    ASSERT_EQ(beat().PlannedCheck(), Now() + 30) << "an alarm added moves the wake";
    // The test clock maps its seconds onto the machine's from the real second it is asked in: the
    // deadline was worked out when the loop waited, at most one real second before this line.
    const std::time_t aimedAt = clock->RealSecondOf(Now() + 30);
    ASSERT_TRUE(beat().alarmTimer->Deadline());
    EXPECT_GE(*beat().alarmTimer->Deadline(), aimedAt - 1);
    EXPECT_LE(*beat().alarmTimer->Deadline(), aimedAt);

    mainWindow->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(mainWindow));
    LetTheLoopWait();
    EXPECT_EQ(beat().PlannedCheck(), std::nullopt) << "the clock on screen: every second";
    EXPECT_EQ(beat().alarmTimer->Deadline(), std::nullopt);
    EXPECT_TRUE(beat().alarmTimer->isActive());

    mainWindow->hide();
    mainWindow->table.SetField(0, AlarmTable::Time, "09:00:12");
    LetTheLoopWait();
    EXPECT_EQ(beat().PlannedCheck(), Now() + 12) << "hidden again, after a change made meanwhile";

    // The alarm's second comes: it fires in that check, its window shows the time.
    clock->AdvanceSeconds(12);
    beat().CheckAlarms();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(alarmWindow));
    LetTheLoopWait();
    EXPECT_EQ(beat().PlannedCheck(), std::nullopt) << "an alarm window on screen: every second";
    QTest::mouseClick(Child<QPushButton>(alarmWindow, "stopButton"), Qt::LeftButton);
    LetTheLoopWait();
    EXPECT_EQ(beat().PlannedCheck(), Now() + 60);
}

TEST_F(HeartbeatTest, AHeadsUpWakesItBeforeItsAlarm)
{
    mainWindow->table.AppendAlarm("Later", "", "24.12.2026", "09:05:20", "2", "0");
    program->preferences().SetInteger(Preference::headsUpMinutes, 5);
    LetTheLoopWait();
    EXPECT_EQ(beat().PlannedCheck(), Now() + 20);
    program->preferences().SetInteger(Preference::headsUpMinutes, 0);
    LetTheLoopWait();
    EXPECT_EQ(beat().PlannedCheck(), Now() + 60);
}

TEST_F(HeartbeatTest, TheAutosaveWakesOnlyAfterAChange)
{
    ASSERT_TRUE(beat().autosaveTimer->isActive()) << "the first, ten seconds after the start";
    beat().autosaveTimer->start(0); // its moment comes
    LetTheLoopWait();
    EXPECT_FALSE(beat().autosaveTimer->isActive()) << "nothing changed: nothing wakes it";

    mainWindow->table.AppendAlarm("New", "", "25.12.2026", "09:00:00", "2", "0");
    LetTheLoopWait();
    ASSERT_TRUE(beat().autosaveTimer->isActive()) << "a change: saved ten seconds on";
    EXPECT_GE(beat().autosaveTimer->remainingTime(), 9000);
    beat().autosaveTimer->start(0); // its moment comes
    LetTheLoopWait();
    EXPECT_FALSE(beat().autosaveTimer->isActive());

    program->preferences().SetInteger(Preference::snoozeMinutes, 30);
    EXPECT_TRUE(beat().autosaveTimer->isActive()) << "a preference changed";
}

} // namespace
} // namespace belvarin::test
