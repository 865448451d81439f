#pragma once

#include "alarms/sound/SoundPlayer.h"
#include "alarms/speech/SpokenMessage.h"
#include "alarms/table/AlarmOptions.h"

#include <QObject>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

class QLabel;
class QTimer;
class QWidget;

namespace belvarin {

class Preferences;
class MediaPlayers;
class SoundPlayer;
class SpeechPort;
struct SoundReport;

// What an alarm on screen does besides showing itself: it starts the sound as the alarm's own options
// and the preferences choose it and pauses the media players if asked; a sound trouble puts a line under the
// message, and with no sound at all the window alternates its colour once a second and rings the display's
// bell until the ringing limit. It speaks the title and message when the alarm or Customize says so
// (a missing speech engine puts its line under the message too), and flashes while it rings when
// Customize's "Flash the alarm window" is ticked, sound or not.
class RingingFeedback : public QObject
{
    Q_OBJECT
public:
    struct Window
    {
        QWidget& surface; // the window, whose colour flashes
        QWidget& message; // the message box, which flashes with it
        // An alarm of the queue is on screen (not the sample): only then is a trouble shown.
        std::function<bool()> alarmOnScreen;
        // Makes room under the message for `height` pixels (0: none).
        std::function<void(int height)> makeRoomUnderMessage;
    };
    RingingFeedback(SoundPlayer* player, Window window);
    ~RingingFeedback() override;

    void ReadPreferencesFrom(const Preferences& preferences) { m_preferences = &preferences; }
    void SetMediaPlayers(MediaPlayers* players) { m_mediaPlayers = players; }
    // The voice, and the language it speaks (the program's, as its translation names it).
    void SetSpeech(SpeechPort* speech, std::string language);
    // The title and message of the alarm about to be shown, for its voice.
    void SetTitle(const std::string& title) { m_title = title; }
    void SetMessage(const std::string& message) { m_message = message; }
    // The look's window colour, which the flashing returns to.
    void SetWindowColor(int rgb) { m_windowColor = rgb; }

    // What the alarm on screen sets for itself; the next Start plays by it.
    void SetOptions(const AlarmOptions& options) { m_options = options; }
    // The sound the next Start plays.
    SoundChoice Choice() const;

    bool CanPlay() const { return m_player != nullptr; }
    // The alarm on screen starts ringing: its sound when `withSound` (the sample's too), and for an
    // alarm of the queue its voice and the flashing that the preferences ask for.
    void Ring(bool withSound);
    // The sound and the voice stop, the flashing ends and the trouble line goes; the window keeps
    // the media players paused.
    void Stop();
    // The alarm window hides: the paused players play again.
    void ResumeMedia();
    bool Flashing() const;
    // The title and message are being spoken (between the sayings too).
    bool Speaking() const { return m_spoken && m_spoken->Speaking(); }

    // Under the message: what went wrong with the sound; hidden while nothing did.
    QLabel* line;

private:
    void ShowTrouble(const SoundReport& report);
    void ShowSpeechMissing(const std::string& detail);
    void ShowLine();
    void StartFlashing(bool bell);
    void ClearTrouble();
    void FlashStep();

    SoundPlayer* m_player;
    Window m_window;
    const Preferences* m_preferences = nullptr;
    MediaPlayers* m_mediaPlayers = nullptr;
    AlarmOptions m_options;
    std::unique_ptr<SpokenMessage> m_spoken;
    std::string m_language;
    std::string m_title;
    std::string m_message;
    // The line's two parts: the sound's trouble and the voice's.
    QString m_soundTrouble;
    QString m_speechTrouble;
    QTimer* m_flash;
    bool m_flashOn = false;
    int m_windowColor = -1;
    std::chrono::steady_clock::time_point m_bellUntil;
};

} // namespace belvarin
