#pragma once

#include "alarms/table/AlarmTable.h"
#include "timekeeping/Lifecycle.h"

#include <QMainWindow>
#include <QPointer>

#include <memory>

class QAction;
class QLabel;
class QMenu;
class QHideEvent;

namespace Ui {
class MainWindow;
}

namespace belvarin {

class MessageBoxes;

class AlarmListView;
class Clock;
class Lifecycle;
class SecondTimer;
class TrayIcon;
class AlarmEditor;
class CustomizeDialog;
class AboutBox;
class AlarmWindow;
class Preferences;

// The main window: the alarm list, the clock, the actions and menus. It hides in the notification
// area while the program's tray icon is usable.
//
// How data flows: `Program` owns the alarm table (six columns) and hands it to this window, the
// editor, the scheduler and the lifecycle. The start-up sequence (first activation) loads the
// settings into the Customize dialog's controls and the file into the table, lets `alarmList`
// follow the table, catches up on missed alarms and starts the alarm check. The alarm check (the
// program's heartbeat, not this window) compares the table with the clock each second and fills and shows the
// alarm window; the editor and Delete change the table, and the list follows. The autosave saves the settings
// and the table every ten seconds, and every close saves them again before the close rule ends the program or
// goes to the notification area.
class MainWindow : public QMainWindow, public MainWindowPort
{
    Q_OBJECT
public:
    MainWindow(const Clock& clock, AlarmTable& table, MessageBoxes& boxes, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The other windows and the logic, once they exist.
    void Wire(AlarmEditor& editor, CustomizeDialog& customize, AboutBox& about, AlarmWindow& alarmWindow,
              Lifecycle& lifecycle);
    // The preferences the close rule reads.
    void ReadPreferencesFrom(const Preferences& preferences) { m_preferences = &preferences; }
    // The list's order: taken from the preferences, and kept there when a header click changes it.
    void KeepListOrderIn(Preferences& preferences);

    // The icon in the notification area, which the window hides in when it is usable.
    void ObserveTray(const TrayIcon& tray);
    // What the tray's menu offers.
    QAction& RestoreAction();
    QAction& ExitAction();

    void UpdateClock();
    // The status line: whether the computer will wake for alarms.
    void SetWakeStatus(const QString& words);
    void MinimizeInTrayClicked();
    void RestoreClicked();
    void AddClicked();
    void AboutClicked();
    void CustomizeClicked();
    void DeleteClicked();
    void ModifyClicked();
    void RowDoubleClicked();
    void ExitClicked();
    void Activated();
    // "Skip next time" and "Turn off" / "Turn on" of the selected alarm.
    void SkipNextClicked();
    void TurnOffOnClicked();

    // Minimize to the tray, and Restore from it.
    void Minimize();
    void Restore();
    // Shows a dialog modally over this window; windows already visible stay unusable meanwhile.
    void ShowModal(QDialog* dialog);

    // What the start-up sequence and the close rule need of this window.
    void FocusHiddenButton() override;
    void MinimizeToTray() override { Minimize(); }
    void StartAlarmCheck() override { Q_EMIT alarmCheckAsked(); }
    void CloseMainWindow() override { close(); }
    void ShowError(const std::vector<Problem>& problems) override;
    void ShowDatabaseError(const Problem& damaged) override;
    void ShowMissedAlarms(const MissedAlarmsNotice& notice) override;
    void ShowWarning(const std::vector<Problem>& problems) override;
    bool HideOnClose() const override;
    RowList& Rows() override;

    AlarmListView* alarmList;
    AlarmTable& table;
    SecondTimer* clockTimer;
    QMenu* windowMenu;
    QMenu* listMenu;
    QLabel* wakeStatus;
    QAction* skipNext;
    QAction* turnOffOn;
    Lifecycle& lifecycle() { return *m_lifecycle; }

Q_SIGNALS:
    // The start-up sequence asks for the once-a-second alarm check; the program's heartbeat runs it.
    void alarmCheckAsked();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    std::unique_ptr<Ui::MainWindow> ui; // tests find its controls by their object names
    MessageBoxes& m_boxes;

    // Skip only for a recurring alarm; "Turn on" for one that is off.
    void UpdateRepeatActions();
    bool TrayUsable() const;

    const Clock& m_clock;
    AlarmEditor* m_editor = nullptr;
    CustomizeDialog* m_customize = nullptr;
    const Preferences* m_preferences = nullptr;
    AboutBox* m_about = nullptr;
    AlarmWindow* m_alarmWindow = nullptr;
    Lifecycle* m_lifecycle = nullptr;
    bool m_startupPosted = false;
    const TrayIcon* m_tray = nullptr;
    // Where the focus goes back when the window is active again after a dialog.
    QPointer<QWidget> m_focusAfterDialog;
};

} // namespace belvarin
