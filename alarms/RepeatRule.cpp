#include "alarms/RepeatRule.h"

#include <libical/ical.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <ctime>
#include <memory>
#include <unordered_map>

namespace belvarin {

namespace {

constexpr const char* kDayCodes[7] = {"MO", "TU", "WE", "TH", "FR", "SA", "SU"};
constexpr const char* kDayLong[7] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                     "Friday", "Saturday", "Sunday"};
constexpr const char* kFrequencies[4] = {"DAILY", "WEEKLY", "MONTHLY", "YEARLY"};

// Days from 30 December 1899 to 1 January 1970.
constexpr WallSecond kUnixEpochDay = 25569;
// Past this many occurrences without reaching `after`, a rule is taken to have none.
constexpr int kMostSteps = 200000;

std::string Upper(std::string_view s)
{
    std::string out(s);
    for (char& c : out)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

std::string Trimmed(std::string_view s)
{
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
        s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
        s.remove_suffix(1);
    return std::string(s);
}

std::optional<int> Integer(std::string_view s)
{
    if (!s.empty() && s.front() == '+')
        s.remove_prefix(1);
    int v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size())
        return std::nullopt;
    return v;
}

std::vector<std::string_view> Split(std::string_view s, char by)
{
    std::vector<std::string_view> parts;
    while (true) {
        const std::size_t at = s.find(by);
        parts.push_back(s.substr(0, at));
        if (at == std::string_view::npos)
            return parts;
        s.remove_prefix(at + 1);
    }
}

int DayCode(std::string_view code)
{
    for (int d = 0; d < 7; ++d)
        if (code == kDayCodes[d])
            return d;
    return -1;
}

// A local date "YYYYMMDD", optionally followed by a time ("T HHMMSS", "Z" too): its day.
std::optional<int> UntilDay(std::string_view s)
{
    if (s.size() < 8)
        return std::nullopt;
    const auto y = Integer(s.substr(0, 4)), m = Integer(s.substr(4, 2)), d = Integer(s.substr(6, 2));
    if (!y || !m || !d || *y < 1900 || *y > 9999)
        return std::nullopt;
    const std::string_view rest = s.substr(8);
    if (!rest.empty() && !(rest.size() >= 7 && rest[0] == 'T' && Integer(rest.substr(1, 6)) &&
                           (rest.size() == 7 || (rest.size() == 8 && rest[7] == 'Z'))))
        return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year{*y}, std::chrono::month(unsigned(*m)),
                                           std::chrono::day(unsigned(*d))};
    if (!date.ok())
        return std::nullopt;
    return DayNumber(date);
}

template <typename T> void SortUnique(std::vector<T>& v)
{
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
}

icaltimetype IcalTime(int day, int secondOfDay)
{
    const std::chrono::year_month_day date = CivilDate(day);
    icaltimetype t = icaltime_null_time();
    t.year = int(date.year());
    t.month = int(unsigned(date.month()));
    t.day = int(unsigned(date.day()));
    t.hour = secondOfDay / 3600;
    t.minute = secondOfDay / 60 % 60;
    t.second = secondOfDay % 60;
    t.is_date = 0;
    t.zone = nullptr;
    return t;
}

// The rule as libical holds it, read once per text: many alarms share a rule.
const icalrecurrencetype& IcalRule(const RepeatRule& rule)
{
    thread_local std::unordered_map<std::string, icalrecurrencetype> rules;
    RepeatRule plain = rule;
    plain.until.reset(); // ended by day below: UNTIL is a local date, the occurrences date-times
    plain.timeOfDay.reset();
    // libical keeps a yearly rule with days of the month to the first month; RFC 5545 means them in
    // every month.
    if (plain.frequency == Frequency::Yearly && plain.months.empty() && !plain.monthDays.empty())
        plain.months = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    const std::string text = RepeatRuleText(plain);
    if (const auto it = rules.find(text); it != rules.end())
        return it->second;
    if (rules.size() > 4096)
        rules.clear();
    return rules.emplace(text, icalrecurrencetype_from_string(text.c_str())).first->second;
}

long UtcOffsetAt(std::time_t t)
{
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm.tm_gmtoff;
}

// Where the real clock shows a wall-clock moment: the moment itself, or past a daylight-saving gap
// that swallows it by the gap's length. One in the repeated hour stays as it is; the check fires
// it at its first instance.
WallSecond OnTheClock(WallSecond wall)
{
    const std::time_t local = static_cast<std::time_t>(wall - kUnixEpochDay * kSecondsPerDay);
    const long before = UtcOffsetAt(local - 2 * kSecondsPerDay);
    const long after = UtcOffsetAt(local + 2 * kSecondsPerDay);
    if (before == after)
        return wall;
    for (const long offset : {before, after}) {
        const std::time_t utc = local - offset;
        if (utc + UtcOffsetAt(utc) == local)
            return wall;
    }
    const std::time_t utc = local - before;
    return wall + (UtcOffsetAt(utc) - before);
}

struct Occurrences
{
    explicit Occurrences(const RepeatRule& rule, int day, int secondOfDay)
        : it(icalrecur_iterator_new(IcalRule(rule), IcalTime(day, secondOfDay)))
    {
    }
    ~Occurrences()
    {
        if (it)
            icalrecur_iterator_free(it);
    }
    Occurrences(const Occurrences&) = delete;
    Occurrences& operator=(const Occurrences&) = delete;
    // The next occurrence's day and second of the day as the rule names it.
    std::optional<std::pair<int, int>> Next()
    {
        if (!it)
            return std::nullopt;
        const icaltimetype t = icalrecur_iterator_next(it);
        if (icaltime_is_null_time(t))
            return std::nullopt;
        return std::pair{DayNumber(t.year, unsigned(t.month), unsigned(t.day)),
                         t.hour * 3600 + t.minute * 60 + t.second};
    }
    icalrecur_iterator* it;
};

std::string IsoDate(int day)
{
    const std::chrono::year_month_day d = CivilDate(day);
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", int(d.year()), unsigned(d.month()), unsigned(d.day()));
    return text;
}

} // namespace

RuleParse ParseRepeatRule(std::string_view text, WallSecond start)
{
    const auto refuse = [](RuleProblem::Code code, std::string part = {}) {
        return RuleParse{std::nullopt, {code, std::move(part)}};
    };
    RepeatRule rule;
    bool hasFrequency = false;
    std::optional<int> count, hour, minute, second;
    std::vector<std::string> seen;
    const std::string body = Trimmed(text);
    if (body.empty())
        return refuse(RuleProblem::Code::Empty);
    for (const std::string_view rawPart : Split(body, ';')) {
        const std::string part = Upper(rawPart);
        const std::size_t eq = part.find('=');
        if (eq == std::string::npos || eq == 0)
            return refuse(RuleProblem::Code::NotNameValue, std::string(rawPart));
        const std::string name = part.substr(0, eq);
        const std::string value = part.substr(eq + 1);
        if (std::find(seen.begin(), seen.end(), name) != seen.end())
            return refuse(RuleProblem::Code::GivenTwice, name);
        seen.push_back(name);
        const auto bad = [&] { return refuse(RuleProblem::Code::Part, name + "=" + value); };
        if (name == "FREQ") {
            const auto f = std::find(std::begin(kFrequencies), std::end(kFrequencies), value);
            if (f == std::end(kFrequencies))
                return bad();
            rule.frequency = static_cast<Frequency>(f - std::begin(kFrequencies));
            hasFrequency = true;
        } else if (name == "INTERVAL") {
            const auto n = Integer(value);
            if (!n || *n < 1 || *n > 9999)
                return bad();
            rule.interval = *n;
        } else if (name == "COUNT") {
            const auto n = Integer(value);
            if (!n || *n < 1 || *n > 100000)
                return bad();
            count = n;
        } else if (name == "UNTIL") {
            rule.until = UntilDay(value);
            if (!rule.until)
                return bad();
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
                const auto n = Integer(ordinal);
                if (!n || *n == 0 || *n < -5 || *n > 5)
                    return bad();
                rule.ordinalWeekdays.push_back({*n, day});
            }
        } else if (name == "BYMONTHDAY") {
            for (const std::string_view item : Split(value, ',')) {
                const auto n = Integer(item);
                if (!n || !((*n >= 1 && *n <= 31) || *n == -1))
                    return bad();
                rule.monthDays.push_back(*n);
            }
        } else if (name == "BYMONTH") {
            for (const std::string_view item : Split(value, ',')) {
                const auto n = Integer(item);
                if (!n || *n < 1 || *n > 12)
                    return bad();
                rule.months.push_back(*n);
            }
        } else if (name == "BYHOUR" || name == "BYMINUTE" || name == "BYSECOND") {
            // One value each: the time of day of every occurrence.
            const auto n = Integer(value);
            const int most = name == "BYHOUR" ? 23 : 59;
            if (!n || *n < 0 || *n > most)
                return bad();
            (name == "BYHOUR" ? hour : name == "BYMINUTE" ? minute : second) = n;
        } else {
            return refuse(RuleProblem::Code::Part, name);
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
    // Never expected: a rule libical cannot read would look as if it had ended, and its alarm would go.
    if (IcalRule(rule).freq == ICAL_NO_RECURRENCE)
        return refuse(RuleProblem::Code::LibraryCannotRead);
    if (hour || minute || second) {
        const int s = SecondOfDay(start);
        rule.timeOfDay =
            hour.value_or(s / 3600) * 3600 + minute.value_or(s / 60 % 60) * 60 + second.value_or(s % 60);
    }
    if (count) {
        Occurrences occurrences(rule, DayOf(start), rule.timeOfDay.value_or(SecondOfDay(start)));
        std::optional<std::pair<int, int>> last;
        for (int i = 0; i < *count; ++i) {
            const auto next = occurrences.Next();
            if (!next)
                break;
            last = next;
        }
        if (!last)
            return refuse(RuleProblem::Code::CountWithoutOccurrence, std::to_string(*count));
        rule.until = last->first;
    }
    return {rule, {}};
}

std::string RepeatRuleText(const RepeatRule& rule)
{
    std::string text = std::string("FREQ=") + kFrequencies[static_cast<int>(rule.frequency)];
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
        std::string date = IsoDate(*rule.until);
        date.erase(std::remove(date.begin(), date.end(), '-'), date.end());
        text += ";UNTIL=" + date;
    }
    return text;
}

std::optional<WallSecond> NextOccurrence(const RepeatRule& rule, WallSecond start, WallSecond after)
{
    Occurrences occurrences(rule, DayOf(start), rule.timeOfDay.value_or(SecondOfDay(start)));
    for (int step = 0; step < kMostSteps; ++step) {
        const auto next = occurrences.Next();
        if (!next || (rule.until && next->first > *rule.until))
            return std::nullopt;
        const WallSecond moment = OnTheClock(MakeWallSecond(next->first, next->second));
        if (moment > after)
            return moment;
    }
    return std::nullopt;
}

RepeatDescription DescribeRule(const RepeatRule& rule)
{
    using Kind = RepeatDescription::Kind;
    using On = RepeatDescription::On;
    static const std::vector<int> kWorkdays{0, 1, 2, 3, 4}, kWeekend{5, 6};
    RepeatDescription d;
    d.kind = static_cast<Kind>(rule.frequency);
    d.interval = rule.interval;
    d.until = rule.until;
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

RepeatDescription DescribeRepeat(std::string_view line)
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
        d = DescribeRule(stored.rule);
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

// ---- The periodicity line ----

StoredRepeat ReadStoredRepeat(std::string_view line)
{
    StoredRepeat stored;
    if (line.substr(0, kOffPrefix.size()) == kOffPrefix) {
        stored.enabled = false;
        line.remove_prefix(kOffPrefix.size());
    }
    if (line == "0")
        stored.kind = StoredRepeat::Kind::Daily;
    else if (line == "1")
        stored.kind = StoredRepeat::Kind::Weekly;
    else if (line == "2")
        stored.kind = StoredRepeat::Kind::Once;
    else if (line.substr(0, kRulePrefix.size()) == kRulePrefix) {
        const std::string_view text = line.substr(kRulePrefix.size());
        if (Upper(text).find("COUNT") != std::string::npos) {
            // A stored rule ends by UNTIL: a count would need to remember how often it fired.
            stored.kind = StoredRepeat::Kind::Unknown;
            stored.problem = {RuleProblem::Code::CountInFile, {}};
            return stored;
        }
        RuleParse parse = ParseRepeatRule(text, 0);
        if (parse.rule) {
            stored.kind = StoredRepeat::Kind::Rule;
            stored.rule = std::move(*parse.rule);
        } else {
            stored.kind = StoredRepeat::Kind::Unknown;
            stored.problem = std::move(parse.problem);
        }
    }
    return stored;
}

std::string StoredRepeatLine(const RepeatRule& rule, bool enabled)
{
    RepeatRule plain;
    plain.frequency = rule.frequency;
    std::string line;
    if (rule == plain && rule.frequency == Frequency::Daily)
        line = "0";
    else if (rule == plain && rule.frequency == Frequency::Weekly)
        line = "1";
    else
        line = std::string(kRulePrefix) + RepeatRuleText(rule);
    return enabled ? line : std::string(kOffPrefix) + line;
}

std::string WithEnabled(std::string_view line, bool enabled)
{
    const bool off = line.substr(0, kOffPrefix.size()) == kOffPrefix;
    if (off == !enabled)
        return std::string(line);
    return enabled ? std::string(line.substr(kOffPrefix.size()))
                   : std::string(kOffPrefix) + std::string(line);
}

bool StoredRepeatFires(std::string_view line)
{
    // The common codes without reading a rule: this runs for every alarm that comes due.
    if (line.size() == 1)
        return true;
    const StoredRepeat stored = ReadStoredRepeat(line);
    return stored.enabled && stored.kind != StoredRepeat::Kind::Unknown;
}

std::optional<StoredOccurrence> NextStoredOccurrence(std::string_view line, WallSecond occurrence,
                                                     WallSecond after)
{
    const StoredRepeat stored = ReadStoredRepeat(line);
    switch (stored.kind) {
    case StoredRepeat::Kind::Daily:
    case StoredRepeat::Kind::Weekly: {
        // Whole days on the wall clock, as these codes always moved.
        const WallSecond step = WallSecond{stored.kind == StoredRepeat::Kind::Daily ? 1 : 7} * kSecondsPerDay;
        const WallSecond periods = after >= occurrence ? (after - occurrence) / step + 1 : 1;
        return StoredOccurrence{occurrence + periods * step, std::string(line)};
    }
    case StoredRepeat::Kind::Rule: {
        const auto next = NextOccurrence(stored.rule, occurrence, after);
        if (!next)
            return std::nullopt;
        // The time the rule means, kept in the line while a gap has moved this occurrence.
        RepeatRule rule = stored.rule;
        const int intended = rule.timeOfDay.value_or(SecondOfDay(occurrence));
        rule.timeOfDay.reset();
        if (SecondOfDay(*next) != intended)
            rule.timeOfDay = intended;
        return StoredOccurrence{*next, StoredRepeatLine(rule, stored.enabled)};
    }
    case StoredRepeat::Kind::Once:
    case StoredRepeat::Kind::Unknown:
    case StoredRepeat::Kind::Other:
        break;
    }
    return std::nullopt;
}

std::optional<WallSecond> NextOccurrence(std::string_view line, WallSecond occurrence, WallSecond after)
{
    const auto next = NextStoredOccurrence(line, occurrence, after);
    if (!next)
        return std::nullopt;
    return next->moment;
}

// ---- The --repeat argument ----

RepeatArgument ReadRepeatArgument(std::string_view rawText, WallSecond start)
{
    const std::string text = Trimmed(rawText);
    std::string lower = text;
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    RepeatRule rule;
    if (lower == "daily") {
        return {rule, {}};
    }
    if (lower == "weekly" || lower == "monthly" || lower == "yearly") {
        rule.frequency = lower == "weekly"    ? Frequency::Weekly
                         : lower == "monthly" ? Frequency::Monthly
                                              : Frequency::Yearly;
        return {rule, {}};
    }
    if (lower == "weekdays" || lower == "weekends") {
        rule.frequency = Frequency::Weekly;
        rule.weekdays = lower == "weekdays" ? std::vector<int>{0, 1, 2, 3, 4} : std::vector<int>{5, 6};
        return {rule, {}};
    }
    if (lower.rfind("every ", 0) == 0) {
        const std::vector<std::string_view> words = Split(std::string_view(lower).substr(6), ' ');
        static const char* const kUnits[4][2] = {
            {"day", "days"}, {"week", "weeks"}, {"month", "months"}, {"year", "years"}};
        if (words.size() == 2) {
            const auto n = Integer(words[0]);
            for (int u = 0; u < 4 && n && *n >= 1 && *n <= 9999; ++u)
                if (words[1] == kUnits[u][0] || words[1] == kUnits[u][1]) {
                    rule.frequency = static_cast<Frequency>(u);
                    rule.interval = *n;
                    return {rule, {}};
                }
        }
        return {std::nullopt, {CommandProblem::Code::NoEveryRepeat, {text}}};
    }
    // A comma list of day names.
    if (!lower.empty() && lower.find('=') == std::string::npos) {
        rule.frequency = Frequency::Weekly;
        bool allDays = true;
        for (const std::string_view item : Split(lower, ',')) {
            // "mon", "tues", "wednesday": three letters or more of a day's name.
            const std::string name = Upper(Trimmed(item));
            int day = -1;
            for (int d = 0; d < 7; ++d)
                if (name.size() >= 3 && Upper(kDayLong[d]).rfind(name, 0) == 0)
                    day = d;
            if (day < 0) {
                allDays = false;
                break;
            }
            rule.weekdays.push_back(day);
        }
        if (allDays) {
            SortUnique(rule.weekdays);
            return {rule, {}};
        }
        return {std::nullopt, {CommandProblem::Code::NoRepeat, {text}}};
    }
    std::string_view ruleText = text;
    if (Upper(ruleText.substr(0, kRulePrefix.size())) == kRulePrefix)
        ruleText.remove_prefix(kRulePrefix.size());
    RuleParse parse = ParseRepeatRule(ruleText, start);
    if (!parse.rule)
        return {std::nullopt,
                {CommandProblem::Code::RuleNotSupported, {}, EditOutcome::Added, parse.problem}};
    return {parse.rule, {}};
}

std::optional<int> ReadUntilArgument(std::string_view text)
{
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    std::string digits;
    digits.append(text.substr(0, 4)).append(text.substr(5, 2)).append(text.substr(8, 2));
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return UntilDay(digits);
}

NewAlarmRepeat ReadNewAlarmRepeat(std::string_view repeat, std::string_view until, std::string_view line,
                                  WallSecond start)
{
    if (repeat.empty() && until.empty())
        return {std::string(line), start, {}};
    RepeatRule rule;
    if (!repeat.empty()) {
        if (line != "2")
            return {{}, 0, {CommandProblem::Code::RepeatWithDailyOrWeekly}};
        RepeatArgument read = ReadRepeatArgument(repeat, start);
        if (!read.rule)
            return {{}, 0, read.problem};
        rule = std::move(*read.rule);
    } else if (line == "0" || line == "1") {
        rule.frequency = line == "0" ? Frequency::Daily : Frequency::Weekly;
    } else {
        return {{}, 0, {CommandProblem::Code::UntilWithoutRepeat}};
    }
    if (!until.empty()) {
        rule.until = ReadUntilArgument(until);
        if (!rule.until)
            return {{}, 0, {CommandProblem::Code::NoUntilDate, {std::string(until)}}};
    }
    const auto first = NextOccurrence(rule, start, start - 1);
    if (!first)
        return {{}, 0, {CommandProblem::Code::NoOccurrence, {IsoDate(DayOf(start))}}};
    return {StoredRepeatLine(rule), *first, {}};
}

// ---- Why a rule is not taken ----

} // namespace belvarin
