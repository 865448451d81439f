#pragma once

#include "alarms/Errors.h"
#include "alarms/database/AlarmDatabaseFormat.h"
#include "alarms/database/ContentHash.h"
#include "alarms/database/DataLocation.h"
#include "alarms/files/AtomicFile.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace belvarin {

class AlarmTable;
class SoundPlayer;

// What the load needs of the program when it finds a damaged file.
class DatabaseHost
{
public:
    virtual ~DatabaseHost() = default;
    // A modal error box saying that the file is damaged (ErrorCode::DatabaseDamaged): the copy kept
    // as its subject, or the file left as it was when no copy could be made.
    virtual void ShowDatabaseError(const Problem& damaged) = 0;
    // Sets ExitRequested and closes the main window. fileEmptied: the file now matches the empty
    // table (false when no copy could be kept, so the file was left alone).
    virtual void EndAfterDamagedDatabase(bool fileEmptied) = 0;
};

std::filesystem::path AlarmDatabasePath(const std::filesystem::path& programFolder);
std::filesystem::path SoundFilePath(const std::filesystem::path& programFolder);

// Fills the empty table from Data/alarm.blv and hands Data/sound.wav to the player when it opens.
// A missing file loads as an empty table; one that exists but cannot be read raises
// UnreadableFileError, CannotOpenFile. A damaged file is copied aside, emptied, reported, and the host ends
// the program.
LoadResult LoadAlarmDatabase(AlarmTable& table, const DataLocation& location, SoundPlayer* player,
                             DatabaseHost& host);
// The same for the Data/ folder of a portable copy.
LoadResult LoadAlarmDatabase(AlarmTable& table, const std::filesystem::path& programFolder,
                             SoundPlayer* player, DatabaseHost& host);

// Writes the whole table with WriteFileAtomically. Creates its folder when it is missing. Raises
// CannotCreateFile on failure.
void SaveAlarmDatabase(AlarmTable& table, const DataLocation& location);
void SaveAlarmDatabase(AlarmTable& table, const std::filesystem::path& programFolder);

// What the last successful save of a run wrote, so that a save can leave an unchanged file alone.
struct SavedAlarmDatabase
{
    bool saved = false;
    const AlarmTable* table = nullptr;
    std::uint64_t revision = 0; // the table's revision whose content was last compared
    std::uint64_t size = 0;     // the content: its size and its two hashes (ContentHash)
    std::uint64_t hashes[2] = {};
};

// SaveAlarmDatabase, unless what it would write is exactly what the last successful save with this
// state wrote; a table whose revision did not move is not even read. Returns whether it wrote.
bool SaveAlarmDatabaseIfChanged(AlarmTable& table, const DataLocation& location, SavedAlarmDatabase& last);
// The same, written as WriteFileAtomically writes with `replacement`: false too when its
// stillCurrent refused.
bool SaveAlarmDatabaseIfChanged(AlarmTable& table, const DataLocation& location, SavedAlarmDatabase& last,
                                Replacement& replacement);

// The bytes of a save taken from the table at one moment, to be hashed and written later, on any
// thread.
struct AlarmDatabaseSnapshot
{
    std::string bytes;
    std::vector<std::uint32_t> fieldSizes; // six per alarm, in the file's order
    std::uint64_t revision = 0;            // the table's revision they were taken at
    bool sameTable = false; // the table that `last` describes: an unchanged content is not written
    ContentDigest digest;   // set by HashSnapshot
};
// The bytes SaveAlarmDatabaseIfChanged would look at now: nothing when the table's revision did not
// move since `last`. room: a buffer of an earlier snapshot, whose memory is taken again.
std::optional<AlarmDatabaseSnapshot> SnapshotIfMoved(const AlarmTable& table, const SavedAlarmDatabase& last,
                                                     std::string room = {});
// Hashes the snapshot; returns whether a save writes it (its content is not what `last` says the last
// save wrote). Touches no table.
bool HashSnapshot(AlarmDatabaseSnapshot& snapshot, const SavedAlarmDatabase& last);
// Writes a snapshot as SaveAlarmDatabaseIfChanged writes (its folder made first); touches no table.
// Returns false when replacement.stillCurrent refused; raises CannotCreateFile on failure.
bool WriteAlarmDatabaseSnapshot(const DataLocation& location, const AlarmDatabaseSnapshot& snapshot,
                                Replacement& replacement);
// After a snapshot of `table` was written: `last` describes it as what the last save wrote.
void NoteSavedSnapshot(const AlarmTable& table, const AlarmDatabaseSnapshot& snapshot,
                       SavedAlarmDatabase& last);

// The digest (see ContentHash) of what the last successful save wrote.
inline ContentDigest SavedDigest(const SavedAlarmDatabase& last)
{
    return {last.size, last.hashes[0], last.hashes[1]};
}

// Whether SaveAlarmDatabaseIfChanged would write the table now.
bool AlarmDatabaseChangedSince(const AlarmTable& table, const SavedAlarmDatabase& last);

// After the start-up read `table` from a file of fileSize bytes: `last` describes it as what the file
// holds when it writes back to as many bytes (a file it would write otherwise is written by the next
// save), so that a table left as it was read is never written again, not even hashed.
void NoteLoadedAlarmDatabase(const AlarmTable& table, std::uint64_t fileSize, SavedAlarmDatabase& last);

// After the file was read again: `last` describes `content` as what the file holds, so that the next
// SaveAlarmDatabaseIfChanged of `table` writes only when the table's content differs from it.
void NoteAlarmDatabaseContent(const AlarmTable& content, const AlarmTable& table, SavedAlarmDatabase& last);

} // namespace belvarin
