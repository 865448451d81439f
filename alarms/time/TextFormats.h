#pragma once

#include "alarms/time/Calendar.h"

#include <string>
#include <string_view>

namespace belvarin {

// The user's short date and long time formats, as strftime/strptime patterns. Dates and times live
// in the table and the file only as texts written with these.
struct TextFormats
{
    std::string shortDate = "%Y-%m-%d";
    std::string longTime = "%H:%M:%S";

    // The C library's LC_TIME formats (D_FMT, T_FMT) of the current locale; a pattern that does not
    // read back what it writes is replaced by an ISO one so that stored texts stay readable. A
    // two-digit year becomes a four-digit one, so that no date changes its century on a load.
    static TextFormats FromLocale();
    // Switches the process to the user's locale (LC_ALL from the environment) first, then reads its
    // formats: every entry point, with or without a GUI framework, starts with this.
    static TextFormats FromUserLocale();

    bool operator==(const TextFormats&) const = default;
};

// The pattern with each two-digit year (%y, and the one in %D) written with four digits.
std::string WithFourDigitYear(const std::string& pattern);

std::string DateText(int dayNumber, const TextFormats& formats);
std::string TimeText(int secondOfDay, const TextFormats& formats);

// Read a date text back as a day number, and a time text as the second of the day. Raise
// NotADate / NotATime with the text.
int ParseDateText(std::string_view text, const TextFormats& formats);
int ParseTimeText(std::string_view text, const TextFormats& formats);
// A date text reads with four digits of year or, as older files and hand edits have it, with two
// (69 to 99 as 1969 to 1999, 00 to 68 as 2000 to 2068).
bool TryParseDateText(std::string_view text, int& dayNumber, const TextFormats& formats);
// The same, and whether the year was read in its two-digit form.
bool TryParseDateText(std::string_view text, int& dayNumber, const TextFormats& formats, bool& twoDigitYear);
bool TryParseTimeText(std::string_view text, int& secondOfDay, const TextFormats& formats);

// A day and a second of that day.
struct DateAndTime
{
    int day = 0;
    int secondOfDay = 0;
    bool operator==(const DateAndTime&) const = default;
};

// The framework's text-to-date-and-time reading: a date, optionally followed by a time of day (0
// without one), or a time of day alone (on day zero). Raises NotADateAndTime.
DateAndTime ReadDateOrTimeText(std::string_view text, const TextFormats& formats);

} // namespace belvarin
