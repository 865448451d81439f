#include "settings/Settings.h"

#include "alarms/Errors.h"
#include "settings/SettingsStore.h"

#include <vector>

namespace belvarin {

namespace {

bool IsCheckBox(Holder h)
{
    return h == Holder::check_start || h == Holder::hide || h == Holder::rp;
}

bool IsCombo(Holder h)
{
    return h == Holder::font || h == Holder::color || h == Holder::color_font;
}

void RaiseIfAny(const std::vector<std::string>& errors)
{
    if (errors.empty())
        return;
    std::string text;
    for (const std::string& e : errors)
        text += (text.empty() ? "" : "\n") + e;
    throw BelvarinError(text);
}

} // namespace

void LoadSettings(SettingsStore& store, LiveSettings& holders)
{
    std::vector<std::string> errors;
    store.OpenKey(kSettingsKey);
    for (const SettingDefinition& s : kSettings) {
        try {
            if (IsCheckBox(s.holder)) {
                if (store.ValueExists(s.name) && store.ReadInteger(s.name) == 1)
                    holders.Tick(s.holder);
            } else if (IsCombo(s.holder)) {
                const std::string text =
                    store.ValueExists(s.name) ? store.ReadString(s.name) : s.missingDefault;
                holders.SelectItem(s.holder, holders.FindItem(s.holder, text));
            } else if (s.holder == Holder::alphab) {
                if (store.ValueExists(s.name))
                    holders.SetInteger(s.holder, store.ReadInteger(s.name));
            } else if (holders.IsTicked(Holder::rp) && store.ValueExists(s.name)) {
                // The position is restored only when the user asked for it.
                holders.SetInteger(s.holder, store.ReadInteger(s.name));
            }
        } catch (const BelvarinError& e) {
            errors.emplace_back(e.what());
        }
    }
    try {
        store.CloseKey();
    } catch (const BelvarinError&) {
        // Nothing was written; closing a key that was only read cannot lose anything.
    }
    RaiseIfAny(errors);
}

void SaveSettings(SettingsStore& store, LiveSettings& holders, StartupEntry& entry,
                  const std::string& executablePath)
{
    std::vector<std::string> errors;
    store.OpenKey(kSettingsKey);
    for (const SettingDefinition& s : kSettings) {
        try {
            if (IsCheckBox(s.holder))
                store.WriteInteger(s.name, holders.IsTicked(s.holder) ? 1 : 0);
            else if (IsCombo(s.holder))
                store.WriteString(s.name, holders.ItemText(s.holder));
            else
                store.WriteInteger(s.name, holders.Integer(s.holder));
        } catch (const BelvarinError& e) {
            errors.emplace_back(e.what());
        }
    }
    try {
        store.CloseKey();
    } catch (const BelvarinError& e) {
        errors.emplace_back(e.what());
    }
    try {
        if (holders.IsTicked(Holder::check_start))
            entry.Install(executablePath);
        else
            entry.Remove();
    } catch (const BelvarinError& e) {
        errors.emplace_back(e.what());
    }
    RaiseIfAny(errors);
}

} // namespace belvarin
