#include "alarms/icalendar/ICalendar.h"
#include "alarms/table/AlarmTable.h"
#include "alarms/table/EraseIndices.h"
#include "alarms/table/RowList.h"
#include "alarms/time/TextFormats.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

namespace {

using namespace belvarin;

class ShownRows : public RowList
{
public:
    void ClearRows() override { rows.clear(); }
    void AppendRow(const std::string& row) override { rows.push_back(row); }
    void ReplaceRow(int i, const std::string& row) override { rows[i] = row; }
    void RemoveRows(const std::vector<int>& indices) override { EraseIndices(rows, indices); }
    int RowCount() const override { return static_cast<int>(rows.size()); }
    std::vector<std::string> rows;
};

// A calendar as another program writes it: events in a named zone, a third of them one-offs in the
// coming year, a third daily and a third on weekdays since the start of the year, each with a
// reminder a few minutes before.
std::string MakeCalendar(int n)
{
    std::string text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//bench//EN\r\n";
    char event[512];
    for (int i = 0; i < n; ++i) {
        const int month = 1 + i % 12, day = 1 + i % 28, hour = 6 + i % 14, minute = i % 60;
        const char* rule = i % 3 == 0   ? ""
                           : i % 3 == 1 ? "RRULE:FREQ=DAILY\r\n"
                                        : "RRULE:FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR\r\n";
        std::snprintf(event, sizeof event,
                      "BEGIN:VEVENT\r\nUID:%d@bench\r\nDTSTAMP:20261201T000000Z\r\n"
                      "DTSTART;TZID=Europe/Berlin:%04d%02d%02dT%02d%02d00\r\n%sSUMMARY:Event %d\r\n"
                      "DESCRIPTION:Line one\\nline two of event %d\r\nBEGIN:VALARM\r\nACTION:DISPLAY\r\n"
                      "TRIGGER:-PT%dM\r\nDESCRIPTION:Reminder\r\nEND:VALARM\r\nEND:VEVENT\r\n",
                      i, i % 3 == 0 ? 2027 : 2026, month, day, hour, minute, rule, i, i, 5 + i % 10);
        text += event;
    }
    return text + "END:VCALENDAR\r\n";
}

// Importing n events into an empty list that a window shows, as --import-ics does in the running
// program.
void BM_ImportCalendar(benchmark::State& state)
{
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
    const std::string calendar = MakeCalendar(int(state.range(0)));
    const WallSecond now = MakeWallSecond(DayNumber(2026, 12, 24), 9 * 3600 + 30 * 60);
    for (auto _ : state) {
        state.PauseTiming();
        AlarmTable table;
        ShownRows rows;
        table.ShowRowsIn(&rows);
        state.ResumeTiming();
        const CalendarImport import = ImportCalendar(table, calendar, now);
        if (import.added != state.range(0))
            state.SkipWithError("not every event was added");
        benchmark::DoNotOptimize(rows.rows.data());
    }
    state.counters["bytes"] = double(calendar.size());
}
BENCHMARK(BM_ImportCalendar)->Arg(10000)->Unit(benchmark::kMillisecond);

// Two events, one of them with a property of n megabytes on one line (an attachment written
// inline), read as an import reads it before it touches the list: time linear in the size.
void BM_ReadCalendarWithBigProperty(benchmark::State& state)
{
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
    std::string calendar = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//bench//EN\r\n"
                           "BEGIN:VEVENT\r\nUID:big@bench\r\nDTSTART:20990101T090000\r\nSUMMARY:Big\r\n"
                           "X-DATA:";
    calendar.append(std::size_t(state.range(0)) << 20, 'x');
    calendar += "\r\nEND:VEVENT\r\nBEGIN:VEVENT\r\nUID:small@bench\r\nDTSTART:20990102T090000\r\n"
                "SUMMARY:Small\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
    const WallSecond now = MakeWallSecond(DayNumber(2026, 12, 24), 9 * 3600 + 30 * 60);
    for (auto _ : state) {
        const CalendarRead read = ReadCalendar(calendar, now);
        if (read.events.size() != 2 || read.events[0].reason || read.events[1].reason)
            state.SkipWithError("the two events were not read");
        benchmark::DoNotOptimize(read.events.data());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(calendar.size()));
}
BENCHMARK(BM_ReadCalendarWithBigProperty)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond);

} // namespace
