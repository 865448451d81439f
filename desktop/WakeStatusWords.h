#pragma once

#include "timekeeping/WakeUps.h"

#include <QString>

namespace belvarin {

// Whether the computer will wake for alarms, in the user's language: the tray's tooltip, the main
// window's status line and Customize say it the same way.
QString WakeStatusText(WakeStatus status);

} // namespace belvarin
