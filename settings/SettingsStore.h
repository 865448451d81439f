#pragma once

#include "alarms/Errors.h"

#include <optional>
#include <string>

namespace belvarin {

// A typed per-user store of named values under one key. Reading a value of the other type raises
// InvalidDataType; a write that cannot be stored raises FailedToSetData, with the value's name.
class SettingsStore
{
public:
    virtual ~SettingsStore() = default;
    // Opens the key, creating it when missing; false when it cannot be opened.
    virtual bool OpenKey(const std::string& key) = 0;
    virtual bool ValueExists(const std::string& name) const = 0;
    virtual int ReadInteger(const std::string& name) const = 0;
    virtual std::string ReadString(const std::string& name) const = 0;
    virtual void WriteInteger(const std::string& name, int value) = 0;
    virtual void WriteString(const std::string& name, const std::string& value) = 0;
    virtual bool DeleteValue(const std::string& name) = 0;
    // Closes the key; a store that writes on close raises when that fails.
    virtual void CloseKey() = 0;
    // Why the stored values cannot be read at all (CannotOpenFile with the reason: a file that
    // exists but cannot be read), or none.
    virtual std::optional<Problem> Unreadable() const { return std::nullopt; }
};

inline constexpr const char* kSettingsKey = "Software\\Belvarin";

} // namespace belvarin
