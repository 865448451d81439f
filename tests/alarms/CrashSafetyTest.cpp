#include "alarms/database/AlarmDatabase.h"
#include "alarms/table/AlarmTable.h"
#include "support/Fakes.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <random>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace belvarin {
namespace {

// Starts the saving child and waits for its first complete save; returns its pid.
pid_t StartChild(const std::string& folder)
{
    int pipefd[2];
    if (::pipe(pipefd) != 0)
        return -1;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(pipefd[1], 1);
        ::close(pipefd[0]);
        ::execl(SAVE_CHILD, SAVE_CHILD, folder.c_str(), "3000", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(pipefd[1]);
    char buf[8] = {};
    const ssize_t n = ::read(pipefd[0], buf, sizeof buf);
    ::close(pipefd[0]);
    return n > 0 ? pid : -1;
}

TEST(CrashSafety, AKilledSaveLeavesOneCompleteTable)
{
    test::TempDir dir;
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> delayUs(0, 40000);
    // A fixed number of kills at seeded moments: the same run on every machine, however fast.
    constexpr int kKills = 150;
    for (int kills = 1; kills <= kKills; ++kills) {
        const pid_t pid = StartChild(dir.Path().string());
        ASSERT_GT(pid, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);

        AlarmTable table;
        test::FakeDatabaseHost host;
        ASSERT_EQ(LoadAlarmDatabase(table, dir.Path(), nullptr, host), LoadResult::Loaded)
            << "kill " << kills;
        ASSERT_GE(table.AlarmCount(), 3000);
        const std::string round = table.titles().front();
        const std::string count = std::to_string(table.AlarmCount());
        for (int i = 0; i < table.AlarmCount(); ++i) {
            ASSERT_EQ(table.titles()[i], round) << "a table mixed from two saves, kill " << kills;
            ASSERT_EQ(table.messages()[i], "alarm " + std::to_string(i));
            ASSERT_EQ(table.sounds()[i], count) << "a table cut short, kill " << kills;
        }
    }
}

} // namespace
} // namespace belvarin
