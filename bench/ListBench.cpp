// The main window's list as the table fills it: a rebuild of all its rows, in the table's order and
// sorted by the date column (each row's moment read from its texts), on the offscreen platform.
#include "alarms/table/AlarmTable.h"
#include "alarms/time/Calendar.h"
#include "alarms/time/TextFormats.h"
#include "ui/AlarmListView.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace belvarin {
namespace {

const TextFormats kFormats{"%d.%m.%Y", "%H:%M:%S"};

AlarmTable MakeTable(int n)
{
    AlarmTable t(kFormats);
    const int first = DayNumber(2027, 1, 1);
    for (int i = 0; i < n; ++i)
        t.AppendAlarm("Alarm number " + std::to_string(i),
                      "A message of a typical length for alarm " + std::to_string(i),
                      DateText(first + (i * 7919) % 365, kFormats), TimeText((i * 37) % 86400, kFormats),
                      std::to_string(i % 3), i % 2 ? "1" : "0");
    return t;
}

// range(1): -1 the table's order, else the sort code (4: by the date, the next alarm first).
void BM_RebuildListView(benchmark::State& state)
{
    const AlarmTable table = MakeTable(static_cast<int>(state.range(0)));
    AlarmListView list;
    list.Rows()->SetFormats(kFormats);
    list.resize(574, 199);
    list.SortBy(static_cast<int>(state.range(1)));
    for (auto _ : state) {
        table.RebuildRows(list);
        benchmark::DoNotOptimize(list.model()->index(0, 0).data());
    }
}
BENCHMARK(BM_RebuildListView)->Args({100000, -1})->Args({100000, 4})->Unit(benchmark::kMillisecond);

} // namespace
} // namespace belvarin

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
