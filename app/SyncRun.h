#pragma once

#include "alarms/sync/SyncReport.h"
#include "alarms/time/Calendar.h"
#include "timekeeping/SyncRounds.h"

#include <QObject>
#include <QString>

#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace belvarin {

class AlarmTable;
class CalendarSync;
class Clock;
class Lifecycle;
class Preferences;
class SecretStore;
struct QueuedAlarm;
struct SyncResult;

// The calendar sync in the running program: when a round runs (SyncRounds, woken by the heartbeat),
// the password read from the secret service before it, the result joined into the table as an
// outside change of the alarm file is, a conflict told once, a stop here acknowledged on the
// server and a stop elsewhere heard by the alarm on screen. The network work is CalendarSync's, on
// its own thread.
class SyncRun : public QObject
{
    Q_OBJECT
public:
    struct Parts
    {
        AlarmTable& table;
        const Clock& clock;
        Preferences& preferences;
        Lifecycle& lifecycle;
        std::filesystem::path statePath; // the sync's own record, beside the alarm file
        // The alarm on screen, or none.
        std::function<const QueuedAlarm*()> onScreen;
        // The sync ids of the alarms on screen or waiting for the alarm window.
        std::function<std::set<std::string>()> ringingHere;
        // Another computer stopped this occurrence: the same waiting behind the one on screen go.
        std::function<void(const std::string& syncId, std::time_t occurrence)> dropWaiting;
        // Another computer stopped the alarm on screen: its window goes quiet and says so.
        std::function<void()> stoppedElsewhere;
        // A round found alarms changed on both sides: told once, with the report.
        std::function<void(const SyncReport& report)> tellConflicts;
        // The moment the heartbeat wakes for may have moved.
        std::function<void()> planAgain;
    };
    explicit SyncRun(Parts parts, QObject* parent = nullptr);
    ~SyncRun() override;

    // On each alarm check and when the heartbeat plans its sleep: the changes made here since the
    // last look, and a round started when one is due.
    void Check();
    // The second the next round is due at, for the heartbeat; none while none can start.
    std::optional<WallSecond> Due() const;

    // A calendar is set up that may be synced with.
    bool On() const;
    // "Sync now", `--sync`, the bus: a round as soon as none runs; `done` hears the result of the
    // first round that starts from now on (at once, NotAllowed, while no calendar may be synced).
    void RunNow(std::function<void(const SyncReport&)> done = {});
    // The user stopped or snoozed an alarm on screen: an alarm of the calendar marks that occurrence
    // stopped on the server.
    void DealtWith(const QueuedAlarm& alarm);
    // The password typed on the sync page: into the secret service (an empty one removes it).
    void StorePassword(const QString& password);

    // The last round's report, if a round ended in this run.
    const SyncReport* Last() const { return m_last ? &*m_last : nullptr; }
    bool Running() const { return m_rounds.Running(); }
    // Whether the secret service gave the password the last time it was asked (or took it).
    bool PasswordStored() const { return m_passwordStored; }

    // A round's end, as CalendarSync delivers it.
    void TakeResult(const std::shared_ptr<const SyncResult>& result);

Q_SIGNALS:
    // A round started or ended, or the password's place changed: the sync page shows it again.
    void stateChanged();

private:
    void Configure();
    void NoteLocalChanges(WallSecond now);
    void StartRound(WallSecond now);

    Parts m_parts;
    SyncRounds m_rounds;
    std::unique_ptr<SecretStore> m_secrets;
    std::unique_ptr<CalendarSync> m_sync;
    std::optional<SyncReport> m_last;
    bool m_passwordStored = false;
    bool m_loadNoted = false;
    std::uint64_t m_seenRevision = 0;
    // Those who asked for a round, waiting for the end of the next one that starts.
    std::vector<std::function<void(const SyncReport&)>> m_askers, m_waiting;
};

} // namespace belvarin
