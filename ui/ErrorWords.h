#pragma once

#include "alarms/Errors.h"
#include "alarms/time/TextFormats.h"
#include "timekeeping/CatchUp.h"

#include <QString>

#include <exception>
#include <vector>

namespace belvarin {

// The logic's errors and warnings in the user's language.
QString ProblemWords(const Problem& problem);
// Each problem in turn, a line apart.
QString ErrorWords(const std::vector<Problem>& problems);
QString ErrorWords(const BelvarinError& error);
// Anything raised: a BelvarinError's words, or the what() of another exception.
QString ErrorWords(const std::exception& error);

// The notice of missed alarms: the text, and the full list for its details when the text leaves
// some out (else empty).
struct MissedAlarmsWords
{
    QString text;
    QString details;
};
MissedAlarmsWords NoticeWords(const MissedAlarmsNotice& notice, const TextFormats& formats);

} // namespace belvarin
