#pragma once

#include "settings/Preferences.h"

namespace belvarin {

class AlarmWindow;

// What a change of the preferences does to the alarm window: its look, its place and its snooze
// duration follow; other keys are not the window's.
void FollowPreference(AlarmWindow& window, const Preferences& preferences, Preference key);

} // namespace belvarin
