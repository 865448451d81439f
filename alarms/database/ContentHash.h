#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace belvarin {

// The content of a file, whatever pieces it is read in: its size and two 64-bit hashes.
struct ContentDigest
{
    std::uint64_t size = 0, a = 0, b = 0;
    bool operator==(const ContentDigest&) const = default;
};

// Two 64-bit hashes of a content, eight bytes at a time with different mixing; the pieces it comes
// in do not matter, so that the table's bytes and the file's compare however each is cut.
class ContentHash
{
public:
    void Add(std::string_view piece)
    {
        m_size += piece.size();
        const char* p = piece.data();
        std::size_t n = piece.size();
        if (m_pendingSize > 0) {
            const std::size_t take = n < 8 - m_pendingSize ? n : 8 - m_pendingSize;
            std::memcpy(m_pending + m_pendingSize, p, take);
            m_pendingSize += take;
            p += take;
            n -= take;
            if (m_pendingSize < 8)
                return;
            Mix(Word(m_pending));
            m_pendingSize = 0;
        }
        for (; n >= 8; p += 8, n -= 8)
            Mix(Word(p));
        std::memcpy(m_pending, p, n);
        m_pendingSize = n;
    }

    ContentDigest Digest() const
    {
        ContentHash last = *this;
        // The last bytes with their count, so that trailing NUL bytes still count.
        std::uint64_t tail = static_cast<std::uint64_t>(m_pendingSize) << 56;
        std::memcpy(&tail, m_pending, m_pendingSize);
        last.Mix(tail);
        return {m_size, last.m_a ^ (last.m_a >> 29), last.m_b ^ (last.m_b >> 32)};
    }

private:
    static std::uint64_t Word(const char* p)
    {
        std::uint64_t w;
        std::memcpy(&w, p, 8);
        return w;
    }
    void Mix(std::uint64_t w)
    {
        m_a = (m_a ^ w) * 0x9E3779B97F4A7C15ULL;
        m_a ^= m_a >> 31;
        m_b = ((m_b + w) << 27 | (m_b + w) >> 37) * 0xC2B2AE3D27D4EB4FULL + 0x165667B19E3779F9ULL;
    }

    std::uint64_t m_a = 0x243F6A8885A308D3ULL;
    std::uint64_t m_b = 0x13198A2E03707344ULL;
    std::uint64_t m_size = 0;
    char m_pending[8] = {};
    std::size_t m_pendingSize = 0;
};

} // namespace belvarin
