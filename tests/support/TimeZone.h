#pragma once

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

namespace belvarin::test {

// The local time zone set to `zone` (TZ) while it lives, then the previous one again.
class ScopedTimeZone
{
public:
    explicit ScopedTimeZone(const std::string& zone)
    {
        if (const char* old = std::getenv("TZ"))
            m_previous = old;
        ::setenv("TZ", zone.c_str(), 1);
        ::tzset();
    }
    ~ScopedTimeZone()
    {
        if (m_previous)
            ::setenv("TZ", m_previous->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

    // Whether the system's zone files hold this zone (Debian's tzdata).
    static bool Installed(const std::string& zone)
    {
        return std::filesystem::exists(std::filesystem::path("/usr/share/zoneinfo") / zone);
    }

private:
    std::optional<std::string> m_previous;
};

} // namespace belvarin::test
