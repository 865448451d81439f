#include "alarms/files/AtomicFile.h"

#include "alarms/Errors.h"
#include "alarms/files/FileCopies.h"
#include "alarms/files/FileDescriptor.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <time.h>
#include <unistd.h>

namespace belvarin {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kBufferSize = 1 << 18;

[[noreturn]] void RaiseCreateError(const fs::path& path, int error)
{
    throw BelvarinError(FileProblem(ErrorCode::CannotCreateFile, path.string(), error));
}

// Collects the pieces into a bounded buffer, so that memory does not grow with the content.
class BufferedWriter
{
public:
    explicit BufferedWriter(int fd) : m_fd(fd) { m_buffer.reserve(kBufferSize); }

    void Put(std::string_view bytes)
    {
        if (m_error)
            return;
        if (m_buffer.size() + bytes.size() > kBufferSize) {
            Flush();
            if (bytes.size() >= kBufferSize) {
                WriteAll(m_fd, bytes, m_error);
                m_written += bytes.size();
                return;
            }
        }
        m_buffer.append(bytes);
    }
    // Returns 0 or the errno of the first failure.
    int Finish()
    {
        Flush();
        return m_error;
    }
    std::size_t Written() const { return m_written; }

private:
    void Flush()
    {
        if (!m_error && !m_buffer.empty())
            WriteAll(m_fd, m_buffer, m_error);
        m_written += m_buffer.size();
        m_buffer.clear();
    }

    int m_fd;
    int m_error = 0;
    std::size_t m_written = 0;
    std::string m_buffer;
};

int Produce(int fd, const ContentProducer& content, std::size_t* size = nullptr)
{
    BufferedWriter writer(fd);
    content([&writer](std::string_view piece) { writer.Put(piece); });
    const int error = writer.Finish();
    if (size)
        *size = writer.Written();
    return error;
}

// Temporaries are named after the path that is saved, also in a link target's folder.
std::string TemporaryPrefix(const fs::path& path)
{
    return "." + path.filename().string() + ".";
}

// The file the path names once the symbolic links on its last part are followed.
fs::path FollowLinks(const fs::path& path)
{
    fs::path p = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st
        {
        };
        if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return p;
        std::error_code ec;
        const fs::path target = fs::read_symlink(p, ec);
        if (ec)
            RaiseCreateError(path, ec.value());
        p = target.is_absolute() ? target : p.parent_path() / target;
    }
    RaiseCreateError(path, ELOOP);
}

// The fallback when no temporary file can be made beside the file: the same bytes written over the
// old ones, the rest cut off, flushed. Room is reserved first, so that a full disk leaves the file
// as it was.
int RewriteInPlace(const fs::path& target, const ContentProducer& content)
{
    FileDescriptor f(-1);
    struct stat st
    {
    };
    if (const int error = OpenRegularFile(target, O_WRONLY | O_NOFOLLOW, f, st))
        return error;
    std::string bytes;
    content([&bytes](std::string_view piece) { bytes.append(piece); });
    if (static_cast<off_t>(bytes.size()) > st.st_size) {
        const int error = ::posix_fallocate(f.fd, 0, static_cast<off_t>(bytes.size()));
        if (error != 0 && error != EOPNOTSUPP && error != EINVAL)
            return error;
    }
    int error = 0;
    if (!WriteAll(f.fd, bytes, error))
        return error;
    if (::ftruncate(f.fd, static_cast<off_t>(bytes.size())) != 0 || ::fsync(f.fd) != 0)
        return errno;
    if (::close(f.Release()) != 0)
        return errno;
    return 0;
}

// Puts the temporary file in the target's place. An existing file is swapped with it in one step, so
// that the file kept open in `replaced` is exactly the one replaced, whatever another program renamed
// in the moment before; a missing one is not made up by a rename over what just appeared. Where the
// file system cannot swap, a plain rename, with the file opened just before. 0 or the errno.
int SwapIn(const std::string& temporary, const fs::path& target, bool exists, bool other,
           FileDescriptor& replaced)
{
    for (int attempt = 0; !other && attempt < 3; ++attempt) {
        const unsigned flags = exists ? RENAME_EXCHANGE : RENAME_NOREPLACE;
        if (::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, target.c_str(), flags) == 0) {
            if (!exists)
                return 0;
            FileDescriptor old(::open(temporary.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
            struct stat st
            {
            };
            if (old.fd >= 0 && ::fstat(old.fd, &st) == 0 && !S_ISREG(st.st_mode)) {
                // Something else came in its place the moment before: put it back.
                ::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE);
                return EISDIR;
            }
            ::unlink(temporary.c_str());
            replaced = std::move(old); // -1 when the old file may not be read: nothing to join from it
            return 0;
        }
        if (errno == ENOENT && exists)
            exists = false; // removed the moment before
        else if (errno == EEXIST && !exists)
            exists = true; // made the moment before
        else if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
            return errno;
        else
            break;
    }
    if (!other)
        replaced = FileDescriptor(::open(target.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (::rename(temporary.c_str(), target.c_str()) != 0)
        return errno;
    return 0;
}

std::int64_t Nanoseconds(const timespec& t)
{
    return std::int64_t{t.tv_sec} * 1000000000 + t.tv_nsec;
}

// The clock file times are taken from: its tick, not the precise time.
std::int64_t FileClockNow()
{
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
    return Nanoseconds(now);
}

// Notes the written file's identity and time in `replacement` when the file clock has passed that
// time (waiting for it when asked), so that a later write cannot leave the time as it is.
void NoteWrittenTimes(int fd, Replacement& replacement)
{
    replacement.writtenModified = 0;
    struct stat st
    {
    };
    if (::fstat(fd, &st) != 0)
        return;
    const std::int64_t modified = Nanoseconds(st.st_mtim);
    for (int wait = 0; FileClockNow() <= modified; ++wait) {
        if (!replacement.settleTimes || wait >= 50)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    replacement.writtenDevice = static_cast<std::uint64_t>(st.st_dev);
    replacement.writtenInode = static_cast<std::uint64_t>(st.st_ino);
    replacement.writtenModified = modified;
}

} // namespace

bool WriteAll(int fd, std::string_view bytes, int& error)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            error = errno;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

void WriteFileAtomically(const fs::path& path, const ContentProducer& content)
{
    Replacement plain;
    WriteFileAtomically(path, content, plain);
}

bool WriteFileAtomically(const fs::path& path, const ContentProducer& content, Replacement& replacement)
{
    replacement.replaced = FileDescriptor(-1);
    replacement.writtenModified = 0;
    const fs::path target = FollowLinks(path);
    const fs::path folder = target.parent_path();
    // A new file holds the user's alarms: readable by its owner only. An existing one keeps its mode.
    mode_t mode = 0600;
    bool exists = false, other = false;
    struct stat st
    {
    };
    if (::stat(target.c_str(), &st) == 0) {
        other = !S_ISREG(st.st_mode);
        // A file the user made read-only stays untouched, whoever runs the program.
        if ((st.st_mode & 0222) == 0)
            RaiseCreateError(path, EACCES);
        mode = st.st_mode & 07777;
        exists = S_ISREG(st.st_mode);
    }

    std::string tmpl = (folder / (TemporaryPrefix(path) + target.filename().string() + ".XXXXXX")).string();
    FileDescriptor f(::mkostemp(tmpl.data(), O_CLOEXEC));
    if (f.fd < 0) {
        const int error = errno;
        if (!exists)
            RaiseCreateError(path, error);
        if (replacement.stillCurrent && !replacement.stillCurrent())
            return false;
        if (const int inPlace = RewriteInPlace(target, content))
            RaiseCreateError(path, inPlace);
        return true;
    }
    int error = Produce(f.fd, content);
    if (!error && (::fchmod(f.fd, mode) != 0 || ::fsync(f.fd) != 0))
        error = errno;
    if (!error)
        NoteWrittenTimes(f.fd, replacement);
    if (::close(f.Release()) != 0 && !error)
        error = errno;
    if (error) {
        ::unlink(tmpl.c_str());
        RaiseCreateError(path, error);
    }
    if (replacement.stillCurrent && !replacement.stillCurrent()) {
        ::unlink(tmpl.c_str());
        return false;
    }
    if (const int renameError = SwapIn(tmpl, target, exists, other, replacement.replaced)) {
        ::unlink(tmpl.c_str());
        RaiseCreateError(path, renameError);
    }
    FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.fd >= 0)
        ::fsync(dir.fd);
    return true;
}

void RemoveLeftoverTemporaries(const fs::path& path)
{
    const std::string prefix = TemporaryPrefix(path);
    std::error_code ec;
    fs::path target;
    try {
        target = FollowLinks(path);
    } catch (const BelvarinError&) {
        target = path;
    }
    for (const fs::path& folder : {path.parent_path(), target.parent_path()}) {
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            if (it->path().filename().string().starts_with(prefix))
                fs::remove(it->path(), ec);
        }
    }
}

void WriteFileAtomically(const fs::path& path, std::string_view bytes)
{
    WriteFileAtomically(path, [bytes](const std::function<void(std::string_view)>& put) { put(bytes); });
}

} // namespace belvarin
