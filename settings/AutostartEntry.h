#pragma once

#include "settings/Settings.h"

#include <string>
#include <vector>

namespace belvarin {

// The freedesktop autostart entry $XDG_CONFIG_HOME/autostart/Belvarin.desktop.
class AutostartEntry : public StartupEntry
{
public:
    // The default file, or another one (tests).
    AutostartEntry();
    explicit AutostartEntry(std::string filePath);

    void Install(const std::string& executablePath) override;
    void Remove() override;

    // The whole file for an executable.
    static std::string Contents(const std::string& executablePath);
    // The Exec value: the path quoted and escaped as the desktop-entry format requires, then " -tray".
    static std::string ExecValue(const std::string& executablePath);
    // Reads an Exec value back into its arguments, undoing both levels of escaping.
    static std::vector<std::string> ParseExecValue(const std::string& value);

private:
    std::string m_filePath;
};

} // namespace belvarin
