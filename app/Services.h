#pragma once

#include "alarms/database/DataLocation.h"
#include "alarms/time/TextFormats.h"

#include <QDBusConnection>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace belvarin {

class Clock;
class MediaPlayers;
class SettingsStore;
class SoundPlayer;
class SpeechPort;
class StartupEntry;
class WakeUpPort;

// What the program takes from the machine. The entry passes the real ones to `Program`; widget
// tests pass fakes.
struct Services
{
    std::shared_ptr<Clock> clock;
    std::shared_ptr<SettingsStore> store;
    std::shared_ptr<SoundPlayer> player;
    // Speaks an alarm's title and message; none in tests that do not ask (the window then says
    // that there is no speech engine).
    std::shared_ptr<SpeechPort> speech;
    // Paused while an alarm rings, when the preferences say so; none in tests that do not ask.
    std::shared_ptr<MediaPlayers> mediaPlayers;
    std::shared_ptr<StartupEntry> startupEntry;
    // Data/ beside the executable, or the user's data folder when installed.
    DataLocation data;
    std::string executablePath;
    std::vector<std::string> arguments;
    // The date and time formats the alarm file is written in from now on: the user's locale's.
    TextFormats formats;
    // Hands a link to the desktop; false when it could not be opened.
    std::function<bool(const std::string& url)> openUrl;
    // The user's session bus: notifications and the alarms' D-Bus interface. Not connected unless
    // given, so that tests reach no desktop.
    QDBusConnection bus{QString()};
    // The system bus, where logind tells of sleeps; not connected unless given.
    QDBusConnection systemBus{QString()};
    // The real-time alarm clock's wake-up where the process may have one (nullptr where not); empty
    // in tests, which never arm the machine's clock.
    std::function<std::unique_ptr<WakeUpPort>(std::function<void()> woken)> alarmClock;
};

// The real ones: system clock, the per-user INI store, QSoundEffect, the XDG autostart entry, the
// executable's folder.
Services RealServices(int argc, char** argv);
// Where the real program keeps its alarms and finds its sound; the command line uses the same.
DataLocation RealDataLocation();

} // namespace belvarin
