#pragma once

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace belvarin {

// Small text steps that the readers of rule texts and repeat words share.

inline constexpr const char* kDayCodes[7] = {"MO", "TU", "WE", "TH", "FR", "SA", "SU"};

// Rule texts are ASCII: their letters in upper case, every other byte as it is, whatever the locale.
inline char AsciiUpper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

inline std::string Upper(std::string_view s)
{
    std::string out(s);
    for (char& c : out)
        c = AsciiUpper(c);
    return out;
}

inline std::string Trimmed(std::string_view s)
{
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
        s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
        s.remove_suffix(1);
    return std::string(s);
}

// Whether `text` holds `upperWord`, an upper-case word, in any case.
inline bool HoldsIgnoringCase(std::string_view text, std::string_view upperWord)
{
    return std::search(text.begin(), text.end(), upperWord.begin(), upperWord.end(),
                       [](char a, char b) { return AsciiUpper(a) == b; }) != text.end();
}

// Decimal digits with an optional "+" or "-", nothing else.
inline std::optional<int> PlainInteger(std::string_view s)
{
    if (!s.empty() && s.front() == '+')
        s.remove_prefix(1);
    int v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size())
        return std::nullopt;
    return v;
}

inline std::vector<std::string_view> Split(std::string_view s, char by)
{
    std::vector<std::string_view> parts;
    while (true) {
        const std::size_t at = s.find(by);
        parts.push_back(s.substr(0, at));
        if (at == std::string_view::npos)
            return parts;
        s.remove_prefix(at + 1);
    }
}

template <typename T> void SortUnique(std::vector<T>& v)
{
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
}

} // namespace belvarin
