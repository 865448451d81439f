#pragma once

#include "alarms/commands/CommandProblem.h"

#include <QString>

namespace belvarin {

// Why a repeat rule is not taken, in the user's language: "a rule without FREQ", or the rule's part
// itself ("FREQ=HOURLY", "BYSETPOS") where that says it.
QString RuleProblemWords(const RuleProblem& problem);

} // namespace belvarin
