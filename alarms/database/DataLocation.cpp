#include "alarms/database/DataLocation.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace fs = std::filesystem;

namespace belvarin {

std::string ProcessEnvironment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

fs::path UserDataHome(const EnvironmentLookup& environment)
{
    // A relative XDG_DATA_HOME is invalid and ignored, as freedesktop base directories are.
    const fs::path xdg = environment("XDG_DATA_HOME");
    if (xdg.is_absolute())
        return xdg;
    fs::path home = environment("HOME");
    if (home.empty()) {
        if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir)
            home = pw->pw_dir;
    }
    return home / ".local" / "share";
}

DataLocation PortableDataLocation(const fs::path& programFolder)
{
    return {programFolder / "Data" / "alarm.blv", programFolder / "Data" / "sound.wav", true};
}

DataLocation FindDataLocation(const fs::path& executableFolder, const fs::path& dataFromExecutable,
                              const EnvironmentLookup& environment)
{
    std::error_code ec;
    if (fs::is_directory(executableFolder / "Data", ec))
        return PortableDataLocation(executableFolder);
    return {UserDataHome(environment) / "Belvarin" / "alarm.blv",
            (executableFolder / dataFromExecutable).lexically_normal() / "sound.wav", false};
}

} // namespace belvarin
