#include "platform/SingleInstance.h"
#include "platform/CommandProtocol.h"
#include "support/TempDir.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QProcess>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstring>
#include <memory>
#include <poll.h>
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
    QProcess* Start(const std::string& exe = "belvarin", const QStringList& arguments = {},
                    const QStringList& runUnder = {})
    {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("XDG_RUNTIME_DIR", QString::fromStdString((dir / "run").string()));
        env.insert("XDG_CONFIG_HOME", QString::fromStdString((dir / "config").string()));
        env.insert("HOME", QString::fromStdString(dir.Path().string()));
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(arguments.isEmpty() ? QProcess::ForwardedErrorChannel
                                                     : QProcess::SeparateChannels);
        const QString program = QString::fromStdString((dir / ("prog/" + exe)).string());
        if (runUnder.isEmpty())
            p->start(program, arguments);
        else
            p->start(runUnder.first(), runUnder.mid(1) + QStringList{program} + arguments);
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
    struct Outcome
    {
        int status = -1;
        std::string out, err;
    };
    // Starts a command-line run of the program; Finish collects it, serving events meanwhile.
    QProcess* StartCommand(const QStringList& arguments)
    {
        QProcess* p = Start("belvarin", arguments);
        p->setProcessChannelMode(QProcess::SeparateChannels);
        return p;
    }
    Outcome Finish(QProcess* p)
    {
        if (!WaitFor([p] { return p->state() == QProcess::NotRunning; }, 20000))
            return {};
        return {p->exitCode(), p->readAllStandardOutput().toStdString(),
                p->readAllStandardError().toStdString()};
    }
    Outcome Command(const QStringList& arguments) { return Finish(StartCommand(arguments)); }
    static QStringList Add(const QString& title) { return {"--add", title, "--message", "m", "--in", "1h"}; }
    std::string Database() const { return ReadBytes(dir / "prog/Data/alarm.blv"); }
    static int Count(const std::string& text, const std::string& what)
    {
        int n = 0;
        for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
            ++n;
        return n;
    }

    // The key of a copy in prog/ (or another folder of the test's), as the program makes it.
    std::string Key(const std::string& exe = "belvarin", const std::string& folder = "prog") const
    {
        return InstanceKey(QString::fromStdString(exe), dir / folder / "Data/alarm.blv").toStdString();
    }
    fs::path Socket(const std::string& exe = "belvarin") const
    {
        return dir / "run" / (Key(exe) + ".socket");
    }
    QString Lock() const { return QString::fromStdString((dir / "run" / (Key() + ".lock")).string()); }
    bool Listening(const std::string& exe = "belvarin") const { return fs::exists(Socket(exe)); }
    // The process runs, holds the instance lock and has its socket: it is the instance.
    bool Serving(QProcess* p, const std::string& exe = "belvarin") const
    {
        qint64 holder = 0;
        QString host, app;
        QLockFile lock(QString::fromStdString((dir / "run" / (Key(exe) + ".lock")).string()));
        return p->state() == QProcess::Running && lock.getLockInfo(&holder, &host, &app) &&
               holder == p->processId() && Listening(exe);
    }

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
    // Only an instance that survived the first hand-over answers the next one.
    QProcess* third = Start();
    ASSERT_TRUE(third->waitForFinished(10000));
    EXPECT_EQ(third->exitCode(), 0);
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
    ASSERT_TRUE(WaitFor([&] {
        for (auto& p : processes)
            if (Serving(p.get()))
                return true;
        return false;
    }));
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
    EXPECT_TRUE(WaitFor([&] { return Serving(again); })) << "the lock of the killed one was taken over";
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
    EXPECT_TRUE(WaitFor([&] { return Serving(first) && Serving(copy, "alarms-copy"); }));
}

TEST(InstanceKey, IsTheExecutablesNameAndTheAlarmFilesLocation)
{
    TempDir dir;
    fs::create_directories(dir / "a/Data");
    fs::create_directories(dir / "b/Data");
    fs::create_symlink(dir / "a", dir / "link-to-a");
    const auto key = [](const char* exe, const fs::path& file) { return InstanceKey(exe, file); };
    const QString a = key("belvarin", dir / "a/Data/alarm.blv");
    EXPECT_TRUE(a.startsWith("belvarin-")) << a.toStdString();
    EXPECT_FALSE(a.contains(u'/'));
    EXPECT_NE(a, key("belvarin", dir / "b/Data/alarm.blv")) << "another file";
    EXPECT_NE(a, key("alarms-copy", dir / "a/Data/alarm.blv")) << "another executable name";
    EXPECT_EQ(a, key("belvarin", dir / "link-to-a/Data/alarm.blv")) << "the same file through a link";
    EXPECT_EQ(a, key("belvarin", dir / "b/../a/Data/./alarm.blv")) << "the same file spelled otherwise";
}

TEST_F(SingleInstanceTest, CopiesWithTheSameNameAndTheirOwnFilesAreInstancesOfTheirOwn)
{
    fs::create_directories(dir / "other/Data");
    fs::copy_file(dir / "prog/belvarin", dir / "other/belvarin");
    QProcess* first = Start();
    ASSERT_TRUE(WaitFor([&] { return Listening(); }));
    QProcess* other = Start("../other/belvarin");
    ASSERT_TRUE(WaitFor([&] { return fs::exists(dir / "run" / (Key("belvarin", "other") + ".socket")); }));

    // Each copy's command reaches the instance of its own file.
    QProcess* add = Start("../other/belvarin", Add("for the other copy"));
    EXPECT_EQ(Finish(add).status, 0);
    EXPECT_NE(ReadBytes(dir / "other/Data/alarm.blv").find("for the other copy"), std::string::npos);
    EXPECT_EQ(Database().find("for the other copy"), std::string::npos);
    // Looked at once the other copy has answered a command of its own, not after a while.
    EXPECT_EQ(first->state(), QProcess::Running);
    EXPECT_EQ(other->state(), QProcess::Running) << "the second copy only brought the first on screen";
}

// Opens a connection to the socket without a word; -1 when it was refused.
int ConnectSilently(const fs::path& socket)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strncpy(addr.sun_path, socket.c_str(), sizeof addr.sun_path - 1);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// True when the other end has closed the connection (reads end), waiting up to ms.
bool ClosedByTheOtherEnd(int fd, int ms)
{
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, int(std::max<qint64>(1, deadline.remainingTime()))) > 0) {
            char byte;
            const ssize_t n = ::recv(fd, &byte, 1, 0);
            if (n == 0 || (n < 0 && errno != EAGAIN))
                return true;
        }
    }
    return false;
}

TEST_F(SingleInstanceTest, ManyIdleConnectionsUnderALowDescriptorLimitNeitherCloseTheServerNorHoldIt)
{
    // The instance may hold 256 descriptors; this side opens 600 connections and says nothing.
    QProcess* instance = Start("belvarin", {}, {"prlimit", "--nofile=256:256", "--"});
    ASSERT_TRUE(WaitFor([&] { return Listening(); }));
    Outcome list;
    ASSERT_TRUE(WaitFor([&] { return (list = Command({"--list"})).status == 0; })) << list.err;
    std::vector<int> held;
    for (int i = 0; i < 600; ++i)
        if (const int fd = ConnectSilently(Socket()); fd >= 0)
            held.push_back(fd);
    EXPECT_GT(held.size(), 300u);
    QThread::msleep(500);

    // Still answering while they are open, and again once it has closed every one of them.
    list = Command({"--list"});
    EXPECT_EQ(list.status, 0) << list.err;
    int stillOpen = 0;
    for (const int fd : held) {
        stillOpen += ClosedByTheOtherEnd(fd, 15000) ? 0 : 1;
        ::close(fd);
    }
    EXPECT_EQ(stillOpen, 0) << "idle connections are closed after a few seconds";
    list = Command({"--list"});
    EXPECT_EQ(list.status, 0) << list.err;

    // And it still ends on SIGTERM.
    ::kill(static_cast<pid_t>(instance->processId()), SIGTERM);
    EXPECT_TRUE(WaitFor([&] { return instance->state() == QProcess::NotRunning; }, 5000));
    EXPECT_EQ(instance->exitCode(), 0);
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

TEST_F(SingleInstanceTest, CommandsRunUnderTheLockOrInTheRunningInstanceAndConcurrentOnesAllLand)
{
    // None runs: each command changes the file itself, one at a time under the lock.
    EXPECT_EQ(Command(Add("first")).status, 0);
    std::vector<QProcess*> adds;
    for (int i = 0; i < 4; ++i)
        adds.push_back(StartCommand(Add(QStringLiteral("alone%1").arg(i))));
    for (QProcess* p : adds)
        EXPECT_EQ(Finish(p).status, 0);
    EXPECT_EQ(Count(Database(), "\r\nm\r\n"), 5);
    EXPECT_FALSE(Listening()) << "a command never listens";

    // One runs: it takes the commands, lists them, and saves each change at once.
    QProcess* instance = Start();
    ASSERT_TRUE(WaitFor([&] { return Listening(); }));
    Outcome list;
    ASSERT_TRUE(WaitFor([&] { return (list = Command({"--list"})).status == 0; })) << list.err;
    EXPECT_EQ(Count(list.out, "\n"), 5);
    adds.clear();
    for (int i = 0; i < 4; ++i)
        adds.push_back(StartCommand(Add(QStringLiteral("running%1").arg(i))));
    for (QProcess* p : adds)
        EXPECT_EQ(Finish(p).status, 0);
    EXPECT_EQ(Count(Database(), "\r\nm\r\n"), 9);
    const Outcome refused = Command({"--add", "", "--message", "m", "--in", "1m"});
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.err, "belvarin: Complete the \"Alarm title\" field\n");
    const Outcome deleted = Command({"--delete", "1"});
    EXPECT_EQ(deleted.status, 0);
    EXPECT_NE(deleted.out.find("\tfirst\tm\t"), std::string::npos) << deleted.out;
    EXPECT_EQ(Count(Command({"--list"}).out, "\n"), 8);
    EXPECT_EQ(Count(Database(), "\r\nm\r\n"), 8);
    // The old request still works beside the commands.
    QProcess* second = Start();
    ASSERT_TRUE(second->waitForFinished(10000));
    EXPECT_EQ(second->exitCode(), 0);
    EXPECT_EQ(instance->state(), QProcess::Running);
}

TEST_F(SingleInstanceTest, ACommandThatCannotSaveGivesStatusOneAndLeavesTheFile)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to run the command as another user";
    ASSERT_EQ(Command(Add("kept")).status, 0);
    // Readable by the other user, who may not write it: a file's mode is kept by the saves.
    ASSERT_EQ(::chmod((dir / "prog/Data/alarm.blv").c_str(), 0644), 0);
    const std::string before = Database();
    // Run as nobody, whose runtime folder it is, on a program folder that only root may write.
    ASSERT_EQ(::chmod(dir.Path().c_str(), 0755), 0);
    ASSERT_EQ(::chown((dir / "run").c_str(), 65534, 65534), 0);
    fs::remove(Lock().toStdString());
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_RUNTIME_DIR", QString::fromStdString((dir / "run").string()));
    env.insert("HOME", QString::fromStdString((dir / "run").string()));
    p.setProcessEnvironment(env);
    p.start("setpriv", {"--reuid=65534", "--regid=65534", "--clear-groups",
                        QString::fromStdString((dir / "prog/belvarin").string()), "--add", "lost",
                        "--message", "m", "--in", "1h"});
    ASSERT_TRUE(p.waitForFinished(20000));
    EXPECT_EQ(p.exitCode(), 1);
    const std::string err = p.readAllStandardError().toStdString();
    EXPECT_EQ(err.rfind("belvarin: the change could not be saved: Cannot create file ", 0), 0u) << err;
    EXPECT_EQ(Database(), before);
}

TEST_F(SingleInstanceTest, AStartWhileACommandHoldsTheLockWaitsForItAndRuns)
{
    // As a command-line command changing the file holds it: locked, nobody listening.
    QLockFile lock(Lock());
    ASSERT_TRUE(lock.tryLock(0));
    QProcess* p = Start();
    // Neither listening nor gone while the lock is held: the wait ends early only on such a fault.
    EXPECT_FALSE(WaitFor([&] { return Listening() || p->state() != QProcess::Running; }, 700));
    lock.unlock();
    ASSERT_TRUE(WaitFor([&] { return Listening(); }, 5000));
    EXPECT_TRUE(WaitFor([&] { return Serving(p); }));
}

TEST_F(SingleInstanceTest, ACommandBehindAnotherCommandWaitsItsTurnLongerAndSaysWhoHoldsIt)
{
    // As a command-line command holds the lock while it changes a large file: locked, nobody listening.
    constexpr int kAnswerMs = 400;
    constexpr int kTurnMs = 2000;
    fs::copy_file(QUICK_COMMAND_CLIENT, dir / "prog/quick_command_client");
    QLockFile lock(Lock());
    ASSERT_TRUE(lock.tryLock(0));
    // The program's client with the waits shortened in proportion: an instance gets its answer
    // wait, another command its turn wait, more than twice as long.
    const auto quick = [this](const QStringList& arguments) {
        return Start("quick_command_client",
                     QStringList{QString::number(kAnswerMs), QString::number(kTurnMs), "belvarin"} +
                         arguments);
    };
    QProcess* first = quick({"--list"});
    // Past the answer wait, the first still waits its turn.
    EXPECT_FALSE(WaitFor([&] { return first->state() != QProcess::Running; }, kTurnMs / 2));
    QProcess* second = quick(Add("waited its turn"));
    // The first gives up after its wait and says why.
    const Outcome gaveUp = Finish(first);
    EXPECT_EQ(gaveUp.status, 1);
    EXPECT_EQ(gaveUp.err, "belvarin: another Belvarin command is using the alarm file.\n");
    // The second, more than the answer wait an instance gets, later: its turn comes.
    lock.unlock();
    const Outcome turn = Finish(second);
    EXPECT_EQ(turn.status, 0) << turn.err;
    EXPECT_NE(Database().find("waited its turn"), std::string::npos);
}

TEST_F(SingleInstanceTest, AnInstanceThatDoesNotAnswerGivesStatusOne)
{
    // The lock is held and the socket hangs up on every request, as a stuck or older instance would.
    QLockFile lock(Lock());
    ASSERT_TRUE(lock.tryLock(0));
    QLocalServer server;
    ASSERT_TRUE(server.listen(QString::fromStdString(Socket().string())));
    QObject::connect(&server, &QLocalServer::newConnection, &server, [&server] {
        while (QLocalSocket* s = server.nextPendingConnection())
            s->disconnectFromServer();
    });
    const Outcome o = Command({"--list"});
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.err, "belvarin: Belvarin is running, but did not answer.\n");
    EXPECT_FALSE(fs::exists(dir / "prog/Data/alarm.blv"));
}

TEST_F(SingleInstanceTest, CommandsToAStoppedProgramThatGaveUpNeverLandLater)
{
    ASSERT_EQ(Command(Add("kept")).status, 0);
    QProcess* instance = Start();
    ASSERT_TRUE(WaitFor([&] { return Listening(); }));
    ASSERT_TRUE(WaitFor([&] { return Command({"--list"}).status == 0; }));
    const std::string before = Database();

    // Stopped as by kill -STOP: the clients connect, send and give up after their ten seconds.
    ASSERT_EQ(::kill(pid_t(instance->processId()), SIGSTOP), 0);
    std::vector<QProcess*> commands{StartCommand(Add("late")), StartCommand({"--delete", "1"})};
    for (QProcess* p : commands) {
        const Outcome o = Finish(p);
        EXPECT_EQ(o.status, 1);
        EXPECT_EQ(o.err, "belvarin: Belvarin is running, but did not answer.\n");
    }
    ASSERT_EQ(::kill(pid_t(instance->processId()), SIGCONT), 0);
    // Served in order: by the time this is answered, the stopped ones were dealt with.
    const Outcome list = Command({"--list"});
    EXPECT_EQ(list.status, 0) << list.err;
    EXPECT_EQ(Count(list.out, "\n"), 1) << list.out;
    EXPECT_NE(list.out.find("\tkept\tm\t"), std::string::npos) << list.out;
    EXPECT_EQ(Database(), before);
}

// The channel alone, with the program's side on a thread of its own that stalls where a stopped
// or busy program would: before it reads the request, or after it started the command.
TEST(CommandChannel, ACommandIsCarriedOutAndAnsweredOrSurelyNotCarriedOut)
{
    struct Case
    {
        const char* name;
        int stallBeforeReading, stallAfterStart; // ms
        SingleInstance::Delivery delivery;
        int runs;
    };
    const Case cases[] = {
        {"answered at once", 0, 0, SingleInstance::Delivery::Answered, 1},
        {"started, then slower than the deadline", 0, 1500, SingleInstance::Delivery::Answered, 1},
        {"stalled until the client gave up", 1500, 0, SingleInstance::Delivery::NoAnswer, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const QString folder = QString::fromStdString(dir.Path().string());
        std::atomic<bool> listening = false, given = false;
        std::atomic<int> runs = 0;
        QThread* program = QThread::create([&] {
            SingleInstance server(QStringLiteral("channel"), folder);
            if (!server.Acquire())
                return;
            server.SetCommandHandler([&](SingleInstance::CommandCall call) {
                if (!call.goAhead()) {
                    call.answer(EncodeReply({1, {}, "not carried out\n"}));
                    return;
                }
                QThread::msleep(unsigned(c.stallAfterStart));
                ++runs;
                call.answer(EncodeReply({0, "done\n", {}}));
            });
            listening = true;
            while (!given)
                QThread::msleep(5);
            QThread::msleep(unsigned(c.stallBeforeReading));
            QEventLoop loop;
            QTimer::singleShot(2500, &loop, &QEventLoop::quit);
            loop.exec();
        });
        program->start();
        QDeadlineTimer wait(5000);
        while (!listening && !wait.hasExpired())
            QThread::msleep(5);
        ASSERT_TRUE(listening);
        SingleInstance client(QStringLiteral("channel"), folder);
        AlarmCommand list;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
        given = true;
        const SingleInstance::CommandAnswer answer =
            client.SendCommand(EncodeCommand(list, deadline), deadline);
        program->wait();
        delete program;
        EXPECT_EQ(answer.delivery, c.delivery);
        if (c.delivery == SingleInstance::Delivery::Answered) {
            EXPECT_EQ(DecodeReply(answer.line), (CommandReply{0, "done\n", {}}));
        }
        EXPECT_EQ(runs, c.runs);
    }
}

} // namespace
} // namespace belvarin::test
