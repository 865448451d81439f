#include "settings/AutostartEntry.h"
#include "alarms/Errors.h"
#include "belvarin/config.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace belvarin {
namespace {

TEST(AutostartEntry, ExecValueReadsBackToExactlyThePath)
{
    const std::string paths[] = {
        "/opt/belvarin/belvarin",
        "/home/a b/My Programs/belvarin",
        "/tmp/q\"uote/back\\slash/$HOME/`id`/100%/semi;colon/it's/belvarin",
        "/tmp/tab\there/new\nline/belvarin",
        "/tmp/%f %u/belvarin",
    };
    for (const std::string& path : paths) {
        const std::string exec = AutostartEntry::ExecValue(path);
        EXPECT_EQ(AutostartEntry::ParseExecValue(exec), (std::vector<std::string>{path, "-tray"})) << exec;
        EXPECT_EQ(exec.find('\n'), std::string::npos);
    }
    EXPECT_EQ(AutostartEntry::ExecValue("/a b/belvarin"), "\"/a b/belvarin\" -tray");
    EXPECT_EQ(AutostartEntry::ExecValue("/a\"$`\\%/x"), "\"/a\\\\\"\\\\$\\\\`\\\\\\\\%%/x\" -tray");
}

TEST(AutostartEntry, InstallWritesRewritesAndRemoves)
{
    test::TempDir dir;
    const std::string file = (dir / "autostart/Belvarin.desktop").string();
    AutostartEntry entry(file);
    const std::string exe = (dir / "odd folder $x/belvarin").string();
    entry.Install(exe);
    const std::string contents = test::ReadBytes(file);
    EXPECT_EQ(contents, AutostartEntry::Contents(exe));
    EXPECT_NE(contents.find("[Desktop Entry]\nType=Application\nName=Belvarin\n"), std::string::npos);
    EXPECT_NE(contents.find("\nExec=" + AutostartEntry::ExecValue(exe) + "\n"), std::string::npos);
    EXPECT_NE(contents.find("\nIcon=" BELVARIN_APP_ID "\n"), std::string::npos);

    test::WriteBytes(file, "stale");
    entry.Install(exe);
    EXPECT_EQ(test::ReadBytes(file), contents);
    entry.Install(exe); // identical: left as it is
    EXPECT_EQ(test::ReadBytes(file), contents);

    entry.Remove();
    EXPECT_FALSE(std::filesystem::exists(file));
    entry.Remove();
}

TEST(AutostartEntry, InstallThatCannotWriteRaises)
{
    test::TempDir dir;
    test::WriteBytes(dir / "autostart", "a file where the folder should be");
    AutostartEntry entry((dir / "autostart/Belvarin.desktop").string());
    try {
        entry.Install("/x/belvarin");
        ADD_FAILURE();
    } catch (const BelvarinError& e) {
        ASSERT_EQ(e.Problems().size(), 1u);
        const Problem& p = e.Problems().front();
        EXPECT_EQ(p.code, ErrorCode::FailedToSetData);
        EXPECT_EQ(p.subject, "Belvarin");
        EXPECT_EQ(p.file, (dir / "autostart/Belvarin.desktop").string());
        EXPECT_FALSE(p.reason.empty());
    }
}

} // namespace
} // namespace belvarin
