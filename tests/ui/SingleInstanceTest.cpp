#include "support/TempDir.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace belvarin::test {
namespace {

namespace fs = std::filesystem;

// Runs copies of the real program, offscreen, in a folder of their own with their own runtime folder.
class SingleInstanceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fs::create_directories(dir / "prog/Data");
        fs::copy_file(BELVARIN_EXE, dir / "prog/belvarin");
        fs::create_directories(dir / "run");
        ::chmod((dir / "run").c_str(), 0700);
    }
    void TearDown() override
    {
        for (auto& p : processes) {
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(5000);
            }
        }
    }
    QProcess* Start(const std::string& exe = "belvarin")
    {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("XDG_RUNTIME_DIR", QString::fromStdString((dir / "run").string()));
        env.insert("XDG_CONFIG_HOME", QString::fromStdString((dir / "config").string()));
        env.insert("HOME", QString::fromStdString(dir.Path().string()));
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(QString::fromStdString((dir / ("prog/" + exe)).string()), {});
        p->waitForStarted(5000);
        processes.push_back(std::move(p));
        return processes.back().get();
    }
    static bool WaitFor(const std::function<bool()>& condition, int ms = 10000)
    {
        QDeadlineTimer deadline(ms);
        while (!condition()) {
            if (deadline.hasExpired())
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20); // QProcess learns of exits here
            QThread::msleep(20);
        }
        return true;
    }
    fs::path Socket(const std::string& exe = "belvarin") const { return dir / "run" / (exe + ".socket"); }
    bool Listening(const std::string& exe = "belvarin") const { return fs::exists(Socket(exe)); }

    TempDir dir;
    std::vector<std::unique_ptr<QProcess>> processes;
};

TEST_F(SingleInstanceTest, SecondStartHandsOverAndExitsZero)
{
    QProcess* first = Start();
    ASSERT_TRUE(WaitFor([&] { return Listening(); }));
    QProcess* second = Start();
    ASSERT_TRUE(second->waitForFinished(10000));
    EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second->exitCode(), 0);
    QThread::msleep(300);
    EXPECT_EQ(first->state(), QProcess::Running);
}

TEST_F(SingleInstanceTest, SimultaneousStartsLeaveExactlyOne)
{
    for (int i = 0; i < 4; ++i)
        Start();
    ASSERT_TRUE(WaitFor([&] {
        int finished = 0;
        for (auto& p : processes)
            finished += p->state() == QProcess::NotRunning ? 1 : 0;
        return finished == 3;
    }));
    QThread::msleep(500);
    int running = 0;
    for (auto& p : processes) {
        if (p->state() == QProcess::Running)
            ++running;
        else
            EXPECT_EQ(p->exitCode(), 0);
    }
    EXPECT_EQ(running, 1);
}

TEST_F(SingleInstanceTest, KilledHolderLeavesNoLockBehind)
{
    QProcess* first = Start();
    ASSERT_TRUE(WaitFor([&] { return Listening(); }));
    ::kill(static_cast<pid_t>(first->processId()), SIGKILL);
    first->waitForFinished(5000);
    QProcess* again = Start();
    QThread::msleep(1500);
    EXPECT_EQ(again->state(), QProcess::Running);
    QProcess* third = Start();
    ASSERT_TRUE(third->waitForFinished(10000));
    EXPECT_EQ(third->exitCode(), 0);
}

TEST_F(SingleInstanceTest, CopyUnderAnotherNameIsItsOwnInstance)
{
    fs::copy_file(dir / "prog/belvarin", dir / "prog/alarms-copy");
    QProcess* first = Start();
    ASSERT_TRUE(WaitFor([&] { return Listening(); }));
    QProcess* copy = Start("alarms-copy");
    ASSERT_TRUE(WaitFor([&] { return Listening("alarms-copy"); }));
    QThread::msleep(300);
    EXPECT_EQ(first->state(), QProcess::Running);
    EXPECT_EQ(copy->state(), QProcess::Running);
}

TEST_F(SingleInstanceTest, AnotherUserCannotReachTheSocket)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to act as another user";
    Start();
    ASSERT_TRUE(WaitFor([&] { return Listening(); }));
    const std::string path = Socket().string();
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(3);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        std::strncpy(addr.sun_path, path.c_str(), sizeof addr.sun_path - 1);
        ::_exit(::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 ? 1 : 0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "another user connected";
}

} // namespace
} // namespace belvarin::test
