#include "alarms/table/NextAlarm.h"

#include "alarms/repeats/StoredRepeat.h"
#include "alarms/table/AlarmTable.h"
#include "alarms/time/TextFormats.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

namespace belvarin {

std::optional<NextAlarm> FindNextAlarm(const AlarmTable& table, WallSecond now)
{
    // Long lists share few distinct dates and times: each text is read once.
    std::unordered_map<std::string_view, std::optional<int>> days, seconds;
    const auto read = [&table](auto& memo, const std::string& text, bool date) {
        auto [it, fresh] = memo.try_emplace(text);
        if (fresh) {
            int value = 0;
            if (date ? TryParseDateText(text, value, table.Formats())
                     : TryParseTimeText(text, value, table.Formats()))
                it->second = value;
        }
        return it->second;
    };
    std::unordered_map<std::string_view, bool> fires;
    std::optional<NextAlarm> next;
    const int n = table.AlarmCount();
    for (int i = 0; i < n; ++i) {
        const std::string& line = table.periodicities()[i];
        auto fire = fires.find(line);
        if (fire == fires.end())
            fire = fires.emplace(line, StoredRepeatFires(line)).first;
        if (!fire->second)
            continue;
        const auto day = read(days, table.dates()[i], true);
        if (!day)
            continue;
        const auto second = read(seconds, table.times()[i], false);
        if (!second)
            continue;
        const WallSecond moment = MakeWallSecond(*day, *second);
        if (moment > now && (!next || moment < next->moment))
            next = NextAlarm{i, moment};
    }
    return next;
}

std::optional<NextAlarm> NextAlarmFinder::Find(const AlarmTable& table, WallSecond now)
{
    Keep(table);
    return After(now);
}

std::optional<NextAlarm> NextAlarmFinder::After(WallSecond now) const
{
    std::optional<NextAlarm> next;
    const int n = int(m_moments.size());
    for (int i = 0; i < n; ++i) {
        const WallSecond moment = m_moments[std::size_t(i)];
        if (moment != kNever && moment > now && (!next || moment < next->moment))
            next = NextAlarm{i, moment};
    }
    return next;
}

void NextAlarmFinder::Keep(const AlarmTable& table)
{
    if (table.Formats().shortDate != m_formats.shortDate || table.Formats().longTime != m_formats.longTime) {
        m_formats = table.Formats();
        m_texts.clear();
        m_moments.clear();
        m_days.clear();
        m_seconds.clear();
    }
    const int n = table.AlarmCount();
    // The memos stay bounded by what the table holds: texts that went are dropped now and then.
    if (m_days.size() + m_seconds.size() + m_fires.size() > 6 * std::size_t(n) + 1024) {
        m_days.clear();
        m_seconds.clear();
        m_fires.clear();
    }
    const auto read = [this](auto& memo, const std::string& text, bool date) {
        auto [it, fresh] = memo.try_emplace(text);
        if (fresh) {
            int value = 0;
            if (date ? TryParseDateText(text, value, m_formats) : TryParseTimeText(text, value, m_formats))
                it->second = value;
        }
        return it->second;
    };
    // What was kept is read at `j` and written at `i` (j >= i): where alarms were removed, the rest
    // are found a few places further on and moved up, not read again.
    const std::size_t kept = m_texts.size();
    m_texts.resize(std::max(kept, std::size_t(n)));
    m_moments.resize(m_texts.size(), kNever);
    std::size_t j = 0;
    for (int i = 0; i < n; ++i) {
        const std::size_t k = std::size_t(i);
        const std::string& date = table.dates()[k];
        const std::string& time = table.times()[k];
        const std::string& line = table.periodicities()[k];
        const auto same = [&](std::size_t at) {
            const Texts& t = m_texts[at]; // at < kept
            return t.date == date && t.time == time && t.periodicity == line;
        };
        std::size_t found = j;
        while (found < kept && found < j + kLookAhead && !same(found))
            ++found;
        if (found < kept && found < j + kLookAhead) {
            if (found != k) {
                m_texts[k] = std::move(m_texts[found]);
                m_moments[k] = m_moments[found];
            }
            j = found + 1;
        } else {
            // Changed, or new: read it (each text once, across calls).
            m_texts[k] = {date, time, line};
            WallSecond moment = kNever;
            auto fire = m_fires.find(line);
            if (fire == m_fires.end())
                fire = m_fires.emplace(line, StoredRepeatFires(line)).first;
            if (fire->second) {
                const auto day = read(m_days, date, true);
                const auto second = day ? read(m_seconds, time, false) : std::nullopt;
                if (day && second)
                    moment = MakeWallSecond(*day, *second);
            }
            m_moments[k] = moment;
            j = std::max(j, k) + 1;
        }
    }
    m_texts.resize(std::size_t(n));
    m_moments.resize(std::size_t(n));
}

} // namespace belvarin
