#pragma once

#include "alarms/sync/SyncedAlarm.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace belvarin {

// What the server held of one alarm when the two sides last agreed.
struct RecordedAlarm
{
    std::string href; // the resource's path on the server, decoded
    std::string etag;
    // false: a resource that makes no alarm here (an event in the past, a refused one); it is left
    // alone on the server and `alarm` means nothing.
    bool held = true;
    SyncedAlarm alarm;
    std::optional<Acknowledgement> lastAcknowledged; // the newest ACKNOWLEDGED seen or sent
    bool operator==(const RecordedAlarm&) const = default;
};

// An occurrence stopped here that has not gone up yet.
struct PendingAcknowledgement
{
    std::string syncId;
    Acknowledgement acknowledgement;
    bool operator==(const PendingAcknowledgement&) const = default;
};

// The sync's record of one collection: kept beside the alarm file by its caller, it is the base of
// the three-way comparison. It never holds the password.
struct SyncRecord
{
    std::string collectionUrl;
    std::string syncToken;                       // empty: the next round lists the whole collection
    std::map<std::string, RecordedAlarm> alarms; // by sync id
    std::vector<PendingAcknowledgement> pending;
    bool operator==(const SyncRecord&) const = default;
};

// A text of lines: "belvarin-sync-record 1", then "url", "token", "alarm" and "ack" lines whose
// fields are separated by tabs and %-escaped. Nothing when the text is not such a record.
std::string RecordText(const SyncRecord& record);
std::optional<SyncRecord> ReadRecordText(std::string_view text);

// The record at path: empty when there is none or it does not read (the next round starts afresh,
// which loses nothing: the server and the table are compared again). Saved atomically, readable by
// the owner only; a failed save raises CannotCreateFile and leaves the old record.
SyncRecord LoadRecord(const std::filesystem::path& path);
void SaveRecord(const std::filesystem::path& path, const SyncRecord& record);

} // namespace belvarin
