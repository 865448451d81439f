#pragma once

#include "alarms/Calendar.h"
#include "alarms/CommandProblem.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace belvarin {

enum class Frequency
{
    Daily,
    Weekly,
    Monthly,
    Yearly
};

// The part of an iCalendar recurrence rule (RFC 5545 RRULE) that alarms use. Occurrences are local
// wall-clock moments at one time of day.
struct RepeatRule
{
    Frequency frequency = Frequency::Daily;
    int interval = 1;
    std::vector<int> weekdays; // BYDAY without ordinal, 0 = Monday .. 6 = Sunday
    std::vector<std::pair<int, int>>
        ordinalWeekdays;        // MONTHLY BYDAY with ordinal: {1, 0} = 1MO, {-1, 4} = -1FR
    std::vector<int> monthDays; // BYMONTHDAY, -1 = the last day
    std::vector<int> months;    // BYMONTH, 1..12
    std::optional<int> until;   // UNTIL as a day number (alarms/Calendar.h), inclusive
    // BYHOUR, BYMINUTE, BYSECOND as one second of the day: the time of every occurrence. Without it,
    // the time of day of the occurrence the rule is counted from. The alarm file carries it only while
    // the stored occurrence is one that a daylight-saving gap moved, so that the next ones keep the
    // time the user chose.
    std::optional<int> timeOfDay;
    bool operator==(const RepeatRule&) const = default;
};

struct RuleParse
{
    std::optional<RepeatRule> rule;
    RuleProblem problem; // when no rule: the part outside the subset or that does not read
};

// An RRULE value without the "RRULE:" prefix. COUNT becomes the UNTIL of its last occurrence counted
// from `start`. Lists come back sorted, without repeats.
RuleParse ParseRepeatRule(std::string_view text, WallSecond start);
// The canonical text, without the prefix, e.g. "FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR".
std::string RepeatRuleText(const RepeatRule& rule);
// The first occurrence strictly after `after` of the rule whose occurrence `start` is (local
// wall-clock seconds); nullopt when the rule has ended. An occurrence that falls into a
// daylight-saving gap of the local time zone comes at the same offset past the gap.
std::optional<WallSecond> NextOccurrence(const RepeatRule& rule, WallSecond start, WallSecond after);

// What a repeat's label says, as codes and values; ui/ puts it into words. It reads as the kind,
// then the `on` part, then the months, the end and whether the alarm is off, e.g. "Every 2 weeks" +
// "on Mon, Fri" + "in Jan" + "until 2027-12-31" + "(off)".
struct RepeatDescription
{
    enum class Kind
    {
        Daily, // these four by the rule's frequency: "every N days" ... with an interval above 1
        Weekly,
        Monthly,
        Yearly,
        Weekdays, // Monday to Friday of every week
        Weekends,
        Days, // the days of `weekdays` of every week
        DeleteAfterExecute,
        Unknown // a rule that does not read: the alarm never fires
    };
    enum class On
    {
        Nothing,
        LastDay,   // the last day of the month
        MonthDays, // `monthDays`
        Positions, // `positions` in the month
        Weekdays,  // Monday to Friday
        Weekends,
        Days, // `weekdays`
        Dates // `dates` in the year
    };
    Kind kind = Kind::DeleteAfterExecute;
    int interval = 1;
    On on = On::Nothing;
    std::vector<int> weekdays;                  // 0 = Monday .. 6 = Sunday
    std::vector<int> monthDays;                 // 1..31, -1 = the last day
    std::vector<std::pair<int, int>> positions; // {1..5 or -1..-5, weekday}: {-2, 4} = second last Friday
    std::vector<std::pair<int, int>> dates;     // {month 1..12, day 1..31 or -1 = its last day}
    std::vector<int> months;                    // 1..12
    std::optional<int> until;                   // a day number (alarms/Calendar.h)
    bool enabled = true;
    bool operator==(const RepeatDescription&) const = default;
};

// A rule's description, as the editor and its repeat dialog show it.
RepeatDescription DescribeRule(const RepeatRule& rule);
// The description of a periodicity line (below), as the list shows it: "0", "1" and "2" as always,
// a code that names none as deleted after execute, a rule that does not read as unknown.
RepeatDescription DescribeRepeat(std::string_view periodicityLine);

// ---- The periodicity line of the alarm file ----
//
// "0", "1" and "2" are daily, weekly and delete after execute, as they always were; any other rule
// is "RRULE:" and its text; "off:" before either pauses the alarm. Any other text is kept as it is.

inline constexpr std::string_view kRulePrefix = "RRULE:";
inline constexpr std::string_view kOffPrefix = "off:";

struct StoredRepeat
{
    enum class Kind
    {
        Daily,   // "0"
        Weekly,  // "1"
        Once,    // "2"
        Rule,    // "RRULE:..." that reads
        Unknown, // "RRULE:..." that does not read, or is outside the subset: never fires
        Other    // any other text: fires and stays, as such codes always did
    };
    Kind kind = Kind::Other;
    bool enabled = true;
    RepeatRule rule;     // Kind::Rule
    RuleProblem problem; // Kind::Unknown: what does not read
};

StoredRepeat ReadStoredRepeat(std::string_view periodicityLine);
// "0" / "1" for a rule that is plain daily or weekly, "RRULE:..." for any other; "off:" when paused.
std::string StoredRepeatLine(const RepeatRule& rule, bool enabled = true);
std::string WithEnabled(std::string_view periodicityLine, bool enabled);

// Whether an alarm with this line fires when its moment comes: not when paused or unknown.
bool StoredRepeatFires(std::string_view periodicityLine);

// The next occurrence of an alarm with this line strictly after `after`, `occurrence` being the one
// stored: daily and weekly by whole days as always, a rule by the rule. nullopt for a one-off alarm,
// an ended rule, and a line that names no repeat.
std::optional<WallSecond> NextOccurrence(std::string_view periodicityLine, WallSecond occurrence,
                                         WallSecond after);

// The same, with the line to store beside the new occurrence (a rule keeps its time of day in it
// while the new occurrence is one a daylight-saving gap moved).
struct StoredOccurrence
{
    WallSecond moment = 0;
    std::string periodicityLine;
};
std::optional<StoredOccurrence> NextStoredOccurrence(std::string_view periodicityLine, WallSecond occurrence,
                                                     WallSecond after);

// ---- The --repeat argument ----

struct RepeatArgument
{
    std::optional<RepeatRule> rule;
    CommandProblem problem; // none when the text reads
};
// "daily", "weekly", "weekdays", "weekends", "mon,wed,fri", "monthly", "yearly",
// "every N days|weeks|months|years", or an RRULE text with or without "RRULE:". COUNT is counted
// from `start`.
RepeatArgument ReadRepeatArgument(std::string_view text, WallSecond start);
// "YYYY-MM-DD" as a day number.
std::optional<int> ReadUntilArgument(std::string_view text);

// How a new alarm repeats, from what a command gives: `repeat` as --repeat takes it (empty: the
// periodicity line `line`, "0", "1" or "2"), `until` as --until takes it (empty: none), `start` the
// moment asked for. With a rule the alarm goes to its first occurrence at or after `start`.
struct NewAlarmRepeat
{
    std::string periodicityLine;
    WallSecond moment = 0;
    CommandProblem problem; // none when it reads
};
NewAlarmRepeat ReadNewAlarmRepeat(std::string_view repeat, std::string_view until, std::string_view line,
                                  WallSecond start);

} // namespace belvarin
