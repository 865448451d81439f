#pragma once

#include "alarms/sync/SyncReport.h"
#include "alarms/table/AlarmTable.h"
#include "app/Services.h"
#include "desktop/AlarmsBusObject.h"

#include <QObject>

#include <exception>

#include <functional>
#include <memory>
#include <string>

namespace belvarin {

class AlarmFileWatcher;
class AlarmQueue;
class Lifecycle;
class Preferences;
class Scheduler;
class SettingsPort;
class MainWindow;
class AlarmEditor;
class CustomizeDialog;
class AboutBox;
class AlarmWindow;
class MessageBoxes;
class AlarmPortTap;
class DesktopSession;
class Heartbeat;
class SyncRun;
class TrayIcon;
struct AlarmCommand;
struct PreparedCommand;
class BackgroundReads;
struct CommandReply;
struct CalendarRead;
struct InstanceAnswer;

// The one place that wires the program. It creates, in this order: the services it is given, the
// alarm table, the preferences, the message boxes, the heartbeat (the alarm check and the autosave,
// whose work it names), the main window and the tray icon it hides in, the editor, Customize (which
// edits the preferences), the alarm window and About (each handed the references it needs; the windows
// and timers read and observe the preferences), then the queue of fired alarms in front of the alarm
// window, the scheduler and the start-up/close lifecycle, which are handed to the main window last.
// Everything is destroyed in the reverse order.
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
    Preferences& preferences() { return *m_preferences; }
    AboutBox& aboutBox() { return *m_about; }
    AlarmWindow& alarmWindow() { return *m_alarmWindow; }
    // The alarm check and the autosave, and the icon in the notification area.
    Heartbeat& heartbeat() { return *m_heartbeat; }
    TrayIcon& tray() { return *m_tray; }
    // The calendar sync: its rounds, its password, its last report.
    SyncRun& sync() { return *m_sync; }
    // The boxes every window shows its messages in; tests answer them in advance.
    MessageBoxes& messageBoxes() { return *m_boxes; }

    // A command-line command from another process, as the single-instance channel hands it over:
    // run on the table, saved at once, answered with the reply line.
    std::string AnswerCommand(const std::string& line);
    // The same, for the channel: goAhead is asked just before the command runs (no: it is not
    // carried out), answer takes the reply line once the change is written (on the worker: the
    // windows go on meanwhile). An import's calendar is read on a thread of its own, so that alarms
    // ring on time meanwhile, and the answer follows.
    void TakeCommand(std::string line, std::function<bool()> goAhead,
                     std::function<void(const std::string&)> answer);
    // --sync from another process or the bus's Sync: a round as soon as none runs, its change saved,
    // then `answer` hears its words (in `language`, the asker's) and exit status.
    void SyncThenAnswer(const std::string& language, std::function<void(const CommandReply&)> answer);
    // The same, typed: `done` hears the round's report (none: no calendar is set up) and what the
    // save of what came down raised.
    void SyncThen(std::function<void(const std::optional<SyncReport>&, std::exception_ptr saveError)> done);
    // The bus's GetSyncState and Sync.
    BusSyncState BusSyncStateNow() const;
    void BusSync(
        std::function<void(AlarmsBusObject::Handlers::SyncEnd, const BusSyncState&, const QString&)> done);
    // A command from the desktop (the D-Bus interface, a notification's action): the same path as
    // the command line's, typed, without the socket's text.
    InstanceAnswer RunCommand(const AlarmCommand& command);

private:
    // After a resume or a wake-up: the alarm check runs now, not at the next second.
    void CheckAlarmsAtOnce();
    std::string AnswerPrepared(PreparedCommand prepared, const std::function<bool()>& goAhead);
    InstanceAnswer RunHere(const AlarmCommand& command, const std::function<bool()>& goAhead,
                           const CalendarRead* calendar);
    // A command from another process, answered (done) once its change is saved: it runs when no
    // write is under way, its save is written on the worker, and a failed write puts the table back
    // and answers the failure. The GUI thread goes on meanwhile.
    void RunThenAnswer(std::shared_ptr<const PreparedCommand> prepared, std::function<bool()> goAhead,
                       std::function<void(const InstanceAnswer&)> done);

    Services m_services;
    AlarmTable m_table;
    std::unique_ptr<Preferences> m_preferences;
    std::unique_ptr<MessageBoxes> m_boxes;
    std::unique_ptr<Heartbeat> m_heartbeat;
    std::unique_ptr<MainWindow> m_mainWindow;
    std::unique_ptr<TrayIcon> m_tray;
    std::unique_ptr<AlarmEditor> m_editor;
    std::unique_ptr<CustomizeDialog> m_customize;
    std::unique_ptr<AlarmWindow> m_alarmWindow;
    std::unique_ptr<AboutBox> m_about;
    std::unique_ptr<SettingsPort> m_settings;
    std::unique_ptr<AlarmQueue> m_alarmQueue;
    std::unique_ptr<Scheduler> m_scheduler;
    std::unique_ptr<Lifecycle> m_lifecycle;
    // Where the ends of background writes of the alarm file are delivered.
    std::unique_ptr<QObject> m_saveContext = std::make_unique<QObject>();
    std::unique_ptr<AlarmFileWatcher> m_alarmFileWatcher;
    std::unique_ptr<SyncRun> m_sync;

    // The desktop around the alarm window, told of each alarm that fires and goes on screen.
    std::unique_ptr<AlarmPortTap> m_firedTap;
    std::unique_ptr<AlarmPortTap> m_onScreenTap;
    std::unique_ptr<DesktopSession> m_desktop;
    // The calendars being read; they are waited for before the rest goes.
    std::unique_ptr<BackgroundReads> m_reads;
};

} // namespace belvarin
