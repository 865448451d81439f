#pragma once

#include "alarms/SoundPlayer.h"

#include <string>

namespace belvarin {

enum class SoundSource
{
    File,  // the chosen file
    Chime, // the built-in chime
    None   // nothing plays: the window has to be noticed without sound
};

// The order in which an alarm's sound is tried: the chosen file, then the built-in chime, then
// nothing; and what the window is told each time one of them fails.
class SoundFallback
{
public:
    // An empty `chosenFile` starts with the chime; an empty `chime` means there is none.
    SoundFallback(std::string chosenFile, std::string chime);

    SoundSource Current() const { return m_current; }
    // The path Current plays; empty for None.
    const std::string& Path() const;
    // The source now tried failed for `cause`: moves on to the next one.
    SoundReport Failed(const SoundCause& cause);
    // No sound can play whatever the source (no audio output): straight to None.
    SoundReport NothingPlays(const SoundCause& cause);

private:
    std::string m_file;
    std::string m_chime;
    SoundSource m_current;
};

// The last part of a path, as the window names a file.
std::string FileNameOf(const std::string& path);

} // namespace belvarin
