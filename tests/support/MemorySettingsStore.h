#pragma once

#include "settings/SettingsStore.h"

#include <map>
#include <set>
#include <variant>

namespace belvarin::test {

// A store in memory, for tests: any value can have any type, and any operation can be made to fail.
class MemorySettingsStore : public SettingsStore
{
public:
    struct Other
    {
        bool operator==(const Other&) const = default;
    }; // a value of a type neither integer nor string
    using Value = std::variant<int, std::string, Other>;

    bool OpenKey(const std::string& key) override;
    bool ValueExists(const std::string& name) const override;
    int ReadInteger(const std::string& name) const override;
    std::string ReadString(const std::string& name) const override;
    void WriteInteger(const std::string& name, int value) override;
    void WriteString(const std::string& name, const std::string& value) override;
    bool DeleteValue(const std::string& name) override;
    void CloseKey() override;

    std::map<std::string, Value> values;
    std::optional<Problem> Unreadable() const override { return unreadable; }

    bool failOpen = false;
    std::optional<Problem> unreadable;   // what Unreadable says
    std::set<std::string> failingWrites; // value names whose writes fail
    bool isOpen = false;
    int opens = 0;
};

} // namespace belvarin::test
