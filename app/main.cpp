#include "alarms/TextFormats.h"
#include "timekeeping/Lifecycle.h"
#include "ui/BelvarinApplication.h"
#include "ui/Forms.h"
#include "ui/Services.h"
#include "ui/SingleInstance.h"
#include "ui/Termination.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"
#include "ui/Unit5.h"

#include <QFileInfo>

#include <cstdio>

using namespace belvarin;

int main(int argc, char** argv)
{
    BelvarinApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Belvarin"));
    QApplication::setApplicationVersion(QStringLiteral(BELVARIN_VERSION));
    QApplication::setQuitOnLastWindowClosed(false);

    // One instance per user and executable file name; a second start brings the first one back.
    SingleInstance instance(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    if (!instance.Acquire()) {
        if (instance.AskRunningInstanceToRestore())
            return 0;
        std::fprintf(stderr, "Belvarin is already running, but did not answer.\n");
        return 1;
    }

    SetUserFormats(TextFormats::FromLocale());
    UseRealServices(argc, argv);

    Form1 = new TForm1;
    Form2 = new TForm2(Form1);
    Form3 = new TForm3(Form1);
    Form5 = new TForm5;
    Form4 = new TForm4(Form1);
    instance.SetRestoreHandler([] { Form1->Restore(); });
    Termination termination([] {
        Form1->lifecycle().SaveBeforeTermination();
        QCoreApplication::quit();
    });

    Form1->show();
    return QApplication::exec();
}
