#include "app/SyncRun.h"

#include "alarms/sync/SyncUrl.h"
#include "alarms/table/AlarmTable.h"
#include "desktop/CalendarSync.h"
#include "desktop/SecretStore.h"
#include "settings/Preferences.h"
#include "timekeeping/AlarmQueue.h"
#include "timekeeping/Clock.h"
#include "timekeeping/Lifecycle.h"

#include <QLoggingCategory>

#include <algorithm>
#include <chrono>
#include <exception>

namespace belvarin {

// With the belvarin.sync debug category on: when each round starts and ends and what it did, for
// measurements from outside. Never the password.
Q_LOGGING_CATEGORY(lcSync, "belvarin.sync", QtWarningMsg)

SyncRun::SyncRun(Parts parts, QObject* parent)
    : QObject(parent), m_parts(std::move(parts)), m_secrets(std::make_unique<SecretStore>(this)),
      m_sync(std::make_unique<CalendarSync>(m_parts.statePath, this))
{
    connect(m_sync.get(), &CalendarSync::Finished, this,
            [this](const std::shared_ptr<const SyncResult>& result) { TakeResult(result); });
    connect(&m_parts.preferences, &Preferences::changed, this, [this](Preference key) {
        if (key == Preference::syncUrl || key == Preference::syncUser ||
            key == Preference::syncIntervalMinutes)
            Configure();
    });
    Configure();
}

SyncRun::~SyncRun() = default;

void SyncRun::Configure()
{
    const std::string& url = m_parts.preferences.Text(Preference::syncUrl);
    m_rounds.Configure(!url.empty() && SyncUrlAllowed(url),
                       m_parts.preferences.Integer(Preference::syncIntervalMinutes),
                       m_parts.clock.Now().Second());
    // Whether the secret service holds a password for this calendar, for the sync page.
    const std::string& user = m_parts.preferences.Text(Preference::syncUser);
    if (m_rounds.On() && !user.empty())
        m_secrets->Read(url, user, [this](SecretStore::Outcome outcome, const std::string&) {
            const bool stored = outcome == SecretStore::Outcome::Done;
            if (stored != m_passwordStored) {
                m_passwordStored = stored;
                Q_EMIT stateChanged();
            }
        });
    if (m_parts.planAgain)
        m_parts.planAgain();
}

bool SyncRun::On() const
{
    return m_rounds.On();
}

void SyncRun::NoteLocalChanges(WallSecond now)
{
    if (!m_loadNoted) {
        if (!m_parts.lifecycle.AlarmsLoaded())
            return;
        // What the load put in the table is no change of ours.
        m_loadNoted = true;
        m_seenRevision = m_parts.table.Revision();
        m_rounds.Loaded(now);
    }
    if (m_parts.table.Revision() != m_seenRevision) {
        m_seenRevision = m_parts.table.Revision();
        m_rounds.AlarmsChanged(now);
    }
}

void SyncRun::Check()
{
    const WallSecond now = m_parts.clock.Now().Second();
    NoteLocalChanges(now);
    if (m_rounds.ShouldStart(now))
        StartRound(now);
}

std::optional<WallSecond> SyncRun::Due() const
{
    return m_rounds.Due();
}

void SyncRun::RunNow(std::function<void(const SyncReport&)> done)
{
    if (!On()) {
        if (done) {
            SyncReport off;
            off.problem = SyncProblem::NotAllowed;
            done(off);
        }
        return;
    }
    if (done)
        m_askers.push_back(std::move(done));
    m_rounds.Asked(m_parts.clock.Now().Second());
    Check();
    if (m_parts.planAgain)
        m_parts.planAgain();
}

void SyncRun::StartRound(WallSecond now)
{
    qCDebug(lcSync, "sync round started");
    m_rounds.Started(now);
    // Those who asked so far hear this round; who asks from now on, the next.
    m_waiting.insert(m_waiting.end(), std::make_move_iterator(m_askers.begin()),
                     std::make_move_iterator(m_askers.end()));
    m_askers.clear();
    Q_EMIT stateChanged();
    SyncAccount account;
    account.collectionUrl = m_parts.preferences.Text(Preference::syncUrl);
    account.user = m_parts.preferences.Text(Preference::syncUser);
    const auto start = [this](SyncAccount account) {
        // The table as it is when the round goes: what changes after this is the next round's.
        m_seenRevision = m_parts.table.Revision();
        m_sync->Start(account, m_parts.table,
                      m_parts.ringingHere ? m_parts.ringingHere() : std::set<std::string>{});
    };
    if (account.user.empty()) {
        start(std::move(account));
        return;
    }
    // The password is read for each round, so that one typed meanwhile is used; without a secret
    // service the round goes without one and the server's refusal says what is wrong.
    m_secrets->Read(
        account.collectionUrl, account.user,
        [this, account, start](SecretStore::Outcome outcome, const std::string& password) mutable {
            const bool stored = outcome == SecretStore::Outcome::Done;
            if (stored != m_passwordStored) {
                m_passwordStored = stored;
                Q_EMIT stateChanged();
            }
            account.password = password;
            start(std::move(account));
        });
}

void SyncRun::TakeResult(const std::shared_ptr<const SyncResult>& result)
{
    const WallSecond now = m_parts.clock.Now().Second();
    // Changes made here during the round are noted before the join, which is none of ours.
    NoteLocalChanges(now);
    m_rounds.Finished(now);
    m_last = result->report;
    const SyncReport& r = result->report;
    qCDebug(
        lcSync,
        "sync round ended: problem %d, sent %d, removed up %d, came down %d, removed down %d, conflicts %d",
        static_cast<int>(r.problem), r.sentUp, r.removedUp, r.cameDown, r.removedDown, r.conflicts);
    // A join that fails (no conflict copy could be written) is shown once those who asked heard
    // the round's end.
    std::exception_ptr joinFailed;
    try {
        if (result->changed)
            m_parts.lifecycle.JoinSyncRound(result->snapshot, result->theirs);
    } catch (...) {
        joinFailed = std::current_exception();
    }
    m_seenRevision = m_parts.table.Revision();
    for (const StoppedElsewhere& stopped : result->stoppedElsewhere) {
        const std::time_t occurrence = std::chrono::system_clock::to_time_t(stopped.occurrence);
        if (m_parts.dropWaiting)
            m_parts.dropWaiting(stopped.syncId, occurrence);
        const QueuedAlarm* onScreen = m_parts.onScreen ? m_parts.onScreen() : nullptr;
        if (onScreen && onScreen->options.syncId == stopped.syncId && onScreen->occurrence == occurrence &&
            m_parts.stoppedElsewhere)
            m_parts.stoppedElsewhere();
    }
    if (result->report.conflicts > 0 && m_parts.tellConflicts)
        m_parts.tellConflicts(result->report);
    auto waiting = std::move(m_waiting);
    m_waiting.clear();
    for (const auto& done : waiting)
        done(result->report);
    Q_EMIT stateChanged();
    if (m_parts.planAgain)
        m_parts.planAgain();
    if (joinFailed)
        std::rethrow_exception(joinFailed);
}

void SyncRun::DealtWith(const QueuedAlarm& alarm)
{
    if (alarm.options.syncId && !alarm.options.syncId->empty())
        m_sync->Acknowledge(*alarm.options.syncId, std::chrono::system_clock::from_time_t(alarm.occurrence));
}

void SyncRun::StorePassword(const QString& password)
{
    const std::string url = m_parts.preferences.Text(Preference::syncUrl);
    const std::string user = m_parts.preferences.Text(Preference::syncUser);
    m_secrets->Write(url, user, password.toStdString(),
                     [this, stored = !password.isEmpty()](SecretStore::Outcome outcome) {
                         m_passwordStored = stored && outcome == SecretStore::Outcome::Done;
                         Q_EMIT stateChanged();
                         // A password just given is tried at once.
                         if (m_passwordStored)
                             RunNow();
                     });
}

} // namespace belvarin
