#pragma once

#include <QDBusConnection>
#include <QDBusUnixFileDescriptor>
#include <QObject>

#include <functional>

namespace belvarin {

// logind's delay inhibitor on the system bus: held while the machine is awake, so that before a
// sleep the program gets its moment (PrepareForSleep(true)) to save and to silence a ringing alarm;
// then it lets go, and takes it again after the resume (PrepareForSleep(false)). Without a system
// bus or logind nothing happens, and nothing is said.
class SleepInhibitor : public QObject
{
    Q_OBJECT
public:
    struct Handlers
    {
        std::function<void()> beforeSleep; // save, stop the sound; the inhibitor goes after it
        std::function<void()> afterResume;
    };
    SleepInhibitor(QDBusConnection systemBus, Handlers handlers, QObject* parent = nullptr);
    ~SleepInhibitor() override;

    // Whether the inhibitor is held now.
    bool Holding() const { return m_fd.isValid(); }

private Q_SLOTS:
    void PrepareForSleep(bool start);

private:
    void Take();

    QDBusConnection m_bus;
    Handlers m_handlers;
    QDBusUnixFileDescriptor m_fd;
    bool m_asking = false;
    bool m_sleeping = false;
};

} // namespace belvarin
