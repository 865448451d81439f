#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace belvarin {

// Removes the entries at `ascending` (sorted, no repeats, all inside) in one pass: the entries that
// stay move to the front in their order. The ones before the first removed index stay where they
// are, so nothing is moved onto itself.
template <typename T> void EraseIndices(std::vector<T>& entries, const std::vector<int>& ascending)
{
    if (ascending.empty())
        return;
    auto next = ascending.begin();
    std::size_t kept = static_cast<std::size_t>(*next);
    for (std::size_t i = kept; i < entries.size(); ++i) {
        if (next != ascending.end() && static_cast<std::size_t>(*next) == i) {
            ++next;
            continue;
        }
        entries[kept++] = std::move(entries[i]);
    }
    entries.resize(kept);
}

} // namespace belvarin
