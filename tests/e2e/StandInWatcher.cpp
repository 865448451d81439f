// A stand-in for a panel's StatusNotifierWatcher with a host, on the session bus it is given, for
// the end-to-end cases. It prints "item SERVICE PATH" when an item registers and, for each line
// "activate" on its input, sends that item the single activation a panel sends on a click, then
// prints "activated" or "failed".
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QSocketNotifier>
#include <QStringList>

#include <cstdio>
#include <iostream>
#include <string>

namespace {

const QString kWatcher = QStringLiteral("org.kde.StatusNotifierWatcher");

class Watcher : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ hostRegistered)
    Q_PROPERTY(int ProtocolVersion READ protocolVersion)
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ items)

public:
    bool hostRegistered() const { return true; }
    int protocolVersion() const { return 0; }
    QStringList items() const { return m_item.isEmpty() ? QStringList() : QStringList{m_item}; }

    void Activate()
    {
        QDBusMessage call = QDBusMessage::createMethodCall(
            m_service, m_path, QStringLiteral("org.kde.StatusNotifierItem"), QStringLiteral("Activate"));
        call << 10 << 10;
        const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 5000);
        Print(reply.type() == QDBusMessage::ErrorMessage ? "failed " + reply.errorMessage()
                                                         : QStringLiteral("activated"));
    }

public Q_SLOTS:
    // The argument is the item's service name, or its object path on the caller's connection.
    void RegisterStatusNotifierItem(const QString& serviceOrPath)
    {
        const bool isPath = serviceOrPath.startsWith(QLatin1Char('/'));
        m_service = isPath ? message().service() : serviceOrPath;
        m_path = isPath ? serviceOrPath : QStringLiteral("/StatusNotifierItem");
        m_item = m_service + m_path;
        Q_EMIT StatusNotifierItemRegistered(m_item);
        Print(QStringLiteral("item %1 %2").arg(m_service, m_path));
    }
    void RegisterStatusNotifierHost(const QString&) {}

Q_SIGNALS:
    void StatusNotifierItemRegistered(const QString& item);
    void StatusNotifierItemUnregistered(const QString& item);
    void StatusNotifierHostRegistered();

private:
    static void Print(const QString& line)
    {
        std::printf("%s\n", line.toLocal8Bit().constData());
        std::fflush(stdout);
    }

    QString m_service;
    QString m_path;
    QString m_item;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QDBusConnection bus = QDBusConnection::sessionBus();
    Watcher watcher;
    if (!bus.isConnected() ||
        !bus.registerObject(QStringLiteral("/StatusNotifierWatcher"), &watcher,
                            QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals |
                                QDBusConnection::ExportAllProperties) ||
        !bus.registerService(kWatcher)) {
        std::fprintf(stderr, "cannot become %s on the session bus\n", qPrintable(kWatcher));
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    QSocketNotifier input(0, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &watcher, [&] {
        std::string line;
        if (!std::getline(std::cin, line))
            QCoreApplication::quit();
        else if (line == "activate")
            watcher.Activate();
    });
    return QCoreApplication::exec();
}

#include "StandInWatcher.moc"
