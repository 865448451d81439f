#include "alarms/table/AlarmEdit.h"
#include "alarms/table/AlarmTable.h"
#include "alarms/time/TextFormats.h"
#include "support/Fakes.h"
#include "support/TestFormats.h"
#include "support/TimeZone.h"

#include <gtest/gtest.h>

#include <functional>

namespace belvarin {
namespace {

class AlarmEditTest : public ::testing::Test
{
protected:
    void SetUp() override { table.ShowRowsIn(&rows); }

    AlarmInput Input(const std::string& title, int secondsFromNow = 60)
    {
        AlarmInput in;
        in.title = title;
        in.message = "m";
        in.day = DayOf(now + secondsFromNow);
        in.secondOfDay = SecondOfDay(now + secondsFromNow);
        return in;
    }

    const WallSecond now = MakeWallSecond(DayNumber(2026, 12, 24), 9 * 3600);
    AlarmTable table{kDottedFormats};
    test::PlainRowList rows;
};

TEST_F(AlarmEditTest, RefusesInTheEditorsOrderAndStoresNothing)
{
    AlarmInput past = Input("", 0);
    past.message.clear();
    EXPECT_EQ(StoreAlarmInput(table, past, std::nullopt, now).outcome, EditOutcome::Passed);
    AlarmInput noTitle = Input("", 1);
    noTitle.message.clear();
    EXPECT_EQ(StoreAlarmInput(table, noTitle, std::nullopt, now).outcome, EditOutcome::NoTitle);
    AlarmInput noMessage = Input("t", 1);
    noMessage.message.clear();
    EXPECT_EQ(StoreAlarmInput(table, noMessage, std::nullopt, now).outcome, EditOutcome::NoMessage);
    EXPECT_EQ(table.AlarmCount(), 0);
}

// Whatever path an alarm comes by: a NUL cuts a field short for every C string reader of the file,
// and a line break in a title splits its record in two.
TEST_F(AlarmEditTest, RefusesNulAnywhereAndLineBreaksInTheTitle)
{
    using namespace std::string_literals;
    const struct
    {
        std::string title, message;
        EditOutcome outcome;
    } cases[] = {
        {"a\0b"s, "m", EditOutcome::NulCharacter},
        {"t", "m\0"s, EditOutcome::NulCharacter},
        {"\0"s, "\0"s, EditOutcome::NulCharacter},
        {"two\r\nlines", "m", EditOutcome::LineBreakInTitle},
        {"cr\ronly", "m", EditOutcome::LineBreakInTitle},
        {"lf\n", "m", EditOutcome::LineBreakInTitle},
        {"t", "a message\r\nof two lines", EditOutcome::Added},
    };
    table.AppendAlarm("kept", "m", "30.12.2026", "10:00:00", "0", "0");
    const std::uint64_t target = table.IdAt(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title + "|" + c.message);
        AlarmInput in = Input(c.title);
        in.message = c.message;
        bool before = false;
        EXPECT_EQ(StoreAlarmInput(table, in, std::nullopt, now, [&] { before = true; }).outcome, c.outcome);
        EXPECT_EQ(before, c.outcome == EditOutcome::Added);
        // A modify is held to the same rule.
        EXPECT_EQ(StoreAlarmInput(table, in, target, now).outcome,
                  c.outcome == EditOutcome::Added ? EditOutcome::Replaced : c.outcome);
    }
    EXPECT_EQ(table.titles(), (std::vector<std::string>{"t", "t"}));
}

// A title or message that reaches a terminal (--list, a notification) must not steer it: C0 controls,
// DEL and the C1 controls U+0080-U+009F are refused wherever an alarm comes from, but for the
// message's line breaks. A snooze copies a stored alarm as it is.
TEST_F(AlarmEditTest, RefusesControlCharactersButTheMessagesLineBreaks)
{
    const struct
    {
        std::string title, message;
        EditOutcome outcome;
    } cases[] = {
        {"\x1b[2J", "m", EditOutcome::ControlCharacter},
        {"a\tb", "m", EditOutcome::ControlCharacter},
        {"a\vb", "m", EditOutcome::ControlCharacter}, // a stored line break, but a title is one line
        {"\x01", "m", EditOutcome::ControlCharacter},
        {"del\x7f", "m", EditOutcome::ControlCharacter},
        {"csi\xC2\x9B"
         "2J",
         "m", EditOutcome::ControlCharacter}, // U+009B
        {"t", "\x1b]0;owned\x07", EditOutcome::ControlCharacter},
        {"t", "tab\tbed", EditOutcome::ControlCharacter},
        {"t", "nel\xC2\x85", EditOutcome::ControlCharacter}, // U+0085
        {"t", "\x1f", EditOutcome::ControlCharacter},
        {"t", "one\r\ntwo\nthree\rfour\vfive", EditOutcome::Added},
        // Neighbours of the controls are characters: U+00A0, U+007E, and bytes no UTF-8 reader takes.
        {"\xC2\xA0~ caf\xC3\xA9", "\xE2\x80\xA8 \xC2\xBF", EditOutcome::Added},
        {"latin\xE9", "\x9B lone", EditOutcome::Added},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title + "|" + c.message);
        table = AlarmTable(kDottedFormats);
        table.AppendAlarm("kept", "m", "30.12.2026", "10:00:00", "0", "0");
        AlarmInput in = Input(c.title);
        in.message = c.message;
        EXPECT_EQ(StoreAlarmInput(table, in, std::nullopt, now).outcome, c.outcome);
        EXPECT_EQ(StoreAlarmInput(table, in, table.IdAt(0), now).outcome,
                  c.outcome == EditOutcome::Added ? EditOutcome::Replaced : c.outcome);
        EXPECT_EQ(table.AlarmCount(), c.outcome == EditOutcome::Added ? 2 : 1);
        in.copiesStoredAlarm = true;
        EXPECT_EQ(StoreAlarmInput(table, in, std::nullopt, now).outcome, EditOutcome::Added);
    }
}

// A modify keeps the bytes of every field the user left alone: a Latin-1 title from an older file
// (which an editor can only show as U+FFFD), a title past the limits or with a control character, a
// stored line break, a time text as the clock does not write it. With nothing changed, nothing is.
TEST_F(AlarmEditTest, AModifyKeepsTheBytesOfWhatTheUserLeftAlone)
{
    const AlarmTable::Alarm stored{
        "caf\xE9 \x1b[1m" + std::string(30, 'x'), "first\vsecond", "30.12.2026", "9:05:00", "off:1", "1"};
    // What the editor shows of it, and so hands back where nothing was typed.
    AlarmInput shown = Input("caf\xEF\xBF\xBD \x1b[1m" + std::string(22, 'x'));
    shown.message = "first\nsecond";
    shown.day = DayNumber(2026, 12, 30);
    shown.secondOfDay = 9 * 3600 + 5 * 60;
    shown.sound = true;
    const AlarmInput::Unchanged all{true, true, true, true, true};
    struct Case
    {
        const char* what;
        AlarmInput::Unchanged unchanged;
        std::function<void(AlarmInput&)> typed;
        EditOutcome outcome;
        AlarmTable::Alarm result;
    };
    const Case cases[] = {
        {"nothing changed", all, [](AlarmInput&) {}, EditOutcome::Replaced, stored},
        {"the title",
         {false, true, true, true, true},
         [](AlarmInput& in) { in.title = "Tea"; },
         EditOutcome::Replaced,
         {"Tea", stored.message, stored.date, stored.time, stored.periodicity, "1"}},
        {"the message",
         {true, false, true, true, true},
         [](AlarmInput& in) { in.message = "one\ntwo"; },
         EditOutcome::Replaced,
         {stored.title, "one\vtwo", stored.date, stored.time, stored.periodicity, "1"}},
        {"the moment",
         {true, true, false, true, true},
         [](AlarmInput& in) {
             in.day += 1;
             in.secondOfDay = 10 * 3600;
         },
         EditOutcome::Replaced,
         {stored.title, stored.message, "31.12.2026", "10:00:00", stored.periodicity, "1"}},
        {"the repeat",
         {true, true, true, false, true},
         [](AlarmInput& in) { in.periodicity = Periodicity::Daily; },
         EditOutcome::Replaced,
         {stored.title, stored.message, stored.date, stored.time, "0", "1"}},
        {"the sound",
         {true, true, true, true, false},
         [](AlarmInput& in) { in.sound = false; },
         EditOutcome::Replaced,
         {stored.title, stored.message, stored.date, stored.time, stored.periodicity, "0"}},
        {"a typed field is held to the rules",
         {true, false, true, true, true},
         [](AlarmInput& in) { in.message = "\x1b[2J"; },
         EditOutcome::ControlCharacter,
         stored},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        table = AlarmTable(kDottedFormats);
        table.AppendAlarm("before", "m", "30.12.2026", "08:00:00", "0", "0");
        table.AppendAlarm(stored.title, stored.message, stored.date, stored.time, stored.periodicity,
                          stored.sound);
        const std::uint64_t revision = table.Revision();
        AlarmInput in = shown;
        in.unchanged = c.unchanged;
        c.typed(in);
        bool before = false;
        const EditResult r = StoreAlarmInput(table, in, table.IdAt(1), now, [&] { before = true; });
        EXPECT_EQ(r.outcome, c.outcome);
        ASSERT_EQ(table.AlarmCount(), 2);
        const AlarmTable::Alarm a = table.AlarmAt(1);
        EXPECT_EQ((std::vector<std::string>{a.title, a.message, a.date, a.time, a.periodicity, a.sound}),
                  (std::vector<std::string>{c.result.title, c.result.message, c.result.date, c.result.time,
                                            c.result.periodicity, c.result.sound}));
        const bool changes = c.outcome == EditOutcome::Replaced && &c != &cases[0];
        EXPECT_EQ(before, changes);
        EXPECT_EQ(table.Revision() != revision, changes) << "the table counts a change only when one is made";
        if (c.outcome == EditOutcome::Replaced) {
            EXPECT_EQ(r.index, 1);
        }
    }
}

// Berlin's clocks go back from 03:00 to 02:00 on 31 October 2027. An alarm for 02:20 of the second
// pass ("+2") is still to come at 02:30 of the first; a modify that leaves its moment keeps the pass,
// one that chooses a new moment gives it the first pass.
TEST_F(AlarmEditTest, AModifyKeepsThePassOfAMomentInTheRepeatedHour)
{
    ASSERT_TRUE(test::ScopedTimeZone::Installed("Europe/Berlin")) << "the tzdata package is missing";
    test::ScopedTimeZone berlin("Europe/Berlin");
    const int night = DayNumber(2027, 10, 31);
    const LocalMoment firstPass{MakeWallSecond(night, 2 * 3600 + 30 * 60), false};
    const struct
    {
        const char* what;
        bool momentUnchanged;
        int minute; // of 02:xx, the moment the input holds
        EditOutcome outcome;
        const char* periodicity;
    } cases[] = {
        {"the message", true, 20, EditOutcome::Replaced, "+2"},
        {"a new moment in the first pass", false, 40, EditOutcome::Replaced, "2"},
        {"a new moment past in the first pass", false, 20, EditOutcome::Passed, "+2"},
    };
    for (const auto& c : cases) {
        AlarmTable edited{kDottedFormats};
        edited.AppendAlarm("t", "m", "31.10.2027", "02:20:00", "+2", "0");
        AlarmInput in;
        in.title = "t";
        in.message = "changed";
        in.day = night;
        in.secondOfDay = 2 * 3600 + c.minute * 60;
        in.periodicity = Periodicity::DeleteAfterExecute;
        in.unchanged = {true, false, c.momentUnchanged, false, true};
        EXPECT_EQ(StoreAlarmInput(edited, in, edited.IdAt(0), firstPass).outcome, c.outcome) << c.what;
        EXPECT_EQ(edited.AlarmAt(0).periodicity, c.periodicity) << c.what;
    }
}

TEST_F(AlarmEditTest, LimitsCountCharactersAndRefuseOneMore)
{
    const std::string e = "\xC3\xA9", smile = "\xF0\x9F\x98\x80"; // two and four bytes, one character each
    const auto times = [](const std::string& s, int n) {
        std::string out;
        for (int i = 0; i < n; ++i)
            out += s;
        return out;
    };
    struct Case
    {
        std::string title, message;
        EditOutcome outcome;
    };
    const Case cases[] = {
        {times("x", 30), times("m", 230), EditOutcome::Added},
        {times(smile, 30), times(e, 230), EditOutcome::Added},
        {times("x", 31), "m", EditOutcome::TitleTooLong},
        {times(smile, 31), "m", EditOutcome::TitleTooLong},
        {"t", times("m", 231), EditOutcome::MessageTooLong},
        {"t", times(e, 231), EditOutcome::MessageTooLong},
        {times("x", 31), times("m", 231), EditOutcome::TitleTooLong},
    };
    for (const Case& c : cases) {
        AlarmInput in = Input(c.title);
        in.message = c.message;
        const int before = table.AlarmCount();
        EXPECT_EQ(StoreAlarmInput(table, in, std::nullopt, now).outcome, c.outcome) << c.title;
        EXPECT_EQ(table.AlarmCount(), before + (c.outcome == EditOutcome::Added ? 1 : 0)) << c.title;
    }
    EXPECT_EQ(CharacterCount(times(smile, 3) + "a" + e), 5);

    AlarmInput copy = Input(times("x", 31));
    copy.message = times("m", 231);
    copy.copiesStoredAlarm = true;
    EXPECT_EQ(StoreAlarmInput(table, copy, std::nullopt, now).outcome, EditOutcome::Added)
        << "a snooze keeps a hand-edited alarm as it is";
}

TEST_F(AlarmEditTest, AddStoresTheFieldsAsTheFileKeepsThem)
{
    AlarmInput in = Input("two  blanks", 300);
    in.message = "a\nb";
    in.sound = true;
    const EditResult r = StoreAlarmInput(table, in, std::nullopt, now);
    EXPECT_EQ(r.outcome, EditOutcome::Added);
    EXPECT_EQ(r.index, 0);
    const AlarmTable::Alarm a = table.AlarmAt(0);
    EXPECT_EQ(a.title, "two  blanks");
    EXPECT_EQ(a.message, "a\vb");
    EXPECT_EQ(a.date, "24.12.2026");
    EXPECT_EQ(a.time, "09:05:00");
    EXPECT_EQ(a.periodicity, "0") << "no choice adds a daily alarm";
    EXPECT_EQ(a.sound, "1");
    EXPECT_EQ(rows.rows, std::vector<std::string>{"two  blanks`a\vb`24.12.2026`09:05:00`0"});
}

TEST_F(AlarmEditTest, ModifyReplacesItsTargetWhereverItMovedOrAddsWhenItIsGone)
{
    table.AppendAlarm("before", "m", "30.12.2026", "10:00:00", "7", "0");
    table.AppendAlarm("target", "m", "30.12.2026", "10:00:00", "7", "0");
    const std::uint64_t target = table.IdAt(1);
    table.RemoveAlarm(0);

    const EditResult kept = StoreAlarmInput(table, Input("renamed"), target, now);
    EXPECT_EQ(kept.outcome, EditOutcome::Replaced);
    EXPECT_EQ(kept.index, 0);
    EXPECT_EQ(table.Field(0, AlarmTable::Periodicity), "7") << "no choice keeps the code";
    EXPECT_EQ(rows.rows[0], "renamed`m`24.12.2026`09:01:00") << "no line, so an empty label";

    AlarmInput weekly = Input("weekly");
    weekly.periodicity = Periodicity::Weekly;
    EXPECT_EQ(StoreAlarmInput(table, weekly, target, now).outcome, EditOutcome::Replaced);
    EXPECT_EQ(table.Field(0, AlarmTable::Periodicity), "1");
    EXPECT_EQ(rows.rows[0], "weekly`m`24.12.2026`09:01:00`1");

    table.RemoveAlarm(0);
    const EditResult added = StoreAlarmInput(table, Input("kept"), target, now);
    EXPECT_EQ(added.outcome, EditOutcome::Added);
    EXPECT_EQ(table.titles(), std::vector<std::string>{"kept"});
}

} // namespace
} // namespace belvarin
