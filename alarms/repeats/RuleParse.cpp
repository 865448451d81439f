#include "alarms/repeats/RuleParse.h"

#include "alarms/repeats/RuleOccurrences.h"
#include "alarms/repeats/RuleText.h"

#include <algorithm>

namespace belvarin {

namespace {

constexpr std::string_view kNames[] = {"FREQ",       "INTERVAL", "COUNT",  "UNTIL",    "WKST",    "BYDAY",
                                       "BYMONTHDAY", "BYMONTH",  "BYHOUR", "BYMINUTE", "BYSECOND"};

int DayCode(std::string_view code)
{
    for (int d = 0; d < 7; ++d)
        if (code == kDayCodes[d])
            return d;
    return -1;
}

} // namespace

std::optional<int> ReadUntilValue(std::string_view s)
{
    const auto until = ReadUntil(s);
    return until ? std::optional<int>(until->day) : std::nullopt;
}

std::optional<UntilValue> ReadUntil(std::string_view s)
{
    if (s.size() < 8)
        return std::nullopt;
    const auto y = PlainInteger(s.substr(0, 4)), m = PlainInteger(s.substr(4, 2)),
               d = PlainInteger(s.substr(6, 2));
    if (!y || !m || !d || *y < 1900 || *y > 9999)
        return std::nullopt;
    const std::string_view rest = s.substr(8);
    if (!rest.empty() && !(rest.size() >= 7 && rest[0] == 'T' && PlainInteger(rest.substr(1, 6)) &&
                           (rest.size() == 7 || (rest.size() == 8 && rest[7] == 'Z'))))
        return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year{*y}, std::chrono::month(unsigned(*m)),
                                           std::chrono::day(unsigned(*d))};
    if (!date.ok())
        return std::nullopt;
    UntilValue until{DayNumber(date), std::nullopt, false};
    if (!rest.empty()) {
        const int hms = *PlainInteger(rest.substr(1, 6));
        const int h = hms / 10000, m = hms / 100 % 100, sec = hms % 100;
        // A time that no clock shows is refused rather than moved to another moment.
        if (rest[1] == '+' || rest[1] == '-' || h > 23 || m > 59 || sec > 60)
            return std::nullopt;
        until.second = h * 3600 + m * 60 + (sec > 59 ? 59 : sec);
        until.utc = rest.size() == 8;
    }
    return until;
}

RuleParse ParseRepeatRule(std::string_view text, WallSecond start)
{
    const auto refuse = [](RuleProblem::Code code, std::string part = {}) {
        return RuleParse{std::nullopt, {code, std::move(part)}};
    };
    RepeatRule rule;
    bool hasFrequency = false;
    std::optional<int> count, hour, minute, second;
    unsigned seen = 0; // a bit for each of kNames
    const std::string body = Trimmed(text);
    if (body.empty())
        return refuse(RuleProblem::Code::Empty);
    for (const std::string_view rawPart : Split(body, ';')) {
        const std::string part = Upper(rawPart);
        const std::size_t eq = part.find('=');
        if (eq == std::string::npos || eq == 0)
            return refuse(RuleProblem::Code::NotNameValue, std::string(rawPart));
        const std::string_view name = std::string_view(part).substr(0, eq);
        const std::string_view value = std::string_view(part).substr(eq + 1);
        // A name outside the subset is refused below the first time it comes.
        if (const auto known = std::find(std::begin(kNames), std::end(kNames), name);
            known != std::end(kNames)) {
            const unsigned bit = 1u << (known - std::begin(kNames));
            if (seen & bit)
                return refuse(RuleProblem::Code::GivenTwice, std::string(name));
            seen |= bit;
        }
        const auto bad = [&] { return refuse(RuleProblem::Code::Part, std::string(part)); };
        if (name == "FREQ") {
            const auto f = std::find(std::begin(kFrequencyNames), std::end(kFrequencyNames), value);
            if (f == std::end(kFrequencyNames))
                return bad();
            rule.frequency = static_cast<Frequency>(f - std::begin(kFrequencyNames));
            hasFrequency = true;
        } else if (name == "INTERVAL") {
            const auto n = PlainInteger(value);
            if (!n || *n < 1 || *n > 9999)
                return bad();
            rule.interval = *n;
        } else if (name == "COUNT") {
            const auto n = PlainInteger(value);
            if (!n || *n < 1 || *n > 100000)
                return bad();
            count = n;
        } else if (name == "UNTIL") {
            const std::optional<UntilValue> until = ReadUntil(value);
            if (!until)
                return bad();
            rule.until = until->day;
            rule.untilSecond = until->second;
            rule.untilUtc = until->utc;
        } else if (name == "WKST") {
            // Only the default week start: another one changes which weeks "every 2 weeks" means.
            if (value != "MO")
                return bad();
        } else if (name == "BYDAY") {
            for (const std::string_view item : Split(value, ',')) {
                if (item.size() < 2)
                    return bad();
                const int day = DayCode(item.substr(item.size() - 2));
                if (day < 0)
                    return bad();
                const std::string_view ordinal = item.substr(0, item.size() - 2);
                if (ordinal.empty()) {
                    rule.weekdays.push_back(day);
                    continue;
                }
                const auto n = PlainInteger(ordinal);
                if (!n || *n == 0 || *n < -5 || *n > 5)
                    return bad();
                rule.ordinalWeekdays.push_back({*n, day});
            }
        } else if (name == "BYMONTHDAY") {
            for (const std::string_view item : Split(value, ',')) {
                const auto n = PlainInteger(item);
                if (!n || !((*n >= 1 && *n <= 31) || *n == -1))
                    return bad();
                rule.monthDays.push_back(*n);
            }
        } else if (name == "BYMONTH") {
            for (const std::string_view item : Split(value, ',')) {
                const auto n = PlainInteger(item);
                if (!n || *n < 1 || *n > 12)
                    return bad();
                rule.months.push_back(*n);
            }
        } else if (name == "BYHOUR" || name == "BYMINUTE" || name == "BYSECOND") {
            // One value each: the time of day of every occurrence.
            const auto n = PlainInteger(value);
            const int most = name == "BYHOUR" ? 23 : 59;
            if (!n || *n < 0 || *n > most)
                return bad();
            (name == "BYHOUR" ? hour : name == "BYMINUTE" ? minute : second) = n;
        } else {
            return refuse(RuleProblem::Code::Part, std::string(name));
        }
    }
    if (!hasFrequency)
        return refuse(RuleProblem::Code::NoFrequency);
    if (count && rule.until)
        return refuse(RuleProblem::Code::CountWithUntil);
    if (!rule.ordinalWeekdays.empty() && rule.frequency != Frequency::Monthly)
        return refuse(RuleProblem::Code::NumberedDayOutsideMonthly);
    if (!rule.ordinalWeekdays.empty() && !rule.weekdays.empty())
        return refuse(RuleProblem::Code::MixedWeekdays);
    if (!rule.monthDays.empty() && rule.frequency == Frequency::Weekly)
        return refuse(RuleProblem::Code::MonthDayWeekly);
    // libical finds no occurrence of this one.
    if (rule.frequency == Frequency::Daily &&
        std::find(rule.monthDays.begin(), rule.monthDays.end(), -1) != rule.monthDays.end())
        return refuse(RuleProblem::Code::LastDayDaily);
    if (!rule.monthDays.empty() && (!rule.weekdays.empty() || !rule.ordinalWeekdays.empty()))
        return refuse(RuleProblem::Code::MonthDayWithWeekday);
    SortUnique(rule.weekdays);
    SortUnique(rule.ordinalWeekdays);
    SortUnique(rule.monthDays);
    SortUnique(rule.months);
    // Days that none of the months has: libical would search its whole range (most of a second)
    // before it finds no occurrence.
    if (!rule.months.empty() && !rule.monthDays.empty()) {
        static constexpr int kLongest[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        bool any = false;
        for (const int m : rule.months)
            for (const int d : rule.monthDays)
                any = any || d == -1 || d <= kLongest[m - 1];
        if (!any)
            return refuse(RuleProblem::Code::MonthDayOutsideMonths);
    }
    if (hour || minute || second) {
        const int s = SecondOfDay(start);
        rule.timeOfDay =
            hour.value_or(s / 3600) * 3600 + minute.value_or(s / 60 % 60) * 60 + second.value_or(s % 60);
    }
    if (count) {
        rule.until = LastCountedDay(rule, start, *count);
        if (!rule.until)
            return refuse(RuleProblem::Code::CountWithoutOccurrence, std::to_string(*count));
    }
    return {rule, {}};
}

} // namespace belvarin
