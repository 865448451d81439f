#pragma once

#include "alarms/DataLocation.h"

#include <filesystem>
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
    // A modal error box with the given text.
    virtual void ShowDatabaseError(const std::string& text) = 0;
    // Sets ExitRequested and closes the main window. fileEmptied: the file now matches the empty
    // table (false when no copy could be kept, so the file was left alone).
    virtual void EndAfterDamagedDatabase(bool fileEmptied) = 0;
};

// The folder of the running executable; never the current directory.
std::filesystem::path ExecutableFolder();
std::filesystem::path AlarmDatabasePath(const std::filesystem::path& programFolder);
std::filesystem::path SoundFilePath(const std::filesystem::path& programFolder);

// The reading rules of the file: a line ends at CR LF, CR or LF; a NUL byte ends the content; a last
// line without an end counts; the final line end starts no further line.
std::vector<std::string> SplitFileLines(std::string_view bytes);

enum class LoadResult
{
    Loaded,
    Damaged
};

// Fills the empty table from Data/alarm.blv and hands Data/sound.wav to the player when it opens.
// A missing file loads as an empty table; one that exists but cannot be read raises
// "Cannot open file %s". A file whose line count is not a multiple of six is copied aside, emptied,
// reported, and the host ends the program.
LoadResult LoadAlarmDatabase(AlarmTable& table, const DataLocation& location, SoundPlayer* player,
                             DatabaseHost& host);
// The same for the Data/ folder of a portable copy.
LoadResult LoadAlarmDatabase(AlarmTable& table, const std::filesystem::path& programFolder,
                             SoundPlayer* player, DatabaseHost& host);

// Writes the whole table: six CR LF lines per alarm, through a temporary file renamed over the old
// one, so that a failed or interrupted save leaves the previous file whole. Creates its folder when it
// is missing. Raises "Cannot create file %s" on failure. Cache is empty afterwards in every case.
void SaveAlarmDatabase(AlarmTable& table, const DataLocation& location);
void SaveAlarmDatabase(AlarmTable& table, const std::filesystem::path& programFolder);

// Writes bytes to path atomically (temporary file in the same folder, flushed, renamed over path).
// Raises "Cannot create file %s".
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

} // namespace belvarin
