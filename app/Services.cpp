#include "app/Services.h"

#include "belvarin/config.h"

#include "alarms/database/AlarmDatabase.h"
#include "alarms/database/ProgramFolder.h"
#include "desktop/MprisMediaPlayers.h"
#include "platform/AlarmClockWakeUp.h"
#include "platform/QtSoundPlayer.h"
#include "platform/QtSpeech.h"
#include "settings/AutostartEntry.h"
#include "settings/QSettingsStore.h"
#include "timekeeping/Clock.h"

#include <QDesktopServices>
#include <QUrl>

namespace belvarin {

DataLocation RealDataLocation()
{
    return FindDataLocation(ExecutableFolder(), BELVARIN_DATA_FROM_BINARY, ProcessEnvironment);
}

Services RealServices(int argc, char** argv)
{
    Services s;
    // The user's locale, then its formats, before any window or the alarm file reads a date.
    s.formats = TextFormats::FromUserLocale();
    s.clock = std::make_shared<SystemClock>();
    s.store = std::make_shared<QSettingsStore>();
    s.player = std::make_shared<QtSoundPlayer>();
    s.speech = std::make_shared<QtSpeech>();
    s.mediaPlayers = std::make_shared<MprisMediaPlayers>();
    s.startupEntry = std::make_shared<AutostartEntry>();
    s.data = RealDataLocation();
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    s.executablePath = ec ? std::string(argv[0]) : exe.string();
    s.arguments.assign(argv, argv + argc);
    s.openUrl = [](const std::string& url) {
        return QDesktopServices::openUrl(QUrl(QString::fromStdString(url), QUrl::StrictMode));
    };
    s.bus = QDBusConnection::sessionBus();
    s.systemBus = QDBusConnection::systemBus();
    s.alarmClock = [](std::function<void()> woken) -> std::unique_ptr<WakeUpPort> {
        return AlarmClockWakeUp::Open(std::move(woken));
    };
    return s;
}

} // namespace belvarin
