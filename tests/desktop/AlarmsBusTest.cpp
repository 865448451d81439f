#include "desktop/AlarmsBusObject.h"

#include "alarms/commands/AlarmCommand.h"
#include "alarms/table/AlarmKey.h"
#include "alarms/table/AlarmOptions.h"
#include "alarms/table/AlarmTable.h"
#include "app/CommandWords.h"
#include "desktop/AlarmsInterfaceXml.h"
#include "desktop/DesktopSession.h"
#include "settings/Preferences.h"
#include "support/CommandAnswers.h"
#include "support/Fakes.h"
#include "support/PrivateBus.h"
#include "support/TestFormats.h"
#include "support/TimeZone.h"
#include "timekeeping/AlarmQueue.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>

namespace belvarin {

inline void PrintTo(const BusAlarm& a, std::ostream* os)
{
    *os << "BusAlarm{" << a.key.toStdString() << ", " << a.title.toStdString() << ", "
        << a.message.toStdString() << ", " << a.moment.toStdString() << ", " << a.repeat.toStdString() << ", "
        << a.label.toStdString() << ", " << a.sound << ", " << a.enabled << "}";
}

namespace {

const QString kErrors = QString::fromLatin1(kAlarmsService) + QStringLiteral(".Error.");
const WallSecond kNow = MakeWallSecond(DayNumber(2026, 12, 24), 9 * 3600 + 30 * 60); // 09:30:00

// The alarms' object on a private bus that starts nothing on demand, called from a connection of
// its own as another program would call it; the commands run on a table of the test's.
class AlarmsBusTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "alarms_bus_tests";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            new QCoreApplication(argc, argv);
    }
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        bus = std::make_unique<test::PrivateBus>();
        const QString address = bus->Address();
        ASSERT_FALSE(address.isEmpty()) << "no private bus";
        static int tests = 0;
        const QString n = QString::number(++tests);
        server = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(address, QStringLiteral("alarms-server") + n));
        client = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(address, QStringLiteral("alarms-client") + n));
        ASSERT_TRUE(server->isConnected() && client->isConnected()) << address.toStdString();
        table.AppendAlarm("Standup",
                          "Room 4\x0B"
                          "2nd floor",
                          "25.12.2026", "07:00:00", "0", "1");
        table.AppendAlarm("Tea", "kettle", "24.12.2026", "11:00:00", "2", "0");
        table.AppendAlarm("Paused", "m", "26.12.2026", "08:00:00", "off:0", "0");
    }
    void TearDown() override
    {
        session.reset();
        object.reset();
        server.reset();
        client.reset();
        bus.reset();
    }

    InstanceAnswer RunHere(const AlarmCommand& command)
    {
        InstanceAnswer answer;
        answer.answer = RunAlarmCommand(
            table, command, kNow,
            [this] {
                if (failSave)
                    throw std::runtime_error("disk full");
            },
            words);
        return answer;
    }
    AlarmsBusObject::Handlers Handlers()
    {
        return {[this](const AlarmCommand& c) { return RunHere(c); },
                [this] { return ringing; },
                [this](int) { return ringing; },
                CommandProblemWords,
                NotCarriedOutWords,
                BusRefusalWords,
                {},
                {},
                {}};
    }
    void StartObject()
    {
        object = std::make_unique<AlarmsBusObject>(Handlers());
        ASSERT_TRUE(object->Register(*server));
    }

    // One call, answered or failed within five seconds.
    QDBusMessage Call(const QString& method, const QVariantList& arguments = {},
                      const QString& interface = QString::fromLatin1(kAlarmsInterface))
    {
        QDBusMessage call = QDBusMessage::createMethodCall(
            QString::fromLatin1(kAlarmsService), QString::fromLatin1(kAlarmsObjectPath), interface, method);
        call.setArguments(arguments);
        QDBusPendingCall pending = client->asyncCall(call, 5000);
        QElapsedTimer t;
        t.start();
        while (!pending.isFinished() && t.elapsed() < 6000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return pending.reply();
    }
    static BusAlarm AlarmOf(const QDBusMessage& reply)
    {
        return reply.arguments().isEmpty()
                   ? BusAlarm{}
                   : qdbus_cast<BusAlarm>(reply.arguments()[0].value<QDBusArgument>());
    }
    BusAlarm Typed(int i) const
    {
        const ListedAlarm a = ListedAlarmOf(table, i, words);
        return ToBusAlarm(a);
    }

    test::ScopedTimeZone utc{"UTC"};
    QTemporaryDir folder;
    std::unique_ptr<test::PrivateBus> bus;
    std::unique_ptr<QDBusConnection> server;
    std::unique_ptr<QDBusConnection> client;
    AlarmTable table{kDottedFormats};
    const ListingWords words = test::EnglishListingWords();
    bool failSave = false;
    int answersDue = 0;
    bool ringing = false;
    std::unique_ptr<AlarmsBusObject> object;
    std::unique_ptr<DesktopSession> session;
};

TEST_F(AlarmsBusTest, TheTypedMethodsAnswerStructuresOfTheirSignatures)
{
    StartObject();
    const QDBusMessage list = Call(QStringLiteral("ListAlarms"));
    ASSERT_EQ(list.type(), QDBusMessage::ReplyMessage) << list.errorMessage().toStdString();
    EXPECT_EQ(list.signature(), "a(ssssssbb)");
    const BusAlarms alarms = qdbus_cast<BusAlarms>(list.arguments().value(0).value<QDBusArgument>());
    const QString standup = QString::fromStdString(AlarmKey(table, 0));
    const QString paused = QString::fromStdString(AlarmKey(table, 2));
    EXPECT_EQ(
        alarms,
        (BusAlarms{{standup, "Standup", "Room 4\n2nd floor", "2026-12-25T07:00:00", "0", "[0]", true, true},
                   Typed(1),
                   {paused, "Paused", "m", "2026-12-26T08:00:00", "off:0", "[off:0]", false, false}}));

    const QDBusMessage added =
        Call(QStringLiteral("AddAlarm"), {"Yoga", "mat", "10:15", "weekdays", QVariantMap()});
    ASSERT_EQ(added.type(), QDBusMessage::ReplyMessage) << added.errorMessage().toStdString();
    EXPECT_EQ(added.signature(), "s") << "the new alarm's key";
    ASSERT_EQ(table.AlarmCount(), 4);
    EXPECT_EQ(added.arguments().value(0).toString(), Typed(3).key);
    EXPECT_EQ(Typed(3).moment, "2026-12-24T10:15:00");
    EXPECT_EQ(Typed(3).repeat, "RRULE:FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR");
    EXPECT_FALSE(Typed(3).sound);

    const BusAlarm skippedBefore = Typed(0);
    const QDBusMessage skipped = Call(QStringLiteral("SkipOccurrence"), {standup});
    ASSERT_EQ(skipped.type(), QDBusMessage::ReplyMessage) << skipped.errorMessage().toStdString();
    EXPECT_EQ(skipped.signature(), "(ssssssbb)");
    EXPECT_EQ(AlarmOf(skipped).moment, "2026-12-26T07:00:00") << "as it is now, a day on";
    EXPECT_EQ(AlarmOf(skipped).title, skippedBefore.title);

    const BusAlarm tea = Typed(1);
    const QDBusMessage removed = Call(QStringLiteral("RemoveAlarm"), {tea.key});
    ASSERT_EQ(removed.type(), QDBusMessage::ReplyMessage) << removed.errorMessage().toStdString();
    EXPECT_EQ(AlarmOf(removed), tea) << "as it was";
    EXPECT_EQ(table.AlarmCount(), 3);

    // The next alarm, and none.
    QDBusMessage next = Call(QStringLiteral("GetNextAlarm"));
    EXPECT_EQ(next.signature(), "(ssssssbb)");
    EXPECT_EQ(AlarmOf(next), BusAlarm{});
    object->SetNextAlarm("a line", ListedAlarmOf(table, 0, words));
    next = Call(QStringLiteral("GetNextAlarm"));
    EXPECT_EQ(AlarmOf(next), Typed(0));
    object->SetNextAlarm({});
    EXPECT_EQ(AlarmOf(Call(QStringLiteral("GetNextAlarm"))), BusAlarm{});
}

// AddAlarm with the alarm's own options: the options stored, the new alarm's key answered; each
// refusal names its key, and nothing is stored.
TEST_F(AlarmsBusTest, AddAlarmWithOptionsStoresThemOrNamesTheKeyItRefuses)
{
    StartObject();
    const QString sound = folder.filePath(QStringLiteral("bell.oga"));
    {
        QFile file(sound);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("OggS");
    }
    const QVariantMap options{{"sound_file", sound}, {"volume", 40},
                              {"fade_in", 30u},      {"ring_limit", qint64(5)},
                              {"snooze", 7},         {"tz", "America/New_York"},
                              {"speak", true}};
    const QDBusMessage added =
        Call(QStringLiteral("AddAlarm"), {"Train", "Platform 4", "2026-12-28 09:00", "", options});
    ASSERT_EQ(added.type(), QDBusMessage::ReplyMessage) << added.errorMessage().toStdString();
    EXPECT_EQ(added.signature(), "s");
    ASSERT_EQ(table.AlarmCount(), 4);
    EXPECT_EQ(added.arguments().value(0).toString(), QString::fromStdString(AlarmKey(table, 3)));
    AlarmOptions stored;
    stored.soundFile = sound.toStdString();
    stored.volumePercent = 40;
    stored.fadeInSeconds = 30;
    stored.ringLimitMinutes = 5;
    stored.snoozeMinutes = 7;
    stored.timeZone = "America/New_York";
    stored.speak = true;
    EXPECT_EQ(AlarmOptionsAt(table, 3), stored);
    EXPECT_TRUE(table.PlaysSound(3)) << "an alarm given a sound file plays it";
    EXPECT_EQ(table.Field(3, AlarmTable::Time), "14:00:00") << "09:00 New York, on a UTC clock";

    const QDBusMessage silent =
        Call(QStringLiteral("AddAlarm"),
             {"Quiet", "m", "10m", "daily", QVariantMap{{"snooze", 3}, {"sound", false}, {"speak", false}}});
    ASSERT_EQ(silent.type(), QDBusMessage::ReplyMessage) << silent.errorMessage().toStdString();
    EXPECT_FALSE(table.PlaysSound(4));
    EXPECT_EQ(AlarmOptionsAt(table, 4).snoozeMinutes, 3);
    EXPECT_EQ(AlarmOptionsAt(table, 4).speak, false);

    const struct
    {
        QVariantMap options;
        const char* words;
    } refused[] = {
        {{{"volume", 150}}, "volume: 150 is outside 0 to 100"},
        {{{"volume", -1}}, "volume: -1 is outside 0 to 100"},
        {{{"snooze", 0}}, "snooze: 0 is outside 1 to 1440"},
        {{{"ring_limit", qint64(1) << 40}}, "ring_limit: 2147483647 is outside 0 to 1440"},
        {{{"fade_in", "30"}}, "fade_in: a value of the wrong type"},
        {{{"speak", 1}}, "speak: a value of the wrong type"},
        {{{"tz", "Mars/Base"}}, "tz: the system knows no time zone 'Mars/Base'"},
        {{{"sound_file", folder.filePath("none.oga")}}, "sound_file: there is no file '"},
        {{{"sound_file", "bell.oga"}}, "sound_file: the path must be absolute"},
        {{{"colour", "red"}}, "colour: no such option"},
    };
    const std::vector<std::string> titles = table.titles();
    for (const auto& c : refused) {
        const QDBusMessage reply = Call(QStringLiteral("AddAlarm"), {"t", "m", "10m", "", c.options});
        ASSERT_EQ(reply.type(), QDBusMessage::ErrorMessage) << c.words;
        EXPECT_EQ(reply.errorName(), kErrors + QLatin1String("InvalidArgument")) << c.words;
        EXPECT_TRUE(reply.errorMessage().startsWith(QString::fromUtf8(c.words)))
            << c.words << ": " << reply.errorMessage().toStdString();
        EXPECT_FALSE(reply.errorMessage().contains(QStringLiteral("--")))
            << reply.errorMessage().toStdString();
        EXPECT_EQ(table.titles(), titles) << c.words;
    }
}

// Each error by its kind, with words that name no command-line option, value name or list row; none
// changes the alarms.
TEST_F(AlarmsBusTest, TheTypedMethodsErrorsAreNamedByKindInWordsWithoutOptions)
{
    StartObject();
    const QString tea = QString::fromStdString(AlarmKey(table, 1));
    const struct
    {
        const char* method;
        QVariantList arguments;
        bool ringing;
        bool failSave;
        const char* error;
        const char* words;
    } cases[] = {
        {"AddAlarm",
         {"", "m", "10m", "", QVariantMap()},
         false,
         false,
         "InvalidArgument",
         "Complete the \"Alarm title\" field"},
        {"AddAlarm",
         {"t", "m", "2001-01-01 08:00", "", QVariantMap()},
         false,
         false,
         "InvalidArgument",
         "Ocassion passed!"},
        {"AddAlarm",
         {"t", "m", "soon", "", QVariantMap()},
         false,
         false,
         "InvalidArgument",
         "'soon' is no moment: say a duration"},
        {"AddAlarm",
         {"t", "m", "10x", "", QVariantMap()},
         false,
         false,
         "InvalidArgument",
         "'10x' is no moment"},
        {"AddAlarm",
         {"t", "m", "10m", "sometimes", QVariantMap()},
         false,
         false,
         "InvalidArgument",
         "'sometimes' is no repeat: say daily"},
        {"AddAlarm",
         {"t", "m", "10m", "", QVariantMap()},
         false,
         true,
         "SaveFailed",
         "the change could not be saved: disk full"},
        {"RemoveAlarm", {"abcdefgh"}, false, false, "NoSuchAlarm", "no alarm has the key abcdefgh"},
        {"RemoveAlarm", {""}, false, false, "NoSuchAlarm", "no alarm has the key"},
        {"RemoveAlarm", {tea}, false, true, "SaveFailed", "the change could not be saved"},
        {"SkipOccurrence",
         {tea},
         false,
         false,
         "InvalidArgument",
         "the alarm does not repeat, so it has no next time to skip"},
        {"SkipOccurrence", {"nokey"}, false, false, "NoSuchAlarm", "no alarm has the key nokey"},
        {"StopAlarm", {}, false, false, "NothingRinging", "no alarm is on screen"},
        {"SnoozeAlarm", {5u}, false, false, "NothingRinging", "no alarm is on screen"},
        {"SnoozeAlarm", {0u}, true, false, "InvalidArgument", "a snooze lasts from 1 to 1440 minutes"},
        {"SnoozeAlarm", {1441u}, true, false, "InvalidArgument", "a snooze lasts from 1 to 1440 minutes"},
    };
    // An option, a value name of --help, a row of the list.
    static const QRegularExpression commandLineWords(
        QStringLiteral(R"(--|\b(WHEN|DURATION|RULE|rows?)\b|alarm \d)"));
    const std::vector<std::string> titles = table.titles();
    for (const auto& c : cases) {
        ringing = c.ringing;
        failSave = c.failSave;
        const QDBusMessage reply = Call(QString::fromLatin1(c.method), c.arguments);
        const std::string what = std::string(c.method) + " " + c.words;
        ASSERT_EQ(reply.type(), QDBusMessage::ErrorMessage) << what;
        EXPECT_EQ(reply.errorName(), kErrors + QLatin1String(c.error)) << what;
        const QString words = reply.errorMessage();
        EXPECT_TRUE(words.startsWith(QString::fromUtf8(c.words))) << what << ": " << words.toStdString();
        EXPECT_FALSE(words.contains(commandLineWords)) << what << ": " << words.toStdString();
        EXPECT_EQ(table.titles(), titles) << what;
    }
    // Ringing, they are carried out.
    ringing = true;
    failSave = false;
    EXPECT_EQ(Call(QStringLiteral("StopAlarm")).type(), QDBusMessage::ReplyMessage);
    EXPECT_EQ(Call(QStringLiteral("SnoozeAlarm"), {10u}).type(), QDBusMessage::ReplyMessage);
}

// The first release's methods answer as they did, for one release more: text, the command line's
// words and the error Refused.
// The program's way: the command runs at once, its save ends later (a write on another thread), and
// the reply waits for that end; a failed write puts the table back and answers the failure.
TEST_F(AlarmsBusTest, ACommandWhoseSaveEndsLaterIsAnsweredThenAndAFailurePutsTheTableBack)
{
    AlarmsBusObject::Handlers handlers = Handlers();
    handlers.runThen = [this](const AlarmCommand& command,
                              std::function<void(const InstanceAnswer&)> answer) {
        auto undo = std::make_shared<std::function<void()>>();
        InstanceAnswer now;
        now.answer = RunAlarmCommand(
            table, command, kNow, LaterSave([undo](std::function<void()> kept) { *undo = std::move(kept); }),
            words);
        ++answersDue;
        QTimer::singleShot(std::chrono::milliseconds(50), [this, now, undo, answer]() mutable {
            if (failSave) {
                (*undo)();
                now.answer = NotSavedAnswer(std::make_exception_ptr(std::runtime_error("disk full")));
            }
            --answersDue;
            answer(now);
        });
    };
    object = std::make_unique<AlarmsBusObject>(std::move(handlers));
    ASSERT_TRUE(object->Register(*server));

    const QDBusMessage added = Call(QStringLiteral("AddAlarm"), {"Yoga", "mat", "10:15", "", QVariantMap()});
    ASSERT_EQ(added.type(), QDBusMessage::ReplyMessage) << added.errorMessage().toStdString();
    EXPECT_EQ(answersDue, 0) << "replied before the save ended";
    ASSERT_EQ(table.AlarmCount(), 4);
    EXPECT_EQ(added.arguments().value(0).toString(), Typed(3).key);

    failSave = true;
    const QDBusMessage failed =
        Call(QStringLiteral("RemoveAlarm"), {QString::fromStdString(AlarmKey(table, 0))});
    ASSERT_EQ(failed.type(), QDBusMessage::ErrorMessage);
    EXPECT_EQ(answersDue, 0);
    EXPECT_TRUE(failed.errorName().endsWith("SaveFailed")) << failed.errorName().toStdString();
    EXPECT_EQ(table.AlarmCount(), 4) << "put back as it was";
    EXPECT_EQ(table.Field(0, AlarmTable::Title), "Standup");
}

TEST_F(AlarmsBusTest, TheTextMethodsStillAnswerAsBefore)
{
    StartObject();
    const QDBusMessage list = Call(QStringLiteral("List"));
    ASSERT_EQ(list.type(), QDBusMessage::ReplyMessage) << list.errorMessage().toStdString();
    EXPECT_EQ(list.signature(), "s");
    EXPECT_EQ(list.arguments().value(0).toString().toStdString(),
              ListAlarms(table, true, words, LocalMoment{kNow}));

    const QDBusMessage added = Call(QStringLiteral("Add"), {"Yoga", "mat", "10m", "", true});
    ASSERT_EQ(added.type(), QDBusMessage::ReplyMessage) << added.errorMessage().toStdString();
    EXPECT_EQ(added.signature(), "is");
    EXPECT_EQ(added.arguments().value(0).toInt(), 4);
    EXPECT_EQ(added.arguments().value(1).toString().toStdString() + "\n", ListLine(table, 3, words));

    const QString tea = QString::fromStdString(AlarmKey(table, 1));
    const QDBusMessage deleted = Call(QStringLiteral("DeleteAlarm"), {tea});
    EXPECT_EQ(deleted.signature(), "ss");
    EXPECT_EQ(deleted.arguments(), (QVariantList{tea, QStringLiteral("Tea")}));

    const struct
    {
        const char* method;
        QVariantList arguments;
        const char* words;
    } refusals[] = {
        {"Add",
         {"t", "m", "soon", "", false},
         "'soon' is no moment: WHEN is YYYY-MM-DD HH:MM[:SS] or HH:MM[:SS]"},
        {"Delete", {9}, "there is no alarm 9 (the list has 3 alarms)"},
        {"SkipAlarm", {tea}, "no alarm has the key "},
        {"StopRinging", {}, "no alarm is on screen"},
    };
    for (const auto& r : refusals) {
        const QDBusMessage reply = Call(QString::fromLatin1(r.method), r.arguments);
        EXPECT_EQ(reply.errorName(), kErrors + QStringLiteral("Refused")) << r.method;
        EXPECT_TRUE(reply.errorMessage().startsWith(QString::fromUtf8(r.words)))
            << r.method << ": " << reply.errorMessage().toStdString();
    }
    const QDBusMessage property =
        Call(QStringLiteral("Get"), {QString::fromLatin1(kAlarmsInterface), QStringLiteral("NextAlarm")},
             QStringLiteral("org.freedesktop.DBus.Properties"));
    EXPECT_EQ(property.signature(), "v");
}

// An alarm that has fired stays the next one, on the bus and in the NextAlarm line, until it is moved
// on after its window is painted; then the next is its next time.
TEST_F(AlarmsBusTest, TheNextAlarmStaysSetWhileItFires)
{
    table.RemoveAlarm(1);
    table.RemoveAlarm(1);
    table.ReplaceAlarm(0, "Standup", "Room 4", "24.12.2026", "09:30:05", "0", "1");
    test::FakeClock clock(2026, 12, 24, 9, 30, 0);
    test::FakeAlarmWindow window;
    AlarmQueue queue(window);
    Preferences preferences;
    session = std::make_unique<DesktopSession>(
        DesktopSession::Parts{table,
                              clock,
                              *server,
                              queue,
                              queue,
                              preferences,
                              nullptr,
                              [this](const AlarmCommand& c) { return RunHere(c); },
                              {[] {}, [] {}},
                              Handlers(),
                              words,
                              [](const QString&) {},
                              QDBusConnection(QString()),
                              {},
                              {},
                              {},
                              {},
                              {}});
    const auto nextLine = [this] {
        const QDBusMessage reply =
            Call(QStringLiteral("Get"), {QString::fromLatin1(kAlarmsInterface), QStringLiteral("NextAlarm")},
                 QStringLiteral("org.freedesktop.DBus.Properties"));
        return reply.arguments().value(0).value<QDBusVariant>().variant().toString();
    };
    session->ShowNextAlarm();
    const BusAlarm before = AlarmOf(Call(QStringLiteral("GetNextAlarm")));
    EXPECT_EQ(before.moment, "2026-12-24T09:30:05");
    EXPECT_TRUE(nextLine().contains(QStringLiteral("\tStandup\t")));

    // Its second has come and it rings; the check after it, a command's answer, ask again.
    for (int second : {6, 7, 30}) {
        clock.Set(2026, 12, 24, 9, 30, second);
        session->AfterCheck();
        session->ShowNextAlarm();
        EXPECT_EQ(AlarmOf(Call(QStringLiteral("GetNextAlarm"))), before) << "at 09:30:" << second;
        EXPECT_TRUE(nextLine().contains(QStringLiteral("\tStandup\t"))) << "at 09:30:" << second;
    }
    // Moved on: the next is tomorrow's.
    table.ReplaceAlarm(0, "Standup", "Room 4", "25.12.2026", "09:30:05", "0", "1");
    session->ShowNextAlarm();
    EXPECT_EQ(AlarmOf(Call(QStringLiteral("GetNextAlarm"))).moment, "2026-12-25T09:30:05");
    EXPECT_TRUE(nextLine().contains(QStringLiteral("2026-12-25 09:30:05")));
}

} // namespace
} // namespace belvarin

namespace belvarin {
namespace {

// The calendar sync on the bus: its state as a structure of its signature, and Sync answered once
// the round is over, with errors by kind when there is no calendar or the round failed.
TEST_F(AlarmsBusTest, TheSyncStateIsReadableAndSyncAnswersWhenTheRoundIsOver)
{
    using End = AlarmsBusObject::Handlers::SyncEnd;
    SyncReport last;
    last.sentUp = 2;
    last.cameDown = 1;
    last.conflicts = 1;
    last.finishedAt = std::chrono::system_clock::from_time_t(1798104600);
    std::optional<End> next;
    std::function<void(End, const BusSyncState&, const QString&)> pending;
    AlarmsBusObject::Handlers handlers = Handlers();
    handlers.syncState = [&last] { return ToBusSyncState(&last, false, "2 sent"); };
    handlers.sync = [&](std::function<void(End, const BusSyncState&, const QString&)> done) {
        pending = std::move(done);
    };
    object = std::make_unique<AlarmsBusObject>(handlers);
    ASSERT_TRUE(object->Register(*server));

    const QDBusMessage state = Call(QStringLiteral("GetSyncState"));
    ASSERT_EQ(state.type(), QDBusMessage::ReplyMessage) << state.errorMessage().toStdString();
    EXPECT_EQ(state.signature(), "(xssbiiiiii)");
    EXPECT_EQ(qdbus_cast<BusSyncState>(state.arguments().value(0).value<QDBusArgument>()),
              (BusSyncState{1798104600, "done", "2 sent", false, 2, 0, 1, 0, 1, 0}));

    struct Case
    {
        End end;
        QDBusMessage::MessageType type;
        const char* error;
    };
    const Case cases[] = {{End::Done, QDBusMessage::ReplyMessage, ""},
                          {End::NotSetUp, QDBusMessage::ErrorMessage, "NotCarriedOut"},
                          {End::Failed, QDBusMessage::ErrorMessage, "SyncFailed"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        QDBusMessage call = QDBusMessage::createMethodCall(QString::fromLatin1(kAlarmsService),
                                                           QString::fromLatin1(kAlarmsObjectPath),
                                                           QString::fromLatin1(kAlarmsInterface), "Sync");
        QDBusPendingCall reply = client->asyncCall(call, 5000);
        QElapsedTimer t;
        t.start();
        while (!pending && t.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_TRUE(pending);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        EXPECT_FALSE(reply.isFinished()) << "not before the round is over";
        pending(c.end, ToBusSyncState(&last, false, "words"), "the words of why");
        pending = {};
        while (!reply.isFinished() && t.elapsed() < 6000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        const QDBusMessage answer = reply.reply();
        ASSERT_EQ(answer.type(), c.type) << answer.errorMessage().toStdString();
        if (c.type == QDBusMessage::ReplyMessage) {
            EXPECT_EQ(answer.signature(), "(xssbiiiiii)");
        } else {
            EXPECT_EQ(answer.errorName(), kErrors + c.error);
            EXPECT_EQ(answer.errorMessage(), "the words of why");
        }
    }
}

} // namespace
} // namespace belvarin
