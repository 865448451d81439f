#include "platform/AlarmFileWatcher.h"
#include "support/TempDir.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <gtest/gtest.h>

#include <fstream>

namespace belvarin::test {
namespace {

namespace fs = std::filesystem;

// Serves events until the handler has been called more than `before` times, or 5 s have passed.
bool ToldAfter(const int& calls, int before)
{
    QDeadlineTimer deadline(5000);
    while (calls <= before && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return calls > before;
}

TEST(AlarmFileWatcher, TellsOfEveryWayTheFileOrItsLinksTargetChanges)
{
    TempDir dir;
    fs::create_directories(dir / "Data");
    fs::create_directories(dir / "synced");
    WriteBytes(dir / "synced/alarm.blv", "");
    fs::create_symlink(dir / "synced/alarm.blv", dir / "Data/alarm.blv");
    int calls = 0;
    AlarmFileWatcher watcher(dir / "Data/alarm.blv", [&calls] { ++calls; });

    const struct
    {
        const char* what;
        std::function<void()> change;
    } changes[] = {
        {"written in place through the link",
         [&] { std::ofstream(dir / "Data/alarm.blv", std::ios::app) << "a"; }},
        {"the target replaced by a rename",
         [&] {
             WriteBytes(dir / "synced/.incoming", "b");
             fs::rename(dir / "synced/.incoming", dir / "synced/alarm.blv");
         }},
        {"the replaced target written again",
         [&] { std::ofstream(dir / "synced/alarm.blv", std::ios::app) << "c"; }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        // Each change after the last one was told and has settled.
        QDeadlineTimer quiet(400);
        while (!quiet.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        const int before = calls;
        c.change();
        EXPECT_TRUE(ToldAfter(calls, before));
    }
}

TEST(AlarmFileWatcher, AFileThatAppearsIsWatchedFromThen)
{
    TempDir dir;
    fs::create_directories(dir / "Data");
    int calls = 0;
    AlarmFileWatcher watcher(dir / "Data/alarm.blv", [&calls] { ++calls; });
    WriteBytes(dir / "Data/alarm.blv", "");
    EXPECT_TRUE(ToldAfter(calls, 0));
    QDeadlineTimer quiet(400);
    while (!quiet.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    const int before = calls;
    std::ofstream(dir / "Data/alarm.blv", std::ios::app) << "a";
    EXPECT_TRUE(ToldAfter(calls, before));
}

} // namespace
} // namespace belvarin::test
