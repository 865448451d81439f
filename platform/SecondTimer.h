#pragma once

#include <QObject>

#include <memory>

namespace belvarin {

// Fires at the start of every second of the wall clock, as closely as the platform allows, from
// the next boundary after start() until stop(). A late or missed tick is not made up: the
// scheduler covers every second since its previous check itself.
class SecondTimer : public QObject
{
    Q_OBJECT
public:
    explicit SecondTimer(QObject* parent = nullptr);
    ~SecondTimer() override;

    void start();
    void stop();
    bool isActive() const { return m_active; }

Q_SIGNALS:
    void timeout();

private:
    // One per platform (SecondTimerLinux.cpp, SecondTimerQt.cpp).
    struct Platform;
    std::unique_ptr<Platform> m_platform;
    bool m_active = false;
};

} // namespace belvarin
