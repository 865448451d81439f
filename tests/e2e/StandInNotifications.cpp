// A stand-in for the desktop's notification service (org.freedesktop.Notifications) on the session
// bus it is given, for the end-to-end cases and the measurements. It prints one JSON line per call it
// receives ("Notify" with every argument, the hints' D-Bus types and the wall-clock time it arrived;
// "CloseNotification"), and for each line "invoke ID KEY" on its input sends ActionInvoked, then
// closes that notification as servers do after an action, unless it asked to be resident. Its
// Inhibited property (do not disturb, as Plasma's service has it) is false, or true when started with
// --inhibited, until a line "inhibit 1" sets it ("inhibit 0" clears it), which PropertiesChanged
// tells and an "Inhibited" line confirms.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QSocketNotifier>
#include <QStringList>
#include <QVariantMap>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");

void Print(const QJsonObject& line)
{
    std::printf("%s\n", QJsonDocument(line).toJson(QJsonDocument::Compact).constData());
    std::fflush(stdout);
}

double WallSeconds()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count() / 1e6;
}

class Server : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
    Q_PROPERTY(bool Inhibited READ Inhibited)

public:
    void Invoke(uint id, const QString& key)
    {
        Q_EMIT ActionInvoked(id, key);
        if (!m_resident.contains(id))
            Q_EMIT NotificationClosed(id, 2);
    }
    bool Inhibited() const { return m_inhibited; }
    void SetInhibited(bool inhibited, bool tell = true)
    {
        m_inhibited = inhibited;
        if (!tell)
            return;
        QDBusMessage changed = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/Notifications"),
                                                          QStringLiteral("org.freedesktop.DBus.Properties"),
                                                          QStringLiteral("PropertiesChanged"));
        changed << kService << QVariantMap{{QStringLiteral("Inhibited"), inhibited}} << QStringList();
        QDBusConnection::sessionBus().send(changed);
        Print({{"call", "Inhibited"}, {"value", inhibited}});
    }

public Q_SLOTS:
    QStringList GetCapabilities()
    {
        return {QStringLiteral("actions"), QStringLiteral("body"), QStringLiteral("body-markup")};
    }
    QString GetServerInformation(QString& vendor, QString& version, QString& specVersion)
    {
        vendor = QStringLiteral("Belvarin tests");
        version = QStringLiteral("1");
        specVersion = QStringLiteral("1.2");
        return QStringLiteral("stand-in");
    }
    uint Notify(const QString& appName, uint replacesId, const QString& appIcon, const QString& summary,
                const QString& body, const QStringList& actions, const QVariantMap& hints, int expireTimeout)
    {
        const double arrived = WallSeconds();
        const uint id = replacesId != 0 ? replacesId : ++m_lastId;
        if (hints.value(QStringLiteral("resident")).toBool())
            m_resident.insert(id);
        else
            m_resident.remove(id);
        QJsonObject hintValues, hintTypes;
        for (auto it = hints.begin(); it != hints.end(); ++it) {
            // A byte is a number, as D-Bus's "y".
            hintValues[it.key()] = it.value().typeId() == QMetaType::UChar
                                       ? QJsonValue(it.value().toInt())
                                       : QJsonValue::fromVariant(it.value());
            hintTypes[it.key()] = QString::fromLatin1(it.value().typeName());
        }
        Print({{"call", "Notify"},
               {"time", arrived},
               {"id", int(id)},
               {"replaces", int(replacesId)},
               {"app", appName},
               {"icon", appIcon},
               {"summary", summary},
               {"body", body},
               {"actions", QJsonArray::fromStringList(actions)},
               {"hints", hintValues},
               {"hint_types", hintTypes},
               {"expire", expireTimeout}});
        return id;
    }
    void CloseNotification(uint id)
    {
        Print({{"call", "CloseNotification"}, {"id", int(id)}});
        m_resident.remove(id);
        Q_EMIT NotificationClosed(id, 3);
    }

Q_SIGNALS:
    void NotificationClosed(uint id, uint reason);
    void ActionInvoked(uint id, const QString& actionKey);

private:
    uint m_lastId = 0;
    QSet<uint> m_resident;
    bool m_inhibited = false;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QDBusConnection bus = QDBusConnection::sessionBus();
    Server server;
    server.SetInhibited(QCoreApplication::arguments().contains(QStringLiteral("--inhibited")), false);
    if (!bus.isConnected() ||
        !bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &server,
                            QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals |
                                QDBusConnection::ExportAllProperties) ||
        !bus.registerService(kService)) {
        std::fprintf(stderr, "cannot become %s on the session bus\n", qPrintable(kService));
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    QSocketNotifier input(0, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &server, [&] {
        std::string line;
        if (!std::getline(std::cin, line)) {
            QCoreApplication::quit();
            return;
        }
        const QStringList words = QString::fromStdString(line).split(QLatin1Char(' '));
        if (words.size() == 3 && words[0] == QLatin1String("invoke"))
            server.Invoke(words[1].toUInt(), words[2]);
        else if (words.size() == 2 && words[0] == QLatin1String("inhibit"))
            server.SetInhibited(words[1] == QLatin1String("1"));
    });
    return QCoreApplication::exec();
}

#include "StandInNotifications.moc"
