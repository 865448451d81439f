#include "alarms/AlarmEdit.h"

#include "alarms/AlarmTable.h"
#include "alarms/MessageText.h"
#include "alarms/RowList.h"
#include "alarms/TextFormats.h"
#include "alarms/Utf8.h"

namespace belvarin {

int CharacterCount(std::string_view text)
{
    int n = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++n;
    return n;
}

namespace {

// Whether a text holds a control character other than the line breaks `allowed` names.
bool HoldsControlCharacter(std::string_view text, std::string_view allowed)
{
    for (std::size_t i = 0; i < text.size(); ++i)
        if (const std::size_t n = ControlCharacterLength(text.substr(i)); n > 0) {
            if (n > 1 || allowed.find(text[i]) == std::string_view::npos)
                return true;
        }
    return false;
}

} // namespace

EditResult StoreAlarmInput(AlarmTable& table, const AlarmInput& input, std::optional<std::uint64_t> target,
                           WallSecond now, const std::function<void()>& beforeChange)
{
    if (MakeWallSecond(input.day, input.secondOfDay) <= now)
        return {EditOutcome::Passed};
    if (input.title.empty())
        return {EditOutcome::NoTitle};
    if (input.message.empty())
        return {EditOutcome::NoMessage};
    if (!input.copiesStoredAlarm && CharacterCount(input.title) > kTitleLimit)
        return {EditOutcome::TitleTooLong};
    if (!input.copiesStoredAlarm && CharacterCount(input.message) > kMessageLimit)
        return {EditOutcome::MessageTooLong};
    if (input.title.find('\0') != std::string::npos || input.message.find('\0') != std::string::npos)
        return {EditOutcome::NulCharacter};
    if (input.title.find_first_of("\r\n") != std::string::npos)
        return {EditOutcome::LineBreakInTitle};
    // A copy keeps what its stored alarm holds, as it keeps fields past the limits.
    if (!input.copiesStoredAlarm &&
        (HoldsControlCharacter(input.title, {}) || HoldsControlCharacter(input.message, "\r\n\v")))
        return {EditOutcome::ControlCharacter};

    if (beforeChange)
        beforeChange();
    AlarmTable::Alarm alarm{input.title,
                            StoredMessage(input.message),
                            CalendarText(input.day, UserFormats()),
                            CalendarText(input.secondOfDay / double(kSecondsPerDay), UserFormats()),
                            {},
                            AlarmTable::SoundField(input.sound)};
    const int r = target ? table.IndexOfId(*target) : -1;
    if (r >= 0) {
        alarm.periodicity = !input.repeatLine.empty() ? input.repeatLine
                            : input.periodicity       ? PeriodicityCode(*input.periodicity)
                                                      : table.Field(r, AlarmTable::Periodicity);
        std::string row = AlarmTable::RowText(alarm);
        if (!input.periodicity && input.repeatLine.empty()) // no choice: no line, so an empty label
            row.resize(RowSeparatorsOf(alarm.title, alarm.message, alarm.date, alarm.time)[3]);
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
