#include "platform/CommandProtocol.h"

#include <gtest/gtest.h>

namespace belvarin {
namespace {

TEST(AlarmCommandProtocolTest, CommandsAndRepliesCrossAsOneLineWithAnyBytes)
{
    AlarmCommand c;
    c.kind = AlarmCommand::Kind::Add;
    c.title = "tab\there\\n not a break";
    c.message = "line\nbreak\r\nand \xFF\x01 bytes=";
    c.at = "2027-01-01 08:00";
    c.periodicity = Periodicity::Weekly;
    c.sound = true;
    AlarmCommand list;
    list.json = true;
    AlarmCommand del;
    del.kind = AlarmCommand::Kind::Delete;
    del.row = 12;
    AlarmCommand repeat = c;
    repeat.repeat = "FREQ=MONTHLY;BYDAY=-1FR";
    repeat.until = "2027-12-31";
    AlarmCommand options = c;
    options.options.soundFile = "/a/\x1F%\t\n\xFF.oga";
    options.options.volumePercent = 0;
    options.options.snoozeMinutes = 9;
    options.options.timeZone = "America/New_York";
    AlarmCommand skip, off, on;
    skip.kind = AlarmCommand::Kind::Skip;
    off.kind = AlarmCommand::Kind::Off;
    on.kind = AlarmCommand::Kind::On;
    skip.row = off.row = on.row = 3;
    for (const AlarmCommand& command : {c, list, del, repeat, options, skip, off, on}) {
        const std::string line = EncodeCommand(command);
        EXPECT_EQ(line.find('\n'), line.size() - 1);
        EXPECT_EQ(line.rfind(kCommandPrefix, 0), 0u);
        EXPECT_EQ(DecodeCommand(line), command);
    }
    const CommandReply reply{2, "out\twith\nlines\\", "err\r\n"};
    const std::string line = EncodeReply(reply);
    EXPECT_EQ(line.find('\n'), line.size() - 1);
    EXPECT_EQ(DecodeReply(line), reply);

    for (const char* bad :
         {"", "restore\n", "command\n", "command\tkind=snooze\n", "command\tkind=add\tsound=2\n",
          "command\tkind=delete\trow=x\n", "command\tkind=add\ttitle=bad\\q\n",
          "command\tkind=add\ttitle=end\\\n", "command\tkind=add\tnoequals\n"})
        EXPECT_EQ(DecodeCommand(bad), std::nullopt) << bad;
    EXPECT_EQ(DecodeCommand("command\tkind=list\tfuture=1\n"), AlarmCommand{}); // a newer field is ignored
    for (const char* bad : {"", "reply\t0\t\n", "reply\tx\t\t\n", "answer\t0\t\t\n"})
        EXPECT_EQ(DecodeReply(bad), std::nullopt) << bad;
}

// The asker's language goes with the command; a line from an older command line, which sends none,
// asks for the answerer's own.
TEST(AlarmCommandProtocolTest, TheAskersLanguageGoesWithTheCommand)
{
    AlarmCommand list;
    list.language = "de-DE";
    const std::string line = EncodeCommand(list);
    EXPECT_NE(line.find("\tlanguage=de-DE"), std::string::npos) << line;
    EXPECT_EQ(DecodeCommand(line), list);
    ASSERT_TRUE(DecodeCommand("command\tkind=list\tjson=0\n"));
    EXPECT_EQ(DecodeCommand("command\tkind=list\tjson=0\n")->language, "");
    EXPECT_EQ(EncodeCommand(AlarmCommand{}).find("language"), std::string::npos)
        << "no language, no field: what an older program reads as before";
}

} // namespace
} // namespace belvarin
