#pragma once

#include "alarms/repeats/RuleProblem.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace belvarin {

// The program's messages about what went wrong. The logic names them by these codes and their
// values; ui/ErrorWords says them in the user's language.
enum class ErrorCode
{
    CannotOpenFile,          // "Cannot open file %s": subject the path, with the system's reason
    CannotCreateFile,        // "Cannot create file %s": subject the path, with the system's reason
    NotAnInteger,            // "'%s' is not a valid integer value": subject the text
    NotADate,                // "'%s' is not a valid date"
    NotATime,                // "'%s' is not a valid time"
    NotADateAndTime,         // "'%s' is not a valid date and time"
    IndexOutOfBounds,        // "List index out of bounds (%d)": subject the index
    InvalidDataType,         // "Invalid data type for '%s'": subject the value's name
    FailedToSetData,         // "Failed to set data for '%s'": subject the value's name; file and reason
                             // when the start-up entry could not be written
    ChangesNotSaved,         // the alarm file could not be read: what is changed now is not saved
    UnsupportedRepeat,       // subject the periodicity line, reason what does not read
    DatabaseDamaged,         // subject the copy kept beside it, or file when none could be made
    OutsideVersionDamaged,   // the alarm file holds no alarms since another program wrote it;
                             // subject the copy of it
    OutsideChangesNotJoined, // some of the program's changes lost to another program's; subject
                             // the copy of the program's own version
    AlarmFilePlaceTaken,     // something that is no file (a folder) is where the alarm file belongs:
                             // file the alarm file, subject the copy the alarms are kept in
    Unexpected,              // anything else that was raised: reason its what()
};

// One message: its code and the values it names.
struct Problem
{
    Problem() = default;
    Problem(ErrorCode c, std::string s = {}) : code(c), subject(std::move(s)) {}

    ErrorCode code = ErrorCode::Unexpected;
    std::string subject;              // the path, the text that did not read, the value's name, the index
    int systemError = 0;              // the errno that says why, 0 when none is told
    std::string file;                 // the file a write failed on, where the subject is not one
    std::string reason;               // why, in another library's words, where no errno says it
    std::optional<std::string> alarm; // the title of the alarm it is about
    std::optional<RuleProblem> rule;  // UnsupportedRepeat: what of the rule does not read

    bool operator==(const Problem&) const = default;
};

// The code's name, for logs and test output.
std::string_view ErrorCodeName(ErrorCode code);
// A line for a log: the code's name and the values, never shown to the user.
std::string LogText(const Problem& problem);
std::string LogText(const std::vector<Problem>& problems);

// Every error the logic raises: one problem or several (a settings save names each value that
// failed). what() is the log text.
class BelvarinError : public std::runtime_error
{
public:
    explicit BelvarinError(Problem problem);
    explicit BelvarinError(std::vector<Problem> problems);

    const std::vector<Problem>& Problems() const { return m_problems; }
    // The first problem's code: most errors carry one.
    ErrorCode Code() const { return m_problems.front().code; }
    const std::string& Subject() const { return m_problems.front().subject; }

private:
    std::vector<Problem> m_problems;
};

// A file that exists but cannot be read. What was meant to be loaded from it stays unloaded, so the
// file is never written over in that run.
class UnreadableFileError : public BelvarinError
{
public:
    using BelvarinError::BelvarinError;
};

// The problems an exception stands for: a BelvarinError's own, or one Unexpected with its what().
std::vector<Problem> ProblemsOf(const std::exception& e);

[[noreturn]] void RaiseError(ErrorCode code, std::string subject);
// A file operation that failed with the system's error number.
Problem FileProblem(ErrorCode code, std::string path, int systemError);

} // namespace belvarin
