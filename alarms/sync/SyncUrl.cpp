#include "alarms/sync/SyncUrl.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace belvarin {

namespace {

std::string Lower(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

bool LoopbackHost(std::string_view host)
{
    if (host == "localhost" || host == "[::1]")
        return true;
    // 127.a.b.c, written as four decimal numbers
    if (!host.starts_with("127."))
        return false;
    int parts = 0;
    std::size_t start = 0;
    while (start <= host.size()) {
        const std::size_t dot = std::min(host.find('.', start), host.size());
        const std::string_view part = host.substr(start, dot - start);
        if (part.empty() || part.size() > 3 ||
            !std::all_of(part.begin(), part.end(), [](unsigned char c) { return std::isdigit(c); }) ||
            std::stoi(std::string(part)) > 255)
            return false;
        ++parts;
        start = dot + 1;
    }
    return parts == 4;
}

} // namespace

bool SyncUrlAllowed(std::string_view url)
{
    const std::string lower = Lower(url);
    std::string_view rest(lower);
    bool secure = false;
    if (rest.starts_with("https://")) {
        secure = true;
        rest.remove_prefix(8);
    } else if (rest.starts_with("http://")) {
        rest.remove_prefix(7);
    } else {
        return false;
    }
    if (rest.find_first_of(" \t\r\n") != std::string_view::npos)
        return false;
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos) {
        // A password written into the URL would sit in the preferences file in the clear.
        if (authority.substr(0, at).find(':') != std::string_view::npos)
            return false;
        authority.remove_prefix(at + 1);
    }
    std::string_view host = authority;
    std::string_view port;
    if (host.starts_with('[')) {
        const std::size_t close = host.find(']');
        if (close == std::string_view::npos)
            return false;
        port = host.substr(close + 1);
        host = host.substr(0, close + 1);
        if (!port.empty() && !port.starts_with(':'))
            return false;
    } else if (const std::size_t colon = host.find(':'); colon != std::string_view::npos) {
        port = host.substr(colon);
        host = host.substr(0, colon);
    }
    if (!port.empty()) {
        port.remove_prefix(1);
        if (port.empty() || port.size() > 5 ||
            !std::all_of(port.begin(), port.end(), [](unsigned char c) { return std::isdigit(c); }) ||
            std::stoi(std::string(port)) > 65535)
            return false;
    }
    if (host.empty())
        return false;
    return secure || LoopbackHost(host);
}

} // namespace belvarin
