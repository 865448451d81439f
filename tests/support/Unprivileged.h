#pragma once

#include <functional>
#include <sys/types.h>

namespace belvarin::test {

// The user and group that a denied write is tried as when the tests run as root, where permission
// bits stop nothing.
inline constexpr uid_t kUnprivilegedUid = 65534;
inline constexpr gid_t kUnprivilegedGid = 65534;

// Runs body in a child process; as root the child first drops to the unprivileged user. Returns
// body's result, or -1 when the child could not drop its rights, died, or ran out of time.
int RunUnprivileged(const std::function<int()>& body);

} // namespace belvarin::test
