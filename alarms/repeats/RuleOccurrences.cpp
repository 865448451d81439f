#include "alarms/repeats/RuleOccurrences.h"
#include "alarms/time/ZoneTime.h"

#include "alarms/Fnv1a.h"
#include "alarms/icalendar/IcalTime.h"

#include <libical/ical.h>

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <string>
#include <unordered_map>

namespace belvarin {

namespace {

// Past this many occurrences without reaching `after`, a rule is taken to have none.
constexpr int kMostSteps = 200000;

constexpr icalrecurrencetype_frequency kFrequencies[4] = {ICAL_DAILY_RECURRENCE, ICAL_WEEKLY_RECURRENCE,
                                                          ICAL_MONTHLY_RECURRENCE, ICAL_YEARLY_RECURRENCE};

// libical's code of a weekday (0 = Monday), numbered in its period when `position` is not 0:
// the position times 8 plus the day from Sunday = 1, with the position's sign.
short IcalDay(int position, int weekday)
{
    const int day = (weekday + 1) % 7 + 1;
    const int code = (position < 0 ? -position : position) * 8 + day;
    return static_cast<short>(position < 0 ? -code : code);
}

template <std::size_t N, typename Items, typename Code>
void FillList(short (&list)[N], const Items& items, std::size_t& n, const Code& code)
{
    for (const auto& item : items)
        if (n < N - 1)
            list[n++] = code(item);
    list[n] = ICAL_RECURRENCE_ARRAY_MAX;
}

// The rule as libical holds it, filled from its fields. It has no end: UNTIL is a local date or a
// moment, local or in UTC, and the occurrences local date-times, so the end is looked at here. The
// time of day is that of the start the iterator is given.
icalrecurrencetype IcalRule(const RepeatRule& rule)
{
    icalrecurrencetype r;
    icalrecurrencetype_clear(&r);
    r.freq = kFrequencies[static_cast<int>(rule.frequency)];
    r.interval = static_cast<short>(rule.interval);
    r.week_start = ICAL_MONDAY_WEEKDAY;
    std::size_t days = 0, monthDays = 0, months = 0;
    FillList(r.by_day, rule.weekdays, days, [](int d) { return IcalDay(0, d); });
    FillList(r.by_day, rule.ordinalWeekdays, days,
             [](const std::pair<int, int>& o) { return IcalDay(o.first, o.second); });
    FillList(r.by_month_day, rule.monthDays, monthDays, [](int d) { return static_cast<short>(d); });
    // libical keeps a yearly rule with days of the month to the first month; RFC 5545 means them in
    // every month.
    static const std::vector<int> kEveryMonth{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    const bool everyMonth =
        rule.frequency == Frequency::Yearly && rule.months.empty() && !rule.monthDays.empty();
    FillList(r.by_month, everyMonth ? kEveryMonth : rule.months, months,
             [](int m) { return static_cast<short>(m); });
    return r;
}

// A start the rule's occurrences from `first` on do not tell from `first` itself, at least a
// whole period before `after`: the iterator steps no period that cannot matter. Days and weeks
// move by whole periods (weeks start on Monday, the only week start taken); months and years by
// whole years that are whole periods, which keep the day of the month that the rule may count on,
// but for 29 February.
WallSecond LaterStart(const RepeatRule& rule, WallSecond first, WallSecond after)
{
    if (after <= first)
        return first;
    if (rule.frequency == Frequency::Daily || rule.frequency == Frequency::Weekly) {
        const WallSecond period =
            WallSecond{rule.interval} * (rule.frequency == Frequency::Weekly ? 7 : 1) * kSecondsPerDay;
        const WallSecond periods = (after - first) / period - 1;
        return periods > 0 ? first + periods * period : first;
    }
    const std::chrono::year_month_day date = CivilDate(DayOf(first));
    if (date.month() == std::chrono::February && date.day() == std::chrono::day{29})
        return first;
    const int yearsPerStep =
        rule.frequency == Frequency::Yearly ? rule.interval : rule.interval / std::gcd(rule.interval, 12);
    const int years = int(CivilDate(DayOf(after)).year()) - int(date.year());
    const int steps = years / yearsPerStep - 2;
    if (steps <= 0)
        return first;
    const std::chrono::year_month_day later{date.year() + std::chrono::years{steps * yearsPerStep},
                                            date.month(), date.day()};
    return MakeWallSecond(DayNumber(later), SecondOfDay(first));
}

} // namespace

// One in the repeated hour stays as it is; the check fires it at its first instance.
WallSecond OnTheClock(WallSecond wall, const std::string& zone)
{
    if (!zone.empty() && ZoneKnown(zone))
        return ZoneWallSecond(InstantInZone(wall, zone), zone);
    const std::time_t local = AsUtcReading(wall);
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

namespace {

class IcalOccurrences
{
public:
    IcalOccurrences(const RepeatRule& rule, WallSecond start)
        : m_it(icalrecur_iterator_new(IcalRule(rule), FloatingIcalTime(start)))
    {
    }
    ~IcalOccurrences()
    {
        if (m_it)
            icalrecur_iterator_free(m_it);
    }
    IcalOccurrences(const IcalOccurrences&) = delete;
    IcalOccurrences& operator=(const IcalOccurrences&) = delete;
    std::optional<WallSecond> Next()
    {
        if (!m_it)
            return std::nullopt;
        const icaltimetype t = icalrecur_iterator_next(m_it);
        if (icaltime_is_null_time(t))
            return std::nullopt;
        return WallSecondOf(t);
    }

private:
    icalrecur_iterator* m_it;
};

// libical puts a Sunday in the week that starts with it, whatever the week start: every other week
// on Sundays from a Monday would skip the first Sunday. Weeks start on Monday here, so the Sundays
// of such a rule come from a rule of their own that starts on the first of them.
bool SundaysApart(const RepeatRule& rule)
{
    return rule.frequency == Frequency::Weekly && rule.interval > 1 &&
           std::find(rule.weekdays.begin(), rule.weekdays.end(), 6) != rule.weekdays.end();
}

RepeatRule WithWeekdays(RepeatRule rule, std::vector<int> weekdays)
{
    rule.weekdays = std::move(weekdays);
    return rule;
}

class Occurrences
{
public:
    Occurrences(const RepeatRule& rule, WallSecond start)
    {
        if (!SundaysApart(rule)) {
            m_main.emplace(rule, start);
            return;
        }
        std::vector<int> others(rule.weekdays.begin(), rule.weekdays.end() - 1);
        if (!others.empty())
            m_main.emplace(WithWeekdays(rule, std::move(others)), start);
        // Day number 1 (31 December 1899) was a Sunday.
        const int day = DayOf(start);
        const int toSunday = ((1 - day) % 7 + 7) % 7;
        m_sundays.emplace(WithWeekdays(rule, {6}), start + WallSecond{toSunday} * kSecondsPerDay);
        m_nextSunday = m_sundays->Next();
        if (m_main)
            m_nextMain = m_main->Next();
    }
    // The next occurrence as the rule names it, before any daylight-saving gap moves it.
    std::optional<WallSecond> Next()
    {
        if (!m_sundays)
            return m_main->Next();
        std::optional<WallSecond> next;
        if (m_nextMain && (!m_nextSunday || *m_nextMain < *m_nextSunday)) {
            next = m_nextMain;
            m_nextMain = m_main->Next();
        } else {
            next = m_nextSunday;
            if (m_nextSunday)
                m_nextSunday = m_sundays->Next();
        }
        return next;
    }

private:
    std::optional<IcalOccurrences> m_main, m_sundays;
    std::optional<WallSecond> m_nextMain, m_nextSunday;
};

// The occurrence the rule counts from: the start's day at the rule's time of day.
WallSecond CountedFrom(const RepeatRule& rule, WallSecond start)
{
    return MakeWallSecond(DayOf(start), rule.timeOfDay.value_or(SecondOfDay(start)));
}

// The first occurrence after a moment of a rule without its end: the raw one, as the rule names
// it, and where the clock shows it.
struct Unbounded
{
    WallSecond named = 0;
    WallSecond moment = 0;
};

std::optional<Unbounded> NextUnbounded(const RepeatRule& rule, WallSecond start, WallSecond after,
                                       const std::string& zone)
{
    Occurrences occurrences(rule, LaterStart(rule, CountedFrom(rule, start), after));
    for (int step = 0; step < kMostSteps; ++step) {
        const auto next = occurrences.Next();
        if (!next)
            return std::nullopt;
        const WallSecond moment = OnTheClock(*next, zone);
        if (moment > after)
            return Unbounded{*next, moment};
    }
    return std::nullopt;
}

// What NextUnbounded asks, by value: alarms that fire in the same second with rules that differ
// only in their end (each until a day of its own) share one answer.
struct Question
{
    RepeatRule rule; // without its end
    WallSecond start = 0, after = 0;
    std::string zone;
    bool operator==(const Question&) const = default;
};

struct QuestionHash
{
    std::size_t operator()(const Question& q) const
    {
        Fnv1a h;
        const auto add = [&h](long long v) {
            for (int i = 0; i < 8; ++i, v >>= 8)
                h.Byte(static_cast<unsigned char>(v & 0xFF));
        };
        add(static_cast<int>(q.rule.frequency));
        add(q.rule.interval);
        for (const int d : q.rule.weekdays)
            add(d);
        add(-1);
        for (const auto& [n, d] : q.rule.ordinalWeekdays)
            add(n * 8 + d);
        add(-1);
        for (const int d : q.rule.monthDays)
            add(d);
        add(-1);
        for (const int m : q.rule.months)
            add(m);
        add(q.rule.timeOfDay.value_or(-1));
        add(q.start);
        add(q.after);
        h.Bytes(q.zone);
        return static_cast<std::size_t>(h.Value());
    }
};

// The last wall-clock second a rule's occurrence may be named at: its UNTIL, a date meaning all of
// that day.
WallSecond UntilEnd(const RepeatRule& rule, const std::string& zone = {})
{
    if (!rule.untilSecond)
        return MakeWallSecond(*rule.until, kSecondsPerDay - 1);
    const WallSecond end = MakeWallSecond(*rule.until, *rule.untilSecond);
    if (!rule.untilUtc)
        return end;
    return zone.empty() ? LocalWallSecond(AsUtcReading(end)) : ZoneWallSecond(AsUtcReading(end), zone);
}

// Whether an occurrence, as the rule names it, comes no later than the rule's UNTIL.
bool WithinUntil(const RepeatRule& rule, WallSecond named, const std::string& zone)
{
    return named <= UntilEnd(rule, zone);
}

} // namespace

std::optional<WallSecond> NextOccurrence(const RepeatRule& rule, WallSecond start, WallSecond after,
                                         const std::string& zone)
{
    // Every occurrence on the way has a day no later than the one found, so the end is looked at
    // once, on that one.
    // Where the clock shows an occurrence depends on the zone, which TZ may change ("\n": TZ not
    // set; no zone name holds a line break).
    thread_local std::unordered_map<Question, std::optional<Unbounded>, QuestionHash> answers;
    thread_local std::string answersZone;
    const char* tz = std::getenv("TZ");
    if (answersZone != (tz ? tz : "\n")) {
        answers.clear();
        answersZone = tz ? tz : "\n";
    }
    Question question{rule, start, after, zone};
    question.rule.until.reset();
    question.rule.untilSecond.reset();
    question.rule.untilUtc = false;
    auto it = answers.find(question);
    if (it == answers.end()) {
        if (answers.size() >= 4096)
            answers.clear();
        std::optional<Unbounded> answer = NextUnbounded(question.rule, start, after, zone);
        it = answers.emplace(std::move(question), answer).first;
    }
    const std::optional<Unbounded>& next = it->second;
    if (!next || (rule.until && !WithinUntil(rule, next->named, zone)))
        return std::nullopt;
    return next->moment;
}

std::optional<WallSecond> FirstOccurrence(const RepeatRule& rule, WallSecond chosen)
{
    return NextOccurrence(rule, chosen, chosen - 1);
}

std::optional<int> LastRingingDay(const RepeatRule& rule, WallSecond occurrence)
{
    if (!rule.until)
        return std::nullopt;
    // Every occurrence is named at the rule's time of day: on the day of the end, one rings only
    // when that time is not past the end.
    const WallSecond end = UntilEnd(rule);
    const int timeOfDay = SecondOfDay(CountedFrom(rule, occurrence));
    const int lastDay = timeOfDay > SecondOfDay(end) ? DayOf(end) - 1 : DayOf(end);
    return std::max(lastDay, DayOf(occurrence));
}

bool ClockChangeDays::Near(int day)
{
    auto [it, fresh] = m_days.try_emplace(day);
    if (fresh)
        it->second = UtcOffsetAt(AsUtcReading(MakeWallSecond(day - 1, 0))) !=
                     UtcOffsetAt(AsUtcReading(MakeWallSecond(day + 2, 0)));
    return it->second;
}

std::optional<int> LastCountedDay(const RepeatRule& rule, WallSecond start, int count)
{
    Occurrences occurrences(rule, CountedFrom(rule, start));
    std::optional<int> last;
    for (int i = 0; i < count; ++i) {
        const auto next = occurrences.Next();
        if (!next)
            break;
        last = DayOf(*next);
    }
    return last;
}

} // namespace belvarin
