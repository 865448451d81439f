#pragma once

#include <string>

namespace belvarin {

class AlarmTable;

// The alarms as `--list` prints them: one line per alarm, tab-separated (row number, date and time,
// periodicity, sound, title, message with a line break shown as \n, key), or a JSON array.
std::string ListAlarms(const AlarmTable& table, bool json);
// Alarm i's line of the text listing, with its line end.
std::string ListLine(const AlarmTable& table, int i);

} // namespace belvarin
