#pragma once

#include "settings/SettingsStore.h"

#include <memory>

class QSettings;

namespace belvarin {

// The per-user INI file $XDG_CONFIG_HOME/Belvarin/Belvarin.ini, values at top level. Every value is
// text: an integer is one whose text is a signed 32-bit decimal number.
class QSettingsStore : public SettingsStore
{
public:
    QSettingsStore();
    ~QSettingsStore() override;

    bool OpenKey(const std::string& key) override;
    bool ValueExists(const std::string& name) const override;
    int ReadInteger(const std::string& name) const override;
    std::string ReadString(const std::string& name) const override;
    void WriteInteger(const std::string& name, int value) override;
    void WriteString(const std::string& name, const std::string& value) override;
    bool DeleteValue(const std::string& name) override;
    void CloseKey() override;
    std::optional<Problem> Unreadable() const override;

    std::string FileName() const;

private:
    std::unique_ptr<QSettings> m_settings;
};

} // namespace belvarin
