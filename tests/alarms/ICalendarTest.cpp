#include "alarms/icalendar/ICalendar.h"

#include "alarms/commands/AlarmCommand.h"
#include "alarms/commands/CommandMoment.h"
#include "alarms/repeats/RepeatRule.h"
#include "alarms/repeats/StoredRepeat.h"
#include "alarms/table/AlarmOptions.h"
#include "alarms/table/AlarmTable.h"
#include "alarms/time/TextFormats.h"
#include "support/CommandAnswers.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <set>
#include <stdexcept>

namespace belvarin {
namespace {

using ::testing::HasSubstr;

const WallSecond kNow = MakeWallSecond(DayNumber(2026, 12, 24), 9 * 3600 + 30 * 60); // Thu 09:30:00

std::string RuleCode(const RepeatRule& rule)
{
    return "RRULE:" + RepeatRuleText(rule);
}

RepeatRule Weekdays()
{
    RepeatRule rule;
    rule.frequency = Frequency::Weekly;
    rule.weekdays = {0, 1, 2, 3, 4};
    return rule;
}

RepeatRule LastDayOfTheMonthIn2027()
{
    RepeatRule rule;
    rule.frequency = Frequency::Monthly;
    rule.monthDays = {-1};
    rule.until = DayNumber(2027, 12, 31);
    return rule;
}

RepeatRule DailyUntil(int day)
{
    RepeatRule rule;
    rule.until = day;
    return rule;
}

std::vector<std::string> Fields(const AlarmTable::Alarm& a)
{
    return {a.title, a.message, a.date, a.time, a.periodicity, a.sound};
}

std::vector<std::string> Uids(const std::string& calendar)
{
    std::vector<std::string> uids;
    const std::string key = "\r\nUID:";
    for (std::size_t at = calendar.find(key); at != std::string::npos; at = calendar.find(key, at + 1))
        uids.push_back(
            calendar.substr(at + key.size(), calendar.find('\r', at + key.size()) - at - key.size()));
    return uids;
}

// The sound field of a silent alarm whose zone is `zone`.
std::string ZoneSound(const std::string& zone)
{
    AlarmOptions options;
    options.timeZone = zone;
    return SoundFieldWith(false, options);
}

// The local time zone is the process's: TZ, set here for each test and put back afterwards.
class ICalendarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (const char* tz = std::getenv("TZ"))
            m_savedZone = tz;
        SetZone("Europe/Berlin");
    }
    void TearDown() override
    {
        if (m_savedZone)
            setenv("TZ", m_savedZone->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    static void SetZone(const std::string& zone)
    {
        setenv("TZ", zone.c_str(), 1);
        tzset();
    }

    // Every kind of alarm the file holds, all after kNow.
    void AppendEveryKind(AlarmTable& t)
    {
        t.AppendAlarm("Standup", "Room 4\x0Bsecond floor", "2027-01-04", "07:30:00", RuleCode(Weekdays()),
                      "1");
        t.AppendAlarm("Tea, milk; sugar", "caf\xC3\xA9 \\ \"cup\"", "2027-07-01", "16:00:00", "2", "0");
        t.AppendAlarm("Gym \xFF", "bag", "2027-01-05", "18:00:00", "0", "1");
        t.AppendAlarm("Paused", "p", "2027-01-06", "08:00:00", "off:1", "1");
        t.AppendAlarm("Rent", "pay", "2027-01-31", "09:00:00", RuleCode(LastDayOfTheMonthIn2027()), "0");
    }

    AlarmTable table;

private:
    std::optional<std::string> m_savedZone;
};

TEST_F(ICalendarTest, ExportReadsBackInAnotherReader)
{
    AppendEveryKind(table);
    table.AppendAlarm("Broken", "x", "someday", "noon", "0", "0");
    const CalendarExport calendar = ExportCalendar(table, "Europe/Berlin");
    EXPECT_EQ(calendar.events, 5);
    EXPECT_EQ(calendar.notes,
              (std::vector<ExportNote>{{ExportNote::Code::MomentUnreadable, 6, "Broken", ""}}));

    const test::TempDir dir;
    test::WriteBytes(dir / "alarms.ics", calendar.text);
    const std::string command =
        std::string(SYSTEM_PYTHON3) + " " + READ_CALENDAR + " " + (dir / "alarms.ics").string() + " 2>&1";
    FILE* reader = popen(command.c_str(), "r");
    ASSERT_NE(reader, nullptr);
    std::vector<std::string> lines;
    char line[4096];
    while (std::fgets(line, sizeof line, reader))
        lines.push_back(std::string(line, std::strcspn(line, "\n")));
    ASSERT_EQ(pclose(reader), 0) << ::testing::PrintToString(lines);

    const std::vector<std::string> uids = Uids(calendar.text);
    ASSERT_EQ(uids.size(), 5u);
    std::string uidLine = "[";
    for (const std::string& uid : uids)
        uidLine += (uidLine.size() > 1 ? ", \"" : "\"") + uid + "\"";
    EXPECT_EQ(
        lines,
        (std::vector<std::string>{
            "2.0",
            R"(["Standup", "Room 4\nsecond floor", "2027-01-04T07:30:00+01:00", "Europe/Berlin", )"
            R"("FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR", [["DISPLAY", "0:00:00"], ["AUDIO", "0:00:00"]], ""])",
            R"(["Tea, milk; sugar", "caf\u00e9 \\ \"cup\"", "2027-07-01T16:00:00+02:00", "Europe/Berlin", )"
            R"(null, [["DISPLAY", "0:00:00"]], ""])",
            R"(["Gym \ufffd", "bag", "2027-01-05T18:00:00+01:00", "Europe/Berlin", "FREQ=DAILY", )"
            R"([["DISPLAY", "0:00:00"], ["AUDIO", "0:00:00"]], ""])",
            R"(["Paused", "p", "2027-01-06T08:00:00+01:00", "Europe/Berlin", "FREQ=WEEKLY", [], "TRUE"])",
            // The rule ends with the last second of its local day, in UTC as RFC 5545 asks.
            R"(["Rent", "pay", "2027-01-31T09:00:00+01:00", "Europe/Berlin", )"
            R"("FREQ=MONTHLY;UNTIL=20271231T225959Z;BYMONTHDAY=-1", [["DISPLAY", "0:00:00"]], ""])",
            uidLine + "]",
        }));
}

// A one-off for the second pass of the hour Berlin's clocks go through twice (31 October 2027) goes
// out as its instant in UTC, 02:20 CET being 01:20 UTC; one for the first pass keeps its local time,
// which every reader takes as the first pass.
TEST_F(ICalendarTest, ExportWritesTheSecondPassOfTheRepeatedHourAsItsInstantInUtc)
{
    table.AppendAlarm("first", "m", "2027-10-31", "02:20:00", "2", "0");
    table.AppendAlarm("second", "m", "2027-10-31", "02:20:00", std::string(kLaterPassOnce), "0");
    // A daily alarm there: from the next day at its time, with this occurrence beside the rule.
    table.AppendAlarm("daily", "m", "2027-10-31", "02:05:00", "+0", "0");
    for (const char* zone : {"Europe/Berlin", ""}) {
        const std::string text = ExportCalendar(table, zone).text;
        const std::string daily = text.substr(text.rfind("BEGIN:VEVENT", text.find("SUMMARY:daily")));
        EXPECT_THAT(daily, HasSubstr(*zone ? "DTSTART;TZID=Europe/Berlin:20271101T020500\r\n"
                                           : "DTSTART:20271101T020500\r\n"))
            << zone;
        EXPECT_THAT(daily, HasSubstr("\r\nRRULE:FREQ=DAILY\r\nRDATE:20271031T010500Z\r\n")) << zone;
        const std::size_t first = text.find("SUMMARY:first"), second = text.find("SUMMARY:second");
        ASSERT_NE(second, std::string::npos) << zone;
        const std::string secondEvent = text.substr(text.rfind("BEGIN:VEVENT", second));
        EXPECT_THAT(secondEvent, HasSubstr("\r\nDTSTART:20271031T012000Z\r\n")) << zone;
        const std::string firstEvent = text.substr(text.rfind("BEGIN:VEVENT", first));
        EXPECT_THAT(firstEvent, HasSubstr(*zone ? "DTSTART;TZID=Europe/Berlin:20271031T022000\r\n"
                                                : "DTSTART:20271031T022000\r\n"))
            << zone;
    }
}

// The export reads each periodicity line as the scheduler does: a line that never fires is left out
// with a note, a rule goes out as the scheduler fires it.
TEST_F(ICalendarTest, ExportReadsEachRepeatAsTheSchedulerDoes)
{
    struct Case
    {
        std::string line;
        const char* rrule; // the RRULE line written; "" none; nullptr: left out
    };
    const Case cases[] = {
        {"2", ""},
        {"1", "RRULE:FREQ=WEEKLY"},
        {"RRULE:FREQ=WEEKLY;BYDAY=MO", "RRULE:FREQ=WEEKLY;BYDAY=MO"},
        // Counted from which of its occurrences? The file ends a rule by UNTIL only.
        {"RRULE:FREQ=DAILY;COUNT=3", nullptr},
        {"off:RRULE:FREQ=WEEKLY;COUNT=2", nullptr},
        {"RRULE:FREQ=HOURLY", nullptr},
        {"7", nullptr},
        // The scheduler rings this one at 08:00:00, not at the stored minute and second past 8.
        {"RRULE:FREQ=DAILY;BYHOUR=8", "RRULE:FREQ=DAILY;BYSECOND=0;BYMINUTE=0;BYHOUR=8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        AlarmTable one;
        one.AppendAlarm("Title", "m", "2027-01-04", "07:30:15", c.line, "0");
        const CalendarExport calendar = ExportCalendar(one, "Europe/Berlin");
        const StoredRepeat::Kind kind = ReadStoredRepeat(c.line).kind;
        EXPECT_EQ(kind != StoredRepeat::Kind::Unknown && kind != StoredRepeat::Kind::Other,
                  c.rrule != nullptr);
        if (!c.rrule) {
            EXPECT_EQ(calendar.events, 0);
            EXPECT_EQ(calendar.notes,
                      (std::vector<ExportNote>{{ExportNote::Code::RepeatNotUnderstood, 1, "Title", c.line}}));
            continue;
        }
        EXPECT_EQ(calendar.events, 1);
        const std::size_t at = calendar.text.find("\r\nRRULE:", calendar.text.find("BEGIN:VEVENT"));
        const std::string written =
            at == std::string::npos
                ? ""
                : calendar.text.substr(at + 2, calendar.text.find("\r\n", at + 2) - at - 2);
        EXPECT_EQ(written, c.rrule);
    }
}

TEST_F(ICalendarTest, ExportThenImportIntoAnEmptyListGivesTheSameAlarms)
{
    // A zone of libical's, one west of UTC, and none: floating local time, said so.
    for (const std::string zone : {"Europe/Berlin", "America/New_York", ""}) {
        SCOPED_TRACE(zone);
        SetZone(zone.empty() ? "Europe/Berlin" : zone);
        AlarmTable alarms;
        AppendEveryKind(alarms);
        const CalendarExport calendar = ExportCalendar(alarms, zone);
        EXPECT_EQ(calendar.notes.size(), zone.empty() ? 1u : 0u);
        EXPECT_EQ(calendar.text.find("TZID="),
                  zone.empty() ? std::string::npos : calendar.text.find("TZID=" + zone));

        AlarmTable imported;
        const CalendarImport import = ImportCalendar(imported, calendar.text, kNow);
        EXPECT_EQ(import, (CalendarImport{5, 0, 0, {}, CalendarProblem::None}));
        ASSERT_EQ(imported.AlarmCount(), alarms.AlarmCount());
        // A byte that is no UTF-8 comes back as U+FFFD; everything else as it was.
        std::vector<std::vector<std::string>> expected, got;
        for (int i = 0; i < alarms.AlarmCount(); ++i) {
            expected.push_back(Fields(alarms.AlarmAt(i)));
            got.push_back(Fields(imported.AlarmAt(i)));
        }
        expected[2][0] = "Gym \xEF\xBF\xBD";
        EXPECT_EQ(got, expected);
        // The same alarms keep their UIDs from one export to the next, and each has its own.
        const std::vector<std::string> uids = Uids(calendar.text);
        EXPECT_EQ(Uids(ExportCalendar(alarms, zone).text), uids);
        EXPECT_EQ(std::set<std::string>(uids.begin(), uids.end()).size(), 5u);
        // Turning an alarm off or on keeps its UID, as it keeps its key.
        AlarmTable toggled = alarms;
        for (int i = 0; i < toggled.AlarmCount(); ++i) {
            const std::string& line = toggled.Field(i, AlarmTable::Periodicity);
            toggled.SetField(i, AlarmTable::Periodicity, WithEnabled(line, !ReadStoredRepeat(line).enabled));
        }
        EXPECT_EQ(Uids(ExportCalendar(toggled, zone).text), uids);
    }
}

TEST_F(ICalendarTest, AnAlarmWithAZoneIsExportedInItsZoneAndReadBackWithIt)
{
    // On a Berlin clock, in the week when New York has changed its clocks and Berlin has not.
    AlarmTable alarms;
    alarms.AppendAlarm("Meeting", "weekly", "2027-03-16", "14:00:00", "1", ZoneSound("America/New_York"));
    alarms.AppendAlarm("Call", "once", "2027-03-17", "14:00:00", "2", ZoneSound("America/New_York"));
    alarms.AppendAlarm("Standup", "daily", "2027-03-16", "14:00:00", "0", ZoneSound("UTC"));
    alarms.AppendAlarm("Local", "as today", "2027-03-16", "14:00:00", "1", "0");
    const CalendarExport calendar = ExportCalendar(alarms, "Europe/Berlin");
    const std::string& text = calendar.text;
    EXPECT_THAT(text, HasSubstr("DTSTART;TZID=America/New_York:20270316T090000\r\n"));
    EXPECT_THAT(text, HasSubstr("DTSTART;TZID=America/New_York:20270317T090000\r\n"));
    EXPECT_THAT(text, HasSubstr("DTSTART:20270316T130000Z\r\n"));
    EXPECT_THAT(text, HasSubstr("DTSTART;TZID=Europe/Berlin:20270316T140000\r\n"));
    // Each zone's VTIMEZONE once, under its plain name, before the events; none for UTC.
    for (const std::string zone : {"America/New_York", "Europe/Berlin"}) {
        const std::string vtimezone = "BEGIN:VTIMEZONE\r\nTZID:" + zone + "\r\n";
        const std::size_t at = text.find(vtimezone);
        ASSERT_NE(at, std::string::npos) << zone;
        EXPECT_EQ(text.find(vtimezone, at + 1), std::string::npos) << zone;
        EXPECT_LT(at, text.find("BEGIN:VEVENT")) << zone;
    }
    EXPECT_EQ(text.find("TZID:UTC"), std::string::npos);

    AlarmTable imported;
    EXPECT_EQ(ImportCalendar(imported, text, kNow).added, 4);
    ASSERT_EQ(imported.AlarmCount(), alarms.AlarmCount());
    for (int i = 0; i < alarms.AlarmCount(); ++i)
        EXPECT_EQ(Fields(imported.AlarmAt(i)), Fields(alarms.AlarmAt(i)));
    // Read back into the list it came from, each is listed already.
    AlarmTable same = alarms;
    EXPECT_EQ(ImportCalendar(same, text, kNow).skipped, 4);
}

enum EventKind
{
    Added,
    Skipped,
    Refused
};

ImportReason Why(ImportReason::Code code, std::string value = {}, RuleProblem rule = {})
{
    ImportReason reason;
    reason.code = code;
    reason.value = std::move(value);
    reason.rule = std::move(rule);
    return reason;
}

TEST_F(ICalendarTest, ImportTakesEachEventAsTheEditorWould)
{
    const struct Case
    {
        const char* what;
        std::string event; // the lines inside BEGIN:VEVENT ... END:VEVENT
        // Added: the stored moment and fields. Otherwise `reason` is the reason given.
        EventKind kind;
        std::string moment, periodicity = "2", sound = "0", title = "T", message = "M";
        ImportReason reason = {};
    } cases[] = {
        {"a relative trigger",
         "DTSTART:20270105T100000\nBEGIN:VALARM\nACTION:DISPLAY\nTRIGGER:-PT15M\nEND:VALARM", Added,
         "2027-01-05 09:45:00"},
        {"an absolute trigger in UTC",
         "DTSTART:20270105T100000\nBEGIN:VALARM\nACTION:DISPLAY\nTRIGGER;VALUE=DATE-TIME:20270105T080000Z\n"
         "END:VALARM",
         Added, "2027-01-05 09:00:00"},
        {"a trigger before the end",
         "DTSTART:20270105T100000\nDTEND:20270105T110000\nBEGIN:VALARM\nACTION:DISPLAY\n"
         "TRIGGER;RELATED=END:-PT5M\nEND:VALARM",
         Added, "2027-01-05 10:55:00"},
        {"the first VALARM's trigger; an AUDIO one brings the sound",
         "DTSTART:20270105T100000\nBEGIN:VALARM\nACTION:DISPLAY\nTRIGGER:-PT10M\nEND:VALARM\n"
         "BEGIN:VALARM\nACTION:AUDIO\nTRIGGER:-PT30M\nEND:VALARM",
         Added, "2027-01-05 09:50:00", "2", "1"},
        // calcurse writes its reminders in seconds without the T; the calendar library drops them.
        {"calcurse's seconds",
         "DTSTART:20270105T100000\nBEGIN:VALARM\nACTION:DISPLAY\nTRIGGER:-P300S\nEND:VALARM", Added,
         "2027-01-05 09:55:00"},
        {"minutes", "DTSTART:20270105T100000\nBEGIN:VALARM\nACTION:DISPLAY\nTRIGGER:-PT5M\nEND:VALARM", Added,
         "2027-01-05 09:55:00"},
        {"a day", "DTSTART:20270105T100000\nBEGIN:VALARM\nACTION:DISPLAY\nTRIGGER:-P1D\nEND:VALARM", Added,
         "2027-01-04 10:00:00"},
        {"hours and minutes",
         "DTSTART:20270105T100000\nBEGIN:VALARM\nACTION:DISPLAY\nTRIGGER:-PT1H30M\nEND:VALARM", Added,
         "2027-01-05 08:30:00"},
        {"calcurse's seconds on the second VALARM count not: the first one's",
         "DTSTART:20270105T100000\nBEGIN:VALARM\nACTION:DISPLAY\nTRIGGER:-PT10M\nEND:VALARM\n"
         "BEGIN:VALARM\nACTION:DISPLAY\nTRIGGER:-P300S\nEND:VALARM",
         Added, "2027-01-05 09:50:00"},
        // A month is no length of time here; the reminder is named rather than put at the start.
        {"a reminder that does not read",
         "DTSTART:20270105T100000\nBEGIN:VALARM\nACTION:DISPLAY\nTRIGGER:-P5M\nEND:VALARM", Refused, "", "2",
         "0", "T", "M", Why(ImportReason::Code::TriggerUnreadable, "-P5M")},
        {"a reminder of words",
         "DTSTART:20270105T100000\nBEGIN:VALARM\nACTION:DISPLAY\nTRIGGER:soon\nEND:VALARM", Refused, "", "2",
         "0", "T", "M", Why(ImportReason::Code::TriggerUnreadable, "soon")},
        {"an all-day event", "DTSTART;VALUE=DATE:20270105", Added, "2027-01-05 09:00:00"},
        {"an all-day event with a trigger the day before",
         "DTSTART;VALUE=DATE:20270105\nBEGIN:VALARM\nACTION:DISPLAY\nTRIGGER:-P1D\nEND:VALARM", Added,
         "2027-01-04 09:00:00"},
        // Its zone kept as the alarm's, its moment stored in local time.
        {"a start in UTC", "DTSTART:20270105T120000Z", Added, "2027-01-05 13:00:00", "2", ZoneSound("UTC")},
        {"a start in another zone", "DTSTART;TZID=America/New_York:20270105T090000", Added,
         "2027-01-05 15:00:00", "2", ZoneSound("America/New_York")},
        {"a start in the local zone is local time", "DTSTART;TZID=Europe/Berlin:20270105T090000", Added,
         "2027-01-05 09:00:00"},
        {"a start in a zone nobody knows", "DTSTART;TZID=Mars/Olympus:20270105T090000", Refused, "", "2", "0",
         "T", "M", Why(ImportReason::Code::UnknownZone, "Mars/Olympus")},
        {"a one-off in the past", "DTSTART:20261201T080000", Skipped, "", "2", "0", "T", "M",
         Why(ImportReason::Code::InThePast)},
        {"a daily one from long ago moves to its next occurrence",
         "DTSTART:20200101T080000\nRRULE:FREQ=DAILY", Added, "2026-12-25 08:00:00", "0"},
        {"weekly, later today", "DTSTART:20261217T100000\nRRULE:FREQ=WEEKLY", Added, "2026-12-24 10:00:00",
         "1"},
        {"weekdays", "DTSTART:20261201T070000\nRRULE:FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR", Added,
         "2026-12-25 07:00:00", RuleCode(Weekdays())},
        {"COUNT becomes the day of the last occurrence", "DTSTART:20261223T080000\nRRULE:FREQ=DAILY;COUNT=3",
         Added, "2026-12-25 08:00:00", RuleCode(DailyUntil(DayNumber(2026, 12, 25)))},
        {"an UNTIL in UTC keeps its moment",
         "DTSTART;TZID=Europe/Berlin:20270101T080000\nRRULE:FREQ=DAILY;UNTIL=20270110T070000Z", Added,
         "2027-01-01 08:00:00", "RRULE:FREQ=DAILY;UNTIL=20270110T070000Z"},
        // Made with khal's --until 26.02.2027 in Berlin: it ends on Friday 19.02.
        {"a weekly meeting until midnight in UTC",
         "DTSTART;TZID=Europe/Berlin:20270108T090000\nRRULE:FREQ=WEEKLY;UNTIL=20270225T230000Z", Added,
         "2027-01-08 09:00:00", "RRULE:FREQ=WEEKLY;UNTIL=20270225T230000Z"},
        {"an UNTIL at the end of a local day is that day",
         "DTSTART;TZID=Europe/Berlin:20270101T080000\nRRULE:FREQ=DAILY;UNTIL=20270110T225959Z", Added,
         "2027-01-01 08:00:00", RuleCode(DailyUntil(DayNumber(2027, 1, 10)))},
        {"a rule that has ended", "DTSTART:20200101T080000\nRRULE:FREQ=WEEKLY;UNTIL=20210101", Skipped, "",
         "2", "0", "T", "M", Why(ImportReason::Code::InThePast)},
        {"BYSETPOS", "DTSTART:20270101T080000\nRRULE:FREQ=MONTHLY;BYDAY=MO,TU;BYSETPOS=-1", Refused, "", "2",
         "0", "T", "M", Why(ImportReason::Code::RuleNotSupported, "", {RuleProblem::Code::Part, "BYSETPOS"})},
        {"BYHOUR", "DTSTART:20270101T080000\nRRULE:FREQ=DAILY;BYHOUR=8,12", Refused, "", "2", "0", "T", "M",
         Why(ImportReason::Code::RuleNotSupported, "", {RuleProblem::Code::Part, "BYHOUR=8,12"})},
        {"HOURLY", "DTSTART:20270101T080000\nRRULE:FREQ=HOURLY", Refused, "", "2", "0", "T", "M",
         Why(ImportReason::Code::RuleNotSupported, "", {RuleProblem::Code::Part, "FREQ=HOURLY"})},
        {"EXDATE", "DTSTART:20270101T080000\nRRULE:FREQ=DAILY\nEXDATE:20270102T080000", Refused, "", "2", "0",
         "T", "M", Why(ImportReason::Code::RepeatProperty, "EXDATE")},
        // Refused rather than moved to another moment, or to no repeat.
        {"25 o'clock", "DTSTART:20270105T250000", Refused, "", "2", "0", "T", "M",
         Why(ImportReason::Code::StartUnreadable)},
        {"30 February", "DTSTART:20270230T100000", Refused, "", "2", "0", "T", "M",
         Why(ImportReason::Code::StartUnreadable)},
        // The calendar library holds an INTERVAL in 16 bits: 1000000 would read as 16960, 65537 as 1.
        {"an INTERVAL of a million", "DTSTART:20270105T100000\nRRULE:FREQ=DAILY;INTERVAL=1000000", Refused,
         "", "2", "0", "T", "M",
         Why(ImportReason::Code::RuleNotSupported, "", {RuleProblem::Code::Part, "INTERVAL=1000000"})},
        {"an INTERVAL that wraps round to 1", "DTSTART:20270105T100000\nRRULE:FREQ=DAILY;\n interval=65537",
         Refused, "", "2", "0", "T", "M",
         Why(ImportReason::Code::RuleNotSupported, "", {RuleProblem::Code::Part, "INTERVAL=65537"})},
        {"a rule without a frequency", "DTSTART:20270105T100000\nRRULE:FREQ=;;;", Refused, "", "2", "0", "T",
         "M", Why(ImportReason::Code::RuleUnreadable)},
        {"no start", "DTEND:20270101T080000", Refused, "", "2", "0", "T", "M",
         Why(ImportReason::Code::NoStart)},
        {"cancelled", "DTSTART:20270105T100000\nSTATUS:CANCELLED", Skipped, "", "2", "0", "T", "M",
         Why(ImportReason::Code::Cancelled)},
        {"one changed occurrence of a series", "DTSTART:20270105T100000\nRECURRENCE-ID:20270105T090000",
         Refused, "", "2", "0", "T", "M", Why(ImportReason::Code::ChangesOccurrence)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AlarmTable t;
        const std::string text = "BEGIN:VCALENDAR\nVERSION:2.0\nPRODID:-//test//EN\nBEGIN:VEVENT\nUID:1\n"
                                 "SUMMARY:T\nDESCRIPTION:M\n" +
                                 c.event + "\nEND:VEVENT\nEND:VCALENDAR\n";
        const CalendarImport import = ImportCalendar(t, text, kNow);
        EXPECT_EQ(import.added, c.kind == Added);
        EXPECT_EQ(import.skipped, c.kind == Skipped);
        EXPECT_EQ(import.refused, c.kind == Refused);
        if (c.kind != Added) {
            ImportReason expected = c.reason;
            expected.refused = c.kind == Refused;
            expected.summary = "T";
            expected.number = 1;
            EXPECT_EQ(import.reasons, std::vector<ImportReason>{expected});
            EXPECT_EQ(t.AlarmCount(), 0);
            continue;
        }
        ASSERT_EQ(t.AlarmCount(), 1);
        EXPECT_EQ(Fields(t.AlarmAt(0)),
                  (std::vector<std::string>{c.title, c.message, c.moment.substr(0, 10), c.moment.substr(11),
                                            c.periodicity, c.sound}));
    }
}

TEST_F(ICalendarTest, ImportKeepsEveryWordOfTheSummaryAndMessage)
{
    const std::string longSummary = "Quarterly planning, whole team, room 2"; // 38 characters
    const std::string accented =
        "\xC3\xA9t\xC3\xA9 caf\xC3\xA9 r\xC3\xA9union d\xC3\xA9j\xC3\xA0 pr\xC3\xA9vue ok";
    const struct
    {
        std::string lines;
        std::vector<std::string> titleAndMessage;
    } cases[] = {
        {"SUMMARY:" + longSummary + "\nDESCRIPTION:Bring the numbers",
         {"Quarterly planning, whole team", longSummary + "\x0B"
                                                          "Bring the numbers"}},
        {"SUMMARY:" + longSummary, {"Quarterly planning, whole team", longSummary}},
        // Cut by characters, never inside one.
        {"SUMMARY:" + accented + "\nDESCRIPTION:m", {accented.substr(0, 37), accented + "\x0Bm"}},
        {"SUMMARY:Short", {"Short", "Short"}},
        {"SUMMARY:Lines\nDESCRIPTION:one\\ntwo\\, three", {"Lines", "one\x0Btwo, three"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        AlarmTable t;
        ImportCalendar(t,
                       "BEGIN:VCALENDAR\nVERSION:2.0\nBEGIN:VEVENT\nDTSTART:20270105T100000\n" + c.lines +
                           "\nEND:VEVENT\nEND:VCALENDAR\n",
                       kNow);
        ASSERT_EQ(t.AlarmCount(), 1);
        EXPECT_EQ((std::vector<std::string>{t.AlarmAt(0).title, t.AlarmAt(0).message}), c.titleAndMessage);
    }
    AlarmTable t;
    const CalendarImport none = ImportCalendar(
        t, "BEGIN:VCALENDAR\nBEGIN:VEVENT\nDTSTART:20270105T100000\nEND:VEVENT\nEND:VCALENDAR\n", kNow);
    ImportReason noTitle = Why(ImportReason::Code::Edit);
    noTitle.refused = true;
    noTitle.number = 1;
    noTitle.edit = EditOutcome::NoTitle;
    EXPECT_EQ(none.reasons, std::vector<ImportReason>{noTitle});

    // A summary that would steer a terminal is refused, as the editor refuses it.
    AlarmTable steered;
    const CalendarImport control =
        ImportCalendar(steered,
                       "BEGIN:VCALENDAR\nBEGIN:VEVENT\nDTSTART:20270105T100000\nSUMMARY:\x1b[2Jwiped\n"
                       "END:VEVENT\nEND:VCALENDAR\n",
                       kNow);
    ImportReason refused = noTitle;
    refused.summary = "\x1b[2Jwiped";
    refused.edit = EditOutcome::ControlCharacter;
    EXPECT_EQ(control.reasons, std::vector<ImportReason>{refused});
    EXPECT_EQ(steered.AlarmCount(), 0);
}

// A file in UTF-16 with its byte-order mark reads as the same file in UTF-8; a refusal quotes the
// start of a long summary only.
TEST_F(ICalendarTest, ImportReadsUtf16AndQuotesTheStartOfALongSummary)
{
    const std::string event = "BEGIN:VCALENDAR\nVERSION:2.0\nPRODID:-//test//EN\nBEGIN:VEVENT\nUID:1\n"
                              "SUMMARY:Caf\xC3\xA9 \xF0\x9F\x8E\x89\nDTSTART:20270105T100000\nEND:VEVENT\n"
                              "END:VCALENDAR\n";
    // U+00E9 and U+1F389, a pair of surrogates, in both byte orders.
    const std::u16string units = u"BEGIN:VCALENDAR\nVERSION:2.0\nPRODID:-//test//EN\nBEGIN:VEVENT\nUID:1\n"
                                 u"SUMMARY:Caf\u00E9 \U0001F389\nDTSTART:20270105T100000\nEND:VEVENT\n"
                                 u"END:VCALENDAR\n";
    for (const bool little : {true, false}) {
        std::string bytes = little ? "\xFF\xFE" : "\xFE\xFF";
        for (const char16_t u : units) {
            const char low = static_cast<char>(u & 0xFF), high = static_cast<char>(u >> 8);
            bytes += little ? std::string{low, high} : std::string{high, low};
        }
        AlarmTable utf16, utf8;
        const CalendarImport fromUtf16 = ImportCalendar(utf16, bytes, kNow);
        EXPECT_EQ(fromUtf16.problem, CalendarProblem::None) << little;
        EXPECT_EQ(fromUtf16.added, 1) << little;
        ImportCalendar(utf8, event, kNow);
        ASSERT_EQ(utf16.AlarmCount(), 1);
        EXPECT_EQ(Fields(utf16.AlarmAt(0)), Fields(utf8.AlarmAt(0)));
        // Without its mark the same file is refused as what it is, and nothing is added.
        AlarmTable unmarked;
        const CalendarImport withoutMark = ImportCalendar(unmarked, bytes.substr(2), kNow);
        EXPECT_EQ(withoutMark.problem, CalendarProblem::Utf16WithoutMark) << little;
        EXPECT_EQ(unmarked.AlarmCount(), 0) << little;
    }

    AlarmTable t;
    const std::string longSummary(15000, 'x');
    const CalendarImport refused = ImportCalendar(
        t,
        "BEGIN:VCALENDAR\nVERSION:2.0\nPRODID:-//test//EN\nBEGIN:VEVENT\nUID:1\nSUMMARY:" + longSummary +
            "\nEND:VEVENT\nEND:VCALENDAR\n",
        kNow);
    ASSERT_EQ(refused.reasons.size(), 1u);
    EXPECT_EQ(refused.reasons[0].summary, std::string(57, 'x') + "...");

    using namespace std::string_literals;
    // A NUL elsewhere, or NULs between bytes that are no calendar, is still a NUL byte.
    const std::string nulByte[] = {
        "BEGIN:VCALENDAR\nSUMMARY:A\0B\nEND:VCALENDAR\n"s,
        "B\0E\0G\0I\0N\0:\0V\0C\0A\0R\0D\0\n\0E\0N\0D\0:\0V\0C\0A\0R\0D\0\n\0"s,
        std::string(64, '\0'),
    };
    for (const std::string& text : nulByte)
        EXPECT_EQ(ImportCalendar(t, text, kNow).problem, CalendarProblem::NulByte) << text.size();
}

TEST_F(ICalendarTest, ImportReadsAZoneTheFileDefines)
{
    // As some calendar programs write it: a zone of their own name, not in any database.
    const CalendarImport import =
        ImportCalendar(table,
                       "BEGIN:VCALENDAR\nVERSION:2.0\nBEGIN:VTIMEZONE\nTZID:Our Office\n"
                       "BEGIN:STANDARD\nDTSTART:19700101T000000\nTZOFFSETFROM:-0500\n"
                       "TZOFFSETTO:-0500\nEND:STANDARD\nEND:VTIMEZONE\nBEGIN:VEVENT\n"
                       "SUMMARY:Call\nDTSTART;TZID=Our Office:20270105T090000\nEND:VEVENT\n"
                       "END:VCALENDAR\n",
                       kNow);
    EXPECT_EQ(import, (CalendarImport{1, 0, 0, {}, CalendarProblem::None}));
    ASSERT_EQ(table.AlarmCount(), 1);
    EXPECT_EQ(table.AlarmAt(0).time, "15:00:00"); // 14:00 UTC is 15:00 in Berlin
}

TEST_F(ICalendarTest, TheCommandsExportAndImportAndSaveOnce)
{
    using namespace std::string_literals;
    int saves = 0;
    const auto run = [&](const AlarmCommand& c, const std::function<void()>& save) {
        return RunAlarmCommand(table, c, kNow, save, test::EnglishListingWords());
    };
    const auto counted = [&] { ++saves; };
    AlarmCommand import;
    import.kind = AlarmCommand::Kind::ImportIcs;
    import.calendarFile = "cal.ics";
    import.calendarText = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n"
                          "BEGIN:VEVENT\r\nSUMMARY:New\r\nDTSTART:20270105T100000\r\nEND:VEVENT\r\n"
                          "BEGIN:VEVENT\r\nSUMMARY:Old\r\nDTSTART:20200105T100000\r\nEND:VEVENT\r\n"
                          "BEGIN:VEVENT\r\nSUMMARY:Also new\r\nDTSTART:20270106T100000\r\nEND:VEVENT\r\n"
                          "BEGIN:VEVENT\r\nSUMMARY:Odd\r\nDTSTART:20270105T100000\r\n"
                          "RRULE:FREQ=MONTHLY;BYDAY=MO;BYSETPOS=1\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
    const CommandAnswer first = run(import, counted);
    EXPECT_EQ(first.status, kCommandSomeRefused); // Odd was refused
    ImportReason old = Why(ImportReason::Code::InThePast);
    old.summary = "Old";
    old.number = 2;
    ImportReason odd = Why(ImportReason::Code::RuleNotSupported, "", {RuleProblem::Code::Part, "BYSETPOS"});
    odd.refused = true;
    odd.summary = "Odd";
    odd.number = 4;
    EXPECT_EQ(first.imported, (CalendarImport{2, 1, 1, {old, odd}, CalendarProblem::None}));
    EXPECT_EQ(first.out, "");
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(table.titles(), (std::vector<std::string>{"New", "Also new"}));

    // Again: what the list holds already is not added twice, and nothing is saved.
    const CommandAnswer again = run(import, counted);
    ASSERT_TRUE(again.imported);
    EXPECT_EQ((std::vector<int>{again.imported->added, again.imported->skipped, again.imported->refused}),
              (std::vector<int>{0, 3, 1}));
    ImportReason listed = Why(ImportReason::Code::AlreadyListed);
    listed.summary = "New";
    listed.number = 1;
    EXPECT_EQ(again.imported->reasons.at(0), listed);
    EXPECT_EQ(saves, 1);

    // A failed save leaves the list as it was.
    table.RemoveAlarm(1);
    const CommandAnswer failed =
        run(import, [] { throw std::runtime_error("Cannot create file /x/alarm.blv"); });
    EXPECT_EQ(failed.status, kCommandFailed);
    EXPECT_FALSE(failed.imported);
    try {
        std::rethrow_exception(failed.saveError);
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Cannot create file /x/alarm.blv");
    }
    EXPECT_EQ(table.titles(), (std::vector<std::string>{"New"}));

    import.calendarText = "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nSUMMARY:A\0B\r\nDTSTART:20270105T100000\r\n"
                          "END:VEVENT\r\nEND:VCALENDAR\r\n"s;
    CommandAnswer refused;
    refused.status = kCommandUsage;
    refused.problem = {CommandProblem::Code::CalendarNulByte, {"cal.ics"}};
    EXPECT_EQ(run(import, counted), refused);
    import.calendarText.clear();
    for (const char c : std::string_view("BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n"))
        import.calendarText += std::string{c, '\0'};
    refused.problem = {CommandProblem::Code::CalendarUtf16WithoutMark, {"cal.ics"}};
    EXPECT_EQ(run(import, counted), refused);
    EXPECT_EQ(table.titles(), (std::vector<std::string>{"New"}));
    import.calendarText = "BEGIN:VCARD\r\nEND:VCARD\r\n";
    refused.problem = {CommandProblem::Code::NoCalendar, {"cal.ics"}};
    EXPECT_EQ(run(import, counted), refused);

    AlarmCommand exportIcs;
    exportIcs.kind = AlarmCommand::Kind::ExportIcs;
    SetZone("Europe/Berlin");
    const CommandAnswer exported = run(exportIcs, counted);
    EXPECT_EQ(exported.status, kCommandDone);
    EXPECT_EQ(exported.out.rfind("BEGIN:VCALENDAR\r\n", 0), 0u);
    EXPECT_THAT(exported.out, HasSubstr("DTSTART;TZID=Europe/Berlin:20270105T100000\r\n"));
    EXPECT_EQ(saves, 1);
}

TEST_F(ICalendarTest, TheSystemZoneComesFromTzFirst)
{
    const struct
    {
        const char* tz;
        const char* name;
    } cases[] = {
        {"Europe/Berlin", "Europe/Berlin"},
        {":America/New_York", "America/New_York"},
        {"/usr/share/zoneinfo/Asia/Tokyo", "Asia/Tokyo"},
        {"", "UTC"}, // as the C library reads it
    };
    for (const auto& c : cases) {
        SetZone(c.tz);
        EXPECT_EQ(SystemTimeZoneName(), c.name);
    }
    // A POSIX rule names no zone of the database: the export says so and writes floating times.
    SetZone("CET-1CEST,M3.5.0,M10.5.0/3");
    table.AppendAlarm("a", "b", "2027-01-05", "10:00:00", "2", "0");
    const CalendarExport calendar = ExportCalendar(table, SystemTimeZoneName());
    EXPECT_THAT(calendar.text, HasSubstr("\r\nDTSTART:20270105T100000\r\n"));
    EXPECT_EQ(calendar.notes, (std::vector<ExportNote>{
                                  {ExportNote::Code::ZoneUnknown, 0, "", "CET-1CEST,M3.5.0,M10.5.0/3"}}));
}

} // namespace
} // namespace belvarin
