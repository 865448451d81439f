#include "alarms/speech/SpokenMessage.h"

#include <utility>

namespace belvarin {

namespace {

bool EndsSentence(char c)
{
    return c == '.' || c == '!' || c == '?' || c == ':' || c == ';';
}

// Appends `part` trimmed of blanks, ended with a full stop unless it ends a sentence already.
void AppendSentence(std::string& out, std::string_view part)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v'; };
    while (!part.empty() && blank(part.front()))
        part.remove_prefix(1);
    while (!part.empty() && blank(part.back()))
        part.remove_suffix(1);
    if (part.empty())
        return;
    if (!out.empty())
        out += ' ';
    out += part;
    if (!EndsSentence(part.back()))
        out += '.';
}

} // namespace

std::string SpokenText(const std::string& title, const std::string& message)
{
    std::string out;
    AppendSentence(out, title);
    std::string_view rest(message);
    while (!rest.empty()) {
        const std::size_t end = rest.find_first_of("\v\n");
        AppendSentence(out, rest.substr(0, end));
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    }
    return out;
}

SpokenMessage::SpokenMessage(SpeechPort& port, Schedule schedule)
    : m_port(port), m_schedule(std::move(schedule))
{
    m_port.OnEvent([this](const SpeechEvent& event) { Heard(event); });
}

SpokenMessage::~SpokenMessage()
{
    m_port.OnEvent({});
}

void SpokenMessage::Start(std::string text, std::string language, std::chrono::seconds limit,
                          MissingHandler onMissing)
{
    Stop();
    m_text = std::move(text);
    m_language = std::move(language);
    m_onMissing = std::move(onMissing);
    m_speaking = true;
    m_missing = false;
    const unsigned ringing = m_ringing;
    if (limit.count() > 0)
        m_schedule(limit, [this, ringing] {
            if (ringing == m_ringing)
                Stop();
        });
    SayIfStill(ringing);
}

void SpokenMessage::Stop()
{
    ++m_ringing;
    if (m_speaking && !m_missing)
        m_port.Stop();
    m_speaking = false;
    if (m_saying)
        Voice(false);
    m_saying = false;
}

void SpokenMessage::Voice(bool speaking)
{
    if (m_onVoice)
        m_onVoice(speaking);
}

void SpokenMessage::SayIfStill(unsigned ringing)
{
    if (ringing != m_ringing || !m_speaking)
        return;
    m_saying = true;
    Voice(true);
    m_port.Say(m_text, m_language);
}

void SpokenMessage::Heard(const SpeechEvent& event)
{
    // What the engine tells after the ringing ended, or of a saying it was not asked for, is
    // about no alarm on screen.
    if (!m_speaking || !m_saying)
        return;
    m_saying = false;
    Voice(false);
    if (event.kind == SpeechEvent::Kind::EngineMissing) {
        m_missing = true;
        m_speaking = false;
        if (m_onMissing)
            m_onMissing(event.detail);
        return;
    }
    const unsigned ringing = m_ringing;
    m_schedule(kPause, [this, ringing] { SayIfStill(ringing); });
}

} // namespace belvarin
