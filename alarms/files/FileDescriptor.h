#pragma once

#include <unistd.h>

namespace belvarin {

// An open file descriptor that is closed when it goes out of scope, on every error path too.
struct FileDescriptor
{
    int fd = -1;
    explicit FileDescriptor(int f) : fd(f) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    FileDescriptor(FileDescriptor&& other) noexcept : fd(other.Release()) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept
    {
        if (this != &other) {
            if (fd >= 0)
                ::close(fd);
            fd = other.Release();
        }
        return *this;
    }
    ~FileDescriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
    // Hands the descriptor over, for a close whose result matters.
    int Release()
    {
        const int f = fd;
        fd = -1;
        return f;
    }
};

} // namespace belvarin
