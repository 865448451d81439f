#pragma once

#include "support/PrivateBus.h"

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

namespace belvarin::test {

// A secret service of the test's own: gnome-keyring-daemon, unlocked with a password of its own,
// on a private session bus, with its keyrings in a temporary home. Without start, the bus has no
// secret service on it. A process keeps the session bus its bus library first used (and ends when it
// goes), so the tests of one process share one bus.
class SecretService
{
public:
    explicit SecretService(const PrivateBus& bus, bool start = true) : m_bus(bus)
    {
        if (m_bus.Address().isEmpty() || !m_home.isValid())
            return;
        for (const char* folder : {"data", "config", "cache", "run"})
            QDir(m_home.path()).mkpath(QString::fromLatin1(folder));
        QFile::setPermissions(Path("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        m_environment = QProcessEnvironment::systemEnvironment();
        m_environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_bus.Address());
        m_environment.insert(QStringLiteral("HOME"), m_home.path());
        m_environment.insert(QStringLiteral("XDG_DATA_HOME"), Path("data"));
        m_environment.insert(QStringLiteral("XDG_CONFIG_HOME"), Path("config"));
        m_environment.insert(QStringLiteral("XDG_CACHE_HOME"), Path("cache"));
        m_environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), Path("run"));
        // The libsecret side of the keychain, whatever desktop the tests run under.
        for (const char* name : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION"})
            m_environment.remove(QString::fromLatin1(name));
        if (!start) {
            m_ready = true;
            return;
        }
        m_daemon.setProcessEnvironment(m_environment);
        m_daemon.start(QStringLiteral("gnome-keyring-daemon"),
                       {QStringLiteral("--unlock"), QStringLiteral("--components=secrets"),
                        QStringLiteral("--foreground")});
        if (!m_daemon.waitForStarted(5000))
            return;
        m_daemon.write("keyring of the test");
        m_daemon.waitForBytesWritten(5000);
        m_daemon.closeWriteChannel();
        // Ready once it owns the service's name on the bus.
        for (int i = 0; i < 100 && !m_ready; ++i) {
            QProcess ask;
            ask.setProcessEnvironment(m_environment);
            ask.start(QStringLiteral("dbus-send"),
                      {QStringLiteral("--session"), QStringLiteral("--print-reply"),
                       QStringLiteral("--dest=org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                       QStringLiteral("org.freedesktop.DBus.NameHasOwner"),
                       QStringLiteral("string:org.freedesktop.secrets")});
            ask.waitForFinished(2000);
            m_ready = ask.readAllStandardOutput().contains("boolean true");
            if (!m_ready)
                QProcess::execute(QStringLiteral("sleep"), {QStringLiteral("0.05")});
        }
    }
    ~SecretService()
    {
        if (m_daemon.state() != QProcess::NotRunning) {
            m_daemon.terminate();
            if (!m_daemon.waitForFinished(5000))
                m_daemon.kill();
            m_daemon.waitForFinished(5000);
        }
    }
    SecretService(const SecretService&) = delete;
    SecretService& operator=(const SecretService&) = delete;

    bool Ready() const { return m_ready; }
    // The environment of a process that uses this service: the bus, the home and its XDG folders.
    const QProcessEnvironment& Environment() const { return m_environment; }
    // A folder of the temporary home: "data", "config", "cache", "run".
    QString Path(const char* folder) const { return m_home.filePath(QString::fromLatin1(folder)); }
    QString Home() const { return m_home.path(); }
    // What the daemon said on its standard error so far.
    QByteArray DaemonErrors() { return m_errors += m_daemon.readAllStandardError(); }

    // The files under `folder` that hold `bytes`.
    static QStringList FilesHolding(const QString& folder, const QByteArray& bytes)
    {
        QStringList holding;
        QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            if (file.open(QIODevice::ReadOnly) && file.readAll().contains(bytes))
                holding << file.fileName();
        }
        return holding;
    }

private:
    const PrivateBus& m_bus;
    QTemporaryDir m_home;
    QProcessEnvironment m_environment;
    QProcess m_daemon;
    QByteArray m_errors;
    bool m_ready = false;
};

} // namespace belvarin::test
