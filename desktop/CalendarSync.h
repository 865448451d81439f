#pragma once

#include "alarms/sync/SyncReport.h"
#include "alarms/table/AlarmTable.h"

#include <QObject>

#include <chrono>
#include <filesystem>
#include <memory>
#include <set>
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

// An occurrence that another computer has stopped, snoozed or skipped (ACKNOWLEDGED on the server).
struct StoppedElsewhere
{
    std::string syncId; // the alarm's AlarmOptions::syncId
    // The moment that rang; where another calendar program acknowledged it without saying which
    // occurrence, the moment of its stop.
    std::chrono::system_clock::time_point occurrence;
};

struct SyncResult
{
    SyncReport report;
    // The table the round started from, and the same with the server's changes applied (adds,
    // modifies, deletes, conflict copies, sync ids given to alarms that had none). The program joins
    // `theirs` into its table as it joins an outside change of the alarm file, `snapshot` being the
    // version both came from, so that local changes made during the round are kept.
    // `theirs` is whole also when the round stopped with a problem: it then holds what the record
    // already says came down and the sync ids given, so it is joined after every round.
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
    // it, from the table then given. `ringingHere`: the sync ids of the alarms on screen or waiting
    // for the alarm window; a one-off that rang is gone from the table, and its delete waits until
    // it is dealt with, so that its stop can go up first for the other computers.
    void Start(const SyncAccount& account, const AlarmTable& snapshot,
               const std::set<std::string>& ringingHere = {});
    bool Running() const;

    // How long a request may go without a byte before the round stops as TimedOut (30 s unless set);
    // for the rounds started after.
    void SetTimeout(std::chrono::milliseconds timeout);

    // Marks an occurrence as stopped here (a stop, snooze or skip), to go up with the next round.
    // An occurrence is known to the server by the moment it rang, in whole seconds.
    void Acknowledge(const std::string& syncId, std::chrono::system_clock::time_point occurrence);

Q_SIGNALS:
    void Finished(const std::shared_ptr<const SyncResult>& result);

private:
    void RoundDone(const std::shared_ptr<const SyncResult>& result);

    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace belvarin
