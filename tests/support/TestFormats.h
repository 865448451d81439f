#pragma once

#include "alarms/time/TextFormats.h"

namespace belvarin {

// Day, month and year with dots, a 24-hour time: formats no default shares, so that a text written
// or read in the wrong ones shows.
inline const TextFormats kDottedFormats{"%d.%m.%Y", "%H:%M:%S"};

} // namespace belvarin
