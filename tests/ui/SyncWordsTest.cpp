#include "ui/SyncWords.h"

#include <gtest/gtest.h>

#include <set>

namespace belvarin {
namespace {

SyncReport Stopped(SyncProblem problem, std::string detail = {})
{
    SyncReport report;
    report.problem = problem;
    report.detail = std::move(detail);
    return report;
}

// Each problem in words of its own that say what to do; a round that went through has none.
TEST(SyncWords, EveryProblemHasWordsOfItsOwn)
{
    const SyncProblem problems[] = {
        SyncProblem::NotAllowed,         SyncProblem::Offline,      SyncProblem::TimedOut,
        SyncProblem::CertificateRefused, SyncProblem::LoginRefused, SyncProblem::NotACalendar,
        SyncProblem::ServerError,        SyncProblem::BadAnswer,    SyncProblem::StateUnwritable};
    std::set<QString> seen;
    for (const SyncProblem problem : problems) {
        const QString words = SyncProblemWords(Stopped(problem));
        EXPECT_GE(words.size(), 20) << int(problem) << ": " << words.toStdString();
        EXPECT_TRUE(seen.insert(words).second)
            << int(problem) << " says what another does: " << words.toStdString();
    }
    EXPECT_EQ(SyncProblemWords(Stopped(SyncProblem::None, "200 OK")), "");
    EXPECT_EQ(SyncProblemWords(Stopped(SyncProblem::LoginRefused)),
              "The server refused the user name or password; enter them again.");
}

// The detail follows the words; a password in a URL of the detail does not.
TEST(SyncWords, TheDetailFollowsWithoutAPassword)
{
    struct Case
    {
        SyncProblem problem;
        std::string detail;
        QString words;
    };
    const Case cases[] = {
        {SyncProblem::ServerError, "503 Service Unavailable",
         "The server answered with an error; the sync is tried again later. Details: 503 Service "
         "Unavailable"},
        {SyncProblem::Offline,
         "Error transferring https://ana:hunter2@cal.example.com/me/ - server replied: Bad Gateway",
         "The server could not be reached; changes wait here until it answers. Details: Error transferring "
         "https://ana@cal.example.com/me/ - server replied: Bad Gateway"},
        {SyncProblem::LoginRefused, "http://a:b:c@127.0.0.1:5232/ and https://x:y@h/",
         "The server refused the user name or password; enter them again. Details: http://a@127.0.0.1:5232/ "
         "and "
         "https://x@h/"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SyncProblemWords(Stopped(c.problem, c.detail)), c.words);
        EXPECT_FALSE(SyncOutcomeWords(Stopped(c.problem, c.detail)).contains("hunter2"));
    }
}

TEST(SyncWords, TheCountsSayWhatWentUpAndCameDown)
{
    const auto counts = [](int sent, int removedUp, int cameDown, int removedDown, int conflicts,
                           int waiting) {
        SyncReport r;
        r.sentUp = sent;
        r.removedUp = removedUp;
        r.cameDown = cameDown;
        r.removedDown = removedDown;
        r.conflicts = conflicts;
        r.waiting = waiting;
        return SyncCountsWords(r);
    };
    EXPECT_EQ(counts(2, 1, 3, 0, 1, 0),
              "2 sent, 1 deleted on the server; 3 received, 0 deleted here; 1 conflict");
    EXPECT_EQ(counts(0, 0, 0, 0, 0, 0), "0 sent, 0 deleted on the server; 0 received, 0 deleted here");
    EXPECT_EQ(counts(1, 0, 1, 4, 3, 2),
              "1 sent, 0 deleted on the server; 1 received, 4 deleted here; 3 conflicts; 2 waiting to go up");

    SyncReport offline = Stopped(SyncProblem::Offline);
    offline.waiting = 5;
    EXPECT_EQ(SyncOutcomeWords(offline),
              "The server could not be reached; changes wait here until it answers.\n"
              "0 sent, 0 deleted on the server; 0 received, 0 deleted here; "
              "5 waiting to go up");
}

TEST(SyncWords, TheNoticesAndTheIntervals)
{
    EXPECT_EQ(SyncConflictWords(1),
              "1 alarm changed on both computers; the version from this computer is kept as "
              "a copy marked (conflict).");
    EXPECT_EQ(SyncConflictWords(3),
              "3 alarms changed on both computers; the versions from this computer are kept "
              "as copies marked (conflict).");
    EXPECT_EQ(StoppedElsewhereWords(), "Stopped on another computer");
    EXPECT_EQ(SyncIntervalWords(1), "Every minute");
    EXPECT_EQ(SyncIntervalWords(30), "Every 30 minutes");
}

} // namespace
} // namespace belvarin
