#pragma once

#include "alarms/table/AlarmTable.h"

#include <QObject>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace belvarin {

// A CalDAV calendar collection the alarms are kept in, one resource per alarm.
struct SyncAccount
{
    std::string collectionUrl; // https, or http to this machine only
    std::string user;          // empty: the server asks for no login
    std::string password;      // from the secret service; never written, logged or shown
};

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

// An occurrence that another computer has stopped, snoozed or skipped (ACKNOWLEDGED on the server).
struct StoppedElsewhere
{
    std::string syncId;                               // the alarm's AlarmOptions::syncId
    std::chrono::system_clock::time_point occurrence; // the moment that rang
};

struct SyncResult
{
    SyncReport report;
    // The table the round started from, and the same with the server's changes applied (adds,
    // modifies, deletes, conflict copies, sync ids given to alarms that had none). The program joins
    // `theirs` into its table as it joins an outside change of the alarm file, `snapshot` being the
    // version both came from, so that local changes made during the round are kept.
    AlarmTable snapshot;
    AlarmTable theirs;
    bool changed = false; // `theirs` differs from `snapshot`
    std::vector<StoppedElsewhere> stoppedElsewhere;
};

// One CalDAV client for one alarm file. Its record of what the server holds (ETags, the sync token,
// each alarm as last synced) lives in `statePath`. The network work runs on a thread of its own;
// Finished comes on the thread that made this object.
class CalendarSync : public QObject
{
    Q_OBJECT
public:
    explicit CalendarSync(std::filesystem::path statePath, QObject* parent = nullptr);
    ~CalendarSync() override;

    // Starts a round from a copy of the table. While one runs, a further Start runs once more after
    // it, from the table then given.
    void Start(const SyncAccount& account, const AlarmTable& snapshot);
    bool Running() const;

    // Marks an occurrence as stopped here (a stop, snooze or skip), to go up with the next round.
    void Acknowledge(const std::string& syncId, std::chrono::system_clock::time_point occurrence);

Q_SIGNALS:
    void Finished(const std::shared_ptr<const SyncResult>& result);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace belvarin
