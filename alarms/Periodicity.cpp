#include "alarms/Periodicity.h"

#include "alarms/IntegerText.h"
#include "alarms/StoredRepeat.h"

namespace belvarin {

std::optional<Periodicity> ExactPeriodicity(std::string_view code)
{
    if (code == "0")
        return Periodicity::Daily;
    if (code == "1")
        return Periodicity::Weekly;
    if (code == "2")
        return Periodicity::DeleteAfterExecute;
    return std::nullopt;
}

std::optional<Periodicity> LenientPeriodicity(std::string_view code)
{
    const int value = StrToInt(code);
    if (value >= 0 && value <= 2)
        return static_cast<Periodicity>(value);
    return std::nullopt;
}

std::string PeriodicityCode(Periodicity periodicity)
{
    return std::to_string(static_cast<int>(periodicity));
}

std::string PeriodicityLabel(std::string_view line)
{
    switch (ReadStoredRepeat(line).kind) {
    case StoredRepeat::Kind::Daily:
        return "Daily";
    case StoredRepeat::Kind::Weekly:
        return "Weekly";
    case StoredRepeat::Kind::Rule:
        return "Rule";
    case StoredRepeat::Kind::Unknown:
        return "Unknown";
    case StoredRepeat::Kind::Once:
    case StoredRepeat::Kind::Other:
        break;
    }
    return "Delete after execute";
}

} // namespace belvarin
