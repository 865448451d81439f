#pragma once

#include <string>

namespace belvarin {

// Asks the desktop's sound server (PulseAudio, or PipeWire's PulseAudio service) whether it takes
// a connection now. Empty when it does; otherwise why not, in the server library's words.
std::string SoundServerUnreachable();

} // namespace belvarin
