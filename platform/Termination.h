#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

namespace belvarin {

// Turns SIGTERM, SIGINT and SIGHUP (a session ending, a kill) into calls on the GUI thread: `save`
// saves the stores, then `leave` ends the event loop. A further signal while it goes is ignored.
// Whatever holds it, the process ends with status 0 at most 1.8 s after the save, which itself gets
// at most 3 s; standard error then says where the way out was held (the save, the event loop, or
// after it). Once the object is gone (the loop is over, the stores saved), a signal ends the
// process at once with status 0.
class Termination : public QObject
{
public:
    Termination(std::function<void()> save, std::function<void()> leave);
    ~Termination() override;
    // The event loop has returned: a hold from here on is in the teardown.
    void LoopLeft();

private:
    std::function<void()> m_save;
    std::function<void()> m_leave;
    QSocketNotifier* m_notifier = nullptr;
    bool m_terminating = false;
};

} // namespace belvarin
