#include "platform/Platform.h"

#include <cstdlib>

namespace belvarin {

namespace {

bool g_chosen = false;

} // namespace

std::string DefaultPlatform(const EnvironmentLookup& environment)
{
    if (!environment("QT_QPA_PLATFORM").empty())
        return {};
    const bool wayland =
        !environment("WAYLAND_DISPLAY").empty() || environment("XDG_SESSION_TYPE") == "wayland";
    if (!wayland || environment("DISPLAY").empty())
        return {};
    // Wayland stays the fallback should the X server be gone.
    return "xcb;wayland";
}

void ChooseDefaultPlatform()
{
    const std::string platform = DefaultPlatform(ProcessEnvironment);
    if (platform.empty())
        return;
    setenv("QT_QPA_PLATFORM", platform.c_str(), 1);
    g_chosen = true;
}

void ForgetChosenPlatform()
{
    if (g_chosen)
        unsetenv("QT_QPA_PLATFORM");
    g_chosen = false;
}

} // namespace belvarin
