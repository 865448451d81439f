#include "alarms/table/AlarmTable.h"
#include "alarms/time/TextFormats.h"
#include "desktop/DesktopQuiet.h"
#include "desktop/DesktopSession.h"
#include "settings/Preferences.h"
#include "support/Fakes.h"
#include "support/PrivateBus.h"
#include "support/TestFormats.h"
#include "support/TimeZone.h"
#include "timekeeping/AlarmQueue.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>

namespace belvarin {
namespace {

// Runs the loop until the condition holds, or for at most `ms`.
bool Until(const std::function<bool()>& condition, int ms = 5000)
{
    QElapsedTimer t;
    t.start();
    while (!condition() && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return condition();
}

// GNOME's key through GSettings' key-file back end, in a file of this process's own.
QTemporaryDir& ConfigFolder()
{
    static QTemporaryDir folder;
    return folder;
}

// The desktop session on a private bus with the stand-in notification service, whose Inhibited
// property the test sets and changes while the session runs; heads-ups five minutes ahead.
class DoNotDisturbTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Before GLib first looks: it reads these once.
        setenv("GSETTINGS_BACKEND", "keyfile", 1);
        setenv("XDG_CONFIG_HOME", ConfigFolder().path().toLocal8Bit().constData(), 1);
        static int argc = 1;
        static char name[] = "do_not_disturb_tests";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            new QCoreApplication(argc, argv);
    }
    void SetUp() override
    {
        ASSERT_TRUE(ConfigFolder().isValid());
        ASSERT_FALSE(bus.Address().isEmpty());
        client = QDBusConnection::connectToBus(bus.Address(), QStringLiteral("client"));
        ASSERT_TRUE(client.isConnected());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.Address());
        standIn.setProcessEnvironment(environment);
        standIn.start(QStringLiteral(BELVARIN_STANDIN_NOTIFICATIONS), {});
        ASSERT_TRUE(standIn.waitForStarted(5000));
        ASSERT_EQ(NextLine(), "ready");
        preferences.SetInteger(Preference::headsUpMinutes, 5);
        for (const auto& [title, minutes] : {std::pair{"Held", 10}, {"After", 20}, {"Quiet again", 30}}) {
            const WallSecond moment =
                MakeWallSecond(DayNumber(2026, 12, 24), 9 * 3600 + 30 * 60) + minutes * 60;
            table.AppendAlarm(title, "msg", DateText(DayOf(moment), kDottedFormats),
                              TimeText(SecondOfDay(moment), kDottedFormats), "2", "0");
        }
    }
    void TearDown() override
    {
        session.reset();
        standIn.closeWriteChannel();
        if (!standIn.waitForFinished(5000))
            standIn.kill();
    }
    void StartSession()
    {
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
            [](const QString&) {},
            QDBusConnection(QString()),
            {},
            {},
            {},
            {},
            {}});
        session->AfterCheck();
    }
    // The next line of the stand-in, within the time; empty when none came.
    QString NextLine(int ms = 5000)
    {
        Until([this] { return standIn.canReadLine(); }, ms);
        return standIn.canReadLine() ? QString::fromUtf8(standIn.readLine()).trimmed() : QString();
    }
    QJsonObject NextCall(int ms = 5000) { return QJsonDocument::fromJson(NextLine(ms).toUtf8()).object(); }
    // The summary of the next Notify within the time, passing over closes; empty when none came.
    QString NextNotify(int ms)
    {
        QElapsedTimer t;
        t.start();
        for (QJsonObject call = NextCall(ms); !call.isEmpty();
             call = NextCall(int(std::max<qint64>(1, ms - t.elapsed()))))
            if (call["call"].toString() == "Notify")
                return call["summary"].toString();
        return {};
    }
    void Inhibit(bool on)
    {
        standIn.write(on ? "inhibit 1\n" : "inhibit 0\n");
        ASSERT_EQ(NextCall()["value"].toBool(), on);
    }
    // The clock moves to 09:mm and the heads-ups are checked.
    void CheckAt(int minute)
    {
        clock.Set(2026, 12, 24, 9, minute, 0);
        session->AfterCheck();
    }
    // Rings an alarm and deals with it: its notification, then its close.
    QJsonObject Ring()
    {
        queue.SetTitle("Ring");
        queue.SetMessage("now");
        queue.Show();
        session->OnScreen(*queue.Current());
        const QJsonObject call = NextCall();
        queue.Done();
        session->AlarmDealtWith();
        EXPECT_EQ(NextCall()["call"].toString(), "CloseNotification");
        return call;
    }
    static void WriteGnomeBanners(bool shown)
    {
        QDir().mkpath(ConfigFolder().filePath(QStringLiteral("glib-2.0/settings")));
        QFile file(ConfigFolder().filePath(QStringLiteral("glib-2.0/settings/keyfile")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(shown ? "[org/gnome/desktop/notifications]\nshow-banners=true\n"
                         : "[org/gnome/desktop/notifications]\nshow-banners=false\n");
    }
    static void ExpectCriticalAlarm(const QJsonObject& call)
    {
        EXPECT_EQ(call["call"].toString(), "Notify");
        EXPECT_EQ(call["summary"].toString(), "Ring");
        EXPECT_EQ(call["hints"].toObject()["urgency"].toInt(), 2);
        EXPECT_EQ(call["expire"].toInt(), 0);
        EXPECT_EQ(call["actions"].toArray().toVariantList(),
                  (QVariantList{"stop", "Stop alarm", "snooze", "Snooze"}));
    }
    static void ExpectHeadsUp(const QJsonObject& call, const char* summary)
    {
        EXPECT_EQ(call["call"].toString(), "Notify");
        EXPECT_EQ(call["summary"].toString(), summary);
        EXPECT_EQ(call["hints"].toObject()["urgency"].toInt(), 1);
    }

    test::ScopedTimeZone utc{"UTC"};
    test::PrivateBus bus;
    QDBusConnection client{QString()};
    QProcess standIn;
    AlarmTable table{kDottedFormats};
    test::FakeClock clock{2026, 12, 24, 9, 30};
    test::FakeAlarmWindow window;
    AlarmQueue queue{window};
    Preferences preferences;
    QObject context; // the heads-ups' parent
    std::unique_ptr<DesktopSession> session;
};

TEST_F(DoNotDisturbTest, WhileTheServiceIsInhibitedHeadsUpsAreHeldForGoodAndAlarmsStillNotifyCritically)
{
    WriteGnomeBanners(true);
    Inhibit(true); // before the program starts
    StartSession();
    ASSERT_TRUE(Until([this] { return session->Quiet(); })) << "Inhibited read at start";

    CheckAt(35); // Held's heads-up comes
    EXPECT_EQ(NextNotify(500).toStdString(), "") << "a heads-up while inhibited";
    ExpectCriticalAlarm(Ring());

    Inhibit(false);
    ASSERT_TRUE(Until([this] { return !session->Quiet(); })) << "PropertiesChanged not followed";
    CheckAt(36);
    EXPECT_EQ(NextNotify(500).toStdString(), "") << "a held heads-up sent later";
    CheckAt(45);
    ExpectHeadsUp(NextCall(), "After at 09:50:00");

    Inhibit(true);
    ASSERT_TRUE(Until([this] { return session->Quiet(); }));
    CheckAt(55);
    EXPECT_EQ(NextNotify(500).toStdString(), "") << "a heads-up once inhibited again";
}

// The quiet is the service's: it ends with the service, and a service that takes its place is read.
TEST_F(DoNotDisturbTest, TheQuietGoesWithTheServiceAndItsSuccessorIsRead)
{
    WriteGnomeBanners(true);
    Inhibit(true);
    StartSession();
    ASSERT_TRUE(Until([this] { return session->Quiet(); }));
    standIn.closeWriteChannel(); // the stand-in ends at the end of its input
    ASSERT_TRUE(standIn.waitForFinished(5000));
    EXPECT_TRUE(Until([this] { return !session->Quiet(); })) << "still quiet without a service";

    // Inhibited from its start: no PropertiesChanged tells it.
    standIn.start(QStringLiteral(BELVARIN_STANDIN_NOTIFICATIONS), {QStringLiteral("--inhibited")});
    ASSERT_TRUE(standIn.waitForStarted(5000));
    ASSERT_EQ(NextLine(), "ready");
    EXPECT_TRUE(Until([this] { return session->Quiet(); })) << "the new service's Inhibited not read";
    CheckAt(35);
    EXPECT_EQ(NextNotify(500).toStdString(), "") << "a heads-up while the new service is inhibited";
}

TEST_F(DoNotDisturbTest, WhileGnomeShowsNoBannersHeadsUpsAreHeldAndAlarmsStillNotifyCritically)
{
    WriteGnomeBanners(false);
    StartSession();
    ASSERT_TRUE(Until([this] { return session->Quiet(); })) << "show-banners read at start";

    CheckAt(35);
    EXPECT_EQ(NextNotify(500).toStdString(), "") << "a heads-up without banners";
    ExpectCriticalAlarm(Ring());

    WriteGnomeBanners(true);
    ASSERT_TRUE(Until([this] { return !session->Quiet(); })) << "the key's change not followed";
    CheckAt(36);
    EXPECT_EQ(NextNotify(500).toStdString(), "") << "a held heads-up sent later";
    CheckAt(45);
    ExpectHeadsUp(NextCall(), "After at 09:50:00");

    WriteGnomeBanners(false);
    ASSERT_TRUE(Until([this] { return session->Quiet(); }));
    CheckAt(55);
    EXPECT_EQ(NextNotify(500).toStdString(), "") << "a heads-up once the banners are off again";

    // Where the schema is not installed nothing is read, and the program goes on.
    QTemporaryDir noSchemas;
    ASSERT_TRUE(noSchemas.isValid());
    const DesktopQuiet withoutSchema(client, noSchemas.path().toStdString());
    EXPECT_FALSE(withoutSchema.Quiet());
}

} // namespace
} // namespace belvarin
