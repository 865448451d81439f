#pragma once

#include "alarms/database/FileLines.h"
#include "alarms/table/AlarmTable.h"

#include <functional>
#include <string>
#include <string_view>

namespace belvarin {

enum class LoadResult
{
    Loaded,
    Damaged
};

// The file's bytes as alarms, without touching any file: appends them to the table, or nothing when
// the content is damaged. Damaged: a line count that is not a multiple of six, or anything but NUL
// bytes after the first NUL byte. Empty lines after the last whole record are dropped.
LoadResult ParseAlarmDatabase(std::string_view bytes, AlarmTable& table);

// The same, for content that arrives in pieces (a file read a block at a time): the pieces may split
// a line anywhere, also between CR and LF.
class AlarmDatabaseParser
{
public:
    // expectedBytes: the whole content's size, when known, to make room for the alarms up front.
    explicit AlarmDatabaseParser(AlarmTable& table, std::size_t expectedBytes = 0);
    void Feed(std::string_view piece);
    LoadResult Finish();

private:
    void Line(std::string_view line);

    AlarmTable& m_table;
    int m_before;
    std::size_t m_expectedBytes;
    std::string m_fields[6];
    LineSplitter m_splitter;
    std::size_t m_lines = 0;
    std::size_t m_trailingEmpty = 0;
    bool m_first = true;
    bool m_afterNul = false;
    bool m_damaged = false;
};

// The file's bytes of the table, piece by piece, in order.
template <typename Put> inline void ForEachFilePiece(const AlarmTable& table, Put&& put)
{
    const std::vector<std::string>* columns[] = {&table.titles(), &table.messages(),      &table.dates(),
                                                 &table.times(),  &table.periodicities(), &table.sounds()};
    const std::size_t n = static_cast<std::size_t>(table.AlarmCount());
    for (std::size_t i = 0; i < n; ++i)
        for (const auto* column : columns) {
            put(std::string_view((*column)[i]));
            put(std::string_view("\r\n", 2));
        }
}

// The same through a function: six CR LF lines per alarm.
void SerializeAlarmDatabase(const AlarmTable& table, const std::function<void(std::string_view)>& put);
std::string SerializeAlarmDatabase(const AlarmTable& table);

} // namespace belvarin
