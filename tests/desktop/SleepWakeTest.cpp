#include "alarms/table/AlarmTable.h"
#include "alarms/time/TextFormats.h"
#include "desktop/DesktopSession.h"
#include "desktop/SleepInhibitor.h"
#include "settings/Preferences.h"
#include "support/Fakes.h"
#include "support/PrivateBus.h"
#include "support/StandInSleepServices.h"
#include "support/TestFormats.h"
#include "support/TimeZone.h"
#include "timekeeping/AlarmQueue.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace belvarin {
namespace {

// 24 December 2026 09:30 UTC, as seconds since the epoch.
constexpr qulonglong kNine30 = 1798104600;

// Runs the loop until the condition holds, or for at most `ms`.
bool Until(const std::function<bool()>& condition, int ms = 3000)
{
    QElapsedTimer t;
    t.start();
    while (!condition() && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return condition();
}

void Settle(int ms = 200)
{
    Until([] { return false; }, ms);
}

QString Name(const char* what)
{
    static int names = 0;
    return QStringLiteral("%1%2").arg(QLatin1String(what)).arg(++names);
}

// An alarm clock that records what it is asked, for the session without a power manager.
class RecordingAlarmClock : public WakeUpPort
{
public:
    explicit RecordingAlarmClock(QStringList& calls) : m_calls(calls) {}
    void Schedule(std::time_t instant) override { m_calls << QStringLiteral("alarm clock %1").arg(instant); }
    void Clear() override { m_calls << QStringLiteral("alarm clock cleared"); }

private:
    QStringList& m_calls;
};

// The desktop session over a private session bus with a stand-in power manager, and a private
// system bus with a stand-in logind.
class SleepWakeTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "sleep_wake_tests";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            new QCoreApplication(argc, argv);
    }
    void SetUp() override
    {
        ASSERT_FALSE(sessionBus.Address().isEmpty());
        ASSERT_FALSE(systemBus.Address().isEmpty());
        client = QDBusConnection::connectToBus(sessionBus.Address(), Name("client"));
        ASSERT_TRUE(client.isConnected());
    }
    void TearDown() override { session.reset(); }

    void Add(const char* title, int minutesFromNine30, const char* periodicity = "2")
    {
        const WallSecond moment =
            MakeWallSecond(DayNumber(2026, 12, 24), 9 * 3600 + 30 * 60) + minutesFromNine30 * 60;
        table.AppendAlarm(title, "msg", DateText(DayOf(moment), kDottedFormats),
                          TimeText(SecondOfDay(moment), kDottedFormats), periodicity, "0");
    }
    void StartSession(std::function<std::unique_ptr<WakeUpPort>(std::function<void()>)> alarmClock = {})
    {
        QDBusConnection system = QDBusConnection::connectToBus(systemBus.Address(), Name("system"));
        session = std::make_unique<DesktopSession>(DesktopSession::Parts{
            table,
            clock,
            client,
            window,
            queue,
            preferences,
            nullptr,
            [](const AlarmCommand&) { return InstanceAnswer{}; },
            {[] {}, [] {}},
            {},
            {[](std::string_view, std::optional<WallSecond>) { return std::string("once"); }, "sound",
             "silent", "missed"},
            [this](const QString& tip) { toolTip = tip; },
            system,
            std::move(alarmClock),
            [this] { ++checks; },
            {[this] {
                 events << (logind.Held() ? QStringLiteral("saved while held")
                                          : QStringLiteral("saved after release"));
             },
             [this] { events << QStringLiteral("resumed"); }},
            [this](const QString& words) { wakeStatus = words; },
            {}});
    }
    static QString Schedule(qulonglong timestamp, uint cookie)
    {
        return QStringLiteral("schedule %1 -> %2").arg(timestamp).arg(cookie);
    }

    test::ScopedTimeZone utc{"UTC"};
    test::PrivateBus sessionBus;
    test::PrivateBus systemBus;
    QDBusConnection client{QString()};
    test::StandInPowerManager manager;
    test::StandInLogind logind;
    AlarmTable table{kDottedFormats};
    test::FakeClock clock{2026, 12, 24, 9, 30};
    test::FakeAlarmWindow window;
    AlarmQueue queue{window};
    Preferences preferences;
    std::unique_ptr<DesktopSession> session;
    QString toolTip;
    QString wakeStatus;
    QStringList events;
    int checks = 0;
};

// The power manager holds one wake-up a minute before the next alarm, on our name and path; it
// moves when an earlier alarm comes, goes when no alarm is left, and goes at exit.
TEST_F(SleepWakeTest, ThePowerManagerWakesAMinuteBeforeTheNextAlarmMovedAndClearedAtExit)
{
    ASSERT_TRUE(manager.Start(sessionBus.Address(), Name("manager")));
    Add("Later", 120);
    Add("Off", 10, "off:0");
    StartSession();
    session->ShowNextAlarm();
    const auto holds = [&](std::vector<qulonglong> instants) {
        return Until(
            [&] { return std::vector<qulonglong>(manager.live.begin(), manager.live.end()) == instants; });
    };
    EXPECT_TRUE(holds({kNine30 + 119 * 60}))
        << "a minute before, not for the one turned off; " << manager.calls.join(", ").toStdString();
    EXPECT_EQ(manager.service, client.baseService());
    EXPECT_EQ(manager.path, QStringLiteral("/WakeUpCallback"));

    Add("Sooner", 30);
    session->ShowNextAlarm();
    EXPECT_TRUE(holds({kNine30 + 29 * 60})) << manager.calls.join(", ").toStdString();

    table.RemoveAlarms({0, 2});
    session->ShowNextAlarm();
    EXPECT_TRUE(holds({})) << "no alarm that will fire; " << manager.calls.join(", ").toStdString();

    Add("Last", 60);
    session->ShowNextAlarm();
    EXPECT_TRUE(holds({kNine30 + 59 * 60}));
    session.reset();
    EXPECT_TRUE(holds({})) << "cleared at exit; " << manager.calls.join(", ").toStdString();
}

// The alarm goes (it fired and moved on, or its moment passed): the wake-up follows the next one.
TEST_F(SleepWakeTest, TheWakeUpOfAnAlarmThatWentMovesOn)
{
    ASSERT_TRUE(manager.Start(sessionBus.Address(), Name("manager")));
    Add("First", 5);
    Add("Second", 65);
    StartSession();
    session->ShowNextAlarm();
    ASSERT_TRUE(Until([&] { return manager.live.values() == QList<qulonglong>{kNine30 + 4 * 60}; }));
    clock.AdvanceSeconds(5 * 60);
    session->ShowNextAlarm();
    EXPECT_TRUE(Until([&] { return manager.live.values() == QList<qulonglong>{kNine30 + 64 * 60}; }))
        << manager.calls.join(", ").toStdString();
}

// The power manager's callback checks the alarms at once and makes the next wake-up; a callback from
// another program, or with a cookie not ours, does nothing.
TEST_F(SleepWakeTest, TheCallbackFromThePowerManagerAloneChecksTheAlarms)
{
    ASSERT_TRUE(manager.Start(sessionBus.Address(), Name("manager")));
    Add("Tea", 30);
    StartSession();
    session->ShowNextAlarm();
    ASSERT_TRUE(Until([&] { return manager.calls.size() == 1; }));

    QDBusConnection other = QDBusConnection::connectToBus(sessionBus.Address(), Name("other"));
    manager.CallBackFrom(other, 1);
    manager.CallBack(7);
    Settle();
    EXPECT_EQ(checks, 0) << "not the power manager, or not our cookie";

    manager.CallBack(1);
    ASSERT_TRUE(Until([&] { return checks == 1; }));
    EXPECT_TRUE(Until([&] { return manager.calls.size() == 2; }));
    EXPECT_EQ(manager.calls, (QStringList{Schedule(kNine30 + 29 * 60, 1), Schedule(kNine30 + 29 * 60, 2)}))
        << "a spent wake-up is not cleared, and the next is made";
}

// What the status line and the tooltip say: with a power manager, with only the alarm clock, with
// neither, and with waking turned off (which clears the wake-up).
TEST_F(SleepWakeTest, TheStatusSaysWhetherTheComputerWillWake)
{
    const QString waking = QStringLiteral("The computer will wake up for alarms");
    const QString none =
        QStringLiteral("The computer will not wake up for alarms: no power manager offers it");
    const QString off = QStringLiteral("The computer will not wake up for alarms: turned off in Customize");
    struct Row
    {
        const char* name;
        bool powerManager;
        bool alarmClock;
        QString words;
    };
    const Row rows[] = {
        {"power manager", true, false, waking},
        {"power manager and alarm clock", true, true, waking},
        {"alarm clock only", false, true, waking},
        {"neither", false, false, none},
    };
    Add("Tea", 30);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        test::StandInPowerManager rowManager;
        if (row.powerManager) {
            ASSERT_TRUE(rowManager.Start(sessionBus.Address(), Name("manager")));
        }
        QStringList alarmClock;
        StartSession(
            row.alarmClock
            ? [&alarmClock](std::function<void()>)
                  -> std::unique_ptr<WakeUpPort> { return std::make_unique<RecordingAlarmClock>(alarmClock); }
            : std::function<std::unique_ptr<WakeUpPort>(std::function<void()>)>());
        session->ShowNextAlarm();
        EXPECT_TRUE(Until([&] { return wakeStatus == row.words; })) << wakeStatus.toStdString();
        EXPECT_TRUE(toolTip.endsWith(QLatin1Char('\n') + row.words)) << toolTip.toStdString();
        const QString alarmClockAt = QStringLiteral("alarm clock %1").arg(kNine30 + 29 * 60);
        if (row.powerManager) {
            EXPECT_TRUE(
                Until([&] { return rowManager.live.values() == QList<qulonglong>{kNine30 + 29 * 60}; }));
            if (row.alarmClock) {
                EXPECT_EQ(alarmClock, (QStringList{alarmClockAt, "alarm clock cleared"}))
                    << "the power manager takes over once it answers";
            }
        } else if (row.alarmClock) {
            Settle();
            EXPECT_EQ(alarmClock, QStringList{alarmClockAt});
        }

        preferences.SetInteger(Preference::wakeForAlarms, 0);
        EXPECT_EQ(wakeStatus, off);
        EXPECT_TRUE(toolTip.endsWith(QLatin1Char('\n') + off)) << toolTip.toStdString();
        if (row.powerManager) {
            EXPECT_TRUE(Until([&] { return rowManager.live.isEmpty(); })) << "turned off, cleared";
        } else if (row.alarmClock) {
            EXPECT_EQ(alarmClock.value(1), "alarm clock cleared");
        }
        preferences.SetInteger(Preference::wakeForAlarms, 1);
        EXPECT_EQ(wakeStatus, row.words);
        // Answered before the exit: a stand-in in this process cannot answer while the exit waits.
        if (row.powerManager) {
            EXPECT_TRUE(Until([&] { return rowManager.live.size() == 1; }));
            Settle(50);
        }
        session.reset();
    }
}

// logind's delay inhibitor is taken at start, let go after the save on PrepareForSleep(true), and
// taken again on PrepareForSleep(false).
TEST_F(SleepWakeTest, TheInhibitorIsLetGoAfterTheSaveAndTakenAgainAfterTheResume)
{
    ASSERT_TRUE(logind.Start(systemBus.Address(), Name("logind")));
    StartSession();
    ASSERT_TRUE(Until([&] { return logind.inhibits.size() == 1 && logind.Held(); }));
    EXPECT_EQ(logind.inhibits[0], "sleep Belvarin delay (Saving the alarms before the computer sleeps)");

    logind.Sleep(true);
    ASSERT_TRUE(Until([&] { return !events.isEmpty(); }));
    EXPECT_EQ(events, QStringList{"saved while held"});
    EXPECT_TRUE(Until([&] { return !logind.Held(); })) << "let go after the save";
    Settle();
    EXPECT_EQ(logind.inhibits.size(), 1) << "not taken again before the resume";

    logind.Sleep(false);
    ASSERT_TRUE(Until([&] { return logind.inhibits.size() == 2 && logind.Held(); }));
    EXPECT_EQ(events, (QStringList{"saved while held", "resumed"}));
}

// No logind on the system bus, or no system bus: nothing is held and nothing is said.
TEST(SleepInhibitorTest, WithoutLogindNothingHappens)
{
    test::PrivateBus bus;
    ASSERT_FALSE(bus.Address().isEmpty());
    int calls = 0;
    SleepInhibitor withoutLogind(QDBusConnection::connectToBus(bus.Address(), Name("system")),
                                 {[&] { ++calls; }, [&] { ++calls; }});
    SleepInhibitor withoutBus(QDBusConnection(QString()), {[&] { ++calls; }, [&] { ++calls; }});
    Settle();
    EXPECT_FALSE(withoutLogind.Holding());
    EXPECT_FALSE(withoutBus.Holding());
    EXPECT_EQ(calls, 0);
}

} // namespace
} // namespace belvarin
