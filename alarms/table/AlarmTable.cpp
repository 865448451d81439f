#include "alarms/table/AlarmTable.h"

#include "alarms/Errors.h"
#include "alarms/table/AlarmOptions.h"
#include "alarms/table/EraseIndices.h"
#include "alarms/table/RowList.h"

#include <algorithm>
#include <utility>

namespace belvarin {

AlarmTable::AlarmTable(const AlarmTable& other)
    : m_formats(other.m_formats), m_titles(other.m_titles), m_messages(other.m_messages),
      m_dates(other.m_dates), m_times(other.m_times), m_periodicities(other.m_periodicities),
      m_sounds(other.m_sounds), m_ids(other.m_ids), m_whenKeys(other.m_whenKeys), m_nextId(other.m_nextId)
{
}

AlarmTable& AlarmTable::operator=(const AlarmTable& other)
{
    if (this == &other)
        return *this;
    ++m_revision;
    m_formats = other.m_formats;
    m_titles = other.m_titles;
    m_messages = other.m_messages;
    m_dates = other.m_dates;
    m_times = other.m_times;
    m_periodicities = other.m_periodicities;
    m_sounds = other.m_sounds;
    m_ids = other.m_ids;
    m_whenKeys = other.m_whenKeys;
    m_nextId = other.m_nextId;
    RowsChanged();
    return *this;
}

void AlarmTable::AppendAlarm(std::string title, std::string message, std::string date, std::string timeText,
                             std::string periodicity, std::string sound)
{
    ++m_revision;
    m_titles.push_back(std::move(title));
    m_messages.push_back(std::move(message));
    m_dates.push_back(std::move(date));
    m_times.push_back(std::move(timeText));
    m_periodicities.push_back(std::move(periodicity));
    m_sounds.push_back(std::move(sound));
    m_ids.push_back(m_nextId++);
    m_whenKeys.push_back(WhenKey(m_dates.back(), m_times.back()));
    if (m_rows && m_batches == 0)
        m_rows->AppendSplitRow(
            RowText(m_titles.back(), m_messages.back(), m_dates.back(), m_times.back(),
                    m_periodicities.back()) +
                RowZoneMark(m_sounds.back()),
            RowSeparatorsOf(m_titles.back(), m_messages.back(), m_dates.back(), m_times.back()));
    else
        m_rowsStale = true;
}

void AlarmTable::Reserve(int n)
{
    const auto size = static_cast<std::size_t>(std::max(n, 0));
    for (auto* column : {&m_titles, &m_messages, &m_dates, &m_times, &m_periodicities, &m_sounds})
        column->reserve(size);
    m_ids.reserve(size);
    m_whenKeys.reserve(size);
}

void AlarmTable::ReplaceAlarm(int i, std::string title, std::string message, std::string date,
                              std::string timeText, std::string periodicity, std::string sound)
{
    Alarm a{std::move(title),    std::move(message),     std::move(date),
            std::move(timeText), std::move(periodicity), std::move(sound)};
    const std::string row = RowText(a);
    ReplaceAlarm(i, std::move(a), row);
}

void AlarmTable::ReplaceAlarm(int i, Alarm alarm, const std::string& rowText)
{
    CheckIndex(i);
    ++m_revision;
    m_titles[i] = std::move(alarm.title);
    m_messages[i] = std::move(alarm.message);
    m_dates[i] = std::move(alarm.date);
    m_times[i] = std::move(alarm.time);
    m_periodicities[i] = std::move(alarm.periodicity);
    m_sounds[i] = std::move(alarm.sound);
    m_whenKeys[i] = WhenKey(m_dates[i], m_times[i]);
    if (m_rows && m_batches == 0 && i < m_rows->RowCount())
        m_rows->ReplaceSplitRow(i, rowText,
                                RowSeparatorsOf(m_titles[i], m_messages[i], m_dates[i], m_times[i]));
    else
        RowsChanged();
}

void AlarmTable::RemoveAlarm(int i)
{
    RemoveAlarms({i});
}

void AlarmTable::PutBack(int i, Alarm alarm, std::uint64_t id)
{
    if (i != AlarmCount())
        CheckIndex(i);
    ++m_revision;
    const auto at = [i](auto& column) { return column.begin() + i; };
    m_titles.insert(at(m_titles), std::move(alarm.title));
    m_messages.insert(at(m_messages), std::move(alarm.message));
    m_dates.insert(at(m_dates), std::move(alarm.date));
    m_times.insert(at(m_times), std::move(alarm.time));
    m_periodicities.insert(at(m_periodicities), std::move(alarm.periodicity));
    m_sounds.insert(at(m_sounds), std::move(alarm.sound));
    m_ids.insert(at(m_ids), id);
    m_whenKeys.insert(at(m_whenKeys), WhenKey(m_dates[i], m_times[i]));
    RowsChanged();
}

void AlarmTable::RemoveAlarms(std::vector<int> indices)
{
    if (indices.empty())
        return;
    for (const int i : indices)
        CheckIndex(i);
    ++m_revision;
    std::sort(indices.begin(), indices.end());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    for (auto* column : {&m_titles, &m_messages, &m_dates, &m_times, &m_periodicities, &m_sounds})
        EraseIndices(*column, indices);
    EraseIndices(m_ids, indices);
    EraseIndices(m_whenKeys, indices);
    if (m_rows && m_batches == 0 && m_rows->RowCount() == AlarmCount() + static_cast<int>(indices.size()))
        m_rows->RemoveRows(indices);
    else
        RowsChanged();
}

void AlarmTable::Assign(std::vector<Entry> entries)
{
    ++m_revision;
    for (auto* column : {&m_titles, &m_messages, &m_dates, &m_times, &m_periodicities, &m_sounds})
        column->clear();
    m_ids.clear();
    m_whenKeys.clear();
    Reserve(static_cast<int>(entries.size()));
    for (Entry& e : entries) {
        m_titles.push_back(std::move(e.alarm.title));
        m_messages.push_back(std::move(e.alarm.message));
        m_dates.push_back(std::move(e.alarm.date));
        m_times.push_back(std::move(e.alarm.time));
        m_periodicities.push_back(std::move(e.alarm.periodicity));
        m_sounds.push_back(std::move(e.alarm.sound));
        m_ids.push_back(e.id != 0 ? e.id : m_nextId++);
        m_whenKeys.push_back(WhenKey(m_dates.back(), m_times.back()));
    }
    RowsChanged();
}

std::uint64_t AlarmTable::IdAt(int i) const
{
    CheckIndex(i);
    return m_ids[i];
}

std::vector<int> AlarmTable::AlarmsAt(const std::string& date, const std::string& time) const
{
    std::vector<int> found;
    const std::uint32_t key = WhenKey(date, time);
    const std::size_t n = m_whenKeys.size();
    for (std::size_t i = 0; i < n; ++i)
        if (m_whenKeys[i] == key && m_dates[i] == date && m_times[i] == time)
            found.push_back(static_cast<int>(i));
    return found;
}

std::uint32_t AlarmTable::WhenKey(const std::string& date, const std::string& time)
{
    // FNV-1a over both texts, with a separator that neither can make on its own.
    std::uint32_t h = 2166136261u;
    const auto add = [&h](unsigned char c) { h = (h ^ c) * 16777619u; };
    for (const char c : date)
        add(static_cast<unsigned char>(c));
    add(0xFF);
    add(static_cast<unsigned char>(date.size()));
    for (const char c : time)
        add(static_cast<unsigned char>(c));
    return h;
}

int AlarmTable::IndexOfId(std::uint64_t id) const
{
    for (std::size_t i = 0; i < m_ids.size(); ++i)
        if (m_ids[i] == id)
            return static_cast<int>(i);
    return -1;
}

const std::string& AlarmTable::Field(int i, Column column) const
{
    CheckIndex(i);
    return ColumnRef(column)[i];
}

void AlarmTable::SetField(int i, Column column, std::string value)
{
    CheckIndex(i);
    ++m_revision;
    ColumnRef(column)[i] = std::move(value);
    if (column == Date || column == Time)
        m_whenKeys[i] = WhenKey(m_dates[i], m_times[i]);
    if (m_rows && m_batches == 0 && i < m_rows->RowCount())
        m_rows->ReplaceSplitRow(
            i,
            RowText(m_titles[i], m_messages[i], m_dates[i], m_times[i], m_periodicities[i]) +
                RowZoneMark(m_sounds[i]),
            RowSeparatorsOf(m_titles[i], m_messages[i], m_dates[i], m_times[i]));
    else
        RowsChanged();
}

AlarmTable::Alarm AlarmTable::AlarmAt(int i) const
{
    return {Field(i, Title), Field(i, Message),     Field(i, Date),
            Field(i, Time),  Field(i, Periodicity), Field(i, Sound)};
}

void AlarmTable::ShowRowsIn(RowList* rows)
{
    m_rows = rows;
    m_rowsStale = false;
    if (m_rows)
        RebuildRows(*m_rows);
}

void AlarmTable::RowsChanged()
{
    if (!m_rows)
        return;
    if (m_batches > 0) {
        m_rowsStale = true;
        return;
    }
    m_rowsStale = false;
    RebuildRows(*m_rows);
}

AlarmTable::ChangeBatch::ChangeBatch(AlarmTable& table) : m_table(table)
{
    ++m_table.m_batches;
}

AlarmTable::ChangeBatch::~ChangeBatch()
{
    if (--m_table.m_batches == 0 && m_table.m_rowsStale)
        m_table.RowsChanged();
}

void AlarmTable::RebuildRows(RowList& rows) const
{
    rows.ClearRows();
    const int n = AlarmCount();
    std::vector<std::string> texts;
    std::vector<RowSeparators> separators;
    texts.reserve(static_cast<std::size_t>(n));
    separators.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        texts.push_back(RowText(m_titles[i], m_messages[i], m_dates[i], m_times[i], m_periodicities[i]));
        if (m_sounds[i].size() > 1) // an alarm without options has no mark: no second string
            texts.back() += RowZoneMark(m_sounds[i]);
        separators.push_back(RowSeparatorsOf(m_titles[i], m_messages[i], m_dates[i], m_times[i]));
    }
    rows.AppendSplitRows(std::move(texts), std::move(separators));
}

std::string AlarmTable::RowText(const std::string& title, const std::string& message, const std::string& date,
                                const std::string& timeText, const std::string& periodicity)
{
    std::string row;
    row.reserve(title.size() + message.size() + date.size() + timeText.size() + periodicity.size() + 4);
    row.append(title).append(1, '`').append(message).append(1, '`');
    row.append(date).append(1, '`').append(timeText).append(1, '`').append(periodicity);
    return row;
}

RowSeparators RowSeparatorsOf(const std::string& title, const std::string& message, const std::string& date,
                              const std::string& time)
{
    RowSeparators s{};
    s[0] = static_cast<std::uint32_t>(title.size());
    s[1] = s[0] + 1 + static_cast<std::uint32_t>(message.size());
    s[2] = s[1] + 1 + static_cast<std::uint32_t>(date.size());
    s[3] = s[2] + 1 + static_cast<std::uint32_t>(time.size());
    return s;
}

std::string AlarmTable::RowText(const Alarm& a)
{
    return RowText(a.title, a.message, a.date, a.time, a.periodicity) + RowZoneMark(a.sound);
}

std::string AlarmTable::RowZoneMark(const std::string& soundField)
{
    // Most alarms have no options: their sound field is the one byte.
    if (soundField.size() <= 1)
        return {};
    const std::optional<std::string> zone = ReadAlarmOptions(soundField).timeZone;
    return zone ? kRowZoneMark + *zone : std::string();
}

std::vector<std::string>& AlarmTable::ColumnRef(Column column)
{
    return const_cast<std::vector<std::string>&>(std::as_const(*this).ColumnRef(column));
}

const std::vector<std::string>& AlarmTable::ColumnRef(Column column) const
{
    switch (column) {
    case Title:
        return m_titles;
    case Message:
        return m_messages;
    case Date:
        return m_dates;
    case Time:
        return m_times;
    case Periodicity:
        return m_periodicities;
    case Sound:
        return m_sounds;
    }
    return m_titles;
}

void AlarmTable::CheckIndex(int i) const
{
    if (i < 0 || i >= AlarmCount())
        RaiseError(ErrorCode::IndexOutOfBounds, std::to_string(i));
}

} // namespace belvarin
