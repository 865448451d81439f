#pragma once

#include <string>

namespace belvarin {

// A typed per-user store of named values under one key. Reading a value of the other type raises
// "Invalid data type for '%s'"; a write that cannot be stored raises "Failed to set data for '%s'".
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
    // Why the stored values cannot be read at all ("Cannot open file %s" and the reason: a file that
    // exists but cannot be read), or empty.
    virtual std::string Unreadable() const { return {}; }
};

inline constexpr const char* kSettingsKey = "Software\\Belvarin";

} // namespace belvarin
