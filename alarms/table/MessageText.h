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

// The most of a field that the list and the alarm window show; a field from a hand-made file may be
// megabytes long, and laying that out would stall the program. The table keeps the whole field.
inline constexpr std::size_t kDisplayPrefixBytes = 4096;
// The field, or its first kDisplayPrefixBytes bytes, cut before a UTF-8 sequence that would not fit.
std::string_view DisplayPrefix(std::string_view field);

} // namespace belvarin
