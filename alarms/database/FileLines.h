#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace belvarin {

// The reading rules of the alarm file: a line ends at CR LF, CR or LF; a last line without an end
// counts; the final line end starts no further line. The content arrives in pieces, which may split
// a line anywhere, also between CR and LF.
class LineSplitter
{
public:
    // Hands `line` every line that this piece ends.
    template <typename OnLine> void Feed(std::string_view piece, OnLine&& line)
    {
        const char* const data = piece.data();
        const std::size_t size = piece.size();
        std::size_t pos = 0;
        if (m_pendingCr && size > 0 && data[0] == '\n')
            pos = 1;
        m_pendingCr = false;
        while (pos < size) {
            // Fields are short: a plain loop beats a library search here.
            std::size_t end = pos;
            while (end < size && data[end] != '\r' && data[end] != '\n')
                ++end;
            if (end == size) {
                m_partial.append(data + pos, size - pos);
                return;
            }
            if (m_partial.empty()) {
                line(piece.substr(pos, end - pos));
            } else {
                m_partial.append(data + pos, end - pos);
                line(std::string_view(m_partial));
                m_partial.clear();
            }
            pos = end + 1;
            if (data[end] == '\r') {
                if (pos == size)
                    m_pendingCr = true;
                else if (data[pos] == '\n')
                    ++pos;
            }
        }
    }

    // Hands `line` the last line when the content did not end it.
    template <typename OnLine> void Finish(OnLine&& line)
    {
        if (m_partial.empty())
            return;
        const std::string last = std::move(m_partial);
        m_partial.clear();
        line(std::string_view(last));
    }

private:
    std::string m_partial;    // the start of a line that the piece did not end
    bool m_pendingCr = false; // the last piece ended in CR: an LF first in the next one belongs to it
};

// The lines of the whole content; a NUL byte ends it.
std::vector<std::string> SplitFileLines(std::string_view bytes);

} // namespace belvarin
