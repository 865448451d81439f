#include "desktop/Notifications.h"

#include "alarms/table/AlarmTable.h"
#include "desktop/DesktopSession.h"
#include "settings/Preferences.h"
#include "support/Fakes.h"
#include "support/QtPrinters.h"
#include "timekeeping/AlarmQueue.h"
#include "ui/AlarmWindow.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace belvarin {
namespace {

// A notification service that records its calls, on a connection of its own.
class RecordingServer : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    QStringList calls;
    uint lastId = 0;

    void Invoke(uint id, const QString& key) { Q_EMIT ActionInvoked(id, key); }
    void Dismiss(uint id) { Q_EMIT NotificationClosed(id, 2); }

public Q_SLOTS:
    uint Notify(const QString&, uint replacesId, const QString&, const QString& summary, const QString& body,
                const QStringList&, const QVariantMap&, int)
    {
        const uint id = replacesId ? replacesId : ++lastId;
        calls << QStringLiteral("Notify %1 replaces %2: %3 / %4").arg(id).arg(replacesId).arg(summary, body);
        return id;
    }
    void CloseNotification(uint id) { calls << QStringLiteral("Close %1").arg(id); }

Q_SIGNALS:
    void NotificationClosed(uint id, uint reason);
    void ActionInvoked(uint id, const QString& actionKey);
};

// A private bus that starts nothing on demand, the client's connection and the server's.
class NotificationsTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "notification_tests";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            new QCoreApplication(argc, argv);
    }
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        const QString config = folder.filePath(QStringLiteral("bus.conf"));
        QFile file(config);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(
            QStringLiteral("<busconfig><type>session</type><listen>unix:path=%1</listen><auth>EXTERNAL</auth>"
                           "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
                           "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>")
                .arg(folder.filePath(QStringLiteral("socket")))
                .toUtf8());
        file.close();
        daemon.start(QStringLiteral("dbus-daemon"),
                     {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                      QStringLiteral("--nopidfile"), QStringLiteral("--print-address")});
        ASSERT_TRUE(daemon.waitForStarted(5000));
        QByteArray line;
        while (!line.endsWith('\n') && daemon.waitForReadyRead(5000))
            line += daemon.readLine();
        address = QString::fromUtf8(line).trimmed();
        // Names of this test's own: the library closes its connections when the process ends.
        static int tests = 0;
        const QString n = QString::number(++tests);
        serverName = QStringLiteral("server") + n;
        client = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(address, QStringLiteral("client") + n));
        ASSERT_TRUE(client->isConnected()) << address.toStdString();
    }
    void TearDown() override
    {
        daemon.kill();
        daemon.waitForFinished(5000);
        client.reset();
    }
    void StartServer()
    {
        QDBusConnection bus = QDBusConnection::connectToBus(address, serverName);
        ASSERT_TRUE(bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &server,
                                       QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals));
        ASSERT_TRUE(bus.registerService(QStringLiteral("org.freedesktop.Notifications")));
    }
    // Runs the loop until the condition holds, or for at most `ms`.
    static bool Until(const std::function<bool()>& condition, int ms = 3000)
    {
        QElapsedTimer t;
        t.start();
        while (!condition() && t.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return condition();
    }
    static void Settle(int ms = 200)
    {
        Until([] { return false; }, ms);
    }

    static NotificationContent Content(const QString& summary, const QString& body)
    {
        NotificationContent c;
        c.summary = summary;
        c.body = body;
        return c;
    }

    QTemporaryDir folder;
    QProcess daemon;
    QString address;
    QString serverName;
    std::unique_ptr<QDBusConnection> client;
    RecordingServer server;
};

TEST_F(NotificationsTest, WhatIsAskedWhileACallIsOnItsWayIsSentWithTheIdItBrings)
{
    StartServer();
    DesktopNotification n(*client);
    n.Show(Content("First", "a & <b>"));
    n.Show(Content("Second", "two")); // before the first is answered
    ASSERT_TRUE(Until([&] { return server.calls.size() == 2; }));
    EXPECT_EQ(server.calls, (QStringList{"Notify 1 replaces 0: First / a &amp; &lt;b&gt;",
                                         "Notify 1 replaces 1: Second / two"}));
    n.Close();
    ASSERT_TRUE(Until([&] { return server.calls.size() == 3; }));
    EXPECT_EQ(server.calls.last(), "Close 1");

    // Closed before its answer came: closed when it comes, with its id.
    n.Show(Content("Third", "three"));
    n.Close();
    ASSERT_TRUE(Until([&] { return server.calls.size() == 5; }));
    EXPECT_EQ(server.calls.mid(3), (QStringList{"Notify 2 replaces 0: Third / three", "Close 2"}));
    EXPECT_FALSE(n.Shown());
}

TEST_F(NotificationsTest, OnlyItsOwnActionsAndItsOwnCloseReachIt)
{
    StartServer();
    DesktopNotification mine(*client);
    DesktopNotification other(*client);
    QStringList heard;
    QObject::connect(&mine, &DesktopNotification::actionInvoked, &mine,
                     [&](const QString& k) { heard << k; });
    QObject::connect(&mine, &DesktopNotification::closed, &mine, [&] { heard << "closed"; });
    other.Show(Content("Other", "o"));
    ASSERT_TRUE(Until([&] { return server.calls.size() == 1; }));
    mine.Show(Content("Mine", "m"));
    ASSERT_TRUE(Until([&] { return server.calls.size() == 2; }));
    Settle();
    server.Invoke(1, QStringLiteral("stop"));
    server.Invoke(2, QStringLiteral("snooze"));
    ASSERT_TRUE(Until([&] { return !heard.isEmpty(); }));
    server.Dismiss(2);
    ASSERT_TRUE(Until([&] { return heard.size() == 2; }));
    EXPECT_EQ(heard, (QStringList{"snooze", "closed"}));
    EXPECT_FALSE(mine.Shown());
    // Dismissed on the desktop: the next showing is a new notification.
    mine.Show(Content("Again", "m"));
    ASSERT_TRUE(Until([&] { return server.calls.size() == 3; }));
    EXPECT_EQ(server.calls.last(), "Notify 3 replaces 0: Again / m");
}

TEST_F(NotificationsTest, WithoutAServiceNothingIsLeftOver)
{
    DesktopNotification n(*client);
    n.Show(Content("Nobody", "listens"));
    n.Close();
    Settle(500);
    StartServer();
    Settle();
    EXPECT_TRUE(server.calls.isEmpty());
    n.Show(Content("Now", "someone")); // the failed call left no id behind
    ASSERT_TRUE(Until([&] { return server.calls.size() == 1; }));
    EXPECT_EQ(server.calls[0], "Notify 1 replaces 0: Now / someone");
}

// The notification of an alarm need not wait for its window to be drawn: it goes as the window is
// shown, while the window has not been painted yet.
TEST_F(NotificationsTest, TheAlarmOnScreenIsNotifiedBeforeItsWindowIsPainted)
{
    StartServer();
    AlarmTable table;
    test::FakeClock clock(2026, 12, 24, 9, 30);
    test::FakeAlarmWindow window;
    window.holdWork = true; // not painted yet
    AlarmQueue queue(window);
    Preferences preferences;
    DesktopSession session({table,
                            clock,
                            *client,
                            queue,
                            queue,
                            preferences,
                            nullptr,
                            [](const AlarmCommand&) { return InstanceAnswer{}; },
                            {[] {}, [] {}},
                            {},
                            {},
                            [](const QString&) {},
                            QDBusConnection(QString()),
                            {},
                            {},
                            {},
                            {},
                            {}});
    queue.SetTitle("Tea");
    queue.SetMessage("kettle");
    queue.Show();
    ASSERT_NE(queue.Current(), nullptr);
    session.OnScreen(*queue.Current());
    EXPECT_TRUE(Until([&] { return !server.calls.isEmpty(); })) << "no Notify while the window is unpainted";
    EXPECT_EQ(server.calls, QStringList{QStringLiteral("Notify 1 replaces 0: Tea / kettle")});
    EXPECT_EQ(window.shownTitles, std::vector<std::string>{"Tea"});
}

// A late alarm's notification says how late it is, as its window does, above its message.
TEST_F(NotificationsTest, ALateAlarmsNotificationSaysHowLate)
{
    StartServer();
    AlarmTable table;
    test::FakeClock clock(2026, 12, 24, 9, 30);
    test::FakeAlarmWindow window;
    AlarmQueue queue(window);
    Preferences preferences;
    DesktopSession session({table,
                            clock,
                            *client,
                            queue,
                            queue,
                            preferences,
                            nullptr,
                            [](const AlarmCommand&) { return InstanceAnswer{}; },
                            {[] {}, [] {}},
                            {},
                            {},
                            [](const QString&) {},
                            QDBusConnection(QString()),
                            {},
                            {},
                            {},
                            {},
                            LatenessWords});
    struct Case
    {
        const char* message;
        int lateMinutes;
        const char* body;
    };
    const Case cases[] = {
        {"kettle", 12, "12 minutes late\nkettle"},
        {"kettle", 1, "1 minute late\nkettle"},
        {"", 12, "12 minutes late"},
        {"kettle", 0, "kettle"},
    };
    QStringList expected;
    for (const Case& c : cases) {
        queue.SetTitle("Tea");
        queue.SetMessage(c.message);
        queue.SetLateMinutes(c.lateMinutes);
        queue.Show();
        ASSERT_NE(queue.Current(), nullptr);
        session.OnScreen(*queue.Current());
        expected << QStringLiteral("Notify 1 replaces %1: Tea / %2")
                        .arg(expected.isEmpty() ? 0 : 1)
                        .arg(QString::fromUtf8(c.body));
        EXPECT_TRUE(Until([&] { return server.calls.size() == expected.size(); })) << c.body;
        queue.Done();
    }
    EXPECT_EQ(server.calls, expected);
}

} // namespace
} // namespace belvarin

#include "NotificationsTest.moc"
