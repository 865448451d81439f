#include "alarms/repeats/Periodicity.h"

#include "alarms/time/IntegerText.h"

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
    const int value = ReadInteger(code);
    if (value >= 0 && value <= 2)
        return static_cast<Periodicity>(value);
    return std::nullopt;
}

std::string PeriodicityCode(Periodicity periodicity)
{
    return std::to_string(static_cast<int>(periodicity));
}

} // namespace belvarin
