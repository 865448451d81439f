#pragma once

#include <functional>
#include <string>
#include <utility>

namespace belvarin {

// How an alarm sounds, as the preferences say.
struct SoundChoice
{
    std::string file;         // empty: the built-in chime
    int volume = 100;         // percent, on the scale of desktop volume sliders
    int fadeInSeconds = 0;    // rises from silence to the volume over this time; 0 starts at it
    int stopAfterSeconds = 0; // 0: rings until stopped
};

// What went wrong with a Play, for the alarm window's line.
enum class SoundTrouble
{
    FileFailed, // the chosen file could not be played; the built-in chime plays instead
    NoSound     // nothing could be played
};

// Why a sound could not be played; the windows put it into words.
enum class SoundProblem
{
    SystemWords,         // the file system's or the backend's own words, in `detail`
    FileNotPlayable,     // the backend failed without words
    NotDecodable,        // the backend cannot decode the file
    ChimeFailed,         // the built-in sound did not play
    ChimeMissing,        // there is no built-in sound
    ServerGone,          // the sound server refuses: its library's words in `detail`
    ServerLibraryFailed, // the sound server library could not start, to ask the server
    ServerSilent         // the sound server does not answer
};

struct SoundCause
{
    SoundProblem problem = SoundProblem::SystemWords;
    std::string detail; // the system's words, for SystemWords and ServerGone
};

struct SoundReport
{
    SoundTrouble trouble;
    // The chosen file's name: for FileFailed; for NoSound when the file failed and there was no
    // built-in sound to fall back to.
    std::string file;
    SoundCause cause;
};

// The alarm window's looped sound.
class SoundPlayer
{
public:
    using TroubleHandler = std::function<void(const SoundReport&)>;

    virtual ~SoundPlayer() = default;
    // The built-in chime.
    virtual void SetChimeFile(const std::string& path) = 0;
    // Loops the chosen sound from its start; a second Play restarts it. A sound that cannot be
    // played is reported to the trouble handler, at once or from the event loop.
    virtual void Play() = 0;
    virtual void Stop() = 0;
    // The chosen file will be played: a player may get it ready ahead of its alarm. Play works
    // all the same whether or not this was called, or has finished.
    virtual void Prepare(const std::string& file) { static_cast<void>(file); }
    // While `lowered`, the sound plays at a fraction of its volume, so that a voice is heard over
    // it; it comes back to its volume (or its fade) after. A player without volume keeps playing.
    virtual void Lower(bool lowered) { static_cast<void>(lowered); }

    // What the next Play plays, and whom it tells when it cannot.
    void Choose(SoundChoice choice, TroubleHandler onTrouble = {})
    {
        m_choice = std::move(choice);
        m_onTrouble = std::move(onTrouble);
    }
    const SoundChoice& Choice() const { return m_choice; }

protected:
    void Report(const SoundReport& report) const
    {
        if (m_onTrouble)
            m_onTrouble(report);
    }

private:
    SoundChoice m_choice;
    TroubleHandler m_onTrouble;
};

} // namespace belvarin
