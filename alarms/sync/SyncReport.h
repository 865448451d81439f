#pragma once

#include <chrono>
#include <string>

namespace belvarin {

// What stopped a sync, as a code the windows and the command line put in words.
enum class SyncProblem
{
    None,
    NotAllowed,         // not a URL, or plain http to another machine
    Offline,            // the server could not be reached
    TimedOut,           // the server did not answer in time
    CertificateRefused, // https whose certificate the system does not trust
    LoginRefused,       // 401 or 403: the user name or the password
    NotACalendar,       // 404, or a collection that holds no calendar
    ServerError,        // 5xx, or another answer the sync cannot go on from
    BadAnswer,          // XML or iCalendar that could not be read
    StateUnwritable,    // the sync's own record beside the alarm file could not be saved
};

struct SyncReport
{
    SyncProblem problem = SyncProblem::None;
    // The server's status line or the reader's words, for the sync page; never holds the password.
    std::string detail;
    int sentUp = 0;      // alarms added or changed on the server
    int removedUp = 0;   // alarms deleted on the server
    int cameDown = 0;    // alarms added or changed here from the server
    int removedDown = 0; // alarms deleted here because the server's were
    int conflicts = 0;   // alarms changed on both sides; the local version is kept as a copy
    int waiting = 0;     // local changes that could not go up and are tried again next time
    std::chrono::system_clock::time_point finishedAt{};
};

} // namespace belvarin
