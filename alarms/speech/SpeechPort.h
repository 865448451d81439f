#pragma once

#include <functional>
#include <string>
#include <utility>

namespace belvarin {

// What the speech engine tells of a saying.
struct SpeechEvent
{
    enum class Kind
    {
        Finished,     // the last Say has been said to its end
        EngineMissing // there is no engine that speaks, or it has failed: nothing is said
    };
    Kind kind = Kind::Finished;
    std::string detail; // the engine's own words for EngineMissing, when it has any
};

// The voice that says an alarm's title and message.
class SpeechPort
{
public:
    using EventHandler = std::function<void(const SpeechEvent&)>;

    virtual ~SpeechPort() = default;
    // Says `text` in `language` (a name such as "de" or "fr_FR"), cutting short what it was saying.
    // What comes of it is told to the handler from the event loop, never from inside Say, and Say
    // never waits for the engine.
    virtual void Say(const std::string& text, const std::string& language) = 0;
    // Stops saying; no Finished follows for what was cut short.
    virtual void Stop() = 0;

    void OnEvent(EventHandler handler) { m_handler = std::move(handler); }

protected:
    void Report(const SpeechEvent& event) const
    {
        if (m_handler)
            m_handler(event);
    }

private:
    EventHandler m_handler;
};

} // namespace belvarin
