#include "desktop/PowerManagerWakeUp.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusReply>

namespace belvarin {

namespace {

QDBusMessage Call(const char* method)
{
    return QDBusMessage::createMethodCall(
        QString::fromLatin1(PowerManagerWakeUp::kService), QString::fromLatin1(PowerManagerWakeUp::kPath),
        QString::fromLatin1(PowerManagerWakeUp::kService), QString::fromLatin1(method));
}

} // namespace

std::unique_ptr<PowerManagerWakeUp> PowerManagerWakeUp::Find(QDBusConnection bus, std::function<void()> woken)
{
    if (!bus.isConnected())
        return nullptr;
    const QDBusReply<QString> owner = bus.interface()->serviceOwner(QString::fromLatin1(kService));
    if (!owner.isValid() || owner.value().isEmpty())
        return nullptr;
    // A power manager without wake-ups (older ones, other desktops' stand-ins) does not count.
    QDBusMessage introspect = QDBusMessage::createMethodCall(
        owner.value(), QString::fromLatin1(kPath), QStringLiteral("org.freedesktop.DBus.Introspectable"),
        QStringLiteral("Introspect"));
    const QDBusReply<QString> xml = bus.call(introspect, QDBus::Block, 2000);
    if (!xml.isValid() || !xml.value().contains(QStringLiteral("\"scheduleWakeup\"")))
        return nullptr;
    std::unique_ptr<PowerManagerWakeUp> port(new PowerManagerWakeUp(bus, owner.value(), std::move(woken)));
    if (!bus.registerObject(QString::fromLatin1(kCallbackPath), port.get(), QDBusConnection::ExportAllSlots))
        return nullptr;
    return port;
}

PowerManagerWakeUp::PowerManagerWakeUp(QDBusConnection bus, QString managerOwner, std::function<void()> woken)
    : m_bus(std::move(bus)), m_managerOwner(std::move(managerOwner)), m_woken(std::move(woken))
{
}

PowerManagerWakeUp::~PowerManagerWakeUp()
{
    m_bus.unregisterObject(QString::fromLatin1(kCallbackPath));
}

void PowerManagerWakeUp::Schedule(std::time_t instant)
{
    ClearCookie();
    QDBusMessage call = Call("scheduleWakeup");
    call << m_bus.baseService() << QVariant::fromValue(QDBusObjectPath(QString::fromLatin1(kCallbackPath)))
         << qulonglong(instant);
    const std::uint64_t generation = ++m_generation;
    m_holding = true;
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, generation](QDBusPendingCallWatcher* w) {
                w->deleteLater();
                const QDBusPendingReply<uint> reply = *w;
                if (reply.isError())
                    return;
                if (generation != m_generation) {
                    // Moved or cleared while the answer was on its way: this one must not stay.
                    QDBusMessage clear = Call("clearWakeup");
                    clear << int(reply.value());
                    m_bus.call(clear, QDBus::NoBlock);
                    return;
                }
                m_cookie = reply.value();
            });
}

void PowerManagerWakeUp::Clear()
{
    ClearCookie();
}

void PowerManagerWakeUp::ClearCookie()
{
    ++m_generation;
    if (!std::exchange(m_holding, false))
        return;
    if (const uint cookie = std::exchange(m_cookie, 0)) {
        QDBusMessage clear = Call("clearWakeup");
        clear << int(cookie);
        m_bus.call(clear, QDBus::NoBlock);
    }
}

void PowerManagerWakeUp::wakeupCallback(int cookie)
{
    if (!calledFromDBus() || message().service() != m_managerOwner)
        return;
    if (!m_holding || m_cookie == 0 || uint(cookie) != m_cookie)
        return;
    // The power manager forgets a wake-up it has called back.
    m_cookie = 0;
    m_holding = false;
    if (m_woken)
        m_woken();
}

} // namespace belvarin
