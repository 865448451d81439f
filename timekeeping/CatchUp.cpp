#include "timekeeping/CatchUp.h"

#include "alarms/Errors.h"
#include "alarms/repeats/Periodicity.h"
#include "alarms/repeats/RuleOccurrences.h"
#include "alarms/repeats/StoredRepeat.h"
#include "alarms/table/AlarmTable.h"
#include "alarms/table/RepeatActions.h"
#include "alarms/time/TextFormats.h"
#include "timekeeping/Scheduler.h"

#include <algorithm>
#include <vector>

namespace belvarin {

CatchUpResult CatchUpAlarms(AlarmTable& table, LocalMoment localNow, const std::function<bool(int)>& include)
{
    const WallSecond now = localNow.second;
    CatchUpResult result;
    result.checkedUpTo = now;
    const int today = DayOf(now);
    AlarmTable::ChangeBatch batch(table);
    // Removed in one pass at the end, so that the indices stay put meanwhile.
    std::vector<int> removed;
    ClockChangeDays changeNear;
    int i = 0;
    while (i < table.AlarmCount()) {
        if (include && !include(i)) {
            ++i;
            continue;
        }
        try {
            const std::string& line = table.Field(i, AlarmTable::Periodicity);
            const bool marked = MeansLaterPass(line);
            const std::string plain = marked ? WithLaterPass(line, false) : std::string();
            // A rule, or a paused alarm: read as the scheduler reads it. Any other code as before.
            const std::string_view read = marked ? plain : line;
            const bool ruleLine = read.size() > 1 && ExactPeriodicity(read) == std::nullopt &&
                                  (read.starts_with(kRulePrefix) || read.starts_with(kOffPrefix));
            if (ruleLine) {
                const StoredRepeat stored = ReadStoredRepeat(line);
                if (stored.kind == StoredRepeat::Kind::Unknown) {
                    Problem p(ErrorCode::UnsupportedRepeat, line);
                    p.rule = stored.problem;
                    p.alarm = table.Field(i, AlarmTable::Title);
                    result.problems.push_back(std::move(p));
                    ++i;
                    continue;
                }
                if (!stored.enabled) {
                    ++i;
                    continue;
                }
            }
            const int day = ParseDateText(table.Field(i, AlarmTable::Date), table.Formats());
            // A daily or weekly code at a time the clocks skip that day (a file written before its
            // move past the gap was kept, or by hand) goes past the gap, as one added now does, and
            // keeps its time in its line for the next day; the row is then read again as such.
            if (const auto code = ExactPeriodicity(line);
                (code == Periodicity::Daily || code == Periodicity::Weekly) && changeNear.Near(day)) {
                const WallSecond stored =
                    MakeWallSecond(day, ParseTimeText(table.Field(i, AlarmTable::Time), table.Formats()));
                if (const auto shown = StoredCodeAt(line, stored); shown && shown->moment != stored) {
                    table.SetField(i, AlarmTable::Periodicity, shown->periodicityLine);
                    MoveAlarmTo(table, i, shown->moment);
                    continue;
                }
            }
            if (day > today) {
                ++i;
                continue;
            }
            const int second = ParseTimeText(table.Field(i, AlarmTable::Time), table.Formats());
            const WallSecond moment = MakeWallSecond(day, second);
            if (moment > now || (MeansLaterPass(line) && Before(localNow, LocalMoment{moment, true}))) {
                ++i;
                continue;
            }
            if (ruleLine) {
                const auto next = NextStoredOccurrence(line, moment, now, AlarmZone(table, i));
                result.missed.push_back({table.Field(i, AlarmTable::Title), moment,
                                         next ? std::optional<int>(DayOf(next->moment)) : std::nullopt});
                if (!next) {
                    removed.push_back(i); // the rule has ended
                } else {
                    if (next->periodicityLine != line)
                        table.SetField(i, AlarmTable::Periodicity, next->periodicityLine);
                    MoveAlarmTo(table, i, next->moment);
                }
                ++i;
                continue;
            }
            // Read leniently, unlike the scheduler: " 1" or "0x0" recur, a text that is no number
            // is reported.
            const auto periodicity = LenientPeriodicity(line);
            if (periodicity == Periodicity::DeleteAfterExecute) {
                result.missed.push_back({table.Field(i, AlarmTable::Title), moment, std::nullopt});
                removed.push_back(i);
                ++i;
                continue;
            }
            if (periodicity) {
                const std::string code = PeriodicityCode(*periodicity);
                const std::string zone = AlarmZone(table, i);
                if (const auto next = NextStoredOccurrence(code, moment, now, zone)) {
                    if (next->periodicityLine != code || marked || !zone.empty()) {
                        // Onto a day whose gap swallows its time: past the gap, its time in the
                        // line; or off the second pass of a repeated hour, without its mark; or a
                        // day on in another zone, whose local time may change with it.
                        table.SetField(i, AlarmTable::Periodicity, next->periodicityLine);
                        MoveAlarmTo(table, i, next->moment);
                    } else {
                        table.SetField(i, AlarmTable::Date, DateText(DayOf(next->moment), table.Formats()));
                    }
                    result.missed.push_back({table.Field(i, AlarmTable::Title), moment, DayOf(next->moment)});
                }
            }
        } catch (const BelvarinError& e) {
            for (Problem p : e.Problems()) {
                p.alarm = table.Field(i, AlarmTable::Title);
                result.problems.push_back(std::move(p));
            }
        }
        ++i;
    }
    table.RemoveAlarms(std::move(removed));
    std::stable_sort(result.missed.begin(), result.missed.end(),
                     [](const MissedAlarm& a, const MissedAlarm& b) { return a.due < b.due; });
    return result;
}

MissedAlarmsNotice MakeMissedAlarmsNotice(const std::vector<MissedAlarm>& missed, std::size_t shownLines)
{
    return {missed, std::min(shownLines, missed.size())};
}

MissedAlarmsNotice MissedAlarmsNoticeOf(const CatchUpResult& caughtUp)
{
    MissedAlarmsNotice notice = MakeMissedAlarmsNotice(caughtUp.missed);
    notice.whileRunning = caughtUp.whileRunning;
    return notice;
}

} // namespace belvarin
