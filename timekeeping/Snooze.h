#pragma once

#include "alarms/table/AlarmEdit.h"
#include "alarms/table/AlarmOptions.h"

#include <string>

namespace belvarin {

class AlarmTable;
class Clock;

// Snoozing the alarm on screen: a new "Delete after execute" alarm with its title, message and
// sound flag `minutes` of real time after the clock's current second, stored through the editor's rules like
// any alarm typed in (so it is listed, saved, editable and deletable). `message` is the stored
// message, as the alarm window was given it. A refused alarm (an old record without a title or a
// message) is not stored; the result says why. The copy keeps the fired alarm's own `options` but
// its time zone: its moment is the computer's local time.
EditResult SnoozeAlarm(AlarmTable& table, const std::string& title, const std::string& message, bool sound,
                       int minutes, const Clock& clock, const AlarmOptions& options = {});

// How long "Snooze" without a choice snoozes: the alarm's own length, else the remembered one.
int SnoozeMinutesFor(const AlarmOptions& options, int remembered);

} // namespace belvarin
