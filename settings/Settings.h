#pragma once

#include "alarms/SoundPlayer.h"
#include "settings/LiveSettings.h"

#include <array>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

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

// What kind of control holds a value, and so how it is read and written.
enum class HolderKind
{
    CheckBox,   // stored as 1 (ticked) or 0; only exactly 1 ticks it
    ComboBox,   // stored as the selected item's text
    Integer,    // the track bar
    Position,   // the alarm window's position, restored only with `rp` ticked
    Remembered, // a text no control shows (LiveSettings::Remembered)
    Text        // a text a control shows (LiveSettings::Text)
};

// One row per stored value; the operations and the holders read everything from here.
struct SettingDefinition
{
    const char* name;
    Holder holder;
    ValueType type;
    HolderKind kind;
    const char* missingDefault; // the item a combo box gets when its value is missing
    int initial;                // an integer holder's value before anything is loaded
};

// The stored values, in the order both operations handle them: the ten of the preferences, then
// the formats the alarm file was last written with, so that a file written under other regional
// formats is still read; then how alarms sound, then the desktop's preferences.
inline constexpr std::array<SettingDefinition, 19> kSettings{{
    {"start", Holder::check_start, ValueType::Integer, HolderKind::CheckBox, nullptr, 0},
    {"hide", Holder::hide, ValueType::Integer, HolderKind::CheckBox, nullptr, 0},
    {"font", Holder::font, ValueType::String, HolderKind::ComboBox, "Tahoma", 0},
    {"color", Holder::color, ValueType::String, HolderKind::ComboBox, "clBlue", 0},
    {"color_font", Holder::color_font, ValueType::String, HolderKind::ComboBox, "clBlack", 0},
    {"alpha", Holder::alphab, ValueType::Integer, HolderKind::Integer, nullptr, 255},
    {"poz", Holder::rp, ValueType::Integer, HolderKind::CheckBox, nullptr, 0},
    {"X", Holder::Left, ValueType::Integer, HolderKind::Position, nullptr, 214},
    {"Y", Holder::Top, ValueType::Integer, HolderKind::Position, nullptr, 132},
    {"snooze", Holder::snooze, ValueType::Integer, HolderKind::Integer, nullptr, 10},
    {"alarm_date_format", Holder::alarm_date_format, ValueType::String, HolderKind::Remembered, nullptr, 0},
    {"alarm_time_format", Holder::alarm_time_format, ValueType::String, HolderKind::Remembered, nullptr, 0},
    {"sound_file", Holder::sound_file, ValueType::String, HolderKind::Text, nullptr, 0},
    {"volume", Holder::volume, ValueType::Integer, HolderKind::Integer, nullptr, 100},
    {"fade_in", Holder::fade_in, ValueType::Integer, HolderKind::Integer, nullptr, 0},
    {"ring_limit", Holder::ring_limit, ValueType::Integer, HolderKind::Integer, nullptr, 0},
    {"pause_media", Holder::pause_media, ValueType::Integer, HolderKind::CheckBox, nullptr, 0},
    // Customize's "Desktop" group: a notification beside the alarm window (1 on), the heads-up lead
    // in minutes (0 off).
    {"notify", Holder::notify, ValueType::Integer, HolderKind::Integer, nullptr, 1},
    {"heads_up", Holder::heads_up, ValueType::Integer, HolderKind::Integer, nullptr, 0},
}};

// The snooze durations the alarm window offers, in minutes.
inline constexpr std::array<int, 5> kSnoozeMinutes{5, 10, 15, 30, 60};
constexpr bool IsSnoozeChoice(int minutes)
{
    for (const int m : kSnoozeMinutes)
        if (m == minutes)
            return true;
    return false;
}
static_assert(IsSnoozeChoice(10), "the first snooze duration is one of the choices");

// The fade-in times Customize offers, in seconds, and the ringing limits, in minutes (0: never).
inline constexpr std::array<int, 4> kFadeInSeconds{0, 10, 30, 60};
inline constexpr std::array<int, 5> kRingLimitMinutes{0, 1, 5, 10, 30};
constexpr bool IsFadeInChoice(int seconds)
{
    for (const int s : kFadeInSeconds)
        if (s == seconds)
            return true;
    return false;
}
constexpr bool IsRingLimitChoice(int minutes)
{
    for (const int m : kRingLimitMinutes)
        if (m == minutes)
            return true;
    return false;
}

// The heads-up lead times Customize offers, in minutes; 0 is off.
inline constexpr std::array<int, 5> kHeadsUpMinutes{0, 5, 10, 15, 30};
constexpr bool IsHeadsUpChoice(int minutes)
{
    for (const int m : kHeadsUpMinutes)
        if (m == minutes)
            return true;
    return false;
}

static_assert(
    [] {
        for (const SettingDefinition& s : kSettings)
            if ((s.kind == HolderKind::ComboBox || s.kind == HolderKind::Remembered ||
                 s.kind == HolderKind::Text) != (s.type == ValueType::String))
                return false;
        return true;
    }(),
    "a combo box and a remembered text store a string, every other holder an integer");

// The row of a holder; every holder has exactly one.
constexpr const SettingDefinition& SettingOf(Holder holder)
{
    for (const SettingDefinition& s : kSettings)
        if (s.holder == holder)
            return s;
    throw std::invalid_argument("a holder without a stored value");
}

// The alarm window's alpha level, 0 (clear) to 255 (opaque): a value outside goes to the nearer end.
constexpr int AlphaLevel(int value)
{
    return value < 0 ? 0 : value > 255 ? 255 : value;
}

// Raises std::invalid_argument naming `what` unless the holder is held by a control of this kind.
void RequireHolderKind(Holder holder, std::initializer_list<HolderKind> kinds, const char* what);

// The alarm window's look as the holders give it; a colour of -1 names none.
struct AlarmWindowLook
{
    int windowColor = -1;
    int fontColor = -1;
    std::string fontName;
    bool alphaBlend = true;
};
AlarmWindowLook LookOf(const LiveSettings& holders);

// How an alarm sounds as the holders say, rung until stopped or for the ringing limit.
SoundChoice SoundChoiceOf(const LiveSettings& holders);

// Puts the stored values into the holders. A value that cannot be read leaves its holder as it
// was; the others still load, and one error naming every such value is raised at the end. A store
// that cannot be read at all raises UnreadableFileError and loads nothing.
void LoadSettings(SettingsStore& store, LiveSettings& holders);

// Writes all the values, then installs or removes the start-up entry by check_start. Writes what it
// can, then raises one error naming everything that failed.
void SaveSettings(SettingsStore& store, LiveSettings& holders, StartupEntry& entry,
                  const std::string& executablePath);

// What the last successful SaveSettings of a run wrote to the store, one text per value.
struct SavedSettings
{
    bool saved = false;
    std::vector<std::string> values;
};

// SaveSettings that leaves the store alone when every value is what the last successful save with
// this state wrote (the start-up entry is looked after all the same; it is rewritten only when it
// differs).
void SaveSettings(SettingsStore& store, LiveSettings& holders, StartupEntry& entry,
                  const std::string& executablePath, SavedSettings& last);

// The alarm window's remembered position, by the same rule as the load: only with `rp` ticked, each
// of X and Y that the store holds. Raises one error naming each value that could not be read.
void RestorePosition(SettingsStore& store, LiveSettings& holders);

} // namespace belvarin

namespace belvarin {

struct TextFormats;

// The two formats the alarm file was last written with, straight from the store and back, for a
// process that changes the file without the windows (a command with no program running): empty
// patterns when the store names none or cannot be read. The write raises what the store raises,
// and leaves a store that cannot be read alone.
TextFormats StoredAlarmFileFormats(SettingsStore& store);
void StoreAlarmFileFormats(SettingsStore& store, const TextFormats& formats);

} // namespace belvarin
