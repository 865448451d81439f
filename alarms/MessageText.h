#pragma once

#include <string>
#include <string_view>

namespace belvarin {

// A message keeps its line breaks as the byte 0x0B, so that every field stays one line of the file.
inline constexpr char kStoredLineBreak = '\x0B';

// Typed text to stored text: CR LF, CR and LF each become one 0x0B.
std::string StoredMessage(std::string_view typed);
// Stored text to what the alarm window and the editor show: 0x0B becomes a line feed.
std::string DisplayMessage(std::string_view stored);
// Stored text to a list cell: 0x0B becomes a blank.
std::string ListMessage(std::string_view stored);

} // namespace belvarin
