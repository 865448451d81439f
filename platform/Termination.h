#pragma once

#include <QObject>

#include <array>
#include <functional>
#include <string>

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
    // Before the program exists nothing is loaded, so nothing can be saved: a terminate signal
    // (while the "already running" box is up, or the windows are being made) ends it at once with
    // status 0. The Termination made later takes the signals over.
    static void EndAtOnceUntilMade();
    ~Termination() override;
    // The event loop has returned: a hold from here on is in the teardown.
    void LoopLeft();

    // What the net says on standard error when it ends the program: where the way out was held
    // (in the save, in the event loop, after it), then that it ends now. Given in the user's
    // language before any signal, since the net's thread cannot ask Qt for words.
    struct NetWords
    {
        std::array<std::string, 3> held;
        std::string endingNow;
    };
    void SetWords(NetWords words) { m_words = std::move(words); }

private:
    std::function<void()> m_save;
    std::function<void()> m_leave;
    QSocketNotifier* m_notifier = nullptr;
    bool m_terminating = false;
    NetWords m_words;
};

} // namespace belvarin
