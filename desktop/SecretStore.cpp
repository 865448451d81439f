#include "desktop/SecretStore.h"

#include <qt6keychain/keychain.h>

namespace belvarin {

namespace {

const QString kService = QStringLiteral("Belvarin");

SecretStore::Outcome OutcomeOf(const QKeychain::Job& job)
{
    switch (job.error()) {
    case QKeychain::NoError:
        return SecretStore::Outcome::Done;
    case QKeychain::EntryNotFound:
        return SecretStore::Outcome::NotFound;
    default:
        return SecretStore::Outcome::NoService;
    }
}

// Never a file of plain text in place of the service. A job is nobody's child: the keychain's
// libsecret side calls back into it when the service answers, so it lives until then (and deletes
// itself); the store going first only stops its answer being heard.
template <class Job> Job* NewJob(const QString& key)
{
    auto* job = new Job(kService);
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(key);
    return job;
}

} // namespace

SecretStore::SecretStore(QObject* parent) : QObject(parent) {}

SecretStore::~SecretStore() = default;

QString SecretStore::KeyFor(const std::string& url, const std::string& user)
{
    return QString::fromStdString(user) + QLatin1Char('@') + QString::fromStdString(url);
}

void SecretStore::Read(const std::string& url, const std::string& user,
                       std::function<void(Outcome, const std::string&)> done)
{
    auto* job = NewJob<QKeychain::ReadPasswordJob>(KeyFor(url, user));
    connect(job, &QKeychain::Job::finished, this, [done = std::move(done)](QKeychain::Job* finished) {
        const Outcome outcome = OutcomeOf(*finished);
        const auto* read = static_cast<QKeychain::ReadPasswordJob*>(finished);
        done(outcome, outcome == Outcome::Done ? read->textData().toStdString() : std::string());
    });
    job->start();
}

void SecretStore::Write(const std::string& url, const std::string& user, const std::string& password,
                        std::function<void(Outcome)> done)
{
    const auto finish = [done = std::move(done)](QKeychain::Job* finished) {
        Outcome outcome = OutcomeOf(*finished);
        // Nothing to remove is as good as removed.
        if (outcome == Outcome::NotFound)
            outcome = Outcome::Done;
        if (done)
            done(outcome);
    };
    if (password.empty()) {
        auto* job = NewJob<QKeychain::DeletePasswordJob>(KeyFor(url, user));
        connect(job, &QKeychain::Job::finished, this, finish);
        job->start();
        return;
    }
    auto* job = NewJob<QKeychain::WritePasswordJob>(KeyFor(url, user));
    job->setTextData(QString::fromStdString(password));
    connect(job, &QKeychain::Job::finished, this, finish);
    job->start();
}

} // namespace belvarin
