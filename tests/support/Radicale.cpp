#include "support/Radicale.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace belvarin::test {

namespace {

using Clock = std::chrono::steady_clock;

int ConnectLoopback(int port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// A port nobody listens on now; the server binds it a moment later.
int FreePort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0)
        throw std::runtime_error("no free port on 127.0.0.1");
    ::close(fd);
    return ntohs(address.sin_port);
}

std::string Base64(const std::string& text)
{
    static const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    std::size_t i = 0;
    for (; i + 2 < text.size(); i += 3) {
        const unsigned n =
            (unsigned char)text[i] << 16 | (unsigned char)text[i + 1] << 8 | (unsigned char)text[i + 2];
        out += {digits[n >> 18 & 63], digits[n >> 12 & 63], digits[n >> 6 & 63], digits[n & 63]};
    }
    if (i + 1 == text.size()) {
        const unsigned n = (unsigned char)text[i] << 16;
        out += {digits[n >> 18 & 63], digits[n >> 12 & 63], '=', '='};
    } else if (i + 2 == text.size()) {
        const unsigned n = (unsigned char)text[i] << 16 | (unsigned char)text[i + 1] << 8;
        out += {digits[n >> 18 & 63], digits[n >> 12 & 63], digits[n >> 6 & 63], '='};
    }
    return out;
}

std::string Lower(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

} // namespace

HttpAnswer HttpRequest(int port, const std::string& method, const std::string& path,
                       const std::map<std::string, std::string>& headers, const std::string& body)
{
    HttpAnswer answer;
    const int fd = ConnectLoopback(port);
    if (fd < 0)
        return answer;
    std::string request = method + " " + path + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) +
                          "\r\nConnection: close\r\nContent-Length: " + std::to_string(body.size()) + "\r\n";
    for (const auto& [name, value] : headers)
        request += name + ": " + value + "\r\n";
    request += "\r\n" + body;
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    for (std::size_t sent = 0; sent < request.size();) {
        const ssize_t n = ::send(fd, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) {
            ::close(fd);
            return answer;
        }
        sent += static_cast<std::size_t>(n);
    }
    std::string reply;
    char buffer[65536];
    while (Clock::now() < deadline) {
        pollfd p{fd, POLLIN, 0};
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (::poll(&p, 1, static_cast<int>(std::max<long>(1, left.count()))) <= 0)
            break;
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0)
            break;
        reply.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    const std::size_t headEnd = reply.find("\r\n\r\n");
    if (headEnd == std::string::npos)
        return answer;
    const std::string head = reply.substr(0, headEnd);
    std::size_t lineEnd = head.find("\r\n");
    answer.statusLine = head.substr(0, lineEnd);
    if (answer.statusLine.size() > 12)
        answer.status = std::atoi(answer.statusLine.c_str() + 9);
    while (lineEnd != std::string::npos && lineEnd < head.size()) {
        const std::size_t start = lineEnd + 2;
        lineEnd = head.find("\r\n", start);
        const std::string line =
            head.substr(start, lineEnd == std::string::npos ? std::string::npos : lineEnd - start);
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos)
            continue;
        std::size_t valueStart = colon + 1;
        while (valueStart < line.size() && line[valueStart] == ' ')
            ++valueStart;
        answer.headers[Lower(line.substr(0, colon))] = line.substr(valueStart);
    }
    answer.body = reply.substr(headEnd + 4);
    return answer;
}

Radicale::Radicale(std::optional<Login> login) : m_login(std::move(login)), m_port(FreePort())
{
    WriteConfig();
}

Radicale::~Radicale()
{
    Stop();
}

void Radicale::WriteConfig() const
{
    const auto folder = m_folder.Path();
    std::string config = "[server]\nhosts = 127.0.0.1:" + std::to_string(m_port) + "\n[auth]\n";
    if (m_login) {
        config += "type = htpasswd\nhtpasswd_filename = " + (folder / "users").string() +
                  "\nhtpasswd_encryption = plain\ndelay = 0\n";
        WriteBytes(folder / "users", m_login->user + ":" + m_login->password + "\n");
    } else {
        config += "type = none\n";
    }
    // Rights from a file of our own: everything for everyone, or with a login for any user who logged
    // in (nothing for anonymous).
    config += "[rights]\ntype = from_file\nfile = " + (folder / "rights").string() +
              "\n[storage]\nfilesystem_folder = " + (folder / "storage").string() +
              "\n[web]\ntype = none\n[logging]\nlevel = warning\n";
    WriteBytes(folder / "rights", std::string("[all]\nuser: ") + (m_login ? ".+" : ".*") +
                                      "\ncollection: .*\npermissions: RrWw\n");
    WriteBytes(folder / "config", config);
}

void Radicale::Start()
{
    if (m_pid > 0)
        return;
    const std::string config = (m_folder.Path() / "config").string();
    const std::string log = (m_folder.Path() / "radicale.log").string();
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid < 0)
        throw std::runtime_error("fork failed for radicale");
    if (pid == 0) {
        // The server never outlives the test, however the test ends.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent)
            ::_exit(127);
        const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        if (out >= 0) {
            ::dup2(out, 1);
            ::dup2(out, 2);
        }
        ::execl("/usr/bin/python3", "python3", "-m", "radicale", "--config", config.c_str(),
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    m_pid = pid;
    const auto deadline = Clock::now() + std::chrono::seconds(20);
    while (Clock::now() < deadline) {
        if (const int fd = ConnectLoopback(m_port); fd >= 0) {
            ::close(fd);
            return;
        }
        int status = 0;
        if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
            m_pid = -1;
            throw std::runtime_error("radicale ended at start: " + ReadBytes(log));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    Stop();
    throw std::runtime_error("radicale did not listen within 20 s: " + ReadBytes(log));
}

void Radicale::Stop()
{
    if (m_pid <= 0)
        return;
    ::kill(m_pid, SIGTERM);
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    int status = 0;
    while (::waitpid(m_pid, &status, WNOHANG) == 0) {
        if (Clock::now() > deadline) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    m_pid = -1;
    // The port is free again once nothing answers on it.
    for (int i = 0; i < 250; ++i) {
        const int fd = ConnectLoopback(m_port);
        if (fd < 0)
            break;
        ::close(fd);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

std::string Radicale::BaseUrl() const
{
    return "http://127.0.0.1:" + std::to_string(m_port);
}

std::string Radicale::CalendarPath(const std::string& name) const
{
    return "/" + (m_login ? m_login->user : std::string("shared")) + "/" + name + "/";
}

std::string Radicale::CalendarUrl(const std::string& name) const
{
    return BaseUrl() + CalendarPath(name);
}

std::map<std::string, std::string> Radicale::LoginHeaders() const
{
    if (!m_login)
        return {};
    return {{"Authorization", "Basic " + Base64(m_login->user + ":" + m_login->password)}};
}

std::string Radicale::MakeCalendar(const std::string& name)
{
    const std::string parent = "/" + (m_login ? m_login->user : std::string("shared")) + "/";
    // The user's own folder exists once the user has logged in; without login it is made here.
    const HttpAnswer folder = HttpRequest(m_port, "MKCOL", parent, LoginHeaders());
    if (folder.status != 201 && folder.status != 405 && folder.status != 409)
        throw std::runtime_error("MKCOL " + parent + ": " + folder.statusLine);
    const HttpAnswer made = HttpRequest(m_port, "MKCALENDAR", CalendarPath(name), LoginHeaders());
    if (made.status != 201)
        throw std::runtime_error("MKCALENDAR " + CalendarPath(name) + ": " + made.statusLine);
    return CalendarPath(name);
}

} // namespace belvarin::test
