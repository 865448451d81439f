#include "alarms/sync/ThreeWay.h"

namespace belvarin {

SyncStep CompareThreeWay(const SyncedAlarm* base, const SyncedAlarm* local, RemoteState remote,
                         const SyncedAlarm* remoteAlarm)
{
    const bool serverHolds = remote == RemoteState::Changed && remoteAlarm;
    if (remote == RemoteState::Unchanged && !base)
        remote = RemoteState::Removed; // nothing recorded is nothing on the server
    if (!base) {
        if (local && serverHolds)
            return *local == *remoteAlarm ? SyncStep::RecordServer : SyncStep::KeepBoth;
        if (local)
            return SyncStep::PutNew;
        return serverHolds ? SyncStep::TakeServer : SyncStep::None;
    }
    if (!local) {
        // A resource whose fields are as recorded changed only in its acknowledgement: no change
        // that a delete here could lose.
        if (remote == RemoteState::Unchanged || (serverHolds && *remoteAlarm == *base))
            return SyncStep::Delete;
        return serverHolds ? SyncStep::TakeServer : SyncStep::Forget;
    }
    switch (remote) {
    case RemoteState::Unchanged:
        return *local == *base ? SyncStep::None : SyncStep::Put;
    case RemoteState::Changed:
        if (!remoteAlarm) // an event that makes no alarm here: the local one stays as it is
            return *local == *base ? SyncStep::None : SyncStep::Put;
        if (*local == *remoteAlarm)
            return SyncStep::RecordServer;
        return *local == *base ? SyncStep::TakeServer : SyncStep::KeepBoth;
    case RemoteState::Removed:
        return *local == *base ? SyncStep::DeleteHere : SyncStep::PutNew;
    }
    return SyncStep::None;
}

} // namespace belvarin
