#include "alarms/database/AlarmDatabaseFormat.h"

#include "alarms/table/AlarmTable.h"

#include <algorithm>

namespace belvarin {

AlarmDatabaseParser::AlarmDatabaseParser(AlarmTable& table, std::size_t expectedBytes)
    : m_table(table), m_before(table.AlarmCount()), m_expectedBytes(expectedBytes)
{
}

void AlarmDatabaseParser::Feed(std::string_view chunk)
{
    if (m_damaged || chunk.empty())
        return;
    if (m_first) {
        m_first = false;
        // The line feeds of the first piece tell how many records to expect, so that each column
        // grows once.
        const auto feeds = static_cast<double>(std::count(chunk.begin(), chunk.end(), '\n'));
        const double total = static_cast<double>(std::max(m_expectedBytes, chunk.size()));
        m_table.Reserve(m_before +
                        static_cast<int>(feeds / 6 * total / static_cast<double>(chunk.size()) * 1.02));
    }
    if (m_afterNul) {
        // NUL bytes alone after the content are padding; anything else means lost records.
        if (chunk.find_first_not_of('\0') != std::string_view::npos)
            m_damaged = true;
        return;
    }
    const std::size_t nul = chunk.find('\0');
    if (nul != std::string_view::npos) {
        m_afterNul = true;
        if (chunk.find_first_not_of('\0', nul) != std::string_view::npos) {
            m_damaged = true;
            return;
        }
        chunk = chunk.substr(0, nul);
    }

    m_splitter.Feed(chunk, [this](std::string_view line) { Line(line); });
}

void AlarmDatabaseParser::Line(std::string_view line)
{
    m_fields[m_lines % 6].assign(line);
    m_trailingEmpty = line.empty() ? m_trailingEmpty + 1 : 0;
    if (++m_lines % 6 == 0)
        m_table.AppendAlarm(std::move(m_fields[0]), std::move(m_fields[1]), std::move(m_fields[2]),
                            std::move(m_fields[3]), std::move(m_fields[4]), std::move(m_fields[5]));
}

LoadResult AlarmDatabaseParser::Finish()
{
    if (!m_damaged)
        m_splitter.Finish([this](std::string_view line) { Line(line); });
    if (!m_damaged && m_lines % 6 != 0) {
        // Empty lines after the last whole record (a hand edit) are dropped; the last record keeps
        // the empty fields it needs.
        const std::size_t records = (m_lines - m_trailingEmpty + 5) / 6;
        m_damaged = records * 6 > m_lines;
        const int keep = m_damaged ? m_before : m_before + static_cast<int>(records);
        for (int i = m_table.AlarmCount(); i-- > keep;)
            m_table.RemoveAlarm(i);
    }
    if (m_damaged) {
        for (int i = m_table.AlarmCount(); i-- > m_before;)
            m_table.RemoveAlarm(i);
        return LoadResult::Damaged;
    }
    return LoadResult::Loaded;
}

LoadResult ParseAlarmDatabase(std::string_view bytes, AlarmTable& table)
{
    AlarmDatabaseParser parser(table, bytes.size());
    parser.Feed(bytes);
    return parser.Finish();
}

void SerializeAlarmDatabase(const AlarmTable& table, const std::function<void(std::string_view)>& put)
{
    ForEachFilePiece(table, put);
}

std::string SerializeAlarmDatabase(const AlarmTable& table)
{
    std::string bytes;
    ForEachFileBlock(table, [&bytes](std::string_view block) { bytes.append(block); });
    return bytes;
}

} // namespace belvarin
