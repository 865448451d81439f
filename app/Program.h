#pragma once

#include "alarms/AlarmTable.h"
#include "alarms/Calendar.h"
#include "app/Services.h"
#include "timekeeping/AlarmQueue.h"

#include <QPointer>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace belvarin {

class AlarmQueue;
class Lifecycle;
class QtLiveSettings;
class Scheduler;
class SettingsPort;
class MainWindow;
class AlarmEditor;
class CustomizeDialog;
class AboutBox;
class AlarmWindow;
class AlarmPortTap;
class AlarmsBusObject;
class DesktopNotification;
class HeadsUp;
struct AlarmCommand;
struct CommandReply;
struct HeadsUpAlarm;

// The one place that wires the program. It creates, in this order: the services it is given, the
// alarm table, the main window, the editor, Customize, the alarm window and About (each handed the references
// it needs), the live settings holders over the Customize dialog and the alarm window, then the queue of
// fired alarms in front of the alarm window, the scheduler and the start-up/close lifecycle, which are handed
// to the main window last. Everything is destroyed in the reverse order.
//
// Where new features go: logic that changes alarms (snooze, a command-line add) is a function in
// alarms/ or timekeeping/ over the AlarmTable, like StoreAlarmInput; this object hands it the table
// and the clock, and the list follows the table by itself.
class Program
{
public:
    explicit Program(Services services);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // The windows, for the shell and the widget tests.
    MainWindow& mainWindow() { return *m_mainWindow; }
    AlarmEditor& editor() { return *m_editor; }
    CustomizeDialog& customizeDialog() { return *m_customize; }
    AboutBox& aboutBox() { return *m_about; }
    AlarmWindow& alarmWindow() { return *m_alarmWindow; }

    // A command-line command from another process, as the single-instance channel hands it over:
    // run on the table, saved at once, answered with the reply line.
    std::string AnswerCommand(const std::string& line);
    // A command from the desktop (the D-Bus interface, a notification's action): the same path as
    // the command line's, through AnswerCommand.
    CommandReply RunCommand(const AlarmCommand& command);

private:
    Services m_services;
    AlarmTable m_table;
    std::unique_ptr<MainWindow> m_mainWindow;
    std::unique_ptr<AlarmEditor> m_editor;
    std::unique_ptr<CustomizeDialog> m_customize;
    std::unique_ptr<AlarmWindow> m_alarmWindow;
    std::unique_ptr<AboutBox> m_about;
    std::unique_ptr<QtLiveSettings> m_holders;
    std::unique_ptr<SettingsPort> m_settings;
    std::unique_ptr<AlarmQueue> m_alarmQueue;
    std::unique_ptr<Scheduler> m_scheduler;
    std::unique_ptr<Lifecycle> m_lifecycle;

    // The desktop: a notification of the alarm on screen, heads-ups, the D-Bus interface, the
    // tray's tooltip.
    void WireDesktop();
    void NotifyOnScreen(const QueuedAlarm& alarm);
    void AfterCheck();
    void DesktopAfterCheck();
    void AnnounceHeadsUp(const HeadsUpAlarm& alarm);
    void ShowNextAlarm();
    std::unique_ptr<AlarmPortTap> m_firedTap;
    std::unique_ptr<AlarmPortTap> m_onScreenTap;
    std::unique_ptr<DesktopNotification> m_alarmNotification;
    std::unique_ptr<HeadsUp> m_headsUp;
    std::unique_ptr<AlarmsBusObject> m_busObject;
    // The heads-ups on the desktop, by their alarm's moment: each goes when its alarm comes.
    std::vector<std::pair<WallSecond, QPointer<DesktopNotification>>> m_headsUps;
    // Fired since the window was last on screen, for the AlarmFired signal.
    std::vector<QueuedAlarm> m_fired;
    bool m_firedInCheck = false;
    bool m_afterCheckHeld = false;
    std::uint64_t m_nextAlarmRevision = ~std::uint64_t{0};
    WallSecond m_nextAlarmMoment = 0;
};

} // namespace belvarin
