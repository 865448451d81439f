#include "settings/Settings.h"

#include "alarms/Errors.h"
#include "alarms/TextFormats.h"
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

// Puts one stored value into its holder; raises what the store raises.
void LoadValue(SettingsStore& store, LiveSettings& holders, const SettingDefinition& s)
{
    switch (s.kind) {
    case HolderKind::CheckBox:
        if (store.ValueExists(s.name) && store.ReadInteger(s.name) == 1)
            holders.Tick(s.holder);
        return;
    case HolderKind::ComboBox: {
        const std::string text = store.ValueExists(s.name) ? store.ReadString(s.name) : s.missingDefault;
        holders.SelectItem(s.holder, holders.FindItem(s.holder, text));
        return;
    }
    case HolderKind::Remembered:
        if (store.ValueExists(s.name))
            holders.Remember(s.holder, store.ReadString(s.name));
        return;
    case HolderKind::Text:
        if (store.ValueExists(s.name))
            holders.SetText(s.holder, store.ReadString(s.name));
        return;
    case HolderKind::Position:
        // The position is restored only when the user asked for it.
        if (!holders.IsTicked(Holder::rp))
            return;
        [[fallthrough]];
    case HolderKind::Integer:
        if (store.ValueExists(s.name))
            holders.SetInteger(s.holder, store.ReadInteger(s.name));
        return;
    }
}

void SaveValue(SettingsStore& store, const LiveSettings& holders, const SettingDefinition& s)
{
    if (s.kind == HolderKind::Remembered) {
        store.WriteString(s.name, holders.Remembered(s.holder));
        return;
    }
    if (s.kind == HolderKind::Text) {
        store.WriteString(s.name, holders.Text(s.holder));
        return;
    }
    if (s.type == ValueType::String) {
        store.WriteString(s.name, holders.ItemText(s.holder));
        return;
    }
    store.WriteInteger(s.name, s.kind == HolderKind::CheckBox ? (holders.IsTicked(s.holder) ? 1 : 0)
                                                              : holders.Integer(s.holder));
}

// A value as SaveValue writes it, with its type, to compare one save with the next.
std::string ValueText(const LiveSettings& holders, const SettingDefinition& s)
{
    if (s.kind == HolderKind::Remembered)
        return "s" + holders.Remembered(s.holder);
    if (s.kind == HolderKind::Text)
        return "s" + holders.Text(s.holder);
    if (s.type == ValueType::String)
        return "s" + holders.ItemText(s.holder);
    return "i" + std::to_string(s.kind == HolderKind::CheckBox ? (holders.IsTicked(s.holder) ? 1 : 0)
                                                               : holders.Integer(s.holder));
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

AlarmWindowLook LookOf(const LiveSettings& holders)
{
    return {ColorValue(holders.ItemText(Holder::color)), ColorValue(holders.ItemText(Holder::color_font)),
            holders.ItemText(Holder::font), holders.Integer(Holder::alphab) != 0};
}

SoundChoice SoundChoiceOf(const LiveSettings& holders)
{
    return {holders.Text(Holder::sound_file), holders.Integer(Holder::volume),
            holders.Integer(Holder::fade_in), holders.Integer(Holder::ring_limit) * 60};
}

void LoadSettings(SettingsStore& store, LiveSettings& holders)
{
    if (const std::optional<Problem> why = store.Unreadable())
        throw UnreadableFileError(*why);
    std::vector<Problem> errors;
    store.OpenKey(kSettingsKey);
    for (const SettingDefinition& s : kSettings) {
        try {
            LoadValue(store, holders, s);
        } catch (const BelvarinError& e) {
            Note(errors, e);
        }
    }
    CloseReadKey(store);
    RaiseIfAny(std::move(errors));
}

void RestorePosition(SettingsStore& store, LiveSettings& holders)
{
    if (!holders.IsTicked(Holder::rp))
        return;
    std::vector<Problem> errors;
    store.OpenKey(kSettingsKey);
    for (const SettingDefinition& s : kSettings) {
        if (s.kind != HolderKind::Position)
            continue;
        try {
            LoadValue(store, holders, s);
        } catch (const BelvarinError& e) {
            Note(errors, e);
        }
    }
    CloseReadKey(store);
    RaiseIfAny(std::move(errors));
}

void SaveSettings(SettingsStore& store, LiveSettings& holders, StartupEntry& entry,
                  const std::string& executablePath)
{
    SavedSettings fresh;
    SaveSettings(store, holders, entry, executablePath, fresh);
}

void SaveSettings(SettingsStore& store, LiveSettings& holders, StartupEntry& entry,
                  const std::string& executablePath, SavedSettings& last)
{
    std::vector<std::string> values;
    values.reserve(kSettings.size());
    for (const SettingDefinition& s : kSettings)
        values.push_back(ValueText(holders, s));

    std::vector<Problem> errors;
    if (!last.saved || values != last.values) {
        store.OpenKey(kSettingsKey);
        for (const SettingDefinition& s : kSettings) {
            try {
                SaveValue(store, holders, s);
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
        if (holders.IsTicked(Holder::check_start))
            entry.Install(executablePath);
        else
            entry.Remove();
    } catch (const BelvarinError& e) {
        Note(errors, e);
    }
    RaiseIfAny(std::move(errors));
}

void RequireHolderKind(Holder holder, std::initializer_list<HolderKind> kinds, const char* what)
{
    const HolderKind kind = SettingOf(holder).kind;
    for (const HolderKind k : kinds)
        if (k == kind)
            return;
    throw std::invalid_argument(std::string("not a holder of ") + what);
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
        const auto read = [&store](Holder holder) {
            const char* name = SettingOf(holder).name;
            return store.ValueExists(name) ? store.ReadString(name) : std::string();
        };
        formats = {read(Holder::alarm_date_format), read(Holder::alarm_time_format)};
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
    store.WriteString(SettingOf(Holder::alarm_date_format).name, formats.shortDate);
    store.WriteString(SettingOf(Holder::alarm_time_format).name, formats.longTime);
    store.CloseKey();
}

} // namespace belvarin
