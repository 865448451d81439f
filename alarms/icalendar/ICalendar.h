#pragma once

#include "alarms/commands/CommandProblem.h"
#include "alarms/table/AlarmOptions.h"
#include "alarms/time/Calendar.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace belvarin {

class AlarmTable;

// The system's time zone as a name of the zone database ("Europe/Berlin"): from TZ, else
// /etc/timezone, else the target of the /etc/localtime link. Empty when none of them names one.
std::string SystemTimeZoneName();

// What the reader of an export should know: alarms left out, floating times.
struct ExportNote
{
    enum class Code
    {
        SystemZoneUnknown,   // the times are floating local time
        ZoneUnknown,         // `value`: the zone's name; the times are floating local time
        MomentUnreadable,    // alarm `row` ("title") is left out
        RepeatNotUnderstood, // alarm `row` ("title") is left out; `value`: its periodicity line
    };
    Code code = Code::SystemZoneUnknown;
    int row = 0; // from 1, as --list counts
    std::string title;
    std::string value;

    bool operator==(const ExportNote&) const = default;
};

struct CalendarExport
{
    std::string text; // one VCALENDAR, CR LF line ends
    int events = 0;   // the alarms written
    std::vector<ExportNote> notes;
};

// Every alarm as a VEVENT: DTSTART its stored moment (local wall-clock time in the zone `zoneName`,
// with that zone's VTIMEZONE; floating local time when the zone is empty or not known), its repeat
// as an RRULE, SUMMARY the title, DESCRIPTION the message, a VALARM at the start (and a second one
// with ACTION:AUDIO for an alarm with sound), and a UID that stays the same from one export to the
// next while the alarm keeps its title, message, repeat and sound. An alarm with a time zone of its
// own has DTSTART in that zone, with the zone's TZID and VTIMEZONE (UTC in UTC).
CalendarExport ExportCalendar(const AlarmTable& table, const std::string& zoneName);

// Why an event was skipped or refused.
struct ImportReason
{
    enum class Code
    {
        Cancelled,         // skipped: STATUS:CANCELLED
        AlreadyListed,     // skipped: the list holds it already
        InThePast,         // skipped: it lies entirely in the past
        ChangesOccurrence, // refused: RECURRENCE-ID
        NoStart,           // refused: no DTSTART
        StartUnreadable,   // refused: DTSTART does not read
        UnknownZone,       // refused: `value` is its TZID
        RepeatProperty,    // refused: `value` is RDATE, EXDATE or EXRULE
        ManyRules,         // refused: more than one RRULE
        RuleUnreadable,    // refused: the RRULE does not read
        RuleNotSupported,  // refused: `rule`
        TriggerUnreadable, // refused: the first reminder's TRIGGER does not read; `value` as written
        Edit,              // refused by the editor's rules: `edit`
    };
    bool refused = false; // else skipped
    std::string summary;  // the event's SUMMARY; empty: it is named by `number`
    int number = 0;       // the event's place in the file, from 1
    Code code = Code::Cancelled;
    std::string value;
    RuleProblem rule;
    EditOutcome edit = EditOutcome::Added;

    bool operator==(const ImportReason&) const = default;
};

enum class CalendarProblem
{
    None,
    NulByte,          // the text holds a NUL byte
    Utf16WithoutMark, // UTF-16 text that starts without its byte-order mark
    NoCalendar        // no BEGIN:VCALENDAR
};

struct CalendarImport
{
    int added = 0, skipped = 0, refused = 0;
    std::vector<ImportReason> reasons;               // one per event skipped or refused
    CalendarProblem problem = CalendarProblem::None; // when set, nothing was added

    bool operator==(const CalendarImport&) const = default;
};

// One VEVENT as read: the alarm it asks for, or why it is skipped or refused already.
struct CalendarEvent
{
    std::optional<ImportReason> reason;
    AlarmInput input;
    std::string periodicityLine; // stored instead of the input's periodicity when set
    AlarmOptions options;        // the alarm's own options the event names (ATTACH, X-BELVARIN-*)
    std::string timeZone;        // the alarm's zone: the event's TZID, or "UTC"; empty for local time
    std::string summary;         // the event's SUMMARY and place in the file, for a refusal to come
    int number = 0;
};

// A calendar text read into its events, without the table: the slow part of an import, which
// may run on any thread.
struct CalendarRead
{
    CalendarProblem problem = CalendarProblem::None;
    std::vector<CalendarEvent> events;
};

// Reads each VEVENT of the text: its alarm rings at the moment of its first VALARM's trigger or,
// without one, its start (09:00 for a date without a time), moved on to its first occurrence after
// `now`. Events entirely in the past and cancelled ones are skipped; events whose repeat is outside
// what Belvarin repeats are refused. Time linear in the text's length.
CalendarRead ReadCalendar(std::string_view text, WallSecond now);

// Adds the events read through the editor's rules (StoreAlarmInput); alarms the list already holds
// are skipped.
CalendarImport AddCalendarEvents(AlarmTable& table, const CalendarRead& read, WallSecond now);

// ReadCalendar, then AddCalendarEvents.
CalendarImport ImportCalendar(AlarmTable& table, std::string_view text, WallSecond now);

} // namespace belvarin
