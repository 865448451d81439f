#pragma once

#include "alarms/commands/AlarmListing.h"
#include "alarms/table/NextAlarm.h"
#include "alarms/time/Calendar.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

namespace belvarin {

class AlarmTable;
class Clock;

// The tray icon's tooltip ("Next: ...", then whether the computer wakes) and the bus's NextAlarm
// line, kept up with the table and the clock: worked out again only when the alarms changed or the
// next alarm's moment has come. The next alarm stays the next while it rings, until it has moved on
// (the table changes then).
class TrayToolTip
{
public:
    using Show = std::function<void(const QString& tip, const QString& nextAlarmLine,
                                    const std::optional<ListedAlarm>& nextAlarm)>;
    TrayToolTip(const AlarmTable& table, const Clock& clock, ListingWords words, Show show);

    void Update();
    // The tooltip's last line: whether the computer will wake for alarms.
    void SetWakeLine(const QString& line);

private:
    const AlarmTable& m_table;
    const Clock& m_clock;
    ListingWords m_words;
    Show m_show;
    QString m_wakeLine;
    NextAlarmFinder m_finder;
    bool m_shown = false;
    std::uint64_t m_revision = ~std::uint64_t{0};
    WallSecond m_nextMoment = 0;
};

} // namespace belvarin
