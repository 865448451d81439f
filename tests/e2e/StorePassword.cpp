// Puts a calendar's password into the secret service as the sync page does, for the end-to-end
// cases: store_password URL USER, the password on standard input (never an argument).
#include "desktop/SecretStore.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fputs("usage: store_password URL USER < password\n", stderr);
        return 2;
    }
    std::string password;
    std::getline(std::cin, password);
    belvarin::SecretStore store;
    int status = 1;
    store.Write(argv[1], argv[2], password, [&status](belvarin::SecretStore::Outcome outcome) {
        status = outcome == belvarin::SecretStore::Outcome::Done ? 0 : 1;
        QCoreApplication::quit();
    });
    QTimer::singleShot(10000, &app, &QCoreApplication::quit);
    QCoreApplication::exec();
    return status;
}
