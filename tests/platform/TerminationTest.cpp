#include "platform/Termination.h"

#include <QCoreApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <thread>

using namespace belvarin;
using namespace std::chrono_literals;

namespace {

// Where the way out holds, in a child process: the net ends it with status 0 and says where.
enum class Hold
{
    None,
    SlowSave, // longer than the 1.8 s after it, as on a busy disk
    Save,
    Loop,
    Teardown
};

// In the child: a terminate signal, the handler, the loop and what follows it, held where asked.
[[noreturn]] void TerminateHeldIn(Hold hold)
{
    int argc = 1;
    char name[] = "termination_tests";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    Termination termination(
        [hold] {
            if (hold == Hold::SlowSave)
                std::this_thread::sleep_for(2500ms);
            if (hold == Hold::Save)
                std::this_thread::sleep_for(10s);
        },
        [hold] {
            if (hold != Hold::Loop)
                QCoreApplication::exit(0);
        });
    termination.SetWords({{"belvarin: the way out was held in the save.\n",
                           "belvarin: the way out was held in the event loop.\n",
                           "belvarin: the way out was held after the event loop.\n"},
                          "belvarin: the way out took too long; ending now.\n"});
    QTimer::singleShot(0, [] { std::raise(SIGTERM); });
    QCoreApplication::exec();
    termination.LoopLeft();
    if (hold == Hold::Teardown)
        std::this_thread::sleep_for(5s);
    std::_Exit(7); // the normal way out, told apart from the net's status 0
}

class TerminationTest : public testing::Test
{
protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(TerminationTest, TheNetSaysWhereTheWayOutWasHeld)
{
    const struct
    {
        Hold hold;
        const char* said;
    } cases[] = {
        {Hold::Save,
         "the way out was held in the save\\.\nbelvarin: the way out took too long; ending now\\."},
        {Hold::Loop, "the way out was held in the event loop\\.\nbelvarin: the way out took too long"},
        {Hold::Teardown, "the way out was held after the event loop\\.\nbelvarin: the way out took too long"},
    };
    for (const auto& c : cases)
        EXPECT_EXIT(TerminateHeldIn(c.hold), testing::ExitedWithCode(0), c.said);
}

TEST_F(TerminationTest, TheNormalWayOutIsNotCutShort)
{
    EXPECT_EXIT(TerminateHeldIn(Hold::None), testing::ExitedWithCode(7), "");
    EXPECT_EXIT(TerminateHeldIn(Hold::SlowSave), testing::ExitedWithCode(7), "");
}

// Once the loop is over the stores are saved: a signal in the teardown (a session's SIGHUP after its
// SIGTERM) ends the program with status 0, not by the signal.
[[noreturn]] void SignalInTheTeardown()
{
    int argc = 1;
    char name[] = "termination_tests";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    std::optional<Termination> termination(
        std::in_place, [] {}, [] { QCoreApplication::exit(0); });
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
    termination->LoopLeft();
    termination.reset();
    std::raise(SIGHUP);
    std::_Exit(7);
}

TEST_F(TerminationTest, ASignalInTheTeardownEndsWithStatusZero)
{
    EXPECT_EXIT(SignalInTheTeardown(), testing::ExitedWithCode(0), "");
}

// Before the program is made (the "already running" box up, the windows being made) nothing is
// loaded: a terminate signal ends it with status 0, not by the signal.
[[noreturn]] void SignalBeforeTheProgramIsMade(int signal)
{
    Termination::EndAtOnceUntilMade();
    std::raise(signal);
    std::_Exit(7);
}

TEST_F(TerminationTest, ASignalBeforeTheProgramIsMadeEndsWithStatusZero)
{
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        EXPECT_EXIT(SignalBeforeTheProgramIsMade(signal), testing::ExitedWithCode(0), "") << signal;
}

} // namespace
