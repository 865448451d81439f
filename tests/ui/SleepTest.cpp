#include "alarms/database/AlarmDatabase.h"
#include "app/Heartbeat.h"
#include "support/FormsFixture.h"
#include "support/PrivateBus.h"
#include "support/StandInSleepServices.h"
#include "support/Widgets.h"
#include "ui/AlarmWindow.h"
#include "ui/CustomizeDialog.h"
#include "ui/MainWindow.h"

#include <QCheckBox>
#include <QDBusConnection>
#include <QLabel>

#include <cstdlib>

namespace belvarin::test {
namespace {

QString Name(const char* what)
{
    static int names = 0;
    return QStringLiteral("%1%2").arg(QLatin1String(what)).arg(++names);
}

const QString kWaking = QStringLiteral("The computer will wake up for alarms");
const QString kNothingOffers =
    QStringLiteral("The computer will not wake up for alarms: no power manager offers it");
const QString kTurnedOff =
    QStringLiteral("The computer will not wake up for alarms: turned off in Customize");

class SleepTest : public FormsFixture
{
protected:
    QString MainWindowWords() const { return Child<QLabel>(mainWindow, "wakeStatus")->text(); }
    QString CustomizeWords() const { return Child<QLabel>(customize, "wake_status")->text(); }
};

// Before a sleep the program saves what is not saved yet and a ringing alarm's sound stops, its
// window left on screen; then logind's inhibitor goes, and comes back after the resume. The system
// bus is found as the program finds it, through DBUS_SYSTEM_BUS_ADDRESS.
TEST_F(SleepTest, BeforeASleepTheAlarmsAreSavedAndARingingAlarmGoesQuiet)
{
    PrivateBus systemBus;
    ASSERT_FALSE(systemBus.Address().isEmpty());
    StandInLogind logind;
    ASSERT_TRUE(logind.Start(systemBus.Address(), Name("logind")));
    const QByteArray address = systemBus.Address().toUtf8();
    ::setenv("DBUS_SYSTEM_BUS_ADDRESS", address.constData(), 1);
    services.systemBus = QDBusConnection::connectToBus(QDBusConnection::SystemBus, Name("system"));
    ::unsetenv("DBUS_SYSTEM_BUS_ADDRESS");
    ASSERT_TRUE(services.systemBus.isConnected());

    WriteBytes(Db(), "Tea\r\nkettle\r\n24.12.2026\r\n09:00:01\r\n2\r\n1\r\n");
    CreateForms();
    mainWindow->Activated();
    ASSERT_TRUE(WaitFor([&] { return logind.inhibits.size() == 1 && logind.Held(); }));
    clock->AdvanceSeconds(1);
    program->heartbeat().CheckAlarms();
    ASSERT_TRUE(alarmWindow->isVisible());
    ASSERT_TRUE(player->playing);
    mainWindow->table.AppendAlarm("Unsaved", "m", "25.12.2026", "08:00:00", "2", "0");

    logind.Sleep(true);
    ASSERT_TRUE(WaitFor([&] { return !logind.Held(); }));
    EXPECT_FALSE(player->playing) << "the sound stopped";
    EXPECT_TRUE(alarmWindow->isVisible()) << "the window stays until the user deals with it";
    EXPECT_NE(ReadBytes(Db()).find("Unsaved"), std::string::npos) << "saved before the sleep";

    logind.Sleep(false);
    EXPECT_TRUE(WaitFor([&] { return logind.inhibits.size() == 2 && logind.Held(); }));
    EXPECT_TRUE(alarmWindow->isVisible());
}

// The main window's status line and Customize say whether the computer will wake: not without a
// power manager, yes with one on the session bus, and not once Customize turns it off.
TEST_F(SleepTest, TheStatusLineAndCustomizeSayWhetherTheComputerWillWake)
{
    CreateForms();
    EXPECT_EQ(MainWindowWords(), kNothingOffers);
    EXPECT_EQ(CustomizeWords(), kNothingOffers);
    DestroyForms();

    PrivateBus sessionBus;
    ASSERT_FALSE(sessionBus.Address().isEmpty());
    StandInPowerManager manager;
    ASSERT_TRUE(manager.Start(sessionBus.Address(), Name("manager")));
    services.bus = QDBusConnection::connectToBus(sessionBus.Address(), Name("session"));
    CreateForms();
    EXPECT_TRUE(WaitFor([&] { return MainWindowWords() == kWaking; })) << MainWindowWords().toStdString();
    EXPECT_EQ(CustomizeWords(), kWaking);
    auto* wake = Child<QCheckBox>(customize, "wake_for_alarms");
    EXPECT_TRUE(wake->isChecked()) << "on by default";
    wake->click();
    EXPECT_EQ(MainWindowWords(), kTurnedOff);
    EXPECT_EQ(CustomizeWords(), kTurnedOff);
    EXPECT_EQ(program->preferences().Integer(Preference::wakeForAlarms), 0);
}

} // namespace
} // namespace belvarin::test
