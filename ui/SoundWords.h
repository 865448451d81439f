#pragma once

#include "alarms/sound/SoundPlayer.h"

#include <QString>

namespace belvarin {

// Why a sound could not be played, in the user's language: the reason that the alarm window's
// sound line and Customize's "Test" result give.
QString SoundCauseWords(const SoundCause& cause);
// The line a sound trouble puts under the alarm's message (also in the belvarin.messages category),
// and Customize's "Test" result.
QString SoundTroubleWords(const SoundReport& report);
// The line under the alarm's message when its title and message cannot be spoken; `detail` is the
// speech engine's own words, when it gave any.
QString SpeechMissingWords(const std::string& detail);

} // namespace belvarin
