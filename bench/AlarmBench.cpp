#include "alarms/AlarmDatabase.h"
#include "alarms/AlarmTable.h"
#include "alarms/RowList.h"
#include "alarms/TextFormats.h"
#include "timekeeping/AlarmWindowPort.h"
#include "timekeeping/Clock.h"
#include "timekeeping/Scheduler.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace {

using namespace belvarin;

class Rows : public RowList
{
public:
    void ClearRows() override { rows.clear(); }
    void AppendRow(const std::string& row) override { rows.push_back(row); }
    void AppendRows(std::vector<std::string> r) override { rows = std::move(r); }
    void ReplaceRow(int i, const std::string& row) override { rows[i] = row; }
    int RowCount() const override { return static_cast<int>(rows.size()); }
    int SelectedIndex() const override { return -1; }
    std::vector<std::string> rows;
};

class NoWindow : public AlarmWindowPort
{
public:
    void SetTitle(const std::string&) override {}
    void SetMessage(const std::string&) override {}
    void TickSound() override {}
    void Show() override {}
};

class SteppingClock : public Clock
{
public:
    WallTime Now() const override { return now; }
    WallTime now;
};

// Alarms spread over the coming year, none of them on the benchmark's day.
AlarmTable MakeTable(int n)
{
    SetUserFormats({"%d.%m.%Y", "%H:%M:%S"});
    AlarmTable t;
    const int first = DayNumber(2027, 1, 1);
    for (int i = 0; i < n; ++i)
        t.AppendAlarm("Alarm number " + std::to_string(i),
                      "A message of a typical length for alarm " + std::to_string(i),
                      DateText(first + i % 365), TimeText((i * 37) % 86400), std::to_string(i % 3),
                      i % 2 ? "1" : "0");
    return t;
}

std::filesystem::path Folder()
{
    static const std::filesystem::path folder = [] {
        std::string tmpl = (std::filesystem::temp_directory_path() / "belvarin-bench-XXXXXX").string();
        return std::filesystem::path(::mkdtemp(tmpl.data()));
    }();
    return folder;
}

void BM_SchedulerTick(benchmark::State& state)
{
    AlarmTable table = MakeTable(static_cast<int>(state.range(0)));
    Rows rows;
    table.ShowRowsIn(&rows);
    NoWindow window;
    SteppingClock clock;
    clock.now.day = DayNumber(2026, 12, 24);
    clock.now.secondOfDay = 9 * 3600;
    Scheduler scheduler(table, window, clock);
    scheduler.Start(clock.now.Second());
    for (auto _ : state) {
        ++clock.now.secondOfDay; // one new second to check each time
        scheduler.Timer2Timer();
    }
}
BENCHMARK(BM_SchedulerTick)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_SaveAlarmDatabase(benchmark::State& state)
{
    AlarmTable table = MakeTable(static_cast<int>(state.range(0)));
    for (auto _ : state)
        SaveAlarmDatabase(table, Folder());
}
BENCHMARK(BM_SaveAlarmDatabase)->Arg(100000)->Unit(benchmark::kMillisecond);

class NoHost : public DatabaseHost
{
public:
    void ShowDatabaseError(const std::string&) override {}
    void EndAfterDamagedDatabase(bool) override {}
};

void BM_LoadAlarmDatabase(benchmark::State& state)
{
    {
        AlarmTable table = MakeTable(static_cast<int>(state.range(0)));
        SaveAlarmDatabase(table, Folder());
    }
    NoHost host;
    for (auto _ : state) {
        AlarmTable table;
        LoadAlarmDatabase(table, Folder(), nullptr, host);
        benchmark::DoNotOptimize(table.AlarmCount());
    }
}
BENCHMARK(BM_LoadAlarmDatabase)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_RebuildRows(benchmark::State& state)
{
    AlarmTable table = MakeTable(static_cast<int>(state.range(0)));
    Rows rows;
    for (auto _ : state)
        table.RebuildRows(rows);
}
BENCHMARK(BM_RebuildRows)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(Folder());
}
