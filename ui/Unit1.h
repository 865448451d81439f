#pragma once

#include "alarms/AlarmTable.h"

#include <QMainWindow>

#include <memory>

class QMenu;
class QSystemTrayIcon;
class QTimer;

namespace Ui {
class TForm1;
}

namespace belvarin {

class AlarmListView;
class Lifecycle;
class Scheduler;

// The main window: the alarm list, the clock, the actions and menus, the notification-area icon.
//
// How data flows: the window owns the alarm table (`table`, six columns and `Cache`). The start-up
// sequence (first activation) loads the settings into the Customize dialog's controls and the file
// into the table, catches up on missed alarms and starts Timer2. Timer2 checks the table against
// the clock each second and fills and shows the alarm window (Form5); the editor (Form2) and Delete
// change the table and its rows in `ListView`. Timer3 saves the settings and the table every ten
// seconds, and every close saves them again before the close rule ends the program or goes to the
// tray.
class TForm1 : public QMainWindow
{
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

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
    static void ShowModal(QDialog* dialog);

    std::unique_ptr<Ui::TForm1> ui;
    AlarmListView* ListView;
    AlarmTable table;
    QTimer* Timer1;
    QTimer* Timer2;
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

private:
    void ArmTimer2();
    bool TrayUsable() const;

    struct Ports;
    std::unique_ptr<Ports> m_ports;
    std::unique_ptr<Scheduler> m_scheduler;
    std::unique_ptr<Lifecycle> m_lifecycle;
    bool m_startupPosted = false;
};

} // namespace belvarin
