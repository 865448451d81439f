#pragma once

#include "alarms/repeats/RepeatRule.h"
#include "alarms/time/Calendar.h"

#include <optional>
#include <string>
#include <unordered_map>

namespace belvarin {

// Occurrences of a repeat rule, as libical steps them. Occurrences are local wall-clock moments;
// one that falls into a daylight-saving gap of the local time zone comes at the same offset past
// the gap.

// The first occurrence strictly after `after` of the rule whose occurrence `start` is; nullopt when
// the rule has ended.
// With a `zone` (an IANA name), every moment, the UNTIL's in UTC and the gaps are that zone's
// wall-clock time instead of the local one.
std::optional<WallSecond> NextOccurrence(const RepeatRule& rule, WallSecond start, WallSecond after,
                                         const std::string& zone = {});

// Where an alarm with the rule goes when it is set for `chosen`: the rule's first occurrence at or
// after it, counted from it; nullopt when there is none.
std::optional<WallSecond> FirstOccurrence(const RepeatRule& rule, WallSecond chosen);

// Where the real clock shows a wall-clock moment: the moment itself, or past a daylight-saving gap
// that swallows it by the gap's length.
WallSecond OnTheClock(WallSecond wall, const std::string& zone = {});

// The last day on which a rule with an end rings, counted from `occurrence`, one of its occurrences
// (which rings itself): the day the rule's words say it ends. Its UNTIL's day, or the day before when
// UNTIL has a time before the rule's time of day; nullopt without an end.
std::optional<int> LastRingingDay(const RepeatRule& rule, WallSecond occurrence);

// Whether the clocks change near a day, so that a time on it may be one they skip or read twice;
// each day asked once.
class ClockChangeDays
{
public:
    bool Near(int day);

private:
    std::unordered_map<int, bool> m_days;
};

// The day of the rule's `count`th occurrence counted from `start`, or of its last one when it has
// fewer; nullopt when it has none. The rule's own end is not looked at.
std::optional<int> LastCountedDay(const RepeatRule& rule, WallSecond start, int count);

} // namespace belvarin
