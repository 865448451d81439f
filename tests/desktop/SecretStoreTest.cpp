#include "desktop/SecretStore.h"

#include "support/SecretService.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace belvarin {
namespace {

const std::string kUrl = "https://calendar.example/dav/alarms/";
const std::string kPassword = "pass-of-the-test-7c1e";

const test::PrivateBus& Bus()
{
    static const test::PrivateBus bus;
    return bus;
}

// This process uses the service's bus and home from here on (its bus library reads them once).
void UseService(const test::SecretService& service)
{
    static int argc = 1;
    static char name[] = "secret_store_tests";
    static char* argv[] = {name, nullptr};
    for (const QString& key : service.Environment().keys())
        qputenv(key.toLocal8Bit(), service.Environment().value(key).toLocal8Bit());
    for (const char* key : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION"})
        qunsetenv(key);
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
}

template <class T> std::optional<T> Await(std::optional<T>& result, int ms = 10000)
{
    QElapsedTimer t;
    t.start();
    while (!result && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return result;
}

using Read = std::pair<SecretStore::Outcome, std::string>;

std::optional<Read> ReadOf(SecretStore& store, const std::string& url, const std::string& user)
{
    std::optional<Read> read;
    store.Read(url, user, [&read](SecretStore::Outcome outcome, const std::string& password) {
        read = Read{outcome, password};
    });
    return Await(read);
}

std::optional<SecretStore::Outcome> WriteOf(SecretStore& store, const std::string& url,
                                            const std::string& user, const std::string& password)
{
    std::optional<SecretStore::Outcome> written;
    store.Write(url, user, password, [&written](SecretStore::Outcome outcome) { written = outcome; });
    return Await(written);
}

// Written, read back under the same URL and user only, removed by an empty password; the password
// in no file of the home (the keyring holds it encrypted) and not in what the daemon says.
TEST(SecretStoreTest, KeptPerCalendarAndUserInTheService)
{
    test::SecretService service(Bus());
    ASSERT_TRUE(service.Ready()) << service.DaemonErrors().toStdString();
    UseService(service);
    SecretStore store;
    EXPECT_EQ(ReadOf(store, kUrl, "anna"), Read(SecretStore::Outcome::NotFound, ""));
    ASSERT_EQ(WriteOf(store, kUrl, "anna", kPassword), SecretStore::Outcome::Done);
    EXPECT_EQ(WriteOf(store, kUrl, "bert", "another"), SecretStore::Outcome::Done);
    EXPECT_EQ(ReadOf(store, kUrl, "anna"), Read(SecretStore::Outcome::Done, kPassword));
    EXPECT_EQ(ReadOf(store, kUrl, "bert"), Read(SecretStore::Outcome::Done, "another"));
    EXPECT_EQ(ReadOf(store, kUrl + "other/", "anna"), Read(SecretStore::Outcome::NotFound, ""));
    EXPECT_EQ(WriteOf(store, kUrl, "anna", kPassword + "-new"), SecretStore::Outcome::Done);
    EXPECT_EQ(ReadOf(store, kUrl, "anna"), Read(SecretStore::Outcome::Done, kPassword + "-new"));
    EXPECT_EQ(WriteOf(store, kUrl, "anna", ""), SecretStore::Outcome::Done);
    EXPECT_EQ(ReadOf(store, kUrl, "anna"), Read(SecretStore::Outcome::NotFound, ""));
    EXPECT_EQ(ReadOf(store, kUrl, "bert"), Read(SecretStore::Outcome::Done, "another"));

    EXPECT_EQ(test::SecretService::FilesHolding(service.Home(), QByteArray::fromStdString(kPassword)),
              QStringList{});
    EXPECT_FALSE(service.DaemonErrors().contains(QByteArray::fromStdString(kPassword)));
}

// A store that goes while its job waits for the answer (the program ending, the sync going with
// it) hears nothing, and nothing touches what went with it once the answer comes: with a service
// and without one.
TEST(SecretStoreTest, AStoreGoneBeforeTheAnswerHearsNothing)
{
    for (const bool withService : {false, true}) {
        SCOPED_TRACE(withService ? "with a service" : "without one");
        test::SecretService service(Bus(), withService);
        ASSERT_TRUE(service.Ready());
        UseService(service);
        bool heard = false;
        auto gone = std::make_unique<SecretStore>();
        gone->Write(kUrl, "anna", kPassword, [&heard](SecretStore::Outcome) { heard = true; });
        gone->Read(kUrl, "anna", [&heard](SecretStore::Outcome, const std::string&) { heard = true; });
        gone.reset();
        // A later job of another store is answered after those.
        SecretStore store;
        EXPECT_TRUE(ReadOf(store, kUrl, "anna"));
        EXPECT_FALSE(heard);
    }
}

// A desktop without a secret service: said so, and nothing is written in its place.
TEST(SecretStoreTest, NoServiceStoresNothing)
{
    test::SecretService service(Bus(), false);
    ASSERT_TRUE(service.Ready());
    UseService(service);
    SecretStore store;
    EXPECT_EQ(WriteOf(store, kUrl, "anna", kPassword), SecretStore::Outcome::NoService);
    EXPECT_EQ(ReadOf(store, kUrl, "anna"), Read(SecretStore::Outcome::NoService, ""));
    EXPECT_EQ(test::SecretService::FilesHolding(service.Home(), QByteArray::fromStdString(kPassword)),
              QStringList{});
    // Nor in the files the process's folders lead to (a keychain's plain-text fallback goes there).
    EXPECT_EQ(test::SecretService::FilesHolding(QString::fromLocal8Bit(qgetenv("HOME")),
                                                QByteArray::fromStdString(kPassword)),
              QStringList{});
}

} // namespace
} // namespace belvarin
