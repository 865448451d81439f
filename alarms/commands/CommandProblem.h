#pragma once

#include "alarms/repeats/RuleProblem.h"
#include "alarms/table/AlarmEdit.h"
#include "alarms/table/AlarmOptions.h"

#include <string>
#include <utility>
#include <vector>

namespace belvarin {

// Why a command is refused: a code and the values its words name, in the order listed.
struct CommandProblem
{
    enum class Code
    {
        None,
        AtAndIn,                  // both --at and --in
        NoMoment,                 // values: WHEN
        NoDuration,               // values: DURATION
        NoUntilDate,              // values: the --until text
        RowBelowOne,              // values: the row
        RowPastList,              // values: the row, the number of alarms
        NoAlarmWithKey,           // values: the key
        SharedKey,                // values: the number of alarms, the key
        NoRepeatToSkip,           // values: the row
        UnknownRepeat,            // values: the row
        UnreadableMoment,         // values: the row
        Edit,                     // `edit`: the editor's rules refused it
        NoEveryRepeat,            // values: the --repeat text ("every ..." that does not read)
        NoRepeat,                 // values: the --repeat text
        RuleNotSupported,         // `rule`
        RepeatWithDailyOrWeekly,  // --repeat with --daily or --weekly
        UntilWithoutRepeat,       // --until without a repeat
        NoOccurrence,             // values: the first day (YYYY-MM-DD)
        CalendarNulByte,          // values: the FILE
        CalendarUtf16WithoutMark, // values: the FILE
        NoCalendar,               // values: the FILE
        Option,                   // `option`: an alarm's own option refused
    };
    CommandProblem() = default;
    CommandProblem(Code code, std::vector<std::string> values = {}, EditOutcome edit = EditOutcome::Added,
                   RuleProblem rule = {})
        : code(code), values(std::move(values)), edit(edit), rule(std::move(rule))
    {
    }

    Code code = Code::None;
    std::vector<std::string> values;
    EditOutcome edit = EditOutcome::Added;
    RuleProblem rule;
    OptionsRefusal option;

    explicit operator bool() const { return code != Code::None; }
    bool operator==(const CommandProblem&) const = default;
};

} // namespace belvarin
