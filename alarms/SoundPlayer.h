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

struct SoundReport
{
    SoundTrouble trouble;
    std::string file;   // the chosen file's name, for FileFailed
    std::string reason; // the system's words
};

// The alarm window's looped sound.
class SoundPlayer
{
public:
    using TroubleHandler = std::function<void(const SoundReport&)>;

    virtual ~SoundPlayer() = default;
    // The built-in chime.
    virtual void SetFileName(const std::string& path) = 0;
    // Loops the chosen sound from its start; a second Play restarts it. A sound that cannot be
    // played is reported to the trouble handler, at once or from the event loop.
    virtual void Play() = 0;
    virtual void Stop() = 0;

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
