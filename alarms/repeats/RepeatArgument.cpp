#include "alarms/repeats/RepeatArgument.h"

#include "alarms/repeats/Periodicity.h"
#include "alarms/repeats/RuleOccurrences.h"
#include "alarms/repeats/RuleParse.h"
#include "alarms/repeats/RuleText.h"
#include "alarms/repeats/StoredRepeat.h"

namespace belvarin {

namespace {

constexpr const char* kDayLong[7] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                     "Friday", "Saturday", "Sunday"};

} // namespace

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
            const auto n = PlainInteger(words[0]);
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

CommandProblem RepeatFormProblem(std::string_view text)
{
    CommandProblem problem = ReadRepeatArgument(text, 0).problem;
    if (problem.code == CommandProblem::Code::RuleNotSupported &&
        problem.rule.code == RuleProblem::Code::CountWithoutOccurrence)
        return {};
    return problem;
}

std::optional<int> ReadUntilArgument(std::string_view text)
{
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    std::string digits;
    digits.append(text.substr(0, 4)).append(text.substr(5, 2)).append(text.substr(8, 2));
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return ReadUntilValue(digits);
}

NewAlarmRepeat ReadNewAlarmRepeat(std::string_view repeat, std::string_view until, std::string_view line,
                                  WallSecond start)
{
    if (repeat.empty() && until.empty()) {
        if (const auto code = StoredCodeAt(line, start))
            return {code->periodicityLine, code->moment, {}};
        return {std::string(line), start, {}};
    }
    const std::optional<Periodicity> code = ExactPeriodicity(line);
    RepeatRule rule;
    if (!repeat.empty()) {
        if (code != Periodicity::DeleteAfterExecute)
            return {{}, 0, {CommandProblem::Code::RepeatWithDailyOrWeekly}};
        RepeatArgument read = ReadRepeatArgument(repeat, start);
        if (!read.rule)
            return {{}, 0, read.problem};
        rule = std::move(*read.rule);
    } else if (code == Periodicity::Daily || code == Periodicity::Weekly) {
        rule.frequency = code == Periodicity::Daily ? Frequency::Daily : Frequency::Weekly;
    } else {
        return {{}, 0, {CommandProblem::Code::UntilWithoutRepeat}};
    }
    if (!until.empty()) {
        rule.until = ReadUntilArgument(until);
        rule.untilSecond.reset();
        rule.untilUtc = false;
        if (!rule.until)
            return {{}, 0, {CommandProblem::Code::NoUntilDate, {std::string(until)}}};
    }
    const auto first = FirstStoredOccurrence(rule, start);
    if (!first)
        return {{}, 0, {CommandProblem::Code::NoOccurrence, {IsoDateText(DayOf(start))}}};
    return {first->periodicityLine, first->moment, {}};
}

} // namespace belvarin
