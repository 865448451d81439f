#include "alarms/database/FileLines.h"

namespace belvarin {

std::vector<std::string> SplitFileLines(std::string_view bytes)
{
    bytes = bytes.substr(0, bytes.find('\0'));
    std::vector<std::string> lines;
    LineSplitter splitter;
    const auto add = [&](std::string_view line) { lines.emplace_back(line); };
    splitter.Feed(bytes, add);
    splitter.Finish(add);
    return lines;
}

} // namespace belvarin
