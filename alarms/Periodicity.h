#pragma once

#include "alarms/Calendar.h"

#include <optional>
#include <string>
#include <string_view>

namespace belvarin {

// How an alarm repeats once it has fired. The table and the file keep it as the code "0", "1" or "2";
// any other text is kept as it is and names none of them.
enum class Periodicity
{
    Daily = 0,
    Weekly = 1,
    DeleteAfterExecute = 2
};

// The scheduler's reading: only the exact texts "0", "1" and "2" name a periodicity.
std::optional<Periodicity> ExactPeriodicity(std::string_view code);
// The start-up catch-up's reading: whatever the integer conversion reads (" 1", "+0", "0x2") counts
// as its number. Raises "'%s' is not a valid integer value" for a text that is no integer; an integer
// other than 0, 1 or 2 names none.
std::optional<Periodicity> LenientPeriodicity(std::string_view code);

std::string PeriodicityCode(Periodicity periodicity);
// The list's label of a code, by the exact reading; a code that names none shows as deleted after
// execute.
std::string PeriodicityLabel(std::string_view code);

// For a recurring alarm due at `due`: how many days on its first occurrence after `after` lies (whole
// periods, at least one). 0 for an alarm that does not recur.
int DaysToNextOccurrence(Periodicity periodicity, WallSecond due, WallSecond after);

} // namespace belvarin
