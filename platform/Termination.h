#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

namespace belvarin {

// Turns SIGTERM, SIGINT and SIGHUP (a session ending, a kill) into a call on the GUI thread, so that
// the stores are saved before the program goes. A further signal while it goes is ignored, and the
// process ends with status 0 at most 1.8 s after the first, whatever holds it; standard error then
// says where the way out was held (the save, the event loop, or after it). Once the object is gone
// (the loop is over, the stores saved), a signal ends the process at once with status 0.
class Termination : public QObject
{
public:
    explicit Termination(std::function<void()> onTerminate);
    ~Termination() override;
    // The event loop has returned: a hold from here on is in the teardown.
    void LoopLeft();

private:
    std::function<void()> m_onTerminate;
    QSocketNotifier* m_notifier = nullptr;
    bool m_terminating = false;
};

} // namespace belvarin
