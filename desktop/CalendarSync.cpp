#include "desktop/CalendarSync.h"

#include "alarms/icalendar/ICalendar.h"
#include "alarms/sync/SyncRecord.h"
#include "alarms/sync/SyncUrl.h"
#include "alarms/sync/ThreeWay.h"
#include "desktop/CalDavXml.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QThread>
#include <QUrl>
#include <QUuid>

#include <ctime>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <tuple>

namespace belvarin {

namespace {

using namespace std::chrono_literals;

// The record, shared by the object (acknowledgements) and its thread (rounds).
struct SharedRecord
{
    std::mutex mutex;
    std::filesystem::path path;
    bool loaded = false;
    SyncRecord record;

    void LoadOnce()
    {
        if (!loaded)
            record = LoadRecord(path);
        loaded = true;
    }
};

struct Answer
{
    int status = 0; // 0: no HTTP answer
    QString statusLine;
    QByteArray body;
    QByteArray etag;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QString errorString;
};

struct Problem
{
    SyncProblem code = SyncProblem::None;
    std::string detail;
};

Problem ProblemOf(const Answer& a)
{
    if (a.status >= 500)
        return {SyncProblem::ServerError, a.statusLine.toStdString()};
    if (a.status == 401 || a.status == 403)
        return {SyncProblem::LoginRefused, a.statusLine.toStdString()};
    if (a.status == 404 || a.status == 405)
        return {SyncProblem::NotACalendar, a.statusLine.toStdString()};
    if (a.status > 0)
        return {SyncProblem::ServerError, a.statusLine.toStdString()};
    const std::string detail = a.errorString.toStdString();
    switch (a.error) {
    case QNetworkReply::OperationCanceledError: // what the transfer timeout ends a request with
    case QNetworkReply::TimeoutError:
        return {SyncProblem::TimedOut, detail};
    case QNetworkReply::SslHandshakeFailedError:
        return {SyncProblem::CertificateRefused, detail};
    default:
        return {SyncProblem::Offline, detail};
    }
}

std::int64_t SecondsOf(std::chrono::system_clock::time_point t)
{
    return std::chrono::duration_cast<std::chrono::seconds>(t.time_since_epoch()).count();
}

std::string NewSyncId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
}

// The conflict copy's title: the translated words around the title's own bytes.
std::string ConflictTitle(const std::string& pattern, const std::string& title)
{
    std::string out = pattern;
    if (const std::size_t at = out.find("%1"); at != std::string::npos)
        out.replace(at, 2, title);
    else
        out = title + " " + out;
    return out;
}

bool IsSuccess(int status)
{
    return status >= 200 && status < 300;
}

// One round against the server, on the sync's thread.
class Round : public QObject
{
public:
    struct Upload
    {
        std::string syncId;
        QString path;
        QByteArray ifMatch; // empty with `create`
        bool create = false;
        SyncedAlarm alarm;
        std::optional<Acknowledgement> acknowledged;
        std::vector<PendingAcknowledgement> acknowledges; // pending ones this carries up
        bool retried = false;
    };
    struct Removal
    {
        std::string syncId;
        QString path;
        QByteArray ifMatch;
        bool retried = false;
    };

    Round(QNetworkAccessManager& net, std::shared_ptr<SharedRecord> shared, SyncAccount account,
          AlarmTable snapshot, std::set<std::string> ringingHere, std::chrono::milliseconds timeout,
          std::string conflictPattern, std::function<void(std::shared_ptr<SyncResult>)> done, QObject* parent)
        : QObject(parent), m_net(net), m_shared(std::move(shared)), m_account(std::move(account)),
          m_ringingHere(std::move(ringingHere)), m_timeout(timeout),
          m_conflictPattern(std::move(conflictPattern)), m_done(std::move(done))
    {
        m_result = std::make_shared<SyncResult>();
        m_result->snapshot = snapshot;
        m_result->theirs = std::move(snapshot);
    }

    void Run()
    {
        {
            const std::lock_guard lock(m_shared->mutex);
            m_shared->LoadOnce();
            m_record = m_shared->record;
        }
        ReadLocal();
        if (!SyncUrlAllowed(m_account.collectionUrl)) {
            Fail({SyncProblem::NotAllowed, {}});
            return Finish();
        }
        m_url = QUrl(QString::fromStdString(m_account.collectionUrl));
        // The login goes in its own header, never in the URL.
        m_url.setUserInfo({});
        if (!m_url.isValid() || m_url.host().isEmpty()) {
            Fail({SyncProblem::NotAllowed, {}});
            return Finish();
        }
        QString path = m_url.path(QUrl::FullyDecoded);
        if (!path.endsWith(u'/'))
            path += u'/';
        m_url.setPath(path, QUrl::DecodedMode);
        m_collectionPath = path;
        m_now = LocalWallSecond(std::time(nullptr));
        m_zone = SystemTimeZoneName();
        const std::string url = m_url.toString(QUrl::FullyEncoded).toStdString();
        if (m_record.collectionUrl != url) {
            // Another collection: its own comparison from the start.
            m_record.alarms.clear();
            m_record.syncToken.clear();
            m_record.collectionUrl = url;
        }
        m_newRecord = m_record;
        if (!m_record.syncToken.empty())
            ChangesReport();
        else
            Listing();
    }

private:
    struct Fetched
    {
        QString path;
        std::string etag;
        ResourceContent content;
    };
    struct Slot
    {
        std::optional<int> index;           // in the snapshot
        std::optional<SyncedAlarm> local;   // as the snapshot holds it, with its sync id
        std::optional<SyncedAlarm> outcome; // what `theirs` holds
    };

    QUrl UrlOf(const QString& path) const
    {
        QUrl url = m_url;
        url.setPath(path, QUrl::DecodedMode);
        return url;
    }

    QString PathOf(const QString& href) const { return m_url.resolved(QUrl(href)).path(QUrl::FullyDecoded); }

    // Requests wait in the round's own queue, a few on the wire at once: the network access would
    // queue the rest itself, with their transfer timeouts already running.
    static constexpr int kOnTheWire = 6;

    void Send(const QByteArray& verb, const QString& path, const QByteArray& body,
              const std::vector<std::pair<QByteArray, QByteArray>>& headers,
              std::function<void(const Answer&)> then)
    {
        QNetworkRequest request(UrlOf(path));
        request.setTransferTimeout(static_cast<int>(m_timeout.count()));
        request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
        // A redirect to another host or scheme would take the login (and plain http) elsewhere.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             QNetworkRequest::SameOriginRedirectPolicy);
        if (!m_account.user.empty())
            request.setRawHeader(
                "Authorization",
                "Basic " + QByteArray::fromStdString(m_account.user + ":" + m_account.password).toBase64());
        for (const auto& [name, value] : headers)
            request.setRawHeader(name, value);
        ++m_inFlight;
        m_queue.push_back({request, verb, body, std::move(then)});
        SendQueued();
    }

    void SendQueued()
    {
        while (m_onTheWire < kOnTheWire && !m_queue.empty()) {
            Queued next = std::move(m_queue.front());
            m_queue.pop_front();
            if (Failed()) {
                // The round stops with its problem; what was not sent waits for the next.
                --m_inFlight;
                continue;
            }
            QNetworkReply* reply = m_net.sendCustomRequest(next.request, next.verb, next.body);
            ++m_onTheWire;
            connect(reply, &QNetworkReply::finished, this, [this, reply, then = std::move(next.then)] {
                Answer a;
                a.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
                a.statusLine = QStringLiteral("%1 %2").arg(a.status).arg(
                    reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString());
                if (reply->isOpen())
                    a.body = reply->readAll();
                a.etag = reply->rawHeader("ETag");
                a.error = reply->error();
                a.errorString = reply->errorString();
                reply->deleteLater();
                --m_onTheWire;
                --m_inFlight;
                then(a);
                SendQueued();
            });
        }
        if (m_inFlight == 0 && (m_writing || Failed()))
            Finish();
    }

    void Fail(Problem problem)
    {
        if (m_result->report.problem == SyncProblem::None) {
            m_result->report.problem = problem.code;
            m_result->report.detail = std::move(problem.detail);
        }
    }
    bool Failed() const { return m_result->report.problem != SyncProblem::None; }

    // The snapshot's alarms by sync id; one without (or with one another alarm already holds, as a
    // copy has) gets a new one.
    void ReadLocal()
    {
        const AlarmTable& table = m_result->snapshot;
        for (int i = 0; i < table.AlarmCount(); ++i) {
            SyncedAlarm alarm = SyncedAlarmOf(table.AlarmAt(i), table.Formats());
            std::string id = SyncIdOf(alarm);
            if (id.empty() || m_slots.count(id)) {
                id = NewSyncId();
                alarm = WithSyncId(std::move(alarm), id);
                m_idsGiven.push_back(i);
            }
            Slot& slot = m_slots[id];
            slot.index = i;
            slot.local = alarm;
            slot.outcome = alarm;
        }
    }

    void ChangesReport()
    {
        Send("REPORT", m_collectionPath, SyncReportBody(QString::fromStdString(m_record.syncToken)),
             {{"Depth", "0"}, {"Content-Type", "application/xml; charset=utf-8"}}, [this](const Answer& a) {
                 // A token the server no longer knows, or no sync report at all: list everything.
                 if (a.status == 409 || a.status == 400 || a.status == 501 || a.status == 412 ||
                     (a.status == 403 && a.body.contains("valid-sync-token")))
                     return Listing();
                 if (a.status != 207)
                     return Stop(ProblemOf(a));
                 QString error;
                 const auto multistatus = ReadMultistatus(a.body, error);
                 if (!multistatus)
                     return Stop({SyncProblem::BadAnswer, error.toStdString()});
                 m_newToken = multistatus->syncToken.toStdString();
                 for (const DavResponse& r : multistatus->responses) {
                     const QString path = PathOf(r.href);
                     if (path == m_collectionPath)
                         continue;
                     if (r.status == 404)
                         m_removedPaths.insert(path);
                     else if (!r.collection)
                         m_listed[path] = r.etag.toStdString();
                 }
                 Compare(false);
             });
    }

    void Listing()
    {
        Send("PROPFIND", m_collectionPath, ListingBody(),
             {{"Depth", "1"}, {"Content-Type", "application/xml; charset=utf-8"}}, [this](const Answer& a) {
                 if (a.status != 207)
                     return Stop(ProblemOf(a));
                 QString error;
                 const auto multistatus = ReadMultistatus(a.body, error);
                 if (!multistatus)
                     return Stop({SyncProblem::BadAnswer, error.toStdString()});
                 bool calendar = false;
                 for (const DavResponse& r : multistatus->responses) {
                     const QString path = PathOf(r.href);
                     if (path == m_collectionPath || path + u'/' == m_collectionPath) {
                         calendar = r.calendar;
                         m_newToken = r.syncToken.toStdString();
                     } else if (!r.collection && !r.etag.isEmpty()) {
                         m_listed[path] = r.etag.toStdString();
                     }
                 }
                 if (!calendar)
                     return Stop({SyncProblem::NotACalendar, a.statusLine.toStdString()});
                 Compare(true);
             });
    }

    // Which resources changed since the record: those fetched next, and those gone.
    void Compare(bool whole)
    {
        std::map<QString, std::string> idOfPath;
        for (const auto& [id, r] : m_record.alarms)
            idOfPath[QString::fromStdString(r.href)] = id;
        QStringList fetch;
        for (const auto& [path, etag] : m_listed) {
            const auto id = idOfPath.find(path);
            if (id == idOfPath.end() || m_record.alarms.at(id->second).etag != etag)
                fetch << QString::fromUtf8(UrlOf(path).path(QUrl::FullyEncoded).toUtf8());
        }
        for (const auto& [id, r] : m_record.alarms) {
            const QString path = QString::fromStdString(r.href);
            if (whole ? !m_listed.count(path) : m_removedPaths.count(path) > 0)
                m_removedIds.insert(id);
        }
        constexpr int kBatch = 100;
        for (int start = 0; start < fetch.size(); start += kBatch) {
            Send("REPORT", m_collectionPath, MultigetBody(fetch.mid(start, kBatch)),
                 {{"Depth", "1"}, {"Content-Type", "application/xml; charset=utf-8"}},
                 [this](const Answer& a) {
                     if (Failed())
                         return FetchDone();
                     if (a.status != 207) {
                         Fail(ProblemOf(a));
                         return FetchDone();
                     }
                     QString error;
                     const auto multistatus = ReadMultistatus(a.body, error);
                     if (!multistatus) {
                         Fail({SyncProblem::BadAnswer, error.toStdString()});
                         return FetchDone();
                     }
                     for (const DavResponse& r : multistatus->responses) {
                         const QString path = PathOf(r.href);
                         if (r.status == 404 || r.calendarData.isEmpty())
                             continue; // gone since the listing; the next round sees it
                         Fetched f{path, r.etag.toStdString(),
                                   ReadResource(r.calendarData.toStdString(), m_now)};
                         m_fetched.push_back(std::move(f));
                     }
                     FetchDone();
                 });
        }
        if (fetch.isEmpty())
            Decide();
    }

    void FetchDone()
    {
        if (m_inFlight > 0)
            return;
        if (Failed())
            return Finish();
        Decide();
    }

    void Stop(Problem problem)
    {
        Fail(std::move(problem));
        Finish();
    }

    void Decide()
    {
        std::map<std::string, const Fetched*> remote;
        for (const Fetched& f : m_fetched) {
            if (!f.content.calendar || f.content.uid.empty()) {
                // Not an alarm of ours to read: kept on the server as it is, looked at again when it changes.
                m_newRecord.alarms["href:" + f.path.toStdString()] = {
                    f.path.toStdString(), f.etag, false, {}, {}};
                continue;
            }
            remote.emplace(f.content.uid, &f);
        }
        std::set<std::string> ids;
        for (const auto& [id, slot] : m_slots)
            ids.insert(id);
        for (const auto& [id, r] : m_record.alarms)
            if (r.held || remote.count(id))
                ids.insert(id);
        for (const auto& [id, f] : remote)
            ids.insert(id);
        for (const std::string& id : ids) {
            const auto f = remote.find(id);
            if (f != remote.end())
                Settle(id, f->second->path, f->second->etag, &f->second->content, false);
            else
                Settle(id, {}, {}, nullptr, false);
        }
        Write();
    }

    const RecordedAlarm* Recorded(const std::string& id) const
    {
        const auto r = m_record.alarms.find(id);
        return r == m_record.alarms.end() ? nullptr : &r->second;
    }

    std::optional<Acknowledgement> Pending(const std::string& id,
                                           std::vector<PendingAcknowledgement>& carried) const
    {
        std::optional<Acknowledgement> newest;
        for (const PendingAcknowledgement& p : m_record.pending)
            if (p.syncId == id) {
                carried.push_back(p);
                if (!newest || p.acknowledgement.stoppedAt > newest->stoppedAt)
                    newest = p.acknowledgement;
            }
        return newest;
    }

    // Decides one alarm: `content` is the server's version when it changed (fetched), else the
    // record's ETag and the listing say whether it is unchanged or gone.
    void Settle(const std::string& id, const QString& remotePath, const std::string& remoteEtag,
                const ResourceContent* content, bool retried)
    {
        Slot& slot = m_slots[id];
        const RecordedAlarm* recorded = Recorded(id);
        const SyncedAlarm* base = recorded && recorded->held ? &recorded->alarm : nullptr;
        RemoteState state = RemoteState::Unchanged;
        if (content)
            state = RemoteState::Changed;
        else if (!recorded || !recorded->held || m_removedIds.count(id))
            state = RemoteState::Removed;
        const SyncedAlarm* remoteAlarm = content && content->alarm ? &*content->alarm : nullptr;
        const SyncStep step = CompareThreeWay(base, slot.local ? &*slot.local : nullptr, state, remoteAlarm);

        // The newest acknowledgement the server holds, and whether it is news.
        std::optional<Acknowledgement> lastAck = recorded ? recorded->lastAcknowledged : std::nullopt;
        if (content && content->acknowledged &&
            (!lastAck || content->acknowledged->stoppedAt > lastAck->stoppedAt)) {
            // Also where it reads as no alarm here: a one-off whose moment passed, changed by
            // another client, reads as the import reads a past event.
            if (recorded && recorded->held)
                m_result->stoppedElsewhere.push_back(
                    {id, std::chrono::system_clock::time_point(
                             std::chrono::seconds(content->acknowledged->occurrence))});
            lastAck = content->acknowledged;
        }
        const auto recordServer = [&] {
            RecordedAlarm r;
            r.href = remotePath.toStdString();
            r.etag = remoteEtag;
            r.held = remoteAlarm != nullptr;
            if (remoteAlarm)
                r.alarm = *remoteAlarm;
            r.lastAcknowledged = lastAck;
            m_newRecord.alarms[id] = r;
        };
        std::optional<Upload> upload;
        QString currentPath = recorded ? QString::fromStdString(recorded->href) : QString();
        QByteArray currentEtag = recorded ? QByteArray::fromStdString(recorded->etag) : QByteArray();
        switch (step) {
        case SyncStep::None:
            if (content) {
                // An event that makes no alarm here replaced ours: its ETag is the base from now on.
                RecordedAlarm r = recorded ? *recorded : RecordedAlarm{};
                r.href = remotePath.toStdString();
                r.etag = remoteEtag;
                r.held = recorded && recorded->held;
                r.lastAcknowledged = lastAck;
                m_newRecord.alarms[id] = r;
                currentPath = remotePath;
                currentEtag = QByteArray::fromStdString(remoteEtag);
            }
            break;
        case SyncStep::Put:
            if (content) {
                currentPath = remotePath;
                currentEtag = QByteArray::fromStdString(remoteEtag);
            }
            upload = Upload{id, currentPath, currentEtag, false, *slot.local, lastAck, {}, retried};
            break;
        case SyncStep::PutNew:
            upload =
                Upload{id,          m_collectionPath + QString::fromStdString(id) + QStringLiteral(".ics"),
                       {},          true,
                       *slot.local, lastAck,
                       {},          retried};
            break;
        case SyncStep::Delete: {
            if (content) { // changed there only in its acknowledgement
                currentPath = remotePath;
                currentEtag = QByteArray::fromStdString(remoteEtag);
            }
            // A one-off is gone here once it rang: its stop goes up on the resource first, so that
            // another computer ringing it hears of it, and the delete follows in a later round;
            // while it still rings here, the delete waits for the stop.
            std::vector<PendingAcknowledgement> carried;
            if (const auto ack = Pending(id, carried)) {
                upload = Upload{id, currentPath, currentEtag, false, *base, lastAck, carried, retried};
                if (!lastAck || ack->stoppedAt > lastAck->stoppedAt)
                    upload->acknowledged = ack;
            } else if (m_ringingHere.count(id)) {
                if (content)
                    recordServer();
            } else {
                m_removals.push_back({id, currentPath, currentEtag, retried});
            }
            break;
        }
        case SyncStep::TakeServer:
            slot.outcome = *remoteAlarm;
            ++m_result->report.cameDown;
            recordServer();
            currentPath = remotePath;
            currentEtag = QByteArray::fromStdString(remoteEtag);
            break;
        case SyncStep::RecordServer:
            recordServer();
            currentPath = remotePath;
            currentEtag = QByteArray::fromStdString(remoteEtag);
            break;
        case SyncStep::DeleteHere:
            slot.outcome.reset();
            ++m_result->report.removedDown;
            m_newRecord.alarms.erase(id);
            m_doneAcks.insert(id);
            break;
        case SyncStep::KeepBoth: {
            SyncedAlarm copy = WithSyncId(*slot.local, {});
            copy.title = ConflictTitle(m_conflictPattern, copy.title);
            m_copies.push_back(copy);
            slot.outcome = *remoteAlarm;
            ++m_result->report.conflicts;
            ++m_result->report.cameDown;
            recordServer();
            currentPath = remotePath;
            currentEtag = QByteArray::fromStdString(remoteEtag);
            break;
        }
        case SyncStep::Forget:
            m_newRecord.alarms.erase(id);
            m_doneAcks.insert(id);
            break;
        }
        // Stops made here go up on the alarm as it stands after the round.
        std::vector<PendingAcknowledgement> carried;
        if (const auto ack = Pending(id, carried); ack && slot.outcome && step != SyncStep::Delete) {
            if (!upload)
                upload = Upload{id, currentPath, currentEtag, currentEtag.isEmpty(), *slot.outcome,
                                {}, {},          retried};
            if (upload->create && upload->path.isEmpty())
                upload->path = m_collectionPath + QString::fromStdString(id) + QStringLiteral(".ics");
            if (!upload->acknowledged || ack->stoppedAt > upload->acknowledged->stoppedAt)
                upload->acknowledged = ack;
            upload->acknowledges = carried;
        }
        if (upload)
            m_uploads.push_back(std::move(*upload));
    }

    void Write()
    {
        m_writing = true;
        std::vector<Upload> uploads = std::move(m_uploads);
        std::vector<Removal> removals = std::move(m_removals);
        m_uploads.clear();
        m_removals.clear();
        for (Upload& u : uploads)
            SendUpload(std::move(u));
        for (Removal& r : removals)
            SendRemoval(std::move(r));
        if (m_inFlight == 0)
            Finish();
    }

    void SendUpload(Upload u)
    {
        const std::optional<std::string> text = ResourceText(u.alarm, u.acknowledged, m_zone);
        if (!text)
            return; // the export leaves it out: nothing a calendar could show
        ++m_waiting;
        std::vector<std::pair<QByteArray, QByteArray>> headers{
            {"Content-Type", "text/calendar; charset=utf-8"}};
        headers.emplace_back(u.create ? std::pair<QByteArray, QByteArray>{"If-None-Match", "*"}
                                      : std::pair<QByteArray, QByteArray>{"If-Match", u.ifMatch});
        const QString path = u.path;
        Send("PUT", path, QByteArray::fromStdString(*text), headers,
             [this, u = std::move(u)](const Answer& a) {
                 if (IsSuccess(a.status)) {
                     --m_waiting;
                     ++m_result->report.sentUp;
                     RecordedAlarm r;
                     r.href = u.path.toStdString();
                     r.etag = a.etag.toStdString();
                     r.alarm = u.alarm;
                     r.lastAcknowledged = u.acknowledged;
                     m_newRecord.alarms[u.syncId] = r;
                     for (const PendingAcknowledgement& p : u.acknowledges)
                         m_sentAcks.push_back(p);
                     return;
                 }
                 if (a.status == 412 && !u.retried && !Failed()) {
                     --m_waiting;
                     return FetchAgain(u.syncId, u.path);
                 }
                 if (a.status != 412)
                     Fail(ProblemOf(a));
             });
    }

    void SendRemoval(Removal r)
    {
        ++m_waiting;
        const QString path = r.path;
        Send("DELETE", path, {}, {{"If-Match", r.ifMatch}}, [this, r = std::move(r)](const Answer& a) {
            // Gone already is done.
            if (IsSuccess(a.status) || a.status == 404) {
                --m_waiting;
                ++m_result->report.removedUp;
                m_newRecord.alarms.erase(r.syncId);
                m_doneAcks.insert(r.syncId);
                return;
            }
            if (a.status == 412 && !r.retried && !Failed()) {
                --m_waiting;
                return FetchAgain(r.syncId, r.path);
            }
            if (a.status != 412)
                Fail(ProblemOf(a));
        });
    }

    // A write refused because the resource changed behind the record's back: what it is now is
    // compared again, once in a round.
    void FetchAgain(const std::string& id, const QString& path)
    {
        Send("GET", path, {}, {}, [this, id, path](const Answer& a) {
            if (a.status == 404) {
                m_removedIds.insert(id);
                Settle(id, {}, {}, nullptr, true);
            } else if (a.status == 200) {
                const ResourceContent content = ReadResource(a.body.toStdString(), m_now);
                Settle(id, path, a.etag.toStdString(), &content, true);
            } else {
                ++m_waiting;
                return Fail(ProblemOf(a));
            }
            std::vector<Upload> uploads = std::move(m_uploads);
            std::vector<Removal> removals = std::move(m_removals);
            m_uploads.clear();
            m_removals.clear();
            for (Upload& u : uploads)
                SendUpload(std::move(u));
            for (Removal& r : removals)
                SendRemoval(std::move(r));
        });
    }

    // Local changes that a failed listing left unsent, for the count of those waiting.
    int UnsentChanges() const
    {
        int n = 0;
        for (const auto& [id, slot] : m_slots) {
            const RecordedAlarm* r = Recorded(id);
            if (!r || !r->held || !(r->alarm == *slot.local))
                ++n;
        }
        for (const auto& [id, r] : m_record.alarms)
            if (r.held && !m_slots.count(id))
                ++n;
        return n;
    }

    void Finish()
    {
        if (m_finished)
            return;
        m_finished = true;
        SyncReport& report = m_result->report;
        report.waiting = m_writing ? m_waiting : UnsentChanges();
        if (!Failed())
            m_newRecord.syncToken = m_newToken;
        {
            const std::lock_guard lock(m_shared->mutex);
            // Acknowledgements made during the round stay pending, those that went up go.
            m_newRecord.pending = m_shared->record.pending;
            std::erase_if(m_newRecord.pending, [this](const PendingAcknowledgement& p) {
                // Gone, sent, or of an alarm neither side holds any more.
                const auto slot = m_slots.find(p.syncId);
                const bool held =
                    m_newRecord.alarms.count(p.syncId) || (slot != m_slots.end() && slot->second.outcome);
                return m_doneAcks.count(p.syncId) ||
                       std::find(m_sentAcks.begin(), m_sentAcks.end(), p) != m_sentAcks.end() ||
                       (m_writing && !held);
            });
            if (m_writing || m_newRecord.collectionUrl != m_shared->record.collectionUrl) {
                try {
                    SaveRecord(m_shared->path, m_newRecord);
                } catch (const std::exception& e) {
                    Fail({SyncProblem::StateUnwritable, e.what()});
                }
                m_shared->record = m_newRecord;
            }
        }
        // Before the comparison nothing came down, and the sync ids given were not used.
        if (m_writing)
            BuildTheirs();
        report.finishedAt = std::chrono::system_clock::now();
        m_done(m_result);
        // Its last reply is still on the stack.
        deleteLater();
    }

    void BuildTheirs()
    {
        AlarmTable& theirs = m_result->theirs;
        const TextFormats formats = theirs.Formats();
        bool changed = false;
        std::vector<int> removed;
        const AlarmTable::ChangeBatch batch(theirs);
        for (const auto& [id, slot] : m_slots) {
            if (slot.index) {
                if (!slot.outcome) {
                    removed.push_back(*slot.index);
                    changed = true;
                } else if (!(slot.outcome == slot.local) ||
                           std::find(m_idsGiven.begin(), m_idsGiven.end(), *slot.index) != m_idsGiven.end()) {
                    const AlarmTable::Alarm a = TableAlarmOf(*slot.outcome, formats);
                    theirs.ReplaceAlarm(*slot.index, a.title, a.message, a.date, a.time, a.periodicity,
                                        a.sound);
                    changed = true;
                }
            } else if (slot.outcome) {
                const AlarmTable::Alarm a = TableAlarmOf(*slot.outcome, formats);
                theirs.AppendAlarm(a.title, a.message, a.date, a.time, a.periodicity, a.sound);
                changed = true;
            }
        }
        for (const SyncedAlarm& copy : m_copies) {
            const AlarmTable::Alarm a = TableAlarmOf(copy, formats);
            theirs.AppendAlarm(a.title, a.message, a.date, a.time, a.periodicity, a.sound);
            changed = true;
        }
        theirs.RemoveAlarms(removed);
        m_result->changed = changed;
    }

    QNetworkAccessManager& m_net;
    std::shared_ptr<SharedRecord> m_shared;
    SyncAccount m_account;
    std::set<std::string> m_ringingHere;
    std::chrono::milliseconds m_timeout;
    std::string m_conflictPattern;
    std::function<void(std::shared_ptr<SyncResult>)> m_done;
    std::shared_ptr<SyncResult> m_result;

    QUrl m_url;
    QString m_collectionPath;
    WallSecond m_now = 0;
    std::string m_zone;
    SyncRecord m_record, m_newRecord;
    std::string m_newToken;
    std::map<QString, std::string> m_listed; // path -> ETag
    std::set<QString> m_removedPaths;
    std::set<std::string> m_removedIds;
    std::vector<Fetched> m_fetched;
    std::map<std::string, Slot> m_slots;
    std::vector<int> m_idsGiven;
    std::vector<SyncedAlarm> m_copies;
    std::vector<Upload> m_uploads;
    std::vector<Removal> m_removals;
    std::vector<PendingAcknowledgement> m_sentAcks;
    std::set<std::string> m_doneAcks; // the alarm is gone: its pending stops with it
    struct Queued
    {
        QNetworkRequest request;
        QByteArray verb, body;
        std::function<void(const Answer&)> then;
    };
    std::deque<Queued> m_queue;
    int m_onTheWire = 0;
    int m_inFlight = 0; // queued or on the wire
    int m_waiting = 0;
    bool m_writing = false;
    bool m_finished = false;
};

} // namespace

struct CalendarSync::State
{
    std::shared_ptr<SharedRecord> shared = std::make_shared<SharedRecord>();
    QThread thread;
    QObject* worker = nullptr;                // lives on the thread
    QNetworkAccessManager* network = nullptr; // made on the thread, the worker's child
    std::chrono::milliseconds timeout = 30s;
    bool running = false;
    std::optional<std::tuple<SyncAccount, AlarmTable, std::set<std::string>>> next;
};

CalendarSync::CalendarSync(std::filesystem::path statePath, QObject* parent)
    : QObject(parent), m_state(std::make_unique<State>())
{
    m_state->shared->path = std::move(statePath);
    m_state->thread.setObjectName(QStringLiteral("CalendarSync"));
    m_state->worker = new QObject;
    m_state->worker->moveToThread(&m_state->thread);
    m_state->thread.start();
}

CalendarSync::~CalendarSync()
{
    // The worker, its network access and any round in flight end on their own thread.
    QObject* worker = m_state->worker;
    State* state = m_state.get();
    QMetaObject::invokeMethod(
        worker,
        [worker, state] {
            // The rounds before the network access, so that no reply it ends reaches a round.
            const QObjectList children = worker->children();
            for (QObject* child : children)
                if (child != state->network)
                    delete child;
            delete worker;
        },
        Qt::BlockingQueuedConnection);
    m_state->thread.quit();
    m_state->thread.wait();
}

void CalendarSync::SetTimeout(std::chrono::milliseconds timeout)
{
    m_state->timeout = timeout;
}

void CalendarSync::Start(const SyncAccount& account, const AlarmTable& snapshot,
                         const std::set<std::string>& ringingHere)
{
    if (m_state->running) {
        m_state->next.emplace(account, snapshot, ringingHere);
        return;
    }
    m_state->running = true;
    //: The title of the copy kept of an alarm changed here and on another computer; %1 is its title.
    const std::string pattern = QCoreApplication::translate("CalendarSync", "%1 (conflict)").toStdString();
    QPointer<CalendarSync> self(this);
    State* state = m_state.get();
    QMetaObject::invokeMethod(
        m_state->worker,
        [state, self, account, snapshot, ringingHere, pattern, timeout = m_state->timeout,
         shared = m_state->shared] {
            if (!state->network)
                state->network = new QNetworkAccessManager(state->worker);
            auto* round = new Round(
                *state->network, shared, account, snapshot, ringingHere, timeout, pattern,
                [self](std::shared_ptr<SyncResult> result) {
                    QMetaObject::invokeMethod(
                        self.data(), [self, result] { self->RoundDone(result); }, Qt::QueuedConnection);
                },
                state->worker);
            round->Run();
        },
        Qt::QueuedConnection);
}

void CalendarSync::RoundDone(const std::shared_ptr<const SyncResult>& result)
{
    m_state->running = false;
    Q_EMIT Finished(result);
    if (m_state->next && !m_state->running) {
        auto [account, snapshot, ringingHere] = std::move(*m_state->next);
        m_state->next.reset();
        Start(account, snapshot, ringingHere);
    }
}

bool CalendarSync::Running() const
{
    return m_state->running;
}

void CalendarSync::Acknowledge(const std::string& syncId, std::chrono::system_clock::time_point occurrence)
{
    const std::lock_guard lock(m_state->shared->mutex);
    SharedRecord& shared = *m_state->shared;
    shared.LoadOnce();
    shared.record.pending.push_back(
        {syncId, {SecondsOf(std::chrono::system_clock::now()), SecondsOf(occurrence)}});
    try {
        SaveRecord(shared.path, shared.record);
    } catch (const std::exception&) {
        // Kept in memory: it goes up with the next round, whose save says what is wrong.
    }
}

} // namespace belvarin
