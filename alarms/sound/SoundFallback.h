#pragma once

#include "alarms/sound/SoundPlayer.h"
#include "alarms/table/AlarmOptions.h"

#include <map>
#include <optional>
#include <string>

namespace belvarin {

enum class SoundSource
{
    File,  // the chosen file
    Chime, // the built-in chime
    None   // nothing plays: the window has to be noticed without sound
};

// How one alarm sounds: what it sets for itself (its file, volume, fade-in and ring limit), the
// rest as `customize` chooses it. Its file falls back as Customize's does.
SoundChoice AlarmSoundChoice(SoundChoice customize, const AlarmOptions& options);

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

// A file as it is now, as far as the file system tells without reading it: which file, its size,
// and when its content and its status last changed.
struct FileState
{
    unsigned long long device = 0, inode = 0;
    long long size = 0;
    long long modifiedNs = 0, changedNs = 0;
    bool operator==(const FileState&) const = default;
};

// Empty when `path` names no file that can be looked at.
std::optional<FileState> FileStateOf(const std::string& path);

// Chosen files found not to decode, each as it was then, so that its next alarm falls back to the
// chime at once (the media player takes a second to give up on a file) and says the same. A file
// that has changed since is tried again.
class UndecodableFiles
{
public:
    // `path` as it is now does not decode, for `cause`.
    void Remember(const std::string& path, const SoundCause& cause);
    // Why `path` did not decode, when it has not changed since.
    std::optional<SoundCause> Verdict(const std::string& path) const;

private:
    struct Entry
    {
        FileState state;
        SoundCause cause;
    };
    std::map<std::string, Entry> m_files;
};

// The last part of a path, as the window names a file.
std::string FileNameOf(const std::string& path);

} // namespace belvarin
