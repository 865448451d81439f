#include "alarms/commands/AlarmCommand.h"
#include "alarms/Errors.h"
#include "alarms/commands/AlarmListing.h"
#include "alarms/commands/CommandMoment.h"
#include "alarms/repeats/StoredRepeat.h"
#include "alarms/table/AlarmKey.h"
#include "alarms/table/AlarmTable.h"
#include "alarms/time/TextFormats.h"
#include "support/CommandAnswers.h"
#include "support/Fakes.h"
#include "support/TestFormats.h"
#include "support/TimeZone.h"

#include <gtest/gtest.h>

namespace belvarin {
namespace {

const WallSecond kNow = MakeWallSecond(DayNumber(2026, 12, 24), 9 * 3600 + 30 * 60); // 09:30:00

TEST(AlarmCommandParseTest, DurationsGoodAndBad)
{
    const struct
    {
        const char* text;
        std::optional<WallSecond> seconds;
    } cases[] = {
        {"90s", 90},
        {"10m", 600},
        {"1h30m", 5400},
        {"2h", 7200},
        {"1m30s", 90},
        {"1h0m5s", 3605},
        {"007s", 7},
        {"876000h", WallSecond{876000} * 3600}, // a hundred years
        {"", std::nullopt},
        {"10", std::nullopt}, // no unit
        {"m", std::nullopt},  // no number
        {"0s", std::nullopt}, // now is not later
        {"0h0m", std::nullopt},
        {"30m1h", std::nullopt}, // units out of order
        {"1m1m", std::nullopt},  // a unit twice
        {"10x", std::nullopt},
        {"-5m", std::nullopt},
        {"+5m", std::nullopt},
        {" 5m", std::nullopt},
        {"5m ", std::nullopt},
        {"1d", std::nullopt},
        {"1.5h", std::nullopt},
        {"1000000h", std::nullopt},    // past a hundred years
        {"9999999999s", std::nullopt}, // more digits than a number holds here
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseDuration(c.text), c.seconds) << "'" << c.text << "'";
}

TEST(AlarmCommandParseTest, MomentsGoodAndBad)
{
    const int today = DayNumber(2026, 12, 24);
    const struct
    {
        const char* text;
        std::optional<WallSecond> moment;
    } cases[] = {
        {"2027-01-01 08:00", MakeWallSecond(DayNumber(2027, 1, 1), 8 * 3600)},
        {"2027-01-01 08:00:59", MakeWallSecond(DayNumber(2027, 1, 1), 8 * 3600 + 59)},
        {"2028-02-29 23:59:59", MakeWallSecond(DayNumber(2028, 2, 29), 86399)},
        {"2020-01-01 08:00",
         MakeWallSecond(DayNumber(2020, 1, 1), 8 * 3600)}, // past: the edit rules refuse it
        // A time alone is the next such moment: later today, or tomorrow when it has passed or is now.
        {"09:30:01", MakeWallSecond(today, 9 * 3600 + 30 * 60 + 1)},
        {"23:00", MakeWallSecond(today, 23 * 3600)},
        {"9:45", MakeWallSecond(today, 9 * 3600 + 45 * 60)},
        {"09:30", MakeWallSecond(today + 1, 9 * 3600 + 30 * 60)},
        {"00:00", MakeWallSecond(today + 1, 0)},
        {"2027-02-29 08:00", std::nullopt}, // no such day
        {"2027-13-01 08:00", std::nullopt},
        {"2027-1-01 08:00", std::nullopt},
        {"27-01-01 08:00", std::nullopt},
        {"2027-01-01", std::nullopt}, // no time
        {"2027-01-01T08:00", std::nullopt},
        {"2027-01-01  08:00", std::nullopt},
        {"24:00", std::nullopt},
        {"12:60", std::nullopt},
        {"12:00:60", std::nullopt},
        {"12", std::nullopt},
        {"12:5", std::nullopt},
        {"123:00", std::nullopt},
        {"12:00:", std::nullopt},
        {"12:00pm", std::nullopt},
        {"", std::nullopt},
        {"tomorrow", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseWhen(c.text, kNow), c.moment) << "'" << c.text << "'";
}

class AlarmCommandTest : public ::testing::Test
{
protected:
    test::ScopedTimeZone utc{"UTC"};

    CommandAnswer Run(const AlarmCommand& c)
    {
        return RunAlarmCommand(
            table, c, kNow, [this] { ++saves; }, test::EnglishListingWords());
    }

    static CommandAnswer Listed(std::string out, std::optional<ActedAlarm> alarm = std::nullopt,
                                std::vector<ListedAlarm> alarms = {})
    {
        CommandAnswer answer;
        answer.out = std::move(out);
        answer.alarm = std::move(alarm);
        answer.alarms = std::move(alarms);
        return answer;
    }

    static CommandAnswer Refused(CommandProblem problem)
    {
        CommandAnswer answer;
        answer.status = kCommandUsage;
        answer.problem = std::move(problem);
        return answer;
    }

    static CommandProblem EditRefused(EditOutcome outcome) { return {Code::Edit, {}, outcome}; }

    using Code = CommandProblem::Code;

    static AlarmCommand Add(std::string title, std::string message, std::string in)
    {
        AlarmCommand c;
        c.kind = AlarmCommand::Kind::Add;
        c.title = std::move(title);
        c.message = std::move(message);
        c.in = std::move(in);
        return c;
    }

    AlarmTable table{kDottedFormats};
    int saves = 0;
    const ListingWords words = test::EnglishListingWords();
};

TEST_F(AlarmCommandTest, AddStoresWhatTheEditorStoresSavesAndPrintsTheNewLine)
{
    AlarmCommand c = Add("Tea", "kettle\non", "1h30m");
    c.sound = true;
    const CommandAnswer r = Run(c);
    ASSERT_EQ(table.AlarmCount(), 1);
    EXPECT_EQ(r, Listed("1\t2026-12-24 11:00:00\t[2]\tsound\tTea\tkettle\\non\t" + AlarmKey(table, 0) + "\n",
                        ActedAlarm{1, AlarmKey(table, 0), "Tea"},
                        {{AlarmKey(table, 0), "Tea", "kettle\non", "2026-12-24T11:00:00", "2", "[2]", true,
                          true}}));
    const AlarmTable::Alarm a = table.AlarmAt(0);
    EXPECT_EQ(a.title, "Tea");
    EXPECT_EQ(a.message, "kettle\x0Bon");
    EXPECT_EQ(a.date, "24.12.2026");
    EXPECT_EQ(a.time, "11:00:00");
    EXPECT_EQ(a.periodicity, "2");
    EXPECT_EQ(a.sound, "1");
    EXPECT_EQ(saves, 1);

    AlarmCommand weekly = Add("W", "m", "");
    weekly.at = "08:00";
    weekly.periodicity = Periodicity::Weekly;
    EXPECT_EQ(Run(weekly).status, 0);
    EXPECT_EQ(table.AlarmAt(1).date, "25.12.2026");
    EXPECT_EQ(table.AlarmAt(1).periodicity, "1");
    EXPECT_EQ(table.AlarmAt(1).sound, "0");
}

TEST_F(AlarmCommandTest, RefusalsChangeNothingAndSaveNothing)
{
    AlarmCommand past = Add("", "", "");
    past.at = "2026-12-24 09:30:00"; // now is not after now
    AlarmCommand badAt = Add("t", "m", "");
    badAt.at = "25:00";
    AlarmCommand deleteZero;
    deleteZero.kind = AlarmCommand::Kind::Delete;
    AlarmCommand deleteTwo = deleteZero;
    deleteTwo.row = 2;
    AlarmCommand bothMoments = Add("t", "m", "1m");
    bothMoments.at = "10:00";
    AlarmCommand deleteByKey = deleteZero;
    deleteByKey.key = "bcdfghjk";
    const struct
    {
        AlarmCommand command;
        CommandProblem problem;
    } cases[] = {
        {past, EditRefused(EditOutcome::Passed)},
        {Add("", "m", "1m"), EditRefused(EditOutcome::NoTitle)},
        {Add("t", "", "1m"), EditRefused(EditOutcome::NoMessage)},
        {Add("t", "m", "1"), {Code::NoDuration, {"1"}}},
        {Add("t", "m", "0s"), {Code::NoDuration, {"0s"}}},
        {bothMoments, {Code::AtAndIn}},
        // What the socket may carry and no alarm file can hold.
        {Add(std::string("a\0b", 3), "m", "1m"), EditRefused(EditOutcome::NulCharacter)},
        {Add("t", std::string("\0", 1), "1m"), EditRefused(EditOutcome::NulCharacter)},
        {Add("a\rb", "m", "1m"), EditRefused(EditOutcome::LineBreakInTitle)},
        {Add("\x1b[2J", "m", "1m"), EditRefused(EditOutcome::ControlCharacter)},
        {Add("t", "\x1b]0;owned\x07", "1m"), EditRefused(EditOutcome::ControlCharacter)},
        {deleteByKey, {Code::NoAlarmWithKey, {"bcdfghjk"}}},
        {badAt, {Code::NoMoment, {"25:00"}}},
        // The editor's limits, counted in characters: thirty "ä" are 60 bytes and still fit.
        {Add(std::string(31, 'x'), "m", "1m"), EditRefused(EditOutcome::TitleTooLong)},
        {Add("t", std::string(231, 'x'), "1m"), EditRefused(EditOutcome::MessageTooLong)},
        {deleteZero, {Code::RowBelowOne, {"0"}}},
        {deleteTwo, {Code::RowPastList, {"2", "0"}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Run(c.command), Refused(c.problem));
        EXPECT_EQ(table.AlarmCount(), 0);
    }
    EXPECT_EQ(saves, 0);

    std::string thirty;
    for (int i = 0; i < 30; ++i)
        thirty += "\xC3\xA4";
    EXPECT_EQ(Run(Add(thirty, std::string(230, 'x'), "1m")).status, 0);
}

TEST_F(AlarmCommandTest, DeleteRemovesTheListedRowAndAFailedSaveSaysSo)
{
    Run(Add("a", "1", "1m"));
    Run(Add("b", "2", "2m"));
    Run(Add("c", "3", "3m"));
    AlarmCommand del;
    del.kind = AlarmCommand::Kind::Delete;
    del.row = 2;
    const std::string bKey = AlarmKey(table, 1);
    EXPECT_EQ(Run(del),
              Listed("2\t2026-12-24 09:32:00\t[2]\tsilent\tb\t2\t" + bKey + "\n", ActedAlarm{2, bKey, "b"},
                     {{bKey, "b", "2", "2026-12-24T09:32:00", "2", "[2]", false, true}}));
    EXPECT_EQ(table.titles(), (std::vector<std::string>{"a", "c"}));

    // By key: the alarm with it, wherever it stands now.
    Run(Add("d", "4", "4m"));
    const std::string dKey = AlarmKey(table, 2);
    table.RemoveAlarm(0); // "a" fired meanwhile
    AlarmCommand byKey;
    byKey.kind = AlarmCommand::Kind::Delete;
    byKey.key = dKey;
    EXPECT_EQ(Run(byKey).status, 0);
    EXPECT_EQ(table.titles(), (std::vector<std::string>{"c"}));
    EXPECT_EQ(Run(byKey), Refused({Code::NoAlarmWithKey, {dKey}}));
}

// A command answered 1 has done nothing, so that a script that tries again does it once.
TEST_F(AlarmCommandTest, AFailedSaveSaysSoAndLeavesTheTableAsItWas)
{
    test::PlainRowList rows;
    table.ShowRowsIn(&rows);
    Run(Add("a", "1", "1m"));
    Run(Add("b", "2", "2m"));
    Run(Add("c", "3", "3m"));
    const AlarmTable before = table;
    const std::vector<std::string> rowsBefore = rows.rows;
    const std::uint64_t idOfB = table.IdAt(1);
    const auto failing = [] { RaiseError(ErrorCode::CannotCreateFile, "/x/alarm.blv"); };
    AlarmCommand byRow;
    byRow.kind = AlarmCommand::Kind::Delete;
    byRow.row = 2;
    AlarmCommand byKey = byRow;
    byKey.key = AlarmKey(table, 0);
    for (const AlarmCommand& c : {Add("d", "4", "4m"), byRow, byKey}) {
        const CommandAnswer failed = RunAlarmCommand(table, c, kNow, failing, test::EnglishListingWords());
        EXPECT_EQ(failed.status, kCommandFailed);
        EXPECT_EQ(failed.out, "");
        try {
            std::rethrow_exception(failed.saveError);
        } catch (const BelvarinError& e) {
            // What the save raised, whole: the command line says it in words.
            EXPECT_NE(std::string(e.what()).find("/x/alarm.blv"), std::string::npos) << e.what();
        }
        for (int column = AlarmTable::Title; column <= AlarmTable::Sound; ++column)
            EXPECT_EQ(table.Field(1, AlarmTable::Column(column)),
                      before.Field(1, AlarmTable::Column(column)));
        EXPECT_EQ(table.titles(), before.titles());
        EXPECT_EQ(table.dates(), before.dates());
        EXPECT_EQ(rows.rows, rowsBefore);
        EXPECT_EQ(table.IdAt(1), idOfB) << "put back as the same alarm, for the scheduler and the editor";
    }
}

// A save whose write ends later keeps the undo; changes made before the write fails stay.
TEST_F(AlarmCommandTest, AnUndoKeptForAWriteThatFailsLaterPutsBackOnlyTheCommandsChange)
{
    AlarmCommand deleteC;
    deleteC.kind = AlarmCommand::Kind::Delete;
    deleteC.row = 3;
    AlarmCommand offR;
    offR.kind = AlarmCommand::Kind::Off;
    offR.row = 4;
    const struct
    {
        const char* name;
        AlarmCommand command;
        std::vector<std::string> titles; // after the undo, "a" removed meanwhile
    } cases[] = {
        {"add", Add("d", "4", "4m"), {"b", "c", "r"}},
        {"delete", deleteC, {"b", "c", "r"}},
        {"off", offR, {"b", "c", "r"}},
    };
    for (const auto& c : cases) {
        table = AlarmTable(kDottedFormats);
        Run(Add("a", "1", "1m"));
        Run(Add("b", "2", "2m"));
        Run(Add("c", "3", "3m"));
        table.AppendAlarm("r", "m", "25.12.2026", "10:00:00", "0", "1");
        const AlarmTable before = table;
        std::function<void()> undo;
        const CommandAnswer answer = RunAlarmCommand(
            table, c.command, kNow,
            LaterSave([&undo](std::function<void()> kept) { undo = std::move(kept); }), words);
        ASSERT_EQ(answer.status, kCommandDone) << c.name;
        ASSERT_TRUE(undo) << c.name;
        table.RemoveAlarm(table.IndexOfId(before.IdAt(0))); // a change of the user's meanwhile
        undo();
        EXPECT_EQ(table.titles(), c.titles) << c.name;
        for (int i = 1; i < before.AlarmCount(); ++i) {
            const int now = table.IndexOfId(before.IdAt(i));
            ASSERT_GE(now, 0) << c.name << i;
            for (int column = AlarmTable::Title; column <= AlarmTable::Sound; ++column)
                EXPECT_EQ(table.Field(now, AlarmTable::Column(column)),
                          before.Field(i, AlarmTable::Column(column)))
                    << c.name << i;
        }
    }
}

TEST_F(AlarmCommandTest, ADurationIsRealTimeAcrossAChangeOfSummerTime)
{
    ASSERT_TRUE(test::ScopedTimeZone::Installed("Europe/Berlin")) << "the tzdata package is missing";
    test::ScopedTimeZone berlin("Europe/Berlin");
    // 01:55 on the night Berlin's clocks go from 02:00 to 03:00.
    const WallSecond night = MakeWallSecond(DayNumber(2027, 3, 28), 1 * 3600 + 55 * 60);
    EXPECT_EQ(RunAlarmCommand(
                  table, Add("t", "m", "10m"), night, [] {}, test::EnglishListingWords())
                  .status,
              0);
    EXPECT_EQ(table.AlarmAt(0).date, "28.03.2027");
    EXPECT_EQ(table.AlarmAt(0).time, "03:05:00");
}

// The hour the clocks go through twice: Berlin 02:00-03:00 on 31 October 2027, New York 01:00-02:00
// on 7 November 2027. A duration counts from the pass now is in; a moment in the second pass says so.
TEST_F(AlarmCommandTest, ADurationCountsFromThePassOfTheRepeatedHourNowIsIn)
{
    const struct
    {
        const char* zone;
        unsigned month, day;
        int hour, minute, second;
        bool laterPass;
        const char* in;
        const char* time;
        const char* periodicity;
        const char* listed; // the moment as --list shows it, with the pass's offset in that hour
    } cases[] = {
        {"Europe/Berlin", 10, 31, 2, 55, 0, false, "10m", "02:05:00", "+2", "\t2027-10-31 02:05:00 +01:00\t"},
        {"Europe/Berlin", 10, 31, 2, 49, 45, false, "1h40m", "03:29:45", "2", "\t2027-10-31 03:29:45\t"},
        {"Europe/Berlin", 10, 31, 1, 50, 0, false, "30m", "02:20:00", "2", "\t2027-10-31 02:20:00 +02:00\t"},
        {"America/New_York", 11, 7, 1, 55, 0, false, "10m", "01:05:00", "+2",
         "\t2027-11-07 01:05:00 -05:00\t"},
        {"America/New_York", 11, 7, 1, 55, 0, false, "1h", "01:55:00", "+2",
         "\t2027-11-07 01:55:00 -05:00\t"},
        {"America/New_York", 11, 7, 1, 55, 0, false, "30m", "01:25:00", "+2",
         "\t2027-11-07 01:25:00 -05:00\t"},
        {"America/New_York", 11, 7, 1, 55, 0, true, "10m", "02:05:00", "2", "\t2027-11-07 02:05:00\t"},
        {"America/New_York", 11, 7, 1, 55, 0, true, "1h", "02:55:00", "2", "\t2027-11-07 02:55:00\t"},
        {"America/New_York", 11, 7, 1, 55, 0, true, "2h", "03:55:00", "2", "\t2027-11-07 03:55:00\t"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(test::ScopedTimeZone::Installed(c.zone)) << "the tzdata package is missing";
        test::ScopedTimeZone zone(c.zone);
        AlarmTable added{kDottedFormats};
        const LocalMoment now{
            MakeWallSecond(DayNumber(2027, c.month, c.day), c.hour * 3600 + c.minute * 60 + c.second),
            c.laterPass};
        const CommandAnswer answer = RunAlarmCommand(
            added, Add("t", "m", c.in), now, [] {}, test::EnglishListingWords());
        ASSERT_EQ(answer.status, 0) << c.zone << " " << c.hour << ":" << c.minute << " + " << c.in;
        EXPECT_EQ(added.AlarmAt(0).time, c.time) << c.zone << " + " << c.in;
        EXPECT_EQ(added.AlarmAt(0).periodicity, c.periodicity) << c.zone << " + " << c.in;
        EXPECT_NE(answer.out.find(c.listed), std::string::npos) << answer.out;
        const std::string json = ListAlarms(added, true, test::EnglishListingWords());
        const std::string listed = c.listed;
        const std::string offset = listed.size() > 22 ? listed.substr(21, 6) : "";
        if (offset.empty())
            EXPECT_EQ(json.find("\"offset\""), std::string::npos) << json;
        else
            EXPECT_NE(json.find("\"offset\": \"" + offset + "\""), std::string::npos) << json;
    }
}

// A repeat whose first occurrence a duration puts in the second pass of the repeated hour says so in
// its line, as a one-off does; the occurrences after it are where the repeat alone puts them.
TEST_F(AlarmCommandTest, ARepeatWhoseFirstOccurrenceIsInTheSecondPassSaysSo)
{
    const struct
    {
        const char* zone;
        unsigned month, day;
        int hour, minute;
        Periodicity code;
        const char* repeat;
        const char* time;
        const char* periodicity;
        const char* listed;
    } cases[] = {
        {"Europe/Berlin", 10, 31, 2, 55, Periodicity::Daily, "", "02:05:00", "+0",
         "\t2027-10-31 02:05:00 +01:00\t"},
        {"Europe/Berlin", 10, 31, 2, 55, Periodicity::Weekly, "", "02:05:00", "+1",
         "\t2027-10-31 02:05:00 +01:00\t"},
        {"Europe/Berlin", 10, 31, 2, 55, Periodicity::DeleteAfterExecute, "every 2 days", "02:05:00",
         "+RRULE:FREQ=DAILY;INTERVAL=2", "\t2027-10-31 02:05:00 +01:00\t"},
        {"America/New_York", 11, 7, 1, 55, Periodicity::Daily, "", "01:05:00", "+0",
         "\t2027-11-07 01:05:00 -05:00\t"},
        {"America/New_York", 11, 7, 1, 55, Periodicity::DeleteAfterExecute, "daily", "01:05:00", "+0",
         "\t2027-11-07 01:05:00 -05:00\t"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(test::ScopedTimeZone::Installed(c.zone)) << "the tzdata package is missing";
        test::ScopedTimeZone zone(c.zone);
        AlarmTable added{kDottedFormats};
        const LocalMoment now{MakeWallSecond(DayNumber(2027, c.month, c.day), c.hour * 3600 + c.minute * 60)};
        AlarmCommand add = Add("t", "m", "10m");
        add.periodicity = c.code;
        add.repeat = c.repeat;
        const CommandAnswer answer = RunAlarmCommand(
            added, add, now, [] {}, test::EnglishListingWords());
        ASSERT_EQ(answer.status, 0) << c.zone << " " << c.periodicity;
        EXPECT_EQ(added.AlarmAt(0).time, c.time) << c.zone << " " << c.periodicity;
        EXPECT_EQ(added.AlarmAt(0).periodicity, c.periodicity) << c.zone;
        EXPECT_NE(answer.out.find(c.listed), std::string::npos) << answer.out;
        // The next occurrence comes from the line without its mark, a whole period on.
        const WallSecond at =
            MakeWallSecond(DayNumber(2027, c.month, c.day), ParseTimeText(c.time, kDottedFormats));
        const auto next = NextStoredOccurrence(c.periodicity, at, at);
        ASSERT_TRUE(next) << c.periodicity;
        EXPECT_EQ(next->periodicityLine, WithLaterPass(c.periodicity, false)) << c.periodicity;
        EXPECT_EQ(next->moment - at, (c.code == Periodicity::Weekly ? 7
                                      : *c.repeat == 'e'            ? 2
                                                                    : 1) *
                                         kSecondsPerDay);
    }
}

TEST_F(AlarmCommandTest, ListShowsEveryFieldAsTextOrJson)
{
    EXPECT_EQ(ListAlarms(table, false, words), "");
    EXPECT_EQ(ListAlarms(table, true, words), "[]\n");
    table.AppendAlarm("Tab\there \\ \"q\"", "two\x0Blines", "25.12.2026", "07:05:09", "0", "1");
    // A record the formats cannot read is listed as stored; bytes that are no UTF-8 stay valid JSON.
    table.AppendAlarm("caf\xC3\xA9 \xFF", "m", "someday", "noon", "x", "0");
    const std::string k1 = AlarmKey(table, 0), k2 = AlarmKey(table, 1);
    EXPECT_EQ(ListAlarms(table, false, words),
              "1\t2026-12-25 07:05:09\t[0]\tsound\tTab\\there \\\\ \"q\"\ttwo\\nlines\t" + k1 +
                  "\n"
                  "2\tsomeday noon\t[x]\tsilent\tcaf\xC3\xA9 \xFF\tm\t" +
                  k2 + "\n");
    EXPECT_EQ(ListAlarms(table, true, words),
              "[\n"
              "  {\"row\": 1, \"key\": \"" +
                  k1 +
                  "\", \"date\": \"2026-12-25\", \"time\": \"07:05:09\", \"periodicity\": \"Daily\", "
                  "\"sound\": true, \"title\": \"Tab\\there \\\\ \\\"q\\\"\", \"message\": \"two\\nlines\", "
                  "\"repeat\": \"0\", \"label\": \"[0]\", \"enabled\": true},\n"
                  "  {\"row\": 2, \"key\": \"" +
                  k2 +
                  "\", \"date\": \"someday\", \"time\": \"noon\", \"periodicity\": \"Delete after "
                  "execute\", "
                  "\"sound\": false, \"title\": \"caf\xC3\xA9 \xEF\xBF\xBD\", \"message\": \"m\", "
                  "\"repeat\": \"x\", \"label\": \"[x]\", \"enabled\": true}\n"
                  "]\n");
    AlarmCommand list;
    list.json = true;
    EXPECT_EQ(Run(list), Listed(ListAlarms(table, true, words, LocalMoment{kNow})));
    // Typed: the moment as ISO text, or as stored when it does not read; the line break as one.
    list.typed = true;
    EXPECT_EQ(Run(list),
              Listed({}, std::nullopt,
                     {{k1, "Tab\there \\ \"q\"", "two\nlines", "2026-12-25T07:05:09", "0", "[0]", true, true},
                      {k2, "caf\xC3\xA9 \xFF", "m", "someday noon", "x", "[x]", false, true}}));
    EXPECT_EQ(saves, 0);
}

// A file edited by hand may hold a NUL: the line goes on past it, and the JSON stays valid.
TEST_F(AlarmCommandTest, ListNeverEndsALineAtANul)
{
    table.AppendAlarm(std::string("a\0b", 3), std::string("m\0", 2), "25.12.2026", "07:05:09", "0", "1");
    const std::string text = ListAlarms(table, false, words);
    EXPECT_EQ(text.find('\0'), std::string::npos);
    EXPECT_NE(text.find("\ta\\0b\tm\\0\t" + AlarmKey(table, 0) + "\n"), std::string::npos) << text;
    const std::string json = ListAlarms(table, true, words);
    EXPECT_EQ(json.find('\0'), std::string::npos);
    EXPECT_NE(json.find("\"title\": \"a\\u0000b\", \"message\": \"m\\u0000\""), std::string::npos) << json;
}

// A file edited by hand may hold terminal controls: the alarm stays, and --list escapes each one so
// that printing the list never clears or retitles the terminal.
TEST_F(AlarmCommandTest, ListEscapesControlCharacters)
{
    const struct
    {
        std::string field, line, json;
    } cases[] = {
        {"\x1b[2J", "\\x1b[2J", "\\u001b[2J"},
        {"bell\x07", "bell\\x07", "bell\\u0007"},
        {"del\x7f", "del\\x7f", "del\\u007f"},
        {"csi\xC2\x9B"
         "2J",
         "csi\\xc2\\x9b2J", "csi\\u009b2J"},
        {"\xC2\x80\xC2\x9F\xC2\xA0", "\\xc2\\x80\\xc2\\x9f\xC2\xA0", "\\u0080\\u009f\xC2\xA0"},
        {"tab\tcr\r\\x1b", "tab\\tcr\\r\\\\x1b",
         "tab\\tcr\\r\\\\x1b"}, // as before; a backslash stays unambiguous
        {"caf\xC3\xA9", "caf\xC3\xA9", "caf\xC3\xA9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        table = AlarmTable(kDottedFormats);
        table.AppendAlarm(c.field, c.field, "25.12.2026", "07:05:09", "0", "1");
        EXPECT_EQ(ListAlarms(table, false, words), "1\t2026-12-25 07:05:09\t[0]\tsound\t" + c.line + "\t" +
                                                       c.line + "\t" + AlarmKey(table, 0) + "\n");
        const std::string json = ListAlarms(table, true, words);
        EXPECT_NE(json.find("\"title\": \"" + c.json + "\", \"message\": \"" + c.json + "\""),
                  std::string::npos)
            << json;
    }
}

TEST_F(AlarmCommandTest, RepeatsGoToTheirFirstOccurrenceAtOrAfterTheMomentAsked)
{
    // Thursday 24.12.2026 09:30.
    struct Case
    {
        const char* at;
        const char* repeat;
        const char* until;
        const char* line; // the stored periodicity line
        const char* listed;
        CommandProblem problem = {};
    };
    const Case cases[] = {
        {"07:00", "weekdays", "", "RRULE:FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR",
         "2026-12-25 07:00:00\t[RRULE:FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR]"},
        {"10:00", "weekdays", "", "RRULE:FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR",
         "2026-12-24 10:00:00\t[RRULE:FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR]"},
        {"10:00", "weekends", "2027-01-31", "RRULE:FREQ=WEEKLY;BYDAY=SA,SU;UNTIL=20270131",
         "2026-12-26 10:00:00\t[RRULE:FREQ=WEEKLY;BYDAY=SA,SU;UNTIL=20270131]"},
        {"08:00", "daily", "", "0", "2026-12-25 08:00:00\t[0]"},
        {"2027-01-15 08:00", "RRULE:FREQ=MONTHLY;BYMONTHDAY=-1", "", "RRULE:FREQ=MONTHLY;BYMONTHDAY=-1",
         "2027-01-31 08:00:00\t[RRULE:FREQ=MONTHLY;BYMONTHDAY=-1]"},
        {"08:00", "every 2 weeks", "", "RRULE:FREQ=WEEKLY;INTERVAL=2",
         "2026-12-25 08:00:00\t[RRULE:FREQ=WEEKLY;INTERVAL=2]"},
        // COUNT in the months named, from the moment asked, as python-dateutil counts it.
        {"2027-01-04 07:00", "FREQ=YEARLY;BYMONTH=2;COUNT=3", "",
         "RRULE:FREQ=YEARLY;BYMONTH=2;UNTIL=20290204",
         "2027-02-04 07:00:00\t[RRULE:FREQ=YEARLY;BYMONTH=2;UNTIL=20290204]"},
        {"2027-02-12 07:00", "FREQ=MONTHLY;BYMONTH=2;COUNT=3", "",
         "RRULE:FREQ=MONTHLY;BYMONTH=2;UNTIL=20290212",
         "2027-02-12 07:00:00\t[RRULE:FREQ=MONTHLY;BYMONTH=2;UNTIL=20290212]"},
        {"08:00", "mon,wed", "2026-12-27", "", "", {Code::NoOccurrence, {"2026-12-25"}}},
        {"08:00", "sometimes", "", "", "", {Code::NoRepeat, {"sometimes"}}},
        {"08:00", "weekly", "2026-02-30", "", "", {Code::NoUntilDate, {"2026-02-30"}}},
    };
    for (const Case& c : cases) {
        AlarmCommand add = Add("repeat", "m", "");
        add.at = c.at;
        add.repeat = c.repeat;
        add.until = c.until;
        const int before = table.AlarmCount();
        const CommandAnswer r = Run(add);
        if (c.listed[0] == '\0') {
            EXPECT_EQ(r, Refused(c.problem)) << c.repeat;
            EXPECT_EQ(table.AlarmCount(), before);
            continue;
        }
        ASSERT_EQ(r.status, kCommandDone) << c.repeat;
        EXPECT_EQ(table.periodicities().back(), c.line) << c.repeat;
        EXPECT_NE(r.out.find(c.listed), std::string::npos) << r.out;
    }
    AlarmCommand both = Add("x", "m", "1m");
    both.periodicity = Periodicity::Daily;
    both.repeat = "weekdays";
    EXPECT_EQ(Run(both), Refused({Code::RepeatWithDailyOrWeekly}));
    AlarmCommand untilAlone = Add("x", "m", "1m");
    untilAlone.until = "2027-01-01";
    EXPECT_EQ(Run(untilAlone), Refused({Code::UntilWithoutRepeat}));
}

TEST_F(AlarmCommandTest, SkipOffAndOnChangeTheListedRow)
{
    table.AppendAlarm("weekdays", "m", "24.12.2026", "10:00:00", "RRULE:FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR",
                      "0");
    table.AppendAlarm("once", "m", "24.12.2026", "10:00:00", "2", "0");
    table.AppendAlarm("last", "m", "24.12.2026", "10:00:00", "RRULE:FREQ=DAILY;UNTIL=20261224", "0");
    table.AppendAlarm("daily", "m", "20.12.2026", "08:00:00", "off:0", "0");
    table.AppendAlarm("year 9999", "m", "31.12.9999", "08:00:00", "0", "0");
    const auto command = [](AlarmCommand::Kind kind, int row) {
        AlarmCommand c;
        c.kind = kind;
        c.row = row;
        return c;
    };
    // The listed line without its last field, the key.
    const auto listed = [](const CommandAnswer& r) {
        EXPECT_EQ(r.status, kCommandDone);
        const std::string& out = r.out;
        const std::size_t tab = out.rfind('\t');
        return tab == std::string::npos ? out : out.substr(0, tab) + "\n";
    };
    using K = AlarmCommand::Kind;
    EXPECT_EQ(listed(Run(command(K::Skip, 1))),
              "1\t2026-12-25 10:00:00\t[RRULE:FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR]\tsilent\tweekdays\tm\n");
    EXPECT_EQ(listed(Run(command(K::Skip, 1))),
              "1\t2026-12-28 10:00:00\t[RRULE:FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR]\tsilent\tweekdays\tm\n");
    EXPECT_EQ(Run(command(K::Skip, 2)), Refused({Code::NoRepeatToSkip, {"2"}}));
    EXPECT_EQ(listed(Run(command(K::Off, 1))),
              "1\t2026-12-28 10:00:00\t[off:RRULE:FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR]\tsilent\tweekdays\tm\n");
    EXPECT_EQ(table.periodicities()[0], "off:RRULE:FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR");
    EXPECT_EQ(listed(Run(command(K::On, 1))),
              "1\t2026-12-28 10:00:00\t[RRULE:FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR]\tsilent\tweekdays\tm\n");
    // Turned on after its moment passed: on to its next occurrence after now.
    EXPECT_EQ(listed(Run(command(K::On, 4))), "4\t2026-12-25 08:00:00\t[0]\tsilent\tdaily\tm\n");
    EXPECT_EQ(saves, 5);
    // Skipping the last occurrence removes the alarm, as firing it would.
    EXPECT_EQ(listed(Run(command(K::Skip, 3))),
              "3\t2026-12-24 10:00:00\t[RRULE:FREQ=DAILY;UNTIL=20261224]\tsilent\tlast\tm\n");
    EXPECT_EQ(table.titles(), (std::vector<std::string>{"weekdays", "once", "daily", "year 9999"}));
    // Past 9999-12-31 the file has no date: the repeat ends there.
    EXPECT_EQ(listed(Run(command(K::Skip, 4))), "4\t9999-12-31 08:00:00\t[0]\tsilent\tyear 9999\tm\n");
    EXPECT_EQ(table.titles(), (std::vector<std::string>{"weekdays", "once", "daily"}));
    EXPECT_EQ(Run(command(K::Off, 9)), Refused({Code::RowPastList, {"9", "3"}}));
    EXPECT_EQ(Run(command(K::On, 0)).status, kCommandUsage);
}

// With no program running, nothing moves an alarm whose moment passed: the listing says it was
// missed (the catch-up at the program's start moves it on and tells of it), and skip, off and on
// count from now.
TEST_F(AlarmCommandTest, AnAlarmWhoseMomentPassedIsListedAsMissedAndSkipCountsFromNow)
{
    // Now is Thursday 24.12.2026 09:30:00.
    table.AppendAlarm("daily", "m", "19.12.2026", "09:00:00", "0", "0");
    table.AppendAlarm("ahead", "m", "30.12.2026", "09:00:00", "1", "0");
    table.AppendAlarm("paused", "m", "19.12.2026", "09:00:00", "off:0", "0");
    table.AppendAlarm("now", "m", "24.12.2026", "09:30:00", "2", "0");
    table.AppendAlarm("in a second", "m", "24.12.2026", "09:30:01", "2", "0");
    table.AppendAlarm("weekly", "m", "10.12.2026", "10:00:00", "1", "0");
    table.AppendAlarm("weekdays", "m", "18.12.2026", "07:00:00", "RRULE:FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR",
                      "0");
    const bool missed[] = {true, false, false, true, false, true, true};
    AlarmCommand list;
    const std::string text = Run(list).out;
    list.json = true;
    const std::string json = Run(list).out;
    std::size_t at = 0, jsonAt = 0;
    for (int i = 0; i < table.AlarmCount(); ++i) {
        SCOPED_TRACE(table.titles()[i]);
        const std::size_t end = text.find('\n', at);
        const std::string line = text.substr(at, end - at);
        at = end + 1;
        EXPECT_EQ(line.ends_with(AlarmKey(table, i) + "\tmissed"), missed[i]) << line;
        EXPECT_TRUE(line.ends_with(AlarmKey(table, i) + (missed[i] ? "\tmissed" : ""))) << line;
        jsonAt = json.find("\"missed\": ", jsonAt) + 10;
        EXPECT_EQ(json.substr(jsonAt, 4) == "true", missed[i]) << json;
    }

    const auto command = [](AlarmCommand::Kind kind, int row) {
        AlarmCommand c;
        c.kind = kind;
        c.row = row;
        return c;
    };
    using K = AlarmCommand::Kind;
    // Skip: the next time after now, never another past date (20.12, 17.12, 21.12).
    EXPECT_EQ(Run(command(K::Skip, 1)).status, kCommandDone);
    EXPECT_EQ(table.AlarmAt(0).date, "25.12.2026");
    EXPECT_EQ(Run(command(K::Skip, 6)).status, kCommandDone);
    EXPECT_EQ(table.AlarmAt(5).date, "24.12.2026") << "10:00 today is after now";
    EXPECT_EQ(Run(command(K::Skip, 7)).status, kCommandDone);
    EXPECT_EQ(table.AlarmAt(6).date, "25.12.2026");
    EXPECT_EQ(table.AlarmAt(6).time, "07:00:00");
    // Skip on an alarm ahead still skips that next time.
    EXPECT_EQ(Run(command(K::Skip, 2)).status, kCommandDone);
    EXPECT_EQ(table.AlarmAt(1).date, "06.01.2027");
    // Off keeps its place; it is no longer missed. On counts from now.
    table.AppendAlarm("late", "m", "19.12.2026", "09:00:00", "0", "0");
    const CommandAnswer off = Run(command(K::Off, 8));
    EXPECT_EQ(off.status, kCommandDone);
    EXPECT_EQ(table.AlarmAt(7).date, "19.12.2026");
    EXPECT_FALSE(off.out.ends_with("\tmissed\n")) << off.out;
    const CommandAnswer on = Run(command(K::On, 8));
    EXPECT_EQ(table.AlarmAt(7).date, "25.12.2026");
    EXPECT_FALSE(on.out.ends_with("\tmissed\n")) << on.out;
}

// A script keeps an alarm's key across --off and --on, whatever its repeat; an alarm stored as off
// has the key it has when on.
TEST_F(AlarmCommandTest, OffAndOnKeepTheKey)
{
    const char* const repeats[] = {"0", "1", "2", "RRULE:FREQ=MONTHLY;BYMONTHDAY=-1", "7"};
    for (const char* repeat : repeats)
        table.AppendAlarm(std::string("t") + repeat, "m", "28.12.2026", "10:00:00", repeat, "0");
    using K = AlarmCommand::Kind;
    for (int i = 0; i < table.AlarmCount(); ++i) {
        SCOPED_TRACE(table.periodicities()[i]);
        const std::string key = AlarmKey(table, i);
        for (const K kind : {K::Off, K::On, K::Off}) {
            AlarmCommand c;
            c.kind = kind;
            c.key = key;
            EXPECT_EQ(Run(c).status, kCommandDone) << (kind == K::Off ? "off" : "on");
            EXPECT_EQ(AlarmKey(table, i), key);
        }
        EXPECT_EQ(table.periodicities()[i], std::string("off:") + repeats[i]) << "stored as before";
    }
}

// --import-ics's status tells a script whether every event came in, without reading the report.
TEST_F(AlarmCommandTest, AnImportWithRefusedEventsHasAStatusOfItsOwn)
{
    const auto calendar = [](std::string events) {
        return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n" + events + "END:VCALENDAR\r\n";
    };
    const std::string good = "BEGIN:VEVENT\r\nSUMMARY:Good\r\nDTSTART:20270105T100000\r\nEND:VEVENT\r\n";
    const std::string past = "BEGIN:VEVENT\r\nSUMMARY:Past\r\nDTSTART:20201201T080000\r\nEND:VEVENT\r\n";
    const std::string odd =
        "BEGIN:VEVENT\r\nSUMMARY:Odd\r\nDTSTART:20270105T100000\r\nRRULE:FREQ=HOURLY\r\nEND:VEVENT\r\n";
    const struct
    {
        std::string text;
        int status, added;
    } cases[] = {
        {calendar(good), kCommandDone, 1},
        {calendar(good + past), kCommandDone, 1}, // a skipped event is no refusal
        {calendar(good + odd), kCommandSomeRefused, 1},
        {calendar(odd), kCommandSomeRefused, 0},
        {"no calendar", kCommandUsage, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        table = AlarmTable{kDottedFormats};
        AlarmCommand import;
        import.kind = AlarmCommand::Kind::ImportIcs;
        import.calendarFile = "a.ics";
        import.calendarText = c.text;
        const CommandAnswer answer = Run(import);
        EXPECT_EQ(answer.status, c.status);
        EXPECT_EQ(table.AlarmCount(), c.added);
    }
}

} // namespace
} // namespace belvarin
