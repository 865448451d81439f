#pragma once

#include "alarms/repeats/RepeatRule.h"
#include "alarms/repeats/RuleProblem.h"
#include "alarms/time/Calendar.h"

#include <optional>
#include <string_view>

namespace belvarin {

// Reading an RRULE text into a rule.

struct RuleParse
{
    std::optional<RepeatRule> rule;
    RuleProblem problem; // when no rule: the part outside the subset or that does not read
};

// An RRULE value without the "RRULE:" prefix. COUNT becomes the UNTIL of its last occurrence counted
// from `start` (alarms/repeats/RuleOccurrences.h). Lists come back sorted, without repeats.
RuleParse ParseRepeatRule(std::string_view text, WallSecond start);
// An UNTIL value, a local date "YYYYMMDD" with or without a time ("T HHMMSS", "Z" too): its day.
std::optional<int> ReadUntilValue(std::string_view value);
// The same with its time, nullopt for a date alone.
struct UntilValue
{
    int day = 0;
    std::optional<int> second;
    bool utc = false;
};
std::optional<UntilValue> ReadUntil(std::string_view value);

} // namespace belvarin
