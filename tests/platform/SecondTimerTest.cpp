#include "platform/SecondTimer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace belvarin {
namespace {

timespec RealNow()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return now;
}

// The moments of real time the timer fires at, until `count` ticks or the bound.
std::vector<timespec> Ticks(SecondTimer& timer, std::size_t count, int boundMs)
{
    std::vector<timespec> ticks;
    const auto connection =
        QObject::connect(&timer, &SecondTimer::timeout, [&] { ticks.push_back(RealNow()); });
    QDeadlineTimer bound(boundMs);
    while (ticks.size() < count && !bound.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    QObject::disconnect(connection);
    return ticks;
}

// The timer descriptors this process holds, by number.
std::set<std::string> TimerDescriptors()
{
    std::set<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        if (std::filesystem::read_symlink(entry.path(), error).string() == "anon_inode:[timerfd]")
            found.insert(entry.path().filename().string());
    }
    return found;
}

// What the kernel says of a timer descriptor: its settime flags, its interval.
std::string FdInfo(const std::string& fd)
{
    std::ifstream in("/proc/self/fdinfo/" + fd);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every second and aimed at a second alike, the deadline is absolute on the real-time clock and is
// cancelled when the clock is set (TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, "settime flags:
// 03"): a clock set forward or back, or a resume, wakes the check at once, not at its deadline.
TEST(SecondTimerTest, BothWaysTheKernelWakesItWhenTheClockIsSet)
{
    const std::set<std::string> before = TimerDescriptors();
    SecondTimer timer;
    std::set<std::string> fds = TimerDescriptors();
    for (const std::string& fd : before)
        fds.erase(fd);
    ASSERT_EQ(fds.size(), 1u);
    const std::string fd = *fds.begin();

    timer.start();
    EXPECT_NE(FdInfo(fd).find("settime flags: 03"), std::string::npos) << FdInfo(fd);
    EXPECT_NE(FdInfo(fd).find("it_interval: (1, 0)"), std::string::npos) << FdInfo(fd);
    timer.startAt(RealNow().tv_sec + 3600);
    EXPECT_NE(FdInfo(fd).find("settime flags: 03"), std::string::npos) << FdInfo(fd);
    EXPECT_NE(FdInfo(fd).find("it_interval: (0, 0)"), std::string::npos) << "once: " << FdInfo(fd);
    EXPECT_NE(FdInfo(fd).find("it_value: (35"), std::string::npos) << "an hour away: " << FdInfo(fd);
}

// Aimed at a second, the timer sleeps until its start, fires once there, and ticks every second
// after it until aimed again; a second already begun fires at the next boundary, not at once.
TEST(SecondTimerTest, AimedAtASecondItFiresAtItsStartThenEverySecond)
{
    SecondTimer timer;
    const std::time_t target = RealNow().tv_sec + 2;
    timer.startAt(target);
    EXPECT_EQ(timer.Deadline(), target);
    const std::vector<timespec> ticks = Ticks(timer, 2, 5000);
    ASSERT_EQ(ticks.size(), 2u);
    EXPECT_EQ(ticks[0].tv_sec, target) << "in the second it was aimed at, not before";
    EXPECT_EQ(ticks[1].tv_sec, target + 1) << "then every second";
    EXPECT_EQ(timer.Deadline(), std::nullopt);

    const std::time_t begun = RealNow().tv_sec - 100;
    timer.startAt(begun);
    const std::time_t before = RealNow().tv_sec;
    const std::vector<timespec> late = Ticks(timer, 1, 3000);
    ASSERT_EQ(late.size(), 1u);
    EXPECT_GT(late[0].tv_sec, before) << "at the next boundary";

    timer.start();
    EXPECT_EQ(timer.Deadline(), std::nullopt);
    timer.stop();
    EXPECT_TRUE(Ticks(timer, 1, 1500).empty()) << "stopped";
}

} // namespace
} // namespace belvarin
