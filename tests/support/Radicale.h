#pragma once

#include "support/TempDir.h"

#include <map>
#include <optional>
#include <string>
#include <sys/types.h>

namespace belvarin::test {

// An answer of a plain HTTP request, as the server sent it.
struct HttpAnswer
{
    int status = 0; // 0: no connection or no answer
    std::string statusLine;
    std::map<std::string, std::string> headers; // names in lower case
    std::string body;
};

// One blocking HTTP/1.1 request to 127.0.0.1:port with "Connection: close", bounded by a 10 s wait;
// what another client (a phone's calendar, a test reaching behind the sync's back) would send.
HttpAnswer HttpRequest(int port, const std::string& method, const std::string& path,
                       const std::map<std::string, std::string>& headers = {}, const std::string& body = {});

// Debian's Radicale CalDAV server on 127.0.0.1 at a free port, with its configuration, rights and
// storage in a folder of its own; with a login (an htpasswd file of plain passwords) when a user is
// given. Stop and Start again keep the port and the storage. The server dies with the test process.
class Radicale
{
public:
    struct Login
    {
        std::string user;
        std::string password;
    };
    explicit Radicale(std::optional<Login> login = std::nullopt);
    ~Radicale();
    Radicale(const Radicale&) = delete;
    Radicale& operator=(const Radicale&) = delete;

    // Starts the server and waits (at most 20 s) until it accepts connections; throws otherwise.
    void Start();
    // Ends the server (SIGTERM, then SIGKILL after 5 s) and waits for it.
    void Stop();
    bool Running() const { return m_pid > 0; }

    int Port() const { return m_port; }
    std::string BaseUrl() const; // http://127.0.0.1:port
    // Creates a calendar collection (MKCALENDAR) under the user's folder, or /shared/ without login;
    // answers its path ("/user/name/") for HttpRequest, or its whole URL.
    std::string MakeCalendar(const std::string& name);
    std::string CalendarUrl(const std::string& name) const;
    std::string CalendarPath(const std::string& name) const;

    // The request headers for the login, if any (Authorization: Basic ...).
    std::map<std::string, std::string> LoginHeaders() const;
    const std::filesystem::path& Folder() const { return m_folder.Path(); }

private:
    void WriteConfig() const;

    TempDir m_folder;
    std::optional<Login> m_login;
    int m_port = 0;
    pid_t m_pid = -1;
};

} // namespace belvarin::test
