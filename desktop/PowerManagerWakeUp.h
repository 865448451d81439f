#pragma once

#include "timekeeping/WakeUps.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusPendingCall>
#include <QObject>

#include <functional>
#include <map>
#include <memory>

namespace belvarin {

// The wake-up through the session's power manager: org.kde.Solid.PowerManagement's scheduleWakeup,
// which calls our wakeupCallback (org.kde.PowerManagement) back on this connection's unique name when
// its time comes. Only the power manager's own callback counts.
class PowerManagerWakeUp : public QObject, public WakeUpPort, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.PowerManagement")
public:
    static constexpr const char* kService = "org.kde.Solid.PowerManagement";
    static constexpr const char* kPath = "/org/kde/Solid/PowerManagement";
    // Where it is called back.
    static constexpr const char* kCallbackPath = "/WakeUpCallback";

    // Asks, without waiting, whether a power manager on the bus offers wake-ups; `found` hears its
    // unique name if one does, and nothing otherwise. The answer goes with `context`.
    static void Look(QDBusConnection bus, QObject* context, std::function<void(const QString& owner)> found);
    // The port through the power manager of that unique name; nullptr if it cannot be called back
    // here. woken: its wake-up came.
    static std::unique_ptr<PowerManagerWakeUp> Create(QDBusConnection bus, const QString& owner,
                                                      std::function<void()> woken);
    ~PowerManagerWakeUp() override;

    void Schedule(std::time_t instant) override;
    void Clear() override;

public Q_SLOTS:
    Q_NOREPLY void wakeupCallback(int cookie);

private:
    PowerManagerWakeUp(QDBusConnection bus, QString managerOwner, std::function<void()> woken);
    void ClearCookie();
    void ClearWakeUp(uint cookie);

    QDBusConnection m_bus;
    QString m_managerOwner; // the power manager's unique name, whose calls alone count
    std::function<void()> m_woken;
    uint m_cookie = 0;
    bool m_holding = false;         // a cookie is held or on its way
    std::uint64_t m_generation = 0; // which Schedule an answer belongs to
    // The schedules not answered yet: at exit their cookies are waited for and cleared.
    std::map<QObject*, QDBusPendingCall> m_unanswered;
};

} // namespace belvarin
