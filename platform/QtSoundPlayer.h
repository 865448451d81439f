#pragma once

#include "alarms/SoundPlayer.h"

#include <memory>

class QSoundEffect;

namespace belvarin {

// Loops a WAV file through Qt Multimedia. A fresh effect for every Play, so that it restarts from
// the beginning and survives a restart of the sound server.
class QtSoundPlayer : public SoundPlayer
{
public:
    QtSoundPlayer();
    ~QtSoundPlayer() override;

    void SetFileName(const std::string& path) override;
    void Play() override;
    void Stop() override;

private:
    std::string m_fileName;
    std::unique_ptr<QSoundEffect> m_effect;
};

} // namespace belvarin
