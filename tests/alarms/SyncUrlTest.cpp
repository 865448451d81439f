#include "alarms/sync/SyncUrl.h"

#include <gtest/gtest.h>

namespace belvarin {
namespace {

TEST(SyncUrl, HttpsAnywherePlainHttpOnlyToThisMachine)
{
    const struct
    {
        const char* url;
        bool allowed;
    } cases[] = {
        {"https://cloud.example.org/remote.php/dav/calendars/me/alarms/", true},
        {"HTTPS://Cloud.Example.org/cal/", true},
        {"http://127.0.0.1:5232/me/alarms/", true},
        {"http://127.1.2.3/cal/", true},
        {"http://localhost:5232/me/", true},
        {"http://[::1]:5232/me/", true},
        {"http://cloud.example.org/cal/", false},
        {"http://192.168.1.2/cal/", false},
        {"http://127.0.0.1.example.org/cal/", false}, // a name that only starts like loopback
        {"http://localhost.example.org/cal/", false},
        {"http://127.0.0.1@cloud.example.org/cal/", false}, // user info is not the host
        {"http://[::2]/cal/", false},
        {"https://ana@cloud.example.org/cal/", true},
        {"https://ana:hunter2@cloud.example.org/cal/", false}, // the password would be stored
        {"http://ana:hunter2@127.0.0.1:5232/cal/", false},
        {"https://cloud.example.org:8443/cal/", true},
        {"https://ana:hunter2", false}, // a half-typed URL whose "port" is a password
        {"https://cloud.example.org:/cal/", false},
        {"https://cloud.example.org:99999/cal/", false},
        {"http://[::1]x/cal/", false},
        {"ftp://127.0.0.1/cal/", false},
        {"cloud.example.org/cal/", false},
        {"https:///cal/", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SyncUrlAllowed(c.url), c.allowed) << c.url;
}

} // namespace
} // namespace belvarin
