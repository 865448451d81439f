#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <string>

namespace belvarin {

// The calendar's password in the desktop's secret service (over libsecret), under the service
// "Belvarin" and a key made of the collection's URL and the user name. Every call is a job that ends
// later on this thread; the password is never written anywhere else, logged or shown, and where
// the desktop has no secret service nothing is stored at all.
class SecretStore : public QObject
{
    Q_OBJECT
public:
    enum class Outcome
    {
        Done,      // read (a password) or written
        NotFound,  // the service has no password for this calendar
        NoService, // no secret service answers, or it refused
    };

    explicit SecretStore(QObject* parent = nullptr);
    ~SecretStore() override;

    static QString KeyFor(const std::string& url, const std::string& user);

    void Read(const std::string& url, const std::string& user,
              std::function<void(Outcome, const std::string& password)> done);
    // An empty password removes the one stored.
    void Write(const std::string& url, const std::string& user, const std::string& password,
               std::function<void(Outcome)> done = {});
};

} // namespace belvarin
