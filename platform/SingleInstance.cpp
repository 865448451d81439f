#include "platform/SingleInstance.h"

#include "platform/CommandProtocol.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QLockFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace belvarin {

namespace {

constexpr char kRestoreRequest[] = "restore\n";
constexpr char kAnswer[] = "ok\n";
// A request longer than this is no request of ours: an --import-ics calendar, escaped, with room.
constexpr qint64 kLongestRequest = 2 * qint64(kLongestCalendarFile) + (1 << 20);

// At most this many connections are served at once; more are closed as they come.
constexpr std::size_t kMostConnections = 32;
// A connection that has not sent its request by then is closed.
constexpr auto kIdleConnection = std::chrono::seconds(5);
constexpr auto kListenAgain = std::chrono::seconds(1);

// Only this user's processes may ask anything of the running instance.
bool PeerIsThisUser(int fd)
{
    struct ucred cred
    {
    };
    socklen_t len = sizeof cred;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) == 0 && cred.uid == ::getuid();
}

void Answer(QLocalSocket* socket, const QByteArray& reply)
{
    socket->write(reply);
    socket->flush();
    socket->disconnectFromServer();
}

// True while the client is still connected: it has not hung up, given up or ended.
bool ClientThere(QLocalSocket* socket)
{
    pollfd p{int(socket->socketDescriptor()), POLLRDHUP, 0};
    return p.fd >= 0 && ::poll(&p, 1, 0) >= 0 &&
           (p.revents & (POLLRDHUP | POLLHUP | POLLERR | POLLNVAL)) == 0;
}

// Whether a command may run now. The client that sent a deadline is first told that it starts;
// it runs only when the clock, read after the client surely has that word, is not past the
// deadline. The client looks for the word after its own clock passed the deadline, so either it
// hears that the command starts and waits for the answer, or the command never runs.
bool MayStart(QLocalSocket* socket, std::optional<CommandDeadline> deadline)
{
    if (!socket || !ClientThere(socket))
        return false;
    if (!deadline)
        return true; // an older command line, which waits its ten seconds and no more
    socket->write(kStartedLine.data(), qint64(kStartedLine.size()));
    socket->flush();
    if (socket->bytesToWrite() > 0)
        return false;
    return std::chrono::steady_clock::now() <= *deadline && ClientThere(socket);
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

SingleInstance::~SingleInstance()
{
    if (m_listenFd >= 0) {
        StopListening();
        ::unlink(QFile::encodeName(SocketPath()).constData());
    }
    if (m_reserveFd >= 0)
        ::close(m_reserveFd);
}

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
    m_reserveFd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    Listen();
    return true;
}

void SingleInstance::Listen()
{
    StopListening();
    // The lock is ours, so a socket file left here belongs to a dead instance.
    const QByteArray path = QFile::encodeName(SocketPath());
    ::unlink(path.constData());
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (static_cast<std::size_t>(path.size()) >= sizeof address.sun_path)
        return;
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        ListenAgainSoon();
        return;
    }
    // Only this user may connect; the peer check below makes sure of it.
    const mode_t mask = ::umask(077);
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::umask(mask);
    if (!bound || ::chmod(path.constData(), S_IRWXU) != 0 || ::listen(fd, SOMAXCONN) != 0) {
        ::close(fd);
        ListenAgainSoon();
        return;
    }
    m_listenFd = fd;
    m_acceptNotifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(m_acceptNotifier, &QSocketNotifier::activated, this, [this] { AcceptPending(); });
}

void SingleInstance::StopListening()
{
    delete m_acceptNotifier;
    m_acceptNotifier = nullptr;
    if (m_listenFd >= 0) {
        ::close(m_listenFd);
        m_listenFd = -1;
    }
}

void SingleInstance::ListenAgainSoon()
{
    // Out of descriptors, most likely: they come back as connections close.
    StopListening();
    QTimer::singleShot(kListenAgain, this, [this] { Listen(); });
}

void SingleInstance::AcceptPending()
{
    for (;;) {
        const int fd = ::accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK)
                return;
            if ((errno == EMFILE || errno == ENFILE) && m_reserveFd >= 0) {
                // With the spare descriptor the waiting connection is taken and closed, so that it
                // does not wake the loop over and over.
                ::close(m_reserveFd);
                const int refused = ::accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC);
                if (refused >= 0)
                    ::close(refused);
                m_reserveFd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
                continue;
            }
            ListenAgainSoon();
            return;
        }
        if (!PeerIsThisUser(fd)) {
            ::close(fd);
            continue;
        }
        ServeConnection(fd);
    }
}

void SingleInstance::ServeConnection(int fd)
{
    auto* socket = new QLocalSocket(this);
    if (!socket->setSocketDescriptor(fd)) {
        ::close(fd);
        delete socket;
        return;
    }
    // At the cap, the connection open longest makes room: a client that holds connections without
    // a word cannot keep out one that asks and is answered at once.
    m_open.erase(std::remove(m_open.begin(), m_open.end(), nullptr), m_open.end());
    if (m_open.size() >= kMostConnections) {
        QLocalSocket* oldest = m_open.front();
        m_open.pop_front();
        oldest->abort();
        oldest->deleteLater();
    }
    m_open.emplace_back(socket);
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    // A client that says nothing is not waited for; one whose request is in waits for its answer.
    auto* idle = new QTimer(socket);
    idle->setSingleShot(true);
    connect(idle, &QTimer::timeout, socket, [socket] {
        socket->abort();
        socket->deleteLater();
    });
    idle->start(kIdleConnection);
    connect(socket, &QLocalSocket::readyRead, socket, [this, socket, idle] {
        if (idle->isActive() == false)
            return; // the request is in; nothing more is read
        if (!socket->canReadLine()) {
            if (socket->bytesAvailable() > kLongestRequest) {
                socket->abort();
                socket->deleteLater();
            }
            return;
        }
        idle->stop();
        const QByteArray request = socket->readLine();
        if (request == kRestoreRequest) {
            if (m_onRestore)
                m_onRestore();
            Answer(socket, kAnswer);
        } else if (request.startsWith(QByteArray::fromStdString(std::string(kCommandPrefix))) &&
                   m_onCommand) {
            std::string line = request.toStdString();
            const std::optional<CommandDeadline> deadline = DeadlineOf(line);
            const QPointer<QLocalSocket> client(socket);
            m_onCommand({std::move(line), [client, deadline] { return MayStart(client, deadline); },
                         [client](const std::string& reply) {
                             if (client)
                                 Answer(client, QByteArray::fromStdString(reply));
                         }});
        } else {
            Answer(socket, {});
        }
    });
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

SingleInstance::CommandAnswer SingleInstance::SendCommand(const std::string& line,
                                                          std::chrono::steady_clock::time_point deadline)
{
    using std::chrono::steady_clock;
    const auto remainingMs = [deadline] {
        return int(std::clamp<std::int64_t>(
            std::chrono::ceil<std::chrono::milliseconds>(deadline - steady_clock::now()).count(), 0,
            1 << 30));
    };
    QLocalSocket socket;
    socket.connectToServer(SocketPath());
    if (!socket.waitForConnected(std::max(1, remainingMs())))
        return {Delivery::NotListening, {}};
    socket.write(QByteArray::fromStdString(line));
    while (socket.bytesToWrite() > 0 && remainingMs() > 0 && socket.waitForBytesWritten(remainingMs()))
        ;
    bool started = false;
    while (true) {
        while (socket.canReadLine()) {
            std::string answer = socket.readLine().toStdString();
            if (answer == kStartedLine)
                started = true;
            else
                return {Delivery::Answered, std::move(answer)};
        }
        if (socket.state() != QLocalSocket::ConnectedState && socket.bytesAvailable() == 0)
            return {started ? Delivery::Lost : Delivery::NoAnswer, {}};
        if (started) {
            // Carried out or not, the answer comes: it is waited for.
            socket.waitForReadyRead(-1);
            continue;
        }
        if (steady_clock::now() <= deadline) {
            socket.waitForReadyRead(std::max(1, remainingMs()));
            continue;
        }
        // Past the deadline on the clock: a last look for the word that the command starts.
        socket.waitForReadyRead(0);
        if (socket.canReadLine())
            continue;
        socket.abort();
        return {Delivery::NoAnswer, {}};
    }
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
