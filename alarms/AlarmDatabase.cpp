#include "alarms/AlarmDatabase.h"

#include "alarms/AlarmTable.h"
#include "alarms/AtomicFile.h"
#include "alarms/Errors.h"
#include "alarms/FileDescriptor.h"
#include "alarms/SoundPlayer.h"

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

constexpr std::size_t kReadBlock = 1 << 20;

// Reads the file a block at a time, so that its size in memory stays small; returns 0 or the errno
// of the failure (ENOENT when it does not exist). sized gets the file's size before the first piece.
int ReadInPieces(const fs::path& path, const std::function<void(std::size_t)>& sized,
                 const std::function<void(std::string_view)>& piece)
{
    FileDescriptor f(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (f.fd < 0)
        return errno;
    struct stat st
    {
    };
    if (::fstat(f.fd, &st) != 0)
        return errno;
    if (!S_ISREG(st.st_mode))
        return EISDIR;
    if (sized)
        sized(static_cast<std::size_t>(st.st_size));
    std::string buffer(std::min<std::size_t>(kReadBlock, static_cast<std::size_t>(st.st_size) + 1), '\0');
    for (;;) {
        const ssize_t n = ::read(f.fd, buffer.data(), buffer.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (n == 0)
            return 0;
        piece(std::string_view(buffer.data(), static_cast<std::size_t>(n)));
        if (buffer.size() < kReadBlock)
            buffer.resize(kReadBlock); // the file grew while it was read
    }
}

bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

std::string Timestamp()
{
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

// Keeps the damaged file's bytes in a new file beside it; returns its path, or empty on failure.
fs::path KeepDamagedCopy(const fs::path& database)
{
    const std::string base = database.string() + ".damaged-" + Timestamp();
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path copy = attempt == 0 ? fs::path(base) : fs::path(base + "-" + std::to_string(attempt));
        FileDescriptor f(::open(copy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
        if (f.fd < 0) {
            if (errno == EEXIST)
                continue;
            return {};
        }
        bool written = true;
        const int readError = ReadInPieces(
            database, {}, [&](std::string_view piece) { written = written && WriteAll(f.fd, piece); });
        if (readError != 0 || !written || ::fsync(f.fd) != 0) {
            ::unlink(copy.c_str());
            return {};
        }
        return copy;
    }
    return {};
}

// Walks the lines of the content by the reading rules.
class LineReader
{
public:
    explicit LineReader(std::string_view content) : m_content(content) {}

    bool Next(std::string_view& line)
    {
        const std::size_t size = m_content.size();
        if (m_pos >= size)
            return false;
        // Fields are short: a plain loop beats a library search here.
        const char* const data = m_content.data();
        std::size_t end = m_pos;
        while (end < size && data[end] != '\r' && data[end] != '\n')
            ++end;
        line = m_content.substr(m_pos, end - m_pos);
        m_pos = end + 1;
        if (end < size && data[end] == '\r' && m_pos < size && data[m_pos] == '\n')
            ++m_pos;
        return true;
    }

private:
    std::string_view m_content;
    std::size_t m_pos = 0;
};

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

// The file's bytes of the table, piece by piece, in order.
template <typename Put> void ForEachPiece(const AlarmTable& table, Put&& put)
{
    const std::vector<std::string>* columns[] = {&table.titles(), &table.messages(),      &table.dates(),
                                                 &table.times(),  &table.periodicities(), &table.sounds()};
    const std::size_t n = static_cast<std::size_t>(table.AlarmCount());
    for (std::size_t i = 0; i < n; ++i)
        for (const auto* column : columns) {
            put(std::string_view((*column)[i]));
            put(std::string_view("\r\n", 2));
        }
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

std::vector<std::string> SplitFileLines(std::string_view bytes)
{
    bytes = bytes.substr(0, bytes.find('\0'));
    std::vector<std::string> lines;
    LineReader reader(bytes);
    for (std::string_view line; reader.Next(line);)
        lines.emplace_back(line);
    return lines;
}

AlarmDatabaseParser::AlarmDatabaseParser(AlarmTable& table, std::size_t expectedBytes)
    : m_table(table), m_before(table.AlarmCount()), m_expectedBytes(expectedBytes)
{
}

void AlarmDatabaseParser::Feed(std::string_view chunk)
{
    if (m_damaged || chunk.empty())
        return;
    if (m_first) {
        m_first = false;
        // The line feeds of the first piece tell how many records to expect, so that each column
        // grows once.
        const auto feeds = static_cast<double>(std::count(chunk.begin(), chunk.end(), '\n'));
        const double total = static_cast<double>(std::max(m_expectedBytes, chunk.size()));
        m_table.Reserve(m_before +
                        static_cast<int>(feeds / 6 * total / static_cast<double>(chunk.size()) * 1.02));
    }
    if (m_afterNul) {
        // NUL bytes alone after the content are padding; anything else means lost records.
        if (chunk.find_first_not_of('\0') != std::string_view::npos)
            m_damaged = true;
        return;
    }
    const std::size_t nul = chunk.find('\0');
    if (nul != std::string_view::npos) {
        m_afterNul = true;
        if (chunk.find_first_not_of('\0', nul) != std::string_view::npos) {
            m_damaged = true;
            return;
        }
        chunk = chunk.substr(0, nul);
    }

    const char* const data = chunk.data();
    const std::size_t size = chunk.size();
    std::size_t pos = 0;
    if (m_pendingCr && size > 0 && data[0] == '\n')
        pos = 1;
    m_pendingCr = false;
    while (pos < size) {
        // Fields are short: a plain loop beats a library search here.
        std::size_t end = pos;
        while (end < size && data[end] != '\r' && data[end] != '\n')
            ++end;
        if (end == size) {
            m_partial.append(data + pos, size - pos);
            return;
        }
        if (m_partial.empty()) {
            Line(chunk.substr(pos, end - pos));
        } else {
            m_partial.append(data + pos, end - pos);
            Line(m_partial);
            m_partial.clear();
        }
        pos = end + 1;
        if (data[end] == '\r') {
            if (pos == size)
                m_pendingCr = true;
            else if (data[pos] == '\n')
                ++pos;
        }
    }
}

void AlarmDatabaseParser::Line(std::string_view line)
{
    m_fields[m_lines % 6].assign(line);
    m_trailingEmpty = line.empty() ? m_trailingEmpty + 1 : 0;
    if (++m_lines % 6 == 0)
        m_table.AppendAlarm(std::move(m_fields[0]), std::move(m_fields[1]), std::move(m_fields[2]),
                            std::move(m_fields[3]), std::move(m_fields[4]), std::move(m_fields[5]));
}

LoadResult AlarmDatabaseParser::Finish()
{
    if (!m_damaged && !m_partial.empty()) {
        // A last line without a line end counts like the others.
        const std::string last = std::move(m_partial);
        m_partial.clear();
        Line(last);
    }
    if (!m_damaged && m_lines % 6 != 0) {
        // Empty lines after the last whole record (a hand edit) are dropped; the last record keeps
        // the empty fields it needs.
        const std::size_t records = (m_lines - m_trailingEmpty + 5) / 6;
        m_damaged = records * 6 > m_lines;
        const int keep = m_damaged ? m_before : m_before + static_cast<int>(records);
        for (int i = m_table.AlarmCount(); i-- > keep;)
            m_table.RemoveAlarm(i);
    }
    if (m_damaged) {
        for (int i = m_table.AlarmCount(); i-- > m_before;)
            m_table.RemoveAlarm(i);
        return LoadResult::Damaged;
    }
    return LoadResult::Loaded;
}

LoadResult ParseAlarmDatabase(std::string_view bytes, AlarmTable& table)
{
    AlarmDatabaseParser parser(table, bytes.size());
    parser.Feed(bytes);
    return parser.Finish();
}

void SerializeAlarmDatabase(const AlarmTable& table, const std::function<void(std::string_view)>& put)
{
    ForEachPiece(table, put);
}

std::string SerializeAlarmDatabase(const AlarmTable& table)
{
    std::string bytes;
    SerializeAlarmDatabase(table, [&bytes](std::string_view piece) { bytes.append(piece); });
    return bytes;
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
            player->SetFileName(soundPath.string());
    }

    RemoveLeftoverTemporaries(dbPath);

    std::optional<AlarmDatabaseParser> parser;
    parser.emplace(table);
    const int error = ReadInPieces(
        dbPath, [&](std::size_t size) { parser.emplace(table, size); },
        [&](std::string_view piece) { parser->Feed(piece); });
    if (error != 0 && error != ENOENT) {
        // Nothing of a file that could not be read whole stays in the table.
        parser->Finish();
        for (int i = table.AlarmCount(); i-- > 0;)
            table.RemoveAlarm(i);
        throw UnreadableFileError(FormatMessage("Cannot open file %s", dbPath.string()) + "\n" +
                                  std::strerror(error));
    }
    if (parser->Finish() == LoadResult::Loaded)
        return LoadResult::Loaded;

    const fs::path copy = KeepDamagedCopy(dbPath);
    std::string text = "The alarm database is damaged! \nRestart the application!\n";
    if (!copy.empty())
        text += "The damaged file was kept as " + copy.string();
    else
        text += "No copy of the damaged file could be made, so it was left as it was: " + dbPath.string();
    host.ShowDatabaseError(text);
    bool emptied = false;
    if (!copy.empty()) {
        FileDescriptor f(::open(dbPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
        emptied = f.fd >= 0 && ::fsync(f.fd) == 0;
    }
    host.EndAfterDamagedDatabase(emptied);
    return LoadResult::Damaged;
}

bool SaveAlarmDatabaseIfChanged(AlarmTable& table, const DataLocation& location, SavedAlarmDatabase& last)
{
    const bool sameTable = last.saved && last.table == &table;
    if (sameTable && last.revision == table.Revision())
        return false;
    ContentHash hash;
    ForEachPiece(table, [&hash](std::string_view piece) { hash.Add(piece); });
    if (sameTable && last.size == hash.Size() && last.hashes[0] == hash.A() && last.hashes[1] == hash.B()) {
        last.revision = table.Revision();
        return false;
    }
    SaveAlarmDatabase(table, location);
    last = {true, &table, table.Revision(), hash.Size(), {hash.A(), hash.B()}};
    return true;
}

void SaveAlarmDatabase(AlarmTable& table, const fs::path& programFolder)
{
    SaveAlarmDatabase(table, PortableDataLocation(programFolder));
}

void SaveAlarmDatabase(AlarmTable& table, const DataLocation& location)
{
    const fs::path& dbPath = location.databaseFile;
    table.Cache.clear();
    std::error_code ec;
    // Installed, a new user may have no ~/.local/share yet either.
    fs::create_directories(dbPath.parent_path(), ec);
    WriteFileAtomically(
        dbPath, [&table](const std::function<void(std::string_view)>& put) { ForEachPiece(table, put); });
}

} // namespace belvarin
