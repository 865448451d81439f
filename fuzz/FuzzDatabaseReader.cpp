// Feeds arbitrary bytes to the database reader, in memory: the content is split by the reading rules,
// parsed into a table, serialised and parsed again, which must give the same table and bytes.
#include "alarms/database/AlarmDatabase.h"
#include "alarms/table/AlarmTable.h"

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

using belvarin::AlarmTable;

void Check(bool ok)
{
    if (!ok)
        std::abort();
}

// The number of lines the reader must take, or -1 for a damaged content: worked out from the
// split lines, apart from the parser's own arithmetic.
long ExpectedLines(std::string_view bytes, const std::vector<std::string>& lines)
{
    const std::size_t nul = bytes.find('\0');
    if (nul != std::string_view::npos && bytes.find_first_not_of('\0', nul) != std::string_view::npos)
        return -1;
    const std::size_t n = lines.size();
    if (n % 6 == 0)
        return static_cast<long>(n);
    // Only empty lines may follow the record that holds the last non-empty line.
    std::size_t records = 0;
    for (std::size_t i = n; i-- > 0;)
        if (!lines[i].empty()) {
            records = i / 6 + 1;
            break;
        }
    return records * 6 > n ? -1 : static_cast<long>(records * 6);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto lines = belvarin::SplitFileLines(bytes);
    for (const std::string& line : lines)
        Check(line.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos);

    AlarmTable table;
    const auto result = belvarin::ParseAlarmDatabase(bytes, table);
    const long expected = ExpectedLines(bytes, lines);
    Check((result == belvarin::LoadResult::Damaged) == (expected < 0));
    // The same content in pieces, as the load reads a file, splitting lines and CR LF pairs.
    if (size > 0) {
        const std::size_t step = 1 + data[0] % 7;
        AlarmTable pieces;
        belvarin::AlarmDatabaseParser parser(pieces);
        for (std::size_t at = 0; at < size; at += step)
            parser.Feed(bytes.substr(at, step));
        Check(parser.Finish() == result);
        Check(pieces.AlarmCount() == table.AlarmCount());
        for (int i = 0; i < table.AlarmCount(); ++i)
            for (int c = 0; c < 6; ++c)
                Check(pieces.Field(i, static_cast<AlarmTable::Column>(c)) ==
                      table.Field(i, static_cast<AlarmTable::Column>(c)));
    }

    if (expected < 0) {
        Check(table.AlarmCount() == 0);
        return 0;
    }
    Check(static_cast<long>(table.AlarmCount()) * 6 == expected);
    for (int i = 0; i < table.AlarmCount(); ++i)
        for (int c = 0; c < 6; ++c)
            Check(table.Field(i, static_cast<AlarmTable::Column>(c)) ==
                  lines[static_cast<std::size_t>(i) * 6 + c]);

    const std::string saved = belvarin::SerializeAlarmDatabase(table);
    AlarmTable again;
    Check(belvarin::ParseAlarmDatabase(saved, again) == belvarin::LoadResult::Loaded);
    Check(again.AlarmCount() == table.AlarmCount());
    for (int i = 0; i < table.AlarmCount(); ++i)
        for (int c = 0; c < 6; ++c)
            Check(again.Field(i, static_cast<AlarmTable::Column>(c)) ==
                  table.Field(i, static_cast<AlarmTable::Column>(c)));
    Check(belvarin::SerializeAlarmDatabase(again) == saved);
    return 0;
}
