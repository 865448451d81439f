#pragma once

#include "timekeeping/AlarmWindowPort.h"
#include "ui/AlarmWindowLayout.h"
#include "ui/WindowDrag.h"

#include <QStringList>
#include <QWidget>

#include "alarms/table/AlarmEdit.h"

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QTimer;

namespace Ui {
class AlarmWindow;
}

namespace belvarin {

class MessageBoxes;

class AlarmQueue;
struct QueuedAlarm;
class Clock;
class Preferences;
class MediaPlayers;
class SettingsStore;
class RingingFeedback;
class SoundPlayer;
class SpeechPort;

// The alarm window: a due alarm's title and message, "Stop alarm", "Snooze", and the looped sound.
// It follows the look in the preferences, each activation takes it again with the remembered
// position from the store, and starts the sound when `soundMark` is ticked; dragging the
// surface or the message moves it. Snooze adds the alarm on screen again, through the handler the
// program gives it, for the duration last chosen on the button's menu.
// How late an alarm is, as its window says it: "12 minutes late", "1 minute late"; nothing for 0.
QString LatenessWords(int minutes);

class AlarmWindow : public QWidget, public AlarmWindowPort
{
    Q_OBJECT
public:
    AlarmWindow(SoundPlayer* player, const Clock& clock, MessageBoxes& boxes, QWidget* parent = nullptr);
    ~AlarmWindow() override;

    // Where the window reads its look, snooze duration and position, and where each activation
    // reads the remembered position; the window's own moves and snooze choice go to the preferences.
    void TakeLookFrom(Preferences& preferences, SettingsStore& store);

    // What the scheduler sets.
    void SetTitle(const std::string& title) override;
    void SetMessage(const std::string& message) override;
    void TickSound() override;
    // "12 minutes late" at the right end of the title's line; nothing under a minute.
    void SetLateMinutes(int minutes) override;
    // The sound, volume, fade-in, ring limit and snooze length of the alarm about to be shown.
    void SetOptions(const AlarmOptions& options) override;
    void Show() override;
    void AfterShown(std::function<void()> work) override;

    // What the Customize dialog sets; -1 is a colour that names none (the system's colours stay).
    void SetWindowColor(int rgb);
    void SetMessageColor(int rgb);
    void SetFontColor(int rgb);
    void SetFontName(const QString& family);
    void SetAlphaLevel(int value);

    // The position, `windowLeft` and `windowTop` in the preferences: what the settings load and
    // save and a drag changes. The window is shown there unless that would leave most of it off every screen.
    int WindowLeft() const { return m_left; }
    int WindowTop() const { return m_top; }
    void SetWindowLeft(int left);
    void SetWindowTop(int top);

    void Activated();
    // Stops the sound and shows the next waiting alarm, or hides the window when none is left.
    void StopClicked();
    // The sound stops and the window stays, until the user deals with the alarm (before a sleep).
    void StopSound();
    // Another computer stopped, snoozed or skipped the alarm on screen: its sound stops and the
    // title's line says `words` ("Stopped on another computer") where the lateness goes; the window
    // stays until the user deals with it, so that whoever comes back sees why it went quiet. False
    // when no alarm of the queue is on screen.
    bool StoppedElsewhere(const QString& words);
    // What the title's line says at its right end (the lateness, or a stop elsewhere).
    QString TitleLineNote() const;
    // The queue whose alarm is on screen; "Stop alarm" takes the next from it.
    void SetQueue(AlarmQueue& queue);
    // "2 more" beside the title while alarms wait behind the one on screen; nothing for 0.
    void ShowWaiting(int waiting);
    // The Customize dialog's sample goes; an alarm on screen stays.
    void HideSample();
    // The user asked for Belvarin (a second start, the tray icon, "Restore"): an alarm on screen
    // comes back above every window, without taking the focus.
    void BringToFront();
    // The lines the title is shown on, in the label's font: one, or two when one does not fit.
    const QStringList& TitleLines() const { return m_layout.TitleLines(); }

    // Stores the alarm on screen again `minutes` from now; the result says whether it was stored.
    using SnoozeHandler = std::function<EditResult(const QueuedAlarm& alarm, int minutes)>;
    void SetSnoozeHandler(SnoozeHandler handler) { m_snooze = std::move(handler); }
    // Hears each alarm of the queue that the user stopped or snoozed, as it was on screen.
    void SetDealtWithHandler(std::function<void(const QueuedAlarm&)> handler)
    {
        m_dealtWith = std::move(handler);
    }
    // The remembered snooze duration: one of kSnoozeMinutes; any other value is ignored.
    int SnoozeMinutes() const { return m_snoozeMinutes; }
    void SetSnoozeMinutes(int minutes);
    // Snoozes the alarm on screen for its own snooze length, else the remembered duration; the
    // sample has none, and stays.
    void SnoozeClicked();
    // Snoozes the alarm on screen for `minutes`, as a choice from the menu does without remembering
    // it; false when none is on screen or its copy was refused.
    bool SnoozeFor(int minutes);

    // An alarm of the queue is on screen (not the sample).
    bool AlarmOnScreen() const;
    // Paused while an alarm rings, when the pause_media holder is ticked.
    void SetMediaPlayers(MediaPlayers* players);
    // The voice that speaks an alarm's title and message, in `language` (the program's).
    void SetSpeech(SpeechPort* speech, const std::string& language);
    // The alarm on screen is being spoken.
    bool Speaking() const;
    // No sound at all, or "Flash the alarm window" ticked: the window alternates its colour once a
    // second while the alarm rings.
    bool Flashing() const;
    bool translucent = true;
    int alphaLevel = 255;
    // A press of the left button on the surface or the message is moving the window.
    bool Dragging() const { return m_drag.Dragging(); }

Q_SIGNALS:
    // The alarm on screen was stopped or snoozed; the queue has moved on.
    void alarmDealtWith();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<Ui::AlarmWindow> ui; // tests find its controls by their object names
    MessageBoxes& m_boxes;

    // Press, move and release on the window's surface or the message.
    bool Drag(QWidget* control, QEvent* event);
    void ApplyOpacity();
    // With the belvarin.alarmwindow debug category on: how far into its second a shown alarm got
    // on screen, for latency measurements from outside.
    void LogPaint();
    // The title's size and lines, and the message's height, for the texts and the font.
    void FitTitle();
    void PaintTitleLines();
    void MeasureMessage();
    // The tallest the window grows to, on its screen.
    int Tallest() const;
    // Places the title, the message and the buttons and sizes the window around them.
    void LayOut();
    void PlaceWindow();
    // The alarm on screen is dealt with: the sound stops, and the next waiting alarm is shown or
    // the window hides. Stop and Snooze both end here.
    void AlarmDone();
    bool Snooze(int minutes);
    // Snooze works only while an alarm of the queue is on screen, never on the sample.
    void UpdateSnooze();
    // Called from the paints: the first one of an exposed window after a Show puts it on screen.
    void Painted();
    void RunAfterShown();
    // The position and snooze duration the window has now, into the preferences.
    void RememberPlace();
    void RememberSnooze();
    void ShowSnoozeTip(int minutes);

    const Clock& m_clock;
    QSize m_formSize; // as the form gives it
    Preferences* m_preferences = nullptr;
    SettingsStore* m_store = nullptr;
    AlarmQueue* m_queue = nullptr;
    int m_left;
    int m_top;
    WindowDrag m_drag;
    SnoozeHandler m_snooze;
    std::function<void(const QueuedAlarm&)> m_dealtWith;
    int m_snoozeMinutes;
    AlarmWindowLayout m_layout;
    // The sound, the trouble line and the flashing of the alarm on screen.
    RingingFeedback* m_feedback = nullptr;
    // A sound asked for since the last activation: the next alarm after "Stop alarm" is shown in a
    // window that keeps the focus, so no activation starts it.
    bool m_soundPending = false;
    bool m_shownOnce = false;
    bool m_activatedByShow = false;
    bool m_logNextPaint = false;
    bool m_awaitingPaint = false;
    std::vector<std::function<void()>> m_afterShown;
    // In case no paint comes (a window system that never exposes it): the work is not held up.
    QTimer* m_afterShownLimit;
    // An activation within this time of a showing is the one the showing already ran.
    QTimer* m_activationGrace;
};

} // namespace belvarin
