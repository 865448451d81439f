#include "alarms/time/IntegerText.h"

#include "alarms/Errors.h"

#include <cstdint>

namespace belvarin {

bool TryReadInteger(std::string_view text, int& value)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    bool hex = false;
    if (i < text.size() && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
        hex = true;
        ++i;
    } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        hex = true;
        i += 2;
    } else if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i >= text.size())
        return false;
    std::int64_t acc = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (hex && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (hex && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return false;
        acc = acc * (hex ? 16 : 10) + digit;
        // Hexadecimal covers the full 32 bits and wraps to negative, as the platform does.
        if (acc > (hex ? std::int64_t{0xFFFFFFFF} : std::int64_t{0x80000000}))
            return false;
    }
    if (hex) {
        value = static_cast<int>(static_cast<std::uint32_t>(acc));
        return true;
    }
    if (negative)
        acc = -acc;
    if (acc > INT32_MAX || acc < INT32_MIN)
        return false;
    value = static_cast<int>(acc);
    return true;
}

int ReadInteger(std::string_view text)
{
    int value = 0;
    if (!TryReadInteger(text, value))
        RaiseError(ErrorCode::NotAnInteger, std::string(text));
    return value;
}

} // namespace belvarin
