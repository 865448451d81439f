#include "desktop/SleepInhibitor.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace belvarin {

namespace {

const QString kLogin = QStringLiteral("org.freedesktop.login1");
const QString kManagerPath = QStringLiteral("/org/freedesktop/login1");
const QString kManager = QStringLiteral("org.freedesktop.login1.Manager");

} // namespace

SleepInhibitor::SleepInhibitor(QDBusConnection systemBus, Handlers handlers, QObject* parent)
    : QObject(parent), m_bus(std::move(systemBus)), m_handlers(std::move(handlers))
{
    if (!m_bus.isConnected())
        return;
    m_bus.connect(kLogin, kManagerPath, kManager, QStringLiteral("PrepareForSleep"), this,
                  SLOT(PrepareForSleep(bool)));
    Take();
}

SleepInhibitor::~SleepInhibitor()
{
    if (m_bus.isConnected())
        m_bus.disconnect(kLogin, kManagerPath, kManager, QStringLiteral("PrepareForSleep"), this,
                         SLOT(PrepareForSleep(bool)));
}

void SleepInhibitor::Take()
{
    if (m_fd.isValid() || m_asking)
        return;
    QDBusMessage call =
        QDBusMessage::createMethodCall(kLogin, kManagerPath, kManager, QStringLiteral("Inhibit"));
    call << QStringLiteral("sleep") << QStringLiteral("Belvarin")
         << QCoreApplication::translate("DesktopIntegration", "Saving the alarms before the computer sleeps")
         << QStringLiteral("delay");
    m_asking = true;
    // Asked without waiting: a start-up never stalls on a slow or missing logind.
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        m_asking = false;
        const QDBusPendingReply<QDBusUnixFileDescriptor> reply = *w;
        // Taken while the sleep began: holding it would only delay the sleep.
        if (!reply.isError() && !m_sleeping)
            m_fd = reply.value();
    });
}

void SleepInhibitor::PrepareForSleep(bool start)
{
    m_sleeping = start;
    if (start) {
        // Closing our copy of the descriptor lets the sleep go on, also when the save failed.
        struct Release
        {
            QDBusUnixFileDescriptor& fd;
            ~Release() { fd = QDBusUnixFileDescriptor(); }
        } release{m_fd};
        if (m_handlers.beforeSleep)
            m_handlers.beforeSleep();
        return;
    }
    Take();
    if (m_handlers.afterResume)
        m_handlers.afterResume();
}

} // namespace belvarin
