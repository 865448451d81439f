#include "alarms/repeats/RepeatDescription.h"

#include "alarms/repeats/RuleOccurrences.h"
#include "alarms/repeats/StoredRepeat.h"

namespace belvarin {

RepeatDescription DescribeRule(const RepeatRule& rule, std::optional<WallSecond> occurrence)
{
    using Kind = RepeatDescription::Kind;
    using On = RepeatDescription::On;
    static const std::vector<int> kWorkdays{0, 1, 2, 3, 4}, kWeekend{5, 6};
    RepeatDescription d;
    d.kind = static_cast<Kind>(rule.frequency);
    d.interval = rule.interval;
    d.until = occurrence && rule.until ? LastRingingDay(rule, *occurrence) : rule.until;
    const auto onDays = [&] {
        d.weekdays = rule.weekdays;
        return rule.weekdays == kWorkdays  ? On::Weekdays
               : rule.weekdays == kWeekend ? On::Weekends
                                           : On::Days;
    };
    switch (rule.frequency) {
    case Frequency::Daily:
    case Frequency::Weekly:
        if (rule.weekdays.empty())
            break;
        d.on = onDays();
        if (rule.interval == 1) {
            d.kind = d.on == On::Weekdays   ? Kind::Weekdays
                     : d.on == On::Weekends ? Kind::Weekends
                                            : Kind::Days;
            d.on = On::Nothing;
        }
        break;
    case Frequency::Monthly:
        if (rule.monthDays == std::vector<int>{-1}) {
            d.on = On::LastDay;
        } else if (!rule.monthDays.empty()) {
            d.on = On::MonthDays;
            d.monthDays = rule.monthDays;
        } else if (!rule.ordinalWeekdays.empty()) {
            d.on = On::Positions;
            d.positions = rule.ordinalWeekdays;
        } else if (!rule.weekdays.empty()) {
            d.on = onDays();
        }
        break;
    case Frequency::Yearly:
        if (!rule.monthDays.empty() && !rule.months.empty()) {
            d.on = On::Dates;
            for (const int m : rule.months)
                for (const int day : rule.monthDays)
                    d.dates.emplace_back(m, day);
        } else if (!rule.monthDays.empty()) {
            d.on = On::MonthDays;
            d.monthDays = rule.monthDays;
        } else if (!rule.weekdays.empty()) {
            d.on = onDays();
        }
        break;
    }
    if (d.on != On::Dates)
        d.months = rule.months;
    return d;
}

RepeatDescription DescribeRepeat(std::string_view line, std::optional<WallSecond> occurrence)
{
    using Kind = RepeatDescription::Kind;
    const StoredRepeat stored = ReadStoredRepeat(line);
    RepeatDescription d;
    switch (stored.kind) {
    case StoredRepeat::Kind::Daily:
        d.kind = Kind::Daily;
        break;
    case StoredRepeat::Kind::Weekly:
        d.kind = Kind::Weekly;
        break;
    case StoredRepeat::Kind::Rule:
        d = DescribeRule(stored.rule, occurrence);
        break;
    case StoredRepeat::Kind::Unknown:
        d.kind = Kind::Unknown;
        break;
    case StoredRepeat::Kind::Once:
    case StoredRepeat::Kind::Other:
        d.kind = Kind::DeleteAfterExecute;
        break;
    }
    d.enabled = stored.enabled;
    return d;
}

} // namespace belvarin
