#include "ui/AlarmWindow.h"

#include "alarms/table/MessageText.h"
#include "settings/Settings.h"
#include "settings/WindowPlacement.h"
#include "timekeeping/AlarmQueue.h"
#include "timekeeping/Clock.h"
#include "timekeeping/Snooze.h"
#include "ui/AlarmWindowPreferences.h"
#include "ui/ErrorWords.h"
#include "ui/Forms.h"
#include "ui/Guarded.h"
#include "ui/MessageBox.h"
#include "ui/RepeatWords.h"
#include "ui/RingingFeedback.h"
#include "ui_AlarmWindow.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLoggingCategory>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <exception>
#include <optional>

namespace belvarin {

using namespace std::chrono_literals;

Q_LOGGING_CATEGORY(lcAlarmWindow, "belvarin.alarmwindow", QtWarningMsg)

namespace {

// What a screen reader finds of the window: an alert, named by the alarm's title and described by
// its message, so that it is read out as it shows although it never takes the focus.
class AlarmWindowAccessible : public QAccessibleWidget
{
public:
    explicit AlarmWindowAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::AlertMessage) {}

    QString text(QAccessible::Text t) const override
    {
        const auto* title = widget()->findChild<QLabel*>(QStringLiteral("titleLabel"));
        const auto* message = widget()->findChild<QPlainTextEdit*>(QStringLiteral("messageText"));
        if (t == QAccessible::Name && title)
            return title->text();
        if (t == QAccessible::Description && message)
            return message->toPlainText();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* AlarmWindowInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String(AlarmWindow::staticMetaObject.className()) && object &&
        object->isWidgetType())
        return new AlarmWindowAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

// The accessibility bridges do not all act on an alert event: Qt's AT-SPI bridge passes it over, and
// screen readers there read an alert when it comes to be shown. Both are sent.
void Announce(QWidget* window, bool showingAgain)
{
    QAccessibleEvent alert(window, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
    if (showingAgain) {
        QAccessibleEvent shown(window, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }
}

} // namespace

AlarmWindow::AlarmWindow(SoundPlayer* player, const Clock& clock, MessageBoxes& boxes, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      ui(std::make_unique<Ui::AlarmWindow>()), m_boxes(boxes), m_clock(clock),
      m_left(SettingOf(Preference::windowLeft).initial), m_top(SettingOf(Preference::windowTop).initial),
      m_snoozeMinutes(SettingOf(Preference::snoozeMinutes).initial), m_layout(QSize())
{
    static const bool alertInterface = (QAccessible::installFactory(&AlarmWindowInterface), true);
    Q_UNUSED(alertInterface);
    ui->setupUi(this);
    m_feedback = new RingingFeedback(player, {*this, *ui->messageText, [this] { return AlarmOnScreen(); },
                                              [this](int height) {
                                                  if (m_layout.SetRoomUnderMessage(height))
                                                      LayOut();
                                              }});
    // Shown on top, the keyboard stays where the user types: a key meant for another window must
    // not press "Stop alarm". A click or a switch to the window gives it the focus. It stays above
    // the other windows, Belvarin's own dialogs too, from its creation on: the flag never changes,
    // so the window is never made again.
    setAttribute(Qt::WA_ShowWithoutActivating);
    m_formSize = size();
    m_layout = AlarmWindowLayout(m_formSize);
    setFixedSize(m_formSize); // as its form gives it; the position comes from the settings table
    move(m_left, m_top);      // the design position, until the first showing centres it
    setAutoFillBackground(true);
    const QFont base = FormFont(11);
    setFont(base);
    const QFont title = FormFont(13, true); // the title's own size, before it is fitted
    ui->titleLabel->setFont(title);
    ui->titleLabel->setAutoFillBackground(false);
    ui->waitingLabel->setFont(base);
    ui->waitingLabel->setAttribute(Qt::WA_TransparentForMouseEvents); // a drag starts on it as around it
    ui->titleLabel->setAttribute(Qt::WA_NoMousePropagation);          // a press on the title starts no drag
    ui->messageText->setFont(base);
    ui->messageText->viewport()->setCursor(Qt::CrossCursor);
    ui->messageText->setTextInteractionFlags(Qt::NoTextInteraction);
    ui->messageText->viewport()->installEventFilter(this);
    ui->titleLabel->installEventFilter(this);
    ui->latenessLabel->setFont(FormFont(10));
    FitTitle();
    MeasureMessage();
    LayOut();
    connect(ui->stopButton, &QPushButton::clicked, this, GuardedSlot(m_boxes, [this] { StopClicked(); }));

    // A click snoozes for the last chosen duration; a choice from the menu snoozes for it and is
    // remembered.
    auto* menu = new QMenu(ui->snoozeButton);
    auto* choices = new QActionGroup(menu);
    for (const int minutes : kSnoozeMinutes) {
        QAction* action = menu->addAction(
            minutes == 60 ? QCoreApplication::translate("AlarmWindow", "1 hour")
                          : QCoreApplication::translate("AlarmWindow", "%1 minutes").arg(minutes));
        action->setCheckable(true);
        action->setData(minutes);
        choices->addAction(action);
        connect(action, &QAction::triggered, this, GuardedSlot(m_boxes, [this, minutes] {
                    SetSnoozeMinutes(minutes);
                    Snooze(minutes);
                }));
    }
    menu->setAccessibleName(QCoreApplication::translate("AlarmWindow", "Snooze for"));
    ui->snoozeButton->setMenu(menu);
    SetSnoozeMinutes(m_snoozeMinutes);
    connect(ui->snoozeButton, &QToolButton::clicked, this, GuardedSlot(m_boxes, [this] { SnoozeClicked(); }));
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

void AlarmWindow::TakeLookFrom(Preferences& preferences, SettingsStore& store)
{
    m_preferences = &preferences;
    m_store = &store;
    m_feedback->ReadPreferencesFrom(preferences);
    RememberPlace();
    RememberSnooze();
    connect(&preferences, &Preferences::changed, this,
            [this](Preference key) { FollowPreference(*this, *m_preferences, key); });
}

void AlarmWindow::RememberPlace()
{
    if (!m_preferences)
        return;
    m_preferences->SetInteger(Preference::windowLeft, m_left);
    m_preferences->SetInteger(Preference::windowTop, m_top);
}

void AlarmWindow::RememberSnooze()
{
    if (m_preferences)
        m_preferences->SetInteger(Preference::snoozeMinutes, m_snoozeMinutes);
}

void AlarmWindow::SetQueue(AlarmQueue& queue)
{
    m_queue = &queue;
    queue.OnWaitingChanged([this](int waiting) { ShowWaiting(waiting); });
}

void AlarmWindow::ShowWaiting(int waiting)
{
    QLabel* l = ui->waitingLabel;
    //: Beside the alarm window's title: how many alarms wait behind the one shown. Keep it short.
    const QString text =
        waiting > 0 ? QCoreApplication::translate("AlarmWindow", "%n more", nullptr, waiting) : QString();
    if (text == l->text() && l->isHidden() == (waiting == 0))
        return;
    l->setText(text);
    m_layout.SetRoomBesideTitle(waiting > 0 ? QFontMetrics(l->font()).horizontalAdvance(text) + 6 : 0);
    l->setVisible(waiting > 0);
    FitTitle();
    LayOut();
}

void AlarmWindow::SetTitle(const std::string& title)
{
    const std::string_view shown = DisplayPrefix(title);
    ui->titleLabel->setText(QString::fromUtf8(shown.data(), static_cast<qsizetype>(shown.size())));
    m_feedback->SetTitle(std::string(shown));
    FitTitle();
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
}

void AlarmWindow::SetMessage(const std::string& message)
{
    ui->messageText->setPlainText(QString::fromStdString(DisplayMessage(DisplayPrefix(message))));
    m_feedback->SetMessage(std::string(DisplayPrefix(message)));
    MeasureMessage();
    QAccessibleEvent described(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&described);
}

QString LatenessWords(int minutes)
{
    if (minutes <= 0)
        return {};
    return minutes == 1 ? QCoreApplication::translate("AlarmWindow", "1 minute late")
                        : QCoreApplication::translate("AlarmWindow", "%1 minutes late").arg(minutes);
}

void AlarmWindow::SetLateMinutes(int minutes)
{
    QLabel* label = ui->latenessLabel;
    const QString text = LatenessWords(minutes);
    label->setText(text);
    label->setVisible(!text.isEmpty());
    m_layout.SetLatenessWidth(text.isEmpty() ? 0 : QFontMetrics(label->font()).horizontalAdvance(text) + 1);
    FitTitle();
}

void AlarmWindow::SetOptions(const AlarmOptions& options)
{
    m_feedback->SetOptions(options);
    ShowSnoozeTip(SnoozeMinutesFor(options, m_snoozeMinutes));
}

void AlarmWindow::ShowSnoozeTip(int minutes)
{
    const QString tip =
        minutes == 60 ? QCoreApplication::translate("AlarmWindow", "Snooze for 1 hour")
                      : QCoreApplication::translate("AlarmWindow", "Snooze for %1 minutes").arg(minutes);
    ui->snoozeButton->setToolTip(tip);
    // The arrow beside it is part of the same button for a screen reader: its menu is told here.
    //: Accessible description of the Snooze button; %1 is its tooltip ("Snooze for 10 minutes").
    ui->snoozeButton->setAccessibleDescription(
        QCoreApplication::translate(
            "AlarmWindow", "%1. The arrow beside it opens a menu of 5, 10, 15 and 30 minutes and 1 hour.")
            .arg(tip));
}

void AlarmWindow::TickSound()
{
    ui->soundMark->setChecked(true);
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
        RememberPlace();
    }
    m_logNextPaint = lcAlarmWindow().isDebugEnabled();
    m_awaitingPaint = true;
    const bool wasVisible = isVisible();
    LayOut();
    if (!wasVisible)
        PlaceWindow();
    show();
    raise();
    Announce(this, wasVisible);
    if (!isActiveWindow()) {
        // Not activated by the showing: the alarm takes its look and starts its sound all the
        // same. An activation that the window manager may still give it is not run a second time.
        m_activatedByShow = true;
        m_activationGrace->start();
        try {
            Activated();
        } catch (const std::exception& e) {
            // Reported from the loop: a dialog opened here would run the scheduler inside itself.
            const QString text = ErrorWords(e);
            QTimer::singleShot(0, this, [this, text] { m_boxes.ShowErrorDialog(text); });
        }
    } else if (m_soundPending || AlarmOnScreen()) {
        // The next alarm after "Stop alarm", in the window that has kept the focus.
        const bool withSound = m_soundPending;
        m_soundPending = false;
        m_feedback->Ring(withSound);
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
    // After this paint has reached the screen: from the loop, not from inside the paint. The
    // urgency hint too, which the window keeps until the user comes to it or the alarm is done.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (AlarmOnScreen() && isVisible())
                QApplication::alert(this);
            if (!m_afterShown.empty())
                RunAfterShown();
        },
        Qt::QueuedConnection);
}

void AlarmWindow::RunAfterShown()
{
    m_afterShownLimit->stop();
    m_awaitingPaint = false;
    std::vector<std::function<void()>> work;
    work.swap(m_afterShown);
    for (const auto& w : work)
        Guarded(m_boxes, w);
}

void AlarmWindow::Activated()
{
    // A position that cannot be read is reported, but only after the look and the sound: a bad
    // value in the settings file must not silence an alarm.
    std::exception_ptr positionError;
    try {
        // A position read places the window again, as it is, even when it did not change.
        if (RestorePosition(*m_store, *m_preferences) && isVisible())
            PlaceWindow();
    } catch (const std::exception&) {
        positionError = std::current_exception();
    }
    const AlarmWindowLook look = LookOf(*m_preferences);
    SetWindowColor(look.windowColor);
    SetMessageColor(look.windowColor);
    SetFontColor(look.fontColor);
    SetFontName(QString::fromStdString(look.fontName));
    translucent = look.alphaBlend;
    ApplyOpacity();
    m_soundPending = false;
    m_feedback->Ring(ui->soundMark->isChecked());
    if (positionError)
        std::rethrow_exception(positionError);
}

void AlarmWindow::StopClicked()
{
    AlarmDone();
}

void AlarmWindow::StopSound()
{
    m_feedback->Stop();
    m_soundPending = false;
}

bool AlarmWindow::StoppedElsewhere(const QString& words)
{
    if (!AlarmOnScreen())
        return false;
    StopSound();
    ui->soundMark->setChecked(false);
    QLabel* label = ui->latenessLabel;
    label->setText(words);
    label->setVisible(!words.isEmpty());
    m_layout.SetLatenessWidth(words.isEmpty() ? 0 : QFontMetrics(label->font()).horizontalAdvance(words) + 1);
    FitTitle();
    update();
    qCDebug(lcAlarmWindow, "alarm window stopped elsewhere: %s", qUtf8Printable(words));
    return true;
}

QString AlarmWindow::TitleLineNote() const
{
    return ui->latenessLabel->isVisible() ? ui->latenessLabel->text() : QString();
}

void AlarmWindow::AlarmDone()
{
    m_feedback->Stop();
    ui->soundMark->setChecked(false);
    m_soundPending = false;
    const bool hadAlarm = m_queue && m_queue->Current();
    if (hadAlarm && m_dealtWith)
        m_dealtWith(*m_queue->Current());
    if (!m_queue || !m_queue->Done()) {
        // Qt remembers an urgency it set, and would not set it for the next alarm.
        if (windowHandle())
            QMetaObject::invokeMethod(windowHandle(), "_q_clearAlert");
        hide();
        SetLateMinutes(0); // the sample says nothing of it
        SetOptions({});
        // The next alarm on screen keeps them paused.
        m_feedback->ResumeMedia();
    }
    UpdateSnooze();
    if (hadAlarm)
        Q_EMIT alarmDealtWith();
}

bool AlarmWindow::Flashing() const
{
    return m_feedback->Flashing();
}

void AlarmWindow::SetMediaPlayers(MediaPlayers* players)
{
    m_feedback->SetMediaPlayers(players);
}

void AlarmWindow::SetSpeech(SpeechPort* speech, const std::string& language)
{
    m_feedback->SetSpeech(speech, language);
}

bool AlarmWindow::Speaking() const
{
    return m_feedback->Speaking();
}

bool AlarmWindow::AlarmOnScreen() const
{
    return m_queue && m_queue->Current();
}

void AlarmWindow::BringToFront()
{
    if (!isVisible() || !AlarmOnScreen())
        return;
    raise();
    QApplication::alert(this);
}

void AlarmWindow::SnoozeClicked()
{
    const QueuedAlarm* onScreen = m_queue ? m_queue->Current() : nullptr;
    Snooze(onScreen ? SnoozeMinutesFor(onScreen->options, m_snoozeMinutes) : m_snoozeMinutes);
}

void AlarmWindow::SetSnoozeMinutes(int minutes)
{
    if (!IsChoice(kSnoozeMinutes, minutes))
        return;
    m_snoozeMinutes = minutes;
    RememberSnooze();
    for (QAction* action : ui->snoozeButton->menu()->actions())
        action->setChecked(action->data().toInt() == minutes);
    const QueuedAlarm* onScreen = m_queue ? m_queue->Current() : nullptr;
    ShowSnoozeTip(onScreen ? SnoozeMinutesFor(onScreen->options, minutes) : minutes);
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
    const EditResult r = m_snooze(alarm, minutes);
    if (r.outcome != EditOutcome::Added) {
        // The alarm stays on screen: it is not lost because its copy was refused.
        m_boxes.ShowWarning(RefusalWords(r.outcome), this);
        return false;
    }
    AlarmDone();
    return true;
}

void AlarmWindow::UpdateSnooze()
{
    ui->snoozeButton->setEnabled(AlarmOnScreen());
}

void AlarmWindow::HideSample()
{
    if (!AlarmOnScreen())
        hide();
}

void AlarmWindow::closeEvent(QCloseEvent* event)
{
    // Closed by the window manager (Alt+F4): as "Stop alarm", so that the queue moves on.
    event->ignore();
    Guarded(m_boxes, [this] { StopClicked(); });
}

void AlarmWindow::SetWindowLeft(int left)
{
    m_left = left;
    if (m_preferences)
        m_preferences->SetInteger(Preference::windowLeft, left);
    if (isVisible())
        PlaceWindow();
}

void AlarmWindow::SetWindowTop(int top)
{
    m_top = top;
    if (m_preferences)
        m_preferences->SetInteger(Preference::windowTop, top);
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
    m_feedback->SetWindowColor(rgb);
    SetColorRole(this, QPalette::Window, rgb);
}

void AlarmWindow::SetMessageColor(int rgb)
{
    SetColorRole(ui->messageText, QPalette::Base, rgb);
}

void AlarmWindow::SetFontColor(int rgb)
{
    SetColorRole(ui->messageText, QPalette::Text, rgb);
    SetColorRole(ui->titleLabel, QPalette::WindowText, rgb);
    SetColorRole(ui->waitingLabel, QPalette::WindowText, rgb);
    SetColorRole(ui->latenessLabel, QPalette::WindowText, rgb);
    SetColorRole(m_feedback->line, QPalette::WindowText, rgb);
}

void AlarmWindow::SetFontName(const QString& family)
{
    if (family.isEmpty())
        return;
    for (QWidget* w : {static_cast<QWidget*>(ui->messageText), static_cast<QWidget*>(ui->titleLabel)}) {
        if (w->font().family() == family && w->font().families().size() <= 1)
            continue;
        QFont f = w->font();
        f.setFamily(family);
        w->setFont(f);
    }
    FitTitle();
    MeasureMessage();
    if (isVisible())
        LayOut(); // the sample, while the font is chosen
}

void AlarmWindow::SetAlphaLevel(int value)
{
    alphaLevel = AlphaLevel(value);
    // As an alarm shows it: the level 0 is no translucency at all, the sample too.
    translucent = alphaLevel != 0;
    ApplyOpacity();
}

void AlarmWindow::ApplyOpacity()
{
    const double opacity = translucent && alphaLevel != 0 ? alphaLevel / 255.0 : 1.0;
    if (windowOpacity() != opacity)
        setWindowOpacity(opacity);
}

void AlarmWindow::FitTitle()
{
    QLabel* l = ui->titleLabel;
    const QFont f = m_layout.FitTitle(l->text(), l->font());
    if (l->font() != f)
        l->setFont(f);
}

void AlarmWindow::PaintTitleLines()
{
    QLabel* l = ui->titleLabel;
    QPainter painter(l);
    painter.setFont(l->font());
    painter.setPen(l->palette().color(QPalette::WindowText));
    const int step = AlarmWindowLayout::TitleLineStep(l->font());
    const QStringList& lines = m_layout.TitleLines();
    for (int i = 0; i < lines.size(); ++i)
        painter.drawText(QRect(0, i * step, l->width(), step),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, lines[i]);
}

void AlarmWindow::MeasureMessage()
{
    QPlainTextEdit* box = ui->messageText;
    m_layout.MeasureMessage(*box->document(), box->font(), box->wordWrapMode(), Tallest());
}

int AlarmWindow::Tallest() const
{
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    return m_layout.Tallest(s ? s->availableGeometry().height() : 0);
}

void AlarmWindow::LayOut()
{
    const AlarmWindowGeometry g = m_layout.Geometry(AlarmOnScreen(), Tallest());
    ui->titleLabel->setGeometry(g.title);
    if (!g.waiting.isNull())
        ui->waitingLabel->setGeometry(g.waiting);
    if (!g.lateness.isNull())
        ui->latenessLabel->setGeometry(g.lateness);
    ui->messageText->setGeometry(g.message);
    ui->messageText->setVerticalScrollBarPolicy(g.messageScrolls ? Qt::ScrollBarAsNeeded
                                                                 : Qt::ScrollBarAlwaysOff);
    if (!g.messageScrolls)
        ui->messageText->verticalScrollBar()->setValue(0);
    if (!g.soundLine.isNull())
        m_feedback->line->setGeometry(g.soundLine);
    ui->stopButton->move(ui->stopButton->x(), g.buttonsTop);
    ui->snoozeButton->move(ui->snoozeButton->x(), g.buttonsTop);
    if (size() != g.window)
        setFixedSize(g.window);
}

void AlarmWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        if (m_activatedByShow)
            m_activatedByShow = false;
        else
            Guarded(m_boxes, [this] { Activated(); });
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
    if (watched == ui->titleLabel && event->type() == QEvent::Paint) {
        LogPaint();
        Painted();
        const QStringList& lines = m_layout.TitleLines();
        if (lines.size() > 1 || (lines.size() == 1 && lines[0] != ui->titleLabel->text())) {
            PaintTitleLines(); // a label breaks lines only between words, and cuts without a mark
            return true;
        }
    }
    if (watched == ui->messageText->viewport()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            return Drag(ui->messageText->viewport(), event);
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool AlarmWindow::Drag(QWidget* control, QEvent* event)
{
    if (const std::optional<QPoint> target = m_drag.Follow(*this, *control, *event)) {
        // Where the user puts it, off the screens or not: that is their move.
        m_left = target->x();
        move(m_left, y());
        m_top = target->y();
        move(x(), m_top);
        RememberPlace();
    }
    return true;
}

void AlarmWindow::keyPressEvent(QKeyEvent* event)
{
    // Keys reach this window only once the user gave it the focus.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        Guarded(m_boxes, [this] { StopClicked(); });
        return;
    }
    QWidget::keyPressEvent(event);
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
                qUtf8Printable(ui->titleLabel->text()));
    }
}

} // namespace belvarin
