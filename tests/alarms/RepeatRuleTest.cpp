#include "alarms/repeats/RepeatRule.h"
#include "alarms/repeats/RepeatArgument.h"
#include "alarms/repeats/RepeatDescription.h"
#include "alarms/repeats/RuleOccurrences.h"
#include "alarms/repeats/RuleParse.h"
#include "alarms/repeats/StoredRepeat.h"
#include "support/CommandAnswers.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <random>
#include <sstream>

namespace belvarin {
namespace {

// The local time zone for one test, put back afterwards.
class LocalZone
{
public:
    explicit LocalZone(const char* zone)
    {
        if (const char* old = std::getenv("TZ"))
            m_old = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~LocalZone()
    {
        if (m_old)
            setenv("TZ", m_old->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> m_old;
};

WallSecond At(int y, unsigned m, unsigned d, int hour, int minute, int second = 0)
{
    return MakeWallSecond(DayNumber(y, m, d), hour * 3600 + minute * 60 + second);
}

std::string Iso(WallSecond s)
{
    const auto d = CivilDate(DayOf(s));
    const int t = SecondOfDay(s);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d", int(d.year()), unsigned(d.month()),
                  unsigned(d.day()), t / 3600, t / 60 % 60, t % 60);
    return text;
}

RepeatRule Rule(std::string_view text)
{
    const RuleParse parse = ParseRepeatRule(text, At(2026, 1, 5, 7, 0));
    EXPECT_TRUE(parse.rule) << text << ": " << int(parse.problem.code) << " " << parse.problem.part;
    return parse.rule.value_or(RepeatRule{});
}

TEST(RepeatRule, ReadsTheSubsetAndWritesItCanonically)
{
    using P = RuleProblem::Code;
    struct Case
    {
        const char* text;
        const char* canonical; // nullptr: refused
        RuleProblem problem;
    };
    const Case cases[] = {
        {"FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR", "FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR", {}},
        {"freq=weekly;byday=fr,mo,mo", "FREQ=WEEKLY;BYDAY=MO,FR", {}},
        {"FREQ=DAILY;INTERVAL=1", "FREQ=DAILY", {}},
        {"FREQ=MONTHLY;BYDAY=-1FR", "FREQ=MONTHLY;BYDAY=-1FR", {}},
        {"FREQ=MONTHLY;BYDAY=+1MO", "FREQ=MONTHLY;BYDAY=1MO", {}},
        {"FREQ=MONTHLY;BYMONTHDAY=-1", "FREQ=MONTHLY;BYMONTHDAY=-1", {}},
        {"FREQ=YEARLY;BYMONTH=12;BYMONTHDAY=24", "FREQ=YEARLY;BYMONTH=12;BYMONTHDAY=24", {}},
        // UNTIL keeps its time and its "Z": they decide the last occurrence.
        {"FREQ=DAILY;UNTIL=20270131T235959Z", "FREQ=DAILY;UNTIL=20270131T235959Z", {}},
        {"FREQ=DAILY;UNTIL=20270610T050000", "FREQ=DAILY;UNTIL=20270610T050000", {}},
        {"FREQ=DAILY;UNTIL=20270610T250000", nullptr, {P::Part, "UNTIL=20270610T250000"}},
        {"FREQ=WEEKLY;WKST=MO;INTERVAL=2", "FREQ=WEEKLY;INTERVAL=2", {}},
        // From Monday 5 January 2026: the third weekday is Wednesday the 7th.
        {"FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR;COUNT=3", "FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR;UNTIL=20260107", {}},
        {"FREQ=HOURLY", nullptr, {P::Part, "FREQ=HOURLY"}},
        {"FREQ=DAILY;byday", nullptr, {P::NotNameValue, "byday"}},
        {"FREQ=DAILY;BYSETPOS=1", nullptr, {P::Part, "BYSETPOS"}},
        {"FREQ=WEEKLY;BYDAY=1MO", nullptr, {P::NumberedDayOutsideMonthly}},
        {"FREQ=WEEKLY;BYMONTHDAY=3", nullptr, {P::MonthDayWeekly}},
        {"FREQ=MONTHLY;BYMONTHDAY=-2", nullptr, {P::Part, "BYMONTHDAY=-2"}},
        {"FREQ=DAILY;BYMONTHDAY=-1", nullptr, {P::LastDayDaily}},
        {"FREQ=YEARLY;BYMONTH=2,4;BYMONTHDAY=31", nullptr, {P::MonthDayOutsideMonths}},
        {"FREQ=MONTHLY;BYMONTH=2;BYMONTHDAY=30,31", nullptr, {P::MonthDayOutsideMonths}},
        {"FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=29", "FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=29", {}},
        {"FREQ=DAILY;COUNT=2;UNTIL=20270101", nullptr, {P::CountWithUntil}},
        {"FREQ=DAILY;INTERVAL=0", nullptr, {P::Part, "INTERVAL=0"}},
        {"FREQ=DAILY;UNTIL=20270230", nullptr, {P::Part, "UNTIL=20270230"}},
        {"FREQ=DAILY;WKST=SU", nullptr, {P::Part, "WKST=SU"}},
        {"INTERVAL=2", nullptr, {P::NoFrequency}},
        {"FREQ=DAILY;FREQ=WEEKLY", nullptr, {P::GivenTwice, "FREQ"}},
        {"", nullptr, {P::Empty}},
    };
    for (const Case& c : cases) {
        const RuleParse parse = ParseRepeatRule(c.text, At(2026, 1, 5, 7, 0));
        if (c.canonical) {
            ASSERT_TRUE(parse.rule) << c.text << ": " << int(parse.problem.code) << " " << parse.problem.part;
            EXPECT_EQ(RepeatRuleText(*parse.rule), c.canonical) << c.text;
            EXPECT_EQ(ParseRepeatRule(RepeatRuleText(*parse.rule), 0).rule, parse.rule) << c.text;
        } else {
            EXPECT_FALSE(parse.rule) << c.text;
            EXPECT_EQ(parse.problem, c.problem) << c.text;
        }
    }
}

TEST(RepeatRule, DescriptionsSayWhatTheLabelShows)
{
    using Kind = RepeatDescription::Kind;
    using On = RepeatDescription::On;
    const auto described = [](Kind kind, int interval = 1, On on = On::Nothing) {
        RepeatDescription d;
        d.kind = kind;
        d.interval = interval;
        d.on = on;
        return d;
    };
    const auto with = [](RepeatDescription d, auto change) {
        change(d);
        return d;
    };
    const std::pair<const char*, RepeatDescription> cases[] = {
        {"0", described(Kind::Daily)},
        {"1", described(Kind::Weekly)},
        {"2", described(Kind::DeleteAfterExecute)},
        {" 1", described(Kind::DeleteAfterExecute)}, // a code that names none, as always
        {"off:0", with(described(Kind::Daily), [](auto& d) { d.enabled = false; })},
        {"RRULE:FREQ=SECONDLY", described(Kind::Unknown)},
        {"RRULE:FREQ=DAILY;COUNT=3", described(Kind::Unknown)},
        {"off:RRULE:garbage", with(described(Kind::Unknown), [](auto& d) { d.enabled = false; })},
        {"RRULE:FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR", with(described(Kind::Weekdays),
                                                        [](auto& d) {
                                                            d.weekdays = {0, 1, 2, 3, 4};
                                                        })},
        {"RRULE:FREQ=WEEKLY;BYDAY=SA,SU", with(described(Kind::Weekends),
                                               [](auto& d) {
                                                   d.weekdays = {5, 6};
                                               })},
        {"RRULE:FREQ=WEEKLY;BYDAY=MO,WE,FR", with(described(Kind::Days),
                                                  [](auto& d) {
                                                      d.weekdays = {0, 2, 4};
                                                  })},
        {"RRULE:FREQ=DAILY;INTERVAL=2", described(Kind::Daily, 2)},
        {"RRULE:FREQ=WEEKLY;INTERVAL=2;BYDAY=MO,FR", with(described(Kind::Weekly, 2, On::Days),
                                                          [](auto& d) {
                                                              d.weekdays = {0, 4};
                                                          })},
        {"RRULE:FREQ=WEEKLY;INTERVAL=2;BYDAY=MO,TU,WE,TH,FR", with(described(Kind::Weekly, 2, On::Weekdays),
                                                                   [](auto& d) {
                                                                       d.weekdays = {0, 1, 2, 3, 4};
                                                                   })},
        {"RRULE:FREQ=MONTHLY;BYMONTHDAY=15",
         with(described(Kind::Monthly, 1, On::MonthDays), [](auto& d) { d.monthDays = {15}; })},
        {"off:RRULE:FREQ=MONTHLY;BYMONTHDAY=-1",
         with(described(Kind::Monthly, 1, On::LastDay), [](auto& d) { d.enabled = false; })},
        {"RRULE:FREQ=MONTHLY;INTERVAL=2;BYDAY=2TU,-2FR", with(described(Kind::Monthly, 2, On::Positions),
                                                              [](auto& d) {
                                                                  d.positions = {{-2, 4}, {2, 1}};
                                                              })},
        {"RRULE:FREQ=MONTHLY;BYDAY=SA,SU;BYMONTH=6", with(described(Kind::Monthly, 1, On::Weekends),
                                                          [](auto& d) {
                                                              d.weekdays = {5, 6};
                                                              d.months = {6};
                                                          })},
        {"RRULE:FREQ=YEARLY;BYMONTH=2,3;BYMONTHDAY=-1,5",
         with(described(Kind::Yearly, 1, On::Dates),
              [](auto& d) {
                  d.dates = {{2, -1}, {2, 5}, {3, -1}, {3, 5}}; // the months are in the dates
              })},
        {"RRULE:FREQ=YEARLY;BYMONTHDAY=1,15", with(described(Kind::Yearly, 1, On::MonthDays),
                                                   [](auto& d) {
                                                       d.monthDays = {1, 15};
                                                   })},
        {"RRULE:FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR;UNTIL=20270131", with(described(Kind::Weekdays),
                                                                       [](auto& d) {
                                                                           d.weekdays = {0, 1, 2, 3, 4};
                                                                           d.until = DayNumber(2027, 1, 31);
                                                                       })},
    };
    for (const auto& [line, description] : cases) {
        EXPECT_EQ(DescribeRepeat(line), description) << line;
        const StoredRepeat stored = ReadStoredRepeat(line);
        if (stored.kind == StoredRepeat::Kind::Rule && stored.enabled) {
            EXPECT_EQ(DescribeRule(stored.rule), description) << line;
        }
    }
}

TEST(RepeatRule, StoredLinesKeepTheirBytesAndSayWhatTheyDo)
{
    struct Case
    {
        const char* line;
        bool fires;
    };
    const Case cases[] = {
        {"0", true},
        {"1", true},
        {"2", true},
        {" 1", true}, // a code that names none, as always
        {"RRULE:FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR", true},
        {"off:0", false},
        {"off:RRULE:FREQ=MONTHLY;BYMONTHDAY=-1", false},
        {"RRULE:FREQ=SECONDLY", false},
        {"RRULE:FREQ=DAILY;COUNT=3", false},
        {"off:RRULE:garbage", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StoredRepeatFires(c.line), c.fires) << c.line;
        EXPECT_EQ(WithEnabled(WithEnabled(c.line, false), true),
                  std::string(c.line).substr(std::string(c.line).starts_with("off:") ? 4 : 0));
    }
    EXPECT_EQ(StoredRepeatLine(Rule("FREQ=DAILY")), "0");
    EXPECT_EQ(StoredRepeatLine(Rule("FREQ=WEEKLY")), "1");
    EXPECT_EQ(StoredRepeatLine(Rule("FREQ=WEEKLY;BYDAY=SA,SU"), false), "off:RRULE:FREQ=WEEKLY;BYDAY=SA,SU");
    EXPECT_EQ(ReadStoredRepeat("RRULE:FREQ=SECONDLY").problem,
              (RuleProblem{RuleProblem::Code::Part, "FREQ=SECONDLY"}));
    EXPECT_EQ(ReadStoredRepeat("RRULE:FREQ=DAILY;COUNT=3").problem,
              (RuleProblem{RuleProblem::Code::CountInFile}));
}

TEST(RepeatRule, AnOccurrenceInTheSpringGapComesAsLateAsTheGapAndTheNextOnesKeepTheirTime)
{
    LocalZone zone("Europe/Berlin");
    // The clocks go from 02:00 to 03:00 on 29 March 2026.
    const std::string line = "RRULE:FREQ=DAILY;INTERVAL=1;BYDAY=MO,TU,WE,TH,FR,SA,SU";
    const auto first = NextStoredOccurrence(line, At(2026, 3, 28, 2, 30), At(2026, 3, 28, 2, 30));
    ASSERT_TRUE(first);
    EXPECT_EQ(Iso(first->moment), "2026-03-29T03:30:00");
    EXPECT_EQ(first->periodicityLine,
              "RRULE:FREQ=DAILY;BYDAY=MO,TU,WE,TH,FR,SA,SU;BYHOUR=2;BYMINUTE=30;BYSECOND=0");
    const auto second = NextStoredOccurrence(first->periodicityLine, first->moment, first->moment);
    ASSERT_TRUE(second);
    EXPECT_EQ(Iso(second->moment), "2026-03-30T02:30:00");
    EXPECT_EQ(second->periodicityLine, "RRULE:FREQ=DAILY;BYDAY=MO,TU,WE,TH,FR,SA,SU");
    // In the repeated hour of 25 October the moment is the same wall-clock time; it fires once.
    EXPECT_EQ(Iso(*NextOccurrence(Rule("FREQ=DAILY"), At(2026, 10, 24, 2, 30), At(2026, 10, 24, 2, 30))),
              "2026-10-25T02:30:00");
}

// A new alarm at a time the spring gap swallows rings past the gap that day only; the occurrences
// after it come at the time chosen, as python-dateutil has them.
TEST(RepeatRule, ANewAlarmInTheSpringGapKeepsItsTimeOfDay)
{
    LocalZone zone("Europe/Berlin");
    // The clocks go from 02:00 to 03:00 on 28 March 2027.
    struct Case
    {
        const char* repeat;
        const char* first;
        const char* second;
    };
    const Case cases[] = {
        {"FREQ=DAILY;INTERVAL=2", "2027-03-28T03:30:00", "2027-03-30T02:30:00"},
        {"daily", "2027-03-28T03:30:00", "2027-03-29T02:30:00"},
        {"weekly", "2027-03-28T03:30:00", "2027-04-04T02:30:00"},
        {"FREQ=MONTHLY;BYMONTHDAY=28", "2027-03-28T03:30:00", "2027-04-28T02:30:00"},
    };
    for (const Case& c : cases) {
        const NewAlarmRepeat added = ReadNewAlarmRepeat(c.repeat, "", "2", At(2027, 3, 28, 2, 30));
        ASSERT_FALSE(added.periodicityLine.empty()) << c.repeat;
        EXPECT_EQ(Iso(added.moment), c.first) << c.repeat;
        const auto next = NextStoredOccurrence(added.periodicityLine, added.moment, added.moment);
        ASSERT_TRUE(next) << c.repeat;
        EXPECT_EQ(Iso(next->moment), c.second) << c.repeat << " stored as " << added.periodicityLine;
    }
}

// A daily or weekly code at a time the spring gap swallows rings past the gap that day, as a rule
// does, and at its own time on the days after.
TEST(RepeatRule, ADailyOrWeeklyCodeInTheSpringGapRingsPastItThatDayOnly)
{
    LocalZone zone("Europe/Berlin");
    // The clocks go from 02:00 to 03:00 on 28 March 2027.
    struct Case
    {
        const char* line;
        WallSecond before; // the occurrence before the day of the gap
        const char* after; // the one after that day's
    };
    const Case cases[] = {
        {"0", At(2027, 3, 27, 2, 15), "2027-03-29T02:15:00"},
        {"1", At(2027, 3, 21, 2, 15), "2027-04-04T02:15:00"},
        {"off:0", At(2027, 3, 27, 2, 15), "2027-03-29T02:15:00"},
    };
    for (const Case& c : cases) {
        const auto inGap = NextStoredOccurrence(c.line, c.before, c.before);
        ASSERT_TRUE(inGap) << c.line;
        EXPECT_EQ(Iso(inGap->moment), "2027-03-28T03:15:00") << c.line;
        const auto next = NextStoredOccurrence(inGap->periodicityLine, inGap->moment, inGap->moment);
        ASSERT_TRUE(next) << c.line;
        EXPECT_EQ(Iso(next->moment), c.after) << c.line;
        EXPECT_EQ(next->periodicityLine, c.line);
        // Added for that moment, the same.
        const NewAlarmRepeat added = ReadNewAlarmRepeat("", "", c.line, At(2027, 3, 28, 2, 15));
        EXPECT_EQ(Iso(added.moment), "2027-03-28T03:15:00") << c.line;
        EXPECT_EQ(added.periodicityLine, inGap->periodicityLine) << c.line;
    }
}

// The file's dates have four-digit years: a repeat that would pass 9999-12-31 ends there.
TEST(RepeatRule, ARepeatEndsAtTheLastDayOfYear9999)
{
    const std::pair<const char*, WallSecond> cases[] = {
        {"0", At(9999, 12, 31, 8, 0)},
        {"1", At(9999, 12, 27, 8, 0)},
    };
    for (const auto& [line, last] : cases) {
        EXPECT_EQ(NextOccurrence(line, last, last), std::nullopt) << line;
        // A week before, it still has its next one.
        EXPECT_TRUE(NextOccurrence(line, last - kSecondsPerDay * 7, last - kSecondsPerDay * 7)) << line;
    }
}

// UNTIL's time, local or in UTC, decides the last occurrence, as in RFC 5545 and python-dateutil.
TEST(RepeatRule, UntilsTimeDecidesTheLastOccurrence)
{
    struct Case
    {
        const char* zone;
        const char* rule;
        WallSecond start;
        const char* last;
    };
    const Case cases[] = {
        {"Europe/Berlin", "FREQ=DAILY;UNTIL=20270610T050000", At(2027, 6, 1, 9, 0), "2027-06-09T09:00:00"},
        {"Europe/Berlin", "FREQ=DAILY;UNTIL=20270610T090000", At(2027, 6, 1, 9, 0), "2027-06-10T09:00:00"},
        {"America/New_York", "FREQ=DAILY;UNTIL=20270610T120000Z", At(2027, 6, 1, 9, 0),
         "2027-06-09T09:00:00"},
        {"America/New_York", "FREQ=DAILY;UNTIL=20270610T130000Z", At(2027, 6, 1, 9, 0),
         "2027-06-10T09:00:00"},
        {"UTC", "FREQ=DAILY;UNTIL=20270610T085959Z", At(2027, 6, 1, 9, 0), "2027-06-09T09:00:00"},
        // Midnight in Berlin, in UTC: the Friday of that week is past it.
        {"Europe/Berlin", "FREQ=WEEKLY;UNTIL=20270225T230000Z", At(2027, 1, 8, 9, 0), "2027-02-19T09:00:00"},
    };
    for (const Case& c : cases) {
        LocalZone zone(c.zone);
        const RepeatRule rule = Rule(c.rule);
        std::optional<WallSecond> last, next = FirstOccurrence(rule, c.start);
        for (int i = 0; next && i < 100; ++i) {
            last = next;
            next = NextOccurrence(rule, *next, *next);
        }
        ASSERT_TRUE(last) << c.rule;
        EXPECT_EQ(Iso(*last), c.last) << c.zone << " " << c.rule;
    }
}

TEST(RepeatRule, EndsAfterItsUntilDayAndRepeatsArgumentsRead)
{
    const RepeatRule rule = Rule("FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR;UNTIL=20260109");
    EXPECT_EQ(NextOccurrence(rule, At(2026, 1, 5, 7, 0), At(2026, 1, 8, 7, 0)), At(2026, 1, 9, 7, 0));
    EXPECT_EQ(NextOccurrence(rule, At(2026, 1, 5, 7, 0), At(2026, 1, 9, 7, 0)), std::nullopt);
    EXPECT_EQ(
        NextStoredOccurrence("RRULE:" + RepeatRuleText(rule), At(2026, 1, 9, 7, 0), At(2026, 1, 9, 7, 0)),
        std::nullopt);

    const std::pair<const char*, const char*> arguments[] = {
        {"daily", "FREQ=DAILY"},
        {"weekly", "FREQ=WEEKLY"},
        {"Weekdays", "FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR"},
        {"weekends", "FREQ=WEEKLY;BYDAY=SA,SU"},
        {"mon,wed,fri", "FREQ=WEEKLY;BYDAY=MO,WE,FR"},
        {"friday,tues", "FREQ=WEEKLY;BYDAY=TU,FR"},
        {"monthly", "FREQ=MONTHLY"},
        {"yearly", "FREQ=YEARLY"},
        {"every 3 days", "FREQ=DAILY;INTERVAL=3"},
        {"every 1 week", "FREQ=WEEKLY"},
        {"every 2 months", "FREQ=MONTHLY;INTERVAL=2"},
        {"every 10 years", "FREQ=YEARLY;INTERVAL=10"},
        {"RRULE:FREQ=MONTHLY;BYDAY=-1FR", "FREQ=MONTHLY;BYDAY=-1FR"},
        {"FREQ=DAILY;COUNT=2", "FREQ=DAILY;UNTIL=20260106"},
    };
    for (const auto& [text, rule] : arguments) {
        const RepeatArgument read = ReadRepeatArgument(text, At(2026, 1, 5, 7, 0));
        ASSERT_TRUE(read.rule) << text;
        EXPECT_EQ(RepeatRuleText(*read.rule), rule) << text;
    }
    for (const char* bad : {"", "fortnightly", "every 0 days", "every two weeks", "mo,we", "FREQ=MINUTELY"})
        EXPECT_FALSE(ReadRepeatArgument(bad, 0).rule) << bad;
    EXPECT_EQ(ReadRepeatArgument("FREQ=MINUTELY", 0).problem,
              (CommandProblem{CommandProblem::Code::RuleNotSupported,
                              {},
                              EditOutcome::Added,
                              {RuleProblem::Code::Part, "FREQ=MINUTELY"}}));
    EXPECT_EQ(ReadRepeatArgument("fortnightly", 0).problem,
              (CommandProblem{CommandProblem::Code::NoRepeat, {"fortnightly"}}));
    EXPECT_EQ(ReadRepeatArgument(" every two weeks ", 0).problem,
              (CommandProblem{CommandProblem::Code::NoEveryRepeat, {"every two weeks"}}));
    EXPECT_EQ(ReadUntilArgument("2027-02-28"), DayNumber(2027, 2, 28));
    for (const char* bad : {"2027-02-29", "27-02-28", "2027-2-28", "2027-02-28x"})
        EXPECT_EQ(ReadUntilArgument(bad), std::nullopt) << bad;
}

// Rules and moments drawn at random, the next occurrences compared with those python-dateutil finds.
// Asked decades after its start, a rule gives the occurrences it gives when stepped one occurrence
// at a time from there: the periods skipped on the way change nothing.
// A new alarm's rule chosen at a moment that has passed starts at its next occurrence after now,
// counted from that moment; one chosen ahead at its first occurrence at or after it, as before.
TEST(RepeatRule, ANewRulesFirstMomentIsAheadOfNow)
{
    const auto at = [](int y, int m, int d, int h, int min) {
        return MakeWallSecond(DayNumber(y, m, d), h * 3600 + min * 60);
    };
    const WallSecond now = at(2026, 12, 24, 9, 36); // a Thursday
    const auto rule = [](std::string text) { return *ParseRepeatRule(text, 0).rule; };
    const struct
    {
        const char* rule;
        WallSecond chosen;
        std::optional<WallSecond> first;
        bool passed;
    } cases[] = {
        {"FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR", at(2026, 12, 24, 6, 36), at(2026, 12, 25, 6, 36), true},
        {"FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR", at(2026, 12, 24, 9, 37), at(2026, 12, 24, 9, 37), false},
        {"FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR", at(2026, 12, 26, 7, 0), at(2026, 12, 28, 7, 0), false},
        {"FREQ=WEEKLY;INTERVAL=2;BYDAY=TH", at(2026, 12, 17, 10, 0), at(2026, 12, 31, 10, 0), true},
        {"FREQ=MONTHLY;BYMONTHDAY=-1", at(2026, 11, 30, 8, 0), at(2026, 12, 31, 8, 0), true},
        {"FREQ=DAILY", at(2026, 12, 24, 9, 36), at(2026, 12, 25, 9, 36), true}, // now itself has passed
        {"FREQ=DAILY;UNTIL=20261220", at(2026, 12, 14, 8, 0), std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        const auto start = FirstStoredOccurrenceAhead(rule(c.rule), c.chosen, now);
        ASSERT_EQ(start.has_value(), c.first.has_value());
        if (!start)
            continue;
        EXPECT_EQ(start->first.moment, *c.first);
        EXPECT_EQ(start->passed, c.passed);
    }
}

TEST(RepeatRule, AnOccurrenceLongAfterTheStartIsTheOneSteppedTo)
{
    LocalZone zone("Europe/Berlin");
    const char* const rules[] = {
        "FREQ=DAILY;INTERVAL=3",
        "FREQ=DAILY;BYMONTH=2,7",
        "FREQ=WEEKLY;INTERVAL=2;BYDAY=MO,TH",
        "FREQ=WEEKLY;INTERVAL=3",
        "FREQ=MONTHLY;INTERVAL=5;BYDAY=-1FR",
        "FREQ=MONTHLY;INTERVAL=8;BYMONTHDAY=31",
        "FREQ=MONTHLY;BYMONTHDAY=-1",
        "FREQ=YEARLY;INTERVAL=3;BYMONTH=2;BYMONTHDAY=28",
        "FREQ=YEARLY;INTERVAL=2",
        "FREQ=YEARLY;BYDAY=TU;BYMONTH=11",
    };
    const WallSecond start = At(1999, 12, 31, 9, 15);
    for (const char* text : rules) {
        SCOPED_TRACE(text);
        const RepeatRule rule = Rule(text);
        std::optional<WallSecond> stepped = NextOccurrence(rule, start, start - 1);
        int compared = 0;
        while (stepped && *stepped < At(2031, 1, 1, 0, 0)) {
            const auto next = NextOccurrence(rule, *stepped, *stepped);
            ASSERT_EQ(NextOccurrence(rule, start, *stepped), next) << "after " << Iso(*stepped);
            stepped = next;
            ++compared;
        }
        EXPECT_GE(compared, 10);
    }
}

// Rules that differ only in their end, asked the same, and one question asked in two zones, each get
// their own answer.
TEST(RepeatRule, TheEndAndTheZoneOfEachQuestionCount)
{
    const WallSecond start = At(2027, 3, 20, 2, 30);
    const WallSecond after = At(2027, 3, 27, 12, 0);
    RepeatRule daily = Rule("FREQ=DAILY");
    for (int i = 0; i < 2; ++i) {
        daily.until = DayNumber(2027, 3, 27);
        EXPECT_EQ(NextOccurrence(daily, start, after), std::nullopt);
        daily.until = DayNumber(2027, 3, 28);
        EXPECT_EQ(NextOccurrence(daily, start, after), At(2027, 3, 28, 2, 30));
    }
    daily.until.reset();
    for (int i = 0; i < 2; ++i) {
        {
            LocalZone zone("Europe/Berlin"); // 02:30 on 28 March is in the gap
            EXPECT_EQ(NextOccurrence(daily, start, after), At(2027, 3, 28, 3, 30));
        }
        {
            LocalZone zone("America/New_York");
            EXPECT_EQ(NextOccurrence(daily, start, after), At(2027, 3, 28, 2, 30));
        }
    }
}

TEST(RepeatRule, NextOccurrencesEqualThoseOfAnIndependentImplementation)
{
    struct Case
    {
        const char* zone;
        RepeatRule rule;
        WallSecond start, after;
        int count = 0; // the rule's COUNT, 0 for none
    };
    std::mt19937 random(20261224);
    const auto pick = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    const auto subset = [&](int n, int most) {
        std::vector<int> items;
        for (int i = 0; i < n; ++i)
            if (pick(0, n - 1) < most)
                items.push_back(i);
        if (items.empty())
            items.push_back(pick(0, n - 1));
        return items;
    };
    const char* zones[] = {"Europe/Berlin", "America/New_York", "UTC"};
    // Days the clocks change on, in Berlin and in New York, a 29 February and 31sts.
    const int dstDays[] = {DayNumber(2027, 3, 28), DayNumber(2027, 10, 31), DayNumber(2027, 3, 14),
                           DayNumber(2027, 11, 7), DayNumber(2028, 3, 26),  DayNumber(2028, 11, 5),
                           DayNumber(2028, 2, 29), DayNumber(2027, 1, 31),  DayNumber(2027, 5, 31)};
    std::vector<Case> cases;
    for (int i = 0; i < 3000; ++i) {
        Case c;
        c.zone = zones[i % 3];
        RepeatRule& r = c.rule;
        r.frequency = static_cast<Frequency>(pick(0, 3));
        r.interval = pick(0, 2) == 0 ? pick(2, 5) : 1;
        const int by = pick(0, 5);
        if (by == 1 && r.frequency != Frequency::Monthly)
            r.weekdays = subset(7, 3);
        if (by == 1 && r.frequency == Frequency::Monthly)
            r.ordinalWeekdays = {{std::vector<int>{1, 2, 3, 4, 5, -1, -2, -5}[pick(0, 7)], pick(0, 6)}};
        if (by == 2 && r.frequency != Frequency::Weekly)
            r.monthDays = {std::vector<int>{1, 15, 28, 29, 30, 31,
                                            -1}[pick(0, r.frequency == Frequency::Daily ? 5 : 6)]};
        if (by == 3 && r.frequency == Frequency::Yearly) {
            r.months = {pick(1, 12)};
            r.monthDays = {std::vector<int>{1, 10, 28, -1}[pick(0, 3)]};
        }
        if (by == 4)
            for (const int m : subset(12, 4))
                r.months.push_back(m + 1);
        // Starts around the changes of the clocks, at month ends and in leap years.
        const int year = pick(2023, 2030);
        const unsigned month = std::vector<unsigned>{1, 2, 3, 3, 10, 11, 12}[pick(0, 6)];
        const int day = pick(0, 3) == 0 ? dstDays[pick(0, int(std::size(dstDays)) - 1)] - pick(0, 1) * 7
                        : pick(0, 1)    ? DayNumber(year, month, 1) - pick(1, 3)
                                        : DayNumber(year, month, unsigned(pick(1, 28)));
        const int second = pick(0, 2) ? pick(2 * 3600, 3 * 3600 - 1) : pick(0, kSecondsPerDay - 1);
        c.start = MakeWallSecond(day, second);
        c.after = c.start + (pick(0, 3) ? pick(0, 40 * kSecondsPerDay) : pick(0, 900 * kSecondsPerDay));
        if (pick(0, 3) == 0) {
            r.until = DayOf(c.start) + pick(0, 500);
            if (pick(0, 1))
                r.untilSecond = pick(0, kSecondsPerDay - 1);
        } else if (pick(0, 5) == 0) {
            c.count = pick(1, 12);
        }
        std::sort(r.weekdays.begin(), r.weekdays.end());
        if (c.count) {
            // COUNT becomes the UNTIL of its last occurrence, as a rule text gives it.
            const RuleParse parse =
                ParseRepeatRule(RepeatRuleText(r) + ";COUNT=" + std::to_string(c.count), c.start);
            if (!parse.rule)
                c.count = 0;
            else
                r = *parse.rule;
        }
        cases.push_back(c);
    }

    test::TempDir dir;
    const std::string input = (dir / "cases.txt").string();
    {
        std::ofstream out(input);
        const auto list = [](const std::vector<int>& items) {
            std::string text;
            for (const int v : items)
                text += (text.empty() ? "" : ",") + std::to_string(v);
            return text.empty() ? std::string("-") : text;
        };
        const char* frequencies[] = {"DAILY", "WEEKLY", "MONTHLY", "YEARLY"};
        for (const Case& c : cases) {
            std::string days;
            for (const int d : c.rule.weekdays)
                days += (days.empty() ? "" : ",") + std::string("0:") + std::to_string(d);
            for (const auto& [n, d] : c.rule.ordinalWeekdays)
                days += (days.empty() ? "" : ",") + std::to_string(n) + ":" + std::to_string(d);
            out << c.zone << ' ' << frequencies[static_cast<int>(c.rule.frequency)] << ' ' << c.rule.interval
                << ' ' << (days.empty() ? "-" : days) << ' ' << list(c.rule.monthDays) << ' '
                << list(c.rule.months) << ' '
                << (c.count || !c.rule.until ? std::string("-")
                    : c.rule.untilSecond     ? Iso(MakeWallSecond(*c.rule.until, *c.rule.untilSecond))
                                             : Iso(MakeWallSecond(*c.rule.until, 0)).substr(0, 10))
                << ' ' << Iso(c.start) << ' ' << Iso(c.after) << " 3 "
                << (c.count ? std::to_string(c.count) : std::string("-")) << "\n";
        }
    }
    const std::string command = SYSTEM_PYTHON3 " " NEXT_OCCURRENCES_SCRIPT " < " + input;
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string answer;
    char buffer[4096];
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
        answer.append(buffer, n);
    ASSERT_EQ(pclose(pipe), 0) << "python3 with python3-dateutil did not run";

    // Ours, one time zone at a time.
    std::vector<std::string> found(cases.size());
    for (const char* zoneName : zones) {
        LocalZone zone(zoneName);
        for (std::size_t i = 0; i < cases.size(); ++i) {
            const Case& c = cases[i];
            if (c.zone != zoneName)
                continue;
            WallSecond after = c.after;
            for (int k = 0; k < 3; ++k) {
                const auto next = NextOccurrence(c.rule, c.start, after);
                found[i] += (k ? " " : "") + (next ? Iso(*next) : std::string("none"));
                if (!next)
                    break;
                after = *next;
            }
        }
    }
    std::istringstream lines(answer);
    std::string expected;
    int compared = 0, mismatches = 0;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        ASSERT_TRUE(std::getline(lines, expected));
        ++compared;
        if (found[i] != expected && ++mismatches <= 20)
            ADD_FAILURE() << c.zone << " RRULE:" << RepeatRuleText(c.rule) << " (COUNT=" << c.count
                          << ") from " << Iso(c.start) << " after " << Iso(c.after)
                          << "\n  libical:  " << found[i] << "\n  dateutil: " << expected;
    }
    EXPECT_EQ(compared, 3000);
    EXPECT_EQ(mismatches, 0);
}

} // namespace
} // namespace belvarin
