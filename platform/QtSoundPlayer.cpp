#include "platform/QtSoundPlayer.h"

#include "platform/SoundServer.h"

#include <QAudio>
#include <QAudioDevice>
#include <QAudioOutput>
#include <QFile>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

#include <algorithm>

namespace belvarin {

using namespace std::chrono_literals;

namespace {

// Objects of a sound that failed may be inside their own signal: they go from the loop.
template <typename T> void Dispose(std::unique_ptr<T>& object)
{
    if (!object)
        return;
    object->disconnect();
    object.release()->deleteLater();
}

} // namespace

QtSoundPlayer::QtSoundPlayer(const QString& cacheFolder)
    : m_cache(cacheFolder), m_fade(new QTimer(this)), m_limit(new QTimer(this)), m_nextRound(new QTimer(this))
{
    m_fade->setInterval(100ms);
    connect(m_fade, &QTimer::timeout, this, [this] { ApplyVolume(); });
    m_limit->setSingleShot(true);
    connect(m_limit, &QTimer::timeout, this, [this] { Stop(); });
    m_nextRound->setSingleShot(true);
    m_nextRound->setTimerType(Qt::PreciseTimer);
    connect(m_nextRound, &QTimer::timeout, this, [this] {
        if (m_media)
            StartLoop();
    });
    connect(&m_cache, &SoundCache::notDecodable, this, [this](const QString& file) {
        m_undecodable.Remember(file.toStdString(), {SoundProblem::NotDecodable, {}});
    });
}

QtSoundPlayer::~QtSoundPlayer()
{
    // Not inside a signal of theirs here: they go at once, players before their outputs.
    m_media.reset();
    m_ending.reset();
    m_output.reset();
    m_endingOutput.reset();
    m_effect.reset();
}

void QtSoundPlayer::SetChimeFile(const std::string& path)
{
    m_fileName = path;
}

void QtSoundPlayer::Prepare(const std::string& file)
{
    if (!file.empty())
        m_cache.Prepare(QString::fromStdString(file));
}

void QtSoundPlayer::Play()
{
    Stop();
    m_fallback.emplace(Choice().file, m_fileName);
    m_started = std::chrono::steady_clock::now();
    if (Choice().fadeInSeconds > 0)
        m_fade->start();
    if (Choice().stopAfterSeconds > 0)
        m_limit->start(std::chrono::seconds(Choice().stopAfterSeconds));
    if (m_fallback->Current() == SoundSource::None) {
        Report(m_fallback->NothingPlays({SoundProblem::ChimeMissing, {}}));
        return;
    }
    // Qt sees no output once the server has gone, and does not look again; the server is asked
    // itself whether it is back.
    if (m_qtOutputLost || QMediaDevices::audioOutputs().isEmpty()) {
        if (const std::optional<SoundCause> why = SoundServerUnreachable()) {
            Report(m_fallback->NothingPlays(*why));
            return;
        }
    }
    Start();
}

void QtSoundPlayer::Start()
{
    ++m_attempt;
    const QString path = QString::fromStdString(m_fallback->Path());
    switch (m_fallback->Current()) {
    case SoundSource::File:
        StartFile(path);
        return;
    case SoundSource::Chime:
        // Qt's own connection to the sound server is not made again once the server has gone; the
        // media player's backend connects afresh for each file, so a server that is back is used.
        if (!QtOutputUsable())
            StartMedia(path);
        else
            StartChime(path);
        return;
    case SoundSource::None:
        m_fade->stop();
        m_limit->stop();
        return;
    }
}

void QtSoundPlayer::StartFile(const QString& path)
{
    // What the backend says of a file it cannot open is vague; the file system says why. A cached
    // sound of a file that can no longer be read is not played either.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Fail({SoundProblem::SystemWords, file.errorString().toStdString()});
        return;
    }
    file.close();
    if (const std::optional<SoundCause> why = m_undecodable.Verdict(path.toStdString())) {
        Fail(*why);
        return;
    }
    // QSoundEffect has no output once Qt has lost the sound server (see Start).
    if (QtOutputUsable()) {
        if (const QString entry = m_cache.Cached(path); !entry.isEmpty()) {
            StartCached(path, entry);
            return;
        }
    }
    m_cache.Prepare(path); // for the next alarm
    StartMedia(path);
}

void QtSoundPlayer::StartMedia(const QString& path)
{
    m_path = path;
    m_loopMs = 0;
    StartLoop();
}

void QtSoundPlayer::StartLoop()
{
    // The backend's own looping seeks back at the end, which is heard as a gap of a tenth of a
    // second or more. Instead each round is a fresh player started one duration after the one
    // before: both take the same time to be heard, so one ends as the next begins. The one before
    // is let go a round later: its end is told before the server has played its last samples.
    const auto now = std::chrono::steady_clock::now();
    const bool first = !m_media;
    if (!first) {
        Dispose(m_ending);
        Dispose(m_endingOutput);
        m_ending = std::move(m_media);
        m_endingOutput = std::move(m_output);
    }
    m_roundStarted = first || m_loopMs <= 0 ? now : m_roundStarted + std::chrono::milliseconds(m_loopMs);
    const unsigned attempt = m_attempt;
    m_media = std::make_unique<QMediaPlayer>();
    m_output = std::make_unique<QAudioOutput>(QMediaDevices::defaultAudioOutput());
    m_media->setAudioOutput(m_output.get());
    ApplyVolume();
    // The backend tells its error before the status that says whether the file is to blame: the
    // failure is taken up from the loop, once both are known.
    connect(m_media.get(), &QMediaPlayer::errorOccurred, this,
            [this, attempt](QMediaPlayer::Error, const QString& text) {
                if (attempt != m_attempt)
                    return;
                const SoundCause cause = text.isEmpty()
                                             ? SoundCause{SoundProblem::FileNotPlayable, {}}
                                             : SoundCause{SoundProblem::SystemWords, text.toStdString()};
                QTimer::singleShot(0, this, [this, attempt, cause] {
                    if (attempt == m_attempt)
                        Fail(cause, m_media && m_media->mediaStatus() == QMediaPlayer::InvalidMedia);
                });
            });
    QMediaPlayer* round = m_media.get();
    connect(m_media.get(), &QMediaPlayer::mediaStatusChanged, this,
            [this, attempt, round](QMediaPlayer::MediaStatus status) {
                if (attempt != m_attempt)
                    return;
                if (status == QMediaPlayer::InvalidMedia && m_media &&
                    m_media->error() == QMediaPlayer::NoError)
                    Fail({SoundProblem::NotDecodable, {}}, true);
                else if (status == QMediaPlayer::EndOfMedia && round == m_media.get())
                    StartLoop(); // no duration known, or the next round came late: at once
            });
    connect(m_media.get(), &QMediaPlayer::durationChanged, this, [this, attempt, round](qint64 ms) {
        if (attempt != m_attempt || round != m_media.get() || ms <= 0)
            return;
        m_loopMs = ms;
        ScheduleRound();
    });
    m_media->setSource(QUrl::fromLocalFile(m_path));
    if (m_media) {
        m_media->play();
        if (m_loopMs > 0)
            ScheduleRound();
    }
}

void QtSoundPlayer::ScheduleRound()
{
    const auto due = m_roundStarted + std::chrono::milliseconds(m_loopMs);
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(due - std::chrono::steady_clock::now());
    m_nextRound->start(std::max(left, std::chrono::milliseconds(0)));
}

void QtSoundPlayer::StartChime(const QString& path)
{
    StartEffect(path, [this] { Fail({SoundProblem::ChimeFailed, {}}); });
}

void QtSoundPlayer::StartCached(const QString& path, const QString& entry)
{
    StartEffect(entry, [this, path] {
        // Not the file's fault: the file itself plays, now and from now on, through the media player.
        const QString file = path; // the release lets go of this handler
        m_cache.Forget(file);
        Release();
        StartMedia(file);
    });
}

void QtSoundPlayer::StartEffect(const QString& path, std::function<void()> onError)
{
    const unsigned attempt = m_attempt;
    m_effect = std::make_unique<QSoundEffect>(QMediaDevices::defaultAudioOutput());
    connect(m_effect.get(), &QSoundEffect::statusChanged, this,
            [this, attempt, onError = std::move(onError)] {
                if (attempt == m_attempt && m_effect && m_effect->status() == QSoundEffect::Error)
                    onError();
            });
    // An endless loop that stops by itself lost its output: the sound server went, or Qt's
    // connection to it is dead. Looked at from the loop, so that an error of the source is told first.
    connect(m_effect.get(), &QSoundEffect::playingChanged, this, [this, attempt] {
        if (attempt != m_attempt || !m_effect || m_effect->isPlaying())
            return;
        QTimer::singleShot(0, this, [this, attempt] {
            if (attempt == m_attempt && m_effect && !m_effect->isPlaying() &&
                m_effect->status() != QSoundEffect::Error)
                OutputLost();
        });
    });
    m_effect->setSource(QUrl::fromLocalFile(path));
    m_effect->setLoopCount(QSoundEffect::Infinite);
    ApplyVolume();
    m_effect->play();
}

void QtSoundPlayer::Fail(const SoundCause& cause, bool undecodable)
{
    Release();
    // What fails because the server has gone is neither the file's fault nor the chime's.
    if (const std::optional<SoundCause> why = SoundServerUnreachable()) {
        m_qtOutputLost = true;
        Report(m_fallback->NothingPlays(*why));
    } else {
        if (undecodable && m_fallback->Current() == SoundSource::File)
            m_undecodable.Remember(m_fallback->Path(), cause);
        Report(m_fallback->Failed(cause));
    }
    Start();
}

void QtSoundPlayer::OutputLost()
{
    m_qtOutputLost = true;
    Release();
    if (const std::optional<SoundCause> why = SoundServerUnreachable())
        Report(m_fallback->NothingPlays(*why));
    // Otherwise the server is there and only Qt's connection failed: the same sound again, through
    // the media player.
    Start();
}

bool QtSoundPlayer::QtOutputUsable() const
{
    return !m_qtOutputLost && !QMediaDevices::defaultAudioOutput().isNull();
}

void QtSoundPlayer::Release()
{
    ++m_attempt;
    m_nextRound->stop();
    for (QMediaPlayer* media : {m_media.get(), m_ending.get()})
        if (media)
            media->stop();
    if (m_effect)
        m_effect->stop();
    Dispose(m_media);
    Dispose(m_output);
    Dispose(m_ending);
    Dispose(m_endingOutput);
    Dispose(m_effect);
}

void QtSoundPlayer::Stop()
{
    m_fade->stop();
    m_limit->stop();
    Release();
    m_fallback.reset();
}

void QtSoundPlayer::Lower(bool lowered)
{
    m_lowered = lowered;
    ApplyVolume();
}

void QtSoundPlayer::ApplyVolume()
{
    // The fade rises on the slider's scale, so that it sounds even; the outputs take linear gain.
    double level = std::clamp(Choice().volume, 0, 100) / 100.0;
    if (m_lowered)
        level *= kLoweredPart;
    if (Choice().fadeInSeconds > 0) {
        const double elapsed =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - m_started).count();
        const double part = std::min(1.0, elapsed / Choice().fadeInSeconds);
        if (part >= 1.0)
            m_fade->stop();
        level *= part;
    }
    const float gain =
        QAudio::convertVolume(level, QAudio::LogarithmicVolumeScale, QAudio::LinearVolumeScale);
    for (QAudioOutput* output : {m_output.get(), m_endingOutput.get()})
        if (output)
            output->setVolume(gain);
    if (m_effect)
        m_effect->setVolume(gain);
}

} // namespace belvarin
