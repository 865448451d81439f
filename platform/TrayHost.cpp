#include "platform/TrayHost.h"

#include <QAction>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QGuiApplication>
#include <QMenu>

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

TrayIcon::TrayIcon(const QIcon& image, QAction& restore, QAction& exit, QWidget* window)
    : menu(new QMenu(window))
{
    menu->setObjectName(QStringLiteral("trayMenu"));
    QAction* trayRestore = menu->addAction(restore.text());
    trayRestore->setObjectName(QStringLiteral("trayRestore"));
    connect(trayRestore, &QAction::triggered, &restore, &QAction::trigger);
    QAction* trayExit = menu->addAction(exit.text());
    trayExit->setObjectName(QStringLiteral("trayExit"));
    connect(trayExit, &QAction::triggered, &exit, &QAction::trigger);

    icon = new QSystemTrayIcon(image, this);
    icon->setObjectName(QStringLiteral("trayIcon"));
    icon->setToolTip(QStringLiteral("Belvarin"));
    icon->setContextMenu(menu);
    icon->show();
    const bool statusNotifier = TrayIsStatusNotifier(); // what Qt chose at show()
    connect(icon, &QSystemTrayIcon::activated, this,
            [this, statusNotifier](QSystemTrayIcon::ActivationReason reason) {
                if (ActivationRestores(reason, statusNotifier))
                    Q_EMIT restoreAsked();
            });
}

TrayIcon::~TrayIcon() = default;

bool TrayIcon::Usable() const
{
    return icon->isVisible() && QSystemTrayIcon::isSystemTrayAvailable();
}

void TrayIcon::SetToolTip(const QString& tip)
{
    icon->setToolTip(tip);
}

} // namespace belvarin
