#pragma once

#include "alarms/time/Calendar.h"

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

// The part of an iCalendar recurrence rule (RFC 5545 RRULE) that alarms use. Occurrences are local
// wall-clock moments at one time of day.
struct RepeatRule
{
    Frequency frequency = Frequency::Daily;
    int interval = 1;
    std::vector<int> weekdays; // BYDAY without ordinal, 0 = Monday .. 6 = Sunday
    std::vector<std::pair<int, int>>
        ordinalWeekdays;        // MONTHLY BYDAY with ordinal: {1, 0} = 1MO, {-1, 4} = -1FR
    std::vector<int> monthDays; // BYMONTHDAY, -1 = the last day
    std::vector<int> months;    // BYMONTH, 1..12
    std::optional<int> until;   // UNTIL as a day number (alarms/time/Calendar.h), inclusive
    // UNTIL's time when it has one, as a second of the day of `until`, local or, with untilUtc, UTC
    // ("Z"): the last occurrence is the last at or before that moment. Without it, every occurrence
    // on the day `until` counts.
    std::optional<int> untilSecond;
    bool untilUtc = false;
    // BYHOUR, BYMINUTE, BYSECOND as one second of the day: the time of every occurrence. Without it,
    // the time of day of the occurrence the rule is counted from. The alarm file carries it only while
    // the stored occurrence is one that a daylight-saving gap moved, so that the next ones keep the
    // time the user chose.
    std::optional<int> timeOfDay;
    bool operator==(const RepeatRule&) const = default;
};

// The names FREQ gives the frequencies, in their order.
inline constexpr const char* kFrequencyNames[4] = {"DAILY", "WEEKLY", "MONTHLY", "YEARLY"};

// The canonical text, without the prefix, e.g. "FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR".
std::string RepeatRuleText(const RepeatRule& rule);

} // namespace belvarin
