#pragma once

#include "alarms/repeats/RepeatDescription.h"
#include "alarms/repeats/RepeatRule.h"
#include "alarms/table/AlarmEdit.h"
#include "alarms/time/TextFormats.h"

#include <QString>

#include <optional>
#include <string_view>

namespace belvarin {

class AlarmTable;

// The editor's refusals in the user's language.
QString RefusalWords(EditOutcome outcome);

// A repeat's label in the user's language ("Daily", "Every 2 weeks on Mon, Fri", "Monthly on the
// last day until 31.12.2027", "Weekdays (off)"), the end written in the date format of `formats`.
QString RepeatWords(const RepeatDescription& description, const TextFormats& formats = {});
// The label of a periodicity line, as the list shows it; `occurrence` the alarm's stored moment, from
// which a rule's last occurrence that rings is found (alarms/repeats/RepeatDescription.h).
QString RepeatLineWords(std::string_view periodicityLine, const TextFormats& formats = {},
                        std::optional<WallSecond> occurrence = std::nullopt);
// The label of alarm `row` of the table, as the list shows it, in the table's formats.
QString AlarmRepeatWords(const AlarmTable& table, int row);
// The label of a rule, as the editor and its repeat dialog show it; `occurrence` one of its occurrences.
QString RepeatRuleWords(const RepeatRule& rule, std::optional<WallSecond> occurrence = std::nullopt);

} // namespace belvarin
