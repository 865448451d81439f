#include "alarms/AlarmDatabase.h"

#include "alarms/AlarmTable.h"
#include "alarms/Errors.h"
#include "alarms/SoundPlayer.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace belvarin {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTempPrefix = ".alarm.blv.";

struct FileDescriptor
{
    int fd = -1;
    explicit FileDescriptor(int f) : fd(f) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

struct ClearOnExit
{
    std::vector<std::string>& list;
    ~ClearOnExit()
    {
        list.clear();
        list.shrink_to_fit();
    }
};

// Reads the whole file; returns 0 or the errno of the failure (ENOENT when it does not exist).
int ReadWholeFile(const fs::path& path, std::string& bytes)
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
    bytes.clear();
    bytes.reserve(static_cast<std::size_t>(st.st_size));
    char buf[1 << 16];
    for (;;) {
        const ssize_t n = ::read(f.fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (n == 0)
            return 0;
        bytes.append(buf, static_cast<std::size_t>(n));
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

[[noreturn]] void RaiseCreateError(const fs::path& path, int error)
{
    throw BelvarinError(FormatMessage("Cannot create file %s", path.string()) + "\n" + std::strerror(error));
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

// Keeps the damaged bytes in a new file beside the database; returns its path, or empty on failure.
fs::path KeepDamagedCopy(const fs::path& database, std::string_view bytes)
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
        if (!WriteAll(f.fd, bytes) || ::fsync(f.fd) != 0) {
            ::unlink(copy.c_str());
            return {};
        }
        return copy;
    }
    return {};
}

// Leftovers of saves that were interrupted; only one instance ever writes here.
void RemoveStaleTemporaries(const fs::path& dataFolder)
{
    std::error_code ec;
    for (fs::directory_iterator it(dataFolder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.starts_with(kTempPrefix))
            fs::remove(it->path(), ec);
    }
}

} // namespace

fs::path ExecutableFolder()
{
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec)
        return fs::current_path();
    return exe.parent_path();
}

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
    const std::size_t nul = bytes.find('\0');
    if (nul != std::string_view::npos)
        bytes = bytes.substr(0, nul);
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c != '\r' && c != '\n')
            continue;
        lines.emplace_back(bytes.substr(start, i - start));
        if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < bytes.size())
        lines.emplace_back(bytes.substr(start));
    return lines;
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

    RemoveStaleTemporaries(dbPath.parent_path());

    ClearOnExit clear{table.Cache};
    std::string bytes;
    if (const int error = ReadWholeFile(dbPath, bytes)) {
        if (error != ENOENT)
            throw BelvarinError(FormatMessage("Cannot open file %s", dbPath.string()) + "\n" +
                                std::strerror(error));
        bytes.clear();
    }
    table.Cache = SplitFileLines(bytes);

    if (table.Cache.size() % 6 != 0) {
        table.Cache.clear();
        const fs::path copy = KeepDamagedCopy(dbPath, bytes);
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

    auto& lines = table.Cache;
    for (std::size_t k = 0; k < lines.size(); k += 6)
        table.AppendAlarm(std::move(lines[k]), std::move(lines[k + 1]), std::move(lines[k + 2]),
                          std::move(lines[k + 3]), std::move(lines[k + 4]), std::move(lines[k + 5]));
    return LoadResult::Loaded;
}

void WriteFileAtomically(const fs::path& path, std::string_view bytes)
{
    const fs::path folder = path.parent_path();
    mode_t mode = 0666;
    {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode &= ~mask;
    }
    struct stat st
    {
    };
    if (::stat(path.c_str(), &st) == 0) {
        // A file the user made read-only stays untouched, whoever runs the program.
        if ((st.st_mode & 0222) == 0)
            RaiseCreateError(path, EACCES);
        mode = st.st_mode & 07777;
    }

    std::string tmpl = (folder / (std::string(kTempPrefix) + path.filename().string() + ".XXXXXX")).string();
    FileDescriptor f(::mkostemp(tmpl.data(), O_CLOEXEC));
    if (f.fd < 0)
        RaiseCreateError(path, errno);
    const bool written = WriteAll(f.fd, bytes) && ::fchmod(f.fd, mode) == 0 && ::fsync(f.fd) == 0;
    const int writeError = errno;
    const int closed = ::close(f.fd);
    f.fd = -1;
    if (!written || closed != 0) {
        ::unlink(tmpl.c_str());
        RaiseCreateError(path, written ? errno : writeError);
    }
    if (::rename(tmpl.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(tmpl.c_str());
        RaiseCreateError(path, error);
    }
    FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.fd >= 0)
        ::fsync(dir.fd);
}

void SaveAlarmDatabase(AlarmTable& table, const fs::path& programFolder)
{
    SaveAlarmDatabase(table, PortableDataLocation(programFolder));
}

void SaveAlarmDatabase(AlarmTable& table, const DataLocation& location)
{
    const fs::path& dbPath = location.databaseFile;
    ClearOnExit clear{table.Cache};

    const int n = table.AlarmCount();
    table.Cache.reserve(static_cast<std::size_t>(n) * 6);
    std::size_t size = 0;
    for (int i = 0; i < n; ++i) {
        for (auto column : {AlarmTable::Title, AlarmTable::Message, AlarmTable::Date, AlarmTable::Time,
                            AlarmTable::Periodicity, AlarmTable::Sound}) {
            table.Cache.push_back(table.Field(i, column));
            size += table.Cache.back().size() + 2;
        }
    }
    std::string bytes;
    bytes.reserve(size);
    for (const std::string& line : table.Cache)
        bytes.append(line).append("\r\n");

    std::error_code ec;
    // Installed, a new user may have no ~/.local/share yet either.
    fs::create_directories(dbPath.parent_path(), ec);
    WriteFileAtomically(dbPath, bytes);
}

} // namespace belvarin
