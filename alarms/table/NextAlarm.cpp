#include "alarms/table/NextAlarm.h"

#include "alarms/repeats/StoredRepeat.h"
#include "alarms/table/AlarmTable.h"
#include "alarms/time/TextFormats.h"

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

} // namespace belvarin
