#pragma once

#include <cstddef>
#include <string_view>

namespace belvarin {

// Length of the valid UTF-8 sequence at the start of `s`, or 0: the outputs that must be text (JSON,
// iCalendar) put U+FFFD where a field's bytes are not.
std::size_t Utf8Length(std::string_view s);

// Length of the control character at the start of `s` (a C0 control, DEL, or a C1 control
// U+0080-U+009F in UTF-8: what a terminal takes as a command), or 0.
std::size_t ControlCharacterLength(std::string_view s);

} // namespace belvarin
