#include "ui/AlarmWindow.h"

#include "alarms/Errors.h"
#include "alarms/MediaPlayers.h"
#include "alarms/MessageText.h"
#include "alarms/SoundPlayer.h"
#include "settings/Settings.h"
#include "settings/WindowPlacement.h"
#include "timekeeping/AlarmQueue.h"
#include "timekeeping/Clock.h"
#include "ui/ErrorWords.h"
#include "ui/Forms.h"
#include "ui/Guarded.h"
#include "ui/MessageBox.h"
#include "ui/RepeatWords.h"
#include "ui/SoundWords.h"
#include "ui_AlarmWindow.h"

#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLoggingCategory>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <exception>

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

// The form's measures (its size comes from the form itself): the title's place, the room between
// the parts and the buttons.
constexpr int kTitleLeft = 4;
constexpr int kTitleTop = 2;
constexpr int kTitleLineHeight = 16;
constexpr int kTitleGap = 6;
constexpr int kMessageLeft = 8;
constexpr int kMessageWidth = 209;
constexpr int kFormMessageHeight = 81;
constexpr int kButtonGap = 9;
constexpr int kButtonHeight = 21;
constexpr int kBottomMargin = 3;
// The title's own size, and the smallest it shrinks to before it takes a second line.
constexpr int kTitlePixels = 13;
constexpr int kSmallestTitlePixels = 10;
// More than two lines at the smallest size fit only titles from a hand-made file; they are cut
// there, so a longer text is not laid out.
constexpr qsizetype kTitleLayoutLimit = 160;

// The lines `text` breaks into at `width`, at word boundaries where it can, anywhere where it must;
// a blank where a line breaks stays at its end. At most `most` + 1 lines.
QStringList WrappedLines(const QString& text, const QFont& font, int width, int most)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << text.mid(line.textStart(), line.textLength());
        if (lines.size() > most)
            break;
    }
    layout.endLayout();
    return lines;
}

} // namespace

AlarmWindow::AlarmWindow(SoundPlayer* player, const Clock& clock, MessageBoxes& boxes, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), sound(player),
      ui(std::make_unique<Ui::AlarmWindow>()), m_boxes(boxes), m_clock(clock),
      m_left(SettingOf(Holder::Left).initial), m_top(SettingOf(Holder::Top).initial),
      m_snoozeMinutes(SettingOf(Holder::snooze).initial)
{
    ui->setupUi(this);
    // Shown on top, the keyboard stays where the user types: a key meant for another window must
    // not press "Stop alarm". A click or a switch to the window gives it the focus. It stays above
    // the other windows, Belvarin's own dialogs too, from its creation on: the flag never changes,
    // so the window is never made again.
    setAttribute(Qt::WA_ShowWithoutActivating);
    m_formSize = size();
    setFixedSize(m_formSize); // as its form gives it; the position comes from the settings table
    move(m_left, m_top);      // the design position, until the first showing centres it
    setAutoFillBackground(true);
    const QFont base = FormFont(11);
    setFont(base);
    const QFont title = FormFont(kTitlePixels, true);
    ui->titleLabel->setFont(title);
    ui->titleLabel->setAutoFillBackground(false);
    ui->titleLabel->setAttribute(Qt::WA_NoMousePropagation); // a press on the title starts no drag
    ui->messageText->setFont(base);
    ui->messageText->viewport()->setCursor(Qt::CrossCursor);
    ui->messageText->setTextInteractionFlags(Qt::NoTextInteraction);
    ui->messageText->viewport()->installEventFilter(this);
    ui->titleLabel->installEventFilter(this);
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

    soundLine = new QLabel(this);
    soundLine->setObjectName(QStringLiteral("soundLine"));
    soundLine->setTextFormat(Qt::PlainText);
    soundLine->setWordWrap(true);
    soundLine->setAttribute(Qt::WA_TransparentForMouseEvents); // a drag on it moves the window
    soundLine->hide();
    m_flash = new QTimer(this);
    m_flash->setInterval(1s);
    connect(m_flash, &QTimer::timeout, this, [this] { FlashStep(); });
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
    ui->titleLabel->setText(QString::fromUtf8(shown.data(), static_cast<qsizetype>(shown.size())));
    FitTitle();
}

void AlarmWindow::SetMessage(const std::string& message)
{
    ui->messageText->setPlainText(QString::fromStdString(DisplayMessage(DisplayPrefix(message))));
    MeasureMessage();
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
    }
    m_logNextPaint = lcAlarmWindow().isDebugEnabled();
    m_awaitingPaint = true;
    const bool wasVisible = isVisible();
    LayOut();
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
            const QString text = ErrorWords(e);
            QTimer::singleShot(0, this, [this, text] { m_boxes.ShowErrorDialog(text); });
        }
    } else if (m_soundPending && sound) {
        // The next alarm after "Stop alarm", in the window that has kept the focus.
        m_soundPending = false;
        StartSound();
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
        RestorePosition(*m_store, *m_holders);
    } catch (const std::exception&) {
        positionError = std::current_exception();
    }
    const AlarmWindowLook look = LookOf(*m_holders);
    SetWindowColor(look.windowColor);
    SetMessageColor(look.windowColor);
    SetFontColor(look.fontColor);
    SetFontName(QString::fromStdString(look.fontName));
    translucent = look.alphaBlend;
    ApplyOpacity();
    m_soundPending = false;
    if (ui->soundMark->isChecked() && sound)
        StartSound();
    if (positionError)
        std::rethrow_exception(positionError);
}

void AlarmWindow::StopClicked()
{
    AlarmDone();
}

void AlarmWindow::AlarmDone()
{
    if (sound)
        sound->Stop();
    ClearTrouble();
    ui->soundMark->setChecked(false);
    m_soundPending = false;
    const bool hadAlarm = m_queue && m_queue->Current();
    if (!m_queue || !m_queue->Done()) {
        // Qt remembers an urgency it set, and would not set it for the next alarm.
        if (windowHandle())
            QMetaObject::invokeMethod(windowHandle(), "_q_clearAlert");
        hide();
        // The next alarm on screen keeps them paused.
        if (m_mediaPlayers)
            m_mediaPlayers->ResumePaused();
    }
    UpdateSnooze();
    if (hadAlarm)
        Q_EMIT alarmDealtWith();
}

void AlarmWindow::StartSound()
{
    ClearTrouble();
    sound->Choose(m_holders ? SoundChoiceOf(*m_holders) : SoundChoice{},
                  [this](const SoundReport& report) { ShowTrouble(report); });
    sound->Play();
    if (m_mediaPlayers && m_holders && m_holders->IsTicked(Holder::pause_media))
        m_mediaPlayers->PausePlaying();
}

QString AlarmWindow::TroubleText(const SoundReport& report)
{
    QString reason = SoundCauseWords(report.cause);
    // The reason's sentence goes on after it, so a backend's own full stop goes.
    const auto chopStops = [&reason] {
        while (reason.endsWith(QLatin1Char('.')))
            reason.chop(1);
    };
    chopStops();
    if (report.trouble == SoundTrouble::NoSound && !report.file.empty()) {
        //: The reason in "No sound could be played: %1": %1 is the chosen file's name, %2 why it
        //: could not be played.
        reason = QCoreApplication::translate("AlarmWindow", "%1: %2, and the built-in sound is missing")
                     .arg(QString::fromStdString(report.file), reason);
    }
    chopStops();
    switch (report.trouble) {
    case SoundTrouble::FileFailed:
        return QCoreApplication::translate("AlarmWindow",
                                           "Could not play %1: %2. Playing the built-in sound.")
            .arg(QString::fromStdString(report.file), reason);
    case SoundTrouble::NoSound:
        break;
    }
    return QCoreApplication::translate("AlarmWindow", "No sound could be played: %1").arg(reason);
}

void AlarmWindow::ShowTrouble(const SoundReport& report)
{
    // A report that comes from the event loop after its alarm was dealt with is about no alarm on
    // screen; the sample plays nothing and shows no such line.
    if (!AlarmOnScreen())
        return;
    const QString text = TroubleText(report);
    LogMessageLine(text);
    soundLine->setText(text);
    soundLine->show();
    MakeRoomUnderMessage(soundLine->heightForWidth(ui->messageText->width()) + 4);
    if (report.trouble == SoundTrouble::NoSound && !m_flash->isActive()) {
        m_flashOn = false;
        // The bell stops with the ringing limit, as a sound would; the flashing goes on.
        const int limit = m_holders ? SoundChoiceOf(*m_holders).stopAfterSeconds : 0;
        m_bellUntil = limit > 0 ? std::chrono::steady_clock::now() + std::chrono::seconds(limit)
                                : std::chrono::steady_clock::time_point::max();
        FlashStep();
        m_flash->start();
    }
}

void AlarmWindow::ClearTrouble()
{
    if (m_flash->isActive()) {
        m_flash->stop();
        m_flashOn = true;
        FlashStep(); // back to the look's colour
    }
    soundLine->hide();
    soundLine->clear();
    MakeRoomUnderMessage(0);
}

bool AlarmWindow::Flashing() const
{
    return m_flash->isActive();
}

void AlarmWindow::FlashStep()
{
    m_flashOn = !m_flashOn;
    const int flashColor = QApplication::palette(this).color(QPalette::Highlight).rgb() & 0xFFFFFF;
    const int rgb = m_flashOn ? flashColor : m_windowColor;
    SetRole(this, QPalette::Window, rgb);
    SetRole(ui->messageText, QPalette::Base, rgb);
    // The X bell, where the display has one: the one sound left.
    if (m_flashOn && std::chrono::steady_clock::now() < m_bellUntil)
        QApplication::beep();
}

void AlarmWindow::MakeRoomUnderMessage(int height)
{
    const int change = height - m_roomUnderMessage;
    if (change == 0)
        return;
    m_roomUnderMessage = height;
    LayOut();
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
    Snooze(m_snoozeMinutes);
}

void AlarmWindow::SetSnoozeMinutes(int minutes)
{
    if (!IsSnoozeChoice(minutes))
        return;
    m_snoozeMinutes = minutes;
    for (QAction* action : ui->snoozeButton->menu()->actions())
        action->setChecked(action->data().toInt() == minutes);
    ui->snoozeButton->setToolTip(
        minutes == 60 ? QCoreApplication::translate("AlarmWindow", "Snooze for 1 hour")
                      : QCoreApplication::translate("AlarmWindow", "Snooze for %1 minutes").arg(minutes));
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
    m_windowColor = rgb;
    SetRole(this, QPalette::Window, rgb);
}

void AlarmWindow::SetMessageColor(int rgb)
{
    SetRole(ui->messageText, QPalette::Base, rgb);
}

void AlarmWindow::SetFontColor(int rgb)
{
    SetRole(ui->messageText, QPalette::Text, rgb);
    SetRole(ui->titleLabel, QPalette::WindowText, rgb);
    SetRole(soundLine, QPalette::WindowText, rgb);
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
    // The whole title: on one line in the title's size or smaller, down to a size still easy to
    // read; then on two lines in the largest size they fit in. Only a longer title than the editor
    // lets through is cut, at the end of the second line.
    QLabel* l = ui->titleLabel;
    const QString text = l->text().left(kTitleLayoutLimit);
    QFont f = l->font();
    m_titleLines.clear();
    for (int px = kTitlePixels; px >= kSmallestTitlePixels && m_titleLines.isEmpty(); --px) {
        f.setPixelSize(px);
        if (QFontMetrics(f).horizontalAdvance(text) <= TitleWidth())
            m_titleLines = QStringList{text};
    }
    bool cut = false;
    for (int px = kTitlePixels; px >= kSmallestTitlePixels && m_titleLines.isEmpty(); --px) {
        f.setPixelSize(px);
        const QStringList lines = WrappedLines(text, f, TitleWidth(), 2);
        if (lines.size() <= 2 || px == kSmallestTitlePixels) {
            m_titleLines = lines.mid(0, 2);
            cut = lines.size() > 2 || l->text().size() > kTitleLayoutLimit;
        }
    }
    if (cut && m_titleLines.size() == 2)
        m_titleLines[1] =
            QFontMetrics(f).elidedText(text.mid(m_titleLines[0].size()), Qt::ElideRight, TitleWidth());
    for (QString& line : m_titleLines)
        line = line.trimmed();
    if (l->font() != f)
        l->setFont(f);
    const QFontMetrics m(f);
    m_titleHeight = m_titleLines.size() > 1 ? std::max(2 * kTitleLineHeight, 2 * m.lineSpacing())
                                            : std::max(kTitleLineHeight, m.height());
}

void AlarmWindow::PaintTitleLines()
{
    QLabel* l = ui->titleLabel;
    QPainter painter(l);
    painter.setFont(l->font());
    painter.setPen(l->palette().color(QPalette::WindowText));
    const QFontMetrics m(l->font());
    const int step = std::max(kTitleLineHeight, m.lineSpacing());
    for (int i = 0; i < m_titleLines.size(); ++i)
        painter.drawText(QRect(0, i * step, l->width(), step),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_titleLines[i]);
}

void AlarmWindow::MeasureMessage()
{
    // The message's whole height as the box lays it out, lines broken as it breaks them; the box
    // has no frame. Past the tallest the window may grow to, the rest is not laid out.
    QPlainTextEdit* box = ui->messageText;
    const qreal margin = box->document()->documentMargin();
    const int width = kMessageWidth - int(2 * margin);
    const int tallest = Tallest();
    QTextOption option;
    option.setWrapMode(box->wordWrapMode());
    qreal height = 2 * margin;
    for (QTextBlock block = box->document()->begin(); block.isValid() && height <= tallest;
         block = block.next()) {
        QTextLayout layout(block.text(), box->font());
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid() && height <= tallest;
             line = layout.createLine()) {
            line.setLeadingIncluded(true);
            line.setLineWidth(width);
            height += line.height();
        }
        layout.endLayout();
    }
    m_messageHeight = int(std::ceil(height)) + 1;
}

int AlarmWindow::TitleWidth() const
{
    return m_formSize.width() - 2 * kTitleLeft;
}

int AlarmWindow::Tallest() const
{
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    return std::max(m_formSize.height(), s ? s->availableGeometry().height() / 2 : m_formSize.height());
}

void AlarmWindow::LayOut()
{
    // From the top: the title, the message, the buttons. An alarm's window grows downwards to show
    // all of its message, up to half the screen's height, and scrolls only beyond that; the
    // Customize sample keeps the form's size. A sound trouble's line goes under the message.
    const int messageTop = kTitleTop + m_titleHeight + kTitleGap;
    const int chrome = messageTop + kButtonGap + kButtonHeight + kBottomMargin + m_roomUnderMessage;
    int messageHeight = m_formSize.height() - chrome;
    if (AlarmOnScreen())
        messageHeight = std::clamp(m_messageHeight, kFormMessageHeight, Tallest() - chrome);
    const bool scrolls = m_messageHeight > messageHeight;
    const int height = chrome + messageHeight;

    ui->titleLabel->setGeometry(kTitleLeft, kTitleTop, TitleWidth(), m_titleHeight);
    ui->messageText->setGeometry(kMessageLeft, messageTop, kMessageWidth, messageHeight);
    ui->messageText->setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    if (!scrolls)
        ui->messageText->verticalScrollBar()->setValue(0);
    if (m_roomUnderMessage > 0)
        soundLine->setGeometry(kMessageLeft, messageTop + messageHeight + 3, kMessageWidth,
                               m_roomUnderMessage - 4);
    const int buttonsTop = messageTop + messageHeight + m_roomUnderMessage + kButtonGap;
    ui->stopButton->move(ui->stopButton->x(), buttonsTop);
    ui->snoozeButton->move(ui->snoozeButton->x(), buttonsTop);
    if (size() != QSize(m_formSize.width(), height))
        setFixedSize(m_formSize.width(), height);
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
        if (m_titleLines.size() > 1) {
            PaintTitleLines(); // a label breaks lines only between words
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
