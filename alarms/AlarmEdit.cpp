#include "alarms/AlarmEdit.h"

#include "alarms/AlarmTable.h"
#include "alarms/MessageText.h"
#include "alarms/TextFormats.h"

namespace belvarin {

namespace {

// A title is one line of the file: a pasted line break becomes a blank.
std::string OneLine(std::string s)
{
    for (char& c : s)
        if (c == '\r' || c == '\n')
            c = ' ';
    return s;
}

} // namespace

std::string RefusalText(EditOutcome outcome)
{
    switch (outcome) {
    case EditOutcome::Passed:
        return "Ocassion passed!";
    case EditOutcome::NoTitle:
        return "Complete the \"Alarm title\" field";
    case EditOutcome::NoMessage:
        return "Complete the \"Message\" field";
    case EditOutcome::Added:
    case EditOutcome::Replaced:
        break;
    }
    return {};
}

EditResult StoreAlarmInput(AlarmTable& table, const AlarmInput& input, std::optional<std::uint64_t> target,
                           WallSecond now, const std::function<void()>& beforeChange)
{
    if (MakeWallSecond(input.day, input.secondOfDay) <= now)
        return {EditOutcome::Passed};
    if (input.title.empty())
        return {EditOutcome::NoTitle};
    if (input.message.empty())
        return {EditOutcome::NoMessage};

    if (beforeChange)
        beforeChange();
    AlarmTable::Alarm alarm{OneLine(input.title),
                            StoredMessage(input.message),
                            CalendarText(input.day),
                            CalendarText(input.secondOfDay / double(kSecondsPerDay)),
                            {},
                            input.sound ? "1" : "0"};
    const int r = target ? table.IndexOfId(*target) : -1;
    if (r >= 0) {
        alarm.periodicity = !input.repeatLine.empty() ? input.repeatLine
                            : input.periodicity       ? PeriodicityCode(*input.periodicity)
                                                      : table.Field(r, AlarmTable::Periodicity);
        std::string row = AlarmTable::RowText(alarm);
        if (!input.periodicity && input.repeatLine.empty())
            row = row.substr(0, row.rfind('`') + 1); // no choice: an empty label
        table.ReplaceAlarm(r, std::move(alarm), row);
        return {EditOutcome::Replaced, r};
    }
    alarm.periodicity = !input.repeatLine.empty()
                            ? input.repeatLine
                            : PeriodicityCode(input.periodicity.value_or(Periodicity::Daily));
    table.AppendAlarm(std::move(alarm.title), std::move(alarm.message), std::move(alarm.date),
                      std::move(alarm.time), std::move(alarm.periodicity), std::move(alarm.sound));
    return {EditOutcome::Added, table.AlarmCount() - 1};
}

} // namespace belvarin
