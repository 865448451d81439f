// A stand-in media player for the end-to-end cases: it takes the MPRIS name it is given on the
// session bus, starts in the playback status it is given ("Playing" or "Paused"), and prints each
// Pause, Play and PlayPause call as it comes, with the status that follows.
#include <QCoreApplication>
#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QVariantMap>

#include <cstdio>

namespace {

class Root : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2")
    Q_PROPERTY(QString Identity READ identity)

public:
    explicit Root(QObject* object) : QDBusAbstractAdaptor(object) {}
    QString identity() const { return QStringLiteral("Stand-in player"); }
};

class Player : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2.Player")
    Q_PROPERTY(QString PlaybackStatus READ playbackStatus)

public:
    Player(QObject* object, QString status) : QDBusAbstractAdaptor(object), m_status(std::move(status)) {}
    QString playbackStatus() const { return m_status; }

public Q_SLOTS:
    void Pause() { Set(QStringLiteral("Paused"), "Pause"); }
    void Play() { Set(QStringLiteral("Playing"), "Play"); }
    void PlayPause()
    {
        Set(m_status == QLatin1String("Playing") ? QStringLiteral("Paused") : QStringLiteral("Playing"),
            "PlayPause");
    }

private:
    void Set(const QString& status, const char* call)
    {
        m_status = status;
        std::printf("%s %s\n", call, qPrintable(status));
        std::fflush(stdout);
    }

    QString m_status;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: standin_player NAME Playing|Paused\n");
        return 2;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    QObject object;
    new Root(&object);
    new Player(&object, QString::fromLocal8Bit(argv[2]));
    bus.registerObject(QStringLiteral("/org/mpris/MediaPlayer2"), &object);
    if (!bus.registerService(QStringLiteral("org.mpris.MediaPlayer2.") + QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "the name is taken\n");
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    return app.exec();
}

#include "StandInPlayer.moc"
