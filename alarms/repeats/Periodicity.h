#pragma once

#include "alarms/time/Calendar.h"

#include <optional>
#include <string>
#include <string_view>

namespace belvarin {

// How an alarm repeats once it has fired. The table and the file keep it as the code "0", "1" or "2";
// other rules and paused alarms have lines of their own (alarms/repeats/RepeatRule.h); any other text is
// kept as it is and names none of them.
enum class Periodicity
{
    Daily = 0,
    Weekly = 1,
    DeleteAfterExecute = 2
};

// The scheduler's reading: only the exact texts "0", "1" and "2" name a periodicity.
std::optional<Periodicity> ExactPeriodicity(std::string_view code);
// The start-up catch-up's reading: whatever the integer conversion reads (" 1", "+0", "0x2") counts
// as its number. Raises NotAnInteger for a text that is no integer; an integer
// other than 0, 1 or 2 names none.
std::optional<Periodicity> LenientPeriodicity(std::string_view code);

std::string PeriodicityCode(Periodicity periodicity);

} // namespace belvarin
