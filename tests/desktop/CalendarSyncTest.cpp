// The CalDAV sync against Debian's Radicale on 127.0.0.1 (with and without a login), and against
// servers of the test's own for what Radicale never does: slow answers, 5xx, broken XML.
#include "desktop/CalendarSync.h"
#include "alarms/sync/SyncRecord.h"
#include "alarms/table/AlarmOptions.h"
#include "support/Radicale.h"
#include "support/TempDir.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include <chrono>
#include <optional>

namespace belvarin::test {
namespace {

using namespace std::chrono_literals;

class QtApplication : public ::testing::Environment
{
public:
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "calendar_sync_tests";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            new QCoreApplication(argc, argv);
    }
};
const auto* const kApplication = ::testing::AddGlobalTestEnvironment(new QtApplication);

// Runs the event loop until the condition holds, at most `limit`.
bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit = 60s)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > limit.count())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// One computer: its alarm table, the record beside it, and its sync.
struct Computer
{
    TempDir folder;
    AlarmTable table;
    std::filesystem::path recordPath = folder / "alarm.blv.sync";
    CalendarSync sync{recordPath};

    // A round from the table as it is; the table then takes what came down.
    std::shared_ptr<const SyncResult> Round(const SyncAccount& account)
    {
        std::shared_ptr<const SyncResult> result;
        const auto connection =
            QObject::connect(&sync, &CalendarSync::Finished,
                             [&result](const std::shared_ptr<const SyncResult>& r) { result = r; });
        sync.Start(account, table);
        const bool finished = WaitFor([&result] { return result != nullptr; });
        QObject::disconnect(connection);
        if (!finished) {
            ADD_FAILURE() << "no Finished within 60 s";
            return std::make_shared<SyncResult>();
        }
        table = result->theirs;
        return result;
    }

    int Find(const std::string& title) const
    {
        for (int i = 0; i < table.AlarmCount(); ++i)
            if (table.Field(i, AlarmTable::Title) == title)
                return i;
        return -1;
    }
    std::string Id(const std::string& title) const
    {
        const int i = Find(title);
        return i < 0 ? std::string() : AlarmOptionsAt(table, i).syncId.value_or("");
    }
};

void AddAlarm(AlarmTable& table, const std::string& title, const std::string& date = "2031-03-04",
              const std::string& time = "07:30:00", const std::string& periodicity = "2",
              const std::string& sound = "1")
{
    table.AppendAlarm(title, title + " message", date, time, periodicity, sound);
}

std::string ProblemName(SyncProblem p)
{
    switch (p) {
    case SyncProblem::None:
        return "None";
    case SyncProblem::NotAllowed:
        return "NotAllowed";
    case SyncProblem::Offline:
        return "Offline";
    case SyncProblem::TimedOut:
        return "TimedOut";
    case SyncProblem::CertificateRefused:
        return "CertificateRefused";
    case SyncProblem::LoginRefused:
        return "LoginRefused";
    case SyncProblem::NotACalendar:
        return "NotACalendar";
    case SyncProblem::ServerError:
        return "ServerError";
    case SyncProblem::BadAnswer:
        return "BadAnswer";
    case SyncProblem::StateUnwritable:
        return "StateUnwritable";
    }
    return "?";
}

#define EXPECT_PROBLEM(result, expected)                                                                     \
    EXPECT_EQ(ProblemName((result)->report.problem), ProblemName(expected)) << (result)->report.detail

// The collection's resources, by path.
std::vector<std::string> Resources(Radicale& server, const std::string& calendar)
{
    const HttpAnswer a = HttpRequest(
        server.Port(), "PROPFIND", calendar,
        [&] {
            auto h = server.LoginHeaders();
            h["Depth"] = "1";
            return h;
        }(),
        "<?xml version=\"1.0\"?><propfind xmlns=\"DAV:\"><prop><getetag/></prop></propfind>");
    std::vector<std::string> found;
    for (std::size_t at = a.body.find(".ics</href>"); at != std::string::npos;
         at = a.body.find(".ics</href>", at + 1)) {
        const std::size_t start = a.body.rfind("<href>", at) + 6;
        found.push_back(a.body.substr(start, at + 4 - start));
    }
    return found;
}

class RadicaleSync : public ::testing::TestWithParam<bool>
{
protected:
    RadicaleSync()
        : server(GetParam() ? std::optional<Radicale::Login>(Radicale::Login{"ann", "pass word!"})
                            : std::nullopt)
    {
        server.Start();
        calendar = server.MakeCalendar("alarms");
        account.collectionUrl = server.CalendarUrl("alarms");
        if (GetParam()) {
            account.user = "ann";
            account.password = "pass word!";
        }
    }
    Radicale server;
    std::string calendar;
    SyncAccount account;
};

INSTANTIATE_TEST_SUITE_P(Login, RadicaleSync, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "WithLogin" : "WithoutLogin"; });

// Two computers on one collection: an add, a modify and a delete made on either is seen on the other.
TEST_P(RadicaleSync, EachChangeOnOneComputerIsSeenOnTheOther)
{
    Computer desk, laptop;
    AddAlarm(desk.table, "Tea");
    AddAlarm(desk.table, "Walk", "2031-03-05", "18:00:00", "0", "0");
    auto r = desk.Round(account);
    EXPECT_PROBLEM(r, SyncProblem::None);
    EXPECT_EQ(r->report.sentUp, 2);
    ASSERT_FALSE(desk.Id("Tea").empty()) << "an alarm without a sync id is given one";
    EXPECT_EQ(Resources(server, calendar).size(), 2u);
    EXPECT_EQ(Resources(server, calendar)[0].find(calendar), 0u);

    r = laptop.Round(account);
    EXPECT_PROBLEM(r, SyncProblem::None);
    EXPECT_EQ(r->report.cameDown, 2);
    ASSERT_EQ(laptop.table.AlarmCount(), 2);
    const int tea = laptop.Find("Tea");
    ASSERT_GE(tea, 0);
    EXPECT_EQ(laptop.table.AlarmAt(tea).message, "Tea message");
    EXPECT_EQ(laptop.table.AlarmAt(tea).date, "2031-03-04");
    EXPECT_EQ(laptop.table.AlarmAt(tea).time, "07:30:00");
    EXPECT_EQ(laptop.table.AlarmAt(tea).periodicity, "2");
    EXPECT_EQ(laptop.Id("Tea"), desk.Id("Tea"));
    EXPECT_EQ(laptop.table.AlarmAt(laptop.Find("Walk")).periodicity, "0");

    // Modified on the laptop, deleted on the desk.
    laptop.table.SetField(laptop.Find("Tea"), AlarmTable::Time, "08:15:00");
    r = laptop.Round(account);
    EXPECT_EQ(r->report.sentUp, 1);
    desk.table.RemoveAlarm(desk.Find("Walk"));
    r = desk.Round(account);
    EXPECT_PROBLEM(r, SyncProblem::None);
    EXPECT_EQ(r->report.removedUp, 1);
    EXPECT_EQ(r->report.cameDown, 1);
    EXPECT_EQ(desk.table.AlarmAt(desk.Find("Tea")).time, "08:15:00");
    EXPECT_EQ(Resources(server, calendar).size(), 1u);

    r = laptop.Round(account);
    EXPECT_EQ(r->report.removedDown, 1);
    EXPECT_EQ(laptop.Find("Walk"), -1);
    ASSERT_EQ(laptop.table.AlarmCount(), 1);

    // Nothing changed: nothing goes either way.
    r = laptop.Round(account);
    EXPECT_EQ(r->report.sentUp + r->report.cameDown + r->report.removedUp + r->report.removedDown, 0);
    EXPECT_FALSE(r->changed);
}

} // namespace
} // namespace belvarin::test
