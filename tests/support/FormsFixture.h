#pragma once

#include "alarms/time/TextFormats.h"
#include "app/Program.h"
#include "app/Services.h"
#include "settings/Settings.h"
#include "support/Fakes.h"
#include "support/MemorySettingsStore.h"
#include "support/QtPrinters.h"
#include "support/TempDir.h"
#include "support/TestFormats.h"
#include "ui/MessageBox.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QMessageBox>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace belvarin::test {

struct Message
{
    QString text;
    QMessageBox::Icon icon;
};

// The five windows over fake services: clock, memory store, player, autostart entry, and a fresh
// program folder. Message boxes are recorded instead of shown.
class FormsFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    void CreateForms();
    void DestroyForms();
    // Runs the event loop until the condition holds; fails the test after the bound.
    static bool WaitFor(const std::function<bool()>& condition, int ms = 3000);
    std::filesystem::path Db() const;

    // The program's windows while it exists.
    MainWindow* mainWindow = nullptr;
    AlarmEditor* editor = nullptr;
    CustomizeDialog* customize = nullptr;
    AboutBox* about = nullptr;
    AlarmWindow* alarmWindow = nullptr;

    Services services; // the fakes below, as CreateForms hands them to the program
    std::unique_ptr<Program> program;
    TempDir folder;
    std::shared_ptr<FakeClock> clock;
    std::shared_ptr<MemorySettingsStore> store;
    std::shared_ptr<FakePlayer> player;
    std::shared_ptr<FakeMediaPlayers> mediaPlayers;
    std::shared_ptr<FakeSpeech> speech;
    std::shared_ptr<FakeStartupEntry> entry;
    std::vector<Message> messages;
    std::vector<std::string> opened; // links handed to the desktop
    bool openSucceeds = true;
};

} // namespace belvarin::test
