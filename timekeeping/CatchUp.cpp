#include "timekeeping/CatchUp.h"

#include "alarms/AlarmTable.h"
#include "alarms/Errors.h"
#include "alarms/Periodicity.h"
#include "alarms/TextFormats.h"

#include <algorithm>
#include <vector>

namespace belvarin {

CatchUpResult CatchUpAlarms(AlarmTable& table, WallSecond now)
{
    CatchUpResult result;
    result.checkedUpTo = now;
    const int today = DayOf(now);
    AlarmTable::ChangeBatch batch(table);
    // Removed in one pass at the end, so that the indices stay put meanwhile.
    std::vector<int> removed;
    int i = 0;
    while (i < table.AlarmCount()) {
        try {
            const int day = ParseDateText(table.Field(i, AlarmTable::Date), UserFormats());
            if (day > today) {
                ++i;
                continue;
            }
            const int second = ParseTimeText(table.Field(i, AlarmTable::Time), UserFormats());
            const WallSecond moment = MakeWallSecond(day, second);
            if (moment > now) {
                ++i;
                continue;
            }
            // Read leniently, unlike the scheduler: " 1" or "0x0" recur, a text that is no number
            // is reported.
            const auto periodicity = LenientPeriodicity(table.Field(i, AlarmTable::Periodicity));
            if (periodicity == Periodicity::DeleteAfterExecute) {
                result.missed.push_back({table.Field(i, AlarmTable::Title), moment, std::nullopt});
                removed.push_back(i);
                ++i;
                continue;
            }
            if (periodicity) {
                const int next = day + DaysToNextOccurrence(*periodicity, moment, now);
                table.SetField(i, AlarmTable::Date, DateText(next, UserFormats()));
                result.missed.push_back({table.Field(i, AlarmTable::Title), moment, next});
            }
        } catch (const BelvarinError& e) {
            result.problems.push_back("Alarm \"" + table.Field(i, AlarmTable::Title) + "\": " + e.what());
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
    MissedAlarmsNotice notice;
    if (missed.empty())
        return notice;
    notice.text = missed.size() == 1 ? "This alarm came due while Belvarin was not running:\n"
                                     : "These alarms came due while Belvarin was not running:\n";
    for (std::size_t i = 0; i < missed.size(); ++i) {
        const MissedAlarm& m = missed[i];
        const std::string line =
            DateText(DayOf(m.due), UserFormats()) + " " + TimeText(SecondOfDay(m.due), UserFormats()) + "  " +
            m.title + "  (" +
            (m.movedTo ? "moved to " + DateText(*m.movedTo, UserFormats()) : std::string("removed")) + ")";
        notice.details += (i == 0 ? "" : "\n") + line;
        if (i < shownLines)
            notice.text += "\n" + line;
    }
    if (missed.size() > shownLines)
        notice.text += "\n... and " + std::to_string(missed.size() - shownLines) + " more";
    else
        notice.details.clear();
    return notice;
}

} // namespace belvarin
