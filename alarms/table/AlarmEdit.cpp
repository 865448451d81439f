#include "alarms/table/AlarmEdit.h"

#include "alarms/repeats/StoredRepeat.h"

#include "alarms/table/AlarmTable.h"
#include "alarms/table/MessageText.h"
#include "alarms/table/RowList.h"
#include "alarms/table/Utf8.h"
#include "alarms/time/TextFormats.h"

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

std::optional<EditOutcome> LimitRefusal(std::optional<std::string_view> title,
                                        std::optional<std::string_view> message)
{
    if (title && CharacterCount(*title) > kTitleLimit)
        return EditOutcome::TitleTooLong;
    if (message && CharacterCount(*message) > kMessageLimit)
        return EditOutcome::MessageTooLong;
    return std::nullopt;
}

EditResult StoreAlarmInput(AlarmTable& table, const AlarmInput& input, std::optional<std::uint64_t> target,
                           LocalMoment now, const std::function<void()>& beforeChange)
{
    // A field the user left alone keeps the stored alarm's bytes and was held to the rules when it
    // came in; what is typed is held to them now.
    const int opened = target ? table.IndexOfId(*target) : -1;
    const AlarmInput::Unchanged kept = opened >= 0 ? input.unchanged : AlarmInput::Unchanged{};
    const bool typedTitle = !kept.title && !input.copiesStoredAlarm;
    const bool typedMessage = !kept.message && !input.copiesStoredAlarm;
    const std::string& title = kept.title ? table.Field(opened, AlarmTable::Title) : input.title;
    const std::string& message = kept.message ? table.Field(opened, AlarmTable::Message) : input.message;

    // A moment left as it was keeps its pass.
    const bool storedLaterPass = opened >= 0 && MeansLaterPass(table.Field(opened, AlarmTable::Periodicity));
    const LocalMoment moment{MakeWallSecond(input.day, input.secondOfDay),
                             input.laterPass || (kept.moment && storedLaterPass)};
    if (!Before(now, moment))
        return {EditOutcome::Passed};
    if (title.empty())
        return {EditOutcome::NoTitle};
    if (message.empty())
        return {EditOutcome::NoMessage};
    if (const auto refusal =
            LimitRefusal(typedTitle ? std::optional<std::string_view>(title) : std::nullopt,
                         typedMessage ? std::optional<std::string_view>(message) : std::nullopt))
        return {*refusal};
    if (title.find('\0') != std::string::npos || message.find('\0') != std::string::npos)
        return {EditOutcome::NulCharacter};
    if (title.find_first_of("\r\n") != std::string::npos)
        return {EditOutcome::LineBreakInTitle};
    // A copy keeps what its stored alarm holds, as it keeps fields past the limits.
    if ((typedTitle && HoldsControlCharacter(title, {})) ||
        (typedMessage && HoldsControlCharacter(message, "\r\n\v")))
        return {EditOutcome::ControlCharacter};

    AlarmTable::Alarm alarm{
        title,
        kept.message ? message : StoredMessage(message),
        kept.moment ? table.Field(opened, AlarmTable::Date) : DateText(input.day, table.Formats()),
        kept.moment ? table.Field(opened, AlarmTable::Time) : TimeText(input.secondOfDay, table.Formats()),
        {},
        kept.sound ? table.Field(opened, AlarmTable::Sound) : AlarmTable::SoundField(input.sound)};
    if (opened >= 0) {
        alarm.periodicity = kept.repeat                 ? table.Field(opened, AlarmTable::Periodicity)
                            : !input.repeatLine.empty() ? input.repeatLine
                            : input.periodicity         ? PeriodicityCode(*input.periodicity)
                                                        : table.Field(opened, AlarmTable::Periodicity);
        alarm.periodicity = WithLaterPass(alarm.periodicity, moment.laterPass && ReadsTwice(moment.second));
        // OK with nothing changed changes nothing: no change is counted, and nothing is saved.
        const AlarmTable::Alarm before = table.AlarmAt(opened);
        if (alarm.title == before.title && alarm.message == before.message && alarm.date == before.date &&
            alarm.time == before.time && alarm.periodicity == before.periodicity &&
            alarm.sound == before.sound)
            return {EditOutcome::Replaced, opened};
    }

    if (beforeChange)
        beforeChange();
    const int r = target ? table.IndexOfId(*target) : -1;
    if (r >= 0) {
        if (alarm.periodicity.empty())
            alarm.periodicity = table.Field(r, AlarmTable::Periodicity);
        std::string row = AlarmTable::RowText(alarm);
        if (!input.periodicity && input.repeatLine.empty()) // no choice: no line, so an empty label
            row.resize(RowSeparatorsOf(alarm.title, alarm.message, alarm.date, alarm.time)[3]);
        table.ReplaceAlarm(r, std::move(alarm), row);
        return {EditOutcome::Replaced, r};
    }
    if (alarm.periodicity.empty())
        alarm.periodicity = !input.repeatLine.empty()
                                ? input.repeatLine
                                : PeriodicityCode(input.periodicity.value_or(Periodicity::Daily));
    // Only a moment in the second pass needs to say which: every other alarm keeps its line.
    alarm.periodicity = WithLaterPass(alarm.periodicity, moment.laterPass && ReadsTwice(moment.second));
    table.AppendAlarm(std::move(alarm.title), std::move(alarm.message), std::move(alarm.date),
                      std::move(alarm.time), std::move(alarm.periodicity), std::move(alarm.sound));
    return {EditOutcome::Added, table.AlarmCount() - 1};
}

} // namespace belvarin
