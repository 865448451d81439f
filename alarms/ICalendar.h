#pragma once

#include "alarms/Calendar.h"

#include <string>
#include <string_view>
#include <vector>

namespace belvarin {

class AlarmTable;

// The system's time zone as a name of the zone database ("Europe/Berlin"): from TZ, else
// /etc/timezone, else the target of the /etc/localtime link. Empty when none of them names one.
std::string SystemTimeZoneName();

struct CalendarExport
{
    std::string text;               // one VCALENDAR, CR LF line ends
    int events = 0;                 // the alarms written
    std::vector<std::string> notes; // what the reader should know: alarms left out, floating times
};

// Every alarm as a VEVENT: DTSTART its stored moment (local wall-clock time in the zone `zoneName`,
// with that zone's VTIMEZONE; floating local time when the zone is empty or not known), its repeat
// as an RRULE, SUMMARY the title, DESCRIPTION the message, a VALARM at the start (and a second one
// with ACTION:AUDIO for an alarm with sound), and a UID that stays the same from one export to the
// next while the alarm keeps its title, message, repeat and sound.
CalendarExport ExportCalendar(const AlarmTable& table, const std::string& zoneName);

struct CalendarImport
{
    int added = 0, skipped = 0, refused = 0;
    std::vector<std::string> reasons; // one line per event skipped or refused, saying which and why
    std::string problem;              // set when the text holds no calendar at all; nothing was added
};

// Adds each VEVENT of the text through the editor's rules (StoreAlarmInput), at the moment of its
// first VALARM's trigger or, without one, its start (09:00 for a date without a time), moved on to
// its first occurrence after `now`. Events entirely in the past, cancelled ones and alarms the list
// already holds are skipped; events whose repeat is outside what Belvarin repeats are refused.
CalendarImport ImportCalendar(AlarmTable& table, std::string_view text, WallSecond now);

// "Added 2, skipped 1, refused 0." and the reasons, one a line.
std::string ImportReport(const CalendarImport& import);

} // namespace belvarin
