#pragma once

#include "alarms/time/Calendar.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
    // The mark of an alarm whose moment has passed without it ringing (no program ran then).
    std::string missed;
};

// One alarm as typed answers give it: its key, title and message (a stored line break as '\n'), its
// moment as ISO text (YYYY-MM-DDTHH:MM:SS, with the UTC offset when the clocks read it twice; the
// stored date and time as they are, space-separated, when they do not read), its stored periodicity
// line and that line's label, whether it plays the sound and whether it is on.
struct ListedAlarm
{
    std::string key;
    std::string title;
    std::string message;
    std::string moment;
    std::string repeat;
    std::string label;
    bool sound = false;
    bool enabled = false;

    bool operator==(const ListedAlarm&) const = default;
};
ListedAlarm ListedAlarmOf(const AlarmTable& table, int i, const ListingWords& words);
std::vector<ListedAlarm> ListedAlarms(const AlarmTable& table, const ListingWords& words);

// The alarms as `--list` prints them: one line per alarm, tab-separated (row number, date and time,
// periodicity, sound, title, message with a line break shown as \n, key), or a JSON array.
// With `now`, an alarm that would ring but whose moment is not after now is marked as missed: the
// word after the key, and "missed" in JSON (true or false); the catch-up at the program's start
// moves it on and tells of it.
std::string ListAlarms(const AlarmTable& table, bool json, const ListingWords& words,
                       std::optional<LocalMoment> now = std::nullopt);
// Alarm i's line of the text listing, with its line end.
std::string ListLine(const AlarmTable& table, int i, const ListingWords& words,
                     std::optional<LocalMoment> now = std::nullopt);
// Whether alarm i is missed at `now`, as the listing marks it.
bool AlarmMissed(const AlarmTable& table, int i, LocalMoment now);

} // namespace belvarin
