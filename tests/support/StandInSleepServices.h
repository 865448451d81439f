#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusUnixFileDescriptor>
#include <QMap>
#include <QObject>
#include <QStringList>

#include <poll.h>
#include <unistd.h>

#include <vector>

namespace belvarin::test {

// The session's power manager as a stand-in: it records each scheduleWakeup and clearWakeup, and
// calls back whoever scheduled last.
class StandInPowerManager : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.Solid.PowerManagement")
public:
    ~StandInPowerManager() override
    {
        if (!m_name.isEmpty())
            QDBusConnection::disconnectFromBus(m_name);
    }
    QStringList calls;
    // The wake-ups it holds: cookie and instant.
    QMap<uint, qulonglong> live;
    QString service;
    QString path;
    uint lastCookie = 0;

    // Registers it on its own connection to the bus at `address`.
    bool Start(const QString& address, const QString& connectionName)
    {
        // Its slots show in the introspection only once the type of their arguments is known.
        qRegisterMetaType<QDBusObjectPath>();
        m_name = connectionName;
        m_bus = QDBusConnection::connectToBus(address, connectionName);
        return m_bus.registerObject(QStringLiteral("/org/kde/Solid/PowerManagement"), this,
                                    QDBusConnection::ExportAllSlots) &&
               m_bus.registerService(QStringLiteral("org.kde.Solid.PowerManagement"));
    }
    // The callback as the power manager sends it, or as another program on `from` would.
    void CallBack(uint cookie) { CallBackFrom(m_bus, cookie); }
    void CallBackFrom(QDBusConnection from, uint cookie)
    {
        QDBusMessage call = QDBusMessage::createMethodCall(
            service, path, QStringLiteral("org.kde.PowerManagement"), QStringLiteral("wakeupCallback"));
        call << int(cookie);
        from.call(call, QDBus::NoBlock);
    }

public Q_SLOTS:
    uint scheduleWakeup(const QString& callerService, const QDBusObjectPath& callerPath, qulonglong timestamp)
    {
        service = callerService;
        path = callerPath.path();
        calls << QStringLiteral("schedule %1 -> %2").arg(timestamp).arg(++lastCookie);
        live.insert(lastCookie, timestamp);
        return lastCookie;
    }
    void clearWakeup(int cookie)
    {
        calls << QStringLiteral("clear %1").arg(cookie);
        live.remove(uint(cookie));
    }

private:
    QString m_name;
    QDBusConnection m_bus{QString()};
};

// logind's manager as a stand-in: Inhibit hands out the write end of a pipe and keeps the read end,
// which reads end-of-file once the caller has closed its copy; PrepareForSleep is sent on demand.
class StandInLogind : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")
public:
    ~StandInLogind() override
    {
        for (const int fd : m_readEnds)
            ::close(fd);
        if (!m_name.isEmpty())
            QDBusConnection::disconnectFromBus(m_name);
    }
    QStringList inhibits;

    bool Start(const QString& address, const QString& connectionName)
    {
        m_name = connectionName;
        m_bus = QDBusConnection::connectToBus(address, connectionName);
        return m_bus.registerObject(QStringLiteral("/org/freedesktop/login1"), this,
                                    QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals) &&
               m_bus.registerService(QStringLiteral("org.freedesktop.login1"));
    }
    void Sleep(bool start) { Q_EMIT PrepareForSleep(start); }
    // Whether the caller still holds the last inhibitor handed out.
    bool Held() const
    {
        if (m_readEnds.empty())
            return false;
        pollfd p{m_readEnds.back(), POLLIN, 0};
        // The write end closed everywhere: the read end is readable with end-of-file (POLLHUP).
        return ::poll(&p, 1, 0) == 0;
    }

public Q_SLOTS:
    QDBusUnixFileDescriptor Inhibit(const QString& what, const QString& who, const QString& why,
                                    const QString& mode)
    {
        inhibits << QStringLiteral("%1 %2 %3 (%4)").arg(what, who, mode, why);
        int ends[2];
        if (::pipe(ends) != 0)
            return {};
        m_readEnds.push_back(ends[0]);
        QDBusUnixFileDescriptor handed(ends[1]); // a copy of its own
        ::close(ends[1]);
        return handed;
    }

Q_SIGNALS:
    void PrepareForSleep(bool start);

private:
    QString m_name;
    QDBusConnection m_bus{QString()};
    std::vector<int> m_readEnds;
};

} // namespace belvarin::test
