#pragma once

#include <string>
#include <utility>

namespace belvarin {

// Why a repeat rule (an RRULE) is not taken: the part outside what Belvarin repeats, or that does
// not read. ui/ and app/ say it in words.
struct RuleProblem
{
    enum class Code
    {
        None,
        Empty,
        NotNameValue,              // part: the item as written, which is no NAME=VALUE
        GivenTwice,                // part: the name
        Part,                      // part: the NAME=VALUE, or the NAME, outside the subset
        NoFrequency,               // no FREQ
        CountWithUntil,            // COUNT together with UNTIL
        NumberedDayOutsideMonthly, // BYDAY with a number outside FREQ=MONTHLY
        MixedWeekdays,             // BYDAY mixing numbered and plain weekdays
        MonthDayWeekly,            // BYMONTHDAY with FREQ=WEEKLY
        LastDayDaily,              // BYMONTHDAY=-1 with FREQ=DAILY
        MonthDayWithWeekday,       // BYMONTHDAY together with BYDAY
        MonthDayOutsideMonths,     // BYMONTHDAY outside every month of BYMONTH
        LibraryCannotRead,         // a rule the calendar library does not read
        CountWithoutOccurrence,    // part: the count
        CountInFile,               // a COUNT in the alarm file
    };
    RuleProblem() = default;
    RuleProblem(Code code, std::string part = {}) : code(code), part(std::move(part)) {}

    Code code = Code::None;
    std::string part;

    bool operator==(const RuleProblem&) const = default;
};

} // namespace belvarin
