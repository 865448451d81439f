// The CalDAV server the sync tests run against: it starts, keeps its storage and port over a
// restart, asks for the login when it has one, and is gone when stopped.
#include "support/Radicale.h"

#include <gtest/gtest.h>

namespace belvarin::test {
namespace {

const std::string kEvent = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//EN\r\nBEGIN:VEVENT\r\n"
                           "UID:one\r\nDTSTAMP:20270101T000000Z\r\nDTSTART:20270101T100000Z\r\n"
                           "SUMMARY:Tea\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";

TEST(RadicaleTest, KeepsWhatItHoldsOverARestartOnTheSamePort)
{
    Radicale server;
    server.Start();
    const std::string calendar = server.MakeCalendar("alarms");
    EXPECT_EQ(server.CalendarUrl("alarms"), server.BaseUrl() + calendar);
    ASSERT_EQ(
        HttpRequest(server.Port(), "PUT", calendar + "one.ics", {{"Content-Type", "text/calendar"}}, kEvent)
            .status,
        201);
    const int port = server.Port();
    server.Stop();
    EXPECT_EQ(HttpRequest(port, "GET", calendar + "one.ics").status, 0) << "still answering when stopped";
    server.Start();
    EXPECT_EQ(server.Port(), port);
    const HttpAnswer got = HttpRequest(port, "GET", calendar + "one.ics");
    EXPECT_EQ(got.status, 200) << got.statusLine;
    EXPECT_NE(got.body.find("SUMMARY:Tea"), std::string::npos);
    EXPECT_FALSE(got.headers.at("etag").empty());
}

TEST(RadicaleTest, WithALoginRefusesAnyoneElse)
{
    Radicale server(Radicale::Login{"ann", "s3cret"});
    server.Start();
    const std::string calendar = server.MakeCalendar("alarms");
    EXPECT_EQ(calendar, "/ann/alarms/");
    EXPECT_EQ(HttpRequest(server.Port(), "GET", calendar).status, 401);
    EXPECT_EQ(HttpRequest(server.Port(), "GET", calendar, {{"Authorization", "Basic YW5uOndyb25n"}}).status,
              401);
    EXPECT_EQ(HttpRequest(server.Port(), "PROPFIND", calendar, server.LoginHeaders()).status, 207);
}

} // namespace
} // namespace belvarin::test
