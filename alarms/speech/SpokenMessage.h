#pragma once

#include "alarms/speech/SpeechPort.h"
#include "alarms/table/AlarmOptions.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace belvarin {

// What is said for an alarm: its title, then its message, each ended as a sentence so that the
// voice pauses between them; the message's line breaks (0x0B in the table) pause it too.
std::string SpokenText(const std::string& title, const std::string& message);

// Whether an alarm speaks: its own choice, else Customize's.
inline bool AlarmSpeaks(const AlarmOptions& options, bool customize)
{
    return options.speak.value_or(customize);
}

// The spoken message of the alarm on screen: said once when it starts ringing, then again a calm
// pause after each saying ends, until it is stopped (Stop alarm, Snooze) or the ring limit is
// reached. The pause runs from the end of a saying, so a long message never crowds itself; the
// looped sound goes on, lowered while the voice speaks (the voice handler) and back between the
// sayings. An engine that is missing or fails is told once per ringing to `onMissing`, and nothing
// more is said.
class SpokenMessage
{
public:
    static constexpr std::chrono::seconds kPause{10};

    // Runs `work` once after `delay`, from the event loop.
    using Schedule = std::function<void(std::chrono::milliseconds delay, std::function<void()> work)>;
    using MissingHandler = std::function<void(const std::string& detail)>;
    // True as a saying begins, false when it ends, is cut short or fails.
    using VoiceHandler = std::function<void(bool speaking)>;

    SpokenMessage(SpeechPort& port, Schedule schedule);
    // The port, which may outlive it, tells it nothing more.
    ~SpokenMessage();
    SpokenMessage(const SpokenMessage&) = delete;
    SpokenMessage& operator=(const SpokenMessage&) = delete;

    // Starts saying `text` in `language`; `limit` ends it (0: rings until stopped). A Start while
    // speaking starts again from the beginning.
    void Start(std::string text, std::string language, std::chrono::seconds limit, MissingHandler onMissing);
    void Stop();
    void OnVoice(VoiceHandler handler) { m_onVoice = std::move(handler); }
    // Between Start and Stop, the ring limit or a missing engine.
    bool Speaking() const { return m_speaking; }
    // The engine was found missing while this alarm rang.
    bool EngineMissing() const { return m_missing; }

private:
    void Heard(const SpeechEvent& event);
    void SayIfStill(unsigned ringing);
    void Voice(bool speaking);

    SpeechPort& m_port;
    Schedule m_schedule;
    MissingHandler m_onMissing;
    VoiceHandler m_onVoice;
    std::string m_text;
    std::string m_language;
    // Counts the ringings, so that work scheduled for one that has ended does nothing.
    unsigned m_ringing = 0;
    bool m_speaking = false;
    bool m_missing = false;
    bool m_saying = false; // a Say is under way, its Finished not yet heard
};

} // namespace belvarin
