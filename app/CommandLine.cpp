#include "app/CommandLine.h"

#include "alarms/table/AlarmKey.h"
#include "app/CommandWords.h"
#include "belvarin/config.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLatin1Char>

#include <cstdio>

namespace belvarin {

namespace {

const QString kTray = QStringLiteral("-tray");

// A function, not a constant: the text is translated once the catalogue is installed.
QString Examples()
{
    return QCoreApplication::translate(
        "CommandLine",
        "\nExamples:\n"
        "  belvarin --add Tea --message \"The kettle\" --in 10m --sound\n"
        "  belvarin --add Standup --message \"Room 4\" --at 09:30 --daily\n"
        "  belvarin --add Dentist --message \"Bring the card\" --at \"2027-03-01 14:15\"\n"
        "  belvarin --list --json\n"
        "  belvarin --delete 2\n"
        "  belvarin --delete bkdwxrtm\n"
        "  belvarin --add Up --message \"Get up\" --at 07:00 --repeat weekdays\n"
        "  belvarin --add Rent --message \"Pay it\" --at \"2027-01-31 09:00\" --repeat "
        "\"FREQ=MONTHLY;BYMONTHDAY=-1\"\n"
        "  belvarin --skip 1\n"
        "  belvarin --export-ics alarms.ics\n"
        "  belvarin --import-ics calendar.ics\n"
        "  belvarin --sync\n"
        "\nWhen Belvarin runs, these commands go to it and its list shows the change at once; otherwise\n"
        "they change the alarm file themselves. Exit status: 0 done, 2 bad usage or refused, 1 not saved\n"
        "(nothing changed) or no answer.\n");
}

// The alarm a command names by a word of the command line: a row number of --list, or a key;
// what is wrong with the word, or an empty text.
QString ReadAlarmTarget(const QString& word, AlarmCommand& c)
{
    bool ok = false;
    c.row = word.toInt(&ok);
    if (ok)
        return {};
    if (IsAlarmKeyForm(word.toStdString())) {
        c.key = word.toStdString();
        return {};
    }
    return QCoreApplication::translate("CommandLine", "'%1' is no row number or alarm key.").arg(word);
}

struct Parser
{
    QCommandLineParser parser;
    QCommandLineOption help;
    QCommandLineOption version;
    QCommandLineOption add{QStringLiteral("add"),
                           QCoreApplication::translate("CommandLine", "Add an alarm with this title."),
                           QStringLiteral("TITLE")};
    QCommandLineOption message{
        QStringLiteral("message"),
        QCoreApplication::translate("CommandLine", "The new alarm's message (with --add)."),
        QStringLiteral("TEXT")};
    QCommandLineOption at{
        QStringLiteral("at"),
        QCoreApplication::translate("CommandLine",
                                    "When it is due, in local time: YYYY-MM-DD HH:MM[:SS], or HH:MM[:SS] for "
                                    "the next such moment, today or tomorrow."),
        QStringLiteral("WHEN")};
    QCommandLineOption in{
        QStringLiteral("in"),
        QCoreApplication::translate("CommandLine", "Or how long from now: 90s, 10m, 1h30m."),
        QStringLiteral("DURATION")};
    QCommandLineOption daily{QStringLiteral("daily"),
                             QCoreApplication::translate("CommandLine", "The new alarm repeats every day.")};
    QCommandLineOption weekly{QStringLiteral("weekly"),
                              QCoreApplication::translate("CommandLine",
                                                          "The new alarm repeats every week. Without "
                                                          "--daily or --weekly it is deleted after it "
                                                          "fires.")};
    QCommandLineOption sound{QStringLiteral("sound"),
                             QCoreApplication::translate("CommandLine", "The new alarm plays the sound.")};
    QCommandLineOption soundFile{
        QStringLiteral("sound-file"),
        QCoreApplication::translate("CommandLine", "The new alarm's own sound file (it plays the sound)."),
        QStringLiteral("FILE")};
    QCommandLineOption volume{QStringLiteral("volume"),
                              QCoreApplication::translate("CommandLine", "The new alarm's volume, 0 to 100."),
                              QStringLiteral("PERCENT")};
    QCommandLineOption fadeIn{
        QStringLiteral("fade-in"),
        QCoreApplication::translate("CommandLine",
                                    "How long the new alarm's sound takes to grow to its volume."),
        QStringLiteral("SECONDS")};
    QCommandLineOption ringLimit{
        QStringLiteral("ring-limit"),
        QCoreApplication::translate("CommandLine",
                                    "How long the new alarm rings at most (0: until stopped)."),
        QStringLiteral("MINUTES")};
    QCommandLineOption snooze{
        QStringLiteral("snooze"),
        QCoreApplication::translate("CommandLine", "How long the new alarm's Snooze lasts."),
        QStringLiteral("MINUTES")};
    QCommandLineOption speak{QStringLiteral("speak"),
                             QCoreApplication::translate(
                                 "CommandLine", "The new alarm's title and message are spoken as it rings.")};
    QCommandLineOption noSpeak{
        QStringLiteral("no-speak"),
        QCoreApplication::translate("CommandLine",
                                    "The new alarm is not spoken. Without --speak or --no-speak it is as in "
                                    "Customize.")};
    QCommandLineOption tz{QStringLiteral("tz"),
                          QCoreApplication::translate(
                              "CommandLine",
                              "The new alarm's time zone, such as America/New_York: --at is read in it, "
                              "and the alarm keeps that zone's clock."),
                          QStringLiteral("ZONE")};
    QCommandLineOption list{
        QStringLiteral("list"),
        QCoreApplication::translate("CommandLine",
                                    "Print the alarms, one a line: row, date and time, periodicity, sound, "
                                    "title, message, key (tab-separated; a line break shows as \\n). The key "
                                    "names an alarm for as long as its title, message, time, periodicity and "
                                    "sound stay the same.")};
    QCommandLineOption json{
        QStringLiteral("json"),
        QCoreApplication::translate("CommandLine", "With --list: print a JSON array instead.")};
    QCommandLineOption remove{
        QStringLiteral("delete"),
        QCoreApplication::translate("CommandLine", "Delete the alarm of row N of --list, or the one whose "
                                                   "key is N (safe while alarms fire and rows move)."),
        QStringLiteral("N")};
    QCommandLineOption repeat{
        QStringLiteral("repeat"),
        QCoreApplication::translate(
            "CommandLine", "How the new alarm repeats: daily, weekly, weekdays, weekends, day names such as "
                           "mon,wed,fri, monthly, yearly, every N days|weeks|months|years, or an iCalendar "
                           "RRULE. It goes to the rule's first occurrence at or after --at or --in."),
        QStringLiteral("RULE")};
    QCommandLineOption until{
        QStringLiteral("until"),
        QCoreApplication::translate("CommandLine", "The last day the new alarm repeats on (YYYY-MM-DD)."),
        QStringLiteral("DATE")};
    QCommandLineOption skip{
        QStringLiteral("skip"),
        QCoreApplication::translate("CommandLine",
                                    "Move the repeating alarm of row N of --list (or with key N) on to its "
                                    "following occurrence."),
        QStringLiteral("N")};
    QCommandLineOption off{QStringLiteral("off"),
                           QCoreApplication::translate(
                               "CommandLine",
                               "Turn off the alarm of row N of --list (or with key N): it keeps its place "
                               "and never fires until turned on."),
                           QStringLiteral("N")};
    QCommandLineOption on{
        QStringLiteral("on"),
        QCoreApplication::translate("CommandLine", "Turn on the alarm of row N of --list (or with key N)."),
        QStringLiteral("N")};
    QCommandLineOption exportIcs{
        QStringLiteral("export-ics"),
        QCoreApplication::translate(
            "CommandLine", "Write every alarm as an event of one iCalendar file (- for standard output)."),
        QStringLiteral("FILE")};
    QCommandLineOption importIcs{
        QStringLiteral("import-ics"),
        QCoreApplication::translate("CommandLine",
                                    "Add the events of iCalendar files (- for standard input) as alarms: "
                                    "--import-ics a.ics b.ics. Exit status 3: some events were refused."),
        QStringLiteral("FILE")};
    QCommandLineOption sync{QStringLiteral("sync"),
                            QCoreApplication::translate(
                                "CommandLine",
                                "Sync the alarms with the calendar set up in Customize now, and print what "
                                "went up and came down. Exit status 3: the sync failed; 2: no calendar is "
                                "set up.")};

    Parser() : help(parser.addHelpOption()), version(parser.addVersionOption())
    {
        parser.setApplicationDescription(QCoreApplication::translate(
            "CommandLine", "Belvarin, a desktop alarm scheduler.\n\n"
                           "  -tray          Start in the notification area (only as the first\n"
                           "                 argument).\n\n"
                           "Qt's standard options, such as -platform and -display, work as well\n"
                           "(not with --add, --list or --delete, which need no display)."));
        parser.addOptions({add, message, at, in, daily, weekly, sound, list, json, remove});
        parser.addOptions({repeat, until, skip, off, on});
        parser.addOptions({exportIcs, importIcs, sync});
        parser.addOptions({soundFile, volume, fadeIn, ringLimit, snooze, speak, noSpeak, tz});
    }

    // The alarm's own options as given; what is wrong with a number that does not read.
    AlarmOptions Options(QString& problem) const
    {
        AlarmOptions o;
        if (parser.isSet(soundFile)) {
            // Made absolute here, so that a relative path means what it means in the user's shell.
            const QString file = parser.value(soundFile);
            o.soundFile =
                (file.isEmpty() ? file : QFileInfo(file).absoluteFilePath()).toLocal8Bit().toStdString();
        }
        const auto number = [&](const QCommandLineOption& option, std::optional<int>& into) {
            if (!parser.isSet(option))
                return;
            bool ok = false;
            into = parser.value(option).toInt(&ok);
            if (!ok && problem.isEmpty())
                problem = QCoreApplication::translate("CommandLine", "--%1 takes a whole number, not '%2'.")
                              .arg(option.names().constFirst(), parser.value(option));
        };
        number(volume, o.volumePercent);
        number(fadeIn, o.fadeInSeconds);
        number(ringLimit, o.ringLimitMinutes);
        number(snooze, o.snoozeMinutes);
        if (parser.isSet(speak) && parser.isSet(noSpeak) && problem.isEmpty())
            problem =
                QCoreApplication::translate("CommandLine", "--speak and --no-speak exclude each other.");
        else if (parser.isSet(speak) || parser.isSet(noSpeak))
            o.speak = parser.isSet(speak);
        if (parser.isSet(tz))
            o.timeZone = parser.value(tz).toStdString();
        return o;
    }

    bool AnyCommandOption() const
    {
        for (const QCommandLineOption* o :
             {&add,    &message, &at,        &in,     &daily, &weekly,  &sound, &list,
              &json,   &remove,  &repeat,    &until,  &skip,  &off,     &on,    &soundFile,
              &volume, &fadeIn,  &ringLimit, &snooze, &speak, &noSpeak, &tz})
            if (parser.isSet(*o))
                return true;
        return parser.isSet(exportIcs) || parser.isSet(importIcs) || parser.isSet(sync);
    }

    // The command the options ask for, or what is wrong with them.
    std::optional<AlarmCommand> Command(QString& problem) const
    {
        const int calendarCommands = int(parser.isSet(exportIcs)) + int(parser.isSet(importIcs));
        const int commands = int(parser.isSet(add)) + int(parser.isSet(list)) + int(parser.isSet(remove)) +
                             int(parser.isSet(skip)) + int(parser.isSet(off)) + int(parser.isSet(on)) +
                             calendarCommands;
        const auto onlyWith = [&](const QCommandLineOption& o, const QCommandLineOption& with) {
            if (parser.isSet(o) && !parser.isSet(with) && problem.isEmpty())
                problem = QCoreApplication::translate("CommandLine", "--%1 only goes with --%2.")
                              .arg(o.names().constFirst(), with.names().constFirst());
        };
        for (const QCommandLineOption* o :
             {&message, &at, &in, &daily, &weekly, &sound, &repeat, &until, &soundFile, &volume, &fadeIn,
              &ringLimit, &snooze, &speak, &noSpeak, &tz})
            onlyWith(*o, add);
        onlyWith(json, list);
        if (parser.isSet(sync)) {
            if ((commands > 0 || parser.isSet(json)) && problem.isEmpty())
                problem = QCoreApplication::translate("CommandLine", "--sync goes alone.");
            if (!problem.isEmpty())
                return std::nullopt;
            AlarmCommand c;
            c.kind = AlarmCommand::Kind::Sync;
            return c;
        }
        if (commands != 1 && calendarCommands > 0 && problem.isEmpty())
            problem = QCoreApplication::translate("CommandLine", "--export-ics and --import-ics go alone.");
        if (commands != 1 && problem.isEmpty())
            problem = QCoreApplication::translate(
                "CommandLine", "Choose one of --add, --list, --delete, --skip, --off and --on.");
        if (!problem.isEmpty())
            return std::nullopt;

        AlarmCommand c;
        if (parser.isSet(add)) {
            c.kind = AlarmCommand::Kind::Add;
            // Without --message the message is empty, and the editor's rule answers for it.
            if (parser.isSet(at) && parser.isSet(in))
                problem =
                    QCoreApplication::translate("CommandLine", "--at and --in cannot be used together.");
            else if (!parser.isSet(at) && !parser.isSet(in))
                problem = QCoreApplication::translate("CommandLine", "--add needs one of --at and --in.");
            else if (parser.isSet(daily) && parser.isSet(weekly))
                problem =
                    QCoreApplication::translate("CommandLine", "--daily and --weekly exclude each other.");
            c.title = parser.value(add).toStdString();
            c.message = parser.value(message).toStdString();
            c.at = parser.value(at).toStdString();
            c.in = parser.value(in).toStdString();
            c.periodicity = parser.isSet(daily)    ? Periodicity::Daily
                            : parser.isSet(weekly) ? Periodicity::Weekly
                                                   : Periodicity::DeleteAfterExecute;
            c.sound = parser.isSet(sound);
            c.repeat = parser.value(repeat).toStdString();
            c.until = parser.value(until).toStdString();
            c.options = Options(problem);
            // An alarm given its own sound plays it.
            c.sound = c.sound || c.options.soundFile.has_value();
        } else if (parser.isSet(remove)) {
            c.kind = AlarmCommand::Kind::Delete;
            problem = ReadAlarmTarget(parser.value(remove), c);
        } else if (parser.isSet(skip) || parser.isSet(off) || parser.isSet(on)) {
            const QCommandLineOption& o = parser.isSet(skip) ? skip : parser.isSet(off) ? off : on;
            c.kind = parser.isSet(skip)  ? AlarmCommand::Kind::Skip
                     : parser.isSet(off) ? AlarmCommand::Kind::Off
                                         : AlarmCommand::Kind::On;
            problem = ReadAlarmTarget(parser.value(o), c);
        } else if (calendarCommands > 0) {
            const bool exporting = parser.isSet(exportIcs);
            c.kind = exporting ? AlarmCommand::Kind::ExportIcs : AlarmCommand::Kind::ImportIcs;
            // --import-ics takes several files: given again, or as words after it.
            const QStringList files = exporting ? QStringList{parser.value(exportIcs)}
                                                : parser.values(importIcs) + parser.positionalArguments();
            for (const QString& file : files) {
                if (file.isEmpty() && problem.isEmpty())
                    problem = QCoreApplication::translate("CommandLine", "--%1 needs a FILE.")
                                  .arg(exporting ? "export-ics" : "import-ics");
                if (c.calendarFile.empty())
                    c.calendarFile = file.toLocal8Bit().toStdString();
                else
                    c.moreCalendarFiles.push_back(file.toLocal8Bit().toStdString());
            }
        } else {
            c.json = parser.isSet(json);
        }
        // A title or a moment given twice: the last one counts, as for any option here.
        if (problem.isEmpty())
            problem = CommandProblemWords(UsageProblem(c));
        if (!problem.isEmpty())
            return std::nullopt;
        return c;
    }
};

// Qt's words for an unknown option, with a hint where it is the start-up word misspelt.
QString ParseError(const QCommandLineParser& parser)
{
    if (parser.unknownOptionNames().contains(QStringLiteral("tray")))
        return QCoreApplication::translate("CommandLine", "Unknown option '--tray'. Did you mean '-tray'?");
    return parser.errorText();
}

// Whether a word that starts the program is for the parser: a long option, or a short one it knows.
bool ForTheParser(const QString& word)
{
    return word.startsWith(QStringLiteral("--")) || word == QStringLiteral("-h") ||
           word == QStringLiteral("-?") || word == QStringLiteral("-v");
}

QString UsageError(const QString& what)
{
    return QCoreApplication::translate("CommandLine",
                                       "belvarin: %1\nTry 'belvarin --help' for the options.\n")
        .arg(what);
}

} // namespace

CommandLine ParseCommandLine(const QStringList& arguments, ParseStage stage)
{
    CommandLine result;
    QStringList words = arguments;
    // "-tray" is the start-up sequence's (only the exact first argument counts, as the log-in entry
    // writes it; elsewhere it is ignored, as it always was). It is no option of the parser, so it
    // never reads as the short options -t -r -a -y.
    words.removeAll(kTray);

    Parser p;
    const bool parsed = p.parser.parse(words);
    // Words after --import-ics are more files for it.
    const QString wrong = parsed
                              ? (p.parser.positionalArguments().isEmpty() || p.parser.isSet(p.importIcs)
                                     ? QString()
                                     : QCoreApplication::translate("CommandLine", "Unexpected argument '%1'.")
                                           .arg(p.parser.positionalArguments().constFirst()))
                              : ParseError(p.parser);
    // Known options are read even when an unknown one stood beside them.
    // --help-all comes with the help option; Qt's options are named in the description.
    if (p.parser.isSet(p.help) || p.parser.isSet(QStringLiteral("help-all"))) {
        result.exitStatus = 0;
        // The parser names the program by its path, or not at all before the application exists.
        result.message = p.parser.helpText();
        result.message.replace(
            0, result.message.indexOf(QLatin1Char('\n')),
            QCoreApplication::translate("CommandLine", "Usage: belvarin [-tray] [options]"));
        result.message += Examples();
    } else if (p.parser.isSet(p.version)) {
        result.exitStatus = 0;
        result.message = QStringLiteral("Belvarin %1\n").arg(QStringLiteral(BELVARIN_VERSION));
    } else if (p.AnyCommandOption()) {
        // A command needs no display, so it is read in full before the application object exists,
        // and nothing else may stand beside it.
        QString problem = wrong;
        std::optional<AlarmCommand> command;
        if (problem.isEmpty())
            command = p.Command(problem);
        if (command) {
            result.command = std::move(command);
        } else {
            result.exitStatus = kUsageError;
            result.message = UsageError(problem);
        }
    } else if (stage == ParseStage::Complete) {
        // A start of the program. A misspelt long option is caught; any other word it does not
        // know is named and left, so that an odd launcher or a stray word never stops it starting.
        QStringList options{arguments.value(0)};
        for (int i = 1; i < arguments.size(); ++i) {
            const QString& word = arguments[i];
            if (i == 1 && word == kTray)
                continue;
            if (ForTheParser(word))
                options << word;
            else
                result.ignored << word;
        }
        Parser start;
        if (!start.parser.parse(options)) {
            result.exitStatus = kUsageError;
            result.message = UsageError(ParseError(start.parser));
        }
        result.ignored << start.parser.positionalArguments();
    }
    return result;
}

QStringList RawArguments(int argc, char** argv)
{
    QStringList list;
    for (int i = 0; i < argc; ++i)
        list << QString::fromLocal8Bit(argv[i]);
    return list;
}

void PrintIgnored(const CommandLine& commandLine)
{
    for (const QString& word : commandLine.ignored)
        std::fputs(QCoreApplication::translate("CommandLine",
                                               "belvarin: '%1' is no option of Belvarin; it is ignored.\n")
                       .arg(word)
                       .toLocal8Bit()
                       .constData(),
                   stderr);
    std::fflush(stderr);
}

int PrintAndExitStatus(const CommandLine& commandLine)
{
    const int status = commandLine.exitStatus.value_or(0);
    std::fputs(commandLine.message.toLocal8Bit().constData(), status == 0 ? stdout : stderr);
    std::fflush(status == 0 ? stdout : stderr);
    return status;
}

} // namespace belvarin
