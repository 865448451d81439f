#include "desktop/MprisMediaPlayers.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

namespace belvarin {

namespace {

const QString kPath = QStringLiteral("/org/mpris/MediaPlayer2");
const QString kPlayer = QStringLiteral("org.mpris.MediaPlayer2.Player");
const QString kPrefix = QStringLiteral("org.mpris.MediaPlayer2.");

QDBusMessage PlayerCall(const QString& service, const QString& method)
{
    return QDBusMessage::createMethodCall(service, kPath, kPlayer, method);
}

} // namespace

MprisMediaPlayers::MprisMediaPlayers() = default;

void MprisMediaPlayers::PausePlaying()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    const unsigned round = ++m_round;
    const QDBusMessage list = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("ListNames"));
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(list), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, round](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        const QDBusPendingReply<QStringList> names = *w;
        if (names.isError() || round != m_round)
            return;
        for (const QString& name : names.value())
            if (name.startsWith(kPrefix))
                PauseIfPlaying(name, round);
    });
}

void MprisMediaPlayers::PauseIfPlaying(const QString& service, unsigned round)
{
    QDBusMessage get = QDBusMessage::createMethodCall(
        service, kPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << kPlayer << QStringLiteral("PlaybackStatus");
    auto* watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(get), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, service, round](QDBusPendingCallWatcher* w) {
                w->deleteLater();
                const QDBusPendingReply<QDBusVariant> status = *w;
                if (status.isError() || round != m_round || m_paused.contains(service))
                    return;
                if (status.value().variant().toString() != QLatin1String("Playing"))
                    return;
                m_paused << service;
                QDBusConnection::sessionBus().asyncCall(PlayerCall(service, QStringLiteral("Pause")));
            });
}

void MprisMediaPlayers::ResumePaused()
{
    ++m_round;
    for (const QString& service : std::as_const(m_paused))
        QDBusConnection::sessionBus().asyncCall(PlayerCall(service, QStringLiteral("Play")));
    m_paused.clear();
}

} // namespace belvarin
