#pragma once

#include "alarms/sound/SoundFallback.h"
#include "alarms/sound/SoundPlayer.h"
#include "platform/SoundCache.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QAudioOutput;
class QMediaPlayer;
class QSoundEffect;
class QTimer;

namespace belvarin {

// Plays the built-in chime, and the chosen file once it is decoded into the sound cache, through
// QSoundEffect; a file not yet decoded, or whose decode failed, through QMediaPlayer. Looped, at the
// chosen volume, faded in and stopped after the ringing limit. What cannot play is reported
// and the next sound of the fallback is tried; a server that goes while a sound plays is reported,
// not blamed on the file. Fresh objects for every Play, so that each restarts from the beginning and
// a sound server that has come back since is used: once Qt's own connection to the server has
// broken, which Qt does not mend, everything plays through QMediaPlayer.
class QtSoundPlayer : public QObject, public SoundPlayer
{
public:
    // `cacheFolder` holds the decoded files.
    explicit QtSoundPlayer(const QString& cacheFolder = SoundCache::UserFolder());
    ~QtSoundPlayer() override;

    void SetChimeFile(const std::string& path) override;
    void Play() override;
    void Stop() override;
    void Prepare(const std::string& file) override;
    void Lower(bool lowered) override;

private:
    void Start();
    void StartFile(const QString& path);
    void StartMedia(const QString& path);
    void StartLoop();
    void ScheduleRound();
    void StartChime(const QString& path);
    // The decoded file; when its entry does not play, the file itself through the media player.
    void StartCached(const QString& path, const QString& entry);
    void StartEffect(const QString& path, std::function<void()> onError);
    // The sound now tried failed: tell, and go on with the next one. `undecodable`: the file holds
    // no sound the backend decodes, which its next alarms are told at once.
    void Fail(const SoundCause& cause, bool undecodable = false);
    // A sound of QSoundEffect stopped by itself: said when the server has gone, else played again
    // through the media player.
    void OutputLost();
    // Whether QSoundEffect can play: Qt has an output and has not lost its server.
    bool QtOutputUsable() const;
    void Release();
    void ApplyVolume();

    std::string m_fileName;
    SoundCache m_cache;
    UndecodableFiles m_undecodable;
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
    // Under a voice: the sound at this part of its volume, on the slider's scale.
    static constexpr double kLoweredPart = 0.3;
    bool m_lowered = false;
    // Signals of a sound already released are not that of the one playing.
    unsigned m_attempt = 0;
    // Qt's own connection to the sound server broke: it is not made again while the program runs.
    bool m_qtOutputLost = false;
};

} // namespace belvarin
