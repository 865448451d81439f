#pragma once

#include "alarms/sync/SyncReport.h"

#include <QString>

namespace belvarin {

// What a sync did or what stopped it, in the user's words: for the sync page, `--sync` and the
// notice of a conflict.

// What stopped a sync and what the user can do about it, with the report's detail; empty for a round
// that went through. A password in a URL of the detail is left out.
QString SyncProblemWords(const SyncReport& report);
// "2 sent, 1 deleted on the server; 3 received, 0 deleted here; 1 conflict": what went up and came
// down, and the conflicts and the changes still waiting when there are any.
QString SyncCountsWords(const SyncReport& report);
// The sync page's outcome of a round: its counts, or what stopped it and the counts below.
QString SyncOutcomeWords(const SyncReport& report);
// The notice of alarms changed on both sides: the local versions are kept as copies whose titles
// carry `mark`.
QString SyncConflictWords(int count, const QString& mark = QStringLiteral("(conflict)"));
// What an alarm window says when another computer stopped the occurrence it rings for.
QString StoppedElsewhereWords();
// A choice of the sync's interval: "Every 5 minutes".
QString SyncIntervalWords(int minutes);
// Why a calendar URL is not used, said under the field; empty for a usable URL or none. A URL that
// holds a password is refused as well, since the field's URL is stored in the preferences, and so is
// one that a server could not read (a port that is not a number). Blanks at its ends do not count.
QString SyncUrlProblemWords(const QString& url);

} // namespace belvarin
