#include "alarms/Periodicity.h"

#include "alarms/IntegerText.h"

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

std::string PeriodicityLabel(std::string_view code)
{
    switch (ExactPeriodicity(code).value_or(Periodicity::DeleteAfterExecute)) {
    case Periodicity::Daily:
        return "Daily";
    case Periodicity::Weekly:
        return "Weekly";
    case Periodicity::DeleteAfterExecute:
        break;
    }
    return "Delete after execute";
}

int DaysToNextOccurrence(Periodicity periodicity, WallSecond due, WallSecond after)
{
    const int period = periodicity == Periodicity::Daily ? 1 : periodicity == Periodicity::Weekly ? 7 : 0;
    if (period == 0)
        return 0;
    // Normally one period; after a gap longer than that, on to the first occurrence still to come.
    const WallSecond step = WallSecond{period} * kSecondsPerDay;
    const WallSecond periods = (after - due) / step + 1;
    return static_cast<int>(periods * period);
}

} // namespace belvarin
