#pragma once

#include <QSystemTrayIcon>

namespace belvarin {

// Whether the tray icon that Qt shows now speaks StatusNotifierItem rather than XEmbed. Qt decides
// when the icon is shown: always off X11, and on X11 when a StatusNotifierWatcher with a host is on
// the session bus. This asks the same question at the same moment.
bool TrayIsStatusNotifier();

// StatusNotifierItem hosts (KDE Plasma, GNOME's AppIndicator extension, most current panels) send a
// single activation and never a double click; on XEmbed trays a single click is also what precedes
// a double click, so there only the double click restores.
bool ActivationRestores(QSystemTrayIcon::ActivationReason reason, bool statusNotifier);

} // namespace belvarin
