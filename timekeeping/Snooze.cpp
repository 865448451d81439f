#include "timekeeping/Snooze.h"

#include "alarms/time/ElapsedTime.h"
#include "timekeeping/Clock.h"

namespace belvarin {

EditResult SnoozeAlarm(AlarmTable& table, const std::string& title, const std::string& message, bool sound,
                       int minutes, const Clock& clock)
{
    const LocalMoment now = clock.Now().Moment();
    // Minutes of real time: across a change of summer time the wall clock jumps, the snooze does not.
    const LocalMoment later = LocalMomentAfter(now, WallSecond{minutes} * 60);
    const WallSecond moment = later.second;
    AlarmInput input;
    input.title = title;
    input.message = message;
    input.day = DayOf(moment);
    input.secondOfDay = SecondOfDay(moment);
    input.periodicity = Periodicity::DeleteAfterExecute;
    input.sound = sound;
    input.laterPass = later.laterPass;
    input.copiesStoredAlarm = true;
    return StoreAlarmInput(table, input, std::nullopt, now);
}

} // namespace belvarin
