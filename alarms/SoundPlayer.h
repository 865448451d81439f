#pragma once

#include <string>

namespace belvarin {

// The alarm window's looped sound.
class SoundPlayer
{
public:
    virtual ~SoundPlayer() = default;
    virtual void SetFileName(const std::string& path) = 0;
    // Loops the file from its start; a second Play restarts it. No file, or one that cannot be
    // played, plays nothing and reports nothing.
    virtual void Play() = 0;
    virtual void Stop() = 0;
};

} // namespace belvarin
