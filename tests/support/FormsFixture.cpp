#include "support/FormsFixture.h"

#include "alarms/database/AlarmDatabase.h"
#include "app/BelvarinApplication.h"
#include "ui/AboutBox.h"
#include "ui/AlarmEditor.h"
#include "ui/AlarmWindow.h"
#include "ui/CustomizeDialog.h"
#include "ui/MainWindow.h"

#include <QElapsedTimer>
#include <QThread>

namespace belvarin::test {

void FormsFixture::SetUp()
{
    clock = std::make_shared<FakeClock>(2026, 12, 24, 9, 0, 0);
    store = std::make_shared<MemorySettingsStore>();
    player = std::make_shared<FakePlayer>();
    mediaPlayers = std::make_shared<FakeMediaPlayers>();
    speech = std::make_shared<FakeSpeech>();
    entry = std::make_shared<FakeStartupEntry>();
    Services& s = services;
    s.clock = clock;
    s.store = store;
    s.player = player;
    s.mediaPlayers = mediaPlayers;
    s.speech = speech;
    s.startupEntry = entry;
    s.data = PortableDataLocation(folder.Path());
    s.executablePath = (folder / "belvarin").string();
    s.arguments = {"belvarin"};
    s.formats = kDottedFormats;
    s.openUrl = [this](const std::string& url) {
        opened.push_back(url);
        return openSucceeds;
    };
}

void FormsFixture::TearDown()
{
    DestroyForms();
}

void FormsFixture::CreateForms()
{
    program = std::make_unique<Program>(services);
    program->messageBoxes().SetHandler([this](const QString& text, QMessageBox::Icon icon) {
        messages.push_back({text, icon});
    });
    if (auto* app = dynamic_cast<BelvarinApplication*>(QCoreApplication::instance()))
        app->ReportErrorsIn(&program->messageBoxes());
    mainWindow = &program->mainWindow();
    editor = &program->editor();
    customize = &program->customizeDialog();
    about = &program->aboutBox();
    alarmWindow = &program->alarmWindow();
}

void FormsFixture::DestroyForms()
{
    mainWindow = nullptr;
    editor = nullptr;
    customize = nullptr;
    about = nullptr;
    alarmWindow = nullptr;
    if (auto* app = dynamic_cast<BelvarinApplication*>(QCoreApplication::instance()))
        app->ReportErrorsIn(nullptr);
    program.reset();
    QApplication::processEvents();
}

bool FormsFixture::WaitFor(const std::function<bool()>& condition, int ms)
{
    QDeadlineTimer deadline(ms);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
    return true;
}

std::filesystem::path FormsFixture::Db() const
{
    return AlarmDatabasePath(folder.Path());
}

} // namespace belvarin::test
