#include "timekeeping/Snooze.h"

#include "alarms/time/ElapsedTime.h"
#include "timekeeping/Clock.h"

namespace belvarin {

EditResult SnoozeAlarm(AlarmTable& table, const std::string& title, const std::string& message, bool sound,
                       int minutes, const Clock& clock, const AlarmOptions& options)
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
    const EditResult r = StoreAlarmInput(table, input, std::nullopt, now);
    AlarmOptions kept = options;
    kept.timeZone.reset();
    if (r.outcome == EditOutcome::Added && !kept.Empty())
        SetAlarmOptions(table, r.index, kept);
    return r;
}

int SnoozeMinutesFor(const AlarmOptions& options, int remembered)
{
    return options.snoozeMinutes && *options.snoozeMinutes > 0 ? *options.snoozeMinutes : remembered;
}

} // namespace belvarin
