#pragma once

#include "alarms/database/DataLocation.h"

#include <string>

namespace belvarin {

// The windowing platform Belvarin asks Qt for, or empty to leave Qt its own choice. Under a
// Wayland session a program cannot place its own windows, and the alarm window's remembered
// position and its dragging depend on that; so where an X11 display (XWayland) is there as well,
// X11 is chosen, unless the user set QT_QPA_PLATFORM.
std::string DefaultPlatform(const EnvironmentLookup& environment);

// Before the application object: sets the choice for it alone; after: takes it back, so that
// programs started from Belvarin (a link opened in a browser) still meet the user's session.
void ChooseDefaultPlatform();
void ForgetChosenPlatform();

} // namespace belvarin
