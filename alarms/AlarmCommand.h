#pragma once

#include "alarms/Calendar.h"
#include "alarms/Periodicity.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace belvarin {

class AlarmTable;

// One change or question from the command line. The same command is run by the running program
// (it arrives over the single-instance channel) or, when none runs, by the command-line process
// itself; `RunAlarmCommand` does the work in both cases.
struct AlarmCommand
{
    enum class Kind
    {
        Add,
        List,
        Delete,
        Skip // a recurring alarm's next occurrence is left out
    };
    Kind kind = Kind::List;

    // Add. Exactly one of `at` (WHEN) and `in` (DURATION) is set; they are read against the
    // moment the command runs.
    std::string title;
    std::string message; // as typed: its line breaks are stored as 0x0B
    std::string at;
    std::string in;
    Periodicity periodicity = Periodicity::DeleteAfterExecute;
    bool sound = false;

    // List
    bool json = false;

    // Delete, Skip: a row number as the list prints it, from 1.
    int row = 0;

    bool operator==(const AlarmCommand&) const = default;
};

// What a command answers: the exit status and the texts for standard output and standard error.
struct CommandReply
{
    int status = 0;
    std::string out;
    std::string err;

    bool operator==(const CommandReply&) const = default;
};

inline constexpr int kCommandDone = 0;
inline constexpr int kCommandFailed = 1; // not saved, or no answer
inline constexpr int kCommandUsage = 2;  // bad usage, or refused by the editor's rules

// What makes the command unusable whatever the table holds (a WHEN or DURATION that does not read,
// a title or message past the editor's limits, a row number below 1), or an empty text.
std::string UsageProblem(const AlarmCommand& command);

// Applies the command to the table and answers it; `now` is the current second. A command that
// changed the table calls `save` before answering; whatever `save` raises makes the answer a
// failure that names it. Refusals change nothing and answer with the editor's messages.
CommandReply RunAlarmCommand(AlarmTable& table, const AlarmCommand& command, WallSecond now,
                             const std::function<void()>& save);

} // namespace belvarin
