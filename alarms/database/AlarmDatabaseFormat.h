#pragma once

#include "alarms/database/FileLines.h"
#include "alarms/table/AlarmTable.h"

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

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

// The size of the blocks ForEachFileBlock hands on.
inline constexpr std::size_t kFileBlockSize = std::size_t{1} << 18;

// The file's bytes of the table in order, in blocks of at most kFileBlockSize bytes (a longer field
// comes alone): few calls, and memory that does not grow with the table.
template <typename Block> void ForEachFileBlock(const AlarmTable& table, Block&& block)
{
    const std::vector<std::string>* columns[] = {&table.titles(), &table.messages(),      &table.dates(),
                                                 &table.times(),  &table.periodicities(), &table.sounds()};
    const auto buffer = std::make_unique_for_overwrite<char[]>(kFileBlockSize);
    char* const start = buffer.get();
    char* const end = start + kFileBlockSize;
    char* out = start;
    const auto flush = [&] {
        if (out != start)
            block(std::string_view(start, static_cast<std::size_t>(out - start)));
        out = start;
    };
    const std::size_t n = static_cast<std::size_t>(table.AlarmCount());
    for (std::size_t i = 0; i < n; ++i)
        for (const auto* column : columns) {
            const std::string& field = (*column)[i];
            if (field.size() + 2 > static_cast<std::size_t>(end - out)) {
                flush();
                if (field.size() + 2 > kFileBlockSize) {
                    block(std::string_view(field));
                    block(std::string_view("\r\n", 2));
                    continue;
                }
            }
            std::memcpy(out, field.data(), field.size());
            out += field.size();
            *out++ = '\r';
            *out++ = '\n';
        }
    flush();
}

// The same through a function: six CR LF lines per alarm.
void SerializeAlarmDatabase(const AlarmTable& table, const std::function<void(std::string_view)>& put);
std::string SerializeAlarmDatabase(const AlarmTable& table);

} // namespace belvarin
