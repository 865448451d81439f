#include "alarms/time/TextFormats.h"
#include "app/AlarmCommandLine.h"
#include "app/BelvarinApplication.h"
#include "app/CommandLine.h"
#include "app/Program.h"
#include "app/Services.h"
#include "app/Translations.h"
#include "belvarin/config.h"
#include "platform/Platform.h"
#include "platform/SingleInstance.h"
#include "platform/Termination.h"
#include "timekeeping/Lifecycle.h"
#include "ui/MainWindow.h"
#include "ui/MessageBox.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

using namespace belvarin;

int main(int argc, char** argv)
{
    // --help, --version and the alarm commands need no display and end before the single instance
    // is looked at (a command then uses it itself).
    const CommandLine early = ParseCommandLine(RawArguments(argc, argv), ParseStage::BeforeApplication);
    if (early.exitStatus) {
        // Read again with the catalogues installed, which need an application object.
        QCoreApplication core(argc, argv);
        InstallTranslations(core);
        return PrintAndExitStatus(ParseCommandLine(RawArguments(argc, argv), ParseStage::BeforeApplication));
    }
    if (early.command) {
        QCoreApplication core(argc, argv);
        InstallTranslations(core);
        const TextFormats formats = TextFormats::FromUserLocale();
        const DataLocation data = RealDataLocation();
        // The running program, when it does the work, answers in this process's language.
        AlarmCommand command = *early.command;
        command.language = ChosenLanguage().toStdString();
        return RunAlarmCommandLine(
            command,
            InstanceKey(QFileInfo(QCoreApplication::applicationFilePath()).fileName(), data.databaseFile),
            data, formats);
    }
    ChooseDefaultPlatform();
    BelvarinApplication app(argc, argv);
    ForgetChosenPlatform();
    InstallTranslations(app);
    QApplication::setApplicationName(QStringLiteral("Belvarin"));
    QApplication::setApplicationVersion(QStringLiteral(BELVARIN_VERSION));
    QApplication::setDesktopFileName(QStringLiteral(BELVARIN_APP_ID)); // panels match windows to the launcher
    QApplication::setQuitOnLastWindowClosed(false);
    const CommandLine commandLine = ParseCommandLine(QCoreApplication::arguments(), ParseStage::Complete);
    if (commandLine.exitStatus)
        return PrintAndExitStatus(commandLine);
    PrintIgnored(commandLine);
    Termination::EndAtOnceUntilMade();

    // One instance per user, executable file name and alarm file; a second start brings the first
    // one back.
    SingleInstance instance(InstanceKey(QFileInfo(QCoreApplication::applicationFilePath()).fileName(),
                                        RealDataLocation().databaseFile));
    switch (instance.AcquireOrHandOver()) {
    case SingleInstance::Start::Acquired:
        break;
    case SingleInstance::Start::HandedOver:
        return 0;
    case SingleInstance::Start::NoAnswer:
        std::fprintf(stderr, "%s\n",
                     qUtf8Printable(QCoreApplication::translate(
                         "main", "Belvarin is already running, but did not answer.")));
        // A start from the application menu has no terminal to read that on.
        MessageBoxes().ShowMessageAndWait(
            QCoreApplication::translate("main", "Belvarin is already running, but did not answer."),
            QMessageBox::Critical);
        return 1;
    }

    // Services, table, windows, scheduler and lifecycle, in that order; undone in reverse at return.
    Program program(RealServices(argc, argv));
    MainWindow& mainWindow = program.mainWindow();

    instance.SetRestoreHandler([&mainWindow] { mainWindow.Restore(); });
    instance.SetCommandHandler([&program](SingleInstance::CommandCall call) {
        program.TakeCommand(std::move(call.line), std::move(call.goAhead), std::move(call.answer));
    });
    // To leave, exit(), not quit(): quit() asks the windows first, and the close-to-tray rule
    // refuses. It leaves every loop, a dialog's included.
    Termination termination([&mainWindow] { mainWindow.lifecycle().SaveBeforeTermination(); },
                            [] { QCoreApplication::exit(0); });
    // What the net says on standard error when the normal way out did not end the program in time.
    const char* const netTexts[] = {
        QT_TRANSLATE_NOOP("Termination", "belvarin: the way out was held in the save.\n"),
        QT_TRANSLATE_NOOP("Termination", "belvarin: the way out was held in the event loop.\n"),
        QT_TRANSLATE_NOOP("Termination", "belvarin: the way out was held after the event loop.\n"),
        QT_TRANSLATE_NOOP("Termination", "belvarin: the way out took too long; ending now.\n")};
    const auto said = [&netTexts](int i) {
        return QCoreApplication::translate("Termination", netTexts[i]).toStdString();
    };
    termination.SetWords({{said(0), said(1), said(2)}, said(3)});

    app.ReportErrorsIn(&program.messageBoxes());
    mainWindow.show();
    const int status = QApplication::exec();
    termination.LoopLeft();
    app.ReportErrorsIn(nullptr); // the boxes go with the program
    return status;
}
