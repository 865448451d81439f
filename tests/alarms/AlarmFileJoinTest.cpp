#include "alarms/database/AlarmFileJoin.h"
#include "alarms/Errors.h"
#include "alarms/database/AlarmDatabase.h"
#include "alarms/database/AlarmDatabaseFormat.h"
#include "support/Fakes.h"
#include "support/TempDir.h"
#include "support/TestFormats.h"
#include "support/Unprivileged.h"

#include <cerrno>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace belvarin {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

// An alarm written "T" or "T:message"; the other fields are the same for all.
AlarmTable::Alarm AlarmOf(const std::string& text)
{
    const auto colon = text.find(':');
    return {text.substr(0, colon),
            colon == std::string::npos ? "" : text.substr(colon + 1),
            "24.12.2026",
            "10:00:00",
            "0",
            "1"};
}

void Append(AlarmTable& table, const std::string& text)
{
    AlarmTable::Alarm a = AlarmOf(text);
    table.AppendAlarm(a.title, a.message, a.date, a.time, a.periodicity, a.sound);
}

AlarmTable TableOf(const std::vector<std::string>& texts)
{
    AlarmTable table{kDottedFormats};
    for (const std::string& t : texts)
        Append(table, t);
    return table;
}

std::vector<std::string> TextsOf(const AlarmTable& table)
{
    std::vector<std::string> texts;
    for (int i = 0; i < table.AlarmCount(); ++i) {
        const std::string& message = table.Field(i, AlarmTable::Message);
        texts.push_back(table.Field(i, AlarmTable::Title) + (message.empty() ? "" : ":" + message));
    }
    return texts;
}

int IndexOfTitle(const AlarmTable& table, const std::string& title)
{
    for (int i = 0; i < table.AlarmCount(); ++i)
        if (table.Field(i, AlarmTable::Title) == title)
            return i;
    return -1;
}

// The program's own changes since the base: "+D" adds D, "-B" deletes B, "~A:x" gives A the message x.
void Change(AlarmTable& table, const std::string& change)
{
    const std::string what = change.substr(1);
    if (change[0] == '+') {
        Append(table, what);
    } else if (change[0] == '-') {
        table.RemoveAlarm(IndexOfTitle(table, what));
    } else {
        const AlarmTable::Alarm a = AlarmOf(what);
        table.SetField(IndexOfTitle(table, a.title), AlarmTable::Message, a.message);
    }
}

TEST(PlanJoin, ReplaysTheProgramsChangesOnTheOtherVersion)
{
    struct Case
    {
        const char* what;
        std::vector<std::string> base, changes, theirs, expected;
        bool conflict;
    };
    const Case cases[] = {
        {"an alarm appended from outside", {"A", "B"}, {}, {"A", "B", "E"}, {"A", "B", "E"}, false},
        {"adds on both sides", {"A", "B"}, {"+D"}, {"A", "B", "E"}, {"A", "B", "E", "D"}, false},
        {"a delete of an alarm still there", {"A", "B"}, {"-B"}, {"A", "B", "E"}, {"A", "E"}, false},
        {"a modify of an alarm still there", {"A", "B"}, {"~A:x"}, {"A", "B", "E"}, {"A:x", "B", "E"}, false},
        {"both modified the alarm", {"A", "B"}, {"~A:x"}, {"A:y", "B"}, {"A:y", "B"}, true},
        {"modified here, deleted there", {"A", "B"}, {"~A:x"}, {"B"}, {"B"}, true},
        {"the same change on both sides", {"A", "B"}, {"~A:x"}, {"A:x", "B"}, {"A:x", "B"}, false},
        {"deleted here, modified there", {"A", "B"}, {"-A"}, {"A:y", "B"}, {"A:y", "B"}, false},
        {"deleted on both sides", {"A", "B"}, {"-A"}, {"B"}, {"B"}, false},
        {"reordered there, modified here", {"A", "B"}, {"~B:x"}, {"B", "A"}, {"B:x", "A"}, false},
        {"one of two alike deleted", {"A", "A"}, {"-A"}, {"A", "A", "E"}, {"A", "E"}, false},
        {"changes there only", {"A", "B", "C"}, {}, {"A:y", "C"}, {"A:y", "C"}, false},
        {"all at once", {"A", "B", "C"}, {"-C", "~A:x", "+D"}, {"C", "A", "F"}, {"A:x", "F", "D"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AlarmTable mine = TableOf(c.base);
        AlarmFileBase base;
        base.Record(mine, {});
        for (const std::string& change : c.changes)
            Change(mine, change);
        const AlarmTable theirs = TableOf(c.theirs);
        JoinPlan plan = PlanJoin(base.Alarms(), mine, theirs);
        EXPECT_EQ(plan.conflict, c.conflict);
        AlarmTable joined = mine;
        joined.Assign(plan.entries);
        EXPECT_EQ(TextsOf(joined), c.expected);
    }
}

class JoinOutsideChangesTest : public ::testing::Test
{
protected:
    fs::path Db() const { return AlarmDatabasePath(dir.Path()); }
    DataLocation Location() const { return PortableDataLocation(dir.Path()); }
    // The file as the program read it at start.
    void Loaded(const std::vector<std::string>& texts)
    {
        WriteFromOutside(texts);
        const FileStamp stamp = StampOfFile(Db());
        test::FakeDatabaseHost host;
        ASSERT_EQ(LoadAlarmDatabase(table, Location(), nullptr, host), LoadResult::Loaded);
        base.Record(table, stamp);
    }
    // As a sync tool or an editor saves: a new file renamed over the old one.
    void WriteFromOutside(const std::vector<std::string>& texts)
    {
        WriteBytesFromOutside(SerializeAlarmDatabase(TableOf(texts)));
    }
    void WriteBytesFromOutside(const std::string& bytes)
    {
        WriteBytes(dir / "Data/incoming", bytes);
        fs::rename(dir / "Data/incoming", Db());
    }
    JoinResult Join(bool beforeSave)
    {
        return JoinOutsideChanges(table, Location(), base, saved, kDottedFormats, beforeSave);
    }
    std::vector<fs::path> Copies() const
    {
        std::vector<fs::path> copies;
        for (const auto& entry : fs::directory_iterator(dir / "Data"))
            if (entry.path().filename().string().starts_with("alarm.blv.conflict-"))
                copies.push_back(entry.path());
        return copies;
    }

    TempDir dir;
    AlarmTable table{kDottedFormats};
    AlarmFileBase base;
    SavedAlarmDatabase saved;
};

TEST_F(JoinOutsideChangesTest, AnAlarmAppendedFromOutsideIsReadBeforeTheSaveAndKept)
{
    Loaded({"A"});
    const std::uint64_t idOfA = table.IdAt(0);
    Append(table, "D");
    WriteFromOutside({"A", "E"});

    EXPECT_EQ(Join(true).outcome, JoinResult::Joined);
    EXPECT_EQ(TextsOf(table), (std::vector<std::string>{"A", "E", "D"}));
    EXPECT_EQ(table.IdAt(0), idOfA) << "an alarm that stays keeps its identity";
    EXPECT_TRUE(SaveAlarmDatabaseIfChanged(table, Location(), saved));
    EXPECT_EQ(ReadBytes(Db()), SerializeAlarmDatabase(TableOf({"A", "E", "D"})));
    EXPECT_TRUE(Copies().empty());
}

TEST_F(JoinOutsideChangesTest, TheVersionLastReadIsNotReadAgainAndAVersionWithTheSameAlarmsIsNotWritten)
{
    Loaded({"A", "B"});
    Append(table, "D");
    EXPECT_EQ(Join(true).outcome, JoinResult::Current);
    EXPECT_EQ(TextsOf(table), (std::vector<std::string>{"A", "B", "D"}));

    // Written again from outside with the same alarms: nothing for the list, nothing for the save.
    table.RemoveAlarm(2);
    WriteFromOutside({"A", "B"});
    const std::uint64_t revision = table.Revision();
    EXPECT_EQ(Join(true).outcome, JoinResult::Joined);
    EXPECT_EQ(table.Revision(), revision);
    EXPECT_FALSE(SaveAlarmDatabaseIfChanged(table, Location(), saved));
}

TEST_F(JoinOutsideChangesTest, WhatCannotBeJoinedIsKeptAsTheProgramsVersionBesideTheFile)
{
    Loaded({"A", "B"});
    Change(table, "~A:mine");
    Change(table, "+D");
    WriteFromOutside({"A:theirs", "B"});

    const JoinResult joined = Join(true);
    EXPECT_EQ(joined.outcome, JoinResult::Joined);
    EXPECT_EQ(TextsOf(table), (std::vector<std::string>{"A:theirs", "B", "D"}));
    ASSERT_EQ(Copies(), std::vector<fs::path>{joined.copy});
    EXPECT_EQ(joined.copy.filename().string().size(),
              std::string("alarm.blv.conflict-YYYYMMDD-HHMMSS").size());
    EXPECT_EQ(ReadBytes(joined.copy), SerializeAlarmDatabase(TableOf({"A:mine", "B", "D"})));
    struct stat st
    {
    };
    ASSERT_EQ(::stat(joined.copy.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    // Joined once: the next save writes the join and makes no second copy.
    EXPECT_TRUE(SaveAlarmDatabaseIfChanged(table, Location(), saved));
    base.Record(table, StampOfFile(Db()));
    EXPECT_EQ(Join(true).outcome, JoinResult::Current);
    EXPECT_EQ(Copies().size(), 1u);
}

TEST_F(JoinOutsideChangesTest, AnOutsideVersionThatIsNoAlarmFileIsKeptAsideOnceStillAndTheAlarmsGoBack)
{
    using namespace std::chrono_literals;
    const FileTiming timing{300ms, 300ms};
    Loaded({"A"});
    ASSERT_TRUE(SaveAlarmDatabaseIfChanged(table, Location(), saved));
    base.Record(table, StampOfFile(Db()));
    const std::string halfWritten = "E\r\nm\r\n24.12.2026\r\n";
    WriteBytesFromOutside(halfWritten);
    for (const bool beforeSave : {false, true}) {
        EXPECT_EQ(
            JoinOutsideChanges(table, Location(), base, saved, kDottedFormats, beforeSave, timing).outcome,
            JoinResult::Unsettled);
        EXPECT_TRUE(Copies().empty()) << "perhaps a write still under way";
        EXPECT_EQ(TextsOf(table), std::vector<std::string>{"A"});
    }

    // Still for the moment: damaged. Kept aside, and the program's alarms, unchanged, go back.
    ::usleep(350000);
    const JoinResult joined =
        JoinOutsideChanges(table, Location(), base, saved, kDottedFormats, false, timing);
    EXPECT_EQ(joined.outcome, JoinResult::Damaged);
    ASSERT_EQ(Copies(), std::vector<fs::path>{joined.copy});
    EXPECT_EQ(ReadBytes(joined.copy), halfWritten);
    EXPECT_EQ(TextsOf(table), std::vector<std::string>{"A"});
    EXPECT_EQ(Join(true).outcome, JoinResult::Current) << "kept once";
    EXPECT_TRUE(SaveAlarmDatabaseIfChanged(table, Location(), saved));
    EXPECT_EQ(ReadBytes(Db()), SerializeAlarmDatabase(TableOf({"A"})));
    EXPECT_EQ(Copies().size(), 1u);
}

TEST_F(JoinOutsideChangesTest, AChangedFileThatCannotBeReadIsNotWrittenOver)
{
    // Run as another user, who may not read the file (as root the permission bits stop nothing); only
    // root can become another user.
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to read the file as another user";
    Loaded({"A"});
    WriteFromOutside({"A", "E"});
    ASSERT_EQ(::chmod(Db().c_str(), 0600), 0);
    ASSERT_EQ(::chmod(dir.Path().c_str(), 0755), 0);
    ASSERT_EQ(::chmod((dir / "Data").c_str(), 0755), 0);
    EXPECT_EQ(test::RunUnprivileged([&] {
                  const JoinResult joined = Join(true);
                  return joined.outcome == JoinResult::Unreadable &&
                                 joined.error ==
                                     FileProblem(ErrorCode::CannotOpenFile, Db().string(), EACCES) &&
                                 TextsOf(table) == std::vector<std::string>{"A"}
                             ? 0
                             : 1;
              }),
              0);
}

} // namespace
} // namespace belvarin
