#include "support/MemorySettingsStore.h"

#include "alarms/Errors.h"

namespace belvarin::test {

bool MemorySettingsStore::OpenKey(const std::string&)
{
    ++opens;
    isOpen = !failOpen;
    return isOpen;
}

bool MemorySettingsStore::ValueExists(const std::string& name) const
{
    return isOpen && values.count(name) != 0;
}

int MemorySettingsStore::ReadInteger(const std::string& name) const
{
    const auto it = values.find(name);
    if (!isOpen || it == values.end() || !std::holds_alternative<int>(it->second))
        RaiseError(ErrorCode::InvalidDataType, name);
    return std::get<int>(it->second);
}

std::string MemorySettingsStore::ReadString(const std::string& name) const
{
    const auto it = values.find(name);
    if (!isOpen || it == values.end() || !std::holds_alternative<std::string>(it->second))
        RaiseError(ErrorCode::InvalidDataType, name);
    return std::get<std::string>(it->second);
}

void MemorySettingsStore::WriteInteger(const std::string& name, int value)
{
    if (!isOpen || failingWrites.count(name))
        RaiseError(ErrorCode::FailedToSetData, name);
    values[name] = value;
}

void MemorySettingsStore::WriteString(const std::string& name, const std::string& value)
{
    if (!isOpen || failingWrites.count(name))
        RaiseError(ErrorCode::FailedToSetData, name);
    values[name] = value;
}

bool MemorySettingsStore::DeleteValue(const std::string& name)
{
    return isOpen && values.erase(name) != 0;
}

void MemorySettingsStore::CloseKey()
{
    isOpen = false;
}

} // namespace belvarin::test
