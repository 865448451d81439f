#include "desktop/PowerManagerWakeUp.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace belvarin {

namespace {

// Long enough for a power manager on this machine; short enough not to hold up the exit.
constexpr int kCallTimeoutMs = 2000;

QDBusMessage Call(const char* method)
{
    return QDBusMessage::createMethodCall(
        QString::fromLatin1(PowerManagerWakeUp::kService), QString::fromLatin1(PowerManagerWakeUp::kPath),
        QString::fromLatin1(PowerManagerWakeUp::kService), QString::fromLatin1(method));
}

} // namespace

void PowerManagerWakeUp::Look(QDBusConnection bus, QObject* context,
                              std::function<void(const QString& owner)> found)
{
    if (!bus.isConnected())
        return;
    // A power manager without wake-ups (older ones, other desktops') does not count. Asked without
    // waiting: a start-up never stalls on the session's services.
    QDBusMessage introspect = QDBusMessage::createMethodCall(
        QString::fromLatin1(kService), QString::fromLatin1(kPath),
        QStringLiteral("org.freedesktop.DBus.Introspectable"), QStringLiteral("Introspect"));
    // Asked of one that runs: the program does not start the desktop's power manager.
    introspect.setAutoStartService(false);
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(introspect), context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context,
                     [found = std::move(found)](QDBusPendingCallWatcher* w) {
                         w->deleteLater();
                         const QDBusPendingReply<QString> xml = *w;
                         if (xml.isError() || !xml.value().contains(QStringLiteral("\"scheduleWakeup\"")))
                             return;
                         found(xml.reply().service());
                     });
}

std::unique_ptr<PowerManagerWakeUp> PowerManagerWakeUp::Create(QDBusConnection bus, const QString& owner,
                                                               std::function<void()> woken)
{
    std::unique_ptr<PowerManagerWakeUp> port(new PowerManagerWakeUp(bus, owner, std::move(woken)));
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
    // A wake-up whose cookie is still on its way would outlive the program: its answer is waited
    // for (the call's own short timeout bounds it) and the cookie cleared.
    ClearCookie();
    for (auto& [watcher, call] : m_unanswered) {
        call.waitForFinished();
        const QDBusPendingReply<uint> reply = call;
        if (!reply.isError())
            ClearWakeUp(reply.value());
    }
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
    const QDBusPendingCall pending = m_bus.asyncCall(call, kCallTimeoutMs);
    auto* watcher = new QDBusPendingCallWatcher(pending, this);
    m_unanswered.emplace(watcher, pending);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, generation](QDBusPendingCallWatcher* w) {
                m_unanswered.erase(w);
                w->deleteLater();
                const QDBusPendingReply<uint> reply = *w;
                if (reply.isError())
                    return;
                // Moved or cleared while the answer was on its way: this one must not stay.
                if (generation != m_generation)
                    ClearWakeUp(reply.value());
                else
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
    if (const uint cookie = std::exchange(m_cookie, 0))
        ClearWakeUp(cookie);
}

void PowerManagerWakeUp::ClearWakeUp(uint cookie)
{
    QDBusMessage clear = Call("clearWakeup");
    clear << int(cookie);
    m_bus.call(clear, QDBus::NoBlock);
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
