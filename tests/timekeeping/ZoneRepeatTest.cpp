#include "alarms/icalendar/ICalendar.h"
#include "alarms/table/AlarmOptions.h"
#include "alarms/table/AlarmTable.h"
#include "alarms/table/RepeatActions.h"
#include "alarms/time/TextFormats.h"
#include "support/Fakes.h"
#include "support/TimeZone.h"
#include "timekeeping/CatchUp.h"
#include "timekeeping/Scheduler.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace belvarin {
namespace {

using test::ScopedTimeZone;

// An event imported from a calendar in another zone rings at its time in that zone, however the
// two zones' clocks change: a weekly 09:00 New York meeting on a Berlin machine rings at 15:00, and
// at 14:00 in the two weeks of March 2027 between the American and the European change.
struct Case
{
    const char* what;
    std::string localZone;
    std::string alarmZone; // "" for an event in the local zone
    std::string rule;      // the event's RRULE
    std::string start;     // DTSTART in the alarm's zone, "YYYYMMDDTHHMMSS"
    int count;             // occurrences looked at
};

const Case kCases[] = {
    {"the weekly New York meeting on a Berlin clock", "Europe/Berlin", "America/New_York", "FREQ=WEEKLY",
     "20270302T090000", 6},
    {"a daily New York alarm across both changes", "Europe/Berlin", "America/New_York", "FREQ=DAILY",
     "20270310T090000", 22},
    {"a New York rule on two weekdays", "Europe/Berlin", "America/New_York", "FREQ=WEEKLY;BYDAY=TU,TH",
     "20270302T090000", 10},
    {"a Berlin meeting on a New York clock", "America/New_York", "Europe/Berlin", "FREQ=WEEKLY",
     "20270302T090000", 6},
    {"a UTC alarm on a Berlin clock", "Europe/Berlin", "UTC", "FREQ=WEEKLY", "20270322T080000", 3},
    // Its UNTIL in UTC is read on the alarm's zone's clock: 09:00 in Berlin on the 23rd is its end.
    {"a Berlin meeting until a moment in UTC on a New York clock", "America/New_York", "Europe/Berlin",
     "FREQ=WEEKLY;UNTIL=20270323T080000Z", "20270302T090000", 6},
    // Without a zone of its own nothing changes: 09:00 local, every week.
    {"an alarm in local time", "Europe/Berlin", "", "FREQ=WEEKLY", "20270302T090000", 6},
};

// "20270302T090000" as "2027-03-02T09:00:00".
std::string IsoOf(const std::string& compact)
{
    return compact.substr(0, 4) + "-" + compact.substr(4, 2) + "-" + compact.substr(6, 2) + "T" +
           compact.substr(9, 2) + ":" + compact.substr(11, 2) + ":" + compact.substr(13, 2);
}

std::string IsoOf(WallSecond s)
{
    const std::chrono::year_month_day date = CivilDate(DayOf(s));
    const int second = SecondOfDay(s);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d", int(date.year()),
                  unsigned(date.month()), unsigned(date.day()), second / 3600, second / 60 % 60, second % 60);
    return text;
}

// The local times python-dateutil gives each case's occurrences, one list a case.
std::vector<std::vector<std::string>> OracleTimes()
{
    const std::string input = ::testing::TempDir() + "zone_occurrences_input.txt";
    {
        std::ofstream out(input);
        for (const Case& c : kCases)
            out << c.localZone << ' ' << (c.alarmZone.empty() ? "-" : c.alarmZone) << ' ' << c.rule << ' '
                << IsoOf(c.start) << ' ' << c.count << "\n";
    }
    const std::string command = SYSTEM_PYTHON3 " " ZONE_OCCURRENCES_SCRIPT " < " + input;
    FILE* pipe = popen(command.c_str(), "r");
    std::string answer;
    if (pipe) {
        char buffer[4096];
        while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
            answer.append(buffer, n);
        if (pclose(pipe) != 0)
            answer.clear();
    }
    std::vector<std::vector<std::string>> times;
    std::istringstream lines(answer);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        times.emplace_back();
        for (std::string word; words >> word;)
            times.back().push_back(word);
    }
    return times;
}

const WallSecond kImportedAt = MakeWallSecond(DayNumber(2027, 3, 1), 0);

// The case's event imported into `table` on the first of March.
void Import(AlarmTable& table, const Case& c)
{
    const std::string start = c.alarmZone == "UTC"  ? "DTSTART:" + c.start + "Z"
                              : c.alarmZone.empty() ? "DTSTART;TZID=" + c.localZone + ":" + c.start
                                                    : "DTSTART;TZID=" + c.alarmZone + ":" + c.start;
    const std::string text = "BEGIN:VCALENDAR\nVERSION:2.0\nPRODID:-//test//EN\nBEGIN:VEVENT\nUID:1\n"
                             "SUMMARY:Meeting\n" +
                             start + "\nRRULE:" + c.rule + "\nEND:VEVENT\nEND:VCALENDAR\n";
    ASSERT_EQ(ImportCalendar(table, text, kImportedAt).added, 1);
}

WallSecond StoredMoment(const AlarmTable& table)
{
    return MakeWallSecond(ParseDateText(table.Field(0, AlarmTable::Date), table.Formats()),
                          ParseTimeText(table.Field(0, AlarmTable::Time), table.Formats()));
}

class ZoneRepeatTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { oracle = OracleTimes(); }
    void SetUp() override
    {
        ASSERT_EQ(oracle.size(), std::size(kCases)) << "python3 with python3-dateutil did not run";
        for (const char* zone : {"Europe/Berlin", "America/New_York"})
            if (!ScopedTimeZone::Installed(zone))
                GTEST_FAIL() << zone << " is not installed";
    }

    static std::vector<std::vector<std::string>> oracle;
};

std::vector<std::vector<std::string>> ZoneRepeatTest::oracle;

TEST_F(ZoneRepeatTest, AnImportedEventKeepsItsZoneAndSkipsStepInIt)
{
    for (std::size_t k = 0; k < std::size(kCases); ++k) {
        const Case& c = kCases[k];
        SCOPED_TRACE(c.what);
        ScopedTimeZone local(c.localZone);
        AlarmTable table;
        Import(table, c);
        ASSERT_EQ(table.AlarmCount(), 1);
        EXPECT_EQ(AlarmOptionsAt(table, 0).timeZone.value_or(""), c.alarmZone);
        std::vector<std::string> shown{IsoOf(StoredMoment(table))};
        for (int i = 1; i < c.count; ++i) {
            if (SkipNextOccurrence(table, 0) == RepeatActionOutcome::Removed)
                break; // its rule has ended
            shown.push_back(IsoOf(StoredMoment(table)));
        }
        EXPECT_EQ(shown, oracle[k]);
    }
}

TEST_F(ZoneRepeatTest, TheSchedulerRingsEachOccurrenceAtItsLocalTimeAndMovesOnInTheZone)
{
    for (std::size_t k = 0; k < std::size(kCases); ++k) {
        const Case& c = kCases[k];
        SCOPED_TRACE(c.what);
        ScopedTimeZone local(c.localZone);
        AlarmTable table;
        Import(table, c);
        ASSERT_EQ(table.AlarmCount(), 1);
        test::FakeAlarmWindow window;
        test::FakeClock clock(2027, 3, 1);
        Scheduler scheduler(table, window, clock);
        scheduler.Start(clock.Now().Second());
        // The clock put two seconds before the stored moment, then ticked on: it rings in the
        // second the list shows, and not before.
        std::vector<std::string> rung;
        for (int i = 0; i < c.count && table.AlarmCount() == 1; ++i) {
            const WallSecond moment = StoredMoment(table);
            clock.now.day = DayOf(moment - 2);
            clock.now.secondOfDay = SecondOfDay(moment - 2);
            scheduler.Tick();
            for (int s = 0; s < 3; ++s) {
                const std::size_t before = window.shownTitles.size();
                clock.AdvanceSeconds(1);
                scheduler.Tick();
                if (window.shownTitles.size() > before)
                    rung.push_back(IsoOf(clock.Now().Second()));
            }
        }
        EXPECT_EQ(rung, oracle[k]);
    }
}

TEST_F(ZoneRepeatTest, TheCatchUpAtStartMovesAMissedAlarmToItsNextTimeInTheZone)
{
    for (std::size_t k = 0; k < std::size(kCases); ++k) {
        const Case& c = kCases[k];
        SCOPED_TRACE(c.what);
        ScopedTimeZone local(c.localZone);
        AlarmTable table;
        Import(table, c);
        // Started again an hour after the next-to-last occurrence rang: the last one is next.
        const std::vector<std::string>& times = oracle[k];
        ASSERT_GE(times.size(), 2u);
        const std::string& missed = times[times.size() - 2];
        const int day = DayNumber(std::stoi(missed.substr(0, 4)), unsigned(std::stoi(missed.substr(5, 2))),
                                  unsigned(std::stoi(missed.substr(8, 2))));
        const WallSecond after = MakeWallSecond(day, std::stoi(missed.substr(11, 2)) * 3600 + 3600);
        CatchUpAlarms(table, LocalMoment{after});
        ASSERT_EQ(table.AlarmCount(), 1);
        EXPECT_EQ(IsoOf(StoredMoment(table)), times.back());
    }
}

} // namespace
} // namespace belvarin
