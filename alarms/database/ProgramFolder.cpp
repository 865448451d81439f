#include "alarms/database/ProgramFolder.h"

namespace belvarin {

namespace fs = std::filesystem;

fs::path ExecutableFolder()
{
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec)
        return fs::current_path();
    return exe.parent_path();
}

} // namespace belvarin
