#include "timekeeping/CatchUp.h"

#include "alarms/AlarmTable.h"
#include "alarms/Errors.h"
#include "alarms/TextFormats.h"

namespace belvarin {

CatchUpResult CatchUpAlarms(AlarmTable& table, WallSecond now)
{
    CatchUpResult result;
    result.checkedUpTo = now;
    const int today = DayOf(now);
    int i = 0;
    while (i < table.AlarmCount()) {
        try {
            const int day = ParseDateText(table.Field(i, AlarmTable::Date));
            if (day > today) {
                ++i;
                continue;
            }
            const int second = ParseTimeText(table.Field(i, AlarmTable::Time));
            const WallSecond moment = MakeWallSecond(day, second);
            if (moment > now) {
                ++i;
                continue;
            }
            const int code = StrToInt(table.Field(i, AlarmTable::Periodicity));
            if (code == 1 || code == 0) {
                const int period = code == 1 ? 7 : 1;
                const WallSecond step = WallSecond{period} * kSecondsPerDay;
                const WallSecond periods = (now - moment) / step + 1;
                table.SetField(i, AlarmTable::Date, DateText(day + static_cast<int>(periods * period)));
            } else if (code == 2) {
                table.RemoveAlarm(i);
                continue;
            }
        } catch (const BelvarinError& e) {
            result.problems.push_back("Alarm \"" + table.Field(i, AlarmTable::Title) + "\": " + e.what());
        }
        ++i;
    }
    return result;
}

} // namespace belvarin
