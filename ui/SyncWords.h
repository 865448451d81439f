#pragma once

#include "alarms/sync/SyncReport.h"

#include <QString>

namespace belvarin {

// What a sync did or what stopped it, in the user's words: for the sync page, `--sync` and the
// notice of a conflict.
QString SyncProblemWords(const SyncReport& report);
// "2 sent, 1 received …": what went up and came down.
QString SyncCountsWords(const SyncReport& report);

} // namespace belvarin
