#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace belvarin {

// The 64-bit FNV-1a hash, a byte at a time: short names and fingerprints that stay the same from
// one run to the next.
class Fnv1a
{
public:
    void Byte(unsigned char c) { m_hash = (m_hash ^ c) * 1099511628211ull; }
    void Bytes(std::string_view bytes)
    {
        for (const char c : bytes)
            Byte(static_cast<unsigned char>(c));
    }
    // The lowest `width` bytes of a length, the lowest first: a part followed by its length keeps
    // two splits of the same bytes apart.
    void Length(std::size_t n, std::size_t width)
    {
        for (std::size_t i = 0; i < width; ++i, n >>= 8)
            Byte(static_cast<unsigned char>(n & 0xFF));
    }
    std::uint64_t Value() const { return m_hash; }

private:
    std::uint64_t m_hash = 14695981039346656037ull;
};

} // namespace belvarin
