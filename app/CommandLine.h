#pragma once

#include "alarms/commands/AlarmCommand.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace belvarin {

// What the command line asks for. New options get a field here and a line in CommandLine.cpp.
struct CommandLine
{
    // Set when the program ends at once (--help, --version, a wrong command line) with this status,
    // after printing `message`: on stdout for status 0, else on stderr.
    std::optional<int> exitStatus;
    QString message;
    // --add, --list or --delete: a command for the alarms, run instead of the program. Read at the
    // first stage already, since it needs no display.
    std::optional<AlarmCommand> command;
    // Words of a program start that are no option (any but "-tray" as the first): named on
    // standard error, and the program starts.
    QStringList ignored;
};

enum class ParseStage
{
    // Before the application object exists: only --help and --version are answered, so they need no
    // display. Anything else may be one of Qt's own options and waits for the next stage.
    BeforeApplication,
    // QCoreApplication::arguments(), from which the application object has taken Qt's options.
    Complete
};

// Exit status for a command line that cannot be run.
inline constexpr int kUsageError = 2;

CommandLine ParseCommandLine(const QStringList& arguments, ParseStage stage);

// The process's arguments as the stage before the application object sees them.
QStringList RawArguments(int argc, char** argv);

// Names the ignored words on standard error.
void PrintIgnored(const CommandLine& commandLine);

// Prints the message where it belongs and returns the exit status (0 when there is none).
int PrintAndExitStatus(const CommandLine& commandLine);

} // namespace belvarin
