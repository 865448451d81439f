#include "alarms/AlarmDatabase.h"
#include "alarms/AlarmTable.h"
#include "alarms/Errors.h"
#include "support/Fakes.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace belvarin {
namespace {

namespace fs = std::filesystem;
using test::FakeDatabaseHost;
using test::FakePlayer;
using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

class AlarmDatabaseTest : public ::testing::Test
{
protected:
    fs::path Db() const { return AlarmDatabasePath(dir.Path()); }
    LoadResult Load() { return LoadAlarmDatabase(table, dir.Path(), &player, host); }

    TempDir dir;
    AlarmTable table;
    FakePlayer player;
    FakeDatabaseHost host;
};

TEST(SplitFileLines, FollowsTheReadingRules)
{
    using Lines = std::vector<std::string>;
    const std::pair<std::string, Lines> cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\n", {"a"}},
        {"a\r\nb", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\n\rb", {"a", "", "b"}},
        {"a\r\n\r\n", {"a", ""}},
        {"\r\n", {""}},
        {std::string("a\r\nb\0c\r\nd", 9), {"a", "b"}},
        {std::string("\0abc", 4), {}},
        {"\xff\xfe bytes\r\n", {"\xff\xfe bytes"}},
    };
    for (const auto& [input, expected] : cases)
        EXPECT_EQ(SplitFileLines(input), expected) << testing::PrintToString(input);
}

TEST_F(AlarmDatabaseTest, MissingFileLoadsEmptyAndFirstSaveWritesZeroBytes)
{
    EXPECT_EQ(Load(), LoadResult::Loaded);
    EXPECT_EQ(table.AlarmCount(), 0);
    EXPECT_TRUE(host.messages.empty());
    SaveAlarmDatabase(table, dir.Path());
    EXPECT_TRUE(fs::exists(Db()));
    EXPECT_EQ(fs::file_size(Db()), 0u);
}

TEST_F(AlarmDatabaseTest, LoadsAlarmsWhateverTheLineEnds)
{
    const std::pair<std::string, int> files[] = {
        {"t\nm\nd\nh\n0\n1", 1},
        {"t\rm\rd\rh\r0\r1\r", 1},
        {"t\r\nm\r\nd\r\nh\r\n0\r\n1\r\nu\r\nn\r\ne\r\ni\r\n2\r\n1 \r\n", 2},
        {std::string("t\nm\nd\nh\n0\n1\nt\nm\nd\nh\n0\n1\n\0garbage\n", 34), 2},
        {"", 0},
    };
    for (const auto& [bytes, count] : files) {
        AlarmTable t;
        WriteBytes(Db(), bytes);
        ASSERT_EQ(LoadAlarmDatabase(t, dir.Path(), &player, host), LoadResult::Loaded);
        EXPECT_EQ(t.AlarmCount(), count) << testing::PrintToString(bytes);
        EXPECT_TRUE(t.Cache.empty());
        if (count > 0) {
            EXPECT_EQ(t.AlarmAt(0).title, "t");
        }
        if (count == 2 && t.AlarmAt(1).title == "u") {
            EXPECT_EQ(t.AlarmAt(1).sound, "1 ") << "fields are never trimmed";
        }
    }
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(AlarmDatabaseTest, SaveWritesSixCrLfLinesPerAlarmInTableOrder)
{
    table.AppendAlarm("t1", "m1", "d1", "h1", "0", "1");
    table.AppendAlarm("t2", "", "d2", "h2", "2", "0");
    SaveAlarmDatabase(table, dir.Path());
    EXPECT_EQ(ReadBytes(Db()), "t1\r\nm1\r\nd1\r\nh1\r\n0\r\n1\r\nt2\r\n\r\nd2\r\nh2\r\n2\r\n0\r\n");
    EXPECT_TRUE(table.Cache.empty());
}

TEST_F(AlarmDatabaseTest, ArbitraryBytesRoundTripExactly)
{
    std::string bytes;
    for (int k = 0; k < 6 * 4; ++k) {
        for (int b = 1; b < 256; ++b)
            if (b != '\r' && b != '\n' && (b + k) % 7 == 0)
                bytes += static_cast<char>(b);
        bytes += "\r\n";
    }
    bytes += "\xc3\x28 invalid utf-8\r\n\xe2\x82\xac\r\n``\r\n \r\n\v\r\n\xff\r\n";
    WriteBytes(Db(), bytes);
    ASSERT_EQ(Load(), LoadResult::Loaded);
    EXPECT_EQ(table.AlarmCount(), 5);
    fs::remove(Db());
    SaveAlarmDatabase(table, dir.Path());
    EXPECT_EQ(ReadBytes(Db()), bytes);
}

TEST_F(AlarmDatabaseTest, OtherLineEndsAreWrittenBackAsCrLf)
{
    WriteBytes(Db(), "t\nm\rd\r\nh\n0\n1");
    ASSERT_EQ(Load(), LoadResult::Loaded);
    SaveAlarmDatabase(table, dir.Path());
    EXPECT_EQ(ReadBytes(Db()), "t\r\nm\r\nd\r\nh\r\n0\r\n1\r\n");
}

TEST_F(AlarmDatabaseTest, DamagedFileIsCopiedEmptiedReportedAndEndsTheProgram)
{
    const std::string damaged = "t\r\nm\r\nd\r\nh\r\n0\r\n1\r\n\r\n"; // seven lines
    WriteBytes(Db(), damaged);
    EXPECT_EQ(Load(), LoadResult::Damaged);
    EXPECT_EQ(table.AlarmCount(), 0);
    EXPECT_TRUE(table.Cache.empty());
    EXPECT_TRUE(host.ended);
    EXPECT_TRUE(host.fileEmptied);
    EXPECT_EQ(fs::file_size(Db()), 0u);

    fs::path copy;
    for (const auto& entry : fs::directory_iterator(Db().parent_path()))
        if (entry.path().filename().string().starts_with("alarm.blv.damaged-"))
            copy = entry.path();
    ASSERT_FALSE(copy.empty());
    EXPECT_EQ(ReadBytes(copy), damaged);
    EXPECT_EQ(copy.filename().string().size(), std::string("alarm.blv.damaged-YYYYMMDD-HHMMSS").size());

    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0], "The alarm database is damaged! \nRestart the application!\n"
                                "The damaged file was kept as " +
                                    copy.string());

    // The next start finds an empty file and says nothing.
    FakeDatabaseHost again;
    AlarmTable next;
    EXPECT_EQ(LoadAlarmDatabase(next, dir.Path(), nullptr, again), LoadResult::Loaded);
    EXPECT_TRUE(again.messages.empty());
}

TEST_F(AlarmDatabaseTest, SoundFileIsHandedToThePlayerOnlyWhenItOpens)
{
    Load();
    EXPECT_EQ(player.fileName, "");
    WriteBytes(SoundFilePath(dir.Path()), "RIFF");
    AlarmTable t;
    LoadAlarmDatabase(t, dir.Path(), &player, host);
    EXPECT_EQ(player.fileName, SoundFilePath(dir.Path()).string());
}

TEST_F(AlarmDatabaseTest, FileThatExistsButCannotBeReadRaisesCannotOpen)
{
    fs::create_directories(Db()); // a folder where the file should be
    try {
        Load();
        ADD_FAILURE();
    } catch (const BelvarinError& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Cannot open file " + Db().string(), 0), 0u) << e.what();
    }
    EXPECT_EQ(table.AlarmCount(), 0);
    EXPECT_TRUE(table.Cache.empty());
}

TEST_F(AlarmDatabaseTest, SaveCreatesAMissingDataFolder)
{
    table.AppendAlarm("t", "m", "d", "h", "0", "1");
    ASSERT_FALSE(fs::exists(dir / "Data"));
    SaveAlarmDatabase(table, dir.Path());
    EXPECT_EQ(ReadBytes(Db()), "t\r\nm\r\nd\r\nh\r\n0\r\n1\r\n");
}

TEST_F(AlarmDatabaseTest, FailedSavesLeaveTheOldFileAndTheNextSaveWritesTheTableOnce)
{
    const std::string old = "o\r\nm\r\nd\r\nh\r\n0\r\n1\r\n";
    WriteBytes(Db(), old);
    table.AppendAlarm("new", "m", "d", "h", "0", "1");

    // A read-only file stays untouched, whoever runs the program.
    ::chmod(Db().c_str(), 0444);
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            SaveAlarmDatabase(table, dir.Path());
            ADD_FAILURE();
        } catch (const BelvarinError& e) {
            EXPECT_EQ(std::string(e.what()).rfind("Cannot create file " + Db().string(), 0), 0u) << e.what();
        }
        EXPECT_TRUE(table.Cache.empty());
        EXPECT_EQ(ReadBytes(Db()), old);
    }
    ::chmod(Db().c_str(), 0644);
    SaveAlarmDatabase(table, dir.Path());
    EXPECT_EQ(ReadBytes(Db()), "new\r\nm\r\nd\r\nh\r\n0\r\n1\r\n");
    EXPECT_EQ(fs::status(Db()).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                  fs::perms::others_read);

    // Data that is not a folder: nothing can be created in it.
    TempDir other;
    WriteBytes(other / "Data", "not a folder");
    EXPECT_THROW(SaveAlarmDatabase(table, other.Path()), BelvarinError);
    EXPECT_EQ(ReadBytes(other / "Data"), "not a folder");
    EXPECT_TRUE(table.Cache.empty());
}

TEST_F(AlarmDatabaseTest, UnwritableFolderFailsWithoutTouchingTheFile)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes into any folder";
    const std::string old = "o\r\nm\r\nd\r\nh\r\n0\r\n1\r\n";
    WriteBytes(Db(), old);
    ::chmod(Db().parent_path().c_str(), 0555);
    table.AppendAlarm("new", "m", "d", "h", "0", "1");
    EXPECT_THROW(SaveAlarmDatabase(table, dir.Path()), BelvarinError);
    ::chmod(Db().parent_path().c_str(), 0755);
    EXPECT_EQ(ReadBytes(Db()), old);
}

TEST_F(AlarmDatabaseTest, NoTemporaryFilesAreLeftBehind)
{
    table.AppendAlarm("t", "m", "d", "h", "0", "1");
    SaveAlarmDatabase(table, dir.Path());
    SaveAlarmDatabase(table, dir.Path());
    WriteBytes(Db().parent_path() / ".alarm.blv.alarm.blv.abc123", "left by a crash");
    AlarmTable t;
    LoadAlarmDatabase(t, dir.Path(), nullptr, host);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(Db().parent_path()))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"alarm.blv"});
}

} // namespace
} // namespace belvarin
