#pragma once

#include "alarms/Calendar.h"
#include "alarms/Periodicity.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace belvarin {

class AlarmTable;

// The editor's field limits, in characters; the editor enforces them while typing.
inline constexpr int kTitleLimit = 30;
inline constexpr int kMessageLimit = 230;

// One alarm as a user enters it: in the editor, or from a command line.
struct AlarmInput
{
    std::string title;   // one line is kept: CR and LF become blanks
    std::string message; // as typed; its line breaks are stored as 0x0B
    int day = 0;         // days since 30 December 1899
    int secondOfDay = 0;
    std::optional<Periodicity> periodicity; // none chosen
    // A periodicity line of any repeat (alarms/RepeatRule.h, "RRULE:..."); when set it is stored
    // instead of `periodicity`.
    std::string repeatLine;
    bool sound = false;
};

enum class EditOutcome
{
    Passed, // the date and time together are not after now
    NoTitle,
    NoMessage,
    Added,
    Replaced
};

struct EditResult
{
    EditOutcome outcome;
    int index = -1; // the alarm's place in the table when it was stored
};

// The text a refused input is answered with; empty for one that was stored.
std::string RefusalText(EditOutcome outcome);

// Checks the input in the editor's order (the moment must lie after now, then a title, then a
// message) and stores it. `target` is the id of the alarm a modify was opened on: that alarm is
// replaced wherever it has moved meanwhile, keeping its periodicity code when none is chosen (its
// row then shows an empty label until the next rebuild). Without a target, or when the target is
// gone, the input is appended, as daily when no periodicity is chosen, so that nothing typed is lost.
// beforeChange runs once the input is accepted, before the table changes.
EditResult StoreAlarmInput(AlarmTable& table, const AlarmInput& input, std::optional<std::uint64_t> target,
                           WallSecond now, const std::function<void()>& beforeChange = {});

} // namespace belvarin
