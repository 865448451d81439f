#include "alarms/database/AlarmDatabase.h"

#include "alarms/Errors.h"
#include "alarms/files/AtomicFile.h"
#include "alarms/files/FileCopies.h"
#include "alarms/files/FileDescriptor.h"
#include "alarms/sound/SoundPlayer.h"
#include "alarms/table/AlarmTable.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace belvarin {

namespace fs = std::filesystem;

namespace {

// Keeps the damaged file's bytes in a new file beside it; returns its path, or empty on failure.
fs::path KeepDamagedCopy(const fs::path& database)
{
    fs::path copy;
    int error = 0;
    FileDescriptor f = NewCopyBeside(database, "damaged", copy, error);
    if (f.fd < 0)
        return {};
    bool written = true;
    const int readError = ReadRegularFile(
        database, {}, [&](std::string_view piece) { written = written && WriteAll(f.fd, piece, error); });
    if (readError != 0 || !written || ::fsync(f.fd) != 0) {
        ::unlink(copy.c_str());
        return {};
    }
    return copy;
}

// Two 64-bit hashes of the content, eight bytes at a time, with different mixing.
class ContentHash
{
public:
    void Add(std::string_view piece)
    {
        m_size += piece.size();
        const char* p = piece.data();
        std::size_t n = piece.size();
        for (; n >= 8; p += 8, n -= 8) {
            std::uint64_t w;
            std::memcpy(&w, p, 8);
            Mix(w);
        }
        std::uint64_t tail = static_cast<std::uint64_t>(n) << 56;
        std::memcpy(&tail, p, n);
        Mix(tail);
    }
    std::uint64_t Size() const { return m_size; }
    std::uint64_t A() const { return m_a ^ (m_a >> 29); }
    std::uint64_t B() const { return m_b ^ (m_b >> 32); }

private:
    void Mix(std::uint64_t w)
    {
        m_a = (m_a ^ w) * 0x9E3779B97F4A7C15ULL;
        m_a ^= m_a >> 31;
        m_b = ((m_b + w) << 27 | (m_b + w) >> 37) * 0xC2B2AE3D27D4EB4FULL + 0x165667B19E3779F9ULL;
    }

    std::uint64_t m_a = 0x243F6A8885A308D3ULL;
    std::uint64_t m_b = 0x13198A2E03707344ULL;
    std::uint64_t m_size = 0;
};

} // namespace

fs::path AlarmDatabasePath(const fs::path& programFolder)
{
    return programFolder / "Data" / "alarm.blv";
}

fs::path SoundFilePath(const fs::path& programFolder)
{
    return programFolder / "Data" / "sound.wav";
}

LoadResult LoadAlarmDatabase(AlarmTable& table, const fs::path& programFolder, SoundPlayer* player,
                             DatabaseHost& host)
{
    return LoadAlarmDatabase(table, PortableDataLocation(programFolder), player, host);
}

LoadResult LoadAlarmDatabase(AlarmTable& table, const DataLocation& location, SoundPlayer* player,
                             DatabaseHost& host)
{
    const fs::path& soundPath = location.soundFile;
    const fs::path& dbPath = location.databaseFile;

    if (player) {
        FileDescriptor sound(::open(soundPath.c_str(), O_RDONLY | O_CLOEXEC));
        if (sound.fd >= 0)
            player->SetChimeFile(soundPath.string());
    }

    RemoveLeftoverTemporaries(dbPath);

    std::optional<AlarmDatabaseParser> parser;
    parser.emplace(table);
    const int error = ReadRegularFile(
        dbPath, [&](const struct stat& st) { parser.emplace(table, static_cast<std::size_t>(st.st_size)); },
        [&](std::string_view piece) { parser->Feed(piece); });
    if (error != 0 && error != ENOENT) {
        // Nothing of a file that could not be read whole stays in the table.
        parser->Finish();
        for (int i = table.AlarmCount(); i-- > 0;)
            table.RemoveAlarm(i);
        throw UnreadableFileError(FileProblem(ErrorCode::CannotOpenFile, dbPath.string(), error));
    }
    if (parser->Finish() == LoadResult::Loaded)
        return LoadResult::Loaded;

    const fs::path copy = KeepDamagedCopy(dbPath);
    Problem damaged(ErrorCode::DatabaseDamaged);
    if (!copy.empty())
        damaged.subject = copy.string();
    else
        damaged.file = dbPath.string();
    host.ShowDatabaseError(damaged);
    bool emptied = false;
    if (!copy.empty()) {
        FileDescriptor f(::open(dbPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
        emptied = f.fd >= 0 && ::fsync(f.fd) == 0;
    }
    host.EndAfterDamagedDatabase(emptied);
    return LoadResult::Damaged;
}

bool SaveAlarmDatabaseIfChanged(AlarmTable& table, const DataLocation& location, SavedAlarmDatabase& last)
{
    Replacement plain;
    return SaveAlarmDatabaseIfChanged(table, location, last, plain);
}

bool SaveAlarmDatabaseIfChanged(AlarmTable& table, const DataLocation& location, SavedAlarmDatabase& last,
                                Replacement& replacement)
{
    const bool sameTable = last.saved && last.table == &table;
    if (sameTable && last.revision == table.Revision())
        return false;
    ContentHash hash;
    ForEachFilePiece(table, [&hash](std::string_view piece) { hash.Add(piece); });
    if (sameTable && last.size == hash.Size() && last.hashes[0] == hash.A() && last.hashes[1] == hash.B()) {
        last.revision = table.Revision();
        return false;
    }
    std::error_code ec;
    // Installed, a new user may have no ~/.local/share yet either.
    fs::create_directories(location.databaseFile.parent_path(), ec);
    if (!WriteFileAtomically(
            location.databaseFile,
            [&table](const std::function<void(std::string_view)>& put) { ForEachFilePiece(table, put); },
            replacement))
        return false;
    last = {true, &table, table.Revision(), hash.Size(), {hash.A(), hash.B()}};
    return true;
}

bool AlarmDatabaseChangedSince(const AlarmTable& table, const SavedAlarmDatabase& last)
{
    if (!last.saved || last.table != &table)
        return true;
    if (last.revision == table.Revision())
        return false;
    ContentHash hash;
    ForEachFilePiece(table, [&hash](std::string_view piece) { hash.Add(piece); });
    return last.size != hash.Size() || last.hashes[0] != hash.A() || last.hashes[1] != hash.B();
}

void NoteLoadedAlarmDatabase(const AlarmTable& table, std::uint64_t fileSize, SavedAlarmDatabase& last)
{
    ContentHash hash;
    ForEachFilePiece(table, [&hash](std::string_view piece) { hash.Add(piece); });
    if (hash.Size() == fileSize)
        last = {true, &table, table.Revision(), hash.Size(), {hash.A(), hash.B()}};
}

void NoteAlarmDatabaseContent(const AlarmTable& content, const AlarmTable& table, SavedAlarmDatabase& last)
{
    ContentHash hash;
    ForEachFilePiece(content, [&hash](std::string_view piece) { hash.Add(piece); });
    // No revision the table reaches: the next save compares the content.
    last = {true, &table, ~std::uint64_t{0}, hash.Size(), {hash.A(), hash.B()}};
}

void SaveAlarmDatabase(AlarmTable& table, const fs::path& programFolder)
{
    SaveAlarmDatabase(table, PortableDataLocation(programFolder));
}

void SaveAlarmDatabase(AlarmTable& table, const DataLocation& location)
{
    const fs::path& dbPath = location.databaseFile;
    std::error_code ec;
    // Installed, a new user may have no ~/.local/share yet either.
    fs::create_directories(dbPath.parent_path(), ec);
    WriteFileAtomically(
        dbPath, [&table](const std::function<void(std::string_view)>& put) { ForEachFilePiece(table, put); });
}

} // namespace belvarin
