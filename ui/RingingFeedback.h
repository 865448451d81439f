#pragma once

#include "alarms/sound/SoundPlayer.h"
#include "alarms/table/AlarmOptions.h"

#include <QObject>

#include <chrono>
#include <functional>

class QLabel;
class QTimer;
class QWidget;

namespace belvarin {

class Preferences;
class MediaPlayers;
class SoundPlayer;
struct SoundReport;

// What an alarm on screen does besides showing itself: it starts the sound as the alarm's own options
// and the preferences choose it and pauses the media players if asked; a sound trouble puts a line under the
// message, and with no sound at all the window alternates its colour once a second and rings the display's
// bell until the ringing limit.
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
    // The look's window colour, which the flashing returns to.
    void SetWindowColor(int rgb) { m_windowColor = rgb; }

    // What the alarm on screen sets for itself; the next Start plays by it.
    void SetOptions(const AlarmOptions& options) { m_options = options; }
    // The sound the next Start plays.
    SoundChoice Choice() const;

    bool CanPlay() const { return m_player != nullptr; }
    void Start();
    // The sound stops and the trouble line goes; the window keeps the media players paused.
    void Stop();
    // The alarm window hides: the paused players play again.
    void ResumeMedia();
    bool Flashing() const;

    // Under the message: what went wrong with the sound; hidden while nothing did.
    QLabel* line;

private:
    void ShowTrouble(const SoundReport& report);
    void ClearTrouble();
    void FlashStep();

    SoundPlayer* m_player;
    Window m_window;
    const Preferences* m_preferences = nullptr;
    MediaPlayers* m_mediaPlayers = nullptr;
    AlarmOptions m_options;
    QTimer* m_flash;
    bool m_flashOn = false;
    int m_windowColor = -1;
    std::chrono::steady_clock::time_point m_bellUntil;
};

} // namespace belvarin
