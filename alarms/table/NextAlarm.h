#pragma once

#include "alarms/time/Calendar.h"
#include "alarms/time/TextFormats.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace belvarin {

class AlarmTable;

// The alarm that comes due next: the earliest moment after `now` (an alarm of this very second has
// fired already), the first in table order among equals, of the alarms that will fire: one turned
// off, or whose repeat or date or time does not read, is left out. Every next alarm the program
// shows (the tray's tooltip, the D-Bus interface's NextAlarm) is this one.
struct NextAlarm
{
    int index;
    WallSecond moment;
};
std::optional<NextAlarm> FindNextAlarm(const AlarmTable& table, WallSecond now);

// The same answer, for a caller that asks after every change of a long table: each alarm's moment is
// kept from the last call and worked out again only where its date, time or repeat text changed, so
// that one changed alarm costs a comparison per alarm rather than reading every text.
class NextAlarmFinder
{
public:
    std::optional<NextAlarm> Find(const AlarmTable& table, WallSecond now);
    // The same in two steps, for a caller that asks more than one question of one state of the
    // table: Keep works the changed moments out, After answers from the kept ones (after each
    // change of the table, Keep comes first).
    void Keep(const AlarmTable& table);
    std::optional<NextAlarm> After(WallSecond now) const;

private:
    struct Texts
    {
        std::string date, time, periodicity;
    };
    static constexpr WallSecond kNever = -1; // turned off, or a text that does not read
    // How far on a kept alarm is looked for: as many removed at once next to each other.
    static constexpr std::size_t kLookAhead = 8;

    TextFormats m_formats;
    std::vector<Texts> m_texts;
    std::vector<WallSecond> m_moments;
    // Each text read once, across calls.
    std::unordered_map<std::string, std::optional<int>> m_days, m_seconds;
    std::unordered_map<std::string, bool> m_fires;
};

} // namespace belvarin
