#pragma once

// The command runner's codes as a failing test prints them, and the listing's English words as
// the command line's English output has them.
#include "alarms/commands/AlarmCommand.h"

#include <ostream>

namespace belvarin {

inline void PrintTo(const RuleProblem& p, std::ostream* os)
{
    *os << "RuleProblem{" << static_cast<int>(p.code) << ", \"" << p.part << "\"}";
}

inline void PrintTo(const CommandProblem& p, std::ostream* os)
{
    *os << "CommandProblem{" << static_cast<int>(p.code) << ", {";
    for (const std::string& v : p.values)
        *os << "\"" << v << "\" ";
    *os << "}, edit " << static_cast<int>(p.edit) << ", ";
    PrintTo(p.rule, os);
    *os << "}";
}

inline void PrintTo(const ImportReason& r, std::ostream* os)
{
    *os << "ImportReason{" << (r.refused ? "refused" : "skipped") << " \"" << r.summary << "\" " << r.number
        << ", code " << static_cast<int>(r.code) << ", \"" << r.value << "\", edit "
        << static_cast<int>(r.edit) << ", ";
    PrintTo(r.rule, os);
    *os << "}";
}

inline void PrintTo(const ExportNote& n, std::ostream* os)
{
    *os << "ExportNote{" << static_cast<int>(n.code) << ", " << n.row << ", \"" << n.title << "\", \""
        << n.value << "\"}";
}

namespace test {

// The listing with each alarm's periodicity line in brackets where the user reads its words: what
// the runner stored shows exactly; the words themselves are the windows' (tests/ui/RepeatWordsTest).
inline ListingWords EnglishListingWords()
{
    return {[](std::string_view line, std::optional<WallSecond>) { return "[" + std::string(line) + "]"; },
            "sound", "silent", "missed"};
}

} // namespace test
} // namespace belvarin
