#pragma once

#include <filesystem>

namespace belvarin {

// The folder of the running executable; never the current directory.
std::filesystem::path ExecutableFolder();

} // namespace belvarin
