#include "app/AlarmCommandLine.h"
#include "app/CommandLine.h"
#include "platform/CommandProtocol.h"
#include "support/CommandLineCases.h"

#include <gtest/gtest.h>

namespace belvarin::test {
namespace {

AlarmCommand Calendar(AlarmCommand::Kind kind, std::string file, std::vector<std::string> more = {})
{
    AlarmCommand c;
    c.kind = kind;
    c.calendarFile = std::move(file);
    c.moreCalendarFiles = std::move(more);
    return c;
}

TEST(CalendarCommandLineTest, ExportAndImportTakeAFileAndGoAlone)
{
    using Kind = AlarmCommand::Kind;
    const CommandLineCase cases[] = {
        {{"--export-ics", "alarms.ics"}, Calendar(Kind::ExportIcs, "alarms.ics"), ""},
        {{"--export-ics", "-"}, Calendar(Kind::ExportIcs, "-"), ""},
        {{"--import-ics=../my calendar.ics"}, Calendar(Kind::ImportIcs, "../my calendar.ics"), ""},
        {{"-tray", "--import-ics", "-"}, Calendar(Kind::ImportIcs, "-"), ""},
        {{"--export-ics"}, {}, "Missing value after '--export-ics'"},
        {{"--import-ics", ""}, {}, "--import-ics needs a FILE."},
        {{"--export-ics", "a.ics", "--import-ics", "b.ics"}, {}, "--export-ics and --import-ics go alone."},
        {{"--export-ics", "a.ics", "--list"}, {}, "--export-ics and --import-ics go alone."},
        {{"--import-ics", "a.ics", "--json"}, {}, "--json only goes with --list."},
        {{"--import-ics", "a.ics", "b.ics", "-"}, Calendar(Kind::ImportIcs, "a.ics", {"b.ics", "-"}), ""},
        {{"--import-ics", "a.ics", "--import-ics", "b.ics"},
         Calendar(Kind::ImportIcs, "a.ics", {"b.ics"}),
         ""},
        {{"--import-ics", "a.ics", ""}, {}, "--import-ics needs a FILE."},
        {{"--export-ics", "a.ics", "extra"}, {}, "Unexpected argument 'extra'"},
    };
    for (const CommandLineCase& c : cases)
        ExpectParsed(c);
    const QString help = ParseCommandLine({"belvarin", "--help"}, ParseStage::BeforeApplication).message;
    for (const char* text :
         {"--export-ics <FILE>", "--import-ics <FILE>", "belvarin --export-ics alarms.ics"})
        EXPECT_TRUE(help.contains(QString::fromUtf8(text))) << text;
}

// Several files give one status: the worst that a script must hear of.
TEST(CalendarCommandLineTest, SeveralImportsGiveOneStatus)
{
    const struct
    {
        std::vector<int> statuses;
        int status;
    } cases[] = {
        {{0, 0}, kCommandDone},        {{0, 3}, kCommandSomeRefused},
        {{2, 0}, kCommandSomeRefused}, // one file does not read, another came in
        {{2, 2}, kCommandUsage},       // nothing could be read
        {{0, 1, 3}, kCommandFailed},   // one was not saved
        {{3}, kCommandSomeRefused},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ImportStatusOfFiles(c.statuses), c.status) << ::testing::PrintToString(c.statuses);
}

TEST(CalendarCommandLineTest, TheCalendarCrossesTheChannelWhole)
{
    AlarmCommand import = Calendar(AlarmCommand::Kind::ImportIcs, "cal\t.ics");
    import.calendarText = "BEGIN:VCALENDAR\r\nDESCRIPTION:a\\nb\\, c\tx\r\n \xFF folded\r\nEND:VCALENDAR\r\n";
    for (const AlarmCommand& c : {import, Calendar(AlarmCommand::Kind::ExportIcs, "-")}) {
        const std::string line = EncodeCommand(c);
        EXPECT_EQ(line.find('\n'), line.size() - 1);
        EXPECT_EQ(DecodeCommand(line), c);
    }
}

} // namespace
} // namespace belvarin::test
