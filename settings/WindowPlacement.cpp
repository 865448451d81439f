#include "settings/WindowPlacement.h"

#include <algorithm>
#include <cstdint>

namespace belvarin {

namespace {

// In 64 bits: a position near the ends of int must not overflow on adding the size.
std::int64_t Overlap(std::int64_t a, std::int64_t aLength, std::int64_t b, std::int64_t bLength)
{
    return std::max<std::int64_t>(0, std::min(a + aLength, b + bLength) - std::max(a, b));
}

} // namespace

WindowPosition PlaceOnScreen(WindowPosition remembered, int width, int height,
                             const std::vector<ScreenRect>& screens, const ScreenRect& primary)
{
    std::int64_t visible = 0;
    for (const ScreenRect& s : screens)
        visible += Overlap(remembered.x, width, s.x, s.width) * Overlap(remembered.y, height, s.y, s.height);
    if (visible * 2 >= std::int64_t{width} * height && visible > 0)
        return remembered;
    return {primary.x + std::max(0, (primary.width - width) / 2),
            primary.y + std::max(0, (primary.height - height) / 2)};
}

} // namespace belvarin
