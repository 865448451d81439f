#include "platform/SingleInstance.h"

#include "platform/CommandProtocol.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>

#include <sys/socket.h>
#include <unistd.h>

namespace belvarin {

namespace {

constexpr char kRestoreRequest[] = "restore\n";
constexpr char kAnswer[] = "ok\n";
// A request longer than this is no request of ours.
constexpr qint64 kLongestRequest = 1 << 20;

// Only this user's processes may ask anything of the running instance.
bool PeerIsThisUser(const QLocalSocket& socket)
{
    struct ucred cred
    {
    };
    socklen_t len = sizeof cred;
    const int fd = static_cast<int>(socket.socketDescriptor());
    return fd >= 0 && ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) == 0 && cred.uid == ::getuid();
}

} // namespace

QString InstanceKey(const QString& executableName, const std::filesystem::path& alarmFile)
{
    std::error_code ec;
    std::filesystem::path where =
        std::filesystem::weakly_canonical(std::filesystem::absolute(alarmFile, ec), ec);
    if (ec)
        where = std::filesystem::absolute(alarmFile, ec).lexically_normal();
    const QByteArray hash =
        QCryptographicHash::hash(QByteArray::fromStdString(where.string()), QCryptographicHash::Sha256);
    return executableName + u'-' + QString::fromLatin1(hash.first(6).toHex());
}

SingleInstance::SingleInstance(const QString& key, const QString& runtimeFolder)
    : m_key(key), m_folder(runtimeFolder)
{
    if (m_folder.isEmpty())
        m_folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    QDir().mkpath(m_folder);
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::LockPath() const
{
    return m_folder + u'/' + m_key + QStringLiteral(".lock");
}

QString SingleInstance::SocketPath() const
{
    return m_folder + u'/' + m_key + QStringLiteral(".socket");
}

bool SingleInstance::TryLock()
{
    m_lock = std::make_unique<QLockFile>(LockPath());
    m_lock->setStaleLockTime(0); // stale only when its holder is gone, never by age
    if (!m_lock->tryLock(0)) {
        m_lock.reset();
        return false;
    }
    return true;
}

bool SingleInstance::Acquire()
{
    if (!TryLock())
        return false;
    // The lock is ours, so a socket file left here belongs to a dead instance.
    QLocalServer::removeServer(SocketPath());
    m_server = std::make_unique<QLocalServer>();
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    m_server->listen(SocketPath());
    connect(m_server.get(), &QLocalServer::newConnection, this, [this] { ServeConnection(); });
    return true;
}

void SingleInstance::ServeConnection()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!PeerIsThisUser(*socket)) {
            socket->abort();
            continue;
        }
        connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
            if (!socket->canReadLine()) {
                if (socket->bytesAvailable() > kLongestRequest)
                    socket->abort();
                return;
            }
            const QByteArray request = socket->readLine();
            if (request == kRestoreRequest) {
                if (m_onRestore)
                    m_onRestore();
                socket->write(kAnswer);
            } else if (request.startsWith(QByteArray::fromStdString(std::string(kCommandPrefix))) &&
                       m_onCommand) {
                socket->write(QByteArray::fromStdString(m_onCommand(request.toStdString())));
            }
            socket->flush();
            socket->disconnectFromServer();
        });
    }
}

SingleInstance::Start SingleInstance::AcquireOrHandOver(int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!Acquire()) {
        if (AskRunningInstanceToRestore(int(std::clamp<qint64>(deadline.remainingTime(), 1, 250))))
            return Start::HandedOver;
        if (deadline.hasExpired())
            return Start::NoAnswer;
    }
    return Start::Acquired;
}

SingleInstance::CommandAnswer SingleInstance::SendCommand(const std::string& line, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    socket.connectToServer(SocketPath());
    if (!socket.waitForConnected(int(std::max<qint64>(1, deadline.remainingTime()))))
        return {Delivery::NotListening, {}};
    socket.write(QByteArray::fromStdString(line));
    socket.flush();
    while (!socket.canReadLine() &&
           socket.waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime()))))
        ;
    if (!socket.canReadLine())
        return {Delivery::NoAnswer, {}};
    return {Delivery::Answered, socket.readLine().toStdString()};
}

bool SingleInstance::AskRunningInstanceToRestore(int timeoutMs)
{
    // The running instance may have just taken the lock and not be listening yet.
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        QLocalSocket socket;
        socket.connectToServer(SocketPath());
        if (socket.waitForConnected(int(std::max<qint64>(1, deadline.remainingTime())))) {
            socket.write(kRestoreRequest);
            socket.flush();
            while (!socket.canReadLine() &&
                   socket.waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime()))))
                ;
            return socket.canReadLine() && socket.readLine() == kAnswer;
        }
        QThread::msleep(50);
    }
    return false;
}

} // namespace belvarin
