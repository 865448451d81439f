#include "ui/RingingFeedback.h"

#include "alarms/sound/MediaPlayers.h"
#include "alarms/sound/SoundFallback.h"
#include "alarms/sound/SoundPlayer.h"
#include "settings/Settings.h"
#include "ui/Forms.h"
#include "ui/MessageBox.h"
#include "ui/SoundWords.h"

#include <QApplication>
#include <QLabel>
#include <QPalette>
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

void RingingFeedback::Start()
{
    ClearTrouble();
    m_player->Choose(Choice(), [this](const SoundReport& report) { ShowTrouble(report); });
    m_player->Play();
    if (m_mediaPlayers && m_preferences && m_preferences->IsOn(Preference::pauseMedia))
        m_mediaPlayers->PausePlaying();
}

void RingingFeedback::Stop()
{
    if (m_player)
        m_player->Stop();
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
    const QString text = SoundTroubleWords(report);
    LogMessageLine(text);
    line->setText(text);
    line->show();
    m_window.makeRoomUnderMessage(line->heightForWidth(m_window.message.width()) + 4);
    if (report.trouble == SoundTrouble::NoSound && !m_flash->isActive()) {
        m_flashOn = false;
        // The bell stops with the ringing limit, as a sound would; the flashing goes on.
        const int limit = Choice().stopAfterSeconds;
        m_bellUntil = limit > 0 ? std::chrono::steady_clock::now() + std::chrono::seconds(limit)
                                : std::chrono::steady_clock::time_point::max();
        FlashStep();
        m_flash->start();
    }
}

void RingingFeedback::ClearTrouble()
{
    if (m_flash->isActive()) {
        m_flash->stop();
        m_flashOn = true;
        FlashStep(); // back to the look's colour
    }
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
