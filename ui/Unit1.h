#pragma once

#include "alarms/AlarmTable.h"
#include "timekeeping/Lifecycle.h"

#include <QMainWindow>

#include <memory>

class QMenu;
class QSystemTrayIcon;
class QTimer;
class QHideEvent;

namespace Ui {
class TForm1;
}

namespace belvarin {

class AlarmListView;
class Clock;
class Lifecycle;
class Scheduler;
class SecondTimer;
class TForm2;
class TForm3;
class TForm4;
class TForm5;

// The main window: the alarm list, the clock, the actions and menus, the notification-area icon.
//
// How data flows: `Program` owns the alarm table (`table`, six columns and `Cache`) and hands it to
// this window, the editor, the scheduler and the lifecycle. The start-up sequence (first
// activation) loads the settings into the Customize dialog's controls and the file into the table,
// lets `ListView` follow the table, catches up on missed alarms and starts Timer2. Timer2 checks the
// table against the clock each second and fills and shows the alarm window (Form5); the editor
// (Form2) and Delete change the table, and the list follows. Timer3 saves the settings and the table
// every ten seconds, and every close saves them again before the close rule ends the program or
// goes to the tray.
class TForm1 : public QMainWindow, public MainWindowPort
{
    Q_OBJECT
public:
    TForm1(const Clock& clock, AlarmTable& table, QWidget* parent = nullptr);
    ~TForm1() override;

    // The other windows and the logic, once they exist.
    void Wire(TForm2& editor, TForm3& customize, TForm4& about, TForm5& alarmWindow, Scheduler& scheduler,
              Lifecycle& lifecycle);

    void Timer1Timer();
    void Timer2Timer();
    void Timer3Timer();
    void Tray_minizExecute();
    void restoreExecute();
    void add_alExecute();
    void AboutExecute();
    void CustomizeExecute();
    void DeleteExecute();
    void ModifyExecute();
    void ListViewDblClick();
    void ExitExecute();
    void FormActivate();

    // The tray icon's Minimize and Restore.
    void Minimize();
    void Restore();
    // Shows a dialog modally over this window; windows already visible stay unusable meanwhile.
    void ShowModal(QDialog* dialog);

    // What the start-up sequence and the close rule need of this window.
    void FocusHiddenButton() override;
    void MinimizeToTray() override { Minimize(); }
    void EnableTimer2() override { ArmTimer2(); }
    void CloseMainWindow() override { close(); }
    void ShowError(const std::string& text) override;
    void ShowDatabaseError(const std::string& text) override;
    void ShowMissedAlarms(const std::string& text, const std::string& details) override;
    void ShowWarning(const std::string& text) override;
    bool HideOnClose() const override;
    RowList& Rows() override;

    std::unique_ptr<Ui::TForm1> ui;
    AlarmListView* ListView;
    AlarmTable& table;
    SecondTimer* Timer1;
    SecondTimer* Timer2;
    QTimer* Timer3;
    QSystemTrayIcon* tray;
    QMenu* form;
    QMenu* tray_menu;
    QMenu* lista;
    Lifecycle& lifecycle() { return *m_lifecycle; }
    Scheduler& scheduler() { return *m_scheduler; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void ArmTimer2();
    bool TrayUsable() const;

    const Clock& m_clock;
    TForm2* m_editor = nullptr;
    TForm3* m_customize = nullptr;
    TForm4* m_about = nullptr;
    TForm5* m_alarmWindow = nullptr;
    Scheduler* m_scheduler = nullptr;
    Lifecycle* m_lifecycle = nullptr;
    bool m_startupPosted = false;
};

} // namespace belvarin
