#pragma once

#include "settings/LiveSettings.h"

#include <array>
#include <string>

namespace belvarin {

class SettingsStore;

// Starting the program at log-in with "-tray".
class StartupEntry
{
public:
    virtual ~StartupEntry() = default;
    // Makes sure the entry runs executablePath with " -tray"; raises on failure.
    virtual void Install(const std::string& executablePath) = 0;
    // Removes the entry; a missing entry, or one that cannot be removed, is no error.
    virtual void Remove() = 0;
};

enum class ValueType
{
    Integer,
    String
};

// The nine stored values, in the order both operations handle them.
struct SettingDefinition
{
    const char* name;
    Holder holder;
    ValueType type;
    const char* missingDefault; // the item a combo box gets when its value is missing
};

inline constexpr std::array<SettingDefinition, 9> kSettings{{
    {"start", Holder::check_start, ValueType::Integer, nullptr},
    {"hide", Holder::hide, ValueType::Integer, nullptr},
    {"font", Holder::font, ValueType::String, "Tahoma"},
    {"color", Holder::color, ValueType::String, "clBlue"},
    {"color_font", Holder::color_font, ValueType::String, "clBlack"},
    {"alpha", Holder::alphab, ValueType::Integer, nullptr},
    {"poz", Holder::rp, ValueType::Integer, nullptr},
    {"X", Holder::Left, ValueType::Integer, nullptr},
    {"Y", Holder::Top, ValueType::Integer, nullptr},
}};

// Puts the stored values into the holders. A value that cannot be read leaves its holder as it
// was; the others still load, and one error naming every such value is raised at the end.
void LoadSettings(SettingsStore& store, LiveSettings& holders);

// Writes all nine values, then installs or removes the start-up entry by check_start. Writes what it
// can, then raises one error naming everything that failed.
void SaveSettings(SettingsStore& store, LiveSettings& holders, StartupEntry& entry,
                  const std::string& executablePath);

} // namespace belvarin
