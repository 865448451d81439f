#include "alarms/commands/AlarmCommand.h"
#include "alarms/commands/AlarmListing.h"
#include "alarms/database/AlarmDatabase.h"
#include "alarms/table/AlarmOptions.h"
#include "alarms/table/AlarmTable.h"
#include "alarms/table/EraseIndices.h"
#include "alarms/table/NextAlarm.h"
#include "alarms/table/RowList.h"
#include "alarms/time/TextFormats.h"
#include "settings/Preferences.h"
#include "settings/Settings.h"
#include "settings/SettingsStore.h"
#include "timekeeping/AlarmWindowPort.h"
#include "timekeeping/Clock.h"
#include "timekeeping/Lifecycle.h"
#include "timekeeping/NextCheck.h"
#include "timekeeping/Scheduler.h"
#include "timekeeping/WakeUps.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <malloc.h>
#include <map>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <thread>

namespace {

using namespace belvarin;

class Rows : public RowList
{
public:
    void ClearRows() override { rows.clear(); }
    void AppendRow(const std::string& row) override { rows.push_back(row); }
    void AppendSplitRows(std::vector<std::string> r, std::vector<RowSeparators>) override
    {
        rows = std::move(r);
    }
    void ReplaceRow(int i, const std::string& row) override { rows[i] = row; }
    void RemoveRows(const std::vector<int>& indices) override { EraseIndices(rows, indices); }
    int RowCount() const override { return static_cast<int>(rows.size()); }
    std::vector<std::string> rows;
};

class NoWindow : public AlarmWindowPort
{
public:
    void SetTitle(const std::string&) override {}
    void SetMessage(const std::string&) override {}
    void TickSound() override {}
    void Show() override {}
    void AfterShown(std::function<void()> work) override { work(); }
};

class SteppingClock : public Clock
{
public:
    WallTime Now() const override { return now; }
    WallTime now;
};

// The formats every table of these benchmarks is written in.
const TextFormats kFormats{"%d.%m.%Y", "%H:%M:%S"};

// Alarms spread over the coming year, none of them on the benchmark's day.
AlarmTable MakeTable(int n)
{
    AlarmTable t(kFormats);
    const int first = DayNumber(2027, 1, 1);
    for (int i = 0; i < n; ++i)
        t.AppendAlarm("Alarm number " + std::to_string(i),
                      "A message of a typical length for alarm " + std::to_string(i),
                      DateText(first + i % 365, kFormats), TimeText((i * 37) % 86400, kFormats),
                      std::to_string(i % 3), i % 2 ? "1" : "0");
    return t;
}

// A tenth of the alarms with options of their own (issue 36), the rest as today.
AlarmTable MakeTableWithOptions(int n)
{
    AlarmTable t = MakeTable(n);
    AlarmOptions o;
    o.soundFile = "/home/someone/Music/Alarm sounds/A gentle bell.oga";
    o.volumePercent = 60;
    o.snoozeMinutes = 7;
    o.timeZone = "America/New_York";
    for (int i = 0; i < n; i += 10)
        SetAlarmOptions(t, i, o);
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

// A line of /proc/self/status ("VmRSS", "VmHWM") in MB.
double StatusMegabytes(const std::string& key)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(key + ":"))
            return std::stod(line.substr(key.size() + 1)) / 1024.0;
    return 0;
}

// Starts a new peak: the resident size so far no longer counts.
void ResetPeakMemory()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

// Per alarm figures (items) and, for memory, the resident size before and the peak during the runs.
class MemoryWatch
{
public:
    MemoryWatch() : m_resident(StatusMegabytes("VmRSS")) { ResetPeakMemory(); }
    void Report(benchmark::State& state) const
    {
        const double peak = StatusMegabytes("VmHWM");
        state.counters["resident_MB"] = m_resident;
        state.counters["peak_MB"] = peak;
        state.counters["peak_ratio"] = m_resident > 0 ? peak / m_resident : 0;
        state.SetItemsProcessed(state.iterations() * state.range(0));
    }

private:
    double m_resident;
};

// From a small list to ten times the largest one in the performance targets.
void Sizes(benchmark::internal::Benchmark* b)
{
    for (const int n : {1000, 10000, 100000, 1000000})
        b->Arg(n);
}

// The scheduler's check of the table, one new second each time, with nothing due.
void TickEachSecond(benchmark::State& state, AlarmTable& table)
{
    Rows rows;
    table.ShowRowsIn(&rows);
    NoWindow window;
    SteppingClock clock;
    clock.now.day = DayNumber(2026, 12, 24);
    clock.now.secondOfDay = 9 * 3600;
    Scheduler scheduler(table, window, clock);
    scheduler.Start(clock.now.Second());
    for (auto _ : state) {
        ++clock.now.secondOfDay;
        scheduler.Tick();
    }
}

void BM_SchedulerTick(benchmark::State& state)
{
    AlarmTable table = MakeTable(static_cast<int>(state.range(0)));
    TickEachSecond(state, table);
}
BENCHMARK(BM_SchedulerTick)->Apply(Sizes)->Unit(benchmark::kMillisecond);

// One check in which `n` alarms come due in the same second, in a table of `n` alarms, each with
// the periodicity line `periodicity(i)`: the table changes and the rows after a large firing.
template <typename Periodicity> void FireMany(benchmark::State& state, int n, Periodicity periodicity)
{
    const int day = DayNumber(2026, 12, 24);
    const int second = 9 * 3600;
    for (auto _ : state) {
        state.PauseTiming();
        AlarmTable table(kFormats);
        for (int i = 0; i < n; ++i)
            table.AppendAlarm("Alarm number " + std::to_string(i),
                              "A message of a typical length for alarm " + std::to_string(i),
                              DateText(day, kFormats), TimeText(second, kFormats), periodicity(i),
                              i % 2 ? "1" : "0");
        Rows rows;
        table.ShowRowsIn(&rows);
        NoWindow window;
        SteppingClock clock;
        clock.now.day = day;
        clock.now.secondOfDay = second;
        Scheduler scheduler(table, window, clock);
        scheduler.Start(clock.now.Second() - 1);
        state.ResumeTiming();
        scheduler.Tick();
        benchmark::DoNotOptimize(table.AlarmCount());
    }
}

// A third of each periodicity.
void BM_FireMany(benchmark::State& state)
{
    FireMany(state, static_cast<int>(state.range(0)), [](int i) { return std::to_string(i % 3); });
}
BENCHMARK(BM_FireMany)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Repeat rules people use, one each in turn; all hold Thursday 24.12.2026.
const char* const kRules[] = {
    "RRULE:FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR",
    "RRULE:FREQ=WEEKLY;BYDAY=MO,WE,TH",
    "RRULE:FREQ=WEEKLY;INTERVAL=2;BYDAY=TH",
    "RRULE:FREQ=MONTHLY;BYMONTHDAY=24",
    "RRULE:FREQ=MONTHLY;BYDAY=4TH",
    "RRULE:FREQ=MONTHLY;BYMONTHDAY=24,-1;UNTIL=20271231",
    "RRULE:FREQ=YEARLY;BYMONTH=12;BYMONTHDAY=24",
    "RRULE:FREQ=DAILY;INTERVAL=3",
};

std::string OwnRule(int i)
{
    char until[16];
    std::snprintf(until, sizeof until, "%04d%02d28", 2030 + i / 12, i % 12 + 1);
    return std::string("RRULE:FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR;UNTIL=") + until;
}

// As BM_FireMany, every alarm with a repeat rule; the argument's second part is how many
// different rules there are, 0 for a rule of its own for every alarm (weekdays, each until
// another day).
void BM_FireManyWithRules(benchmark::State& state)
{
    const int kinds = static_cast<int>(state.range(1));
    FireMany(state, static_cast<int>(state.range(0)),
             [kinds](int i) { return kinds ? std::string(kRules[i % kinds]) : OwnRule(i); });
}
BENCHMARK(BM_FireManyWithRules)
    ->Args({1000, 8})
    ->Args({10000, 8})
    ->Args({10000, 0})
    ->Unit(benchmark::kMillisecond);

// The check with nothing due, every alarm with a rule.
void BM_SchedulerTickWithRules(benchmark::State& state)
{
    AlarmTable table = MakeTable(static_cast<int>(state.range(0)));
    for (int i = 0; i < table.AlarmCount(); ++i)
        table.SetField(i, AlarmTable::Periodicity, kRules[i % 8]);
    TickEachSecond(state, table);
}
BENCHMARK(BM_SchedulerTickWithRules)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_SaveAlarmDatabase(benchmark::State& state)
{
    AlarmTable table = MakeTable(static_cast<int>(state.range(0)));
    const MemoryWatch memory;
    for (auto _ : state)
        SaveAlarmDatabase(table, Folder());
    memory.Report(state);
}
BENCHMARK(BM_SaveAlarmDatabase)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);

class NoHost : public DatabaseHost
{
public:
    void ShowDatabaseError(const Problem&) override {}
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
        auto table = std::make_unique<AlarmTable>(kFormats);
        LoadAlarmDatabase(*table, Folder(), nullptr, host);
        benchmark::DoNotOptimize(table->AlarmCount());
        // Freeing a million alarms is no part of the load, which runs once per run.
        state.PauseTiming();
        table.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LoadAlarmDatabase)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);

// Beside BM_SaveAlarmDatabase and BM_LoadAlarmDatabase at the same size: per alarm within 20 % of them.
void BM_SaveAlarmDatabaseWithOptions(benchmark::State& state)
{
    AlarmTable table = MakeTableWithOptions(static_cast<int>(state.range(0)));
    for (auto _ : state)
        SaveAlarmDatabase(table, Folder());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SaveAlarmDatabaseWithOptions)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_LoadAlarmDatabaseWithOptions(benchmark::State& state)
{
    {
        AlarmTable table = MakeTableWithOptions(static_cast<int>(state.range(0)));
        SaveAlarmDatabase(table, Folder());
    }
    NoHost host;
    for (auto _ : state) {
        auto table = std::make_unique<AlarmTable>(kFormats);
        LoadAlarmDatabase(*table, Folder(), nullptr, host);
        benchmark::DoNotOptimize(table->AlarmCount());
        state.PauseTiming();
        table.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LoadAlarmDatabaseWithOptions)->Arg(100000)->Unit(benchmark::kMillisecond);

// The main window and the program as the autosave sees them: nothing on screen.
class NoMainWindow : public MainWindowPort
{
public:
    void FocusHiddenButton() override {}
    void MinimizeToTray() override {}
    void StartAlarmCheck() override {}
    void CloseMainWindow() override {}
    void ShowError(const std::vector<Problem>&) override {}
    void ShowDatabaseError(const Problem&) override {}
    void ShowWarning(const std::vector<Problem>&) override {}
    void ShowMissedAlarms(const MissedAlarmsNotice&) override {}
    bool HideOnClose() const override { return hideOnClose; }
    RowList& Rows() override { return rows; }
    ::Rows rows;
    bool hideOnClose = false;
};

// A store that keeps the written values, so that a write costs what the settings operation does.
class ValueStore : public SettingsStore
{
public:
    bool OpenKey(const std::string&) override { return true; }
    bool ValueExists(const std::string& name) const override { return values.count(name) > 0; }
    int ReadInteger(const std::string& name) const override { return std::stoi(values.at(name)); }
    std::string ReadString(const std::string& name) const override { return values.at(name); }
    void WriteInteger(const std::string& name, int value) override { values[name] = std::to_string(value); }
    void WriteString(const std::string& name, const std::string& value) override { values[name] = value; }
    bool DeleteValue(const std::string& name) override { return values.erase(name) > 0; }
    void CloseKey() override { ++closes; }
    std::map<std::string, std::string> values;
    int closes = 0;
};

class NoEntry : public StartupEntry
{
public:
    void Install(const std::string&) override {}
    void Remove() override {}
};

class BenchSettings : public SettingsPort
{
public:
    void LoadSettings() override { belvarin::LoadSettings(store, preferences); }
    void SaveSettings() override
    {
        belvarin::SaveSettings(store, preferences, entry, "/opt/belvarin", saved);
    }
    TextFormats AlarmFileFormats() const override
    {
        return {preferences.Text(Preference::alarmDateFormat), preferences.Text(Preference::alarmTimeFormat)};
    }
    void RememberAlarmFileFormats(const TextFormats& f) override
    {
        preferences.SetText(Preference::alarmDateFormat, f.shortDate);
        preferences.SetText(Preference::alarmTimeFormat, f.longTime);
    }
    ValueStore store;
    Preferences preferences;
    NoEntry entry;
    SavedSettings saved;
};

// The program as the autosave sees it, started on a file of `alarms` alarms in `folder`: both stores
// as the program has them, the alarm file on disk.
struct AutosaveProgram
{
    AutosaveProgram(const std::filesystem::path& folder, int alarms, FileTiming timing = {})
        : lifecycle(table, scheduler, clock, main, settings, nullptr, PortableDataLocation(folder),
                    {"belvarin"}, timing)
    {
        std::filesystem::create_directories(folder);
        {
            AlarmTable written = MakeTable(alarms);
            SaveAlarmDatabase(written, folder);
        }
        lifecycle.Start();
    }
    static SteppingClock ChristmasMorning()
    {
        SteppingClock c;
        c.now.day = DayNumber(2026, 12, 24);
        c.now.secondOfDay = 9 * 3600;
        return c;
    }

    AlarmTable table{kFormats};
    NoWindow window;
    SteppingClock clock = ChristmasMorning();
    Scheduler scheduler{table, window, clock};
    NoMainWindow main;
    BenchSettings settings;
    Lifecycle lifecycle;
};

// One ten-second autosave tick after the run's first save, with nothing changed since.
// Takes the end of the background write under way, as the program does in its event loop.
void FinishWrites(Lifecycle& lifecycle)
{
    while (lifecycle.SaveInFlight()) {
        lifecycle.FinishBackgroundSave();
        if (lifecycle.SaveInFlight())
            std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
}

// One ten-second autosave tick after the run's first save, with nothing changed since, as the
// program runs it: what the GUI thread holds (the hashes of a changed table go with the write).
void AutosaveTick(benchmark::State& state, bool touch)
{
    const std::filesystem::path folder = Folder() / "autosave";
    AutosaveProgram program(folder, static_cast<int>(state.range(0)));
    AlarmTable& table = program.table;
    Lifecycle& lifecycle = program.lifecycle;
    BenchSettings& settings = program.settings;
    lifecycle.WriteInBackground({});
    lifecycle.Autosave(); // the first save of the run writes both stores
    const auto written = std::filesystem::last_write_time(AlarmDatabasePath(folder));
    const int closes = settings.store.closes;
    const std::string title = table.Field(0, AlarmTable::Title);
    for (auto _ : state) {
        if (touch)
            table.SetField(0, AlarmTable::Title, title); // a change back to the same content
        lifecycle.AutosaveInBackground();
        state.PauseTiming();
        FinishWrites(lifecycle);
        state.ResumeTiming();
    }
    if (std::filesystem::last_write_time(AlarmDatabasePath(folder)) != written ||
        settings.store.closes != closes)
        state.SkipWithError("an unchanged store was written");
}

void BM_AutosaveTickUnchanged(benchmark::State& state)
{
    AutosaveTick(state, false);
}
BENCHMARK(BM_AutosaveTickUnchanged)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

// The same when the table was changed and changed back: the content is compared by its hashes.
void BM_AutosaveTickSameContent(benchmark::State& state)
{
    AutosaveTick(state, true);
}
BENCHMARK(BM_AutosaveTickSameContent)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// One autosave after a change of one alarm, with the file timing and the worker of the program: all
// that a save holds the GUI thread for (the look for a version from outside, the table's bytes and
// their hashes, the fingerprints), how many of them wrote the file, and the hold of taking the end of
// each write (on average and the longest).
void BM_AutosaveAfterAChange(benchmark::State& state)
{
    const std::filesystem::path folder = Folder() / "changed-autosave";
    AutosaveProgram program(folder, static_cast<int>(state.range(0)),
                            FileTiming{std::chrono::seconds(1), std::chrono::seconds(10)});
    AlarmTable& table = program.table;
    Lifecycle& lifecycle = program.lifecycle;
    // As the program writes: on a worker thread, its end taken on this one.
    lifecycle.WriteInBackground({});
    lifecycle.Autosave();
    const std::filesystem::path file = AlarmDatabasePath(folder);
    const auto inode = [&file] {
        struct stat st
        {
        };
        ::stat(file.c_str(), &st);
        return st.st_ino;
    };
    std::int64_t writes = 0;
    std::chrono::nanoseconds finishing{0}, longestFinish{0};
    int round = 0;
    for (auto _ : state) {
        const auto before = inode();
        table.SetField(0, AlarmTable::Title, (++round % 2) ? "Changed" : "Changed again");
        lifecycle.AutosaveInBackground();
        state.PauseTiming();
        // The end of the write is a second, separate hold of the GUI thread.
        while (lifecycle.SaveInFlight()) {
            const auto start = std::chrono::steady_clock::now();
            lifecycle.FinishBackgroundSave();
            const auto held = std::chrono::steady_clock::now() - start;
            if (lifecycle.SaveInFlight()) {
                std::this_thread::sleep_for(std::chrono::microseconds(100));
                continue;
            }
            finishing += held;
            longestFinish = std::max<std::chrono::nanoseconds>(longestFinish, held);
        }
        if (inode() != before)
            ++writes;
        state.ResumeTiming();
    }
    state.counters["writes"] = benchmark::Counter(static_cast<double>(writes));
    state.counters["finish_ms"] =
        benchmark::Counter(std::chrono::duration<double, std::milli>(finishing).count() /
                           static_cast<double>(state.iterations()));
    state.counters["longest_finish_ms"] =
        benchmark::Counter(std::chrono::duration<double, std::milli>(longestFinish).count());
}
BENCHMARK(BM_AutosaveAfterAChange)->Arg(100000)->Unit(benchmark::kMillisecond);

// A change of one alarm, then the save that `save` starts, with the file timing and the worker of the
// program: the time the GUI thread is held until it goes on (the write's end is taken outside the
// timing, as the event loop takes it later), and how many of them wrote the file.
template <typename Save> void HoldOfASave(benchmark::State& state, const char* name, Save save)
{
    const std::filesystem::path folder = Folder() / name;
    AutosaveProgram program(folder, static_cast<int>(state.range(0)),
                            FileTiming{std::chrono::seconds(1), std::chrono::seconds(10)});
    AlarmTable& table = program.table;
    Lifecycle& lifecycle = program.lifecycle;
    program.main.hideOnClose = true;
    lifecycle.WriteInBackground({});
    lifecycle.Autosave();
    const std::filesystem::path file = AlarmDatabasePath(folder);
    std::int64_t writes = 0;
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const auto before = std::filesystem::last_write_time(file);
        table.SetField(0, AlarmTable::Title, (++round % 2) ? "Changed" : "Changed again");
        state.ResumeTiming();
        save(lifecycle);
        state.PauseTiming();
        FinishWrites(lifecycle);
        if (std::filesystem::last_write_time(file) != before)
            ++writes;
        state.ResumeTiming();
    }
    state.counters["writes"] = benchmark::Counter(static_cast<double>(writes));
}

// A command's save (command line over the socket, D-Bus) at 100 000 alarms: the hold before the
// GUI thread goes on; the answer follows the write's end.
void BM_CommandSave(benchmark::State& state)
{
    HoldOfASave(state, "command-save", [](Lifecycle& lifecycle) {
        lifecycle.SaveAlarmsThen([](std::exception_ptr error) {
            if (error)
                std::rethrow_exception(error);
        });
    });
}
BENCHMARK(BM_CommandSave)->Arg(100000)->Unit(benchmark::kMillisecond);

// Close to the tray (the Customize option `hide`): the hold before the window hides.
void BM_CloseToTray(benchmark::State& state)
{
    HoldOfASave(state, "close-to-tray", [](Lifecycle& lifecycle) {
        CloseAction action = CloseAction::Hide;
        lifecycle.Close(action);
    });
}
BENCHMARK(BM_CloseToTray)->Arg(100000)->Unit(benchmark::kMillisecond);

// The first autosave of a run, the file on disk unchanged since the start-up read it: the time it
// holds the GUI thread, and how many of them wrote the alarm file anyway.
void BM_AutosaveFirstOfARunUnchanged(benchmark::State& state)
{
    const std::filesystem::path folder = Folder() / "first-autosave";
    std::filesystem::create_directories(folder);
    {
        AlarmTable table = MakeTable(static_cast<int>(state.range(0)));
        SaveAlarmDatabase(table, folder);
    }
    const std::filesystem::path file = AlarmDatabasePath(folder);
    std::int64_t writes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto table = std::make_unique<AlarmTable>(kFormats);
        NoWindow window;
        SteppingClock clock;
        clock.now.day = DayNumber(2026, 12, 24);
        clock.now.secondOfDay = 9 * 3600;
        Scheduler scheduler(*table, window, clock);
        NoMainWindow main;
        BenchSettings settings;
        // The preferences name the formats the file was written in, as after any earlier run.
        settings.RememberAlarmFileFormats(kFormats);
        auto lifecycle =
            std::make_unique<Lifecycle>(*table, scheduler, clock, main, settings, nullptr,
                                        PortableDataLocation(folder), std::vector<std::string>{"belvarin"});
        lifecycle->Start();
        const auto before = std::filesystem::last_write_time(file);
        state.ResumeTiming();
        lifecycle->Autosave();
        state.PauseTiming();
        if (std::filesystem::last_write_time(file) != before)
            ++writes;
        lifecycle.reset();
        table.reset();
        state.ResumeTiming();
    }
    state.counters["writes"] = benchmark::Counter(static_cast<double>(writes));
}
BENCHMARK(BM_AutosaveFirstOfARunUnchanged)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_RebuildRows(benchmark::State& state)
{
    AlarmTable table = MakeTable(static_cast<int>(state.range(0)));
    Rows rows;
    for (auto _ : state)
        table.RebuildRows(rows);
}
BENCHMARK(BM_RebuildRows)->Apply(Sizes)->Unit(benchmark::kMillisecond);

// The next alarm that will fire, as the tray's tooltip and the bus look for it after each change of
// the alarms: a third of them with rules, every fifth turned off.
void BM_FindNextAlarm(benchmark::State& state)
{
    AlarmTable table = MakeTable(static_cast<int>(state.range(0)));
    for (int i = 0; i < table.AlarmCount(); ++i) {
        const std::string line = i % 3 == 2 ? std::string(kRules[i % 8]) : table.periodicities()[i];
        table.SetField(i, AlarmTable::Periodicity, i % 5 == 0 ? "off:" + line : line);
    }
    const WallSecond now = MakeWallSecond(DayNumber(2027, 1, 1), 12 * 3600);
    for (auto _ : state)
        benchmark::DoNotOptimize(FindNextAlarm(table, now));
}
BENCHMARK(BM_FindNextAlarm)->Arg(100000)->Unit(benchmark::kMillisecond);

// The list command as text, as JSON and typed (the bus's ListAlarms), of 100 000 alarms.
void BM_ListCommand(benchmark::State& state)
{
    AlarmTable table = MakeTable(100000);
    const ListingWords words{
        [](std::string_view line, std::optional<WallSecond>) { return std::string(line); }, "sound", "silent",
        "missed"};
    AlarmCommand list;
    list.json = state.range(0) == 1;
    list.typed = state.range(0) == 2;
    const WallSecond now = MakeWallSecond(DayNumber(2027, 1, 1), 12 * 3600);
    for (auto _ : state)
        benchmark::DoNotOptimize(RunAlarmCommand(
            table, list, now, [] {}, words));
}
BENCHMARK(BM_ListCommand)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// A wake-up port that takes each wake-up as the power manager's would, without the bus.
class CountingWakeUps : public WakeUpPort
{
public:
    void Schedule(std::time_t instant) override { benchmark::DoNotOptimize(last = instant); }
    void Clear() override { last = 0; }
    std::time_t last = 0;
};

// Moving the wake-up when the next alarm changes: each run changes the alarm due next (its time
// goes back and forth by a minute), and the keeper finds the next alarm and moves the wake-up.
void BM_MoveWakeUp(benchmark::State& state)
{
    AlarmTable table = MakeTable(static_cast<int>(state.range(0)));
    for (int i = 0; i < table.AlarmCount(); ++i) {
        const std::string line = i % 3 == 2 ? std::string(kRules[i % 8]) : table.periodicities()[i];
        table.SetField(i, AlarmTable::Periodicity, i % 5 == 0 ? "off:" + line : line);
    }
    SteppingClock clock;
    clock.now.day = DayNumber(2026, 12, 31);
    clock.now.secondOfDay = 12 * 3600;
    CountingWakeUps port;
    WakeUpKeeper keeper(table, clock, &port);
    // Alarm 1 is the first of the year (1 January, 00:00:37); it moves between two minutes.
    const std::string times[] = {TimeText(30, kFormats), TimeText(90, kFormats)};
    table.SetField(1, AlarmTable::Date, DateText(DayNumber(2027, 1, 1), kFormats));
    keeper.Update();
    int k = 0;
    for (auto _ : state) {
        table.SetField(1, AlarmTable::Time, times[k ^= 1]);
        keeper.Update();
    }
    state.counters["moved_to"] = static_cast<double>(port.last);
}
BENCHMARK(BM_MoveWakeUp)->Arg(100000)->Unit(benchmark::kMillisecond);

// The most work for the kept moments: the first alarm, the one due next, removed (as a one-off alarm
// is once it fires), so that every alarm after it moves up by one place. Putting it back, untimed,
// is the rare change that reads every alarm after it again.
void BM_MoveWakeUpFirstRemoved(benchmark::State& state)
{
    AlarmTable table = MakeTable(static_cast<int>(state.range(0)));
    table.SetField(0, AlarmTable::Date, DateText(DayNumber(2027, 1, 1), kFormats));
    SteppingClock clock;
    clock.now.day = DayNumber(2026, 12, 31);
    clock.now.secondOfDay = 12 * 3600;
    CountingWakeUps port;
    WakeUpKeeper keeper(table, clock, &port);
    keeper.Update();
    for (auto _ : state) {
        const AlarmTable::Alarm first = table.AlarmAt(0);
        const std::uint64_t id = table.IdAt(0);
        table.RemoveAlarm(0);
        keeper.Update();
        state.PauseTiming();
        table.PutBack(0, first, id);
        keeper.Update();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MoveWakeUpFirstRemoved)->Arg(100000)->Unit(benchmark::kMillisecond);

// The hidden alarm check's next wake after a change of the alarms: each run changes the alarm due
// next (its time goes back and forth by a minute), and the check finds the next alarm and the next
// heads-up (a lead of 10 minutes), the same table as above.
void BM_NextCheckSecond(benchmark::State& state)
{
    AlarmTable table = MakeTable(static_cast<int>(state.range(0)));
    for (int i = 0; i < table.AlarmCount(); ++i) {
        const std::string line = i % 3 == 2 ? std::string(kRules[i % 8]) : table.periodicities()[i];
        table.SetField(i, AlarmTable::Periodicity, i % 5 == 0 ? "off:" + line : line);
    }
    // 20 s before the year: alarm 1 is the next, 50 s or 110 s on.
    const WallSecond now = MakeWallSecond(DayNumber(2026, 12, 31), 24 * 3600 - 20);
    const std::string times[] = {TimeText(30, kFormats), TimeText(90, kFormats)};
    table.SetField(1, AlarmTable::Date, DateText(DayNumber(2027, 1, 1), kFormats));
    NextCheck check;
    benchmark::DoNotOptimize(check.Second(table, now, 10));
    int k = 0;
    for (auto _ : state) {
        table.SetField(1, AlarmTable::Time, times[k ^= 1]);
        benchmark::DoNotOptimize(check.Second(table, now, 10));
    }
}
BENCHMARK(BM_NextCheckSecond)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Freed memory stays with the allocator at every size. By default glibc hands large blocks back
    // to the system and takes fresh, zeroed pages for the next run, but only above a size threshold
    // that it moves as it goes; the figures would then compare page faults at one size with reused
    // memory at another instead of the work per alarm. BELVARIN_BENCH_SYSTEM_MALLOC=1 keeps the
    // default behaviour.
    if (!std::getenv("BELVARIN_BENCH_SYSTEM_MALLOC")) {
        mallopt(M_MMAP_THRESHOLD, 1 << 30);
        mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(Folder());
}
