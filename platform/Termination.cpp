#include "platform/Termination.h"

#include <QSocketNotifier>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

namespace belvarin {

namespace {

using namespace std::chrono_literals;

int g_pipe[2] = {-1, -1};
// A session manager waits a few seconds before it kills; the end comes before that.
constexpr auto kLongestEnd = 1800ms;

void OnSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(g_pipe[1], &byte, 1);
}

} // namespace

Termination::Termination(std::function<void()> onTerminate) : m_onTerminate(std::move(onTerminate))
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
        std::thread([] {
            std::this_thread::sleep_for(kLongestEnd);
            // Said, so that a way out that holds shows in the log.
            static const char said[] = "belvarin: the way out took too long; ending now.\n";
            [[maybe_unused]] const ssize_t n = ::write(STDERR_FILENO, said, sizeof said - 1);
            ::_exit(0);
        }).detach();
        if (m_onTerminate)
            m_onTerminate();
    });
    struct sigaction sa
    {
    };
    sa.sa_handler = OnSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(sig, &sa, nullptr);
}

Termination::~Termination()
{
    for (int sig : {SIGTERM, SIGINT, SIGHUP})
        std::signal(sig, SIG_DFL);
}

} // namespace belvarin
