#include "settings/Colors.h"

#include <cctype>

namespace belvarin {

int ColorValue(const std::string& identifier)
{
    for (const auto& c : kColorIdentifiers)
        if (identifier == c.text)
            return (c.red << 16) | (c.green << 8) | c.blue;
    return -1;
}

bool EqualsIgnoringCase(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

} // namespace belvarin
