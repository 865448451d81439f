#include "timekeeping/HeadsUp.h"

#include "alarms/repeats/StoredRepeat.h"
#include "alarms/table/AlarmTable.h"
#include "alarms/table/RepeatActions.h"
#include "alarms/time/TextFormats.h"
#include "timekeeping/Clock.h"

#include <algorithm>
#include <unordered_map>

namespace belvarin {

HeadsUp::HeadsUp(const AlarmTable& table, const Clock& clock) : m_table(table), m_clock(clock) {}

void HeadsUp::SetLeadMinutes(int minutes)
{
    minutes = std::max(0, minutes);
    if (minutes == m_leadMinutes)
        return;
    m_leadMinutes = minutes;
    m_last.reset();
}

std::vector<HeadsUpAlarm> HeadsUp::Check()
{
    if (m_leadMinutes == 0)
        return {};
    const WallTime nowTime = m_clock.Now();
    const WallSecond now = nowTime.Second();
    const LocalMoment aheadMoment = m_clock.MomentAfter(m_leadMinutes * 60);
    const WallSecond ahead = aheadMoment.second;
    // The lead reaching the second pass of a repeated hour reads its seconds again: each is new.
    const bool intoLaterPass = aheadMoment.laterPass && !m_lastInLaterPass;
    m_lastInLaterPass = aheadMoment.laterPass;
    if (!m_last || (ahead < *m_last && !intoLaterPass)) {
        // Started, or the clock went back: from here on.
        m_last = ahead;
        return {};
    }
    // Seconds that are due already belong to the scheduler (after a suspend, say); in the second
    // pass, the first pass's readings of now are an hour earlier.
    WallSecond from = intoLaterPass ? std::min(*m_last + 1, ahead) : *m_last + 1;
    if (aheadMoment.laterPass == nowTime.laterPass)
        from = std::max(from, now + 1);
    m_last = ahead;
    if (from > ahead)
        return {};

    std::vector<std::pair<WallSecond, int>> due;
    if (from == ahead) {
        for (const int i : m_table.AlarmsAt(DateText(DayOf(ahead), m_table.Formats()),
                                            TimeText(SecondOfDay(ahead), m_table.Formats())))
            due.emplace_back(ahead, i);
    } else {
        // A late check: the texts of each second passed over, built once for all alarms.
        std::unordered_map<std::string, std::unordered_map<std::string, WallSecond>> seconds;
        for (WallSecond s = from; s <= ahead; ++s)
            seconds[DateText(DayOf(s), m_table.Formats())].emplace(
                TimeText(SecondOfDay(s), m_table.Formats()), s);
        const int n = m_table.AlarmCount();
        for (int i = 0; i < n; ++i) {
            const auto day = seconds.find(m_table.dates()[i]);
            if (day == seconds.end())
                continue;
            if (const auto s = day->second.find(m_table.times()[i]); s != day->second.end())
                due.emplace_back(s->second, i);
        }
        std::stable_sort(due.begin(), due.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
    }

    std::vector<HeadsUpAlarm> alarms;
    alarms.reserve(due.size());
    for (const auto& [moment, i] : due) {
        // One that is off or whose repeat does not read never fires: nothing to announce.
        if (!StoredRepeatFires(m_table.periodicities()[i]))
            continue;
        // In the hour the clocks go through twice, an alarm rings in the pass it is meant for.
        if (MeansLaterPass(m_table.periodicities()[i]) != aheadMoment.laterPass && ReadsTwice(moment))
            continue;
        alarms.push_back({m_table.IdAt(i), m_table.titles()[i], m_table.messages()[i], m_table.dates()[i],
                          m_table.times()[i], moment, AlarmCanSkip(m_table, i)});
    }
    return alarms;
}

int IndexOfAnnounced(const AlarmTable& table, const HeadsUpAlarm& alarm)
{
    const int i = table.IndexOfId(alarm.id);
    if (i < 0 || table.dates()[i] != alarm.date || table.times()[i] != alarm.time)
        return -1;
    return i;
}

} // namespace belvarin
