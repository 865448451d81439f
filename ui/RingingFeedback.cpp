#include "ui/RingingFeedback.h"

#include "alarms/sound/MediaPlayers.h"
#include "alarms/sound/SoundFallback.h"
#include "alarms/sound/SoundPlayer.h"
#include "alarms/speech/SpeechPort.h"
#include "settings/Settings.h"
#include "ui/Forms.h"
#include "ui/MessageBox.h"
#include "ui/SoundWords.h"

#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QStringList>
#include <QTimer>

namespace belvarin {

using namespace std::chrono_literals;

RingingFeedback::RingingFeedback(SoundPlayer* player, Window window)
    : QObject(&window.surface), m_player(player), m_window(std::move(window))
{
    line = new QLabel(&m_window.surface);
    line->setObjectName(QStringLiteral("soundLine"));
    line->setTextFormat(Qt::PlainText);
    line->setWordWrap(true);
    line->setAttribute(Qt::WA_TransparentForMouseEvents); // a drag on it moves the window
    line->hide();
    m_flash = new QTimer(this);
    m_flash->setInterval(1s);
    connect(m_flash, &QTimer::timeout, this, [this] { FlashStep(); });
}

RingingFeedback::~RingingFeedback() = default;

SoundChoice RingingFeedback::Choice() const
{
    return AlarmSoundChoice(m_preferences ? SoundChoiceOf(*m_preferences) : SoundChoice{}, m_options);
}

void RingingFeedback::SetSpeech(SpeechPort* speech, std::string language)
{
    m_language = std::move(language);
    if (!speech) {
        m_spoken.reset();
        return;
    }
    m_spoken = std::make_unique<SpokenMessage>(
        *speech, [this](std::chrono::milliseconds delay, std::function<void()> work) {
            QTimer::singleShot(delay, this, std::move(work));
        });
    // The sound steps back while the voice speaks.
    m_spoken->OnVoice([this](bool speaking) {
        if (m_player)
            m_player->Lower(speaking);
    });
}

void RingingFeedback::Ring(bool withSound)
{
    const bool sound = withSound && m_player;
    const bool alarm = m_window.alarmOnScreen();
    if (!sound && !alarm)
        return;
    ClearTrouble();
    if (sound) {
        m_player->Choose(Choice(), [this](const SoundReport& report) { ShowTrouble(report); });
        m_player->Play();
        if (m_mediaPlayers && m_preferences && m_preferences->IsOn(Preference::pauseMedia))
            m_mediaPlayers->PausePlaying();
    }
    if (!alarm)
        return;
    const bool speaks =
        AlarmSpeaks(m_options, m_preferences && m_preferences->Integer(Preference::speakMessage) == 1);
    if (m_spoken && speaks) {
        // Silenced with the sound at its ring limit.
        m_spoken->Start(SpokenText(m_title, m_message), m_language,
                        std::chrono::seconds(Choice().stopAfterSeconds),
                        [this](const std::string& detail) { ShowSpeechMissing(detail); });
    } else if (speaks) {
        ShowSpeechMissing({});
    }
    if (m_preferences && m_preferences->Integer(Preference::flashAlarmWindow) == 1)
        StartFlashing(false);
}

void RingingFeedback::Stop()
{
    if (m_player)
        m_player->Stop();
    if (m_spoken)
        m_spoken->Stop();
    ClearTrouble();
}

void RingingFeedback::ResumeMedia()
{
    if (m_mediaPlayers)
        m_mediaPlayers->ResumePaused();
}

void RingingFeedback::ShowTrouble(const SoundReport& report)
{
    // A report that comes from the event loop after its alarm was dealt with is about no alarm on
    // screen; the sample plays nothing and shows no such line.
    if (!m_window.alarmOnScreen())
        return;
    m_soundTrouble = SoundTroubleWords(report);
    LogMessageLine(m_soundTrouble);
    ShowLine();
    if (report.trouble == SoundTrouble::NoSound)
        StartFlashing(true);
}

void RingingFeedback::ShowSpeechMissing(const std::string& detail)
{
    if (!m_window.alarmOnScreen())
        return;
    m_speechTrouble = SpeechMissingWords(detail);
    LogMessageLine(m_speechTrouble);
    ShowLine();
}

void RingingFeedback::ShowLine()
{
    QStringList parts;
    for (const QString* part : {&m_soundTrouble, &m_speechTrouble})
        if (!part->isEmpty())
            parts << *part;
    line->setText(parts.join(QLatin1Char('\n')));
    line->setVisible(!parts.isEmpty());
    m_window.makeRoomUnderMessage(parts.isEmpty() ? 0 : line->heightForWidth(m_window.message.width()) + 4);
}

void RingingFeedback::StartFlashing(bool bell)
{
    if (bell) {
        // The bell stops with the ringing limit, as a sound would; the flashing goes on.
        const int limit = Choice().stopAfterSeconds;
        m_bellUntil = limit > 0 ? std::chrono::steady_clock::now() + std::chrono::seconds(limit)
                                : std::chrono::steady_clock::time_point::max();
    }
    if (m_flash->isActive())
        return;
    m_flashOn = false;
    FlashStep();
    m_flash->start();
}

void RingingFeedback::ClearTrouble()
{
    if (m_flash->isActive()) {
        m_flash->stop();
        m_flashOn = true;
        FlashStep(); // back to the look's colour
    }
    m_bellUntil = {};
    m_soundTrouble.clear();
    m_speechTrouble.clear();
    line->hide();
    line->clear();
    m_window.makeRoomUnderMessage(0);
}

bool RingingFeedback::Flashing() const
{
    return m_flash->isActive();
}

void RingingFeedback::FlashStep()
{
    m_flashOn = !m_flashOn;
    const int flashColor =
        QApplication::palette(&m_window.surface).color(QPalette::Highlight).rgb() & 0xFFFFFF;
    const int rgb = m_flashOn ? flashColor : m_windowColor;
    SetColorRole(&m_window.surface, QPalette::Window, rgb);
    SetColorRole(&m_window.message, QPalette::Base, rgb);
    // The X bell, where the display has one: the one sound left.
    if (m_flashOn && std::chrono::steady_clock::now() < m_bellUntil)
        QApplication::beep();
}

} // namespace belvarin
