#include "timekeeping/Lifecycle.h"
#include "alarms/Errors.h"
#include "alarms/database/AlarmDatabase.h"
#include "alarms/table/AlarmTable.h"
#include "alarms/time/TextFormats.h"
#include "support/Fakes.h"
#include "support/TempDir.h"
#include "support/TestFormats.h"
#include "timekeeping/Scheduler.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <functional>
#include <mutex>
#include <optional>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace belvarin {
namespace {

using test::ReadBytes;
using test::WriteBytes;

const Problem kUnreadablePreferences =
    FileProblem(ErrorCode::CannotOpenFile, "/home/u/.config/Belvarin/Belvarin.ini", EACCES);

Problem ChangesNotSaved()
{
    return {ErrorCode::ChangesNotSaved};
}

// Records what the sequence asks of the window and the settings, in order.
class Recorder : public MainWindowPort, public SettingsPort
{
public:
    void FocusHiddenButton() override { log.push_back("focus"); }
    void MinimizeToTray() override { log.push_back("tray"); }
    void StartAlarmCheck() override { log.push_back("timer2"); }
    void CloseMainWindow() override
    {
        log.push_back("close");
        if (onClose)
            onClose();
    }
    void ShowError(const std::vector<Problem>& problems) override { errors.push_back(problems); }
    void ShowDatabaseError(const Problem& damaged) override
    {
        log.push_back("damaged message");
        databaseErrors.push_back(damaged);
    }
    void ShowMissedAlarms(const MissedAlarmsNotice& notice) override
    {
        log.push_back("missed notice");
        notices.push_back(notice);
    }
    void ShowWarning(const std::vector<Problem>& problems) override { warnings.push_back(problems); }
    bool HideOnClose() const override { return hide; }
    RowList& Rows() override
    {
        log.push_back("rows");
        return rows;
    }
    void LoadSettings() override
    {
        log.push_back("load settings");
        if (loadError)
            RaiseError(ErrorCode::InvalidDataType, "start");
        if (unreadable)
            throw UnreadableFileError(kUnreadablePreferences);
    }
    void SaveSettings() override
    {
        log.push_back("save settings");
        if (saveError)
            RaiseError(ErrorCode::FailedToSetData, "Belvarin");
    }

    TextFormats AlarmFileFormats() const override { return remembered ? *remembered : kDottedFormats; }
    void RememberAlarmFileFormats(const TextFormats& formats) override
    {
        log.push_back("remember formats");
        remembered = formats;
    }

    std::vector<std::string> log;
    std::vector<std::vector<Problem>> errors, warnings;
    std::vector<Problem> databaseErrors;
    std::vector<MissedAlarmsNotice> notices;
    std::optional<TextFormats> remembered; // none: the current formats
    bool hide = false, loadError = false, saveError = false, unreadable = false;
    std::function<void()> onClose;
    test::PlainRowList rows;
};

class LifecycleTest : public ::testing::Test
{
protected:
    Lifecycle& Make(std::vector<std::string> args = {"belvarin"}, FileTiming timing = {})
    {
        lifecycle = std::make_unique<Lifecycle>(table, scheduler, clock, recorder, recorder, &player,
                                                PortableDataLocation(dir.Path()), std::move(args), timing);
        recorder.onClose = [this] {
            CloseAction action = CloseAction::Hide;
            lifecycle->Close(action);
            closeActions.push_back(action);
        };
        return *lifecycle;
    }
    std::filesystem::path Db() const { return AlarmDatabasePath(dir.Path()); }

    test::TempDir dir;
    AlarmTable table{kDottedFormats};
    test::FakeClock clock{2026, 12, 24, 8, 0, 0};
    test::FakeAlarmWindow window;
    Recorder recorder;
    Scheduler scheduler{table, window, clock};
    test::FakePlayer player;
    std::unique_ptr<Lifecycle> lifecycle;
    std::vector<CloseAction> closeActions;
};

const std::string kOverdueAndFuture = "old\r\nm\r\n23.12.2026\r\n09:00:00\r\n2\r\n0\r\n"
                                      "new\r\nm\r\n25.12.2026\r\n09:00:00\r\n0\r\n1\r\n";

TEST_F(LifecycleTest, FirstActivationRunsTheSequenceInOrderAndLaterOnesOnlyFocus)
{
    WriteBytes(Db(), kOverdueAndFuture);
    Lifecycle& l = Make();
    l.Start();
    EXPECT_EQ(recorder.log,
              (std::vector<std::string>{"focus", "load settings", "rows", "timer2", "missed notice"}));
    EXPECT_TRUE(l.StartupRan());
    EXPECT_EQ(table.titles(), std::vector<std::string>{"new"}) << "the catch-up ran";
    ASSERT_EQ(recorder.notices.size(), 1u);
    EXPECT_EQ(
        recorder.notices[0].alarms,
        (std::vector<MissedAlarm>{{"old", MakeWallSecond(DayNumber(2026, 12, 23), 9 * 3600), std::nullopt}}));
    EXPECT_EQ(recorder.notices[0].Rest(), 0u);
    EXPECT_EQ(recorder.rows.rows.size(), 1u) << "rows rebuilt after the catch-up";
    EXPECT_TRUE(scheduler.Started());
    recorder.log.clear();
    l.Start();
    EXPECT_EQ(recorder.log, std::vector<std::string>{"focus"});
}

TEST_F(LifecycleTest, AForwardClockJumpBeyondTheLookBackGivesTheStartsNotice)
{
    WriteBytes(Db(), "new\r\nm\r\n25.12.2026\r\n09:00:00\r\n2\r\n0\r\n");
    Lifecycle& l = Make();
    l.Start();
    EXPECT_TRUE(recorder.notices.empty());
    clock.Set(2028, 6, 1, 12, 0, 0);
    scheduler.Tick();
    EXPECT_EQ(table.AlarmCount(), 0);
    ASSERT_EQ(recorder.notices.size(), 1u);
    EXPECT_EQ(
        recorder.notices[0].alarms,
        (std::vector<MissedAlarm>{{"new", MakeWallSecond(DayNumber(2026, 12, 25), 9 * 3600), std::nullopt}}));
}

// As a sync tool or a text editor saves: a new file renamed over the old one.
void WriteFromOutside(const std::filesystem::path& db, const std::string& bytes)
{
    WriteBytes(db.string() + ".incoming", bytes);
    std::filesystem::rename(db.string() + ".incoming", db);
}

const std::string kAppended = "appended\r\nm\r\n26.12.2026\r\n09:00:00\r\n0\r\n1\r\n";

TEST_F(LifecycleTest, AnAlarmAddedToTheFileFromOutsideSurvivesEverySave)
{
    const std::function<void(Lifecycle&)> saves[] = {
        [](Lifecycle& l) { l.Autosave(); },
        [](Lifecycle& l) { l.SaveAlarmsNow(); },
        [](Lifecycle& l) { l.SaveBeforeTermination(); },
    };
    for (const auto& save : saves) {
        WriteBytes(Db(), kOverdueAndFuture);
        table = AlarmTable(kDottedFormats);
        Lifecycle& l = Make();
        l.Start();
        WriteFromOutside(Db(), ReadBytes(Db()) + kAppended);
        table.AppendAlarm("added here", "m", "27.12.2026", "09:00:00", "0", "1");
        save(l);
        EXPECT_EQ(table.titles(), (std::vector<std::string>{"new", "appended", "added here"}));
        EXPECT_EQ(ReadBytes(Db()), "new\r\nm\r\n25.12.2026\r\n09:00:00\r\n0\r\n1\r\n" + kAppended +
                                       "added here\r\nm\r\n27.12.2026\r\n09:00:00\r\n0\r\n1\r\n");
    }
}

TEST_F(LifecycleTest, AChangeOnDiskIsShownAtOnceAndAConflictIsKeptAndToldOnce)
{
    WriteBytes(Db(), kOverdueAndFuture);
    Lifecycle& l = Make();
    l.Start();
    l.Autosave();
    WriteFromOutside(Db(), ReadBytes(Db()) + kAppended);
    l.AlarmFileChanged();
    EXPECT_EQ(table.titles(), (std::vector<std::string>{"new", "appended"}));
    EXPECT_EQ(recorder.rows.rows.size(), 2u) << "the list follows";
    EXPECT_TRUE(recorder.warnings.empty());

    // Both sides change the same alarm.
    table.SetField(0, AlarmTable::Message, "changed here");
    std::string other = ReadBytes(Db());
    other.replace(other.find("new\r\nm\r\n"), 8, "new\r\nchanged there\r\n");
    WriteFromOutside(Db(), other);
    l.AlarmFileChanged();
    l.Autosave();
    l.Autosave();
    EXPECT_EQ(table.messages()[0], "changed there");
    EXPECT_EQ(ReadBytes(Db()), other);
    ASSERT_EQ(recorder.warnings.size(), 1u);
    ASSERT_EQ(recorder.warnings[0].size(), 1u);
    EXPECT_EQ(recorder.warnings[0][0].code, ErrorCode::OutsideChangesNotJoined);
    EXPECT_NE(recorder.warnings[0][0].subject.find("alarm.blv.conflict-"), std::string::npos)
        << recorder.warnings[0][0].subject;
    EXPECT_TRUE(recorder.errors.empty());
}

TEST_F(LifecycleTest, SavesMoveOnAlarmsThatFiredBeforeTheirWindowWasPainted)
{
    window.holdWork = true;
    const std::string daily = "daily\r\nm\r\n25.12.2026\r\n09:00:00\r\n0\r\n0\r\n";
    WriteBytes(Db(), "first\r\nm\r\n24.12.2026\r\n08:00:05\r\n2\r\n0\r\n"
                     "second\r\nm\r\n24.12.2026\r\n08:00:07\r\n2\r\n0\r\n" +
                         daily);
    Lifecycle& l = Make();
    l.Start();

    clock.AdvanceSeconds(5);
    scheduler.Tick();
    l.Autosave();
    EXPECT_EQ(ReadBytes(Db()), "second\r\nm\r\n24.12.2026\r\n08:00:07\r\n2\r\n0\r\n" + daily)
        << "the autosave";

    clock.AdvanceSeconds(2);
    scheduler.Tick();
    l.SaveBeforeTermination();
    EXPECT_EQ(ReadBytes(Db()), daily) << "the save at a terminate signal";
    EXPECT_EQ(window.shownTitles, (std::vector<std::string>{"first", "second"}));
}

// A crash in the seconds before the next autosave must not report a shown alarm as missed.
TEST_F(LifecycleTest, AFiringIsSavedAsSoonAsItIsMovedOn)
{
    window.holdWork = true;
    WriteBytes(Db(), "once\r\nm\r\n24.12.2026\r\n08:00:02\r\n2\r\n0\r\n"
                     "daily\r\nm\r\n24.12.2026\r\n08:00:02\r\n0\r\n0\r\n");
    Lifecycle& l = Make();
    l.Start();
    clock.AdvanceSeconds(2);
    scheduler.Tick();
    ASSERT_EQ(window.shownTitles, (std::vector<std::string>{"once", "daily"}));
    ASSERT_EQ(window.held.size(), 1u) << "the moving on waits for the window's paint";
    EXPECT_EQ(ReadBytes(Db()).substr(0, 4), "once");
    window.held[0]();
    EXPECT_EQ(ReadBytes(Db()), "daily\r\nm\r\n25.12.2026\r\n08:00:02\r\n0\r\n0\r\n")
        << "saved with no autosave";
    EXPECT_TRUE(recorder.errors.empty());
}

// As the autosave does: otherwise a crash before it leaves a file in the current formats that the
// next start reads with the old ones.
TEST_F(LifecycleTest, ACommandsSaveNotesTheFormatsOfTheFileAtOnce)
{
    recorder.remembered = TextFormats{"%m/%d/%Y", "%I:%M:%S %p"};
    WriteBytes(Db(), "tea\r\nm\r\n07/03/2027\r\n09:30:00 PM\r\n0\r\n1\r\n");
    Lifecycle& l = Make();
    l.Start();
    table.AppendAlarm("t", "m", "25.12.2026", "10:00:00", "0", "1");
    recorder.log.clear();
    l.SaveAlarmsNow();
    EXPECT_EQ(ReadBytes(Db()), "tea\r\nm\r\n03.07.2027\r\n21:30:00\r\n0\r\n1\r\n"
                               "t\r\nm\r\n25.12.2026\r\n10:00:00\r\n0\r\n1\r\n");
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"remember formats", "save settings"}));
    EXPECT_EQ(recorder.remembered, kDottedFormats);
}

TEST_F(LifecycleTest, OnlyAnExactFirstArgumentTrayGoesToTheTray)
{
    const std::pair<std::vector<std::string>, bool> cases[] = {
        {{"belvarin", "-tray"}, true},   {{"belvarin", "-Tray"}, false}, {{"belvarin", "x", "-tray"}, false},
        {{"belvarin", "-tray "}, false}, {{"belvarin"}, false},
    };
    for (const auto& [args, tray] : cases) {
        recorder.log.clear();
        AlarmTable t{kDottedFormats};
        Scheduler s(t, window, clock);
        Lifecycle l(t, s, clock, recorder, recorder, nullptr, PortableDataLocation(dir.Path()), args);
        l.Start();
        ASSERT_GE(recorder.log.size(), 2u);
        EXPECT_EQ(recorder.log[1] == "tray", tray) << testing::PrintToString(args);
    }
}

TEST_F(LifecycleTest, NothingIsSavedBeforeTheLoad)
{
    WriteBytes(Db(), kOverdueAndFuture);
    Lifecycle& l = Make();
    l.Autosave();
    l.RequestExit(); // an early Exit from the tray menu
    EXPECT_EQ(ReadBytes(Db()), kOverdueAndFuture);
    EXPECT_EQ(std::count(recorder.log.begin(), recorder.log.end(), "save settings"), 0);
    EXPECT_EQ(closeActions, std::vector<CloseAction>{CloseAction::Hide});
}

TEST_F(LifecycleTest, AutosaveWritesSettingsThenAlarms)
{
    Lifecycle& l = Make();
    l.Start();
    table.AppendAlarm("t", "m", "25.12.2026", "10:00:00", "0", "1");
    recorder.log.clear();
    l.Autosave();
    EXPECT_EQ(recorder.log, std::vector<std::string>{"save settings"});
    EXPECT_EQ(ReadBytes(Db()), "t\r\nm\r\n25.12.2026\r\n10:00:00\r\n0\r\n1\r\n");
}

TEST_F(LifecycleTest, FileOfOtherFormatsIsReadWithTheRememberedOnesAndWrittenInTheCurrent)
{
    // Written under en_US; the program now runs under German formats.
    recorder.remembered = TextFormats{"%m/%d/%Y", "%I:%M:%S %p"};
    WriteBytes(Db(), "tea\r\nm\r\n12/24/2026\r\n09:30:00 PM\r\n0\r\n1\r\n"
                     "odd\r\nm\r\nsoon\r\nlater\r\n1\r\n0\r\n");
    Lifecycle& l = Make();
    l.Start();
    EXPECT_EQ(table.dates(), (std::vector<std::string>{"24.12.2026", "soon"}));
    EXPECT_EQ(table.times(), (std::vector<std::string>{"21:30:00", "later"}));
    ASSERT_EQ(recorder.errors.size(), 1u);
    Problem soon{ErrorCode::NotADate, "soon"};
    soon.alarm = "odd";
    EXPECT_EQ(recorder.errors[0], std::vector<Problem>{soon});

    recorder.log.clear();
    l.Autosave();
    EXPECT_EQ(ReadBytes(Db()), "tea\r\nm\r\n24.12.2026\r\n21:30:00\r\n0\r\n1\r\n"
                               "odd\r\nm\r\nsoon\r\nlater\r\n1\r\n0\r\n");
    // The preferences name the new formats right after the file has them, in one write.
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"remember formats", "save settings"}));
    EXPECT_EQ(recorder.remembered, kDottedFormats);
    recorder.log.clear();
    l.Autosave();
    EXPECT_EQ(recorder.log, std::vector<std::string>{"save settings"});
}

TEST_F(LifecycleTest, AlarmFiresAtItsMomentAfterTheFormatsChanged)
{
    recorder.remembered = TextFormats{"%m/%d/%Y", "%I:%M:%S %p"};
    WriteBytes(Db(), "tea\r\nm\r\n12/24/2026\r\n08:00:05 AM\r\n2\r\n1\r\n");
    Lifecycle& l = Make();
    l.Start();
    for (int s = 0; s < 10; ++s) {
        clock.AdvanceSeconds(1);
        scheduler.Tick();
        if (s == 3) {
            EXPECT_TRUE(window.shownTitles.empty()) << "not before its second";
        }
    }
    EXPECT_EQ(window.shownTitles, std::vector<std::string>{"tea"});
    EXPECT_EQ(table.AlarmCount(), 0);
}

TEST_F(LifecycleTest, UnreadableAlarmFileIsReportedAndTheFirstChangeSaysSoAgain)
{
    std::filesystem::create_directories(Db()); // exists, cannot be read as a file
    Lifecycle& l = Make();
    l.Start();
    ASSERT_EQ(recorder.errors.size(), 1u);
    EXPECT_EQ(recorder.errors[0],
              (std::vector<Problem>{FileProblem(ErrorCode::CannotOpenFile, Db().string(), EISDIR),
                                    ChangesNotSaved()}));

    EXPECT_TRUE(recorder.warnings.empty()) << "nothing more until the user changes something";
    l.BeforeAlarmChange();
    l.BeforeAlarmChange();
    // The file without the reason, as the report named it.
    EXPECT_EQ(recorder.warnings,
              (std::vector<std::vector<Problem>>{
                  {FileProblem(ErrorCode::CannotOpenFile, Db().string(), 0), ChangesNotSaved()}}));
    l.Autosave();
    EXPECT_TRUE(std::filesystem::is_directory(Db())) << "never written over";
}

TEST_F(LifecycleTest, ChangesAfterAGoodLoadSayNothing)
{
    WriteBytes(Db(), kOverdueAndFuture);
    Lifecycle& l = Make();
    l.Start();
    l.BeforeAlarmChange();
    EXPECT_TRUE(recorder.warnings.empty());
}

TEST_F(LifecycleTest, UnreadablePreferencesAreReportedAtStartAndNeverWritten)
{
    recorder.unreadable = true;
    Lifecycle& l = Make();
    l.Start();
    ASSERT_EQ(recorder.errors.size(), 1u);
    EXPECT_EQ(recorder.errors[0], std::vector<Problem>{kUnreadablePreferences});
    table.AppendAlarm("t", "m", "25.12.2026", "10:00:00", "0", "1");
    recorder.log.clear();
    l.Autosave();
    l.SaveBeforeTermination();
    CloseAction action = CloseAction::Hide;
    l.Close(action);
    EXPECT_EQ(std::count(recorder.log.begin(), recorder.log.end(), "save settings"), 0);
    EXPECT_EQ(ReadBytes(Db()), "t\r\nm\r\n25.12.2026\r\n10:00:00\r\n0\r\n1\r\n")
        << "the alarms are still saved";
    EXPECT_EQ(recorder.errors.size(), 1u);
}

TEST_F(LifecycleTest, StoresWithNothingChangedAreNotWrittenAgain)
{
    WriteBytes(Db(), kOverdueAndFuture);
    Lifecycle& l = Make();
    l.Start();
    l.Autosave(); // the first save of the run writes
    EXPECT_EQ(ReadBytes(Db()), "new\r\nm\r\n25.12.2026\r\n09:00:00\r\n0\r\n1\r\n");
    // Written from outside with an alarm of its own: read, and then nothing new to write.
    const std::string marker = "marker\r\nm\r\n25.12.2026\r\n09:00:00\r\n0\r\n1\r\n";
    WriteBytes(Db(), marker);
    l.Autosave();
    l.SaveBeforeTermination();
    CloseAction action = CloseAction::Hide;
    l.Close(action);
    EXPECT_EQ(ReadBytes(Db()), marker) << "the autosave, the terminate and the close saves";
    table.SetField(0, AlarmTable::Title, "changed");
    l.Autosave();
    EXPECT_EQ(ReadBytes(Db()), "changed\r\nm\r\n25.12.2026\r\n09:00:00\r\n0\r\n1\r\n");
}

TEST_F(LifecycleTest, TheFirstAutosaveOfARunWritesOnlyWhatDiffersFromTheFile)
{
    const std::string future = "new\r\nm\r\n25.12.2026\r\n09:00:00\r\n0\r\n1\r\n";
    const struct
    {
        const char* name;
        std::string bytes;
        std::optional<TextFormats> writtenIn; // none: the current formats
        bool written;
        std::string after;
    } cases[] = {
        {"as the program wrote it", future, std::nullopt, false, future},
        {"an alarm the catch-up moves on", kOverdueAndFuture, std::nullopt, true, future},
        {"other formats", "new\r\nm\r\n12/25/2026\r\n09:00:00 AM\r\n0\r\n1\r\n",
         TextFormats{"%m/%d/%Y", "%I:%M:%S %p"}, true, future},
        {"empty lines at the end", future + "\r\n\r\n", std::nullopt, true, future},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        lifecycle.reset();
        table = AlarmTable(kDottedFormats);
        recorder.remembered = c.writtenIn;
        WriteBytes(Db(), c.bytes);
        struct stat before
        {
        };
        ASSERT_EQ(::stat(Db().c_str(), &before), 0);
        Lifecycle& l = Make();
        l.Start();
        l.Autosave();
        struct stat after
        {
        };
        ASSERT_EQ(::stat(Db().c_str(), &after), 0);
        // A save replaces the file by a new one.
        EXPECT_EQ(after.st_ino != before.st_ino, c.written);
        EXPECT_EQ(ReadBytes(Db()), c.after);
    }
}

TEST_F(LifecycleTest, CloseRule)
{
    struct Case
    {
        bool hide;
        bool exit;
        CloseAction action;
        bool toTray;
    };
    const Case cases[] = {
        {false, false, CloseAction::Hide, false},
        {true, false, CloseAction::None, true},
        {true, true, CloseAction::Hide, false},
        {false, true, CloseAction::Hide, false},
    };
    for (const Case& c : cases) {
        closeActions.clear();
        recorder.log.clear();
        recorder.hide = c.hide;
        AlarmTable fresh{kDottedFormats};
        table = fresh;
        Lifecycle& l = Make();
        l.Start();
        table.AppendAlarm("kept", "m", "25.12.2026", "10:00:00", "0", "1");
        recorder.log.clear();
        if (c.exit) {
            l.RequestExit();
        } else {
            CloseAction a = CloseAction::Hide;
            l.Close(a);
            closeActions.push_back(a);
        }
        ASSERT_EQ(closeActions.size(), 1u);
        EXPECT_EQ(closeActions[0], c.action) << c.hide << c.exit;
        EXPECT_EQ(std::count(recorder.log.begin(), recorder.log.end(), "tray"), c.toTray ? 1 : 0);
        EXPECT_EQ(std::count(recorder.log.begin(), recorder.log.end(), "save settings"), 1);
        EXPECT_NE(ReadBytes(Db()).find("kept"), std::string::npos);
    }
}

TEST_F(LifecycleTest, DamagedDatabaseEndsTheProgramEvenWithHideTicked)
{
    WriteBytes(Db(), "one\r\ntwo\r\n");
    recorder.hide = true;
    Lifecycle& l = Make();
    l.Start();
    EXPECT_TRUE(l.ExitRequested());
    EXPECT_EQ(closeActions, std::vector<CloseAction>{CloseAction::Hide}) << "the close was not cancelled";
    ASSERT_EQ(recorder.databaseErrors.size(), 1u);
    EXPECT_EQ(recorder.databaseErrors[0].code, ErrorCode::DatabaseDamaged);
    EXPECT_NE(recorder.databaseErrors[0].subject.find("alarm.blv.damaged-"), std::string::npos);
    const auto damaged = std::find(recorder.log.begin(), recorder.log.end(), "damaged message");
    const auto close = std::find(recorder.log.begin(), recorder.log.end(), "close");
    EXPECT_LT(damaged, close);
    EXPECT_EQ(ReadBytes(Db()), "");
}

TEST_F(LifecycleTest, WrongSettingTypeIsReportedAndTheAlarmsStillLoad)
{
    WriteBytes(Db(), kOverdueAndFuture);
    recorder.loadError = true;
    Lifecycle& l = Make();
    l.Start();
    EXPECT_EQ(table.titles(), std::vector<std::string>{"new"});
    EXPECT_EQ(recorder.errors,
              (std::vector<std::vector<Problem>>{{Problem{ErrorCode::InvalidDataType, "start"}}}));
    EXPECT_TRUE(l.SettingsLoaded());
    EXPECT_TRUE(l.AlarmsLoaded());
}

TEST_F(LifecycleTest, UnreadableDatabaseIsReportedAndNeverOverwritten)
{
    std::filesystem::create_directories(Db()); // exists, cannot be read as a file
    Lifecycle& l = Make();
    l.Start();
    ASSERT_EQ(recorder.errors.size(), 1u);
    ASSERT_FALSE(recorder.errors[0].empty());
    EXPECT_EQ(recorder.errors[0][0], FileProblem(ErrorCode::CannotOpenFile, Db().string(), EISDIR));
    EXPECT_FALSE(l.AlarmsLoaded());
    table.AppendAlarm("t", "m", "25.12.2026", "10:00:00", "0", "1");
    l.Autosave();
    CloseAction a = CloseAction::Hide;
    l.Close(a);
    EXPECT_TRUE(std::filesystem::is_directory(Db()));
    EXPECT_EQ(std::count(recorder.log.begin(), recorder.log.end(), "save settings"), 2)
        << "settings still saved";
    EXPECT_TRUE(scheduler.Started());
}

TEST_F(LifecycleTest, BadRecordsAreReportedOnceAndTheSchedulerStarts)
{
    WriteBytes(Db(), "a\r\nm\r\n01.12.2026\r\n10:00:00\r\nx\r\n0\r\n"
                     "b\r\nm\r\nyesterday\r\n10:00:00\r\n0\r\n0\r\n");
    Lifecycle& l = Make();
    l.Start();
    ASSERT_EQ(recorder.errors.size(), 1u);
    Problem a{ErrorCode::NotAnInteger, "x"};
    a.alarm = "a";
    Problem b{ErrorCode::NotADate, "yesterday"};
    b.alarm = "b";
    EXPECT_EQ(recorder.errors[0], (std::vector<Problem>{a, b}));
    EXPECT_EQ(recorder.log.back(), "timer2");
    EXPECT_EQ(recorder.rows.rows.size(), 2u);
}

TEST_F(LifecycleTest, LastingSaveFailuresAreReportedOncePerStreak)
{
    Lifecycle& l = Make();
    l.Start();
    recorder.saveError = true;
    table.AppendAlarm("t", "m", "25.12.2026", "10:00:00", "0", "1");
    for (int i = 0; i < 5; ++i)
        l.Autosave();
    EXPECT_EQ(recorder.errors,
              (std::vector<std::vector<Problem>>{{Problem{ErrorCode::FailedToSetData, "Belvarin"}}}));
    EXPECT_NE(ReadBytes(Db()).find("t\r\n"), std::string::npos) << "the alarms are saved all the same";

    // Alarm file failing too: its own streak. (A change to save: an unchanged table is not written.)
    std::filesystem::remove(Db());
    std::filesystem::create_directories(Db());
    table.AppendAlarm("u", "m", "25.12.2026", "11:00:00", "0", "1");
    l.Autosave();
    l.Autosave();
    ASSERT_EQ(recorder.errors.size(), 2u);
    EXPECT_EQ(recorder.errors[1],
              std::vector<Problem>{FileProblem(ErrorCode::CannotCreateFile, Db().string(), EISDIR)});

    // Both recover, then fail again: reported again.
    std::filesystem::remove(Db());
    recorder.saveError = false;
    l.Autosave();
    recorder.saveError = true;
    l.Autosave();
    EXPECT_EQ(recorder.errors.size(), 3u);

    // A failing close still closes.
    CloseAction a = CloseAction::Hide;
    l.Close(a);
    EXPECT_EQ(a, CloseAction::Hide);
}

TEST_F(LifecycleTest, TerminationSavesOnlyWhatWasLoaded)
{
    WriteBytes(Db(), kOverdueAndFuture);
    Lifecycle& l = Make();
    l.SaveBeforeTermination();
    EXPECT_EQ(ReadBytes(Db()), kOverdueAndFuture);
    l.Start();
    recorder.saveError = true;
    table.AppendAlarm("late", "m", "25.12.2026", "10:00:00", "0", "1");
    l.SaveBeforeTermination();
    EXPECT_NE(ReadBytes(Db()).find("late\r\n"), std::string::npos);
    EXPECT_TRUE(recorder.errors.empty()) << "nothing is reported while the program goes";

    recorder.saveError = false;
    recorder.hide = true;
    CloseAction action = CloseAction::Hide;
    l.Close(action);
    EXPECT_EQ(action, CloseAction::Hide) << "with `hide` ticked, the close after it still ends the program";
}

// One record of the alarm file: a daily alarm at 09:00 on 25.12.2026 with that title and message.
std::string Record(const std::string& title, const std::string& message = "m")
{
    return title + "\r\n" + message + "\r\n25.12.2026\r\n09:00:00\r\n0\r\n1\r\n";
}

std::vector<std::filesystem::path> CopiesBeside(const std::filesystem::path& db, const std::string& kind)
{
    std::vector<std::filesystem::path> copies;
    if (!std::filesystem::exists(db.parent_path()))
        return copies;
    for (const auto& entry : std::filesystem::directory_iterator(db.parent_path()))
        if (entry.path().filename().string().starts_with(db.filename().string() + "." + kind + "-"))
            copies.push_back(entry.path());
    return copies;
}

TEST_F(LifecycleTest, ADamagedVersionFromOutsideIsKeptAsideOnceAndTheProgramsAlarmsGoBack)
{
    const std::string abc = Record("A") + Record("B") + Record("C");
    const std::string damaged = abc.substr(0, abc.size() - 9);
    const std::pair<const char*, std::function<void(Lifecycle&)>> endings[] = {
        {"seen, then a terminate signal",
         [](Lifecycle& l) {
             l.AlarmFileChanged();
             l.SaveBeforeTermination();
         }},
        {"seen, then killed", [](Lifecycle& l) { l.AlarmFileChanged(); }},
        {"only the autosave", [](Lifecycle& l) { l.Autosave(); }},
        {"only a terminate signal", [](Lifecycle& l) { l.SaveBeforeTermination(); }},
    };
    for (const auto& [what, ending] : endings) {
        SCOPED_TRACE(what);
        for (const auto& copy : CopiesBeside(Db(), "conflict"))
            std::filesystem::remove(copy);
        recorder.warnings.clear();
        table = AlarmTable(kDottedFormats);
        WriteBytes(Db(), abc);
        Lifecycle& l = Make();
        l.Start();
        l.Autosave();
        table.AppendAlarm("D", "m", "25.12.2026", "09:00:00", "0", "1");
        l.SaveAlarmsNow();
        WriteFromOutside(Db(), damaged);
        ending(l);
        l.Autosave();
        EXPECT_EQ(ReadBytes(Db()), abc + Record("D")) << "the program's alarms are written back";
        const auto copies = CopiesBeside(Db(), "conflict");
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(ReadBytes(copies[0]), damaged);
        if (std::string(what).starts_with("seen")) {
            ASSERT_EQ(recorder.warnings.size(), 1u) << "said once";
            EXPECT_EQ(recorder.warnings[0],
                      std::vector<Problem>{Problem(ErrorCode::OutsideVersionDamaged, copies[0].string())});
        }
    }
}

TEST_F(LifecycleTest, AlarmsThatComeInFromOutsideAlreadyPastAreCaughtUpAtOnce)
{
    struct Case
    {
        const char* title;
        const char* date;
        const char* time;
        const char* periodicity;
        const char* movedTo; // nullptr: removed
    };
    // Now is 24.12.2026 08:00:00.
    const Case cases[] = {
        {"daily, still ahead today", "23.12.2026", "09:00:00", "0", "24.12.2026"},
        {"daily, passed today", "23.12.2026", "07:00:00", "0", "25.12.2026"},
        {"weekly", "20.12.2026", "10:00:00", "1", "27.12.2026"},
        {"once, passed", "24.12.2026", "07:30:00", "2", nullptr},
        {"ahead", "26.12.2026", "07:00:00", "2", "26.12.2026"},
    };
    WriteBytes(Db(), Record("mine"));
    Lifecycle& l = Make();
    l.Start();
    std::string outside = Record("mine");
    for (const Case& c : cases)
        outside += std::string(c.title) + "\r\nm\r\n" + c.date + "\r\n" + c.time + "\r\n" + c.periodicity +
                   "\r\n0\r\n";
    WriteFromOutside(Db(), outside);
    l.AlarmFileChanged();

    std::vector<MissedAlarm> missed;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        const int i = [&] {
            for (int k = 0; k < table.AlarmCount(); ++k)
                if (table.Field(k, AlarmTable::Title) == c.title)
                    return k;
            return -1;
        }();
        if (!c.movedTo) {
            EXPECT_EQ(i, -1);
        } else {
            ASSERT_GE(i, 0);
            EXPECT_EQ(table.Field(i, AlarmTable::Date), c.movedTo);
        }
        const WallSecond due =
            MakeWallSecond(ParseDateText(c.date, kDottedFormats), ParseTimeText(c.time, kDottedFormats));
        if (std::string(c.title) != "ahead")
            missed.push_back(
                {c.title, due,
                 c.movedTo ? std::optional<int>(ParseDateText(c.movedTo, kDottedFormats)) : std::nullopt});
    }
    std::stable_sort(missed.begin(), missed.end(),
                     [](const MissedAlarm& a, const MissedAlarm& b) { return a.due < b.due; });
    ASSERT_EQ(recorder.notices.size(), 1u);
    EXPECT_EQ(recorder.notices[0].alarms, missed);

    // The moment still ahead today rings today.
    clock.Set(2026, 12, 24, 9, 0, 0);
    scheduler.Tick();
    EXPECT_EQ(window.shownTitles, std::vector<std::string>{"daily, still ahead today"});
}

TEST_F(LifecycleTest, SomethingThatIsNoFileInTheFilesPlaceIsToldAtOnceAndTheAlarmsAreKeptBesideIt)
{
    const std::pair<const char*, std::function<void(const std::filesystem::path&)>> obstacles[] = {
        {"a folder", [](const std::filesystem::path& db) { std::filesystem::create_directory(db); }},
        {"a loop of links",
         [](const std::filesystem::path& db) { std::filesystem::create_symlink(db.filename(), db); }},
    };
    for (const auto& [what, obstacle] : obstacles) {
        SCOPED_TRACE(what);
        for (const auto& copy : CopiesBeside(Db(), "kept"))
            std::filesystem::remove(copy);
        recorder.warnings.clear();
        table = AlarmTable(kDottedFormats);
        WriteBytes(Db(), Record("A"));
        Lifecycle& l = Make();
        l.Start();
        std::filesystem::remove(Db());
        obstacle(Db());
        l.AlarmFileChanged();
        ASSERT_EQ(recorder.warnings.size(), 1u) << "said at once";
        ASSERT_EQ(recorder.warnings[0].size(), 1u);
        const Problem& told = recorder.warnings[0][0];
        EXPECT_EQ(ErrorCodeName(told.code), "AlarmFilePlaceTaken");
        EXPECT_EQ(told.file, Db().string());
        EXPECT_EQ(CopiesBeside(Db(), "kept"), std::vector<std::filesystem::path>{told.subject});
        EXPECT_EQ(ReadBytes(told.subject), Record("A"));

        table.AppendAlarm("B", "m", "25.12.2026", "09:00:00", "0", "1");
        l.Autosave();
        l.Autosave();
        l.SaveBeforeTermination();
        EXPECT_EQ(ReadBytes(told.subject), Record("A") + Record("B")) << "the copy at exit";
        EXPECT_EQ(recorder.warnings.size(), 1u);

        // Retried: once the place is free, the file gets them again.
        std::filesystem::remove(Db());
        l.Autosave();
        EXPECT_EQ(ReadBytes(Db()), Record("A") + Record("B"));
    }
}

// Looks again, as the program does, until nothing waits; bounded.
void Settle(Lifecycle& l)
{
    using namespace std::chrono_literals;
    const auto end = std::chrono::steady_clock::now() + 5s;
    do {
        std::this_thread::sleep_for(20ms);
        l.AlarmFileChanged();
    } while (l.OutsideChangePending() && std::chrono::steady_clock::now() < end);
    EXPECT_FALSE(l.OutsideChangePending()) << "still waiting after 5 s";
}

TEST_F(LifecycleTest, WhatAnotherProgramWritesAroundASaveIsJoinedNotLost)
{
    using namespace std::chrono_literals;
    const std::string abc = Record("A", "a") + Record("B") + Record("C");
    struct Case
    {
        const char* what;
        // Before the command's save: may open the file and hand back the descriptor (or -1).
        std::function<int(const std::filesystem::path&)> before;
        // Right after the save, through that descriptor or on the file.
        std::function<void(const std::filesystem::path&, int)> after;
        std::string expected;
    };
    const Case cases[] = {
        {"an append through a descriptor held open across the save",
         [](const std::filesystem::path& db) { return ::open(db.c_str(), O_WRONLY | O_APPEND); },
         [](const std::filesystem::path&, int fd) {
             ASSERT_GT(::write(fd, Record("E").data(), Record("E").size()), 0);
         },
         abc + Record("E") + Record("Mine")},
        {"a truncate, then the whole file written later through the same descriptor",
         [](const std::filesystem::path& db) { return ::open(db.c_str(), O_WRONLY | O_TRUNC); },
         [abc](const std::filesystem::path&, int fd) {
             std::this_thread::sleep_for(50ms);
             const std::string edited = abc + Record("E");
             ASSERT_GT(::write(fd, edited.data(), edited.size()), 0);
         },
         abc + Record("E") + Record("Mine")},
        {"a same-size edit in place right after the save", [](const std::filesystem::path&) { return -1; },
         [](const std::filesystem::path& db, int) {
             const int fd = ::open(db.c_str(), O_WRONLY);
             ASSERT_EQ(::pwrite(fd, "x", 1, 3), 1); // A's message
             ::close(fd);
         },
         Record("A", "x") + Record("B") + Record("C") + Record("Mine")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        recorder.warnings.clear();
        table = AlarmTable(kDottedFormats);
        WriteBytes(Db(), abc);
        std::this_thread::sleep_for(250ms); // the file as it was is old news
        Lifecycle& l = Make({"belvarin"}, FileTiming{200ms, 600ms});
        l.Start();
        const int fd = c.before(Db());
        // A command from another process: the file's version first, then the add, saved at once.
        l.AlarmFileChanged();
        table.AppendAlarm("Mine", "m", "25.12.2026", "09:00:00", "0", "1");
        l.SaveAlarmsNow();
        c.after(Db(), fd);
        if (fd >= 0)
            ::close(fd);
        Settle(l);
        l.SaveBeforeTermination();
        EXPECT_EQ(ReadBytes(Db()), c.expected);
        EXPECT_TRUE(recorder.warnings.empty());
    }
}

// The worker's writes held back until Open, and the threads they ran on.
class HeldWrites
{
public:
    // For Lifecycle::WriteInBackground.
    std::function<void()> WhenWritten()
    {
        return [this] {
            std::lock_guard lock(m_mutex);
            ++m_written;
            m_changed.notify_all();
        };
    }
    std::function<void(const std::function<void()>&)> Runner()
    {
        return [this](const std::function<void()>& job) {
            {
                std::unique_lock lock(m_mutex);
                threads.push_back(std::this_thread::get_id());
                ++m_started;
                m_changed.notify_all();
                m_changed.wait_for(lock, std::chrono::seconds(10), [this] { return m_open; });
            }
            job();
        };
    }
    void Open()
    {
        std::lock_guard lock(m_mutex);
        m_open = true;
        m_changed.notify_all();
    }
    int Started()
    {
        std::lock_guard lock(m_mutex);
        return m_started;
    }
    // Whether `count` writes have ended, waiting at most 10 s.
    bool WaitWritten(int count)
    {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::seconds(10), [&] { return m_written >= count; });
    }
    std::vector<std::thread::id> threads;

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_open = false;
    int m_started = 0, m_written = 0;
};

// Takes the ends of the background writes as the program's event loop does, at most 10 s long.
void FinishWrites(Lifecycle& l)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (l.SaveInFlight() && std::chrono::steady_clock::now() < end) {
        l.FinishBackgroundSave();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_FALSE(l.SaveInFlight()) << "a write still under way after 10 s";
}

TEST_F(LifecycleTest, TheAutosaveWritesOnTheWorkerAndAChangeMeanwhileIsSavedAfterIt)
{
    WriteBytes(Db(), Record("A"));
    Lifecycle& l = Make();
    l.Start();
    HeldWrites held;
    l.WriteInBackground(held.WhenWritten(), held.Runner());
    table.AppendAlarm("B", "m", "25.12.2026", "09:00:00", "0", "1");
    l.AutosaveInBackground();
    // Back here while the write is held on the worker: this thread goes on, and changes the table.
    EXPECT_TRUE(l.SaveInFlight());
    EXPECT_EQ(ReadBytes(Db()), Record("A")) << "nothing written on this thread";
    table.AppendAlarm("C", "m", "25.12.2026", "09:00:00", "0", "1");
    l.AutosaveInBackground();
    l.AlarmFileChanged();
    EXPECT_LE(held.Started(), 1) << "two writes at once";
    held.Open();
    ASSERT_TRUE(held.WaitWritten(1));
    EXPECT_EQ(ReadBytes(Db()), Record("A") + Record("B")) << "the table as it was when the save began";
    FinishWrites(l);
    EXPECT_EQ(ReadBytes(Db()), Record("A") + Record("B") + Record("C"))
        << "the change meanwhile is saved next";
    ASSERT_EQ(held.threads.size(), 2u);
    for (const std::thread::id id : held.threads)
        EXPECT_NE(id, std::this_thread::get_id());
    EXPECT_TRUE(recorder.errors.empty());
    EXPECT_TRUE(recorder.warnings.empty());
}

TEST_F(LifecycleTest, CloseToTheTrayHandsItsSaveToTheWorkerAndHidesAtOnce)
{
    WriteBytes(Db(), Record("A"));
    Lifecycle& l = Make();
    l.Start();
    HeldWrites held;
    l.WriteInBackground(held.WhenWritten(), held.Runner());
    recorder.hide = true;
    table.AppendAlarm("B", "m", "25.12.2026", "09:00:00", "0", "1");
    CloseAction action = CloseAction::Hide;
    l.Close(action);
    EXPECT_EQ(action, CloseAction::None);
    EXPECT_EQ(recorder.log.back(), "tray") << "hidden while the write is held";
    EXPECT_TRUE(l.SaveInFlight());
    EXPECT_EQ(ReadBytes(Db()), Record("A")) << "nothing written on this thread";
    held.Open();
    FinishWrites(l);
    EXPECT_EQ(ReadBytes(Db()), Record("A") + Record("B"));
    ASSERT_EQ(held.threads.size(), 1u);
    EXPECT_NE(held.threads[0], std::this_thread::get_id());
    EXPECT_TRUE(recorder.errors.empty());
}

TEST_F(LifecycleTest, AVersionFromOutsideThatComesInDuringABackgroundWriteIsJoinedNotOverwritten)
{
    WriteBytes(Db(), Record("A"));
    Lifecycle& l = Make();
    l.Start();
    HeldWrites held;
    l.WriteInBackground(held.WhenWritten(), held.Runner());
    table.AppendAlarm("Mine", "m", "25.12.2026", "09:00:00", "0", "1");
    l.AutosaveInBackground();
    // After the table's bytes were taken, before the rename: the last look sees it.
    WriteFromOutside(Db(), Record("A") + Record("Theirs"));
    held.Open();
    FinishWrites(l);
    EXPECT_EQ(ReadBytes(Db()), Record("A") + Record("Theirs") + Record("Mine"));
    EXPECT_EQ(table.titles(), (std::vector<std::string>{"A", "Theirs", "Mine"}));
    EXPECT_EQ(held.threads.size(), 2u) << "written again after the join";
}

TEST_F(LifecycleTest, ExitCommandsAndTheEndOfTheSessionWaitForAWriteUnderWayAndSaveWhatCameAfter)
{
    const std::function<void(Lifecycle&)> ends[] = {
        [](Lifecycle& l) { l.SaveBeforeTermination(); },
        [](Lifecycle& l) { l.RequestExit(); }, // the close that follows ends the program
        [](Lifecycle& l) { l.SaveAlarmsNow(); },
    };
    for (const auto& end : ends) {
        WriteBytes(Db(), Record("A"));
        table = AlarmTable(kDottedFormats);
        Lifecycle& l = Make();
        l.Start();
        HeldWrites held;
        l.WriteInBackground(held.WhenWritten(), held.Runner());
        table.AppendAlarm("B", "m", "25.12.2026", "09:00:00", "0", "1");
        l.AutosaveInBackground();
        table.AppendAlarm("C", "m", "25.12.2026", "09:00:00", "0", "1");
        // The write is let go a moment after the end began to wait for it.
        std::thread opener([&held] {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            held.Open();
        });
        end(l);
        opener.join();
        EXPECT_FALSE(l.SaveInFlight());
        EXPECT_EQ(ReadBytes(Db()), Record("A") + Record("B") + Record("C"));
        EXPECT_TRUE(recorder.errors.empty());
        l.StopWritingInBackground();
    }
    EXPECT_EQ(closeActions, std::vector<CloseAction>{CloseAction::Hide}) << "the close after Exit ends it";
}

} // namespace
} // namespace belvarin

namespace belvarin {
namespace {

std::vector<std::string> Titles(const AlarmTable& table)
{
    return table.titles();
}

int IndexOfTitle(const AlarmTable& table, const std::string& title)
{
    for (int i = 0; i < table.AlarmCount(); ++i)
        if (table.Field(i, AlarmTable::Title) == title)
            return i;
    return -1;
}

// A sync round's result goes into the table as an outside version of the file does: the server's
// changes on top of the round's snapshot, the changes made here during the round kept, alarms that
// came down already past caught up (not rung), and nothing before the load.
TEST_F(LifecycleTest, ASyncRoundIsJoinedLikeAnOutsideVersionAndKeepsTheChangesMadeDuringIt)
{
    WriteBytes(Db(), Record("a") + Record("b") + Record("c"));
    Lifecycle& l = Make();
    AlarmTable early = table;
    EXPECT_FALSE(l.JoinSyncRound(early, early)) << "before the load";
    l.Start();
    ASSERT_EQ(Titles(table), (std::vector<std::string>{"a", "b", "c"}));
    const AlarmTable snapshot = table;
    const std::uint64_t idOfA = table.IdAt(0);

    // Here, while the round runs: "a" changed, "d" added.
    table.SetField(0, AlarmTable::Message, "changed here");
    table.AppendAlarm("d", "m", "25.12.2026", "10:00:00", "0", "1");
    const std::uint64_t idOfD = table.IdAt(3);
    // On the server: "b" deleted, "c" changed, "e" added with a moment passed (now is 08:00), "f" ahead.
    AlarmTable theirs = snapshot;
    theirs.RemoveAlarm(1);
    theirs.SetField(1, AlarmTable::Title, "c from the server");
    theirs.AppendAlarm("e", "m", "24.12.2026", "07:00:00", "2", "0");
    theirs.AppendAlarm("f", "m", "26.12.2026", "07:00:00", "2", "0");

    EXPECT_FALSE(l.JoinSyncRound(snapshot, snapshot)) << "nothing came down";
    EXPECT_EQ(Titles(table), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_TRUE(l.JoinSyncRound(snapshot, theirs));
    EXPECT_EQ(Titles(table), (std::vector<std::string>{"a", "c from the server", "f", "d"}));
    EXPECT_EQ(table.Field(IndexOfTitle(table, "a"), AlarmTable::Message), "changed here");
    EXPECT_EQ(table.IdAt(IndexOfTitle(table, "a")), idOfA);
    EXPECT_EQ(table.IdAt(IndexOfTitle(table, "d")), idOfD);
    ASSERT_EQ(recorder.notices.size(), 1u) << "the alarm that came down past is listed, not rung";
    ASSERT_EQ(recorder.notices[0].alarms.size(), 1u);
    EXPECT_EQ(recorder.notices[0].alarms[0].title, "e");
    EXPECT_TRUE(recorder.warnings.empty());
    EXPECT_TRUE(CopiesBeside(Db(), "conflict").empty());
    clock.Set(2026, 12, 24, 8, 0, 1);
    scheduler.Tick();
    EXPECT_TRUE(window.shownTitles.empty());

    // The autosave writes the join.
    l.Autosave();
    EXPECT_EQ(ReadBytes(Db()), Record("a", "changed here") + Record("c from the server") +
                                   "f\r\nm\r\n26.12.2026\r\n07:00:00\r\n2\r\n0\r\n" +
                                   "d\r\nm\r\n25.12.2026\r\n10:00:00\r\n0\r\n1\r\n");
}

// The same alarm changed here during the round and on the server: the server's version stands and
// ours goes to a conflict copy beside the file, said once.
TEST_F(LifecycleTest, AChangeDuringASyncRoundThatTheServerAlsoChangedIsKeptAsACopy)
{
    WriteBytes(Db(), Record("a"));
    Lifecycle& l = Make();
    l.Start();
    const AlarmTable snapshot = table;
    table.SetField(0, AlarmTable::Message, "changed here");
    AlarmTable theirs = snapshot;
    theirs.SetField(0, AlarmTable::Message, "changed there");
    EXPECT_TRUE(l.JoinSyncRound(snapshot, theirs));
    EXPECT_EQ(table.Field(0, AlarmTable::Message), "changed there");
    const auto copies = CopiesBeside(Db(), "conflict");
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(ReadBytes(copies[0]), Record("a", "changed here"));
    ASSERT_EQ(recorder.warnings.size(), 1u);
    EXPECT_EQ(recorder.warnings[0].at(0).code, ErrorCode::OutsideChangesNotJoined);
}

} // namespace
} // namespace belvarin
