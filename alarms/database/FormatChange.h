#pragma once

#include "alarms/time/TextFormats.h"

namespace belvarin {

class AlarmTable;

// Brings the date and time texts of a freshly loaded table into the current formats. written: the
// formats the file was written with. When they differ from the current ones, every text that reads
// with them is rewritten in the current ones; one that reads only with the current ones is kept (a
// save may have written the file after its formats were last remembered). Dates read in their
// two-digit form are rewritten with four digits in any case. Texts that read with neither stay as
// they are, for the start-up check to report. Returns the number of texts rewritten. current: the
// table's own formats.
int RewriteInCurrentFormats(AlarmTable& table, const TextFormats& written);
// The same into `current`, which the table takes as its formats.
int RewriteInCurrentFormats(AlarmTable& table, const TextFormats& written, const TextFormats& current);

} // namespace belvarin
