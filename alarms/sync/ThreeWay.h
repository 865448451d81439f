#pragma once

#include "alarms/sync/SyncedAlarm.h"

namespace belvarin {

// Where the server's resource of an alarm stands against the record.
enum class RemoteState
{
    Unchanged, // its ETag is the recorded one
    Changed,   // new or changed since the record: `remote` holds what it is now
    Removed,   // gone from the collection (or never there)
};

// What a round does with one alarm.
enum class SyncStep
{
    None,         // both sides as recorded, or neither holds it
    Put,          // the local change goes up with If-Match on the recorded ETag
    PutNew,       // goes up as a new resource (If-None-Match: *)
    Delete,       // deleted here: DELETE with If-Match
    TakeServer,   // the server's version replaces (or adds, or brings back) the local one
    RecordServer, // both sides changed to the same: only the record moves on
    DeleteHere,   // deleted on the server and unchanged here: deleted here too
    KeepBoth,     // changed differently on both sides: the server's applied, the local kept as a copy
    Forget,       // deleted on both sides: the record lets it go
};

// The three-way comparison of one alarm: the recorded version (`base`, none: never synced), the
// local one (none: not in the table) and the server's. A delete against a change keeps the change;
// a resource changed only in its acknowledgement is no change.
SyncStep CompareThreeWay(const SyncedAlarm* base, const SyncedAlarm* local, RemoteState remote,
                         const SyncedAlarm* remoteAlarm);

} // namespace belvarin
