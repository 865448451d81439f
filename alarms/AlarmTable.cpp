#include "alarms/AlarmTable.h"

#include "alarms/Errors.h"
#include "alarms/RowList.h"

#include <utility>

namespace belvarin {

void AlarmTable::AppendAlarm(std::string title, std::string message, std::string date, std::string timeText,
                             std::string periodicity, std::string sound)
{
    titluri.push_back(std::move(title));
    lista_mesaj.push_back(std::move(message));
    lista_data.push_back(std::move(date));
    time.push_back(std::move(timeText));
    del.push_back(std::move(periodicity));
    wave.push_back(std::move(sound));
    m_ids.push_back(m_nextId++);
}

void AlarmTable::ReplaceAlarm(int i, std::string title, std::string message, std::string date,
                              std::string timeText, std::string periodicity, std::string sound)
{
    for (const auto* column : {&titluri, &lista_mesaj, &lista_data, &time, &del, &wave})
        CheckIndex(i, *column);
    titluri[i] = std::move(title);
    lista_mesaj[i] = std::move(message);
    lista_data[i] = std::move(date);
    time[i] = std::move(timeText);
    del[i] = std::move(periodicity);
    wave[i] = std::move(sound);
}

void AlarmTable::RemoveAlarm(int i)
{
    for (const auto* column : {&titluri, &lista_mesaj, &lista_data, &time, &del, &wave})
        CheckIndex(i, *column);
    for (auto* column : {&titluri, &lista_mesaj, &lista_data, &time, &del, &wave})
        column->erase(column->begin() + i);
    if (i < static_cast<int>(m_ids.size()))
        m_ids.erase(m_ids.begin() + i);
}

std::uint64_t AlarmTable::IdAt(int i) const
{
    CheckIndex(i, titluri);
    return i < static_cast<int>(m_ids.size()) ? m_ids[i] : 0;
}

int AlarmTable::IndexOfId(std::uint64_t id) const
{
    for (std::size_t i = 0; i < m_ids.size() && i < titluri.size(); ++i)
        if (m_ids[i] == id)
            return static_cast<int>(i);
    return -1;
}

const std::string& AlarmTable::Field(int i, Column column) const
{
    const auto& c = ColumnRef(column);
    CheckIndex(i, c);
    return c[i];
}

void AlarmTable::SetField(int i, Column column, std::string value)
{
    auto& c = ColumnRef(column);
    CheckIndex(i, c);
    c[i] = std::move(value);
}

AlarmTable::Alarm AlarmTable::AlarmAt(int i) const
{
    return {Field(i, Title), Field(i, Message),     Field(i, Date),
            Field(i, Time),  Field(i, Periodicity), Field(i, Sound)};
}

void AlarmTable::RebuildRows(RowList& rows) const
{
    rows.ClearRows();
    const int n = AlarmCount();
    std::vector<std::string> texts;
    texts.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        texts.push_back(RowText(Field(i, Title), Field(i, Message), Field(i, Date), Field(i, Time),
                                Field(i, Periodicity)));
    rows.AppendRows(std::move(texts));
}

std::string AlarmTable::PeriodicityLabel(const std::string& code)
{
    if (code == "0")
        return "Daily";
    if (code == "1")
        return "Weekly";
    return "Delete after execute";
}

std::string AlarmTable::RowText(const std::string& title, const std::string& message, const std::string& date,
                                const std::string& timeText, const std::string& periodicity)
{
    const std::string label = PeriodicityLabel(periodicity);
    std::string row;
    row.reserve(title.size() + message.size() + date.size() + timeText.size() + label.size() + 4);
    row.append(title).append(1, '`').append(message).append(1, '`');
    row.append(date).append(1, '`').append(timeText).append(1, '`').append(label);
    return row;
}

std::vector<std::string>& AlarmTable::ColumnRef(Column column)
{
    return const_cast<std::vector<std::string>&>(std::as_const(*this).ColumnRef(column));
}

const std::vector<std::string>& AlarmTable::ColumnRef(Column column) const
{
    switch (column) {
    case Title:
        return titluri;
    case Message:
        return lista_mesaj;
    case Date:
        return lista_data;
    case Time:
        return time;
    case Periodicity:
        return del;
    case Sound:
        return wave;
    }
    return titluri;
}

void AlarmTable::CheckIndex(int i, const std::vector<std::string>& column) const
{
    if (i < 0 || i >= static_cast<int>(column.size()))
        RaiseError("List index out of bounds (%d)", std::to_string(i));
}

} // namespace belvarin
