#include "platform/Platform.h"

#include <gtest/gtest.h>

#include <map>

namespace belvarin::test {
namespace {

TEST(PlatformTest, X11UnderWaylandUnlessTheUserChose)
{
    struct Case
    {
        std::map<std::string, std::string> env;
        std::string platform;
    };
    const Case cases[] = {
        {{{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}}, "xcb;wayland"},
        {{{"XDG_SESSION_TYPE", "wayland"}, {"DISPLAY", ":1"}}, "xcb;wayland"},
        {{{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}, {"QT_QPA_PLATFORM", "wayland"}}, ""},
        {{{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}, {"QT_QPA_PLATFORM", "xcb"}}, ""},
        {{{"WAYLAND_DISPLAY", "wayland-0"}}, ""}, // no XWayland: Wayland it is
        {{{"DISPLAY", ":0"}, {"XDG_SESSION_TYPE", "x11"}}, ""},
        {{}, ""},
    };
    for (const Case& c : cases) {
        const auto env = [&](const char* name) {
            const auto it = c.env.find(name);
            return it == c.env.end() ? std::string() : it->second;
        };
        EXPECT_EQ(DefaultPlatform(env), c.platform) << c.env.size();
    }
}

} // namespace
} // namespace belvarin::test
