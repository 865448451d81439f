#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace belvarin {

// Where the alarms and the sound are. A `Data` folder beside the executable makes a portable copy
// (the build tree, or a program folder copied whole), which keeps both in it as it always did.
// Without one the program is installed: it never writes beside itself (root running /usr/bin/belvarin
// must not create /usr/bin/Data), keeps the alarms per user in $XDG_DATA_HOME/Belvarin, and reads
// the sound from the data folder of the prefix it was installed into.
struct DataLocation
{
    std::filesystem::path databaseFile; // the damaged copies and the temporary files go beside it
    std::filesystem::path soundFile;
    bool portable = true;
};

// Data/ in the folder of a portable copy.
DataLocation PortableDataLocation(const std::filesystem::path& programFolder);

// Reads an environment variable; empty when it is not set.
using EnvironmentLookup = std::function<std::string(const char* name)>;

// dataFromExecutable: the installed data folder relative to the installed executable's folder
// ("../share/belvarin"), so that a program installed into any prefix finds its sound.
DataLocation FindDataLocation(const std::filesystem::path& executableFolder,
                              const std::filesystem::path& dataFromExecutable,
                              const EnvironmentLookup& environment);

// The XDG base directory for user data: $XDG_DATA_HOME when it is an absolute path, else
// $HOME/.local/share (the home folder from the password database when HOME is not set).
std::filesystem::path UserDataHome(const EnvironmentLookup& environment);

// The process environment, for the above and for every other lookup of the program.
std::string ProcessEnvironment(const char* name);

} // namespace belvarin
