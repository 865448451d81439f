#include "alarms/table/MessageText.h"

namespace belvarin {

std::string StoredMessage(std::string_view typed)
{
    std::string out;
    out.reserve(typed.size());
    for (std::size_t i = 0; i < typed.size(); ++i) {
        const char c = typed[i];
        if (c == '\r') {
            if (i + 1 < typed.size() && typed[i + 1] == '\n')
                ++i;
            out += kStoredLineBreak;
        } else if (c == '\n') {
            out += kStoredLineBreak;
        } else {
            out += c;
        }
    }
    return out;
}

namespace {
std::string Replaced(std::string_view stored, char by)
{
    std::string out(stored);
    for (char& c : out)
        if (c == kStoredLineBreak)
            c = by;
    return out;
}
} // namespace

std::string DisplayMessage(std::string_view stored)
{
    return Replaced(stored, '\n');
}

std::string ListMessage(std::string_view stored)
{
    return Replaced(stored, ' ');
}

std::string_view DisplayPrefix(std::string_view field)
{
    if (field.size() <= kDisplayPrefixBytes)
        return field;
    std::size_t end = kDisplayPrefixBytes;
    // Back over continuation bytes to the start of the sequence that the cut would split.
    for (int back = 0; back < 3 && (static_cast<unsigned char>(field[end]) & 0xC0) == 0x80; ++back)
        --end;
    return field.substr(0, end);
}

} // namespace belvarin
