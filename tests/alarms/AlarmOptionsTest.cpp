#include "alarms/table/AlarmOptions.h"
#include "alarms/commands/AlarmCommand.h"
#include "alarms/commands/AlarmListing.h"
#include "alarms/database/AlarmDatabaseFormat.h"
#include "alarms/icalendar/ICalendar.h"
#include "alarms/table/AlarmTable.h"
#include "support/CommandAnswers.h"
#include "support/Fakes.h"
#include "support/TempDir.h"
#include "support/TimeZone.h"
#include "support/Unprivileged.h"

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace belvarin {
namespace {

namespace fs = std::filesystem;

AlarmOptions Opt(std::optional<std::string> sound, std::optional<int> volume = {},
                 std::optional<int> fade = {}, std::optional<int> limit = {}, std::optional<int> snooze = {},
                 std::optional<std::string> zone = {})
{
    AlarmOptions o;
    o.soundFile = std::move(sound);
    o.volumePercent = volume;
    o.fadeInSeconds = fade;
    o.ringLimitMinutes = limit;
    o.snoozeMinutes = snooze;
    o.timeZone = std::move(zone);
    return o;
}

AlarmOptions Every()
{
    AlarmOptions o;
    o.soundFile = "/home/u/Tea.oga";
    o.volumePercent = 40;
    o.fadeInSeconds = 30;
    o.ringLimitMinutes = 5;
    o.snoozeMinutes = 7;
    o.timeZone = "America/New_York";
    return o;
}

std::string FileOf(const AlarmTable& table)
{
    return SerializeAlarmDatabase(table);
}

// The file bytes of a plain alarm and of one with options, as they are stored: the plain one as
// every release wrote it, the options after the sound field's digit, each behind a 0x1F.
TEST(AlarmOptionsFile, GoldenBytesRoundTrip)
{
    const std::string plain = "Tea\r\nThe kettle\r\n2027-03-01\r\n08:00:00\r\n2\r\n1\r\n";
    const std::string silent = "Walk\r\nOut\r\n2027-03-02\r\n09:00:00\r\n0\r\n0\r\n";
    const std::string withOptions = "Train\r\nPlatform 4\r\n2027-03-03\r\n07:15:00\r\n1\r\n"
                                    "1\x1Fsound=/home/u/Tea.oga\x1Fvolume=40\x1F"
                                    "fade=30\x1Flimit=5\x1Fsnooze=7\x1Ftz=America/New_York\r\n";
    const std::string silentWithZone =
        "Call\r\nNY\r\n2027-03-04\r\n15:00:00\r\n1\r\n0\x1Ftz=America/New_York\r\n";
    const std::string spokenAndSynced =
        "Pills\r\nBlue\r\n2027-03-05\r\n20:00:00\r\n0\r\n1\x1Fspeak=1\x1Fuid=a1b2-c3%25d\r\n";
    AlarmOptions spoken;
    spoken.speak = true;
    spoken.syncId = "a1b2-c3%d";
    const struct
    {
        std::string bytes;
        bool plays;
        AlarmOptions options;
    } cases[] = {
        {plain, true, {}},
        {silent, false, {}},
        {withOptions, true, Every()},
        {silentWithZone, false, Opt({}, {}, {}, {}, {}, "America/New_York")},
        {spokenAndSynced, true, spoken},
    };
    std::string all;
    for (const auto& c : cases) {
        AlarmTable table;
        ASSERT_EQ(ParseAlarmDatabase(c.bytes, table), LoadResult::Loaded) << c.bytes;
        ASSERT_EQ(table.AlarmCount(), 1);
        EXPECT_EQ(table.PlaysSound(0), c.plays) << c.bytes;
        EXPECT_EQ(AlarmOptionsAt(table, 0), c.options) << c.bytes;
        EXPECT_EQ(FileOf(table), c.bytes) << "loaded and saved unchanged";

        // Written from the options, the same bytes.
        AlarmTable built;
        const AlarmTable::Alarm a = table.AlarmAt(0);
        built.AppendAlarm(a.title, a.message, a.date, a.time, a.periodicity, AlarmTable::SoundField(c.plays));
        SetAlarmOptions(built, 0, c.options);
        EXPECT_EQ(FileOf(built), c.bytes);
        all += c.bytes;
    }
    AlarmTable table;
    ASSERT_EQ(ParseAlarmDatabase(all, table), LoadResult::Loaded);
    EXPECT_EQ(table.AlarmCount(), 5);
    EXPECT_EQ(FileOf(table), all);

    // Options taken away again give back the plain bytes, the sound kept.
    SetAlarmOptions(table, 2, {});
    EXPECT_EQ(table.Field(2, AlarmTable::Sound), "1");
    SetAlarmOptions(table, 3, {});
    EXPECT_EQ(table.Field(3, AlarmTable::Sound), "0");
}

TEST(AlarmOptionsFile, PathsWithAnyByteOfAFileNameRoundTrip)
{
    const std::string paths[] = {
        "/a/line\nbreak.oga",
        "/a/carriage\rreturn.oga",
        "/a/crlf\r\n.oga",
        std::string("/a/vertical\x0Btab.oga"),
        std::string("/a/unit\x1Fseparator=tz=x.oga"),
        "/a/100%.oga",
        "/a/%41%zz%4.oga", // looks escaped already
        "/a/tab\there.oga",
        "/a/\xFF\xFEnot-utf8\xC3.oga",
        "/a/\x01\x7F.oga",
        "/a/ends-with-percent%",
        "/",
    };
    for (const std::string& path : paths) {
        AlarmTable table;
        table.AppendAlarm("t", "m", "2027-03-01", "08:00:00", "2", "1");
        AlarmOptions o;
        o.soundFile = path;
        o.snoozeMinutes = 3;
        SetAlarmOptions(table, 0, o);
        const std::string bytes = FileOf(table);
        // Still six lines: nothing in the path ends a line of the file.
        AlarmTable loaded;
        ASSERT_EQ(ParseAlarmDatabase(bytes, loaded), LoadResult::Loaded) << testing::PrintToString(path);
        ASSERT_EQ(loaded.AlarmCount(), 1) << testing::PrintToString(path);
        EXPECT_TRUE(loaded.PlaysSound(0));
        EXPECT_EQ(AlarmOptionsAt(loaded, 0), o) << testing::PrintToString(path);
        EXPECT_EQ(FileOf(loaded), bytes);
    }
}

// In the listing a path's 0x0B is a byte of its own, not a message's stored line break.
TEST(AlarmOptionsFile, TheListingShowsEveryByteOfAPath)
{
    AlarmTable table;
    table.AppendAlarm("t",
                      "line\x0B"
                      "break",
                      "2027-03-01", "08:00:00", "2", "1");
    SetAlarmOptions(table, 0, Opt(std::string("/a/v\x0Bt\nn\x1F.oga")));
    const std::string json = ListAlarms(table, true, test::EnglishListingWords());
    EXPECT_NE(json.find("\"sound_file\": \"/a/v\\u000bt\\nn\\u001f.oga\""), std::string::npos) << json;
    EXPECT_NE(json.find("\"message\": \"line\\nbreak\""), std::string::npos) << json;
}

TEST(AlarmOptionsFile, AnOptionThisReleaseCannotReadIsLeftUnset)
{
    AlarmOptions volumeOnly;
    volumeOnly.volumePercent = 20;
    EXPECT_EQ(ReadAlarmOptions("1\x1Fvolume=20\x1F"
                               "colour=red\x1Fsnooze=x\x1Fnokey"),
              volumeOnly);
    EXPECT_EQ(ReadAlarmOptions("1"), AlarmOptions{});
    EXPECT_EQ(ReadAlarmOptions("yes"), AlarmOptions{});
}

class OptionsProblemTest : public ::testing::Test
{
protected:
    test::TempDir dir;
    fs::path sound = dir.Path() / "tea.oga";
    void SetUp() override { std::ofstream(sound) << "OggS"; }
};

TEST_F(OptionsProblemTest, EachRefusalNamesItsOption)
{
    using Option = OptionsRefusal::Option;
    using Reason = OptionsRefusal::Reason;
    const std::string missing = (dir.Path() / "none.oga").string();
    const std::string folder = dir.Path().string();
    const struct
    {
        AlarmOptions options;
        OptionsRefusal refusal;
    } cases[] = {
        {{}, {}},
        {Opt(sound.string()), {}},
        {Opt(missing), {Option::SoundFile, Reason::NoSuchFile, missing}},
        {Opt(""), {Option::SoundFile, Reason::NoSuchFile, ""}},
        {Opt(folder), {Option::SoundFile, Reason::NotReadable, folder}},
        {Opt({}, 0), {}},
        {Opt({}, 100), {}},
        {Opt({}, 101), {Option::Volume, Reason::OutOfRange, "101", 0, 100}},
        {Opt({}, -1), {Option::Volume, Reason::OutOfRange, "-1", 0, 100}},
        {Opt({}, {}, 3600), {}},
        {Opt({}, {}, -5), {Option::FadeIn, Reason::OutOfRange, "-5", 0, 3600}},
        {Opt({}, {}, 2000000000), {Option::FadeIn, Reason::OutOfRange, "2000000000", 0, 3600}},
        {Opt({}, {}, {}, 0), {}},
        {Opt({}, {}, {}, 1441), {Option::RingLimit, Reason::OutOfRange, "1441", 0, 1440}},
        {Opt({}, {}, {}, {}, 0), {Option::Snooze, Reason::OutOfRange, "0", 1, 1440}},
        {Opt({}, {}, {}, {}, 1440), {}},
        {Opt({}, {}, {}, {}, {}, "America/New_York"), {}},
        {Opt({}, {}, {}, {}, {}, "UTC"), {}},
        {Opt({}, {}, {}, {}, {}, "Mars/Olympus_Mons"),
         {Option::TimeZone, Reason::UnknownZone, "Mars/Olympus_Mons"}},
        {Opt({}, {}, {}, {}, {}, ""), {Option::TimeZone, Reason::UnknownZone, ""}},
        {Opt({}, {}, {}, {}, {}, "../../../etc/passwd"),
         {Option::TimeZone, Reason::UnknownZone, "../../../etc/passwd"}},
        {Opt({}, {}, {}, {}, {}, "/usr/share/zoneinfo/UTC"),
         {Option::TimeZone, Reason::UnknownZone, "/usr/share/zoneinfo/UTC"}},
        {Opt({}, {}, {}, {}, {}, "America"), {Option::TimeZone, Reason::UnknownZone, "America"}},
        // The first problem, in the order of the fields.
        {Opt({}, 500, {}, {}, {}, "Nowhere"), {Option::Volume, Reason::OutOfRange, "500", 0, 100}},
    };
    ASSERT_TRUE(test::ScopedTimeZone::Installed("America/New_York")) << "the tzdata package is missing";
    for (const auto& c : cases)
        EXPECT_EQ(OptionsProblem(c.options), c.refusal)
            << testing::PrintToString(c.options.soundFile) << testing::PrintToString(c.options.timeZone);
}

TEST_F(OptionsProblemTest, ASoundFileTheUserCannotReadIsRefused)
{
    ASSERT_EQ(::chmod(sound.c_str(), 0000), 0);
    ASSERT_EQ(::chmod(dir.Path().c_str(), 0755), 0);
    const AlarmOptions o = Opt(sound.string());
    // As root the permission bits stop nothing: the check runs as another user.
    const int refused = test::RunUnprivileged([&] {
        const OptionsRefusal r = OptionsProblem(o);
        return r.option == OptionsRefusal::Option::SoundFile &&
                       r.reason == OptionsRefusal::Reason::NotReadable
                   ? 1
                   : 0;
    });
    EXPECT_EQ(refused, 1);
    ASSERT_EQ(::chmod(sound.c_str(), 0644), 0);
    EXPECT_EQ(test::RunUnprivileged([&] { return OptionsProblem(o) ? 0 : 1; }), 1);
}

const WallSecond kNow = MakeWallSecond(DayNumber(2027, 3, 10), 8 * 3600);

AlarmCommand AddAt(const std::string& at, AlarmOptions options)
{
    AlarmCommand c;
    c.kind = AlarmCommand::Kind::Add;
    c.title = "Meeting";
    c.message = "Weekly";
    c.at = at;
    c.options = std::move(options);
    return c;
}

TEST(AlarmOptionsCommand, AddStoresTheOptionsAndTheListShowsThem)
{
    test::ScopedTimeZone berlin("Europe/Berlin");
    test::TempDir dir;
    const fs::path sound = dir.Path() / "tea.oga";
    std::ofstream(sound) << "OggS";
    AlarmOptions o = Every();
    o.soundFile = sound.string();
    o.timeZone.reset();
    o.speak = true;
    AlarmTable table;
    int saves = 0;
    AlarmCommand c = AddAt("2027-03-20 09:00", o);
    c.sound = true;
    const CommandAnswer answer = RunAlarmCommand(
        table, c, kNow, [&] { ++saves; }, test::EnglishListingWords());
    ASSERT_EQ(answer.status, kCommandDone);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(AlarmOptionsAt(table, 0), o);
    EXPECT_TRUE(table.PlaysSound(0));
    const std::string json = ListAlarms(table, true, test::EnglishListingWords());
    EXPECT_NE(json.find("\"sound_file\": \"" + sound.string() +
                        "\", \"volume\": 40, \"fade_in\": 30, "
                        "\"ring_limit\": 5, \"snooze\": 7, \"speak\": true"),
              std::string::npos)
        << json;
    EXPECT_EQ(json.find("\"tz\""), std::string::npos) << "absent when unset: " << json;
    EXPECT_NE(json.find("\"time\": \"09:00:00\""), std::string::npos) << json;

    // A plain alarm lists no option keys at all.
    AlarmTable plain;
    ASSERT_EQ(RunAlarmCommand(
                  plain, AddAt("2027-03-20 09:00", {}), kNow, [] {}, test::EnglishListingWords())
                  .status,
              kCommandDone);
    const std::string plainJson = ListAlarms(plain, true, test::EnglishListingWords());
    for (const char* key : {"sound_file", "volume", "fade_in", "ring_limit", "snooze", "speak", "\"tz\""})
        EXPECT_EQ(plainJson.find(key), std::string::npos) << plainJson;
    EXPECT_EQ(plain.Field(0, AlarmTable::Sound), "0");
}

TEST(AlarmOptionsCommand, RefusedOptionsStoreNothing)
{
    test::ScopedTimeZone berlin("Europe/Berlin");
    const AlarmOptions refused[] = {
        Opt("/no/such/file.oga"), Opt({}, 150),           Opt({}, {}, -1),
        Opt({}, {}, {}, 99999),   Opt({}, {}, {}, {}, 0), Opt({}, {}, {}, {}, {}, "Europe/Atlantis"),
    };
    for (const AlarmOptions& o : refused) {
        AlarmTable table;
        int saves = 0;
        const CommandAnswer answer = RunAlarmCommand(
            table, AddAt("2027-03-20 09:00", o), kNow, [&] { ++saves; }, test::EnglishListingWords());
        EXPECT_EQ(answer.status, kCommandUsage);
        EXPECT_EQ(answer.problem.code, CommandProblem::Code::Option);
        EXPECT_EQ(answer.problem.option, OptionsProblem(o));
        EXPECT_EQ(table.AlarmCount(), 0);
        EXPECT_EQ(saves, 0);
    }
}

// A New York meeting added on a Berlin computer: in the two weeks of March when only America has
// moved its clocks, 09:00 New York is 14:00 Berlin; before and after, 15:00.
TEST(AlarmOptionsCommand, TheMomentIsReadInTheAlarmsZone)
{
    ASSERT_TRUE(test::ScopedTimeZone::Installed("America/New_York")) << "the tzdata package is missing";
    test::ScopedTimeZone berlin("Europe/Berlin");
    const struct
    {
        const char* at;
        const char* date;
        const char* time;
    } cases[] = {
        {"2027-03-11 09:00", "2027-03-11", "15:00:00"},
        {"2027-03-15 09:00", "2027-03-15", "14:00:00"},
        {"2027-03-26 09:00", "2027-03-26", "14:00:00"},
        {"2027-03-29 09:00", "2027-03-29", "15:00:00"},
        {"2027-03-11 20:30", "2027-03-12", "02:30:00"},
        // A time alone: the next 09:00 of New York's clock after 08:00 Berlin (02:00 New York).
        {"09:00", "2027-03-10", "15:00:00"},
        {"01:00", "2027-03-11", "07:00:00"},
    };
    for (const auto& c : cases) {
        AlarmTable table;
        const CommandAnswer answer = RunAlarmCommand(
            table, AddAt(c.at, Opt({}, {}, {}, {}, {}, "America/New_York")), kNow, [] {},
            test::EnglishListingWords());
        ASSERT_EQ(answer.status, kCommandDone) << c.at;
        EXPECT_EQ(table.Field(0, AlarmTable::Date), c.date) << c.at;
        EXPECT_EQ(table.Field(0, AlarmTable::Time), c.time) << c.at;
        EXPECT_EQ(AlarmOptionsAt(table, 0).timeZone, "America/New_York");
        const std::string json = ListAlarms(table, true, test::EnglishListingWords());
        EXPECT_NE(json.find("\"tz\": \"America/New_York\""), std::string::npos) << json;
    }
}

TEST(AlarmOptionsCalendar, ExportWritesTheOptionsAndImportReadsThemBack)
{
    test::ScopedTimeZone berlin("Europe/Berlin");
    const std::string path = "/home/u/Sounds/Gong \xFF%20x.oga";
    AlarmTable table;
    table.AppendAlarm("Train", "Platform 4", "2027-03-20", "07:15:00", "2", "1");
    table.AppendAlarm("Off", "Paused", "2027-03-21", "07:15:00", "off:0", "1");
    table.AppendAlarm("Quiet", "No sound", "2027-03-22", "07:15:00", "2", "0");
    AlarmOptions o = Every();
    o.soundFile = path;
    o.timeZone.reset(); // the zone travels as TZID, not as one of these properties
    o.speak = true;
    for (int i = 0; i < 3; ++i)
        SetAlarmOptions(table, i, o);
    // Never spoken, whatever Customize says: a choice of its own as well.
    AlarmOptions silent = o;
    silent.speak = false;
    SetAlarmOptions(table, 2, silent);
    const CalendarExport calendar = ExportCalendar(table, "Europe/Berlin");
    const std::string& text = calendar.text;
    EXPECT_NE(text.find("ATTACH:file:///home/u/Sounds/Gong%20%FF%2520x.oga"), std::string::npos) << text;
    for (const char* property : {"X-BELVARIN-VOLUME:40", "X-BELVARIN-FADE-IN:30", "X-BELVARIN-RING-LIMIT:5",
                                 "X-BELVARIN-SNOOZE:7", "X-BELVARIN-SPEAK:1", "X-BELVARIN-SPEAK:0"})
        EXPECT_NE(text.find(property), std::string::npos) << property << "\n" << text;

    AlarmTable imported;
    const CalendarImport import = ImportCalendar(imported, text, kNow);
    ASSERT_EQ(import.added, 3) << text;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(AlarmOptionsAt(imported, i), i == 2 ? silent : o) << imported.Field(i, AlarmTable::Title);
        EXPECT_EQ(imported.PlaysSound(i), i != 2) << imported.Field(i, AlarmTable::Title);
    }
}

TEST(AlarmOptionsCalendar, AnAudioAlarmsFileAttachIsItsSound)
{
    const std::string text =
        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:x\r\nBEGIN:VEVENT\r\nUID:1\r\n"
        "DTSTART:20270320T090000\r\nSUMMARY:Bell\r\nBEGIN:VALARM\r\nACTION:AUDIO\r\n"
        "TRIGGER:PT0S\r\nATTACH;FMTTYPE=audio/ogg:file:///usr/share/sounds/bell%20one.oga\r\n"
        "END:VALARM\r\nX-BELVARIN-VOLUME:250\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
    AlarmTable imported;
    ASSERT_EQ(ImportCalendar(imported, text, kNow).added, 1);
    // A volume out of range is left as in Customize.
    EXPECT_EQ(AlarmOptionsAt(imported, 0), Opt("/usr/share/sounds/bell one.oga"));
    EXPECT_TRUE(imported.PlaysSound(0));
}

} // namespace
} // namespace belvarin
