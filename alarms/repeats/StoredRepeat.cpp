#include "alarms/repeats/StoredRepeat.h"

#include "alarms/repeats/Periodicity.h"
#include "alarms/repeats/RuleOccurrences.h"
#include "alarms/repeats/RuleParse.h"
#include "alarms/repeats/RuleText.h"
#include "alarms/time/ZoneTime.h"

namespace belvarin {

namespace {

// The line after "off:" without the mark of the second pass, when it has one.
std::optional<std::string_view> Unmarked(std::string_view body)
{
    if (body.size() < 2 || body[0] != kLaterPassMark)
        return std::nullopt;
    const std::string_view rest = body.substr(1);
    if (ExactPeriodicity(rest) || rest.substr(0, kRulePrefix.size()) == kRulePrefix)
        return rest;
    return std::nullopt;
}

} // namespace

StoredRepeat ReadStoredRepeat(std::string_view line)
{
    StoredRepeat stored;
    if (line.substr(0, kOffPrefix.size()) == kOffPrefix) {
        stored.enabled = false;
        line.remove_prefix(kOffPrefix.size());
    }
    if (const auto unmarked = Unmarked(line)) {
        stored.laterPass = true;
        line = *unmarked;
    }
    if (const std::optional<Periodicity> code = ExactPeriodicity(line)) {
        stored.kind = *code == Periodicity::Daily    ? StoredRepeat::Kind::Daily
                      : *code == Periodicity::Weekly ? StoredRepeat::Kind::Weekly
                                                     : StoredRepeat::Kind::Once;
    } else if (line.substr(0, kRulePrefix.size()) == kRulePrefix) {
        const std::string_view text = line.substr(kRulePrefix.size());
        if (HoldsIgnoringCase(text, "COUNT")) {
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
        line = PeriodicityCode(Periodicity::Daily);
    else if (rule == plain && rule.frequency == Frequency::Weekly)
        line = PeriodicityCode(Periodicity::Weekly);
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

bool MeansLaterPass(std::string_view line)
{
    if (line.substr(0, kOffPrefix.size()) == kOffPrefix)
        line.remove_prefix(kOffPrefix.size());
    return Unmarked(line).has_value();
}

std::string WithLaterPass(std::string_view line, bool laterPass)
{
    const std::size_t prefix = line.substr(0, kOffPrefix.size()) == kOffPrefix ? kOffPrefix.size() : 0;
    const std::string_view off = line.substr(0, prefix), body = line.substr(prefix);
    if (const auto unmarked = Unmarked(body))
        return laterPass ? std::string(line) : std::string(off) + std::string(*unmarked);
    if (!laterPass || !(ExactPeriodicity(body) || body.substr(0, kRulePrefix.size()) == kRulePrefix))
        return std::string(line);
    return std::string(off) + kLaterPassMark + std::string(body);
}

std::string PeriodicityLabel(std::string_view line)
{
    switch (ReadStoredRepeat(line).kind) {
    case StoredRepeat::Kind::Daily:
        return "Daily";
    case StoredRepeat::Kind::Weekly:
        return "Weekly";
    case StoredRepeat::Kind::Rule:
        return "Rule";
    case StoredRepeat::Kind::Unknown:
        return "Unknown";
    case StoredRepeat::Kind::Once:
    case StoredRepeat::Kind::Other:
        break;
    }
    return "Delete after execute";
}

namespace {

// The line of a rule beside an occurrence: with the time of day the rule means while the
// occurrence is not at it.
std::string LineBeside(RepeatRule rule, int intended, WallSecond occurrence, bool enabled)
{
    rule.timeOfDay.reset();
    if (SecondOfDay(occurrence) != intended)
        rule.timeOfDay = intended;
    return StoredRepeatLine(rule, enabled);
}

// A daily or weekly code's occurrence where the clock shows it: one a gap moves goes past it, as a
// rule's does, with the code as a rule that keeps its time of day for the next ones.
StoredOccurrence CodeOccurrence(const StoredRepeat& stored, std::string_view line, WallSecond named,
                                int intended, const std::string& zone = {})
{
    const WallSecond moment = OnTheClock(named, zone);
    if (moment == named)
        return {moment, std::string(line)};
    RepeatRule rule;
    rule.frequency = stored.kind == StoredRepeat::Kind::Daily ? Frequency::Daily : Frequency::Weekly;
    return {moment, LineBeside(rule, intended, moment, stored.enabled)};
}

} // namespace

std::optional<StoredOccurrence> StoredCodeAt(std::string_view line, WallSecond chosen)
{
    const StoredRepeat stored = ReadStoredRepeat(line);
    if (stored.kind != StoredRepeat::Kind::Daily && stored.kind != StoredRepeat::Kind::Weekly)
        return std::nullopt;
    return CodeOccurrence(stored, line, chosen, SecondOfDay(chosen));
}

std::optional<StoredOccurrence> FirstStoredOccurrence(const RepeatRule& rule, WallSecond chosen, bool enabled)
{
    const auto first = FirstOccurrence(rule, chosen);
    if (!first)
        return std::nullopt;
    return StoredOccurrence{*first,
                            LineBeside(rule, rule.timeOfDay.value_or(SecondOfDay(chosen)), *first, enabled)};
}

std::optional<RuleStart> FirstStoredOccurrenceAhead(const RepeatRule& rule, WallSecond chosen, WallSecond now,
                                                    bool enabled)
{
    auto first = FirstStoredOccurrence(rule, chosen, enabled);
    if (!first)
        return std::nullopt;
    if (first->moment > now)
        return RuleStart{std::move(*first), false};
    auto next = NextStoredOccurrence(first->periodicityLine, first->moment, now);
    if (!next)
        return std::nullopt;
    return RuleStart{std::move(*next), true};
}

namespace {

std::optional<StoredOccurrence> NextStoredOccurrenceAnyYear(std::string_view line, WallSecond occurrence,
                                                            WallSecond after, const std::string& zone)
{
    const StoredRepeat stored = ReadStoredRepeat(line);
    switch (stored.kind) {
    case StoredRepeat::Kind::Daily:
    case StoredRepeat::Kind::Weekly: {
        // Whole days on the wall clock, as these codes always moved.
        const WallSecond step = WallSecond{stored.kind == StoredRepeat::Kind::Daily ? 1 : 7} * kSecondsPerDay;
        const WallSecond periods = after >= occurrence ? (after - occurrence) / step + 1 : 1;
        return CodeOccurrence(stored, line, occurrence + periods * step, SecondOfDay(occurrence), zone);
    }
    case StoredRepeat::Kind::Rule: {
        const auto next = NextOccurrence(stored.rule, occurrence, after, zone);
        if (!next)
            return std::nullopt;
        // The time the rule means, kept in the line while a gap has moved this occurrence.
        const int intended = stored.rule.timeOfDay.value_or(SecondOfDay(occurrence));
        return StoredOccurrence{*next, LineBeside(stored.rule, intended, *next, stored.enabled)};
    }
    case StoredRepeat::Kind::Once:
    case StoredRepeat::Kind::Unknown:
    case StoredRepeat::Kind::Other:
        break;
    }
    return std::nullopt;
}

// In the wall-clock time of `zone`, or local time for none.
std::optional<StoredOccurrence> NextStoredOccurrenceOnClock(std::string_view line, WallSecond occurrence,
                                                            WallSecond after, const std::string& zone)
{
    // The alarm file's dates have four-digit years: a repeat that would pass the last of them ends
    // there, as an ended rule does.
    static const int kLastDay = DayNumber(9999, 12, 31);
    // The occurrences after one in the second pass of a repeated hour are where the line puts them.
    auto next = MeansLaterPass(line)
                    ? NextStoredOccurrenceAnyYear(WithLaterPass(line, false), occurrence, after, zone)
                    : NextStoredOccurrenceAnyYear(line, occurrence, after, zone);
    if (next && DayOf(next->moment) > kLastDay)
        return std::nullopt;
    return next;
}

} // namespace

std::optional<StoredOccurrence> NextStoredOccurrence(std::string_view line, WallSecond occurrence,
                                                     WallSecond after)
{
    return NextStoredOccurrenceOnClock(line, occurrence, after, {});
}

std::optional<StoredOccurrence> NextStoredOccurrence(std::string_view line, WallSecond occurrence,
                                                     WallSecond after, const std::string& zone)
{
    if (zone.empty() || !ZoneKnown(zone))
        return NextStoredOccurrence(line, occurrence, after);
    auto next = NextStoredOccurrenceOnClock(line, ZoneWallOfLocal(occurrence, zone),
                                            ZoneWallOfLocal(after, zone), zone);
    if (next)
        next->moment = LocalWallOfZone(next->moment, zone);
    return next;
}

std::optional<WallSecond> NextOccurrence(std::string_view line, WallSecond occurrence, WallSecond after)
{
    const auto next = NextStoredOccurrence(line, occurrence, after);
    if (!next)
        return std::nullopt;
    return next->moment;
}

} // namespace belvarin
