#include "desktop/DesktopQuiet.h"

#include "desktop/GnomeBanners.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>

namespace belvarin {

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");
const QString kInhibited = QStringLiteral("Inhibited");

} // namespace

DesktopQuiet::DesktopQuiet(QDBusConnection bus, const std::string& gnomeSchemaFolder, QObject* parent)
    : QObject(parent), m_bus(std::move(bus))
{
    m_banners = std::make_unique<GnomeBanners>(
        [this] {
            const bool before = Quiet();
            m_bannersOff = m_banners->Off();
            Tell(before);
        },
        gnomeSchemaFolder);
    m_bannersOff = m_banners->Off();
    if (!m_bus.isConnected())
        return;
    m_bus.connect(kService, kPath, kProperties, QStringLiteral("PropertiesChanged"), this,
                  SLOT(OnPropertiesChanged(QString, QVariantMap, QStringList)));
    m_watcher = new QDBusServiceWatcher(kService, m_bus, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(m_watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString&, const QString&, const QString& owner) {
                ++m_reads;
                if (owner.isEmpty())
                    SetInhibited(false);
                else
                    ReadInhibited();
            });
    ReadInhibited();
}

DesktopQuiet::~DesktopQuiet() = default;

bool DesktopQuiet::Quiet() const
{
    return m_inhibited || m_bannersOff;
}

void DesktopQuiet::ReadInhibited()
{
    QDBusMessage get = QDBusMessage::createMethodCall(kService, kPath, kProperties, QStringLiteral("Get"));
    get << kInterface << kInhibited;
    // Not started on demand for this: a service that is not there asks for no quiet.
    get.setAutoStartService(false);
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(get), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, read = m_reads](QDBusPendingCallWatcher* w) {
                const QDBusPendingReply<QDBusVariant> reply = *w;
                w->deleteLater();
                if (read != m_reads)
                    return;
                // A service without the property (most but Plasma's) asks for no quiet.
                SetInhibited(!reply.isError() && reply.value().variant().toBool());
            });
}

void DesktopQuiet::OnPropertiesChanged(const QString& interface, const QVariantMap& changedProperties,
                                       const QStringList& invalidated)
{
    if (interface != kInterface)
        return;
    if (const auto it = changedProperties.find(kInhibited); it != changedProperties.end()) {
        ++m_reads; // what a read on its way would bring is older
        SetInhibited(it->toBool());
    } else if (invalidated.contains(kInhibited)) {
        ReadInhibited();
    }
}

void DesktopQuiet::SetInhibited(bool inhibited)
{
    if (inhibited == m_inhibited)
        return;
    const bool before = Quiet();
    m_inhibited = inhibited;
    Tell(before);
}

void DesktopQuiet::Tell(bool before)
{
    if (Quiet() != before)
        Q_EMIT changed(Quiet());
}

} // namespace belvarin
