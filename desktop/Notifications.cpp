#include "desktop/Notifications.h"

#include "belvarin/config.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QLoggingCategory>
#include <QVariantMap>

#include <chrono>

namespace belvarin {

namespace {

// With the belvarin.notifications debug category on: when each Notify leaves, for measurements.
Q_LOGGING_CATEGORY(lcNotifications, "belvarin.notifications", QtWarningMsg)

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");

QDBusMessage Call(const QString& method)
{
    return QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
}

} // namespace

QString EscapedBody(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char('&'))
            out += QLatin1String("&amp;");
        else if (c == QLatin1Char('<'))
            out += QLatin1String("&lt;");
        else if (c == QLatin1Char('>'))
            out += QLatin1String("&gt;");
        else
            out += c;
    }
    return out;
}

DesktopNotification::DesktopNotification(QDBusConnection bus, QObject* parent) : QObject(parent), m_bus(bus)
{
    if (!m_bus.isConnected())
        return;
    m_bus.connect(kService, kPath, kInterface, QStringLiteral("ActionInvoked"), this,
                  SLOT(OnActionInvoked(quint32, QString)));
    m_bus.connect(kService, kPath, kInterface, QStringLiteral("NotificationClosed"), this,
                  SLOT(OnClosed(quint32, quint32)));
}

DesktopNotification::~DesktopNotification()
{
    // A notification of a program that has ended would offer actions nobody takes.
    if (m_id != 0 && m_bus.isConnected()) {
        QDBusMessage close = Call(QStringLiteral("CloseNotification"));
        close << m_id;
        m_bus.send(close);
    }
}

void DesktopNotification::Show(const NotificationContent& content)
{
    m_content = content;
    m_wanted = true;
    if (m_inFlight)
        m_changed = true;
    else
        Send();
}

void DesktopNotification::Close()
{
    m_wanted = false;
    m_changed = false;
    // One on its way is closed when its answer brings its id.
    if (m_inFlight || m_id == 0)
        return;
    QDBusMessage close = Call(QStringLiteral("CloseNotification"));
    close << m_id;
    m_id = 0;
    if (m_bus.isConnected())
        m_bus.send(close);
}

void DesktopNotification::Send()
{
    if (!m_bus.isConnected())
        return;
    QDBusMessage notify = Call(QStringLiteral("Notify"));
    QVariantMap hints;
    hints.insert(QStringLiteral("urgency"), QVariant::fromValue(static_cast<uchar>(m_content.urgency)));
    hints.insert(QStringLiteral("desktop-entry"), QStringLiteral(BELVARIN_APP_ID));
    if (!m_content.category.isEmpty())
        hints.insert(QStringLiteral("category"), m_content.category);
    if (m_content.resident)
        hints.insert(QStringLiteral("resident"), true);
    notify << QStringLiteral("Belvarin") << m_id << QStringLiteral(BELVARIN_APP_ID) << m_content.summary
           << EscapedBody(m_content.body) << m_content.actions << hints << m_content.expireMs;
    m_inFlight = true;
    m_changed = false;
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(notify), this);
    if (lcNotifications().isDebugEnabled()) {
        const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
        qCDebug(lcNotifications, "Notify sent %.3f ms into its second: %s",
                std::chrono::duration_cast<std::chrono::microseconds>(sinceEpoch).count() % 1000000 / 1000.0,
                qUtf8Printable(m_content.summary));
    }
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        const QDBusPendingReply<quint32> reply = *w;
        w->deleteLater();
        Answered(reply.isError() ? 0 : reply.value(), reply.isError());
    });
}

void DesktopNotification::Answered(quint32 id, bool failed)
{
    m_inFlight = false;
    if (failed) {
        // No service, or one that refused: the alarm window is there all the same.
        m_id = 0;
        return;
    }
    m_id = id;
    if (!m_wanted) {
        m_wanted = true; // so that Close sends the close
        Close();
    } else if (m_changed) {
        Send();
    }
}

void DesktopNotification::OnActionInvoked(quint32 id, const QString& key)
{
    if (id != 0 && id == m_id && m_wanted)
        Q_EMIT actionInvoked(key);
}

void DesktopNotification::OnClosed(quint32 id, quint32)
{
    if (id == 0 || id != m_id)
        return;
    m_id = 0;
    // A replacement on its way (the server closes a notification after its action, as the next
    // alarm goes out) comes back with an id of its own.
    if (m_inFlight)
        return;
    m_wanted = false;
    Q_EMIT closed();
}

} // namespace belvarin
