#pragma once

#include "alarms/sound/SoundPlayer.h"

#include <optional>

namespace belvarin {

// Asks the desktop's sound server (PulseAudio, or PipeWire's PulseAudio service) whether it takes
// a connection now. Nothing when it does; otherwise why not (ServerGone with the server library's
// words, ServerLibraryFailed or ServerSilent).
std::optional<SoundCause> SoundServerUnreachable();

} // namespace belvarin
