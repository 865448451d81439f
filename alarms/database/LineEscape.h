#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace belvarin {

// The escapes of a field on a tab-separated line: a field holds no tab or line end of its own.
std::string Escaped(std::string_view text);
// nullopt when the text is badly escaped.
std::optional<std::string> Unescaped(std::string_view text);

// The text with each control character (alarms/table/Utf8.h) written out byte by byte, a NUL as \0 and any
// other as \xHH, so that a field from a file, printed to a terminal, never steers it.
std::string ControlsEscaped(std::string_view text);

} // namespace belvarin
