#include "ui/AlarmWindow.h"

#include "alarms/Errors.h"
#include "alarms/MessageText.h"
#include "alarms/SoundPlayer.h"
#include "settings/Settings.h"
#include "settings/WindowPlacement.h"
#include "timekeeping/AlarmQueue.h"
#include "timekeeping/Clock.h"
#include "ui/Forms.h"
#include "ui/Guarded.h"
#include "ui/MessageBox.h"
#include "ui_AlarmWindow.h"

#include <QActionGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLoggingCategory>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <chrono>

namespace belvarin {

using namespace std::chrono_literals;

Q_LOGGING_CATEGORY(lcAlarmWindow, "belvarin.alarmwindow", QtWarningMsg)

namespace {

QColor ColorOf(int rgb)
{
    return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// Each showing sets the look again; what is already so is left alone, so that many alarms in one
// second do not restyle the window each time.
void SetRole(QWidget* w, QPalette::ColorRole role, int rgb)
{
    const QColor color = rgb < 0 ? QApplication::palette(w).color(role) : ColorOf(rgb);
    if (w->palette().color(role) == color && w->palette().isBrushSet(QPalette::Active, role))
        return;
    QPalette p = w->palette();
    p.setColor(role, color);
    w->setPalette(p);
}

} // namespace

AlarmWindow::AlarmWindow(SoundPlayer* player, const Clock& clock, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint), ui(std::make_unique<Ui::AlarmWindow>()),
      sound(player), m_clock(clock), m_left(SettingOf(Holder::Left).initial),
      m_top(SettingOf(Holder::Top).initial), m_snoozeMinutes(SettingOf(Holder::snooze).initial)
{
    ui->setupUi(this);
    // Shown on top, the keyboard stays where the user types: a key meant for another window must
    // not press "Stop alarm". A click or a switch to the window gives it the focus.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(228, 138);
    move(m_left, m_top); // the design position, until the first showing centres it
    setAutoFillBackground(true);
    const QFont base = FormFont(11);
    setFont(base);
    const QFont title = FormFont(13, true);
    ui->Label2->setFont(title);
    ui->Label2->setAutoFillBackground(false);
    ui->Label2->setAttribute(Qt::WA_NoMousePropagation); // a press on the title starts no drag
    ui->Label1->setFont(base);
    ui->Label1->viewport()->setCursor(Qt::CrossCursor);
    ui->Label1->setTextInteractionFlags(Qt::NoTextInteraction);
    ui->Label1->viewport()->installEventFilter(this);
    ui->Label2->installEventFilter(this);
    FitTitle();
    connect(ui->Button1, &QPushButton::clicked, this, GuardedSlot([this] { StopClicked(); }));

    // A click snoozes for the last chosen duration; a choice from the menu snoozes for it and is
    // remembered.
    auto* menu = new QMenu(ui->snooze);
    auto* choices = new QActionGroup(menu);
    for (const int minutes : kSnoozeMinutes) {
        QAction* action = menu->addAction(minutes == 60 ? QStringLiteral("1 hour")
                                                        : QStringLiteral("%1 minutes").arg(minutes));
        action->setCheckable(true);
        action->setData(minutes);
        choices->addAction(action);
        connect(action, &QAction::triggered, this, GuardedSlot([this, minutes] {
                    SetSnoozeMinutes(minutes);
                    Snooze(minutes);
                }));
    }
    ui->snooze->setMenu(menu);
    SetSnoozeMinutes(m_snoozeMinutes);
    connect(ui->snooze, &QToolButton::clicked, this, GuardedSlot([this] { SnoozeClicked(); }));
    UpdateSnooze();
    m_activationGrace = new QTimer(this);
    m_activationGrace->setSingleShot(true);
    m_activationGrace->setInterval(1s);
    connect(m_activationGrace, &QTimer::timeout, this, [this] { m_activatedByShow = false; });
    m_afterShownLimit = new QTimer(this);
    m_afterShownLimit->setSingleShot(true);
    m_afterShownLimit->setInterval(100ms);
    connect(m_afterShownLimit, &QTimer::timeout, this, [this] { RunAfterShown(); });
}

AlarmWindow::~AlarmWindow() = default;

void AlarmWindow::TakeLookFrom(LiveSettings& holders, SettingsStore& store)
{
    m_holders = &holders;
    m_store = &store;
}

void AlarmWindow::SetTitle(const std::string& title)
{
    const std::string_view shown = DisplayPrefix(title);
    ui->Label2->setText(QString::fromUtf8(shown.data(), static_cast<qsizetype>(shown.size())));
    FitTitle();
}

void AlarmWindow::SetMessage(const std::string& message)
{
    ui->Label1->setPlainText(QString::fromStdString(DisplayMessage(DisplayPrefix(message))));
}

void AlarmWindow::TickSound()
{
    ui->sn->setChecked(true);
    m_soundPending = true;
}

void AlarmWindow::Show()
{
    UpdateSnooze();
    if (!m_shownOnce) {
        m_shownOnce = true;
        const QRect desktop = (screen() ? screen() : QGuiApplication::primaryScreen())->geometry();
        m_left = std::max(0, (desktop.width() - width()) / 2);
        m_top = std::max(0, (desktop.height() - height()) / 2);
    }
    m_logNextPaint = lcAlarmWindow().isDebugEnabled();
    m_awaitingPaint = true;
    const bool wasVisible = isVisible();
    if (!wasVisible)
        PlaceWindow();
    show();
    raise();
    if (!isActiveWindow()) {
        // Not activated by the showing: the alarm takes its look and starts its sound all the
        // same. An activation that the window manager may still give it is not run a second time.
        m_activatedByShow = true;
        m_activationGrace->start();
        try {
            Activated();
        } catch (const std::exception& e) {
            // Reported from the loop: a dialog opened here would run the scheduler inside itself.
            const QString text = QString::fromStdString(e.what());
            QTimer::singleShot(0, this, [text] { ShowErrorDialog(text); });
        }
    } else if (m_soundPending && sound) {
        // The next alarm after "Stop alarm", in the window that has kept the focus.
        m_soundPending = false;
        sound->Play();
    }
    // Already on screen (the next alarm after "Stop alarm"): the new texts are drawn on the next
    // pass of the loop.
    if (wasVisible)
        update();
}

void AlarmWindow::AfterShown(std::function<void()> work)
{
    m_afterShown.push_back(std::move(work));
    if (!m_awaitingPaint || !isVisible())
        QMetaObject::invokeMethod(
            this, [this] { RunAfterShown(); }, Qt::QueuedConnection);
    else
        m_afterShownLimit->start();
}

void AlarmWindow::Painted()
{
    if (!m_awaitingPaint || !windowHandle() || !windowHandle()->isExposed())
        return;
    m_awaitingPaint = false;
    // After this paint has reached the screen: from the loop, not from inside the paint.
    if (!m_afterShown.empty())
        QMetaObject::invokeMethod(
            this, [this] { RunAfterShown(); }, Qt::QueuedConnection);
}

void AlarmWindow::RunAfterShown()
{
    m_afterShownLimit->stop();
    m_awaitingPaint = false;
    std::vector<std::function<void()>> work;
    work.swap(m_afterShown);
    for (const auto& w : work)
        Guarded(w);
}

void AlarmWindow::Activated()
{
    // A position that cannot be read is reported, but only after the look and the sound: a bad
    // value in the settings file must not silence an alarm.
    std::string positionError;
    try {
        RestorePosition(*m_store, *m_holders);
    } catch (const std::exception& e) {
        positionError = e.what();
    }
    const AlarmWindowLook look = LookOf(*m_holders);
    SetWindowColor(look.windowColor);
    SetMessageColor(look.windowColor);
    SetFontColor(look.fontColor);
    SetFontName(QString::fromStdString(look.fontName));
    translucent = look.alphaBlend;
    ApplyOpacity();
    m_soundPending = false;
    if (ui->sn->isChecked() && sound)
        sound->Play();
    if (!positionError.empty())
        throw BelvarinError(positionError);
}

void AlarmWindow::StopClicked()
{
    AlarmDone();
}

void AlarmWindow::AlarmDone()
{
    if (sound)
        sound->Stop();
    ui->sn->setChecked(false);
    m_soundPending = false;
    const bool hadAlarm = m_queue && m_queue->Current();
    if (!m_queue || !m_queue->Done())
        hide();
    UpdateSnooze();
    if (hadAlarm)
        Q_EMIT alarmDealtWith();
}

void AlarmWindow::SnoozeClicked()
{
    Snooze(m_snoozeMinutes);
}

void AlarmWindow::SetSnoozeMinutes(int minutes)
{
    if (!IsSnoozeChoice(minutes))
        return;
    m_snoozeMinutes = minutes;
    for (QAction* action : ui->snooze->menu()->actions())
        action->setChecked(action->data().toInt() == minutes);
    ui->snooze->setToolTip(minutes == 60 ? QStringLiteral("Snooze for 1 hour")
                                         : QStringLiteral("Snooze for %1 minutes").arg(minutes));
}

bool AlarmWindow::SnoozeFor(int minutes)
{
    return Snooze(minutes);
}

bool AlarmWindow::Snooze(int minutes)
{
    const QueuedAlarm* onScreen = m_queue ? m_queue->Current() : nullptr;
    if (!onScreen || !m_snooze)
        return false;
    const QueuedAlarm alarm = *onScreen;
    const EditResult r = m_snooze(alarm.title, alarm.message, alarm.sound, minutes);
    if (r.outcome != EditOutcome::Added) {
        // The alarm stays on screen: it is not lost because its copy was refused.
        ShowWarning(QString::fromStdString(RefusalText(r.outcome)), this);
        return false;
    }
    AlarmDone();
    return true;
}

void AlarmWindow::UpdateSnooze()
{
    ui->snooze->setEnabled(m_queue && m_queue->Current());
}

void AlarmWindow::HideSample()
{
    if (!m_queue || !m_queue->Current())
        hide();
}

void AlarmWindow::closeEvent(QCloseEvent* event)
{
    // Closed by the window manager (Alt+F4): as "Stop alarm", so that the queue moves on.
    event->ignore();
    Guarded([this] { StopClicked(); });
}

void AlarmWindow::SetLeft(int left)
{
    m_left = left;
    if (isVisible())
        PlaceWindow();
}

void AlarmWindow::SetTop(int top)
{
    m_top = top;
    if (isVisible())
        PlaceWindow();
}

void AlarmWindow::PlaceWindow()
{
    const auto rect = [](const QScreen* s) {
        const QRect g = s ? s->geometry() : QRect();
        return ScreenRect{g.x(), g.y(), g.width(), g.height()};
    };
    std::vector<ScreenRect> screens;
    for (const QScreen* s : QGuiApplication::screens())
        screens.push_back(rect(s));
    const WindowPosition at =
        PlaceOnScreen({m_left, m_top}, width(), height(), screens, rect(QGuiApplication::primaryScreen()));
    move(at.x, at.y);
}

void AlarmWindow::SetWindowColor(int rgb)
{
    SetRole(this, QPalette::Window, rgb);
}

void AlarmWindow::SetMessageColor(int rgb)
{
    SetRole(ui->Label1, QPalette::Base, rgb);
}

void AlarmWindow::SetFontColor(int rgb)
{
    SetRole(ui->Label1, QPalette::Text, rgb);
    SetRole(ui->Label2, QPalette::WindowText, rgb);
}

void AlarmWindow::SetFontName(const QString& family)
{
    if (family.isEmpty())
        return;
    for (QWidget* w : {static_cast<QWidget*>(ui->Label1), static_cast<QWidget*>(ui->Label2)}) {
        if (w->font().family() == family && w->font().families().size() <= 1)
            continue;
        QFont f = w->font();
        f.setFamily(family);
        w->setFont(f);
    }
    FitTitle();
}

void AlarmWindow::SetAlphaLevel(int value)
{
    alphaLevel = value & 0xFF;
    ApplyOpacity();
}

void AlarmWindow::ApplyOpacity()
{
    const double opacity = translucent ? alphaLevel / 255.0 : 1.0;
    if (windowOpacity() != opacity)
        setWindowOpacity(opacity);
}

void AlarmWindow::FitTitle()
{
    // One line, as wide as its text; what passes the window's right edge is cut off there.
    QLabel* l = ui->Label2;
    l->resize(l->sizeHint().width(), std::max(16, l->sizeHint().height()));
}

void AlarmWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        if (m_activatedByShow)
            m_activatedByShow = false;
        else
            Guarded([this] { Activated(); });
    }
}

bool AlarmWindow::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        if (Drag(this, event))
            return true;
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

bool AlarmWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->Label2 && event->type() == QEvent::Paint) {
        LogPaint();
        Painted();
    }
    if (watched == ui->Label1->viewport()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            return Drag(ui->Label1->viewport(), event);
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool AlarmWindow::Drag(QWidget* control, QEvent* event)
{
    auto* mouse = static_cast<QMouseEvent*>(event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (mouse->button() == Qt::LeftButton) {
            dragging = 1;
            dragOriginX = mouse->position().toPoint().x();
            dragOriginY = mouse->position().toPoint().y();
        }
        return true;
    case QEvent::MouseMove:
        if (dragging != 0) {
            // The press point stays under the pointer. Measured from the screen, so that a move the
            // window system has not finished yet does not throw the next one off.
            const QPoint pressInWindow = control->mapTo(this, QPoint(dragOriginX, dragOriginY));
            const QPoint target = mouse->globalPosition().toPoint() - pressInWindow;
            // Where the user puts it, off the screens or not: that is their move.
            m_left = target.x();
            move(m_left, y());
            m_top = target.y();
            move(x(), m_top);
        }
        return true;
    case QEvent::MouseButtonRelease:
        dragging = 0;
        return true;
    default:
        return true;
    }
}

void AlarmWindow::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    LogPaint();
    Painted();
}

void AlarmWindow::LogPaint()
{
    // A paint before the window system has exposed the window puts nothing on screen yet.
    if (m_logNextPaint && windowHandle() && windowHandle()->isExposed()) {
        m_logNextPaint = false;
        const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
        const double ms =
            std::chrono::duration_cast<std::chrono::microseconds>(sinceEpoch).count() % 1000000 / 1000.0;
        const WallTime now = m_clock.Now();
        qCDebug(lcAlarmWindow, "alarm window painted %.3f ms into second %02d:%02d:%02d: %s", ms,
                now.secondOfDay / 3600, now.secondOfDay / 60 % 60, now.secondOfDay % 60,
                qUtf8Printable(ui->Label2->text()));
    }
}

} // namespace belvarin
