#include "alarms/database/AlarmFileJoin.h"

#include "alarms/Errors.h"
#include "alarms/database/AlarmDatabaseFormat.h"
#include "alarms/database/ContentHash.h"
#include "alarms/database/FormatChange.h"
#include "alarms/files/AtomicFile.h"
#include "alarms/files/FileCopies.h"
#include "alarms/files/FileDescriptor.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <initializer_list>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>
#include <unordered_set>

namespace belvarin {

namespace fs = std::filesystem;

namespace {

FileStamp StampOf(const struct stat& st)
{
    return {true,
            static_cast<std::uint64_t>(st.st_dev),
            static_cast<std::uint64_t>(st.st_ino),
            static_cast<std::uint64_t>(st.st_size),
            std::int64_t{st.st_mtim.tv_sec} * 1000000000 + st.st_mtim.tv_nsec,
            std::int64_t{st.st_ctim.tv_sec} * 1000000000 + st.st_ctim.tv_nsec};
}

// The whole file and the stamp of what was read; 0 or the errno of the failure.
int ReadWholeFile(const fs::path& path, std::string& bytes, FileStamp& stamp)
{
    bytes.clear();
    return ReadRegularFile(
        path, [&](const struct stat& st) { stamp = StampOf(st); },
        [&](std::string_view piece) { bytes += piece; });
}

// A new file beside the alarm file, readable by its owner only, holding bytes; raises on failure.
fs::path KeepConflictCopy(const fs::path& database, const std::string& bytes)
{
    fs::path copy;
    int error = 0;
    FileDescriptor f = NewCopyBeside(database, "conflict", copy, error);
    if (f.fd >= 0 && WriteAll(f.fd, bytes, error) && ::fsync(f.fd) == 0)
        return copy;
    if (f.fd >= 0) {
        if (error == 0)
            error = errno;
        ::unlink(copy.c_str());
    }
    throw BelvarinError(FileProblem(ErrorCode::CannotCreateFile, copy.string(), error));
}

} // namespace

FileStamp StampOfFile(const fs::path& path)
{
    struct stat st
    {
    };
    if (::stat(path.c_str(), &st) != 0)
        return {};
    return StampOf(st);
}

namespace {

std::uint64_t MixWord(std::uint64_t h, std::uint64_t w)
{
    h = (h ^ w) * 0x9E3779B97F4A7C15ULL;
    return h ^ (h >> 31);
}

std::uint64_t Fingerprint(const std::string_view* fields)
{
    // Each field eight bytes at a time, its last bytes padded, then its length, so that no two
    // splits agree: every save takes the fingerprints of the whole table.
    std::uint64_t h = 0x243F6A8885A308D3ULL;
    for (int f = 0; f < 6; ++f) {
        const char* p = fields[f].data();
        std::size_t n = fields[f].size();
        for (; n >= 8; p += 8, n -= 8) {
            std::uint64_t w;
            std::memcpy(&w, p, 8);
            h = MixWord(h, w);
        }
        std::uint64_t tail = 0;
        std::memcpy(&tail, p, n);
        h = MixWord(MixWord(h, tail), fields[f].size());
    }
    return h ^ (h >> 29);
}

} // namespace

std::uint64_t AlarmFingerprint(const AlarmTable::Alarm& alarm)
{
    const std::string_view fields[6] = {alarm.title, alarm.message,     alarm.date,
                                        alarm.time,  alarm.periodicity, alarm.sound};
    return Fingerprint(fields);
}

std::uint64_t AlarmFingerprint(const AlarmTable& table, int i)
{
    const std::string_view fields[6] = {
        table.Field(i, AlarmTable::Title),       table.Field(i, AlarmTable::Message),
        table.Field(i, AlarmTable::Date),        table.Field(i, AlarmTable::Time),
        table.Field(i, AlarmTable::Periodicity), table.Field(i, AlarmTable::Sound)};
    return Fingerprint(fields);
}

std::uint64_t AlarmFingerprint(const std::string_view (&fields)[6])
{
    return Fingerprint(fields);
}

JoinPlan PlanJoin(const std::vector<BaseAlarm>& base, const AlarmTable& mine, const AlarmTable& theirs)
{
    const int theirCount = theirs.AlarmCount();
    // The alarms of the other version not yet matched, by fingerprint, first ones last.
    std::unordered_map<std::uint64_t, std::vector<int>> unmatched;
    for (int t = theirCount; t-- > 0;)
        unmatched[AlarmFingerprint(theirs, t)].push_back(t);
    const auto match = [&unmatched](std::uint64_t fingerprint) {
        const auto it = unmatched.find(fingerprint);
        if (it == unmatched.end() || it->second.empty())
            return -1;
        const int t = it->second.back();
        it->second.pop_back();
        return t;
    };

    std::unordered_map<std::uint64_t, int> mineIndex;
    for (int i = 0; i < mine.AlarmCount(); ++i)
        mineIndex.emplace(mine.IdAt(i), i);
    std::unordered_set<std::uint64_t> baseIds;
    std::vector<int> owner(static_cast<std::size_t>(theirCount), -1); // the alarm of mine it becomes
    std::vector<bool> deleted(static_cast<std::size_t>(theirCount), false);
    std::vector<int> modifiedElsewhere; // changed here, and changed or removed there
    JoinPlan plan;

    for (const BaseAlarm& b : base) {
        if (b.id != 0)
            baseIds.insert(b.id);
        const auto it = b.id != 0 ? mineIndex.find(b.id) : mineIndex.end();
        const int t = match(b.fingerprint);
        if (it == mineIndex.end()) {
            if (t >= 0)
                deleted[static_cast<std::size_t>(t)] = true;
            continue;
        }
        if (t >= 0)
            owner[static_cast<std::size_t>(t)] = it->second;
        else if (AlarmFingerprint(mine, it->second) != b.fingerprint)
            modifiedElsewhere.push_back(it->second);
        // Unchanged here and changed or removed there: the other version stands.
    }
    for (const int i : modifiedElsewhere) {
        // Joined only where the other side made the very same change.
        const int t = match(AlarmFingerprint(mine, i));
        if (t >= 0)
            owner[static_cast<std::size_t>(t)] = i;
        else
            plan.conflict = true;
    }

    for (int t = 0; t < theirCount; ++t) {
        const auto k = static_cast<std::size_t>(t);
        if (deleted[k])
            continue;
        if (owner[k] >= 0)
            plan.entries.push_back({mine.IdAt(owner[k]), mine.AlarmAt(owner[k])});
        else
            plan.entries.push_back({0, theirs.AlarmAt(t)});
        plan.theirsIndex.push_back(t);
    }
    for (int i = 0; i < mine.AlarmCount(); ++i) {
        if (baseIds.count(mine.IdAt(i)) == 0) {
            plan.entries.push_back({mine.IdAt(i), mine.AlarmAt(i)});
            plan.theirsIndex.push_back(-1);
        }
    }
    return plan;
}

void AlarmFileBase::Record(const AlarmTable& table, const FileStamp& stamp, const FileTiming& timing)
{
    const bool trusted = StillFor(stamp, timing.stillness);
    Record(table, stamp, timing, trusted ? ContentDigest{} : DigestOf(table));
}

void AlarmFileBase::Record(const AlarmTable& table, const FileStamp& stamp, const FileTiming& timing,
                           const ContentDigest& written)
{
    std::vector<BaseAlarm> alarms;
    alarms.reserve(static_cast<std::size_t>(table.AlarmCount()));
    for (int i = 0; i < table.AlarmCount(); ++i)
        alarms.push_back({table.IdAt(i), AlarmFingerprint(table, i)});
    const bool trusted = StillFor(stamp, timing.stillness);
    Set(std::move(alarms), stamp, trusted ? ContentDigest{} : written, trusted);
}

void AlarmFileBase::Set(std::vector<BaseAlarm> alarms, const FileStamp& stamp)
{
    Set(std::move(alarms), stamp, {}, true);
}

void AlarmFileBase::Set(std::vector<BaseAlarm> alarms, const FileStamp& stamp, const ContentDigest& digest,
                        bool trusted)
{
    m_recorded = true;
    m_alarms = std::move(alarms);
    m_stamp = stamp;
    m_digest = digest;
    m_trusted = trusted;
}

void AlarmFileBase::ForgetVersion()
{
    m_stamp = {};
    m_digest = {};
    m_trusted = false;
}

bool StillFor(const FileStamp& stamp, std::chrono::nanoseconds quiet)
{
    if (quiet <= std::chrono::nanoseconds::zero())
        return true;
    timespec ts{};
    ::clock_gettime(CLOCK_REALTIME, &ts);
    const std::int64_t now = std::int64_t{ts.tv_sec} * 1000000000 + ts.tv_nsec;
    // A time ahead of the clock (set back, or another machine's) counts from now.
    return now - std::max(stamp.modified, stamp.changed) >= quiet.count();
}

ContentDigest DigestOf(std::string_view bytes)
{
    ContentHash hash;
    hash.Add(bytes);
    return hash.Digest();
}

ContentDigest DigestOf(const AlarmTable& table)
{
    ContentHash hash;
    ForEachFileBlock(table, [&hash](std::string_view block) { hash.Add(block); });
    return hash.Digest();
}

namespace {

// The whole of an open file from its start, and the stamp of what was read; 0 or the errno.
int ReadOpenFile(int fd, std::string& bytes, FileStamp& stamp)
{
    bytes.clear();
    struct stat st
    {
    };
    if (::fstat(fd, &st) != 0)
        return errno;
    stamp = StampOf(st);
    return ReadFromStart(fd, static_cast<std::size_t>(st.st_size),
                         [&bytes](std::string_view piece) { bytes.append(piece); });
}

// Joins a version read from a file (the alarm file, or one a save replaced) onto the table, and
// records it in base. saved: the alarm file's own record of what it holds, or nullptr.
JoinResult JoinBytes(AlarmTable& table, const fs::path& database, const std::string& bytes,
                     const FileStamp& stamp, AlarmFileBase& base, SavedAlarmDatabase* saved,
                     const TextFormats& written, const FileTiming& timing)
{
    const ContentDigest digest = DigestOf(bytes);
    const bool trusted = StillFor(stamp, timing.stillness);
    AlarmTable theirs(table.Formats());
    if (ParseAlarmDatabase(bytes, theirs) != LoadResult::Loaded) {
        // Still for a moment and no list of alarms: damaged. Kept, and the program's alarms go back.
        const fs::path copy = KeepConflictCopy(database, bytes);
        base.Set(base.Alarms(), stamp, digest, trusted);
        if (saved)
            *saved = {}; // the file no longer holds what was last saved: the save writes
        return {JoinResult::Damaged, copy, {}, stamp, {}};
    }
    SavedAlarmDatabase onDisk;
    if (saved)
        NoteAlarmDatabaseContent(theirs, table, onDisk);
    RewriteInCurrentFormats(theirs, written);

    // The very version it was taken to be (only its times changed): no change from outside, and the
    // program's own order stays.
    bool unchanged = base.Recorded() && static_cast<std::size_t>(theirs.AlarmCount()) == base.Alarms().size();
    for (int t = 0; unchanged && t < theirs.AlarmCount(); ++t)
        unchanged = AlarmFingerprint(theirs, t) == base.Alarms()[static_cast<std::size_t>(t)].fingerprint;
    if (unchanged) {
        base.Set(base.Alarms(), stamp, digest, trusted);
        if (saved)
            *saved = onDisk;
        return {JoinResult::Joined, {}, {}, stamp, {}};
    }

    JoinPlan plan = PlanJoin(base.Alarms(), table, theirs);
    JoinResult result{JoinResult::Joined, {}, {}, stamp, {}};
    if (plan.conflict)
        result.copy = KeepConflictCopy(database, SerializeAlarmDatabase(table));
    // A touch, or a version with the same alarms: the table and its list stay as they are.
    bool same = plan.entries.size() == static_cast<std::size_t>(table.AlarmCount());
    for (std::size_t r = 0; same && r < plan.entries.size(); ++r)
        same = plan.entries[r].id == table.IdAt(static_cast<int>(r)) &&
               AlarmFingerprint(plan.entries[r].alarm) == AlarmFingerprint(table, static_cast<int>(r));
    if (!same) {
        std::vector<bool> outside(plan.entries.size());
        for (std::size_t r = 0; r < plan.entries.size(); ++r)
            outside[r] = plan.entries[r].id == 0;
        table.Assign(std::move(plan.entries));
        for (std::size_t r = 0; r < outside.size(); ++r)
            if (outside[r])
                result.fromOutside.push_back(table.IdAt(static_cast<int>(r)));
    }

    std::vector<BaseAlarm> alarms(static_cast<std::size_t>(theirs.AlarmCount()));
    for (int t = 0; t < theirs.AlarmCount(); ++t)
        alarms[static_cast<std::size_t>(t)].fingerprint = AlarmFingerprint(theirs, t);
    for (std::size_t r = 0; r < plan.theirsIndex.size(); ++r)
        if (plan.theirsIndex[r] >= 0)
            alarms[static_cast<std::size_t>(plan.theirsIndex[r])].id = table.IdAt(static_cast<int>(r));
    base.Set(std::move(alarms), stamp, digest, trusted);
    if (saved)
        *saved = onDisk;
    return result;
}

} // namespace

JoinResult JoinOutsideChanges(AlarmTable& table, const DataLocation& location, AlarmFileBase& base,
                              SavedAlarmDatabase& saved, const TextFormats& written, bool beforeSave,
                              const FileTiming& timing)
{
    (void)beforeSave; // a damaged version that has been still is kept aside whenever it is found
    const fs::path& path = location.databaseFile;
    struct stat st
    {
    };
    if (::stat(path.c_str(), &st) != 0) {
        // A file removed from outside is written again by the save: nothing of it is lost that way.
        if (errno == ENOENT)
            return {};
        return {JoinResult::PlaceTaken,
                {},
                FileProblem(ErrorCode::CannotCreateFile, path.string(), errno),
                {},
                {}};
    }
    if (!S_ISREG(st.st_mode))
        return {JoinResult::PlaceTaken,
                {},
                FileProblem(ErrorCode::CannotCreateFile, path.string(), EISDIR),
                {},
                {}};
    const FileStamp now = StampOf(st);
    const bool sameStamp = base.Recorded() && now == base.Stamp();
    if (sameStamp && base.Trusted())
        return {JoinResult::Current, {}, {}, now, {}};
    if (!sameStamp && !StillFor(now, timing.stillness))
        return {JoinResult::Unsettled, {}, {}, now, {}};
    std::string bytes;
    FileStamp stamp;
    if (const int error = ReadWholeFile(path, bytes, stamp)) {
        // Gone again, or no file at all (a folder in its place): the next look says what it finds.
        if (error == ENOENT || error == EISDIR)
            return {JoinResult::Current, {}, {}, {}, {}};
        return {JoinResult::Unreadable,
                {},
                FileProblem(ErrorCode::CannotOpenFile, path.string(), error),
                now,
                {}};
    }
    if (DigestOf(bytes) == base.Digest()) {
        // The same content under a stamp too young to tell, or only its times changed.
        base.Set(base.Alarms(), stamp, base.Digest(), StillFor(stamp, timing.stillness));
        return {JoinResult::Current, {}, {}, stamp, {}};
    }
    if (!StillFor(stamp, timing.stillness))
        return {JoinResult::Unsettled, {}, {}, stamp, {}};
    return JoinBytes(table, path, bytes, stamp, base, &saved, written, timing);
}

JoinResult JoinReplacedFile(AlarmTable& table, const DataLocation& location, ReplacedAlarmFile& replaced,
                            const TextFormats& written, const FileTiming& timing, bool atOnce)
{
    const fs::path& path = location.databaseFile;
    struct stat st
    {
    };
    if (replaced.file.fd < 0 || ::fstat(replaced.file.fd, &st) != 0)
        return {};
    const FileStamp now = StampOf(st);
    const AlarmFileBase& base = replaced.base;
    const bool sameStamp = base.Recorded() && now == base.Stamp();
    if (sameStamp && base.Trusted())
        return {JoinResult::Current, {}, {}, now, {}};
    std::string bytes;
    FileStamp stamp;
    if (const int error = ReadOpenFile(replaced.file.fd, bytes, stamp))
        return {JoinResult::Unreadable,
                {},
                FileProblem(ErrorCode::CannotOpenFile, path.string(), error),
                now,
                {}};
    const bool still = StillFor(stamp, timing.stillness);
    if (DigestOf(bytes) == base.Digest()) {
        // Its times changed (the save unlinked it), its content did not.
        replaced.base.Set(base.Alarms(), stamp, base.Digest(), still);
        return {JoinResult::Current, {}, {}, stamp, {}};
    }
    if (!still && !atOnce)
        return {JoinResult::Unsettled, {}, {}, stamp, {}};
    if (!still) {
        // Perhaps half written, and no later moment to read it: kept whole beside the file.
        const fs::path copy = KeepConflictCopy(path, bytes);
        replaced.base.Set(base.Alarms(), stamp, DigestOf(bytes), true);
        return {JoinResult::Damaged, copy, {}, stamp, {}};
    }
    return JoinBytes(table, path, bytes, stamp, replaced.base, nullptr, written, timing);
}

bool ReplacedFileDone(const ReplacedAlarmFile& replaced, const FileTiming& timing)
{
    struct stat st
    {
    };
    if (replaced.file.fd < 0 || ::fstat(replaced.file.fd, &st) != 0)
        return true;
    const FileStamp now = StampOf(st);
    return replaced.base.Recorded() && now == replaced.base.Stamp() && replaced.base.Trusted() &&
           StillFor(now, timing.holdReplaced);
}

} // namespace belvarin
