#include "alarms/table/RepeatActions.h"

#include "alarms/repeats/StoredRepeat.h"
#include "alarms/table/AlarmOptions.h"
#include "alarms/table/AlarmTable.h"
#include "alarms/time/TextFormats.h"

#include <optional>

namespace belvarin {

namespace {

std::optional<WallSecond> StoredMoment(const AlarmTable& table, int i)
{
    int day = 0, second = 0;
    if (!TryParseDateText(table.Field(i, AlarmTable::Date), day, table.Formats()) ||
        !TryParseTimeText(table.Field(i, AlarmTable::Time), second, table.Formats()))
        return std::nullopt;
    return MakeWallSecond(day, second);
}

bool Recurs(StoredRepeat::Kind kind)
{
    return kind == StoredRepeat::Kind::Daily || kind == StoredRepeat::Kind::Weekly ||
           kind == StoredRepeat::Kind::Rule;
}

// Moves alarm i to its first occurrence after `after`; an ended rule removes it.
RepeatActionOutcome MoveOn(AlarmTable& table, int i, WallSecond moment, WallSecond after)
{
    const std::string line = table.Field(i, AlarmTable::Periodicity);
    const auto next = NextStoredOccurrence(line, moment, after, AlarmZone(table, i));
    if (!next) {
        table.RemoveAlarm(i);
        return RepeatActionOutcome::Removed;
    }
    if (next->periodicityLine != line)
        table.SetField(i, AlarmTable::Periodicity, next->periodicityLine);
    MoveAlarmTo(table, i, next->moment);
    return RepeatActionOutcome::Done;
}

} // namespace

std::string AlarmZone(const AlarmTable& table, int i)
{
    // Most alarms have no options: their sound field is the one byte.
    if (table.Field(i, AlarmTable::Sound).size() <= 1)
        return {};
    return AlarmOptionsAt(table, i).timeZone.value_or(std::string());
}

void MoveAlarmTo(AlarmTable& table, int i, WallSecond moment)
{
    table.SetField(i, AlarmTable::Date, DateText(DayOf(moment), table.Formats()));
    int second = 0;
    if (!TryParseTimeText(table.Field(i, AlarmTable::Time), second, table.Formats()) ||
        second != SecondOfDay(moment))
        table.SetField(i, AlarmTable::Time, TimeText(SecondOfDay(moment), table.Formats()));
}

RepeatActionOutcome SkipNextOccurrence(AlarmTable& table, int i, std::optional<WallSecond> now)
{
    const StoredRepeat stored = ReadStoredRepeat(table.Field(i, AlarmTable::Periodicity));
    if (stored.kind == StoredRepeat::Kind::Unknown)
        return RepeatActionOutcome::Unknown;
    if (!Recurs(stored.kind))
        return RepeatActionOutcome::NoRepeat;
    const auto moment = StoredMoment(table, i);
    if (!moment)
        return RepeatActionOutcome::Unreadable;
    return MoveOn(table, i, *moment, now && *now > *moment ? *now : *moment);
}

RepeatActionOutcome SetAlarmEnabled(AlarmTable& table, int i, bool enabled, WallSecond now)
{
    const std::string& line = table.Field(i, AlarmTable::Periodicity);
    const std::string changed = WithEnabled(line, enabled);
    if (changed == line)
        return RepeatActionOutcome::Unchanged;
    table.SetField(i, AlarmTable::Periodicity, changed);
    if (!enabled)
        return RepeatActionOutcome::Done;
    const StoredRepeat stored = ReadStoredRepeat(changed);
    const auto moment = StoredMoment(table, i);
    if (Recurs(stored.kind) && moment && *moment <= now)
        return MoveOn(table, i, *moment, now);
    return RepeatActionOutcome::Done;
}

bool AlarmEnabled(const AlarmTable& table, int i)
{
    return ReadStoredRepeat(table.Field(i, AlarmTable::Periodicity)).enabled;
}

bool AlarmCanSkip(const AlarmTable& table, int i)
{
    return Recurs(ReadStoredRepeat(table.Field(i, AlarmTable::Periodicity)).kind);
}

} // namespace belvarin
