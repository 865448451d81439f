#include "settings/WindowPlacement.h"

#include <gtest/gtest.h>

#include <climits>

namespace belvarin {
namespace {

TEST(PlaceOnScreen, KeepsWhatIsMostlyOnAScreenAndCentresTheRest)
{
    // The alarm window, 228 x 138, on a 1280 x 1024 screen with a 1024 x 768 one to its right.
    const ScreenRect left{0, 0, 1280, 1024};
    const ScreenRect right{1280, 0, 1024, 768};
    const WindowPosition centred{(1280 - 228) / 2, (1024 - 138) / 2};
    struct Case
    {
        WindowPosition remembered;
        bool kept;
    };
    const Case cases[] = {
        {{100, 100}, true},
        {{0, 0}, true},
        {{1280 - 228, 1024 - 138}, true},
        {{-114, 0}, true},      // exactly half on the screen
        {{-115, 0}, false},     // just under half
        {{0, 1024 - 69}, true}, // half of its height
        {{0, 1024 - 68}, false},
        {{1280 - 100, 700}, true}, // across both screens, all of it seen
        {{1500, 700}, false},      // below the smaller screen: most of it in no screen
        {{1500, 600}, true},
        {{3000, 2000}, false}, // a monitor unplugged since the save
        {{-3000, -2000}, false},
        {{INT_MAX, INT_MAX}, false},
        {{INT_MIN, INT_MIN}, false},
        {{INT_MAX, 0}, false},
        {{0, INT_MIN}, false},
        {{INT_MAX - 227, 100}, false},
        {{INT_MIN + 1, 100}, false},
    };
    for (const Case& c : cases) {
        const WindowPosition placed = PlaceOnScreen(c.remembered, 228, 138, {left, right}, left);
        EXPECT_EQ(placed, c.kept ? c.remembered : centred) << c.remembered.x << ", " << c.remembered.y;
    }
}

TEST(PlaceOnScreen, CentresOnThePrimaryScreenWhereverItIs)
{
    const ScreenRect first{0, 0, 1280, 1024};
    const ScreenRect primary{1280, 200, 800, 600};
    EXPECT_EQ(PlaceOnScreen({5000, 5000}, 228, 138, {first, primary}, primary),
              (WindowPosition{1280 + 286, 200 + 231}));
    // A screen smaller than the window: its top left corner, never off to the left or the top.
    const ScreenRect tiny{10, 20, 200, 100};
    EXPECT_EQ(PlaceOnScreen({INT_MIN, INT_MAX}, 228, 138, {tiny}, tiny), (WindowPosition{10, 20}));
    // No screen at all: nothing is on screen, and the result stays in range.
    EXPECT_EQ(PlaceOnScreen({INT_MAX, INT_MAX}, 228, 138, {}, {}), (WindowPosition{0, 0}));
}

} // namespace
} // namespace belvarin
