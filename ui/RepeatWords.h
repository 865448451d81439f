#pragma once

#include "alarms/AlarmEdit.h"

#include <QString>

namespace belvarin {

// The editor's refusals in the user's language.
QString RefusalWords(EditOutcome outcome);

// A repeat's list label in the user's language: the fixed labels of the logic layer ("Daily",
// "Weekly", "Delete after execute", "Weekdays", ..., with " (off)" when paused) are translated; a
// composed label ("Every 2 weeks on Mon, Fri") stays as the logic layer writes it.
QString RepeatLabelWords(const QString& label);

} // namespace belvarin
