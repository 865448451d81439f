#include "settings/Settings.h"

#include "alarms/Errors.h"
#include "alarms/time/TextFormats.h"
#include "settings/Colors.h"
#include "settings/SettingsStore.h"

#include <vector>

namespace belvarin {

namespace {

void RaiseIfAny(std::vector<Problem> errors)
{
    if (!errors.empty())
        throw BelvarinError(std::move(errors));
}

void Note(std::vector<Problem>& errors, const BelvarinError& e)
{
    errors.insert(errors.end(), e.Problems().begin(), e.Problems().end());
}

// Puts one stored value into its preference; raises what the store raises.
bool LoadValue(SettingsStore& store, Preferences& preferences, const SettingDefinition& s)
{
    switch (s.kind) {
    case PreferenceKind::Tick:
        if (store.ValueExists(s.name) && store.ReadInteger(s.name) == 1)
            preferences.SetOn(s.key, true);
        return false;
    case PreferenceKind::Choice: {
        const std::string text = store.ValueExists(s.name) ? store.ReadString(s.name) : s.missingDefault;
        preferences.SetText(s.key, text);
        // A family that is not installed (Tahoma rarely is) falls back to the desktop's own, so the
        // sample and the next save have a font rather than none.
        if (s.key == Preference::fontName && preferences.Text(s.key).empty())
            preferences.SetText(s.key, preferences.FontFallback());
        return false;
    }
    case PreferenceKind::Text:
        if (store.ValueExists(s.name))
            preferences.SetText(s.key, store.ReadString(s.name));
        return false;
    case PreferenceKind::Position:
        // The position is restored only when the user asked for it.
        if (!preferences.IsOn(Preference::rememberPosition))
            return false;
        [[fallthrough]];
    case PreferenceKind::Integer:
        if (!store.ValueExists(s.name))
            return false;
        preferences.SetInteger(s.key, store.ReadInteger(s.name));
        return true;
    }
    return false;
}

void SaveValue(SettingsStore& store, const Preferences& preferences, const SettingDefinition& s)
{
    if (s.type == ValueType::String)
        store.WriteString(s.name, preferences.Text(s.key));
    else if (s.kind == PreferenceKind::Tick)
        store.WriteInteger(s.name, preferences.IsOn(s.key) ? 1 : 0);
    else
        store.WriteInteger(s.name, preferences.Integer(s.key));
}

// A value as SaveValue writes it, with its type, to compare one save with the next.
std::string ValueText(const Preferences& preferences, const SettingDefinition& s)
{
    if (s.type == ValueType::String)
        return "s" + preferences.Text(s.key);
    return "i" + std::to_string(s.kind == PreferenceKind::Tick ? (preferences.IsOn(s.key) ? 1 : 0)
                                                               : preferences.Integer(s.key));
}

void CloseReadKey(SettingsStore& store)
{
    try {
        store.CloseKey();
    } catch (const BelvarinError&) {
        // Nothing was written; closing a key that was only read cannot lose anything.
    }
}

} // namespace

AlarmWindowLook LookOf(const Preferences& preferences)
{
    return {ColorValue(preferences.Text(Preference::windowColor)),
            ColorValue(preferences.Text(Preference::fontColor)), preferences.Text(Preference::fontName),
            preferences.Integer(Preference::alphaLevel) != 0};
}

SoundChoice SoundChoiceOf(const Preferences& preferences)
{
    return TrialSoundChoice(preferences, preferences.Integer(Preference::ringLimitMinutes) * 60);
}

SoundChoice TrialSoundChoice(const Preferences& preferences, int seconds)
{
    return {preferences.Text(Preference::soundFile), preferences.Integer(Preference::volume),
            preferences.Integer(Preference::fadeInSeconds), seconds};
}

void LoadSettings(SettingsStore& store, Preferences& preferences)
{
    if (const std::optional<Problem> why = store.Unreadable())
        throw UnreadableFileError(*why);
    std::vector<Problem> errors;
    store.OpenKey(kSettingsKey);
    for (const SettingDefinition& s : kSettings) {
        try {
            LoadValue(store, preferences, s);
        } catch (const BelvarinError& e) {
            Note(errors, e);
        }
    }
    CloseReadKey(store);
    RaiseIfAny(std::move(errors));
}

bool RestorePosition(SettingsStore& store, Preferences& preferences)
{
    if (!preferences.IsOn(Preference::rememberPosition))
        return false;
    bool read = false;
    std::vector<Problem> errors;
    store.OpenKey(kSettingsKey);
    for (const SettingDefinition& s : kSettings) {
        if (s.kind != PreferenceKind::Position)
            continue;
        try {
            read = LoadValue(store, preferences, s) || read;
        } catch (const BelvarinError& e) {
            Note(errors, e);
        }
    }
    CloseReadKey(store);
    RaiseIfAny(std::move(errors));
    return read;
}

void SaveSettings(SettingsStore& store, const Preferences& preferences, StartupEntry& entry,
                  const std::string& executablePath)
{
    SavedSettings fresh;
    SaveSettings(store, preferences, entry, executablePath, fresh);
}

void SaveSettings(SettingsStore& store, const Preferences& preferences, StartupEntry& entry,
                  const std::string& executablePath, SavedSettings& last)
{
    std::vector<std::string> values;
    values.reserve(kSettings.size());
    for (const SettingDefinition& s : kSettings)
        values.push_back(ValueText(preferences, s));

    std::vector<Problem> errors;
    if (!last.saved || values != last.values) {
        store.OpenKey(kSettingsKey);
        for (const SettingDefinition& s : kSettings) {
            try {
                SaveValue(store, preferences, s);
            } catch (const BelvarinError& e) {
                Note(errors, e);
            }
        }
        try {
            store.CloseKey();
        } catch (const BelvarinError& e) {
            Note(errors, e);
        }
        if (errors.empty())
            last = {true, std::move(values)};
    }
    try {
        if (preferences.IsOn(Preference::startAtLogin))
            entry.Install(executablePath);
        else
            entry.Remove();
    } catch (const BelvarinError& e) {
        Note(errors, e);
    }
    RaiseIfAny(std::move(errors));
}

void RequireKind(Preference key, std::initializer_list<PreferenceKind> kinds, const char* what)
{
    const PreferenceKind kind = SettingOf(key).kind;
    for (const PreferenceKind k : kinds)
        if (k == kind)
            return;
    throw std::invalid_argument(std::string("not a preference of ") + what);
}

} // namespace belvarin

namespace belvarin {

TextFormats StoredAlarmFileFormats(SettingsStore& store)
{
    TextFormats formats;
    if (store.Unreadable())
        return formats;
    store.OpenKey(kSettingsKey);
    try {
        const auto read = [&store](Preference key) {
            const char* name = SettingOf(key).name;
            return store.ValueExists(name) ? store.ReadString(name) : std::string();
        };
        formats = {read(Preference::alarmDateFormat), read(Preference::alarmTimeFormat)};
    } catch (const BelvarinError&) {
        formats = {};
    }
    CloseReadKey(store);
    return formats;
}

void StoreAlarmFileFormats(SettingsStore& store, const TextFormats& formats)
{
    // A file that cannot be read is never written over, as the program never writes it.
    if (const std::optional<Problem> why = store.Unreadable())
        throw UnreadableFileError(*why);
    store.OpenKey(kSettingsKey);
    store.WriteString(SettingOf(Preference::alarmDateFormat).name, formats.shortDate);
    store.WriteString(SettingOf(Preference::alarmTimeFormat).name, formats.longTime);
    store.CloseKey();
}

} // namespace belvarin
