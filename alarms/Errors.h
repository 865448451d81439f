#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace belvarin {

// Every error the logic raises carries the text the user is shown.
class BelvarinError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Replaces the first "%s" or "%d" of pattern by arg: the messages take one argument each.
std::string FormatMessage(std::string_view pattern, std::string_view arg);

[[noreturn]] void RaiseError(std::string_view pattern, std::string_view arg);

// The platform's text-to-integer conversion: optional leading blanks, then an optional sign and
// decimal digits, or a hexadecimal number after "$", "x" or "0x" (either case of x), nothing after,
// 32-bit range. Raises "'%s' is not a valid integer value".
int StrToInt(std::string_view text);
bool TryStrToInt(std::string_view text, int& value);

} // namespace belvarin
