// STAND-IN, to be dropped at merge: a minimal RepeatRule.h so that the iCalendar import and export
// build and run their tests before the real rule model lands. It knows just enough of the rule text
// for those tests; the real implementation replaces this whole file.
#include "alarms/RepeatRule.h"

#include <libical/ical.h>

#include <algorithm>

namespace belvarin {

namespace {

constexpr const char* kDays[] = {"MO", "TU", "WE", "TH", "FR", "SA", "SU"};

icaltimetype IcalTime(WallSecond s)
{
    const auto date = CivilDate(DayOf(s));
    icaltimetype t = icaltime_null_time();
    t.year = int(date.year());
    t.month = int(unsigned(date.month()));
    t.day = int(unsigned(date.day()));
    const int sec = SecondOfDay(s);
    t.hour = sec / 3600;
    t.minute = sec / 60 % 60;
    t.second = sec % 60;
    return t;
}

WallSecond Wall(icaltimetype t)
{
    return MakeWallSecond(DayNumber(t.year, unsigned(t.month), unsigned(t.day)),
                          t.hour * 3600 + t.minute * 60 + t.second);
}

// libical's weekday numbering is 1 = Sunday.
int Weekday(short byDay)
{
    return (icalrecurrencetype_day_day_of_week(byDay) + 5) % 7;
}

} // namespace

RuleParse ParseRepeatRule(std::string_view text, WallSecond start)
{
    icalerror_clear_errno();
    icalrecurrencetype r = icalrecurrencetype_from_string(std::string(text).c_str());
    icalerror_clear_errno();
    if (r.freq == ICAL_NO_RECURRENCE)
        return {std::nullopt, "the rule does not read"};
    if (r.freq < ICAL_DAILY_RECURRENCE)
        return {std::nullopt, "FREQ"};
    for (auto [list, name] : {std::pair{r.by_second, "BYSECOND"},
                              {r.by_minute, "BYMINUTE"},
                              {r.by_hour, "BYHOUR"},
                              {r.by_year_day, "BYYEARDAY"},
                              {r.by_week_no, "BYWEEKNO"},
                              {r.by_set_pos, "BYSETPOS"}})
        if (list[0] != ICAL_RECURRENCE_ARRAY_MAX)
            return {std::nullopt, name};
    RepeatRule rule;
    rule.frequency = Frequency(r.freq - ICAL_DAILY_RECURRENCE);
    rule.interval = r.interval;
    for (int i = 0; r.by_day[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i) {
        const int position = icalrecurrencetype_day_position(r.by_day[i]);
        if (position == 0)
            rule.weekdays.push_back(Weekday(r.by_day[i]));
        else if (rule.frequency == Frequency::Monthly)
            rule.ordinalWeekdays.push_back({position, Weekday(r.by_day[i])});
        else
            return {std::nullopt, "BYDAY"};
    }
    for (int i = 0; r.by_month_day[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i)
        rule.monthDays.push_back(r.by_month_day[i]);
    for (int i = 0; r.by_month[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i)
        rule.months.push_back(r.by_month[i]);
    if (!icaltime_is_null_time(r.until))
        rule.until = DayNumber(r.until.year, unsigned(r.until.month), unsigned(r.until.day));
    if (r.count > 0) {
        WallSecond last = start;
        for (int i = 1; i < r.count; ++i)
            if (const auto next = NextOccurrence(rule, start, last))
                last = *next;
        rule.until = DayOf(last);
    }
    return {rule, {}};
}

std::string RepeatRuleText(const RepeatRule& rule)
{
    constexpr const char* kFrequencies[] = {"DAILY", "WEEKLY", "MONTHLY", "YEARLY"};
    std::string text = std::string("FREQ=") + kFrequencies[int(rule.frequency)];
    if (rule.interval != 1)
        text += ";INTERVAL=" + std::to_string(rule.interval);
    if (rule.until) {
        const auto d = CivilDate(*rule.until);
        char buf[16];
        std::snprintf(buf, sizeof buf, "%04d%02u%02u", int(d.year()), unsigned(d.month()), unsigned(d.day()));
        text += std::string(";UNTIL=") + buf;
    }
    const auto list = [&text](const char* name, const std::vector<std::string>& items) {
        if (items.empty())
            return;
        text += std::string(";") + name + "=";
        for (std::size_t i = 0; i < items.size(); ++i)
            text += (i ? "," : "") + items[i];
    };
    std::vector<std::string> days;
    for (const int d : rule.weekdays)
        days.push_back(kDays[d]);
    for (const auto& [n, d] : rule.ordinalWeekdays)
        days.push_back(std::to_string(n) + kDays[d]);
    list("BYDAY", days);
    std::vector<std::string> monthDays, months;
    for (const int d : rule.monthDays)
        monthDays.push_back(std::to_string(d));
    for (const int m : rule.months)
        months.push_back(std::to_string(m));
    list("BYMONTHDAY", monthDays);
    list("BYMONTH", months);
    return text;
}

std::optional<WallSecond> NextOccurrence(const RepeatRule& rule, WallSecond start, WallSecond after)
{
    RepeatRule unbounded = rule;
    unbounded.until.reset();
    icalrecurrencetype r = icalrecurrencetype_from_string(RepeatRuleText(unbounded).c_str());
    icalrecur_iterator* it = icalrecur_iterator_new(r, IcalTime(start));
    if (!it)
        return std::nullopt;
    // Every period counts at interval 1, so the iterator may begin the day before `after`.
    if (const WallSecond jump = MakeWallSecond(DayOf(after) - 1, SecondOfDay(start));
        rule.interval == 1 && jump > start)
        icalrecur_iterator_set_start(it, IcalTime(jump));
    std::optional<WallSecond> found;
    for (int i = 0; i < 100000; ++i) {
        const icaltimetype t = icalrecur_iterator_next(it);
        if (icaltime_is_null_time(t))
            break;
        const WallSecond s = Wall(t);
        if (rule.until && DayOf(s) > *rule.until)
            break;
        if (s > after) {
            found = s;
            break;
        }
    }
    icalrecur_iterator_free(it);
    return found;
}

std::string RepeatLabel(const RepeatRule& rule)
{
    return RepeatRuleText(rule);
}

} // namespace belvarin
