#include "platform/CommandProtocol.h"
#include "support/FormsFixture.h"
#include "support/Widgets.h"
#include "ui/AlarmListView.h"
#include "ui/AlarmWindow.h"
#include "ui/MainWindow.h"

#include <QTest>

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
    EXPECT_EQ(Answer(list),
              (CommandReply{0, "1\t2026-12-28 09:30:00\tDaily\tsound\tDentist\tCall first\n", ""}));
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
        mainWindow->CheckAlarms();
    }
    ASSERT_TRUE(QTest::qWaitForWindowExposed(alarmWindow));
    EXPECT_EQ(Child<QLabel>(alarmWindow, "Label2")->text(), "Kettle");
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

} // namespace
} // namespace belvarin::test
