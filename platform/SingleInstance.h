#pragma once

#include <QLocalSocket>
#include <QObject>
#include <QPointer>
#include <QString>

#include <chrono>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

class QLockFile;
class QSocketNotifier;

namespace belvarin {

// The single-instance key of a program that keeps its alarms in alarmFile: the executable's file
// name and a short hash of the file's absolute location, links followed, so that each alarm file
// has one instance whatever copy of the program runs it, and a copy's commands reach it.
QString InstanceKey(const QString& executableName, const std::filesystem::path& alarmFile);

// One running instance per user and key (see InstanceKey). A lock file in the user's runtime folder
// decides between starts (a dead holder's lock is taken over); a local socket beside it carries the
// requests of later starts, one line each with a one-line answer: come back on screen, or a
// command-line command for the alarms. Only this user's processes are answered, at most 32 at once
// (a new one closes the oldest), each for a few seconds at most.
class SingleInstance : public QObject
{
public:
    // key: see InstanceKey. runtimeFolder: where the lock and socket go (the user's
    // runtime folder when empty).
    explicit SingleInstance(const QString& key, const QString& runtimeFolder = {});
    ~SingleInstance() override;

    // True when this process is now the running instance; it then listens for requests.
    bool Acquire();
    // Takes the lock without listening: a command-line process that changes the alarm file itself
    // keeps an instance from starting meanwhile. True when taken; it is held until destruction.
    bool TryLock();
    // From a second start: asks the running instance to come back on screen. True when it answered.
    bool AskRunningInstanceToRestore(int timeoutMs = 5000);

    // A start of the program: becomes the running instance, or hands over to the one that runs.
    // A command-line command that changes the file holds the lock for a moment without listening,
    // so the lock is tried again until the holder answers or the time is up.
    enum class Start
    {
        Acquired,
        HandedOver,
        NoAnswer
    };
    Start AcquireOrHandOver(int timeoutMs = 5000);

    void SetRestoreHandler(std::function<void()> handler) { m_onRestore = std::move(handler); }
    // A command line (it starts with kCommandPrefix) handed over by a client. goAhead is asked just
    // before the command runs: false when the client has given up or gone, and the command must
    // then not run. answer sends the reply line, at once or later.
    struct CommandCall
    {
        std::string line;
        std::function<bool()> goAhead;
        std::function<void(const std::string& reply)> answer;
    };
    void SetCommandHandler(std::function<void(CommandCall)> handler) { m_onCommand = std::move(handler); }

    // From a command-line process: one attempt to hand a command line to the running instance.
    enum class Delivery
    {
        NotListening, // nobody listens (none runs, or one is starting or ending): try again, or lock
        NoAnswer,     // it did not answer before the deadline: the command is surely not carried out
        Lost,         // it started the command and ended before its answer
        Answered
    };
    struct CommandAnswer
    {
        Delivery delivery;
        std::string line;
    };
    // `line` carries `deadline` (EncodeCommand): until then the program may start the command;
    // once it has, its answer is waited for however long it takes.
    CommandAnswer SendCommand(const std::string& line, std::chrono::steady_clock::time_point deadline);

    QString LockPath() const;
    QString SocketPath() const;

private:
    // The socket is served here rather than by QLocalServer, which closes for good when an accept
    // fails (out of descriptors): connections are capped, idle ones closed, and a server that cannot
    // accept is set up again.
    void Listen();
    void StopListening();
    void ListenAgainSoon();
    void AcceptPending();
    void ServeConnection(int fd);

    QString m_key;
    QString m_folder;
    std::unique_ptr<QLockFile> m_lock;
    int m_listenFd = -1;
    QSocketNotifier* m_acceptNotifier = nullptr;
    int m_reserveFd = -1; // kept spare, to take and close a connection when descriptors run out
    std::deque<QPointer<QLocalSocket>> m_open; // the connections served, oldest first
    std::function<void()> m_onRestore;
    std::function<void(CommandCall)> m_onCommand;
};

} // namespace belvarin
