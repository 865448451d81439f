// Preloaded into the program by the e2e cases of a busy disk: each flush to the disk (fsync,
// fdatasync) waits SLOW_DISK_MS milliseconds before it is done.
#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>

namespace {

void WaitForTheDisk()
{
    if (const char* ms = std::getenv("SLOW_DISK_MS"))
        ::usleep(static_cast<useconds_t>(std::atoi(ms)) * 1000);
}

template <typename Flush> Flush Next(const char* name)
{
    return reinterpret_cast<Flush>(::dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" int fsync(int fd)
{
    static const auto next = Next<int (*)(int)>("fsync");
    WaitForTheDisk();
    return next(fd);
}

extern "C" int fdatasync(int fd)
{
    static const auto next = Next<int (*)(int)>("fdatasync");
    WaitForTheDisk();
    return next(fd);
}
