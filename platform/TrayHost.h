#pragma once

#include <QObject>
#include <QSystemTrayIcon>

class QAction;
class QIcon;
class QMenu;

namespace belvarin {

// Whether the tray icon that Qt shows now speaks StatusNotifierItem rather than XEmbed. Qt decides
// when the icon is shown: always off X11, and on X11 when a StatusNotifierWatcher with a host is on
// the session bus. This asks the same question at the same moment.
bool TrayIsStatusNotifier();

// StatusNotifierItem hosts (KDE Plasma, GNOME's AppIndicator extension, most current panels) send a
// single activation and never a double click; on XEmbed trays a single click is also what precedes
// a double click, so there only the double click restores.
bool ActivationRestores(QSystemTrayIcon::ActivationReason reason, bool statusNotifier);

// The program's icon in the notification area, shown from its creation on, with a menu of the
// main window's Restore and Exit; an activation that restores on this kind of tray asks for the
// window. The main window asks it whether it can hide there.
class TrayIcon : public QObject
{
    Q_OBJECT
public:
    // No shortcut shows in the menu: keys do not reach a menu of the notification area. The menu
    // belongs to `window`, the main window, as its other menus do.
    TrayIcon(const QIcon& icon, QAction& restore, QAction& exit, QWidget* window);
    ~TrayIcon() override;

    // The icon is shown and a notification area holds it: a hidden main window stays in reach.
    bool Usable() const;
    void SetToolTip(const QString& tip);

    QSystemTrayIcon* icon;
    QMenu* menu;

Q_SIGNALS:
    void restoreAsked();
};

} // namespace belvarin
