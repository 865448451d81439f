#pragma once

#include "alarms/SoundFallback.h"
#include "alarms/SoundPlayer.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <memory>
#include <optional>

class QAudioOutput;
class QMediaPlayer;
class QSoundEffect;
class QTimer;

namespace belvarin {

// Plays the chosen file through QMediaPlayer and the built-in chime through QSoundEffect, looped,
// at the chosen volume, faded in and stopped after the ringing limit. What cannot play is reported
// and the next sound of the fallback is tried. Fresh objects for every Play, so that each restarts
// from the beginning and a sound server that has come back since is used.
class QtSoundPlayer : public QObject, public SoundPlayer
{
public:
    QtSoundPlayer();
    ~QtSoundPlayer() override;

    void SetFileName(const std::string& path) override;
    void Play() override;
    void Stop() override;

private:
    void Start();
    void StartMedia(const QString& path);
    void StartLoop();
    void ScheduleRound();
    void StartChime(const QString& path);
    // The sound now tried failed: tell, and go on with the next one.
    void Fail(const SoundCause& cause);
    void Release();
    void ApplyVolume();

    std::string m_fileName;
    std::optional<SoundFallback> m_fallback;
    std::unique_ptr<QMediaPlayer> m_media;
    std::unique_ptr<QAudioOutput> m_output;
    std::unique_ptr<QSoundEffect> m_effect;
    // The file's round before the one now playing, while its last samples play.
    std::unique_ptr<QMediaPlayer> m_ending;
    std::unique_ptr<QAudioOutput> m_endingOutput;
    QString m_path;
    qint64 m_loopMs = 0; // the file's duration; 0 until the backend knows it
    std::chrono::steady_clock::time_point m_roundStarted;
    QTimer* m_fade;
    QTimer* m_limit;
    QTimer* m_nextRound;
    std::chrono::steady_clock::time_point m_started;
    // Signals of a sound already released are not that of the one playing.
    unsigned m_attempt = 0;
};

} // namespace belvarin
