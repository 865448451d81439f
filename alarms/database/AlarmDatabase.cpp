#include "alarms/database/AlarmDatabase.h"

#include "alarms/Errors.h"
#include "alarms/database/ContentHash.h"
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

ContentDigest DigestOfFile(const AlarmTable& table)
{
    ContentHash hash;
    ForEachFileBlock(table, [&hash](std::string_view block) { hash.Add(block); });
    return hash.Digest();
}

bool SameContent(const SavedAlarmDatabase& last, const ContentDigest& digest)
{
    return last.size == digest.size && last.hashes[0] == digest.a && last.hashes[1] == digest.b;
}

SavedAlarmDatabase Saved(const AlarmTable& table, std::uint64_t revision, const ContentDigest& digest)
{
    return {true, &table, revision, digest.size, {digest.a, digest.b}};
}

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
    const ContentDigest digest = DigestOfFile(table);
    if (sameTable && SameContent(last, digest)) {
        last.revision = table.Revision();
        return false;
    }
    std::error_code ec;
    // Installed, a new user may have no ~/.local/share yet either.
    fs::create_directories(location.databaseFile.parent_path(), ec);
    if (!WriteFileAtomically(
            location.databaseFile,
            [&table](const std::function<void(std::string_view)>& put) { ForEachFileBlock(table, put); },
            replacement))
        return false;
    last = Saved(table, table.Revision(), digest);
    return true;
}

std::optional<AlarmDatabaseSnapshot> SnapshotIfMoved(const AlarmTable& table, const SavedAlarmDatabase& last,
                                                     std::string room)
{
    const bool sameTable = last.saved && last.table == &table;
    if (sameTable && last.revision == table.Revision())
        return std::nullopt;
    AlarmDatabaseSnapshot snapshot;
    snapshot.revision = table.Revision();
    snapshot.sameTable = sameTable;
    const std::vector<std::string>* columns[] = {&table.titles(), &table.messages(),      &table.dates(),
                                                 &table.times(),  &table.periodicities(), &table.sounds()};
    const std::size_t n = static_cast<std::size_t>(table.AlarmCount());
    // The sizes first, so that the bytes are copied once into their place: this runs on the thread
    // that waits for it.
    snapshot.fieldSizes.resize(n * 6);
    std::size_t total = 0;
    for (std::size_t c = 0; c < 6; ++c) {
        const std::vector<std::string>& column = *columns[c];
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t size = column[i].size();
            snapshot.fieldSizes[i * 6 + c] = static_cast<std::uint32_t>(size);
            total += size + 2;
        }
    }
    // Memory already mapped: a fresh one is faulted in and cleared page by page.
    snapshot.bytes = std::move(room);
    snapshot.bytes.clear();
    snapshot.bytes.resize(total);
    char* out = snapshot.bytes.data();
    for (std::size_t i = 0; i < n; ++i)
        for (const auto* column : columns) {
            const std::string& field = (*column)[i];
            std::memcpy(out, field.data(), field.size());
            out += field.size();
            *out++ = '\r';
            *out++ = '\n';
        }
    return snapshot;
}

bool HashSnapshot(AlarmDatabaseSnapshot& snapshot, const SavedAlarmDatabase& last)
{
    ContentHash hash;
    hash.Add(snapshot.bytes);
    snapshot.digest = hash.Digest();
    return !(snapshot.sameTable && SameContent(last, snapshot.digest));
}

bool WriteAlarmDatabaseSnapshot(const DataLocation& location, const AlarmDatabaseSnapshot& snapshot,
                                Replacement& replacement)
{
    std::error_code ec;
    // Installed, a new user may have no ~/.local/share yet either.
    fs::create_directories(location.databaseFile.parent_path(), ec);
    const std::string_view bytes = snapshot.bytes;
    return WriteFileAtomically(
        location.databaseFile, [bytes](const std::function<void(std::string_view)>& put) { put(bytes); },
        replacement);
}

void NoteSavedSnapshot(const AlarmTable& table, const AlarmDatabaseSnapshot& snapshot,
                       SavedAlarmDatabase& last)
{
    last = Saved(table, snapshot.revision, snapshot.digest);
}

bool AlarmDatabaseChangedSince(const AlarmTable& table, const SavedAlarmDatabase& last)
{
    if (!last.saved || last.table != &table)
        return true;
    if (last.revision == table.Revision())
        return false;
    return !SameContent(last, DigestOfFile(table));
}

void NoteLoadedAlarmDatabase(const AlarmTable& table, std::uint64_t fileSize, SavedAlarmDatabase& last)
{
    const ContentDigest digest = DigestOfFile(table);
    if (digest.size == fileSize)
        last = Saved(table, table.Revision(), digest);
}

void NoteAlarmDatabaseContent(const AlarmTable& content, const AlarmTable& table, SavedAlarmDatabase& last)
{
    // No revision the table reaches: the next save compares the content.
    last = Saved(table, ~std::uint64_t{0}, DigestOfFile(content));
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
        dbPath, [&table](const std::function<void(std::string_view)>& put) { ForEachFileBlock(table, put); });
}

} // namespace belvarin
