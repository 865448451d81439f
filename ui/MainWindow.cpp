#include "ui/MainWindow.h"

#include "alarms/Errors.h"
#include "alarms/table/RepeatActions.h"
#include "alarms/time/TextFormats.h"
#include "platform/SecondTimer.h"
#include "platform/TrayHost.h"
#include "settings/Preferences.h"
#include "timekeeping/Clock.h"
#include "timekeeping/Lifecycle.h"
#include "ui/AboutBox.h"
#include "ui/AlarmEditor.h"
#include "ui/AlarmListView.h"
#include "ui/AlarmWindow.h"
#include "ui/CustomizeDialog.h"
#include "ui/ErrorWords.h"
#include "ui/Forms.h"
#include "ui/Guarded.h"
#include "ui/MessageBox.h"
#include "ui_MainWindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QTimer>

#include <utility>

namespace belvarin {

using namespace std::chrono_literals;

MainWindow::MainWindow(const Clock& clock, AlarmTable& table, MessageBoxes& boxes, QWidget* parent)
    : QMainWindow(parent), table(table), ui((InitBelvarinResources(), std::make_unique<Ui::MainWindow>())),
      m_boxes(boxes), m_clock(clock)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowIcon(QIcon(QStringLiteral(":/icons/belvarin.svg")));
    const QFont base = FormFont(11);
    setFont(base);
    const QFont clockFont = FormFont(12, false, QStringLiteral("Tahoma"));
    ui->timeLabel->setFont(clockFont);
    ui->dateLabel->setFont(clockFont);
    alarmList = ui->alarmList;
    alarmList->setFont(base);
    alarmList->Rows()->SetFormats(table.Formats());
    alarmList->FitColumnsTo(DateText(DayNumber(2026, 12, 28), table.Formats()),
                            TimeText(12 * 3600 + 58 * 60 + 58, table.Formats()));

    ui->addButton->setDefaultAction(ui->addAlarmAction);
    ui->modifyButton->setDefaultAction(ui->modifyAction);
    ui->deleteButton->setDefaultAction(ui->deleteAction);
    // Shortcuts of the actions work wherever this window has the focus; Enter in the list modifies
    // as well (AlarmListView).
    ui->addAlarmAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    ui->modifyAction->setShortcut(QKeySequence(Qt::Key_F2));
    ui->deleteAction->setShortcut(QKeySequence(QKeySequence::Delete));
    ui->exitAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_E), QKeySequence(Qt::CTRL | Qt::Key_Q)});
    ui->aboutAction->setShortcut(QKeySequence(Qt::Key_F1));
    addActions({ui->exitAction, ui->minimizeAction, ui->restoreAction, ui->addAlarmAction, ui->aboutAction,
                ui->customizeAction, ui->deleteAction, ui->modifyAction});
    ui->exitAction->setShortcutContext(Qt::WindowShortcut);
    // Only there for the start-up's focus: Tab passes it by.
    ui->startupFocusButton->setFocusPolicy(Qt::NoFocus);

    windowMenu = new QMenu(this);
    windowMenu->setObjectName(QStringLiteral("windowMenu"));
    windowMenu->addAction(ui->addAlarmAction);
    windowMenu->addSeparator();
    windowMenu->addAction(ui->minimizeAction);
    windowMenu->addSeparator();
    windowMenu->addAction(ui->aboutAction);
    windowMenu->addSeparator();
    windowMenu->addAction(ui->exitAction);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { windowMenu->popup(mapToGlobal(p)); });

    // The menu of a row: what can be done to the alarm under the pointer, which it selects first.
    // Further row actions go at its end.
    listMenu = new QMenu(this);
    listMenu->setObjectName(QStringLiteral("listMenu"));
    listMenu->addAction(ui->addAlarmAction);
    listMenu->addSeparator();
    listMenu->addAction(ui->modifyAction);
    listMenu->addAction(ui->deleteAction);
    connect(alarmList, &AlarmListView::MenuRequested, this,
            [this](int row, const QPoint& at) { (row < 0 ? windowMenu : listMenu)->popup(at); });

    skipNext = new QAction(QCoreApplication::translate("MainWindow", "Skip next time"), this);
    skipNext->setObjectName(QStringLiteral("skipNext"));
    turnOffOn = new QAction(QCoreApplication::translate("MainWindow", "Turn off"), this);
    turnOffOn->setObjectName(QStringLiteral("turnOffOn"));
    // In the Options menu beside the other changes; at the end of the list's menu.
    ui->optionsMenu->insertActions(ui->minimizeAction, {skipNext, turnOffOn});
    ui->optionsMenu->insertSeparator(ui->minimizeAction);
    listMenu->addSeparator();
    listMenu->addActions({skipNext, turnOffOn});
    for (QMenu* menu : {ui->optionsMenu, listMenu})
        connect(menu, &QMenu::aboutToShow, this, [this] { UpdateRepeatActions(); });
    connect(skipNext, &QAction::triggered, this, GuardedSlot(m_boxes, [this] { SkipNextClicked(); }));
    connect(turnOffOn, &QAction::triggered, this, GuardedSlot(m_boxes, [this] { TurnOffOnClicked(); }));

    connect(ui->exitAction, &QAction::triggered, this, GuardedSlot(m_boxes, [this] { ExitClicked(); }));
    connect(ui->minimizeAction, &QAction::triggered, this,
            GuardedSlot(m_boxes, [this] { MinimizeInTrayClicked(); }));
    connect(ui->restoreAction, &QAction::triggered, this, GuardedSlot(m_boxes, [this] { RestoreClicked(); }));
    connect(ui->addAlarmAction, &QAction::triggered, this, GuardedSlot(m_boxes, [this] { AddClicked(); }));
    connect(ui->aboutAction, &QAction::triggered, this, GuardedSlot(m_boxes, [this] { AboutClicked(); }));
    connect(ui->customizeAction, &QAction::triggered, this,
            GuardedSlot(m_boxes, [this] { CustomizeClicked(); }));
    connect(ui->deleteAction, &QAction::triggered, this, GuardedSlot(m_boxes, [this] { DeleteClicked(); }));
    connect(ui->modifyAction, &QAction::triggered, this, GuardedSlot(m_boxes, [this] { ModifyClicked(); }));
    connect(alarmList, &AlarmListView::DoubleClicked, this,
            GuardedSlot(m_boxes, [this] { RowDoubleClicked(); }));
    connect(alarmList, &AlarmListView::EnterPressed, ui->modifyAction, &QAction::trigger);

    // The clock lines change at each boundary while they can be seen, and not at all in the tray.
    clockTimer = new SecondTimer(this);
    clockTimer->setObjectName(QStringLiteral("clockTimer"));
    connect(clockTimer, &SecondTimer::timeout, this, GuardedSlot(m_boxes, [this] { UpdateClock(); }));

    // The status line below the list says whether the computer will wake for alarms; the list
    // makes room for it, and the window keeps its size.
    wakeStatus = new QLabel(ui->centralwidget);
    wakeStatus->setObjectName(QStringLiteral("wakeStatus"));
    wakeStatus->setTextFormat(Qt::PlainText);
    constexpr int kStatusHeight = 17;
    alarmList->setGeometry(alarmList->geometry().adjusted(0, 0, 0, -kStatusHeight));
    wakeStatus->setGeometry(alarmList->x() + 2, alarmList->geometry().bottom() + 2, alarmList->width() - 4,
                            kStatusHeight - 2);

    // Client area 585 x 256 below the menu bar; the window cannot be resized.
    setFixedSize(585, 256 + menuBar()->sizeHint().height());
    FitCaptions(this);
    // First shown in the centre of the desktop.
    if (const QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect desktop = s->availableGeometry();
        move(desktop.x() + std::max(0, (desktop.width() - width()) / 2),
             desktop.y() + std::max(0, (desktop.height() - height()) / 2));
    }
}

MainWindow::~MainWindow() = default;

void MainWindow::Wire(AlarmEditor& editor, CustomizeDialog& customize, AboutBox& about,
                      AlarmWindow& alarmWindow, Lifecycle& lifecycle)
{
    m_editor = &editor;
    m_customize = &customize;
    m_about = &about;
    m_alarmWindow = &alarmWindow;
    m_lifecycle = &lifecycle;
}

void MainWindow::FocusHiddenButton()
{
    ui->startupFocusButton->setFocus();
}

void MainWindow::ShowError(const std::vector<Problem>& problems)
{
    m_boxes.ShowErrorDialog(ErrorWords(problems));
}

void MainWindow::ShowDatabaseError(const Problem& damaged)
{
    // The program ends after it, so it waits for the user; the alarm check has not started yet.
    m_boxes.ShowMessageAndWait(ProblemWords(damaged), QMessageBox::Critical);
}

void MainWindow::ShowMissedAlarms(const MissedAlarmsNotice& notice)
{
    const MissedAlarmsWords words = NoticeWords(notice, table.Formats());
    m_boxes.ShowNotice(words.text, words.details, this);
}

void MainWindow::ShowWarning(const std::vector<Problem>& problems)
{
    m_boxes.ShowWarning(ErrorWords(problems), this);
}

bool MainWindow::HideOnClose() const
{
    return m_preferences && m_preferences->IsOn(Preference::hideOnClose);
}

RowList& MainWindow::Rows()
{
    return *alarmList;
}

void MainWindow::SetWakeStatus(const QString& words)
{
    wakeStatus->setText(words);
}

void MainWindow::UpdateClock()
{
    const WallTime now = m_clock.Now();
    const QString time = QCoreApplication::translate("MainWindow", "Time: ") +
                         QString::fromStdString(TimeText(now.secondOfDay, table.Formats()));
    const QString date = QCoreApplication::translate("MainWindow", "Date: ") +
                         QString::fromStdString(DateText(now.day, table.Formats()));
    if (ui->timeLabel->text() != time)
        ui->timeLabel->setText(time);
    if (ui->dateLabel->text() != date)
        ui->dateLabel->setText(date);
    // A longer word or date format widens the clock's box to the left, into the free room there.
    const int needed = std::max(ui->timeLabel->sizeHint().width(), ui->dateLabel->sizeHint().width());
    if (const int grow = needed - ui->timeLabel->width(); grow > 0)
        for (QWidget* w : std::initializer_list<QWidget*>{ui->clockFrame, ui->timeLabel, ui->dateLabel})
            w->setGeometry(w->geometry().adjusted(-grow, 0, 0, 0));
}

void MainWindow::KeepListOrderIn(Preferences& preferences)
{
    alarmList->SortBy(preferences.Integer(Preference::listSort));
    connect(&preferences, &Preferences::changed, this, [this, &preferences](Preference key) {
        if (key == Preference::listSort)
            alarmList->SortBy(preferences.Integer(Preference::listSort));
    });
    connect(alarmList, &AlarmListView::SortChanged, &preferences,
            [&preferences](int code) { preferences.SetInteger(Preference::listSort, code); });
}

void MainWindow::ObserveTray(const TrayIcon& tray)
{
    m_tray = &tray;
}

QAction& MainWindow::RestoreAction()
{
    return *ui->restoreAction;
}

QAction& MainWindow::ExitAction()
{
    return *ui->exitAction;
}

bool MainWindow::TrayUsable() const
{
    return m_tray && m_tray->Usable();
}

void MainWindow::Minimize()
{
    // Without a notification area the window goes to the taskbar, never out of reach.
    if (TrayUsable())
        hide();
    else
        showMinimized();
}

void MainWindow::Restore()
{
    showNormal();
    raise();
    activateWindow();
    if (m_alarmWindow)
        m_alarmWindow->BringToFront(); // a ringing alarm stays in front of the window it asked for
}

void MainWindow::MinimizeInTrayClicked()
{
    Minimize();
}

void MainWindow::RestoreClicked()
{
    Restore();
}

void MainWindow::ShowModal(QDialog* dialog)
{
    const bool alarmWindowVisible = m_alarmWindow->isVisible();
    if (alarmWindowVisible)
        m_alarmWindow->setEnabled(false);
    dialog->setWindowModality(Qt::WindowModal);
    // Back from a dialog the keys go where they went before, as no activation moved the focus.
    const QPointer<QWidget> focus = focusWidget();
    dialog->exec();
    m_alarmWindow->setEnabled(true);
    if (focus) {
        if (isActiveWindow())
            focus->setFocus(Qt::OtherFocusReason);
        else
            m_focusAfterDialog = focus;
    }
}

void MainWindow::AddClicked()
{
    m_editor->OpenForAdd();
    ShowModal(m_editor);
}

void MainWindow::AboutClicked()
{
    ShowModal(m_about);
}

void MainWindow::CustomizeClicked()
{
    ShowModal(m_customize);
}

void MainWindow::DeleteClicked()
{
    const int r = alarmList->SelectedIndex();
    if (r == -1) {
        m_boxes.ShowWarning(QCoreApplication::translate("MainWindow", "Select a belvarin to delete!"), this);
        return;
    }
    m_lifecycle->BeforeAlarmChange();
    table.RemoveAlarm(r);
}

void MainWindow::ModifyClicked()
{
    const int r = alarmList->SelectedIndex();
    if (r == -1) {
        m_boxes.ShowWarning(QCoreApplication::translate("MainWindow", "Select a belvarin!"), this);
        return;
    }
    m_editor->OpenForModify(table.IdAt(r));
    ShowModal(m_editor);
}

void MainWindow::UpdateRepeatActions()
{
    const int r = alarmList->SelectedIndex();
    const bool selected = r >= 0 && r < table.AlarmCount();
    skipNext->setEnabled(selected && AlarmCanSkip(table, r));
    turnOffOn->setEnabled(selected);
    turnOffOn->setText(selected && !AlarmEnabled(table, r)
                           ? QCoreApplication::translate("MainWindow", "Turn on")
                           : QCoreApplication::translate("MainWindow", "Turn off"));
}

void MainWindow::SkipNextClicked()
{
    const int r = alarmList->SelectedIndex();
    if (r == -1) {
        m_boxes.ShowWarning(QCoreApplication::translate("MainWindow", "Select a belvarin!"), this);
        return;
    }
    if (!AlarmCanSkip(table, r)) {
        m_boxes.ShowWarning(QCoreApplication::translate(
                                "MainWindow", "This alarm does not repeat, so it has no next time to skip."),
                            this);
        return;
    }
    m_lifecycle->BeforeAlarmChange();
    if (SkipNextOccurrence(table, r, m_clock.Now().Second()) == RepeatActionOutcome::Unreadable)
        m_boxes.ShowWarning(
            QCoreApplication::translate("MainWindow", "This alarm's date or time does not read."), this);
}

void MainWindow::TurnOffOnClicked()
{
    const int r = alarmList->SelectedIndex();
    if (r == -1) {
        m_boxes.ShowWarning(QCoreApplication::translate("MainWindow", "Select a belvarin!"), this);
        return;
    }
    m_lifecycle->BeforeAlarmChange();
    SetAlarmEnabled(table, r, !AlarmEnabled(table, r), m_clock.Now().Second());
}

void MainWindow::RowDoubleClicked()
{
    ui->modifyAction->trigger();
}

void MainWindow::ExitClicked()
{
    m_lifecycle->RequestExit();
}

void MainWindow::Activated()
{
    m_lifecycle->Start();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    CloseAction action = CloseAction::Hide;
    Guarded(m_boxes, [&] { m_lifecycle->Close(action); });
    if (action == CloseAction::None) {
        event->ignore();
        return;
    }
    event->accept();
    QCoreApplication::quit();
}

void MainWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        Guarded(m_boxes, [this] { Activated(); });
        if (const QPointer<QWidget> focus = std::exchange(m_focusAfterDialog, nullptr))
            focus->setFocus(Qt::OtherFocusReason);
    } else if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMinimized) &&
               TrayUsable()) {
        // The title-bar minimize goes to the notification area as well.
        QTimer::singleShot(0, this, [this] {
            setWindowState(windowState() & ~Qt::WindowMinimized);
            hide();
        });
    }
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Right the moment it shows, then at each second boundary.
    Guarded(m_boxes, [this] { UpdateClock(); });
    clockTimer->start();
    // Where the platform never activates the window, the sequence runs when the loop first runs.
    if (!m_startupPosted) {
        m_startupPosted = true;
        QTimer::singleShot(0, this, GuardedSlot(m_boxes, [this] { Activated(); }));
    }
}

void MainWindow::hideEvent(QHideEvent* event)
{
    QMainWindow::hideEvent(event);
    clockTimer->stop();
}

} // namespace belvarin
