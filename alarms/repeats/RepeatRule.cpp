#include "alarms/repeats/RepeatRule.h"

#include "alarms/repeats/RuleText.h"

#include <algorithm>
#include <cstdio>

namespace belvarin {

std::string RepeatRuleText(const RepeatRule& rule)
{
    std::string text = std::string("FREQ=") + kFrequencyNames[static_cast<int>(rule.frequency)];
    if (rule.interval != 1)
        text += ";INTERVAL=" + std::to_string(rule.interval);
    const auto list = [&text](const char* name, const auto& items, const auto& itemText) {
        if (items.empty())
            return;
        text += std::string(";") + name + "=";
        for (std::size_t i = 0; i < items.size(); ++i)
            text += (i ? "," : "") + itemText(items[i]);
    };
    list("BYMONTH", rule.months, [](int m) { return std::to_string(m); });
    list("BYMONTHDAY", rule.monthDays, [](int d) { return std::to_string(d); });
    list("BYDAY", rule.weekdays, [](int d) { return std::string(kDayCodes[d]); });
    list("BYDAY", rule.ordinalWeekdays,
         [](const std::pair<int, int>& o) { return std::to_string(o.first) + kDayCodes[o.second]; });
    if (rule.timeOfDay) {
        text += ";BYHOUR=" + std::to_string(*rule.timeOfDay / 3600);
        text += ";BYMINUTE=" + std::to_string(*rule.timeOfDay / 60 % 60);
        text += ";BYSECOND=" + std::to_string(*rule.timeOfDay % 60);
    }
    if (rule.until) {
        std::string date = IsoDateText(*rule.until);
        date.erase(std::remove(date.begin(), date.end(), '-'), date.end());
        text += ";UNTIL=" + date;
        if (rule.untilSecond) {
            char time[16];
            std::snprintf(time, sizeof time, "T%02d%02d%02d%s", *rule.untilSecond / 3600,
                          *rule.untilSecond / 60 % 60, *rule.untilSecond % 60, rule.untilUtc ? "Z" : "");
            text += time;
        }
    }
    return text;
}

} // namespace belvarin
