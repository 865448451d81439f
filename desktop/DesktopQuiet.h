#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <memory>
#include <string>

class QDBusServiceWatcher;

namespace belvarin {

class GnomeBanners;

// Whether the desktop asks for quiet (do not disturb): the notification service's Inhibited property
// (KDE Plasma), read when the service is there and followed through PropertiesChanged, or GNOME's
// show-banners key being false. The service is never started for this: without it there is no
// quiet of its kind.
class DesktopQuiet : public QObject
{
    Q_OBJECT
public:
    // `gnomeSchemaFolder` as GnomeBanners takes it.
    explicit DesktopQuiet(QDBusConnection bus, const std::string& gnomeSchemaFolder = {},
                          QObject* parent = nullptr);
    ~DesktopQuiet() override;

    bool Quiet() const;

Q_SIGNALS:
    void changed(bool quiet);

private Q_SLOTS:
    // The service's signal; QDBusConnection::connect takes only slots named this way.
    void OnPropertiesChanged(const QString& interface, const QVariantMap& changedProperties,
                             const QStringList& invalidated);

private:
    void ReadInhibited();
    void SetInhibited(bool inhibited);
    void Tell(bool before);

    QDBusConnection m_bus;
    QDBusServiceWatcher* m_watcher = nullptr;
    std::unique_ptr<GnomeBanners> m_banners;
    bool m_inhibited = false;
    bool m_bannersOff = false;
    // Answers of reads older than the last change of the service's owner are stale.
    unsigned m_reads = 0;
};

} // namespace belvarin
