#include "alarms/files/FileCopies.h"

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace belvarin {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kReadBlock = 1 << 20;

std::string Timestamp()
{
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

} // namespace

int OpenRegularFile(const fs::path& path, int flags, FileDescriptor& f, struct stat& st)
{
    f.fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (f.fd < 0)
        return errno;
    if (::fstat(f.fd, &st) != 0)
        return errno;
    if (!S_ISREG(st.st_mode))
        return EISDIR;
    return 0;
}

int ReadRegularFile(const fs::path& path, const std::function<void(const struct stat&)>& opened,
                    const std::function<void(std::string_view)>& piece)
{
    FileDescriptor f(-1);
    struct stat st
    {
    };
    if (const int error = OpenRegularFile(path, O_RDONLY, f, st))
        return error;
    if (opened)
        opened(st);
    return ReadFromStart(f.fd, static_cast<std::size_t>(st.st_size), piece);
}

int ReadFromStart(int fd, std::size_t expectedSize, const std::function<void(std::string_view)>& piece)
{
    std::string buffer(std::min<std::size_t>(kReadBlock, expectedSize + 1), '\0');
    for (off_t offset = 0;;) {
        const ssize_t n = ::pread(fd, buffer.data(), buffer.size(), offset);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (n == 0)
            return 0;
        piece(std::string_view(buffer.data(), static_cast<std::size_t>(n)));
        offset += n;
        if (buffer.size() < kReadBlock)
            buffer.resize(kReadBlock); // the file grew while it was read
    }
}

FileDescriptor NewCopyBeside(const fs::path& file, std::string_view kind, fs::path& copy, int& error)
{
    const std::string base = file.string() + "." + std::string(kind) + "-" + Timestamp();
    for (int attempt = 0;; ++attempt) {
        copy = attempt == 0 ? fs::path(base) : fs::path(base + "-" + std::to_string(attempt));
        FileDescriptor f(::open(copy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
        if (f.fd >= 0) {
            error = 0;
            return FileDescriptor(f.Release());
        }
        error = errno;
        if (error != EEXIST || attempt >= 100)
            return FileDescriptor(-1);
    }
}

} // namespace belvarin
