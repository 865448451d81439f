#include "app/CommandLine.h"
#include "belvarin/config.h"
#include "support/CommandLineCases.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace belvarin::test {
namespace {

struct Case
{
    QStringList arguments; // after the program name
    ParseStage stage;
    std::optional<int> exitStatus;
    const char* inMessage;
};

TEST(CommandLineTest, OptionsTrayAndErrors)
{
    const auto before = ParseStage::BeforeApplication;
    const auto complete = ParseStage::Complete;
    const Case cases[] = {
        {{}, complete, {}, ""},
        {{"-tray"}, complete, {}, ""},
        {{"-tray", "-tray"}, complete, {}, ""},
        {{"--help"}, before, 0, "Usage: belvarin [-tray] [options]"},
        {{"-h"}, complete, 0, "-tray"},
        {{"--help-all"}, complete, 0, "Usage: belvarin"},
        {{"--version"}, before, 0, "Belvarin " BELVARIN_VERSION "\n"},
        {{"-tray", "-v"}, complete, 0, "Belvarin "},
        // Before the application, words it has not yet taken out may be Qt's options.
        {{"-platform", "xcb", "--version"}, before, 0, "Belvarin "},
        {{"-platform", "xcb"}, before, {}, ""},
        {{"--bogus"}, before, {}, ""},
        // Afterwards anything left is wrong, and says so.
        {{"--bogus"}, complete, kUsageError, "Unknown option 'bogus'"},
        {{"--tray"}, complete, kUsageError, "Unknown option '--tray'. Did you mean '-tray'?"},
        {{"-tray", "--tray"}, complete, kUsageError, "Did you mean '-tray'?"},
        {{"--lst", "foo"}, complete, kUsageError, "Unknown option 'lst'"},
    };
    for (const Case& c : cases) {
        const QStringList arguments = QStringList{"/usr/bin/belvarin"} + c.arguments;
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const CommandLine cl = ParseCommandLine(arguments, c.stage);
        EXPECT_EQ(cl.exitStatus, c.exitStatus);
        EXPECT_TRUE(cl.message.contains(QString::fromUtf8(c.inMessage))) << cl.message.toStdString();
    }
}

// A launcher's odd word, or a stray one typed by hand, never stops the program starting: only a
// misspelt long option does. Only the exact first "-tray" counts, and nothing else is taken in.
TEST(CommandLineTest, UnknownWordsOfAStartAreNamedAndIgnored)
{
    const struct
    {
        QStringList arguments;
        QStringList ignored;
    } cases[] = {
        {{"-Tray"}, {"-Tray"}},
        {{"-trayx"}, {"-trayx"}},
        {{"-x", "-tray"}, {"-x", "-tray"}},
        {{"foo", "-tray"}, {"foo", "-tray"}},
        {{"-tray", "extra"}, {"extra"}},
        {{"-tray", "-tray"}, {"-tray"}},
        {{"alarm.blv"}, {"alarm.blv"}},
        {{"-tray"}, {}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        const QStringList arguments = QStringList{"/usr/bin/belvarin"} + c.arguments;
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const CommandLine cl = ParseCommandLine(arguments, ParseStage::Complete);
        EXPECT_EQ(cl.exitStatus, std::nullopt) << cl.message.toStdString();
        EXPECT_EQ(cl.ignored, c.ignored);
        EXPECT_FALSE(cl.command.has_value());
    }
}

TEST(CommandLineTest, AlarmCommandsAreReadBeforeTheApplicationAndCheckedInFull)
{
    AlarmCommand add;
    add.kind = AlarmCommand::Kind::Add;
    add.title = "Tea";
    add.message = "Kettle";
    add.in = "3s";
    add.sound = true;
    AlarmCommand weekly = add;
    weekly.in.clear();
    weekly.at = "2027-01-01 08:00";
    weekly.periodicity = Periodicity::Weekly;
    weekly.sound = false;
    AlarmCommand json;
    json.json = true;
    AlarmCommand del;
    del.kind = AlarmCommand::Kind::Delete;
    del.row = 3;
    AlarmCommand delKey;
    delKey.kind = AlarmCommand::Kind::Delete;
    delKey.key = "bcdfghjk";
    AlarmCommand weekdays = add;
    weekdays.repeat = "weekdays";
    weekdays.until = "2027-06-30";
    AlarmCommand skip, off, on;
    skip.kind = AlarmCommand::Kind::Skip;
    off.kind = AlarmCommand::Kind::Off;
    on.kind = AlarmCommand::Kind::On;
    skip.row = 2;
    off.row = 4;
    on.row = 1;
    AlarmCommand noMessage = add;
    noMessage.message.clear();
    noMessage.sound = false;
    const CommandLineCase cases[] = {
        {{"--add", "Tea", "--message", "Kettle", "--in", "3s", "--sound"}, add, ""},
        {{"-tray", "--add=Tea", "--in=3s", "--message=Kettle", "--sound"}, add, ""},
        {{"--add", "Tea", "--message", "Kettle", "--at", "2027-01-01 08:00", "--weekly"}, weekly, ""},
        {{"--list"}, AlarmCommand{}, ""},
        {{"--list", "--json"}, json, ""},
        {{"--delete", "3"}, del, ""},
        {{"--add", "Tea", "--message", "Kettle", "--in", "3s", "--sound", "--repeat", "weekdays", "--until",
          "2027-06-30"},
         weekdays,
         ""},
        {{"--skip", "2"}, skip, ""},
        {{"--off", "4"}, off, ""},
        {{"--on", "1"}, on, ""},
        {{"--add", "T", "--message", "m", "--in", "1m", "--repeat", "often"}, {}, "'often' is no repeat"},
        {{"--add", "T", "--message", "m", "--in", "1m", "--repeat", "FREQ=HOURLY"},
         {},
         "the repeat rule is not supported: FREQ=HOURLY"},
        {{"--add", "T", "--message", "m", "--in", "1m", "--until", "tomorrow"}, {}, "'tomorrow' is no date"},
        {{"--repeat", "daily"}, {}, "--repeat only goes with --add."},
        {{"--skip", "x"}, {}, "'x' is no row number or alarm key."},
        {{"--off", "0"}, {}, "the rows of --list count from 1"},
        {{"--skip", "1", "--on", "1"}, {}, "Choose one of --add, --list, --delete, --skip, --off and --on."},
        // Without --message the message is empty: the editor's rule answers for it when it runs.
        {{"--add", "Tea", "--in", "3s"}, noMessage, ""},
        {{"--add", "Tea", "--message", "m"}, {}, "--add needs one of --at and --in."},
        {{"--add", "T", "--message", "m", "--in", "1m", "--at", "10:00"},
         {},
         "--at and --in cannot be used together."},
        {{"--add", "T", "--message", "m", "--in", "0s"}, {}, "'0s' is not a valid duration"},
        {{"--delete", delKey.key.c_str()}, delKey, ""},
        {{"--delete", "BCDFGHJK"}, {}, "'BCDFGHJK' is no row number or alarm key."},
        {{"--list", "-Tray"}, {}, "Unknown option"},
        {{"--list", "--tray"}, {}, "Unknown option '--tray'. Did you mean '-tray'?"},
        {{"--add", "T", "--message", "m", "--in", "1m", "--daily", "--weekly"}, {}, "exclude each other"},
        {{"--add", "T", "--message", "m", "--in", "10"}, {}, "'10' is not a valid duration"},
        {{"--add", "T", "--message", "m", "--at", "25:00"}, {}, "'25:00' is no moment"},
        {{"--add", QString(31, u'x'), "--message", "m", "--in", "1m"},
         {},
         "The \"Alarm title\" field takes at most 30 characters"},
        {{"--list", "--delete", "1"}, {}, "Choose one of --add, --list, --delete, --skip, --off and --on."},
        {{"--message", "m"}, {}, "--message only goes with --add."},
        {{"--sound"}, {}, "--sound only goes with --add."},
        {{"--list", "--sound"}, {}, "--sound only goes with --add."},
        {{"--json"}, {}, "--json only goes with --list."},
        {{"--delete", "x"}, {}, "'x' is no row number or alarm key."},
        {{"--delete", "0"}, {}, "the rows of --list count from 1"},
        {{"--list", "extra"}, {}, "Unexpected argument 'extra'"},
        {{"--list", "-platform", "xcb"}, {}, "Unknown option"},
        {{"--add"}, {}, "Missing value after '--add'"},
    };
    for (const CommandLineCase& c : cases)
        ExpectParsed(c);
}

// An alarm's own options (issue 36): read with --add, the sound file made absolute where the shell
// is, and each refusal naming its option before anything runs.
TEST(CommandLineTest, AnAlarmsOwnOptionsAreReadAndChecked)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString sound = dir.filePath(QStringLiteral("tea one.oga"));
    {
        QFile file(sound);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("OggS");
    }
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    AlarmCommand add;
    add.kind = AlarmCommand::Kind::Add;
    add.title = "Train";
    add.message = "Platform 4";
    add.at = "2027-03-20 09:00";
    add.sound = true;
    add.options.soundFile = sound.toLocal8Bit().toStdString();
    add.options.volumePercent = 40;
    add.options.fadeInSeconds = 30;
    add.options.ringLimitMinutes = 0;
    add.options.snoozeMinutes = 7;
    add.options.timeZone = "America/New_York";
    AlarmCommand spoken = add;
    spoken.sound = false;
    spoken.options = {};
    spoken.options.speak = true;
    AlarmCommand unspoken = spoken;
    unspoken.options.speak = false;
    AlarmCommand zoneOnly = add;
    zoneOnly.sound = false;
    zoneOnly.options = {};
    zoneOnly.options.timeZone = "UTC";
    const QStringList base{"--add", "Train", "--message", "Platform 4", "--at", "2027-03-20 09:00"};
    const CommandLineCase cases[] = {
        {base + QStringList{"--sound-file", "tea one.oga", "--volume", "40", "--fade-in", "30",
                            "--ring-limit", "0", "--snooze", "7", "--tz", "America/New_York"},
         add, ""},
        {base + QStringList{"--tz", "UTC"}, zoneOnly, ""},
        {base + QStringList{"--speak"}, spoken, ""},
        {base + QStringList{"--no-speak"}, unspoken, ""},
        {base + QStringList{"--speak", "--no-speak"}, {}, "--speak and --no-speak exclude each other."},
        {{"--list", "--speak"}, {}, "--speak only goes with --add"},
        {{"--list", "--no-speak"}, {}, "--no-speak only goes with --add"},
        {base + QStringList{"--volume", "150"}, {}, "--volume: 150 is outside 0 to 100"},
        {base + QStringList{"--volume", "-1"}, {}, "--volume: -1 is outside 0 to 100"},
        {base + QStringList{"--volume", "loud"}, {}, "--volume takes a whole number, not 'loud'"},
        {base + QStringList{"--fade-in", "99999999999"}, {}, "--fade-in takes a whole number"},
        {base + QStringList{"--fade-in", "3601"}, {}, "--fade-in: 3601 is outside 0 to 3600"},
        {base + QStringList{"--ring-limit", "-5"}, {}, "--ring-limit: -5 is outside 0 to 1440"},
        {base + QStringList{"--snooze", "0"}, {}, "--snooze: 0 is outside 1 to 1440"},
        {base + QStringList{"--tz", "Mars/Base"}, {}, "--tz: the system knows no time zone 'Mars/Base'"},
        {base + QStringList{"--sound-file", "none.oga"}, {}, "--sound-file: there is no file '"},
        {base + QStringList{"--sound-file", "."}, {}, "--sound-file: the file '"},
        {{"--list", "--volume", "50"}, {}, "--volume only goes with --add"},
        {{"--list", "--tz", "UTC"}, {}, "--tz only goes with --add"},
    };
    for (const CommandLineCase& c : cases)
        ExpectParsed(c);
    QDir::setCurrent(before);
}

TEST(CommandLineTest, HelpListsEveryOption)
{
    const QString help = ParseCommandLine({"belvarin", "--help"}, ParseStage::BeforeApplication).message;
    for (const char* option : {"-tray",
                               "--help",
                               "--version",
                               "-platform",
                               "--add <TITLE>",
                               "--message <TEXT>",
                               "--at <WHEN>",
                               "--in <DURATION>",
                               "--daily",
                               "--weekly",
                               "--sound",
                               "--list",
                               "--json",
                               "--delete <N>",
                               "--sound-file <FILE>",
                               "--volume <PERCENT>",
                               "--fade-in <SECONDS>",
                               "--ring-limit <MINUTES>",
                               "--snooze <MINUTES>",
                               "--speak",
                               "--no-speak",
                               "--tz <ZONE>",
                               "Examples:",
                               "belvarin --add Tea"})
        EXPECT_TRUE(help.contains(QString::fromUtf8(option))) << option << "\n" << help.toStdString();
    EXPECT_TRUE(help.startsWith("Usage: belvarin [-tray] [options]\n")) << help.toStdString();
}

} // namespace
} // namespace belvarin::test
