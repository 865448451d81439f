#include "app/AlarmCommandLine.h"
#include "app/CommandWords.h"
#include "platform/CommandProtocol.h"
#include "settings/Preferences.h"
#include "support/CommandLineCases.h"
#include "support/FormsFixture.h"
#include "ui/MainWindow.h"

#include <QTest>

#include <optional>

namespace belvarin::test {
namespace {

AlarmCommand SyncCommand()
{
    AlarmCommand c;
    c.kind = AlarmCommand::Kind::Sync;
    return c;
}

TEST(SyncCommandLineTest, SyncGoesAloneAndCrossesTheChannel)
{
    const CommandLineCase cases[] = {
        {{"--sync"}, SyncCommand(), ""},
        {{"--sync", "--list"}, std::nullopt, "--sync goes alone."},
        {{"--sync", "--json"}, std::nullopt, "--json only goes with --list."},
        {{"--add", "Tea", "--in", "5m", "--sync"}, std::nullopt, "--sync goes alone."},
    };
    for (const CommandLineCase& c : cases)
        ExpectParsed(c);
    const std::string line = EncodeCommand(SyncCommand());
    EXPECT_TRUE(IsSyncLine(line));
    EXPECT_FALSE(IsSyncLine(EncodeCommand(AlarmCommand{})));
    EXPECT_EQ(DecodeCommand(line), SyncCommand());
}

// The statuses of --sync: 0 done, 2 no calendar (or one that may not be used), 3 the round failed.
TEST(SyncCommandLineTest, WhatASyncPrintsAndItsStatus)
{
    EXPECT_EQ(SyncReplyWords(std::nullopt),
              (CommandReply{2, "", "belvarin: no calendar is set up to sync with (Customize, Sync).\n"}));
    SyncReport done;
    done.sentUp = 2;
    done.cameDown = 1;
    const CommandReply ok = SyncReplyWords(done);
    EXPECT_EQ(ok.status, 0);
    EXPECT_FALSE(ok.out.empty());
    EXPECT_EQ(ok.err, "");
    SyncReport refused;
    refused.problem = SyncProblem::NotAllowed;
    EXPECT_EQ(SyncReplyWords(refused).status, 2);
    for (SyncProblem problem : {SyncProblem::Offline, SyncProblem::TimedOut, SyncProblem::LoginRefused,
                                SyncProblem::ServerError, SyncProblem::BadAnswer}) {
        SyncReport failed;
        failed.problem = problem;
        failed.detail = "the server's words";
        const CommandReply reply = SyncReplyWords(failed);
        EXPECT_EQ(reply.status, 3);
        EXPECT_EQ(reply.out, "");
        EXPECT_TRUE(reply.err.starts_with("belvarin: ")) << reply.err;
    }
}

// --sync handed to the running program: asked again before the start-up, answered 2 without a
// calendar, and once a round is over with a calendar.
class SyncCommandAnswerTest : public FormsFixture
{
protected:
    std::optional<CommandReply> Take()
    {
        std::optional<CommandReply> reply;
        program->TakeCommand(EncodeCommand(SyncCommand()), {},
                             [&reply](const std::string& line) { reply = DecodeReply(line); });
        WaitFor([&reply] { return reply.has_value(); });
        return reply;
    }
};

TEST_F(SyncCommandAnswerTest, AnsweredByTheRunningProgramsSync)
{
    CreateForms();
    const auto early = Take();
    ASSERT_TRUE(early);
    EXPECT_EQ(early->status, kAskAgain);
    mainWindow->Activated();
    const auto none = Take();
    ASSERT_TRUE(none);
    EXPECT_EQ(*none, SyncReplyWords(std::nullopt));
    program->preferences().SetText(Preference::syncUrl, "http://calendar.example/alarms/");
    const auto refused = Take();
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 2) << "plain http to another machine";
    // Refused at once on this machine: no test reaches the network.
    program->preferences().SetText(Preference::syncUrl, "http://127.0.0.1:9/alarms/");
    const auto round = Take();
    ASSERT_TRUE(round) << "answered once the round is over";
    EXPECT_NE(round->status, kAskAgain);
    EXPECT_NE(round->status, 0) << "nothing answers on that port";
}

} // namespace
} // namespace belvarin::test
