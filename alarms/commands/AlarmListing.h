#pragma once

#include "alarms/time/Calendar.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace belvarin {

class AlarmTable;

// The listing's words for people, in the user's language, handed in by app/: the repeat label of a
// periodicity line (with the alarm's stored moment when it reads), and the sound column's two words. What a
// script keys on (the JSON keys and periodicity, the booleans, keys, ISO dates) stays as it is.
struct ListingWords
{
    std::function<std::string(std::string_view periodicityLine, std::optional<WallSecond> occurrence)>
        repeatLabel;
    std::string sound;
    std::string silent;
};

// The alarms as `--list` prints them: one line per alarm, tab-separated (row number, date and time,
// periodicity, sound, title, message with a line break shown as \n, key), or a JSON array.
std::string ListAlarms(const AlarmTable& table, bool json, const ListingWords& words);
// Alarm i's line of the text listing, with its line end.
std::string ListLine(const AlarmTable& table, int i, const ListingWords& words);

} // namespace belvarin
