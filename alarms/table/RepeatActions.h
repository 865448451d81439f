#pragma once

#include "alarms/time/Calendar.h"

#include <optional>
#include <string>

namespace belvarin {

class AlarmTable;

// The time zone alarm i's repeats step in, from its options; empty for the local one.
std::string AlarmZone(const AlarmTable& table, int i);

// Moves alarm i to `moment`: its date text becomes that day's; its time text changes only with the
// second of the day, so that a time text as the clock does not write it stays as it was.
void MoveAlarmTo(AlarmTable& table, int i, WallSecond moment);

enum class RepeatActionOutcome
{
    Done,
    Removed,    // skipped past its last occurrence: gone, as when it fires for the last time
    NoRepeat,   // a one-off alarm has no next time to skip
    Unknown,    // its repeat does not read
    Unreadable, // its date or time does not read
    Unchanged   // already on, or already off
};

// "Skip next time": alarm i moves on to the occurrence after the one it holds, and with `now`, after
// now too: an alarm whose moment passed while no program ran goes to its next time ahead, never to
// another past date.
RepeatActionOutcome SkipNextOccurrence(AlarmTable& table, int i,
                                       std::optional<WallSecond> now = std::nullopt);
// "Turn off" / "Turn on". An alarm turned on whose moment has passed meanwhile moves on to its first
// occurrence after `now`, so that it fires again.
RepeatActionOutcome SetAlarmEnabled(AlarmTable& table, int i, bool enabled, WallSecond now);

bool AlarmEnabled(const AlarmTable& table, int i);
// Whether "Skip next time" applies: a recurring alarm whose repeat reads.
bool AlarmCanSkip(const AlarmTable& table, int i);

} // namespace belvarin
