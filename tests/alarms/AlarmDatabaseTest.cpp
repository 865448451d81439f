#include "alarms/database/AlarmDatabase.h"
#include "alarms/Errors.h"
#include "alarms/database/ContentHash.h"
#include "alarms/table/AlarmTable.h"
#include "support/Fakes.h"
#include "support/TempDir.h"
#include "support/Unprivileged.h"

#include <algorithm>
#include <cerrno>
#include <functional>
#include <optional>
#include <string>

#include <fcntl.h>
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

// Every field of the table, alarm by alarm, in file order.
std::vector<std::string> Fields(const AlarmTable& t)
{
    std::vector<std::string> fields;
    for (int i = 0; i < t.AlarmCount(); ++i)
        for (int c = 0; c < 6; ++c)
            fields.push_back(t.Field(i, static_cast<AlarmTable::Column>(c)));
    return fields;
}

TEST(ParseAlarmDatabase, ReadsEveryLineEndAndRepairsOnlyEmptyLinesAtTheEnd)
{
    using Lines = std::vector<std::string>;
    const Lines one = {"t", "m", "d", "h", "0", "1"};
    const Lines two = {"t", "m", "d", "h", "0", "1", "u", "n", "e", "i", "2", "1 "};
    const std::string twelve = "t\nm\nd\nh\n0\n1\nu\nn\ne\ni\n2\n1 \n";
    struct Case
    {
        std::string bytes;
        bool damaged;
        Lines fields;
    };
    const Case cases[] = {
        {"", false, {}},
        {"t\nm\nd\nh\n0\n1", false, one},
        {"t\rm\rd\rh\r0\r1\r", false, one},
        {"t\r\nm\r\nd\r\nh\r\n0\r\n1\r\nu\r\nn\r\ne\r\ni\r\n2\r\n1 \r\n", false, two},
        // NUL bytes alone after the content are padding; anything after them loses records.
        {twelve + std::string(5, '\0'), false, two},
        {twelve + std::string("\0garbage\n", 9), true, {}},
        {std::string("t\nm\0x\nd\nh\n0\n1\n", 14), true, {}},
        // Empty lines after the last whole record are dropped; the last record keeps its empty fields.
        {"t\r\nm\r\nd\r\nh\r\n0\r\n1\r\n\r\n", false, one},
        {"t\r\nm\r\nd\r\nh\r\n0\r\n1\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n", false, one},
        {"t\r\nm\r\nd\r\nh\r\n0\r\n\r\n\r\n", false, {"t", "m", "d", "h", "0", ""}},
        {"\r\n\r\n", false, {}},
        {"t\r\nm\r\nd\r\nh\r\n0\r\n1\r\nx\r\n", true, {}},
        {"t\r\nm\r\nd\r\nh\r\n0\r\n1\r\n\r\nx\r\n\r\n", true, {}},
        {"t\r\n\r\n\r\n", true, {}},
        // A whole record of empty lines is a record, as before.
        {"t\nm\nd\nh\n0\n1\n\n\n\n\n\n\n", false, {"t", "m", "d", "h", "0", "1", "", "", "", "", "", ""}},
    };
    for (const Case& c : cases) {
        AlarmTable t;
        const LoadResult result = ParseAlarmDatabase(c.bytes, t);
        EXPECT_EQ(result, c.damaged ? LoadResult::Damaged : LoadResult::Loaded)
            << testing::PrintToString(c.bytes);
        EXPECT_EQ(Fields(t), c.fields) << testing::PrintToString(c.bytes);

        // Byte by byte, as a file read in blocks may split a line or a CR LF pair anywhere.
        AlarmTable pieces;
        AlarmDatabaseParser parser(pieces);
        for (char b : c.bytes)
            parser.Feed(std::string_view(&b, 1));
        EXPECT_EQ(parser.Finish(), result) << testing::PrintToString(c.bytes);
        EXPECT_EQ(Fields(pieces), c.fields) << testing::PrintToString(c.bytes);
    }
}

TEST(SerializeAlarmDatabase, PiecesMakeTheFileBytes)
{
    AlarmTable t;
    t.AppendAlarm("t1", "m1", "d1", "h1", "0", "1");
    t.AppendAlarm("", "m`2", "d2", "h2", "2", "0");
    std::string pieces;
    int calls = 0;
    SerializeAlarmDatabase(t, [&](std::string_view piece) {
        pieces.append(piece);
        ++calls;
    });
    EXPECT_EQ(pieces, "t1\r\nm1\r\nd1\r\nh1\r\n0\r\n1\r\n\r\nm`2\r\nd2\r\nh2\r\n2\r\n0\r\n");
    EXPECT_EQ(SerializeAlarmDatabase(t), pieces);
    EXPECT_GT(calls, 1) << "handed out piece by piece, not as one copy";
}

TEST(SerializeAlarmDatabase, BlocksMakeTheFileBytesAndStayBounded)
{
    AlarmTable t;
    const std::string longField(kFileBlockSize + 5, 'x'); // longer than a block: it comes alone
    for (int i = 0; i < 3000; ++i)
        t.AppendAlarm("title " + std::to_string(i), i == 1500 ? longField : "message", "d", "h", "0", "1");
    std::string blocks;
    int calls = 0;
    std::size_t largest = 0;
    ForEachFileBlock(t, [&](std::string_view block) {
        blocks.append(block);
        ++calls;
        if (block != longField)
            largest = std::max(largest, block.size());
    });
    EXPECT_EQ(blocks, SerializeAlarmDatabase(t));
    EXPECT_GT(calls, 2);
    EXPECT_LE(largest, kFileBlockSize);
}

TEST(ContentHash, TheCutsDoNotMatterButEveryByteDoes)
{
    const std::string content = "t1\r\nm1\r\nd1\r\nh1\r\n0\r\n1\r\n a longer line of text\r\n";
    ContentHash whole;
    whole.Add(content);
    for (std::size_t a = 0; a <= content.size(); ++a)
        for (std::size_t b = a; b <= content.size(); b += 3) {
            ContentHash cut;
            cut.Add(std::string_view(content).substr(0, a));
            cut.Add(std::string_view(content).substr(a, b - a));
            cut.Add(std::string_view(content).substr(b));
            ASSERT_EQ(cut.Digest(), whole.Digest()) << a << " " << b;
        }
    // One byte changed, a NUL byte added, the order of two words swapped.
    for (const std::string& other :
         {content.substr(0, 5) + "M" + content.substr(6), content + std::string(1, '\0'),
          content.substr(8, 8) + content.substr(0, 8) + content.substr(16)}) {
        ContentHash h;
        h.Add(other);
        EXPECT_NE(h.Digest(), whole.Digest()) << other;
    }
}

TEST_F(AlarmDatabaseTest, LoadsWhateverTheLineEndsAndSavesCrLfLines)
{
    struct Case
    {
        const char* what;
        std::string file;
        std::vector<std::string> fields;
        std::string saved;
    };
    const Case cases[] = {
        {"mixed line ends, fields never trimmed",
         "t\nm\rd\r\nh\n0\n1 ",
         {"t", "m", "d", "h", "0", "1 "},
         "t\r\nm\r\nd\r\nh\r\n0\r\n1 \r\n"},
        {"other line ends",
         "t\nm\rd\r\nh\n0\n1",
         {"t", "m", "d", "h", "0", "1"},
         "t\r\nm\r\nd\r\nh\r\n0\r\n1\r\n"},
        {"empty lines after the last record",
         "t\r\nm\r\nd\r\nh\r\n0\r\n1\r\n\r\n\n",
         {"t", "m", "d", "h", "0", "1"},
         "t\r\nm\r\nd\r\nh\r\n0\r\n1\r\n"},
    };
    for (const Case& c : cases) {
        table = AlarmTable();
        host = FakeDatabaseHost();
        WriteBytes(Db(), c.file);
        ASSERT_EQ(Load(), LoadResult::Loaded) << c.what;
        EXPECT_EQ(Fields(table), c.fields) << c.what;
        EXPECT_TRUE(host.messages.empty()) << c.what;
        EXPECT_FALSE(host.ended) << c.what;
        SaveAlarmDatabase(table, dir.Path());
        EXPECT_EQ(ReadBytes(Db()), c.saved) << c.what;
    }
}

TEST_F(AlarmDatabaseTest, FileOfManyReadBlocksRoundTrips)
{
    std::string bytes;
    for (int i = 0; bytes.size() < (3u << 20); ++i)
        bytes += "title " + std::to_string(i) + "\r\n" + std::string(i % 300, 'm') +
                 "\r\n24.12.2026\r\n10:00:00\r\n" + std::to_string(i % 3) + "\r\n1\r\n";
    WriteBytes(Db(), bytes);
    ASSERT_EQ(Load(), LoadResult::Loaded);
    AlarmTable whole;
    ASSERT_EQ(ParseAlarmDatabase(bytes, whole), LoadResult::Loaded);
    EXPECT_EQ(Fields(table), Fields(whole));
    fs::remove(Db());
    SaveAlarmDatabase(table, dir.Path());
    EXPECT_EQ(ReadBytes(Db()), bytes);
}

TEST_F(AlarmDatabaseTest, SaveWritesSixCrLfLinesPerAlarmInTableOrder)
{
    table.AppendAlarm("t1", "m1", "d1", "h1", "0", "1");
    table.AppendAlarm("t2", "", "d2", "h2", "2", "0");
    SaveAlarmDatabase(table, dir.Path());
    EXPECT_EQ(ReadBytes(Db()), "t1\r\nm1\r\nd1\r\nh1\r\n0\r\n1\r\nt2\r\n\r\nd2\r\nh2\r\n2\r\n0\r\n");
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

TEST(AlarmDatabaseDamaged, FileIsCopiedEmptiedReportedAndEndsTheProgram)
{
    const std::string damagedFiles[] = {
        "t\r\nm\r\nd\r\nh\r\n0\r\n1\r\nx\r\n", // seven lines
        std::string("t\r\nm\r\nd\r\nh\r\n0\r\n1\r\n") + '\0' +
            "u\r\nn\r\ne\r\ni\r\n2\r\n1\r\n", // records after a NUL
    };
    for (const std::string& damaged : damagedFiles) {
        SCOPED_TRACE(testing::PrintToString(damaged));
        TempDir dir;
        const fs::path db = AlarmDatabasePath(dir.Path());
        FakeDatabaseHost host;
        AlarmTable table;
        WriteBytes(db, damaged);
        EXPECT_EQ(LoadAlarmDatabase(table, dir.Path(), nullptr, host), LoadResult::Damaged);
        EXPECT_EQ(table.AlarmCount(), 0);
        EXPECT_TRUE(host.ended);
        EXPECT_TRUE(host.fileEmptied);
        EXPECT_EQ(fs::file_size(db), 0u);

        fs::path copy;
        for (const auto& entry : fs::directory_iterator(db.parent_path()))
            if (entry.path().filename().string().starts_with("alarm.blv.damaged-"))
                copy = entry.path();
        ASSERT_FALSE(copy.empty());
        EXPECT_EQ(ReadBytes(copy), damaged);
        EXPECT_EQ(copy.filename().string().size(), std::string("alarm.blv.damaged-YYYYMMDD-HHMMSS").size());

        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].code, ErrorCode::DatabaseDamaged);
        EXPECT_EQ(host.messages[0].subject, copy.string());

        // The next start finds an empty file and says nothing.
        FakeDatabaseHost again;
        AlarmTable next;
        EXPECT_EQ(LoadAlarmDatabase(next, dir.Path(), nullptr, again), LoadResult::Loaded);
        EXPECT_TRUE(again.messages.empty());
    }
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
        EXPECT_EQ(e.Code(), ErrorCode::CannotOpenFile) << e.what();
        EXPECT_EQ(e.Subject(), Db().string());
        EXPECT_EQ(e.Problems().front().systemError, EISDIR);
    }
    EXPECT_EQ(table.AlarmCount(), 0);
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
            EXPECT_EQ(e.Code(), ErrorCode::CannotCreateFile) << e.what();
            EXPECT_EQ(e.Subject(), Db().string());
            EXPECT_EQ(e.Problems().front().systemError, EACCES);
        }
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
}

// The names in a folder, sorted.
std::vector<std::string> Names(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(AlarmDatabaseLink, SaveWritesTheLinkTargetAndKeepsTheLink)
{
    struct Case
    {
        const char* what;
        std::function<void(const fs::path& data, const fs::path& store)> makeLinks;
    };
    const Case cases[] = {
        {"relative link",
         [](const fs::path& data, const fs::path&) {
             fs::create_symlink("../store/real.blv", data / "alarm.blv");
         }},
        {"absolute link",
         [](const fs::path& data, const fs::path& store) {
             fs::create_symlink(store / "real.blv", data / "alarm.blv");
         }},
        {"link to a link",
         [](const fs::path& data, const fs::path& store) {
             fs::create_symlink("real.blv", store / "middle.blv");
             fs::create_symlink(store / "middle.blv", data / "alarm.blv");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const fs::path data = dir / "Data";
        const fs::path store = dir / "store";
        fs::create_directories(data);
        fs::create_directories(store);
        WriteBytes(store / "real.blv", "o\r\nm\r\nd\r\nh\r\n0\r\n1\r\n");
        c.makeLinks(data, store);
        const auto storeNames = Names(store);

        AlarmTable table;
        FakeDatabaseHost host;
        ASSERT_EQ(LoadAlarmDatabase(table, dir.Path(), nullptr, host), LoadResult::Loaded);
        ASSERT_EQ(table.AlarmCount(), 1);
        table.SetField(0, AlarmTable::Title, "new");
        SaveAlarmDatabase(table, dir.Path());
        SaveAlarmDatabase(table, dir.Path());

        EXPECT_TRUE(fs::is_symlink(data / "alarm.blv"));
        EXPECT_EQ(ReadBytes(store / "real.blv"), "new\r\nm\r\nd\r\nh\r\n0\r\n1\r\n");
        EXPECT_EQ(Names(data), std::vector<std::string>{"alarm.blv"});
        EXPECT_EQ(Names(store), storeNames) << "no temporary file stays beside the target";
    }
}

TEST(AlarmDatabaseLink, LinkWhoseTargetIsMissingGetsItsTargetCreated)
{
    TempDir dir;
    fs::create_directories(dir / "Data");
    fs::create_directories(dir / "store");
    fs::create_symlink("../store/real.blv", dir / "Data" / "alarm.blv");
    AlarmTable table;
    FakeDatabaseHost host;
    ASSERT_EQ(LoadAlarmDatabase(table, dir.Path(), nullptr, host), LoadResult::Loaded);
    table.AppendAlarm("t", "m", "d", "h", "0", "1");
    SaveAlarmDatabase(table, dir.Path());
    EXPECT_TRUE(fs::is_symlink(dir / "Data" / "alarm.blv"));
    EXPECT_EQ(ReadBytes(dir / "store" / "real.blv"), "t\r\nm\r\nd\r\nh\r\n0\r\n1\r\n");

    // A crash's leftover beside the target goes at the next load.
    WriteBytes(dir / "store" / ".alarm.blv.real.blv.abc123", "left by a crash");
    AlarmTable again;
    ASSERT_EQ(LoadAlarmDatabase(again, dir.Path(), nullptr, host), LoadResult::Loaded);
    EXPECT_EQ(Names(dir / "store"), std::vector<std::string>{"real.blv"});
}

// A folder the saving user may not create files in, with a file in it that they may write (or not):
// as root the save runs as an unprivileged user, who does not own the folder; otherwise the folder's
// write bits are taken away.
class DeniedFolderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fs::create_directories(dir / "Data");
        WriteBytes(Db(), m_old);
        m_inode = Inode();
    }
    void TearDown() override { ::chmod((dir / "Data").c_str(), 0755); }

    fs::path Db() const { return AlarmDatabasePath(dir.Path()); }
    ino_t Inode() const
    {
        struct stat st
        {
        };
        ::stat(Db().c_str(), &st);
        return st.st_ino;
    }
    void DenyFolder(bool fileWritable)
    {
        if (::geteuid() == 0) {
            ::chmod(dir.Path().c_str(), 0755);
            if (fileWritable) {
                ASSERT_EQ(::chown(Db().c_str(), test::kUnprivilegedUid, test::kUnprivilegedGid), 0);
            }
        } else {
            ::chmod((dir / "Data").c_str(), 0555);
            if (!fileWritable)
                ::chmod(Db().c_str(), 0444);
        }
    }
    // 0 when the save went through, 1 when it raised.
    int SaveAsTheUser(const std::string& title)
    {
        return test::RunUnprivileged([&] {
            AlarmTable table;
            table.AppendAlarm(title, "m", "d", "h", "0", "1");
            try {
                SaveAlarmDatabase(table, dir.Path());
                return 0;
            } catch (const BelvarinError&) {
                return 1;
            }
        });
    }

    TempDir dir;
    const std::string m_old = "an old title that is longer\r\nm\r\nd\r\nh\r\n0\r\n1\r\n";
    ino_t m_inode = 0;
};

TEST_F(DeniedFolderTest, FileIsRewrittenInPlaceWhenNoTemporaryFileCanBeMade)
{
    DenyFolder(true);
    ASSERT_EQ(SaveAsTheUser("new"), 0);
    EXPECT_EQ(ReadBytes(Db()), "new\r\nm\r\nd\r\nh\r\n0\r\n1\r\n") << "shorter content, rest cut off";
    ASSERT_EQ(SaveAsTheUser("a new title, longer than the old one"), 0);
    EXPECT_EQ(ReadBytes(Db()), "a new title, longer than the old one\r\nm\r\nd\r\nh\r\n0\r\n1\r\n");
    EXPECT_EQ(Inode(), m_inode) << "the same file, written in place";
    EXPECT_EQ(Names(dir / "Data"), std::vector<std::string>{"alarm.blv"});
}

TEST_F(DeniedFolderTest, FileThatCannotBeWrittenEitherFailsWithoutBeingTouched)
{
    DenyFolder(false);
    EXPECT_EQ(SaveAsTheUser("new"), 1);
    EXPECT_EQ(ReadBytes(Db()), m_old);
    EXPECT_EQ(Names(dir / "Data"), std::vector<std::string>{"alarm.blv"});
}

TEST_F(AlarmDatabaseTest, AnUnchangedTableIsNotWrittenAgain)
{
    SavedAlarmDatabase last;
    table.AppendAlarm("t", "m", "d", "h", "0", "1");
    EXPECT_TRUE(SaveAlarmDatabaseIfChanged(table, PortableDataLocation(dir.Path()), last))
        << "the first save of a run writes";
    EXPECT_EQ(ReadBytes(Db()), "t\r\nm\r\nd\r\nh\r\n0\r\n1\r\n");

    WriteBytes(Db(), "marker"); // so that a write would show
    EXPECT_FALSE(SaveAlarmDatabaseIfChanged(table, PortableDataLocation(dir.Path()), last));
    table.SetField(0, AlarmTable::Title, "other");
    table.SetField(0, AlarmTable::Title, "t"); // changed and changed back: the same content
    EXPECT_FALSE(SaveAlarmDatabaseIfChanged(table, PortableDataLocation(dir.Path()), last));
    EXPECT_EQ(ReadBytes(Db()), "marker");

    table.SetField(0, AlarmTable::Sound, "0");
    EXPECT_TRUE(SaveAlarmDatabaseIfChanged(table, PortableDataLocation(dir.Path()), last));
    EXPECT_EQ(ReadBytes(Db()), "t\r\nm\r\nd\r\nh\r\n0\r\n0\r\n");

    // A failed save changes nothing of what was last saved.
    table.SetField(0, AlarmTable::Sound, "1");
    fs::remove(Db());
    fs::create_directories(Db());
    EXPECT_THROW(SaveAlarmDatabaseIfChanged(table, PortableDataLocation(dir.Path()), last), BelvarinError);
    fs::remove(Db());
    EXPECT_TRUE(SaveAlarmDatabaseIfChanged(table, PortableDataLocation(dir.Path()), last));
    EXPECT_EQ(ReadBytes(Db()), "t\r\nm\r\nd\r\nh\r\n0\r\n1\r\n");

    // Another table is another content, however alike.
    AlarmTable copy = table;
    WriteBytes(Db(), "marker");
    EXPECT_TRUE(SaveAlarmDatabaseIfChanged(copy, PortableDataLocation(dir.Path()), last));
}

std::int64_t ModifiedOf(const fs::path& path)
{
    struct stat st
    {
    };
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return std::int64_t{st.st_mtim.tv_sec} * 1000000000 + st.st_mtim.tv_nsec;
}

// What a background save writes is the saved file byte for byte, and the time it notes for the file
// tells any write that follows, however soon, so that the next save need not read it back.
TEST_F(AlarmDatabaseTest, ASnapshotIsWrittenAsTheTableIsSavedAndItsNotedTimeTellsALaterWrite)
{
    table.AppendAlarm("t", std::string(300000, 'x'), "d", "h", "0", "1"); // longer than a block
    table.AppendAlarm("",
                      "a\x0B"
                      "b",
                      "d", "h", "2", "0");
    SaveAlarmDatabase(table, dir.Path());
    const std::string saved = ReadBytes(Db());
    SavedAlarmDatabase last;
    std::optional<AlarmDatabaseSnapshot> snapshot = SnapshotIfMoved(table, last);
    ASSERT_TRUE(snapshot);
    EXPECT_TRUE(HashSnapshot(*snapshot, last));
    EXPECT_EQ(snapshot->bytes, saved);
    ContentHash hash;
    hash.Add(saved);
    EXPECT_EQ(snapshot->digest, hash.Digest());

    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        fs::remove(Db());
        Replacement replacement;
        replacement.settleTimes = true;
        ASSERT_TRUE(WriteAlarmDatabaseSnapshot(PortableDataLocation(dir.Path()), *snapshot, replacement));
        EXPECT_EQ(ReadBytes(Db()), saved);
        struct stat st
        {
        };
        ASSERT_EQ(::stat(Db().c_str(), &st), 0);
        EXPECT_EQ(static_cast<std::uint64_t>(st.st_ino), replacement.writtenInode);
        ASSERT_NE(replacement.writtenModified, 0);
        EXPECT_EQ(ModifiedOf(Db()), replacement.writtenModified);
        // A same-size edit in place at once.
        const int fd = ::open(Db().c_str(), O_WRONLY);
        ASSERT_EQ(::pwrite(fd, "y", 1, 3), 1);
        ::close(fd);
        EXPECT_NE(ModifiedOf(Db()), replacement.writtenModified);
    }

    NoteSavedSnapshot(table, *snapshot, last);
    EXPECT_FALSE(SnapshotIfMoved(table, last)) << "an unmoved table is not even copied";
    table.SetField(0, AlarmTable::Title, "other");
    table.SetField(0, AlarmTable::Title, "t");
    std::optional<AlarmDatabaseSnapshot> again = SnapshotIfMoved(table, last);
    ASSERT_TRUE(again);
    EXPECT_FALSE(HashSnapshot(*again, last)) << "the same content is not written";
}

mode_t ModeOf(const fs::path& path)
{
    struct stat st
    {
    };
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777;
}

// Whatever the umask lets through, the user's alarms are made for their owner only; a mode the user
// gave a file stays.
TEST(AlarmDatabaseModes, NewFilesAreTheOwnersOnlyAndAnExistingFileKeepsItsMode)
{
    const mode_t umaskBefore = ::umask(022);
    struct Case
    {
        const char* what;
        std::optional<mode_t> existing; // the file before the save, with this mode
        mode_t expected;
    };
    const Case cases[] = {
        {"a new file", std::nullopt, 0600},
        {"an existing file the user opened to the group", 0640, 0640},
        {"an existing file open to everyone", 0644, 0644},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const fs::path db = AlarmDatabasePath(dir.Path());
        if (c.existing) {
            WriteBytes(db, "");
            ::chmod(db.c_str(), *c.existing);
        }
        AlarmTable table;
        table.AppendAlarm("t", "m", "d", "h", "0", "1");
        SaveAlarmDatabase(table, dir.Path());
        EXPECT_EQ(ModeOf(db), c.expected);
    }

    TempDir dir;
    const fs::path db = AlarmDatabasePath(dir.Path());
    WriteBytes(db, "seven\r\nlines\r\nd\r\nh\r\n0\r\n1\r\nx\r\n");
    ::chmod(db.c_str(), 0644);
    AlarmTable table;
    FakeDatabaseHost host;
    EXPECT_EQ(LoadAlarmDatabase(table, dir.Path(), nullptr, host), LoadResult::Damaged);
    int copies = 0;
    for (const auto& entry : fs::directory_iterator(db.parent_path())) {
        if (entry.path().filename().string().starts_with("alarm.blv.damaged-")) {
            ++copies;
            EXPECT_EQ(ModeOf(entry.path()), 0600u) << "the damaged copy";
        }
    }
    EXPECT_EQ(copies, 1);
    ::umask(umaskBefore);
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
