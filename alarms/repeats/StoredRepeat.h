#pragma once

#include "alarms/repeats/RepeatRule.h"
#include "alarms/repeats/RuleProblem.h"
#include "alarms/time/Calendar.h"

#include <optional>
#include <string>
#include <string_view>

namespace belvarin {

// The periodicity line of the alarm file, read in this one place for every part of the program.
//
// "0", "1" and "2" are daily, weekly and delete after execute, as they always were; any other rule
// is "RRULE:" and its text; "off:" before either pauses the alarm. Any other text is kept as it is.

inline constexpr std::string_view kRulePrefix = "RRULE:";
inline constexpr std::string_view kOffPrefix = "off:";
// A "+" before "0", "1", "2" or a rule (after "off:"): the stored moment is the second pass of an
// hour the clocks go through twice, whose date and time texts are the same for both passes; the
// occurrences after it are where the line alone puts them. Older readers take "+0", "+1" and "+2"
// as the integers at start-up (moved on or deleted when overdue) and as no exact code when they
// fire (fired and kept), "+RRULE:" as a text that names no code (fired and kept, reported at start),
// so none loses the alarm.
inline constexpr char kLaterPassMark = '+';
inline constexpr std::string_view kLaterPassOnce = "+2";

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
    bool laterPass = false; // the stored moment is the second pass of a repeated hour (kLaterPassMark)
    RepeatRule rule;        // Kind::Rule
    RuleProblem problem;    // Kind::Unknown: what does not read
};

StoredRepeat ReadStoredRepeat(std::string_view periodicityLine);
// "0" / "1" for a rule that is plain daily or weekly, "RRULE:..." for any other; "off:" when paused.
std::string StoredRepeatLine(const RepeatRule& rule, bool enabled = true);
std::string WithEnabled(std::string_view periodicityLine, bool enabled);

// Whether an alarm with this line fires when its moment comes: not when paused or unknown.
bool StoredRepeatFires(std::string_view periodicityLine);
// Whether the line's stored moment is meant for the second pass of a repeated hour.
bool MeansLaterPass(std::string_view periodicityLine);
// The line with or without the mark of the second pass; a line that names no code or rule stays.
std::string WithLaterPass(std::string_view periodicityLine, bool laterPass);

// The name `--list --json` gives a periodicity line, for scripts to key on: the three names of
// the codes (a code that names none is deleted after execute), "Rule" for a repeat rule, "Unknown"
// for a line that does not read; a paused alarm keeps its repeat's name. The words a user reads
// come from ui/RepeatWords.
std::string PeriodicityLabel(std::string_view periodicityLine);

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
// A new alarm's first occurrence at or after `chosen`, with the line to store: one a gap moves
// keeps the chosen time of day in its line, so that the next ones come at that time again.
std::optional<StoredOccurrence> FirstStoredOccurrence(const RepeatRule& rule, WallSecond chosen,
                                                      bool enabled = true);
// The first moment of a new alarm with a rule chosen at `chosen` when it is `now`: the rule's first
// occurrence at or after `chosen`, or, when that is not after now, the rule's next occurrence after
// now counted from it (`passed` then says so, for the editor to show the date it chose).
struct RuleStart
{
    StoredOccurrence first;
    bool passed = false;
};
std::optional<RuleStart> FirstStoredOccurrenceAhead(const RepeatRule& rule, WallSecond chosen, WallSecond now,
                                                    bool enabled = true);
// A new alarm with a daily or weekly code at `chosen`: there, or past a gap that swallows it with
// the line that keeps its time; nullopt for another line.
std::optional<StoredOccurrence> StoredCodeAt(std::string_view periodicityLine, WallSecond chosen);
std::optional<StoredOccurrence> NextStoredOccurrence(std::string_view periodicityLine, WallSecond occurrence,
                                                     WallSecond after);
// The same for an alarm with a time zone (an IANA name): `occurrence`, `after` and the answer are
// local time, the repeat steps on the zone's clock, so that a 09:00 New York weekly rule stays at
// 09:00 there across both zones' clock changes. An empty or unknown zone is the local one.
std::optional<StoredOccurrence> NextStoredOccurrence(std::string_view periodicityLine, WallSecond occurrence,
                                                     WallSecond after, const std::string& zone);

} // namespace belvarin
