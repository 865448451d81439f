// The sync with a CalDAV server on this machine (Debian's Radicale on 127.0.0.1, the tests'
// fixture): the first sync of 1 000 alarms up into an empty collection and down from a full one into
// an empty table, each from a fresh record; one change up and down again with 1 000 alarms synced
// on two computers. client_cpu_s is this process's CPU time per round (the sync's threads; the
// server is a process of its own).
#include "alarms/table/AlarmTable.h"
#include "desktop/CalendarSync.h"
#include "support/Radicale.h"
#include "support/TempDir.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <sys/resource.h>

namespace {

using namespace belvarin;
using namespace std::chrono_literals;

double ClientCpuSeconds()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Every alarm different, a third daily, a third weekly, a third one-offs, half with sound.
AlarmTable ManyAlarms(int n)
{
    AlarmTable table;
    for (int i = 0; i < n; ++i)
        table.AppendAlarm("Alarm " + std::to_string(i), "Message of alarm " + std::to_string(i),
                          "2031-0" + std::to_string(1 + i % 9) + "-1" + std::to_string(i % 10),
                          (i % 24 < 10 ? "0" : "") + std::to_string(i % 24) + ":30:00", std::to_string(i % 3),
                          i % 2 ? "1" : "0");
    return table;
}

std::shared_ptr<const SyncResult> RunRound(CalendarSync& sync, const SyncAccount& account,
                                           const AlarmTable& table)
{
    std::shared_ptr<const SyncResult> result;
    QEventLoop loop;
    const auto connection =
        QObject::connect(&sync, &CalendarSync::Finished, [&](const std::shared_ptr<const SyncResult>& r) {
            result = r;
            loop.quit();
        });
    QTimer::singleShot(300s, &loop, &QEventLoop::quit);
    sync.Start(account, table);
    loop.exec();
    QObject::disconnect(connection);
    return result;
}

std::string Failure(const std::shared_ptr<const SyncResult>& result)
{
    if (!result)
        return "no answer within 300 s";
    return "problem " + std::to_string(int(result->report.problem)) + " (" + result->report.detail +
           "), sent " + std::to_string(result->report.sentUp) + ", table " +
           std::to_string(result->theirs.AlarmCount());
}

void BM_FirstSyncUp(benchmark::State& state)
{
    test::Radicale server;
    server.Start();
    const AlarmTable table = ManyAlarms(static_cast<int>(state.range(0)));
    int round = 0;
    double cpu = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::string name = "up" + std::to_string(round++);
        server.MakeCalendar(name);
        test::TempDir folder;
        CalendarSync sync(folder / "record");
        const double before = ClientCpuSeconds();
        state.ResumeTiming();
        const auto result = RunRound(sync, {server.CalendarUrl(name), {}, {}}, table);
        cpu += ClientCpuSeconds() - before;
        if (!result || result->report.problem != SyncProblem::None ||
            result->report.sentUp != table.AlarmCount()) {
            state.SkipWithError(Failure(result).c_str());
            break;
        }
    }
    state.counters["client_cpu_s"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FirstSyncUp)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_FirstSyncDown(benchmark::State& state)
{
    test::Radicale server;
    server.Start();
    server.MakeCalendar("full");
    const SyncAccount account{server.CalendarUrl("full"), {}, {}};
    const int n = static_cast<int>(state.range(0));
    {
        test::TempDir folder;
        CalendarSync sync(folder / "record");
        const auto filled = RunRound(sync, account, ManyAlarms(n));
        if (!filled || filled->report.sentUp != n) {
            state.SkipWithError(("filling the collection: " + Failure(filled)).c_str());
            for (auto _ : state) {
            }
            return;
        }
    }
    double cpu = 0;
    for (auto _ : state) {
        state.PauseTiming();
        test::TempDir folder;
        CalendarSync sync(folder / "record");
        const AlarmTable empty;
        const double before = ClientCpuSeconds();
        state.ResumeTiming();
        const auto result = RunRound(sync, account, empty);
        cpu += ClientCpuSeconds() - before;
        if (!result || result->report.problem != SyncProblem::None || result->theirs.AlarmCount() != n) {
            state.SkipWithError(Failure(result).c_str());
            break;
        }
    }
    state.counters["client_cpu_s"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FirstSyncDown)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// One change on one computer, up and then down on the other, with 1 000 alarms synced on both: the
// two rounds of the sync-collection report and one PUT, one multiget.
void BM_OneChangeUpAndDown(benchmark::State& state)
{
    test::Radicale server;
    server.Start();
    server.MakeCalendar("shared");
    const SyncAccount account{server.CalendarUrl("shared"), {}, {}};
    const int n = static_cast<int>(state.range(0));
    test::TempDir folder;
    CalendarSync desk(folder / "desk"), laptop(folder / "laptop");
    auto up = RunRound(desk, account, ManyAlarms(n));
    auto down = up ? RunRound(laptop, account, AlarmTable()) : nullptr;
    if (!up || !down || down->theirs.AlarmCount() != n) {
        state.SkipWithError(("syncing both: " + Failure(down ? down : up)).c_str());
        for (auto _ : state) {
        }
        return;
    }
    AlarmTable deskTable = up->theirs, laptopTable = down->theirs;
    int minute = 0;
    for (auto _ : state) {
        state.PauseTiming();
        deskTable.SetField(0, AlarmTable::Time, "06:" + std::to_string(10 + minute++ % 50) + ":00");
        state.ResumeTiming();
        up = RunRound(desk, account, deskTable);
        down = up ? RunRound(laptop, account, laptopTable) : nullptr;
        if (!up || !down || up->report.sentUp != 1 || down->report.cameDown != 1) {
            state.SkipWithError(Failure(down ? down : up).c_str());
            break;
        }
        deskTable = up->theirs;
        laptopTable = down->theirs;
    }
}
BENCHMARK(BM_OneChangeUpAndDown)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
