#include "ui/Unit1.h"

#include "alarms/Errors.h"
#include "alarms/TextFormats.h"
#include "timekeeping/Clock.h"
#include "timekeeping/Lifecycle.h"
#include "timekeeping/Scheduler.h"
#include "ui/AlarmListView.h"
#include "ui/Forms.h"
#include "ui/Guarded.h"
#include "ui/MessageBox.h"
#include "ui/SecondTimer.h"
#include "ui/TrayHost.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"
#include "ui/Unit5.h"
#include "ui_Unit1.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTimer>

namespace belvarin {

using namespace std::chrono_literals;

TForm1::TForm1(const Clock& clock, AlarmTable& table, QWidget* parent)
    : QMainWindow(parent), ui((InitBelvarinResources(), std::make_unique<Ui::TForm1>())), table(table),
      m_clock(clock)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowIcon(QIcon(QStringLiteral(":/icons/belvarin.svg")));
    const QFont base = FormFont(11);
    setFont(base);
    const QFont clockFont = FormFont(12, false, QStringLiteral("Tahoma"));
    ui->Label1->setFont(clockFont);
    ui->Label2->setFont(clockFont);
    ListView = ui->ListView;
    ListView->setFont(base);
    ListView->FitColumnsTo(DateText(DayNumber(2026, 12, 28)), TimeText(12 * 3600 + 58 * 60 + 58));

    ui->glBitBtn3->setDefaultAction(ui->add_al);
    ui->glBitBtn1->setDefaultAction(ui->Modify);
    ui->glBitBtn2->setDefaultAction(ui->Delete);
    // Shortcuts of the actions work wherever this window has the focus.
    addActions({ui->Exit, ui->Tray_miniz, ui->restore, ui->add_al, ui->About, ui->Customize, ui->Delete,
                ui->Modify});
    ui->Exit->setShortcutContext(Qt::WindowShortcut);

    form = new QMenu(this);
    form->setObjectName(QStringLiteral("form"));
    form->addAction(ui->add_al);
    form->addSeparator();
    form->addAction(ui->Tray_miniz);
    form->addSeparator();
    form->addAction(ui->About);
    form->addSeparator();
    form->addAction(ui->Exit);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { form->popup(mapToGlobal(p)); });

    lista = new QMenu(this);
    lista->setObjectName(QStringLiteral("lista"));
    lista->addAction(ui->add_al);
    lista->addSeparator();
    lista->addAction(ui->Delete);
    lista->addAction(ui->Modify);

    tray_menu = new QMenu(this);
    tray_menu->setObjectName(QStringLiteral("tray_menu"));
    QAction* restore1 = tray_menu->addAction(ui->restore->text());
    restore1->setObjectName(QStringLiteral("restore1"));
    restore1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    restore1->setShortcutVisibleInContextMenu(true);
    connect(restore1, &QAction::triggered, ui->restore, &QAction::trigger);
    tray_menu->addAction(ui->Exit);

    tray = new QSystemTrayIcon(windowIcon(), this);
    tray->setObjectName(QStringLiteral("tray"));
    tray->setToolTip(QStringLiteral("Belvarin"));
    tray->setContextMenu(tray_menu);
    tray->show();
    const bool statusNotifier = TrayIsStatusNotifier(); // what Qt chose at show()
    connect(tray, &QSystemTrayIcon::activated, this,
            [this, statusNotifier](QSystemTrayIcon::ActivationReason reason) {
                if (ActivationRestores(reason, statusNotifier))
                    Restore();
            });

    connect(ui->Exit, &QAction::triggered, this, GuardedSlot([this] { ExitExecute(); }));
    connect(ui->Tray_miniz, &QAction::triggered, this, GuardedSlot([this] { Tray_minizExecute(); }));
    connect(ui->restore, &QAction::triggered, this, GuardedSlot([this] { restoreExecute(); }));
    connect(ui->add_al, &QAction::triggered, this, GuardedSlot([this] { add_alExecute(); }));
    connect(ui->About, &QAction::triggered, this, GuardedSlot([this] { AboutExecute(); }));
    connect(ui->Customize, &QAction::triggered, this, GuardedSlot([this] { CustomizeExecute(); }));
    connect(ui->Delete, &QAction::triggered, this, GuardedSlot([this] { DeleteExecute(); }));
    connect(ui->Modify, &QAction::triggered, this, GuardedSlot([this] { ModifyExecute(); }));
    connect(ListView, &AlarmListView::DoubleClicked, this, GuardedSlot([this] { ListViewDblClick(); }));

    // Timer2 ticks at the start of each second, and before Timer1 when both are due: the alarm
    // window comes first.
    Timer2 = new SecondTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    connect(Timer2, &SecondTimer::timeout, this, GuardedSlot([this] { Timer2Timer(); }));
    // The clock lines change at each boundary while they can be seen, and not at all in the tray.
    Timer1 = new SecondTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    connect(Timer1, &SecondTimer::timeout, this, GuardedSlot([this] { Timer1Timer(); }));
    // The autosave keeps its ten-second rhythm in the middle of a second: a long save then never
    // delays the alarm check at the next boundary. Only the first interval is longer, to get there.
    Timer3 = new QTimer(this);
    Timer3->setObjectName(QStringLiteral("Timer3"));
    Timer3->setTimerType(Qt::PreciseTimer);
    Timer3->setInterval(10s + std::chrono::milliseconds(MsUntilMidSecond(m_clock.Now())));
    connect(Timer3, &QTimer::timeout, this, GuardedSlot([this] {
                if (Timer3->intervalAsDuration() != 10s)
                    Timer3->setInterval(10s);
                Timer3Timer();
            }));
    Timer3->start();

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

TForm1::~TForm1() = default;

void TForm1::Wire(TForm2& editor, TForm3& customize, TForm4& about, TForm5& alarmWindow, Scheduler& scheduler,
                  Lifecycle& lifecycle)
{
    m_editor = &editor;
    m_customize = &customize;
    m_about = &about;
    m_alarmWindow = &alarmWindow;
    m_scheduler = &scheduler;
    m_lifecycle = &lifecycle;
}

void TForm1::FocusHiddenButton()
{
    ui->glBitBtn4->setFocus();
}

void TForm1::ShowError(const std::string& text)
{
    ShowErrorDialog(QString::fromStdString(text));
}

void TForm1::ShowDatabaseError(const std::string& text)
{
    // The program ends after it, so it waits for the user; Timer2 has not started yet.
    ShowMessageAndWait(QString::fromStdString(text), QMessageBox::Critical);
}

void TForm1::ShowMissedAlarms(const std::string& text, const std::string& details)
{
    ShowNotice(QString::fromStdString(text), QString::fromStdString(details), this);
}

void TForm1::ShowWarning(const std::string& text)
{
    belvarin::ShowWarning(QString::fromStdString(text), this);
}

bool TForm1::HideOnClose() const
{
    return m_customize->hide->isChecked();
}

RowList& TForm1::Rows()
{
    return *ListView;
}

void TForm1::Timer1Timer()
{
    const WallTime now = m_clock.Now();
    const QString time = QStringLiteral("Time: ") + QString::fromStdString(CalendarText(now.TimeOfDay()));
    const QString date = QStringLiteral("Date: ") + QString::fromStdString(CalendarText(now.Today()));
    if (ui->Label1->text() != time)
        ui->Label1->setText(time);
    if (ui->Label2->text() != date)
        ui->Label2->setText(date);
}

void TForm1::ArmTimer2()
{
    if (!Timer2->isActive())
        Timer2->start();
}

void TForm1::Timer2Timer()
{
    m_scheduler->Timer2Timer();
}

void TForm1::Timer3Timer()
{
    m_lifecycle->Timer3Timer();
}

bool TForm1::TrayUsable() const
{
    return tray->isVisible() && QSystemTrayIcon::isSystemTrayAvailable();
}

void TForm1::Minimize()
{
    // Without a notification area the window goes to the taskbar, never out of reach.
    if (TrayUsable())
        hide();
    else
        showMinimized();
}

void TForm1::Restore()
{
    showNormal();
    raise();
    activateWindow();
}

void TForm1::Tray_minizExecute()
{
    Minimize();
}

void TForm1::restoreExecute()
{
    Restore();
}

void TForm1::ShowModal(QDialog* dialog)
{
    const bool alarmWindowVisible = m_alarmWindow->isVisible();
    if (alarmWindowVisible)
        m_alarmWindow->setEnabled(false);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->exec();
    m_alarmWindow->setEnabled(true);
}

void TForm1::add_alExecute()
{
    m_editor->title->clear();
    ShowModal(m_editor);
}

void TForm1::AboutExecute()
{
    ShowModal(m_about);
}

void TForm1::CustomizeExecute()
{
    ShowModal(m_customize);
}

void TForm1::DeleteExecute()
{
    const int r = ListView->SelectedIndex();
    if (r == -1) {
        belvarin::ShowWarning(QStringLiteral("Select a belvarin to delete!"), this);
        return;
    }
    m_lifecycle->BeforeAlarmChange();
    table.RemoveAlarm(r);
}

void TForm1::ModifyExecute()
{
    const int r = ListView->SelectedIndex();
    if (r == -1) {
        belvarin::ShowWarning(QStringLiteral("Select a belvarin!"), this);
        return;
    }
    m_editor->PrepareModify(table, r);
    ShowModal(m_editor);
}

void TForm1::ListViewDblClick()
{
    ui->Modify->trigger();
}

void TForm1::ExitExecute()
{
    m_lifecycle->ExitExecute();
}

void TForm1::FormActivate()
{
    m_lifecycle->FormActivate();
}

void TForm1::closeEvent(QCloseEvent* event)
{
    CloseAction action = CloseAction::Hide;
    Guarded([&] { m_lifecycle->FormClose(action); });
    if (action == CloseAction::None) {
        event->ignore();
        return;
    }
    event->accept();
    QCoreApplication::quit();
}

void TForm1::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        Guarded([this] { FormActivate(); });
    } else if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMinimized) &&
               TrayUsable()) {
        // The title-bar minimize goes to the notification area as well.
        QTimer::singleShot(0, this, [this] {
            setWindowState(windowState() & ~Qt::WindowMinimized);
            hide();
        });
    }
}

void TForm1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Right the moment it shows, then at each second boundary.
    Guarded([this] { Timer1Timer(); });
    Timer1->start();
    // Where the platform never activates the window, the sequence runs when the loop first runs.
    if (!m_startupPosted) {
        m_startupPosted = true;
        QTimer::singleShot(0, this, GuardedSlot([this] { FormActivate(); }));
    }
}

void TForm1::hideEvent(QHideEvent* event)
{
    QMainWindow::hideEvent(event);
    Timer1->stop();
}

} // namespace belvarin
