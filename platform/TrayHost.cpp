#include "platform/TrayHost.h"

#include <QDBusConnection>
#include <QDBusInterface>
#include <QGuiApplication>

namespace belvarin {

bool TrayIsStatusNotifier()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return true;
    const QString watcher = QStringLiteral("org.kde.StatusNotifierWatcher");
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    QDBusInterface host(watcher, QStringLiteral("/StatusNotifierWatcher"), watcher, bus);
    return host.isValid() && host.property("IsStatusNotifierHostRegistered").toBool();
}

bool ActivationRestores(QSystemTrayIcon::ActivationReason reason, bool statusNotifier)
{
    return reason == QSystemTrayIcon::DoubleClick || (statusNotifier && reason == QSystemTrayIcon::Trigger);
}

} // namespace belvarin
