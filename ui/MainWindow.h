#pragma once

#include "alarms/AlarmTable.h"
#include "timekeeping/Lifecycle.h"

#include <QMainWindow>

#include <functional>
#include <memory>

class QMenu;
class QSystemTrayIcon;
class QTimer;
class QHideEvent;

namespace Ui {
class MainWindow;
}

namespace belvarin {

class MessageBoxes;

class AlarmListView;
class Clock;
class Lifecycle;
class Scheduler;
class SecondTimer;
class AlarmEditor;
class CustomizeDialog;
class AboutBox;
class AlarmWindow;
class Preferences;

// The main window: the alarm list, the clock, the actions and menus, the notification-area icon.
//
// How data flows: `Program` owns the alarm table (six columns) and hands it to this window, the
// editor, the scheduler and the lifecycle. The start-up sequence (first activation) loads the
// settings into the Customize dialog's controls and the file into the table, lets `alarmList`
// follow the table, catches up on missed alarms and starts the alarm check. The alarm check
// compares the table with the clock each second and fills and shows the alarm window; the editor
// and Delete change the table, and the list follows. The autosave saves the settings and the table
// every ten seconds, and every close saves them again before the close rule ends the program or
// goes to the notification area.
class MainWindow : public QMainWindow, public MainWindowPort
{
    Q_OBJECT
public:
    MainWindow(const Clock& clock, AlarmTable& table, MessageBoxes& boxes, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The other windows and the logic, once they exist.
    void Wire(AlarmEditor& editor, CustomizeDialog& customize, AboutBox& about, AlarmWindow& alarmWindow,
              Scheduler& scheduler, Lifecycle& lifecycle);
    // The preferences the close rule reads.
    void ReadPreferencesFrom(const Preferences& preferences) { m_preferences = &preferences; }

    void UpdateClock();
    void CheckAlarms();
    // Work that follows each alarm check, once a second (the desktop's heads-up and next alarm).
    void SetAfterCheck(std::function<void()> work) { m_afterCheck = std::move(work); }
    void Autosave();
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

    // The trayIcon icon's Minimize and Restore.
    void Minimize();
    void Restore();
    // Shows a dialog modally over this window; windows already visible stay unusable meanwhile.
    void ShowModal(QDialog* dialog);

    // What the start-up sequence and the close rule need of this window.
    void FocusHiddenButton() override;
    void MinimizeToTray() override { Minimize(); }
    void StartAlarmCheck() override { ArmAlarmTimer(); }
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
    SecondTimer* alarmTimer;
    QTimer* autosaveTimer;
    QSystemTrayIcon* trayIcon;
    QMenu* windowMenu;
    QMenu* trayMenu;
    QMenu* listMenu;
    QAction* skipNext;
    QAction* turnOffOn;
    Lifecycle& lifecycle() { return *m_lifecycle; }
    Scheduler& scheduler() { return *m_scheduler; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    std::unique_ptr<Ui::MainWindow> ui; // tests find its controls by their object names
    MessageBoxes& m_boxes;

    void ArmAlarmTimer();
    // Skip only for a recurring alarm; "Turn on" for one that is off.
    void UpdateRepeatActions();
    bool TrayUsable() const;

    const Clock& m_clock;
    AlarmEditor* m_editor = nullptr;
    CustomizeDialog* m_customize = nullptr;
    const Preferences* m_preferences = nullptr;
    AboutBox* m_about = nullptr;
    AlarmWindow* m_alarmWindow = nullptr;
    Scheduler* m_scheduler = nullptr;
    Lifecycle* m_lifecycle = nullptr;
    bool m_startupPosted = false;
    std::function<void()> m_afterCheck;
};

} // namespace belvarin
