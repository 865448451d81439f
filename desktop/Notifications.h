#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QStringList>

namespace belvarin {

// What one desktop notification says (freedesktop Notifications).
struct NotificationContent
{
    QString summary;
    QString body; // plain text; escaped here for servers that read markup
    unsigned char urgency = 1;
    QString category;
    int expireMs = -1;     // -1 the server's choice, 0 never
    QStringList actions;   // key, label, key, label ...
    bool resident = false; // the server keeps it after an action, until it is closed

    bool operator==(const NotificationContent&) const = default;
};

// One notification on the desktop's notification service, shown, replaced and closed over D-Bus.
// Every call is asynchronous: without a service nothing waits and nothing is said. A Show while
// one is on its way is sent when its answer comes, with the id it brings, so the desktop always ends
// with what was asked for last.
class DesktopNotification : public QObject
{
    Q_OBJECT
public:
    explicit DesktopNotification(QDBusConnection bus, QObject* parent = nullptr);
    ~DesktopNotification() override;

    // Shows the content, or replaces what this notification shows.
    void Show(const NotificationContent& content);
    void Close();
    bool Shown() const { return m_wanted; }

Q_SIGNALS:
    // The user chose one of the actions of what is shown.
    void actionInvoked(const QString& key);
    // The notification is gone from the desktop (dismissed, expired, or closed here).
    void closed();

private Q_SLOTS:
    // The service's signals; QDBusConnection::connect takes only slots named this way.
    void OnActionInvoked(quint32 id, const QString& key);
    void OnClosed(quint32 id, quint32 reason);

private:
    void Send();
    void Answered(quint32 id, bool failed);

    QDBusConnection m_bus;
    NotificationContent m_content;
    quint32 m_id = 0;
    bool m_wanted = false;
    bool m_inFlight = false;
    bool m_changed = false;
};

// The body text for servers that read markup (and unchanged for those that do not).
QString EscapedBody(const QString& text);

} // namespace belvarin
