#pragma once

#include "alarms/repeats/Periodicity.h"
#include "alarms/time/Calendar.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace belvarin {

class AlarmTable;

// The limits of a title and a message, in characters: code points, what a user counts, whatever
// their length in UTF-8 or UTF-16. StoreAlarmInput refuses more; the editor takes no more while
// typing, and the command line says so before anything else.
inline constexpr int kTitleLimit = 30;
inline constexpr int kMessageLimit = 230;
// The characters of a UTF-8 text as the limits count them (a byte that starts no sequence counts
// as one).
int CharacterCount(std::string_view text);

// One alarm as a user enters it: in the editor, or from a command line.
struct AlarmInput
{
    std::string title;   // one line: a CR or LF in it is refused
    std::string message; // as typed; its line breaks are stored as 0x0B
    int day = 0;         // days since 30 December 1899
    int secondOfDay = 0;
    std::optional<Periodicity> periodicity; // none chosen
    // A periodicity line of any repeat (alarms/repeats/RepeatRule.h, "RRULE:..."); when set it is stored
    // instead of `periodicity`.
    std::string repeatLine;
    bool sound = false;
    // The moment is the second pass of an hour the clocks go through twice (a duration from now).
    bool laterPass = false;
    // A copy of a stored alarm (a snooze): stored as it is, even when a hand-edited file gave it
    // more than the limits.
    bool copiesStoredAlarm = false;
    // For a modify: what the user left as the editor showed it. Such a field keeps the stored
    // alarm's bytes, whatever their encoding (an editor shows a Latin-1 byte as U+FFFD, and only the
    // first characters of a field past the limits), and is not held to the rules again.
    struct Unchanged
    {
        bool title = false, message = false, moment = false, repeat = false, sound = false;
    } unchanged;
};

enum class EditOutcome
{
    Passed, // the date and time together are not after now
    NoTitle,
    NoMessage,
    NulCharacter,     // a NUL byte in the title or the message, which no alarm file can hold
    LineBreakInTitle, // a title is one line of the alarm file
    ControlCharacter, // C0 (but the message's line breaks), DEL or C1: it would steer a terminal
    TitleTooLong,     // more than kTitleLimit characters
    MessageTooLong,   // more than kMessageLimit characters
    Added,
    Replaced
};

// The limits held to a typed title and a typed message (none: not typed, kept as stored), in the
// editor's order: the one check of StoreAlarmInput, which a command makes before anything else too.
std::optional<EditOutcome> LimitRefusal(std::optional<std::string_view> title,
                                        std::optional<std::string_view> message);

struct EditResult
{
    EditOutcome outcome;
    int index = -1; // the alarm's place in the table when it was stored
};

// Checks the input in the editor's order (the moment must lie after now, then a title, then a
// message, then the limits of each, then the characters no alarm may hold) and stores it. This is the one
// rule for every way an alarm comes in (the editor, a command, the socket, an import). `target` is the id of
// the alarm a modify was opened on: that alarm is replaced wherever it has moved meanwhile, keeping its
// periodicity code when none is chosen (its row then shows an empty label until the next rebuild), and the
// bytes of each field the input marks unchanged; a modify that changes no byte leaves the table as it was.
// Without a target, or when the target is gone, the input is appended, as daily when no periodicity is
// chosen, so that nothing typed is lost. beforeChange runs once the input is accepted, before the table
// changes.
EditResult StoreAlarmInput(AlarmTable& table, const AlarmInput& input, std::optional<std::uint64_t> target,
                           LocalMoment now, const std::function<void()>& beforeChange = {});

} // namespace belvarin
