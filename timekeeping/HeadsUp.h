#pragma once

#include "alarms/time/Calendar.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace belvarin {

class AlarmTable;
class Clock;

// One alarm whose heads-up is due: what the notification says and what its action needs to find the
// alarm again (its id, and its date and time texts, which a change of the alarm since makes differ).
struct HeadsUpAlarm
{
    std::uint64_t id = 0;
    std::string title;
    std::string message;
    std::string date;
    std::string time;
    WallSecond moment = 0;
    bool recurring = false; // repeats (a code or a rule): "skip"; else "cancel"

    bool operator==(const HeadsUpAlarm&) const = default;
};

// Which alarms are due for a heads-up, a lead time of elapsed time before they fire. Each check
// looks at the wall-clock seconds that came within the lead since the previous check, as the
// scheduler looks at the seconds that came due, so every alarm gets one heads-up at most; an alarm
// that is already inside the lead when it is added or changed (or when the program starts, or the
// lead is set) gets none, and so does one that will not fire (turned off, or a repeat that does not
// read).
class HeadsUp
{
public:
    HeadsUp(const AlarmTable& table, const Clock& clock);

    // 0 switches it off (and a negative lead). A new lead starts afresh from the current moment.
    void SetLeadMinutes(int minutes);

    // The alarms whose heads-up came since the previous check, in table order by second.
    std::vector<HeadsUpAlarm> Check();

private:
    const AlarmTable& m_table;
    const Clock& m_clock;
    int m_leadMinutes = 0;
    // The last wall-clock second whose alarms have been given their heads-up.
    std::optional<WallSecond> m_last;
    // Whether m_last is a second of the second pass of an hour the clocks go through twice.
    bool m_lastInLaterPass = false;
};

// The alarm with this id, if it still is as the heads-up announced it: its row index, or -1.
int IndexOfAnnounced(const AlarmTable& table, const HeadsUpAlarm& alarm);

} // namespace belvarin
