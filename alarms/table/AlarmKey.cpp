#include "alarms/table/AlarmKey.h"

#include "alarms/Fnv1a.h"
#include "alarms/repeats/StoredRepeat.h"
#include "alarms/table/AlarmTable.h"
#include "alarms/time/TextFormats.h"

#include <cstdint>

namespace belvarin {

namespace {

// No vowels, so that a key never spells a word, and no digits, so that it is never a row number.
constexpr std::string_view kKeyLetters = "bcdfghjkmnpqrstvwxyz";
constexpr std::size_t kKeyLength = 8;

// Each part ends with its length, so that no two splits of the same bytes hash alike.
void AddPart(Fnv1a& hash, std::string_view part)
{
    hash.Bytes(part);
    hash.Length(part.size(), sizeof part.size());
}

} // namespace

std::string AlarmKey(const AlarmTable& table, int i)
{
    Fnv1a hash;
    AddPart(hash, table.Field(i, AlarmTable::Title));
    AddPart(hash, table.Field(i, AlarmTable::Message));
    // The time as a second of the day where it reads, so that a rewrite in other regional formats
    // keeps the key.
    const std::string& time = table.Field(i, AlarmTable::Time);
    int second = 0;
    AddPart(hash, TryParseTimeText(time, second, table.Formats()) ? std::to_string(second) : "text:" + time);
    // Whether the alarm is on is no part of who it is: turning it off and on keeps the key; nor is
    // the pass of the repeated hour its moment is in, whose mark a repeat drops as it moves on.
    AddPart(hash, WithLaterPass(WithEnabled(table.Field(i, AlarmTable::Periodicity), true), false));
    AddPart(hash, table.Field(i, AlarmTable::Sound));
    std::uint64_t v = hash.Value();
    std::string key;
    for (std::size_t n = 0; n < kKeyLength; ++n, v /= kKeyLetters.size())
        key += kKeyLetters[v % kKeyLetters.size()];
    return key;
}

bool IsAlarmKeyForm(std::string_view word)
{
    return word.size() == kKeyLength && word.find_first_not_of(kKeyLetters) == std::string_view::npos;
}

ChosenAlarm ChooseAlarm(const AlarmTable& table, int row, std::string_view key)
{
    const int count = table.AlarmCount();
    if (key.empty()) {
        if (row < 1)
            return {-1, {CommandProblem::Code::RowBelowOne, {std::to_string(row)}}};
        if (row > count)
            return {-1, {CommandProblem::Code::RowPastList, {std::to_string(row), std::to_string(count)}}};
        return {row - 1, {}};
    }
    int found = -1;
    int matches = 0;
    for (int i = 0; i < count; ++i)
        if (AlarmKey(table, i) == key) {
            found = i;
            ++matches;
        }
    if (matches == 0)
        return {-1, {CommandProblem::Code::NoAlarmWithKey, {std::string(key)}}};
    if (matches > 1)
        return {-1, {CommandProblem::Code::SharedKey, {std::to_string(matches), std::string(key)}}};
    return {found, {}};
}

} // namespace belvarin
