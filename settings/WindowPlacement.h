#pragma once

#include <vector>

namespace belvarin {

struct ScreenRect
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct WindowPosition
{
    int x = 0;
    int y = 0;

    bool operator==(const WindowPosition&) const = default;
};

// Where a window of `width` x `height` remembered at `remembered` is shown: there, when at least half
// of it lies on the screens; otherwise centred on the primary screen, so that an unplugged monitor
// or a hand-edited value never leaves it out of sight. Any int is a valid input.
WindowPosition PlaceOnScreen(WindowPosition remembered, int width, int height,
                             const std::vector<ScreenRect>& screens, const ScreenRect& primary);

} // namespace belvarin
