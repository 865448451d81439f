#pragma once

#include "alarms/repeats/RepeatRule.h"

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace belvarin {

// What a repeat's label says, as codes and values; ui/ puts it into words. It reads as the kind,
// then the `on` part, then the months, the end and whether the alarm is off, e.g. "Every 2 weeks" +
// "on Mon, Fri" + "in Jan" + "until 2027-12-31" + "(off)".
struct RepeatDescription
{
    enum class Kind
    {
        Daily, // these four by the rule's frequency: "every N days" ... with an interval above 1
        Weekly,
        Monthly,
        Yearly,
        Weekdays, // Monday to Friday of every week
        Weekends,
        Days, // the days of `weekdays` of every week
        DeleteAfterExecute,
        Unknown // a rule that does not read: the alarm never fires
    };
    enum class On
    {
        Nothing,
        LastDay,   // the last day of the month
        MonthDays, // `monthDays`
        Positions, // `positions` in the month
        Weekdays,  // Monday to Friday
        Weekends,
        Days, // `weekdays`
        Dates // `dates` in the year
    };
    Kind kind = Kind::DeleteAfterExecute;
    int interval = 1;
    On on = On::Nothing;
    std::vector<int> weekdays;                  // 0 = Monday .. 6 = Sunday
    std::vector<int> monthDays;                 // 1..31, -1 = the last day
    std::vector<std::pair<int, int>> positions; // {1..5 or -1..-5, weekday}: {-2, 4} = second last Friday
    std::vector<std::pair<int, int>> dates;     // {month 1..12, day 1..31 or -1 = its last day}
    std::vector<int> months;                    // 1..12
    std::optional<int> until;                   // a day number (alarms/time/Calendar.h): the last that rings
    bool enabled = true;
    bool operator==(const RepeatDescription&) const = default;
};

// A rule's description, as the editor and its repeat dialog show it. With `occurrence`, one of the
// rule's occurrences, its end is the day of the last occurrence that rings (UNTIL's time may leave
// out UNTIL's own day); without it, UNTIL's day.
RepeatDescription DescribeRule(const RepeatRule& rule, std::optional<WallSecond> occurrence = std::nullopt);
// The description of a periodicity line (alarms/repeats/StoredRepeat.h), as the list shows it: "0", "1" and
// "2" as always, a code that names none as deleted after execute, a rule that does not read as unknown;
// `occurrence` the alarm's stored moment, as for DescribeRule.
RepeatDescription DescribeRepeat(std::string_view periodicityLine,
                                 std::optional<WallSecond> occurrence = std::nullopt);

} // namespace belvarin
