#include "timekeeping/Scheduler.h"

#include "alarms/repeats/Periodicity.h"
#include "alarms/repeats/StoredRepeat.h"
#include "alarms/table/AlarmOptions.h"
#include "alarms/table/AlarmTable.h"
#include "alarms/time/TextFormats.h"
#include "timekeeping/AlarmWindowPort.h"
#include "timekeeping/Clock.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace belvarin {

namespace {
// After a longer gap (a machine suspended for years) only the most recent stretch is checked.
constexpr WallSecond kLongestGap = WallSecond{400} * kSecondsPerDay;
constexpr WallSecond kShortGap = 3600;
} // namespace

Scheduler::Scheduler(AlarmTable& table, AlarmWindowPort& window, const Clock& clock)
    : m_table(table), m_window(window), m_clock(clock)
{
}

void Scheduler::Start(WallSecond checkedUpTo)
{
    m_last = checkedUpTo;
}

void Scheduler::Tick()
{
    const WallTime now = m_clock.Now();
    // The second pass of a repeated hour reads the seconds of the first again: each is new.
    if (now.laterPass && !m_lastInLaterPass && m_last == now.Second())
        m_last.reset();
    m_nowInLaterPass = now.laterPass;
    m_lastInLaterPass = now.laterPass;
    CheckUpTo(now.Second());
    m_nowInLaterPass = false;
}

void Scheduler::CheckUpTo(WallSecond now)
{
    WallSecond from = now;
    if (m_last) {
        if (now == *m_last)
            return;
        // A clock set back restarts checking at the current second.
        if (now > *m_last)
            from = std::max(*m_last + 1, now - kLongestGap);
        if (now > *m_last && now - *m_last > kLongestGap) {
            // Beyond the look-back nothing would move the older alarms on until a restart: do what
            // the start does for them all.
            m_last = now;
            CatchUpResult caughtUp = CatchUpAlarms(m_table, now);
            caughtUp.whileRunning = true;
            if (m_onCatchUp)
                m_onCatchUp(caughtUp);
            return;
        }
    }
    m_last = now;

    std::vector<Fired> fired;
    const int n = m_table.AlarmCount();
    if (from == now) {
        const std::string dateText = DateText(DayOf(now), m_table.Formats());
        const std::string timeText = TimeText(SecondOfDay(now), m_table.Formats());
        for (const int i : m_table.AlarmsAt(dateText, timeText))
            fired.push_back({i, now});
    } else if (now - from < kShortGap) {
        // A late tick: the texts of each second passed over, built once for all alarms.
        std::unordered_map<std::string, std::unordered_map<std::string, WallSecond>> seconds;
        for (WallSecond s = from; s <= now; ++s)
            seconds[DateText(DayOf(s), m_table.Formats())].emplace(
                TimeText(SecondOfDay(s), m_table.Formats()), s);
        for (int i = 0; i < n; ++i) {
            const auto day = seconds.find(m_table.Field(i, AlarmTable::Date));
            if (day == seconds.end())
                continue;
            const auto second = day->second.find(m_table.Field(i, AlarmTable::Time));
            if (second != day->second.end())
                fired.push_back({i, second->second});
        }
    } else {
        // A long gap (a suspended machine): read the times of the alarms dated within it.
        std::unordered_map<std::string, int> days;
        for (int d = DayOf(from); d <= DayOf(now); ++d)
            days.emplace(DateText(d, m_table.Formats()), d);
        for (int i = 0; i < n; ++i) {
            const auto day = days.find(m_table.Field(i, AlarmTable::Date));
            if (day == days.end())
                continue;
            const std::string& timeText = m_table.Field(i, AlarmTable::Time);
            int second = 0;
            // Only the exact text of a second fires, as in a one-second check.
            if (!TryParseTimeText(timeText, second, m_table.Formats()) ||
                TimeText(second, m_table.Formats()) != timeText)
                continue;
            const WallSecond moment = MakeWallSecond(day->second, second);
            if (moment >= from && moment <= now)
                fired.push_back({i, moment});
        }
    }
    // A paused alarm, or one whose rule is unknown, does not fire.
    std::unordered_map<std::string, bool> fires;
    std::erase_if(fired, [this, &fires](const Fired& f) {
        const std::string& line = m_table.Field(f.index, AlarmTable::Periodicity);
        if (line.size() == 1)
            return false;
        // One meant for the second pass of a repeated hour waits for it.
        if (MeansLaterPass(line) && ReadsTwice(f.moment) && !(m_nowInLaterPass && f.moment == *m_last))
            return true;
        auto it = fires.find(line);
        if (it == fires.end())
            it = fires.emplace(line, StoredRepeatFires(line)).first;
        return !it->second;
    });
    // How late each is, in real time: across the clocks going forward, an alarm in the skipped hour
    // is not late at all. Under a minute on the wall clock it is on time, and nothing is worked out.
    std::unordered_map<WallSecond, WallSecond> lateness;
    const auto lateBy = [&](WallSecond moment) -> WallSecond {
        if (now - moment < 60)
            return 0;
        auto it = lateness.find(moment);
        if (it == lateness.end()) {
            const LocalMoment seen{now, m_nowInLaterPass};
            const LocalMoment due{moment, m_nowInLaterPass && ReadsTwice(moment)};
            it = lateness.emplace(moment, std::max<WallSecond>(0, InstantOf(seen) - InstantOf(due))).first;
        }
        return it->second;
    };
    // Seen more than the late limit after its moment (a sleep, a clock jump): not rung.
    std::vector<char> stale;
    if (m_lateLimitMinutes > 0) {
        const WallSecond limit = WallSecond{m_lateLimitMinutes} * 60;
        std::erase_if(fired, [&](const Fired& f) {
            if (lateBy(f.moment) <= limit)
                return false;
            stale.resize(n, 0);
            stale[f.index] = 1;
            return true;
        });
    }

    std::vector<Due> due;
    due.reserve(fired.size());
    for (const Fired& f : fired) {
        m_window.SetTitle(m_table.Field(f.index, AlarmTable::Title));
        m_window.SetMessage(m_table.Field(f.index, AlarmTable::Message));
        if (m_table.PlaysSound(f.index))
            m_window.TickSound();
        m_window.SetLateMinutes(static_cast<int>(lateBy(f.moment) / 60));
        m_window.SetOptions(AlarmOptionsAt(m_table, f.index));
        m_window.SetOccurrence(InstantOf(f.moment));
        m_window.Show();
        due.push_back({m_table.IdAt(f.index), f.moment});
    }
    if (!stale.empty()) {
        // The rows are still where the check found them: the rung ones move on only by id.
        CatchUpResult caughtUp = CatchUpAlarms(m_table, LocalMoment{now, m_nowInLaterPass},
                                               [&stale](int i) { return stale[i] != 0; });
        caughtUp.whileRunning = true;
        if (m_onCatchUp)
            m_onCatchUp(caughtUp);
    }
    if (due.empty())
        return;
    m_firings.push_back({std::move(due), now});
    m_window.AfterShown([this] {
        FinishFiring();
        if (m_afterMoveOn)
            m_afterMoveOn();
    });
}

void Scheduler::FinishFiring()
{
    // One at a time, so that a firing whose moving on fails leaves the later ones waiting.
    while (!m_firings.empty()) {
        const Firing firing = std::move(m_firings.front());
        m_firings.erase(m_firings.begin());
        MoveOn(firing.due, firing.now);
    }
}

void Scheduler::MoveOn(const std::vector<Due>& due, WallSecond now)
{
    // Where the fired alarms are now, in one pass; one removed meanwhile is left out.
    std::unordered_map<std::uint64_t, WallSecond> moments;
    for (const Due& d : due)
        moments.emplace(d.id, d.moment);
    std::vector<Fired> fired;
    fired.reserve(due.size());
    const int n = m_table.AlarmCount();
    for (int i = 0; i < n && fired.size() < moments.size(); ++i)
        if (const auto it = moments.find(m_table.IdAt(i)); it != moments.end())
            fired.push_back({i, it->second});

    // The recurring ones move on row by row, the others go in one pass.
    std::vector<int> removed;
    NextOccurrences known;
    for (const Fired& f : fired)
        ApplyPeriodicity(f, now, removed, known);
    m_table.RemoveAlarms(std::move(removed));
}

void Scheduler::ApplyPeriodicity(const Fired& fired, WallSecond now, std::vector<int>& removed,
                                 NextOccurrences& known)
{
    const std::string& line = m_table.Field(fired.index, AlarmTable::Periodicity);
    if (ExactPeriodicity(line) == Periodicity::DeleteAfterExecute || line == kLaterPassOnce) {
        removed.push_back(fired.index);
        return;
    }
    const std::string zone = AlarmZone(m_table, fired.index);
    std::string key = line;
    key.append(1, '\0').append(std::to_string(fired.moment));
    if (!zone.empty())
        key.append(1, '\0').append(zone);
    auto it = known.find(key);
    if (it == known.end())
        it = known.emplace(std::move(key), NextStoredOccurrence(line, fired.moment, now, zone)).first;
    const std::optional<StoredOccurrence>& next = it->second;
    if (!next) {
        // A rule that has ended goes as a one-off alarm does; any other code stays as it is.
        if (ReadStoredRepeat(line).kind == StoredRepeat::Kind::Rule)
            removed.push_back(fired.index);
        return;
    }
    if (next->periodicityLine != line)
        m_table.SetField(fired.index, AlarmTable::Periodicity, next->periodicityLine);
    MoveAlarmTo(m_table, fired.index, next->moment);
}

} // namespace belvarin
