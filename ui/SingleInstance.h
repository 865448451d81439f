#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QLocalServer;
class QLockFile;

namespace belvarin {

// One running instance per user and executable file name. A lock file in the user's runtime folder
// decides between starts (a dead holder's lock is taken over); a local socket beside it carries the
// request of a second start to bring the running instance back on screen.
class SingleInstance : public QObject
{
public:
    // key: the executable's file name. runtimeFolder: where the lock and socket go (the user's
    // runtime folder when empty).
    explicit SingleInstance(const QString& key, const QString& runtimeFolder = {});
    ~SingleInstance() override;

    // True when this process is now the running instance; it then listens for requests.
    bool Acquire();
    // From a second start: asks the running instance to come back on screen. True when it answered.
    bool AskRunningInstanceToRestore(int timeoutMs = 5000);

    void SetRestoreHandler(std::function<void()> handler) { m_onRestore = std::move(handler); }

    QString LockPath() const;
    QString SocketPath() const;

private:
    void ServeConnection();

    QString m_key;
    QString m_folder;
    std::unique_ptr<QLockFile> m_lock;
    std::unique_ptr<QLocalServer> m_server;
    std::function<void()> m_onRestore;
};

} // namespace belvarin
