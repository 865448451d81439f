#pragma once

#include "alarms/files/FileDescriptor.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>

namespace belvarin {

// Hands the content to `put` in pieces, in order; called once per write attempt.
using ContentProducer = std::function<void(const std::function<void(std::string_view)>& put)>;

// Writes the content to path so that a failed or interrupted write leaves the previous file whole:
// a temporary file in the same folder, flushed, renamed over it, the folder flushed. A symbolic link
// is followed and the file it names is written, the link stays. Where no temporary file can be made
// beside the file (a folder the user may not write to), the existing file is rewritten in place and
// flushed. A file without any write bit is left alone, whoever runs the program. A new file is made
// readable and writable by its owner only; an existing one keeps its mode.
// Raises CannotCreateFile with path and the system's error number.
void WriteFileAtomically(const std::filesystem::path& path, const ContentProducer& content);
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// What a save of a file that other programs write too needs beyond the plain write.
struct Replacement
{
    // Asked at the last moment before the rename: false leaves the file as it is, nothing written.
    std::function<bool()> stillCurrent;
    // The file that the rename replaced, still open (-1 when there was none, or it was rewritten in
    // place): a change that reached it in the meantime, or reaches it later through a descriptor
    // another program holds open, is read from here. The swap is atomic where the file system
    // allows, so that it is the very file that was replaced.
    FileDescriptor replaced{-1};
    // Wait on this thread, before the rename, until the clock has passed the written file's
    // modification time (a tick at most), so that any later write gives the file another time.
    bool settleTimes = false;
    // After a rename: the written file and its modification time, when the clock had passed that
    // time before the rename (0 otherwise). A file with this inode and this time then still holds
    // exactly the written bytes: every write since would have changed its time.
    std::uint64_t writtenDevice = 0, writtenInode = 0;
    std::int64_t writtenModified = 0; // nanoseconds
};
// WriteFileAtomically as above; returns false when replacement.stillCurrent refused.
bool WriteFileAtomically(const std::filesystem::path& path, const ContentProducer& content,
                         Replacement& replacement);

// Writes all the bytes to fd, again after an interrupted write; on failure false, with the
// system's error number in `error`.
bool WriteAll(int fd, std::string_view bytes, int& error);

// Removes the temporaries that interrupted writes of path left, beside it and beside its link target.
// Only one instance of the program ever writes there.
void RemoveLeftoverTemporaries(const std::filesystem::path& path);

} // namespace belvarin
