#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace belvarin {

class Clock;
class SettingsStore;
class SoundPlayer;
class StartupEntry;

// What the windows take from the machine. The entry fills it with the real ones; widget tests with
// fakes, before they create the windows.
struct Services
{
    std::shared_ptr<Clock> clock;
    std::shared_ptr<SettingsStore> store;
    std::shared_ptr<SoundPlayer> player;
    std::shared_ptr<StartupEntry> startupEntry;
    std::filesystem::path programFolder;
    std::string executablePath;
    std::vector<std::string> arguments;
    // Hands a link to the desktop; false when it could not be opened.
    std::function<bool(const std::string& url)> openUrl;
};

Services& AppServices();
// The real ones: system clock, the per-user INI store, QSoundEffect, the XDG autostart entry, the
// executable's folder.
void UseRealServices(int argc, char** argv);

} // namespace belvarin
