// Feeds arbitrary bytes to the database reader: the file is read line by line as the program does,
// then the table is saved and read back, which must give the same table.
#include "alarms/AlarmDatabase.h"
#include "alarms/AlarmTable.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

class Host : public belvarin::DatabaseHost
{
public:
    void ShowDatabaseError(const std::string&) override {}
    void EndAfterDamagedDatabase(bool) override { damaged = true; }
    bool damaged = false;
};

const std::filesystem::path& Folder()
{
    static const std::filesystem::path folder = [] {
        std::string tmpl = (std::filesystem::temp_directory_path() / "belvarin-fuzz-XXXXXX").string();
        std::filesystem::path f(::mkdtemp(tmpl.data()));
        std::filesystem::create_directories(f / "Data");
        return f;
    }();
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const auto lines = belvarin::SplitFileLines(bytes);
    for (const std::string& line : lines)
        if (line.find_first_of("\r\n") != std::string::npos || line.find('\0') != std::string::npos)
            std::abort();

    const auto db = belvarin::AlarmDatabasePath(Folder());
    std::filesystem::remove_all(Folder() / "Data");
    std::filesystem::create_directories(Folder() / "Data");
    {
        std::ofstream out(db, std::ios::binary);
        out << bytes;
    }
    belvarin::AlarmTable table;
    Host host;
    const auto result = belvarin::LoadAlarmDatabase(table, Folder(), nullptr, host);
    if ((result == belvarin::LoadResult::Damaged) != (lines.size() % 6 != 0) ||
        host.damaged != (lines.size() % 6 != 0))
        std::abort();
    if (result == belvarin::LoadResult::Damaged) {
        if (table.AlarmCount() != 0 || std::filesystem::file_size(db) != 0)
            std::abort();
        return 0;
    }
    if (static_cast<std::size_t>(table.AlarmCount()) * 6 != lines.size())
        std::abort();
    belvarin::SaveAlarmDatabase(table, Folder());
    belvarin::AlarmTable again;
    belvarin::LoadAlarmDatabase(again, Folder(), nullptr, host);
    if (again.titluri() != table.titluri() || again.lista_mesaj() != table.lista_mesaj() ||
        again.wave() != table.wave() || again.del() != table.del() || again.time() != table.time() ||
        again.lista_data() != table.lista_data())
        std::abort();
    return 0;
}
