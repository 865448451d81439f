#include "ui/CommandLine.h"

#include <QCommandLineParser>
#include <QLatin1Char>

#include <cstdio>

namespace belvarin {

namespace {

const QString kTray = QStringLiteral("-tray");

struct Parser
{
    QCommandLineParser parser;
    QCommandLineOption help;
    QCommandLineOption version;

    Parser() : help(parser.addHelpOption()), version(parser.addVersionOption())
    {
        parser.setApplicationDescription(
            QStringLiteral("Belvarin, a desktop alarm scheduler.\n\n"
                           "  -tray          Start in the notification area (only as the first\n"
                           "                 argument).\n\n"
                           "Qt's standard options, such as -platform and -display, work as well."));
    }
};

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
    // Known options are read even when an unknown one stood beside them.
    // --help-all comes with the help option; Qt's options are named in the description.
    if (p.parser.isSet(p.help) || p.parser.isSet(QStringLiteral("help-all"))) {
        result.exitStatus = 0;
        // The parser names the program by its path, or not at all before the application exists.
        result.message = p.parser.helpText();
        result.message.replace(0, result.message.indexOf(QLatin1Char('\n')),
                               QStringLiteral("Usage: belvarin [-tray] [options]"));
    } else if (p.parser.isSet(p.version)) {
        result.exitStatus = 0;
        result.message = QStringLiteral("Belvarin %1\n").arg(QStringLiteral(BELVARIN_VERSION));
    } else if (stage == ParseStage::Complete && (!parsed || !p.parser.positionalArguments().isEmpty())) {
        const QString what =
            parsed
                ? QStringLiteral("Unexpected argument '%1'.").arg(p.parser.positionalArguments().constFirst())
                : p.parser.errorText();
        result.exitStatus = kUsageError;
        result.message = QStringLiteral("belvarin: %1\nTry 'belvarin --help' for the options.\n").arg(what);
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

int PrintAndExitStatus(const CommandLine& commandLine)
{
    const int status = commandLine.exitStatus.value_or(0);
    std::fputs(commandLine.message.toLocal8Bit().constData(), status == 0 ? stdout : stderr);
    std::fflush(status == 0 ? stdout : stderr);
    return status;
}

} // namespace belvarin
