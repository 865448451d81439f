#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

namespace belvarin {

// Turns SIGTERM, SIGINT and SIGHUP (a session ending, a kill) into a call on the GUI thread, so that
// the stores are saved before the program goes.
class Termination : public QObject
{
public:
    explicit Termination(std::function<void()> onTerminate);
    ~Termination() override;

private:
    std::function<void()> m_onTerminate;
    QSocketNotifier* m_notifier = nullptr;
};

} // namespace belvarin
