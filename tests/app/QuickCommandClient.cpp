// The program's command-line client with short waits, so that a test of its waiting takes seconds:
//     quick_command_client ANSWER_MS TURN_MS EXECUTABLE_NAME ARGUMENTS...
// runs ARGUMENTS as the program named EXECUTABLE_NAME beside this file would (the same alarm file
// and single instance), waiting ANSWER_MS for a running instance's answer and TURN_MS for its turn.
#include "alarms/time/TextFormats.h"
#include "app/AlarmCommandLine.h"
#include "app/CommandLine.h"
#include "app/Services.h"
#include "app/Translations.h"
#include "platform/SingleInstance.h"

#include <QCoreApplication>

#include <chrono>
#include <cstdio>

using namespace belvarin;

int main(int argc, char** argv)
{
    if (argc < 5) {
        std::fputs("usage: quick_command_client ANSWER_MS TURN_MS EXECUTABLE_NAME ARGUMENTS...\n", stderr);
        return 2;
    }
    QCoreApplication core(argc, argv);
    InstallTranslations(core);
    const QStringList given = RawArguments(argc, argv);
    const CommandWaits waits{std::chrono::milliseconds(given[1].toInt()),
                             std::chrono::milliseconds(given[2].toInt())};
    const CommandLine line =
        ParseCommandLine(QStringList{given[3]} + given.mid(4), ParseStage::BeforeApplication);
    if (!line.command) {
        std::fputs("quick_command_client: not an alarm command\n", stderr);
        return 2;
    }
    const DataLocation data = RealDataLocation();
    return RunAlarmCommandLine(*line.command, InstanceKey(given[3], data.databaseFile), data,
                               TextFormats::FromUserLocale(), waits);
}
