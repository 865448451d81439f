#pragma once

#include "alarms/sound/SoundPlayer.h"
#include "settings/Preferences.h"

#include <array>
#include <initializer_list>
#include <span>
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

// What a value is, and so how it is loaded, saved and set.
enum class PreferenceKind
{
    Tick,     // stored as 1 (on) or 0; only exactly 1 turns it on
    Choice,   // one of a list of texts, stored as the choice's text
    Integer,  // set by its IntegerRule
    Position, // the alarm window's position, restored only with rememberPosition on
    Text      // any text
};

// How an integer preference takes a value it is set to.
enum class IntegerRule
{
    Any,
    Level,     // clamped into 0..255 (AlphaLevel)
    Percent,   // clamped into 0..100
    OneOrZero, // 1 stays 1, anything else is 0
    LateLimit, // clamped into 0..kLongestLateLimit minutes
    Choice     // one of the row's choices, or left as it was
};

// The snooze durations the alarm window offers, in minutes.
inline constexpr std::array<int, 5> kSnoozeMinutes{5, 10, 15, 30, 60};
// The fade-in times Customize offers, in seconds, and the ringing limits, in minutes (0: never).
inline constexpr std::array<int, 4> kFadeInSeconds{0, 10, 30, 60};
inline constexpr std::array<int, 5> kRingLimitMinutes{0, 1, 5, 10, 30};
// The longest late limit, in minutes (a day); 0 turns the limit off.
inline constexpr int kLongestLateLimit = 1440;
// The heads-up lead times Customize offers, in minutes; 0 is off.
inline constexpr std::array<int, 5> kHeadsUpMinutes{0, 5, 10, 15, 30};
// How often the alarms are synced with the calendar, in minutes.
inline constexpr std::array<int, 6> kSyncIntervalMinutes{1, 5, 10, 15, 30, 60};

// The main window's list in the table's order (-1), or sorted by one of its five columns, up or down.
struct ListSort
{
    int column = -1;
    bool descending = false;
};
constexpr int ListSortCode(int column, bool descending)
{
    return column < 0 || column > 4 ? -1 : column * 2 + (descending ? 1 : 0);
}
constexpr ListSort ListSortOf(int code)
{
    return code < 0 || code > 9 ? ListSort{} : ListSort{code / 2, code % 2 == 1};
}
inline constexpr std::array<int, 11> kListSorts{-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

constexpr bool IsChoice(std::span<const int> choices, int value)
{
    for (const int c : choices)
        if (c == value)
            return true;
    return false;
}

// One row per stored value; the operations and the preferences read everything from here.
struct SettingDefinition
{
    const char* name; // the stored key
    Preference key;
    ValueType type;
    PreferenceKind kind;
    const char* missingDefault; // the text a choice gets when its value is missing
    int initial;                // an integer's value before anything is loaded
    IntegerRule rule = IntegerRule::Any;
    std::span<const int> choices = {};
};

// The stored values, in the order both operations handle them: the ten of the preferences, then
// the formats the alarm file was last written with, so that a file written under other regional
// formats is still read; then how alarms sound, then the desktop's preferences.
inline constexpr std::array<SettingDefinition, kPreferenceCount> kSettings{{
    {"start", Preference::startAtLogin, ValueType::Integer, PreferenceKind::Tick, nullptr, 0},
    {"hide", Preference::hideOnClose, ValueType::Integer, PreferenceKind::Tick, nullptr, 0},
    {"font", Preference::fontName, ValueType::String, PreferenceKind::Choice, "Tahoma", 0},
    {"color", Preference::windowColor, ValueType::String, PreferenceKind::Choice, "clBlue", 0},
    {"color_font", Preference::fontColor, ValueType::String, PreferenceKind::Choice, "clBlack", 0},
    {"alpha", Preference::alphaLevel, ValueType::Integer, PreferenceKind::Integer, nullptr, 255,
     IntegerRule::Level},
    {"poz", Preference::rememberPosition, ValueType::Integer, PreferenceKind::Tick, nullptr, 0},
    {"X", Preference::windowLeft, ValueType::Integer, PreferenceKind::Position, nullptr, 214},
    {"Y", Preference::windowTop, ValueType::Integer, PreferenceKind::Position, nullptr, 132},
    {"snooze", Preference::snoozeMinutes, ValueType::Integer, PreferenceKind::Integer, nullptr, 10,
     IntegerRule::Choice, kSnoozeMinutes},
    {"alarm_date_format", Preference::alarmDateFormat, ValueType::String, PreferenceKind::Text, nullptr, 0},
    {"alarm_time_format", Preference::alarmTimeFormat, ValueType::String, PreferenceKind::Text, nullptr, 0},
    {"sound_file", Preference::soundFile, ValueType::String, PreferenceKind::Text, nullptr, 0},
    {"volume", Preference::volume, ValueType::Integer, PreferenceKind::Integer, nullptr, 100,
     IntegerRule::Percent},
    {"fade_in", Preference::fadeInSeconds, ValueType::Integer, PreferenceKind::Integer, nullptr, 0,
     IntegerRule::Choice, kFadeInSeconds},
    {"ring_limit", Preference::ringLimitMinutes, ValueType::Integer, PreferenceKind::Integer, nullptr, 0,
     IntegerRule::Choice, kRingLimitMinutes},
    {"pause_media", Preference::pauseMedia, ValueType::Integer, PreferenceKind::Tick, nullptr, 0},
    // Customize's "Desktop" group: a notification beside the alarm window (1 on), the heads-up lead
    // in minutes (0 off).
    {"notify", Preference::notify, ValueType::Integer, PreferenceKind::Integer, nullptr, 1,
     IntegerRule::OneOrZero},
    {"heads_up", Preference::headsUpMinutes, ValueType::Integer, PreferenceKind::Integer, nullptr, 0,
     IntegerRule::Choice, kHeadsUpMinutes},
    // Waking the computer for the next alarm, where the desktop allows (1 on).
    {"wake_for_alarms", Preference::wakeForAlarms, ValueType::Integer, PreferenceKind::Integer, nullptr, 1,
     IntegerRule::OneOrZero},
    {"list_sort", Preference::listSort, ValueType::Integer, PreferenceKind::Integer, nullptr, -1,
     IntegerRule::Choice, kListSorts},
    // Minutes after its moment beyond which a late alarm (a sleep, a clock jump) is listed and
    // moved on instead of rung; 0 rings every late alarm.
    {"late_limit", Preference::lateLimitMinutes, ValueType::Integer, PreferenceKind::Integer, nullptr, 30,
     IntegerRule::LateLimit},
    {"speak_message", Preference::speakMessage, ValueType::Integer, PreferenceKind::Integer, nullptr, 0,
     IntegerRule::OneOrZero},
    {"flash_alarm_window", Preference::flashAlarmWindow, ValueType::Integer, PreferenceKind::Integer, nullptr,
     0, IntegerRule::OneOrZero},
    // The calendar the alarms are synced with; no URL, no sync. The password is never stored here.
    {"sync_url", Preference::syncUrl, ValueType::String, PreferenceKind::Text, nullptr, 0},
    {"sync_user", Preference::syncUser, ValueType::String, PreferenceKind::Text, nullptr, 0},
    {"sync_interval", Preference::syncIntervalMinutes, ValueType::Integer, PreferenceKind::Integer, nullptr,
     5, IntegerRule::Choice, kSyncIntervalMinutes},
}};

static_assert(
    [] {
        for (std::size_t i = 0; i < kSettings.size(); ++i) {
            const SettingDefinition& s = kSettings[i];
            if (static_cast<std::size_t>(s.key) != i)
                return false;
            if ((s.kind == PreferenceKind::Choice || s.kind == PreferenceKind::Text) !=
                (s.type == ValueType::String))
                return false;
            if ((s.rule == IntegerRule::Choice) != !s.choices.empty())
                return false;
            if (s.rule == IntegerRule::Choice && !IsChoice(s.choices, s.initial))
                return false;
        }
        return true;
    }(),
    "rows in the order of Preference; a choice and a text store a string, every other value an "
    "integer; an integer of choices starts at one of them");

// The row of a preference.
constexpr const SettingDefinition& SettingOf(Preference key)
{
    return kSettings[static_cast<std::size_t>(key)];
}

// The alarm window's alpha level, 0 (clear) to 255 (opaque): a value outside goes to the nearer end.
constexpr int AlphaLevel(int value)
{
    return value < 0 ? 0 : value > 255 ? 255 : value;
}

// Raises std::invalid_argument naming `what` unless the preference is of one of these kinds.
void RequireKind(Preference key, std::initializer_list<PreferenceKind> kinds, const char* what);

// The alarm window's look as the preferences give it; a colour of -1 names none.
struct AlarmWindowLook
{
    int windowColor = -1;
    int fontColor = -1;
    std::string fontName;
    bool alphaBlend = true;
};
AlarmWindowLook LookOf(const Preferences& preferences);

// How an alarm sounds as the preferences say, rung until stopped or for the ringing limit.
SoundChoice SoundChoiceOf(const Preferences& preferences);
// The same sound, stopped after `seconds`: what a trial of it plays.
SoundChoice TrialSoundChoice(const Preferences& preferences, int seconds);

// Puts the stored values into the preferences. A value that cannot be read leaves its preference as it
// was; the others still load, and one error naming every such value is raised at the end. A store
// that cannot be read at all raises UnreadableFileError and loads nothing.
void LoadSettings(SettingsStore& store, Preferences& preferences);

// Writes all the values, then installs or removes the start-up entry by startAtLogin. Writes what it
// can, then raises one error naming everything that failed.
void SaveSettings(SettingsStore& store, const Preferences& preferences, StartupEntry& entry,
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
void SaveSettings(SettingsStore& store, const Preferences& preferences, StartupEntry& entry,
                  const std::string& executablePath, SavedSettings& last);

// The alarm window's remembered position, by the same rule as the load: only with rememberPosition
// on, each of X and Y that the store holds; true when it read one. Raises one error naming each
// value that could not be read.
bool RestorePosition(SettingsStore& store, Preferences& preferences);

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
