#include "platform/QtSoundPlayer.h"

#include <QSoundEffect>
#include <QUrl>

namespace belvarin {

QtSoundPlayer::QtSoundPlayer() = default;
QtSoundPlayer::~QtSoundPlayer() = default;

void QtSoundPlayer::SetFileName(const std::string& path)
{
    m_fileName = path;
}

void QtSoundPlayer::Play()
{
    Stop();
    if (m_fileName.empty())
        return;
    m_effect = std::make_unique<QSoundEffect>();
    m_effect->setSource(QUrl::fromLocalFile(QString::fromStdString(m_fileName)));
    m_effect->setLoopCount(QSoundEffect::Infinite);
    m_effect->play();
}

void QtSoundPlayer::Stop()
{
    if (m_effect) {
        m_effect->stop();
        m_effect.reset();
    }
}

} // namespace belvarin
