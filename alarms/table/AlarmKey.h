#pragma once

#include "alarms/commands/CommandProblem.h"

#include <string>
#include <string_view>

namespace belvarin {

class AlarmTable;

// A short name for alarm i that a script can keep while the list changes around it: eight letters
// made from the alarm's title, message, time of day, periodicity and sound, so that it stays the
// same while a recurring alarm moves on from date to date and while it is turned off and on. Alarms
// alike in all of these share it.
std::string AlarmKey(const AlarmTable& table, int i);

// Whether a word has the form of a key (it need not name an alarm).
bool IsAlarmKeyForm(std::string_view word);

// The alarm a command names, by its row as --list prints it (from 1, used when `key` is empty) or
// by its key: its index, or why there is none. A key that several alarms share is refused, since
// acting on either could be the wrong one.
struct ChosenAlarm
{
    int index = -1;
    CommandProblem problem; // none when an alarm was found
};
ChosenAlarm ChooseAlarm(const AlarmTable& table, int row, std::string_view key);

} // namespace belvarin
