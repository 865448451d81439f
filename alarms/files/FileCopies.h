#pragma once

#include "alarms/files/FileDescriptor.h"

#include <filesystem>
#include <functional>
#include <string_view>
#include <sys/stat.h>

namespace belvarin {

// Opens path with `flags` (O_CLOEXEC added) into f, a regular file only, with its status in st: 0, or
// the errno of the failure (EISDIR for anything that is no regular file).
int OpenRegularFile(const std::filesystem::path& path, int flags, FileDescriptor& f, struct stat& st);

// Reads a regular file a block at a time, so that its size in memory stays small: `opened` gets its
// status before the first piece. Returns 0 or the errno of the failure (ENOENT when it does not
// exist, EISDIR when it is no regular file).
int ReadRegularFile(const std::filesystem::path& path, const std::function<void(const struct stat&)>& opened,
                    const std::function<void(std::string_view)>& piece);

// Reads an open file from its start to its end a block at a time, whatever its position; the first
// block is sized for `expectedSize` bytes and grows if the file grew. Returns 0 or the errno.
int ReadFromStart(int fd, std::size_t expectedSize, const std::function<void(std::string_view)>& piece);

// A new file beside `file`, readable by its owner only, named `<file>.<kind>-YYYYMMDD-HHMMSS` (with
// "-1", "-2" ... when one of that second exists): its path goes to `copy`. On failure the
// descriptor is -1 and `error` holds the errno.
FileDescriptor NewCopyBeside(const std::filesystem::path& file, std::string_view kind,
                             std::filesystem::path& copy, int& error);

} // namespace belvarin
