#include "ui/CommandLine.h"

#include <gtest/gtest.h>

namespace belvarin::test {
namespace {

struct Case
{
    QStringList arguments; // after the program name
    ParseStage stage;
    std::optional<int> exitStatus;
    const char* inMessage;
};

TEST(CommandLineTest, OptionsTrayAndErrors)
{
    const auto before = ParseStage::BeforeApplication;
    const auto complete = ParseStage::Complete;
    const Case cases[] = {
        {{}, complete, {}, ""},
        {{"-tray"}, complete, {}, ""},
        {{"-tray", "-tray"}, complete, {}, ""},
        {{"--help"}, before, 0, "Usage: belvarin [-tray] [options]"},
        {{"-h"}, complete, 0, "-tray"},
        {{"--help-all"}, complete, 0, "Usage: belvarin"},
        {{"--version"}, before, 0, "Belvarin " BELVARIN_VERSION "\n"},
        {{"-tray", "-v"}, complete, 0, "Belvarin "},
        // Before the application, words it has not yet taken out may be Qt's options.
        {{"-platform", "xcb", "--version"}, before, 0, "Belvarin "},
        {{"-platform", "xcb"}, before, {}, ""},
        {{"--bogus"}, before, {}, ""},
        // Afterwards anything left is wrong, and says so.
        {{"--bogus"}, complete, kUsageError, "Unknown option 'bogus'"},
        {{"-x", "-tray"}, complete, kUsageError, "Unknown option 'x'"},
        {{"--tray"}, complete, kUsageError, "Unknown option 'tray'"},
        {{"-trayx"}, complete, kUsageError, "Unknown options"},
        {{"alarm.blv"}, complete, kUsageError, "Unexpected argument 'alarm.blv'"},
        {{"-tray", "extra"}, complete, kUsageError, "belvarin --help"},
        {{"other", "-tray"}, complete, kUsageError, "Unexpected argument 'other'"},
    };
    for (const Case& c : cases) {
        const QStringList arguments = QStringList{"/usr/bin/belvarin"} + c.arguments;
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const CommandLine cl = ParseCommandLine(arguments, c.stage);
        EXPECT_EQ(cl.exitStatus, c.exitStatus);
        EXPECT_TRUE(cl.message.contains(QString::fromUtf8(c.inMessage))) << cl.message.toStdString();
    }
}

TEST(CommandLineTest, HelpListsEveryOption)
{
    const QString help = ParseCommandLine({"belvarin", "--help"}, ParseStage::BeforeApplication).message;
    for (const char* option : {"-tray", "--help", "--version", "-platform"})
        EXPECT_TRUE(help.contains(QString::fromUtf8(option))) << option << "\n" << help.toStdString();
    EXPECT_TRUE(help.startsWith("Usage: belvarin [-tray] [options]\n")) << help.toStdString();
}

} // namespace
} // namespace belvarin::test
