#pragma once

#include <string_view>

namespace belvarin {

// The platform's text-to-integer conversion: optional leading blanks, then an optional sign and
// decimal digits, or a hexadecimal number after "$", "x" or "0x" (either case of x), nothing after,
// 32-bit range. Raises NotAnInteger with the text.
int ReadInteger(std::string_view text);
bool TryReadInteger(std::string_view text, int& value);

} // namespace belvarin
