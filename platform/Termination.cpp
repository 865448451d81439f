#include "platform/Termination.h"

#include <QSocketNotifier>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <fcntl.h>
#include <string>
#include <thread>
#include <unistd.h>

namespace belvarin {

namespace {

using namespace std::chrono_literals;

int g_pipe[2] = {-1, -1};
// A session manager waits a few seconds before it kills; the end comes before that. The save may
// take a while on a busy disk (each file is flushed to it), and is not cut short for what follows.
constexpr auto kLongestSave = 3000ms;
constexpr auto kLongestEnd = 1800ms;

// How far the way out has got, for the net's report.
enum WayOut : int
{
    Saving,
    LeavingLoop,
    TearingDown
};
std::atomic<int> g_wayOut{Saving};
// When the net ends the process, on the steady clock.
std::atomic<std::chrono::steady_clock::time_point> g_endBy{};

void OnSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(g_pipe[1], &byte, 1);
}

void EndAtOnce(int)
{
    ::_exit(0);
}

void HandleWith(void (*handler)(int))
{
    struct sigaction sa
    {
    };
    sa.sa_handler = handler;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(sig, &sa, nullptr);
}

} // namespace

Termination::Termination(std::function<void()> save, std::function<void()> leave)
    : m_save(std::move(save)), m_leave(std::move(leave))
{
    if (::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    m_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        char buf[16];
        while (::read(g_pipe[0], buf, sizeof buf) > 0) {
        }
        if (m_terminating)
            return;
        m_terminating = true;
        // Whatever may hold the way out (a hung device, a loop that does not return), the session
        // gets its answer in time. The saves are atomic, so ending in the middle of one keeps the
        // old file.
        g_endBy = std::chrono::steady_clock::now() + kLongestSave;
        std::thread([words = m_words] {
            for (auto left = g_endBy.load() - std::chrono::steady_clock::now(); left > 0s;
                 left = g_endBy.load() - std::chrono::steady_clock::now())
                std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(left, 20ms));
            // Said, so that a way out that holds shows in the log, and where it held.
            const std::string& where = words.held[g_wayOut.load()];
            [[maybe_unused]] ssize_t n = ::write(STDERR_FILENO, where.data(), where.size());
            n = ::write(STDERR_FILENO, words.endingNow.data(), words.endingNow.size());
            ::_exit(0);
        }).detach();
        if (m_save)
            m_save();
        g_endBy = std::chrono::steady_clock::now() + kLongestEnd;
        g_wayOut = LeavingLoop;
        if (m_leave)
            m_leave();
    });
    HandleWith(OnSignal);
}

void Termination::EndAtOnceUntilMade()
{
    HandleWith(EndAtOnce);
}

void Termination::LoopLeft()
{
    g_wayOut = TearingDown;
}

Termination::~Termination()
{
    // The program goes with the stores saved (every way out of the loop saves): a signal in what
    // is left ends it at once with status 0, not by the signal.
    HandleWith(EndAtOnce);
}

} // namespace belvarin
