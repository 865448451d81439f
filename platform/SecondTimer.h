#pragma once

#include <QObject>

#include <ctime>
#include <memory>
#include <optional>

namespace belvarin {

// Fires at the start of every second of the wall clock, as closely as the platform allows, from
// the next boundary after start() until stop(); or, after startAt(), once at the start of one
// second of real time, and then every second again until it is aimed anew. Either way it fires at
// once when the clock is set, and goes on every second from there. A late or missed tick is not
// made up: the scheduler covers every second since its previous check itself.
class SecondTimer : public QObject
{
    Q_OBJECT
public:
    explicit SecondTimer(QObject* parent = nullptr);
    ~SecondTimer() override;

    void start();
    // Sleeps until the start of `second` (seconds since the epoch, on the real-time clock); one
    // already begun fires at the next boundary.
    void startAt(std::time_t second);
    void stop();
    bool isActive() const { return m_active; }
    // The second it is aimed at after startAt(); none while it ticks every second or is stopped.
    std::optional<std::time_t> Deadline() const { return m_deadline; }

Q_SIGNALS:
    void timeout();

private:
    // One per platform (SecondTimerLinux.cpp, SecondTimerQt.cpp).
    struct Platform;
    std::unique_ptr<Platform> m_platform;
    bool m_active = false;
    std::optional<std::time_t> m_deadline;
};

} // namespace belvarin
