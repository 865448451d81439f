#pragma once

#include "alarms/AlarmEdit.h"

#include <string>
#include <vector>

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
    Code code = Code::None;
    std::string part;

    bool operator==(const RuleProblem&) const = default;
};

// Why a command is refused: a code and the values its words name, in the order listed.
struct CommandProblem
{
    enum class Code
    {
        None,
        AtAndIn,                 // both --at and --in
        NoMoment,                // values: WHEN
        NoDuration,              // values: DURATION
        NoUntilDate,             // values: the --until text
        TitleTooLong,            // values: the limit
        MessageTooLong,          // values: the limit
        RowBelowOne,             // values: the row
        RowPastList,             // values: the row, the number of alarms
        NoAlarmWithKey,          // values: the key
        SharedKey,               // values: the number of alarms, the key
        NoRepeatToSkip,          // values: the row
        UnknownRepeat,           // values: the row
        UnreadableMoment,        // values: the row
        Edit,                    // `edit`: the editor's rules refused it
        NoEveryRepeat,           // values: the --repeat text ("every ..." that does not read)
        NoRepeat,                // values: the --repeat text
        RuleNotSupported,        // `rule`
        RepeatWithDailyOrWeekly, // --repeat with --daily or --weekly
        UntilWithoutRepeat,      // --until without a repeat
        NoOccurrence,            // values: the first day (YYYY-MM-DD)
        CalendarNulByte,         // values: the FILE
        NoCalendar,              // values: the FILE
    };
    Code code = Code::None;
    std::vector<std::string> values;
    EditOutcome edit = EditOutcome::Added;
    RuleProblem rule;

    explicit operator bool() const { return code != Code::None; }
    bool operator==(const CommandProblem&) const = default;
};

} // namespace belvarin
