#include "alarms/database/AlarmDatabase.h"
#include "alarms/time/Calendar.h"
#include "alarms/time/TextFormats.h"
#include "app/AlarmCommandLine.h"
#include "app/CommandLine.h"
#include "support/MemorySettingsStore.h"
#include "support/TempDir.h"

#include <cerrno>
#include <cstring>

#include <gtest/gtest.h>

namespace belvarin::test {
namespace {

// The command line with no program running reads and writes the alarm file as the program does.
class CommandHereTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The file was written under en_US; the user has since moved to en_GB.
        store.values["alarm_date_format"] = std::string("%m/%d/%Y");
        store.values["alarm_time_format"] = std::string("%I:%M:%S %p");
        WriteBytes(Db(), "Old\r\nm\r\n07/03/2027\r\n09:00:00 AM\r\n0\r\n0\r\n");
    }
    std::filesystem::path Db() const { return AlarmDatabasePath(dir.Path()); }
    CommandReply Run(const AlarmCommand& command)
    {
        return RunAlarmCommandHere(command, PortableDataLocation(dir.Path()), store, {"%d/%m/%Y", "%H:%M:%S"},
                                   MakeWallSecond(DayNumber(2026, 12, 24), 8 * 3600));
    }

    TempDir dir;
    MemorySettingsStore store;
};

TEST_F(CommandHereTest, RememberedFormatsInCurrentFormatsOutAndThePreferencesSaySo)
{
    AlarmCommand list;
    const CommandReply listed = Run(list);
    EXPECT_EQ(listed.status, 0);
    EXPECT_TRUE(listed.out.starts_with("1\t2027-07-03 09:00:00\t")) << "read as 3 July: " << listed.out;
    EXPECT_EQ(ReadBytes(Db()), "Old\r\nm\r\n07/03/2027\r\n09:00:00 AM\r\n0\r\n0\r\n")
        << "a list writes nothing";
    EXPECT_EQ(store.values["alarm_date_format"], MemorySettingsStore::Value(std::string("%m/%d/%Y")));

    AlarmCommand add;
    add.kind = AlarmCommand::Kind::Add;
    add.title = "New";
    add.message = "m";
    add.at = "2027-07-03 09:00";
    EXPECT_EQ(Run(add).status, 0);
    EXPECT_EQ(ReadBytes(Db()), "Old\r\nm\r\n03/07/2027\r\n09:00:00\r\n0\r\n0\r\n"
                               "New\r\nm\r\n03/07/2027\r\n09:00:00\r\n2\r\n0\r\n");
    EXPECT_EQ(store.values["alarm_date_format"], MemorySettingsStore::Value(std::string("%d/%m/%Y")));
    EXPECT_EQ(store.values["alarm_time_format"], MemorySettingsStore::Value(std::string("%H:%M:%S")));
}

TEST_F(CommandHereTest, PreferencesThatCannotNoteTheFormatsAreReportedBesideTheSavedChange)
{
    store.failingWrites = {"alarm_date_format"};
    AlarmCommand add;
    add.kind = AlarmCommand::Kind::Add;
    add.title = "New";
    add.message = "m";
    add.in = "1m";
    const CommandReply r = Run(add);
    EXPECT_EQ(r.status, 0) << "the alarm file holds the change";
    EXPECT_NE(r.err.find("could not note the file's new date and time formats"), std::string::npos) << r.err;
}

TEST_F(CommandHereTest, PreferencesThatCannotBeReadAreNeverWrittenOver)
{
    store.unreadable =
        FileProblem(ErrorCode::CannotOpenFile, "/home/u/.config/Belvarin/Belvarin.ini", EACCES);
    const auto before = store.values;
    AlarmCommand add;
    add.kind = AlarmCommand::Kind::Add;
    add.title = "New";
    add.message = "m";
    add.in = "1m";
    const CommandReply r = Run(add);
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.err.find("Cannot open file /home/u/.config/Belvarin/Belvarin.ini\n" +
                         std::string(std::strerror(EACCES))),
              std::string::npos)
        << r.err;
    EXPECT_EQ(store.values, before);
    EXPECT_EQ(store.opens, 0);
}

// --add without --message is what OK in the editor with an empty message is.
TEST_F(CommandHereTest, AnAddWithoutAMessageAnswersAsTheEditor)
{
    const CommandLine cl =
        ParseCommandLine({"belvarin", "--add", "Tea", "--in", "10m"}, ParseStage::BeforeApplication);
    ASSERT_TRUE(cl.command.has_value()) << cl.message.toStdString();
    const std::string before = ReadBytes(Db());
    const CommandReply r = Run(*cl.command);
    EXPECT_EQ(r.status, kCommandUsage);
    EXPECT_EQ(r.err, "belvarin: Complete the \"Message\" field\n");
    EXPECT_EQ(ReadBytes(Db()), before);
}

} // namespace
} // namespace belvarin::test
