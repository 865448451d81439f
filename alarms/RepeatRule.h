#pragma once

#include "alarms/Calendar.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace belvarin {
enum class Frequency
{
    Daily,
    Weekly,
    Monthly,
    Yearly
};
struct RepeatRule
{
    Frequency frequency = Frequency::Daily;
    int interval = 1;
    std::vector<int> weekdays; // BYDAY without ordinal, 0 = Monday .. 6 = Sunday
    std::vector<std::pair<int, int>>
        ordinalWeekdays;        // MONTHLY BYDAY with ordinal: {1, 0} = 1MO, {-1, 4} = -1FR
    std::vector<int> monthDays; // BYMONTHDAY, -1 = the last day
    std::vector<int> months;    // BYMONTH, 1..12
    std::optional<int> until;   // UNTIL as a day number (alarms/Calendar.h), inclusive
    bool operator==(const RepeatRule&) const = default;
};
struct RuleParse
{
    std::optional<RepeatRule> rule;
    std::string unsupported; // when no rule: names the part outside the subset or that does not read
};
// An RRULE value without the "RRULE:" prefix. COUNT becomes the UNTIL of its last occurrence counted from
// `start`.
RuleParse ParseRepeatRule(std::string_view text, WallSecond start);
// The canonical text, without the prefix, e.g. "FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR".
std::string RepeatRuleText(const RepeatRule& rule);
// The first occurrence strictly after `after` of the rule whose occurrence `start` is; nullopt when the rule
// has ended.
std::optional<WallSecond> NextOccurrence(const RepeatRule& rule, WallSecond start, WallSecond after);
std::string RepeatLabel(const RepeatRule& rule);
} // namespace belvarin
