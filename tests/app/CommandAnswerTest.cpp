#include "alarms/table/AlarmKey.h"
#include "app/Heartbeat.h"
#include "platform/CommandProtocol.h"
#include "support/FormsFixture.h"
#include "support/Widgets.h"
#include "timekeeping/Lifecycle.h"
#include "ui/AlarmListView.h"
#include "ui/AlarmWindow.h"
#include "ui/MainWindow.h"

#include <QTest>

#include <atomic>
#include <chrono>
#include <thread>

namespace belvarin::test {
namespace {

// The running program's side of the command line: a protocol line in, a reply line out.
class CommandAnswerTest : public FormsFixture
{
protected:
    CommandReply Answer(const AlarmCommand& command)
    {
        const auto reply = DecodeReply(program->AnswerCommand(EncodeCommand(command)));
        EXPECT_TRUE(reply.has_value());
        return reply.value_or(CommandReply{});
    }
};

TEST_F(CommandAnswerTest, AskedAgainBeforeTheStartUpThenListedSavedAndFired)
{
    WriteBytes(Db(), "Dentist\r\nCall first\r\n28.12.2026\r\n09:30:00\r\n0\r\n1\r\n");
    CreateForms();
    AlarmCommand list;
    EXPECT_EQ(Answer(list).status, -1) << "not loaded yet: the command line asks again";
    EXPECT_EQ(DecodeReply(program->AnswerCommand("command\tkind=nonsense\n")),
              (CommandReply{2, "", "belvarin: the running Belvarin does not know this command.\n"}));

    mainWindow->Activated();
    EXPECT_EQ(Answer(list), (CommandReply{0,
                                          "1\t2026-12-28 09:30:00\tDaily\tsound\tDentist\tCall first\t" +
                                              AlarmKey(mainWindow->table, 0) + "\n",
                                          ""}));
    AlarmCommand add;
    add.kind = AlarmCommand::Kind::Add;
    add.title = "Kettle";
    add.message = "Tea";
    add.in = "2s";
    add.sound = true;
    EXPECT_EQ(Answer(add).status, 0);
    EXPECT_EQ(mainWindow->alarmList->RowCount(), 2) << "the list follows at once";
    EXPECT_EQ(ReadBytes(Db()), "Dentist\r\nCall first\r\n28.12.2026\r\n09:30:00\r\n0\r\n1\r\n"
                               "Kettle\r\nTea\r\n24.12.2026\r\n09:00:02\r\n2\r\n1\r\n")
        << "saved at once";
    for (int i = 0; i < 2; ++i) {
        clock->AdvanceSeconds(1);
        program->heartbeat().CheckAlarms();
    }
    ASSERT_TRUE(QTest::qWaitForWindowExposed(alarmWindow));
    EXPECT_EQ(Child<QLabel>(alarmWindow, "titleLabel")->text(), "Kettle");
    EXPECT_TRUE(player->playing);
    EXPECT_TRUE(WaitFor([this] { return mainWindow->alarmList->RowCount() == 1; }))
        << "deleted once it was on screen";
}

TEST_F(CommandAnswerTest, AFailedLoadListsAndChangesNothing)
{
    std::filesystem::create_directories(Db());
    CreateForms();
    mainWindow->Activated();
    AlarmCommand add;
    add.kind = AlarmCommand::Kind::Add;
    add.title = "t";
    add.message = "m";
    add.in = "1m";
    const CommandReply r = Answer(add);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("has not loaded its alarms"), std::string::npos) << r.err;
    EXPECT_EQ(mainWindow->table.AlarmCount(), 0);
}

// A script that tries again after an answer of 1 must not add twice or delete the next alarm.
TEST_F(CommandAnswerTest, AFailedSaveAnswersOneAndLeavesTheTableAsItWas)
{
    const std::string file = "Dentist\r\nCall first\r\n28.12.2026\r\n09:30:00\r\n0\r\n1\r\n"
                             "Gym\r\nShoes\r\n29.12.2026\r\n18:00:00\r\n1\r\n0\r\n";
    WriteBytes(Db(), file);
    CreateForms();
    mainWindow->Activated();
    // Nothing can be renamed over a folder, not even by root.
    std::filesystem::remove(Db());
    std::filesystem::create_directory(Db());

    AlarmCommand add;
    add.kind = AlarmCommand::Kind::Add;
    add.title = "Kettle";
    add.message = "Tea";
    add.in = "1m";
    AlarmCommand del;
    del.kind = AlarmCommand::Kind::Delete;
    del.row = 1;
    for (const AlarmCommand& c : {add, del}) {
        const CommandReply r = Answer(c);
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.err.find("could not be saved"), std::string::npos) << r.err;
        EXPECT_EQ(mainWindow->table.titles(), (std::vector<std::string>{"Dentist", "Gym"}));
        EXPECT_EQ(mainWindow->alarmList->RowCount(), 2);
    }

    std::filesystem::remove(Db());
    EXPECT_EQ(Answer(add).status, 0);
    EXPECT_EQ(mainWindow->table.titles(), (std::vector<std::string>{"Dentist", "Gym", "Kettle"}));
    EXPECT_EQ(ReadBytes(Db()).substr(0, file.size()), file);
}

// The writes of the program's saves, each held on the worker until the test lets them go; the end
// of each is taken in the event loop, as the program takes it.
class HeldWorker
{
public:
    // before: run on the worker just before each write.
    HeldWorker(Lifecycle& lifecycle, QObject* context, std::function<void()> before = {})
        : m_before(std::move(before))
    {
        lifecycle.WriteInBackground(
            [&lifecycle, context] {
                QMetaObject::invokeMethod(
                    context, [&lifecycle] { lifecycle.FinishBackgroundSave(); }, Qt::QueuedConnection);
            },
            [this](const std::function<void()>& job) {
                const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
                while (!m_open && std::chrono::steady_clock::now() < end)
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                m_onMainThread = m_onMainThread || std::this_thread::get_id() == m_main;
                if (m_before)
                    m_before();
                job();
            });
    }
    void Open() { m_open = true; }
    bool WroteOnTheMainThread() const { return m_onMainThread; }

private:
    std::function<void()> m_before;
    std::atomic<bool> m_open{false};
    std::atomic<bool> m_onMainThread{false};
    const std::thread::id m_main = std::this_thread::get_id();
};

// Commands through the socket's path: each answer, and the file as it was when it came.
struct TakenAnswers
{
    void Take(Program& program, const AlarmCommand& command, const std::filesystem::path& db)
    {
        program.TakeCommand(EncodeCommand(command), {}, [this, db](const std::string& reply) {
            answers.push_back({DecodeReply(reply).value_or(CommandReply{}), ReadBytes(db)});
        });
    }
    std::vector<std::pair<CommandReply, std::string>> answers;
};

AlarmCommand AddCommand(const std::string& title)
{
    AlarmCommand add;
    add.kind = AlarmCommand::Kind::Add;
    add.title = title;
    add.message = "m";
    add.in = "1m";
    return add;
}

TEST_F(CommandAnswerTest, TwoCommandsAreEachAnsweredOnceAWriteOnTheWorkerHoldsTheirChange)
{
    const std::string file = "Dentist\r\nCall first\r\n28.12.2026\r\n09:30:00\r\n0\r\n1\r\n";
    WriteBytes(Db(), file);
    CreateForms();
    mainWindow->Activated();
    HeldWorker worker(mainWindow->lifecycle(), mainWindow);
    TakenAnswers taken;
    taken.Take(*program, AddCommand("Kettle"), Db());
    taken.Take(*program, AddCommand("Toast"), Db());
    // The GUI thread went on: no answer before a write holds the change, and none written here.
    EXPECT_TRUE(taken.answers.empty()) << "answered before its change was written";
    EXPECT_EQ(ReadBytes(Db()), file);
    EXPECT_EQ(mainWindow->alarmList->RowCount(), 2) << "the list shows the first change at once";

    worker.Open();
    ASSERT_TRUE(WaitFor([&] { return taken.answers.size() == 2; }, 10000));
    EXPECT_FALSE(worker.WroteOnTheMainThread());
    const std::string kettle = "Kettle\r\nm\r\n24.12.2026\r\n09:01:00\r\n2\r\n0\r\n";
    const std::string toast = "Toast\r\nm\r\n24.12.2026\r\n09:01:00\r\n2\r\n0\r\n";
    EXPECT_EQ(taken.answers[0].first.status, 0) << taken.answers[0].first.err;
    EXPECT_NE(taken.answers[0].first.out.find("Kettle"), std::string::npos);
    EXPECT_EQ(taken.answers[0].second.substr(0, file.size() + kettle.size()), file + kettle)
        << "the first answer came after a write that held its change";
    EXPECT_EQ(taken.answers[1].first.status, 0) << taken.answers[1].first.err;
    EXPECT_NE(taken.answers[1].first.out.find("Toast"), std::string::npos);
    EXPECT_EQ(taken.answers[1].second, file + kettle + toast) << "none lost";
    EXPECT_EQ(mainWindow->table.titles(), (std::vector<std::string>{"Dentist", "Kettle", "Toast"}));
}

TEST_F(CommandAnswerTest, AWriteThatFailsOnTheWorkerAnswersTheFailureAndPutsTheTableBack)
{
    const std::string file = "Dentist\r\nCall first\r\n28.12.2026\r\n09:30:00\r\n0\r\n1\r\n";
    WriteBytes(Db(), file);
    CreateForms();
    mainWindow->Activated();
    // Nothing can be renamed over a folder, not even by root: the file's place is taken just
    // before the write.
    const std::filesystem::path db = Db();
    HeldWorker worker(mainWindow->lifecycle(), mainWindow, [db] {
        std::error_code ignored;
        if (!std::filesystem::is_directory(db, ignored)) {
            std::filesystem::remove(db, ignored);
            std::filesystem::create_directory(db, ignored);
        }
    });
    TakenAnswers taken;
    taken.Take(*program, AddCommand("Kettle"), Db());
    EXPECT_TRUE(taken.answers.empty()) << "answered before its write ended";
    worker.Open();
    ASSERT_TRUE(WaitFor([&] { return taken.answers.size() == 1; }, 10000));
    EXPECT_EQ(taken.answers[0].first.status, 1);
    EXPECT_NE(taken.answers[0].first.err.find("could not be saved"), std::string::npos)
        << taken.answers[0].first.err;
    EXPECT_EQ(mainWindow->table.titles(), std::vector<std::string>{"Dentist"}) << "put back as it was";
    EXPECT_EQ(mainWindow->alarmList->RowCount(), 1);
}

// A NUL sent through the socket was once saved, and the next start found the file damaged.
TEST_F(CommandAnswerTest, ANulFromTheSocketIsRefusedAndNothingIsSaved)
{
    const std::string file = "Dentist\r\nCall first\r\n28.12.2026\r\n09:30:00\r\n0\r\n1\r\n";
    WriteBytes(Db(), file);
    CreateForms();
    mainWindow->Activated();
    AlarmCommand add;
    add.kind = AlarmCommand::Kind::Add;
    add.title = "Kettle";
    add.message = std::string("T\0ea", 4);
    add.in = "1m";
    const std::string line = EncodeCommand(add);
    ASSERT_NE(line.find('\0'), std::string::npos) << "the protocol carries the byte as it is";
    EXPECT_EQ(Answer(add), (CommandReply{2, "", "belvarin: An alarm cannot hold a NUL character\n"}));
    EXPECT_EQ(mainWindow->table.AlarmCount(), 1);
    EXPECT_EQ(ReadBytes(Db()), file);
}

// As the autosave does, at once: a crash right after the command must not swap day and month.
TEST_F(CommandAnswerTest, ACommandsSaveNotesTheFormatsOfTheFile)
{
    store->values["alarm_date_format"] = std::string("%m/%d/%Y");
    store->values["alarm_time_format"] = std::string("%I:%M:%S %p");
    WriteBytes(Db(), "Old\r\nm\r\n07/03/2027\r\n09:00:00 AM\r\n0\r\n0\r\n");
    CreateForms();
    mainWindow->Activated();
    AlarmCommand add;
    add.kind = AlarmCommand::Kind::Add;
    add.title = "New";
    add.message = "m";
    add.at = "2027-07-03 09:00";
    EXPECT_EQ(Answer(add).status, 0);
    EXPECT_EQ(ReadBytes(Db()), "Old\r\nm\r\n03.07.2027\r\n09:00:00\r\n0\r\n0\r\n"
                               "New\r\nm\r\n03.07.2027\r\n09:00:00\r\n2\r\n0\r\n");
    EXPECT_EQ(store->values["alarm_date_format"], MemorySettingsStore::Value(std::string("%d.%m.%Y")));
    EXPECT_EQ(store->values["alarm_time_format"], MemorySettingsStore::Value(std::string("%H:%M:%S")));
}

} // namespace
} // namespace belvarin::test
