#pragma once

#include "alarms/table/AlarmEdit.h"

#include <string>

namespace belvarin {

class AlarmTable;
class Clock;

// Snoozing the alarm on screen: a new "Delete after execute" alarm with its title, message and
// sound flag `minutes` of real time after the clock's current second, stored through the editor's rules like
// any alarm typed in (so it is listed, saved, editable and deletable). `message` is the stored
// message, as the alarm window was given it. A refused alarm (an old record without a title or a
// message) is not stored; the result says why.
EditResult SnoozeAlarm(AlarmTable& table, const std::string& title, const std::string& message, bool sound,
                       int minutes, const Clock& clock);

} // namespace belvarin
