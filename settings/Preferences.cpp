#include "settings/Preferences.h"

#include "settings/Colors.h"
#include "settings/Settings.h"

#include <algorithm>
#include <utility>

namespace belvarin {

Preferences::Preferences()
{
    for (const SettingDefinition& s : kSettings)
        m_integers[static_cast<std::size_t>(s.key)] = s.initial;
    for (const ColorIdentifier& c : kColorIdentifiers)
        m_colors.emplace_back(c.text);
}

bool Preferences::IsOn(Preference key) const
{
    RequireKind(key, {PreferenceKind::Tick}, "a tick");
    return m_integers[static_cast<std::size_t>(key)] == 1;
}

void Preferences::SetOn(Preference key, bool on)
{
    RequireKind(key, {PreferenceKind::Tick}, "a tick");
    int& held = m_integers[static_cast<std::size_t>(key)];
    if (held == (on ? 1 : 0))
        return;
    held = on ? 1 : 0;
    Q_EMIT changed(key);
}

int Preferences::Integer(Preference key) const
{
    RequireKind(key, {PreferenceKind::Integer, PreferenceKind::Position}, "an integer");
    return m_integers[static_cast<std::size_t>(key)];
}

void Preferences::SetInteger(Preference key, int value)
{
    RequireKind(key, {PreferenceKind::Integer, PreferenceKind::Position}, "an integer");
    const SettingDefinition& s = SettingOf(key);
    int& held = m_integers[static_cast<std::size_t>(key)];
    switch (s.rule) {
    case IntegerRule::Any:
        break;
    case IntegerRule::Level:
        value = AlphaLevel(value);
        break;
    case IntegerRule::Percent:
        value = std::clamp(value, 0, 100);
        break;
    case IntegerRule::LateLimit:
        value = std::clamp(value, 0, kLongestLateLimit);
        break;
    case IntegerRule::OneOrZero:
        value = value == 1 ? 1 : 0;
        break;
    case IntegerRule::Choice:
        if (!IsChoice(s.choices, value))
            return;
        break;
    }
    if (held == value)
        return;
    held = value;
    Q_EMIT changed(key);
}

const std::string& Preferences::Text(Preference key) const
{
    RequireKind(key, {PreferenceKind::Choice, PreferenceKind::Text}, "a text");
    return m_texts[static_cast<std::size_t>(key)];
}

void Preferences::SetText(Preference key, const std::string& text)
{
    RequireKind(key, {PreferenceKind::Choice, PreferenceKind::Text}, "a text");
    std::string value = text;
    if (SettingOf(key).kind == PreferenceKind::Choice) {
        const std::vector<std::string>& choices = Choices(key);
        const int i = FindItemIgnoringCase(choices, text);
        value = i < 0 ? std::string() : choices[static_cast<std::size_t>(i)];
    }
    std::string& held = m_texts[static_cast<std::size_t>(key)];
    if (held == value)
        return;
    held = std::move(value);
    Q_EMIT changed(key);
}

const std::vector<std::string>& Preferences::Choices(Preference key) const
{
    RequireKind(key, {PreferenceKind::Choice}, "choices");
    return key == Preference::fontName ? m_fonts : m_colors;
}

void Preferences::SetFontChoices(std::vector<std::string> families, std::string fallback)
{
    m_fonts = std::move(families);
    m_fontFallback = std::move(fallback);
}

} // namespace belvarin
