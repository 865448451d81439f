// logind's manager (org.freedesktop.login1) as a stand-in on the bus whose address it is given, for
// the end-to-end cases and the measurements of a sleep: the one the unit tests use. Each line on its
// input is a command, answered with one JSON line: "sleep" and "resume" send PrepareForSleep(true) and
// (false) and say the wall-clock time they were sent; "held" says whether the last inhibitor handed
// out is still held, and how many were asked for.
#include "support/StandInSleepServices.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSocketNotifier>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>

namespace {

void Print(const QJsonObject& line)
{
    std::printf("%s\n", QJsonDocument(line).toJson(QJsonDocument::Compact).constData());
    std::fflush(stdout);
}

double WallSeconds()
{
    using namespace std::chrono;
    return double(duration_cast<microseconds>(system_clock::now().time_since_epoch()).count()) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: standin_logind BUS_ADDRESS\n");
        return 2;
    }
    belvarin::test::StandInLogind logind;
    if (!logind.Start(QString::fromLocal8Bit(argv[1]), QStringLiteral("standin-logind"))) {
        std::fprintf(stderr, "cannot become org.freedesktop.login1 on %s\n", argv[1]);
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    QSocketNotifier input(0, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &logind, [&] {
        std::string line;
        if (!std::getline(std::cin, line)) {
            QCoreApplication::quit();
            return;
        }
        if (line == "sleep" || line == "resume") {
            const double sent = WallSeconds();
            logind.Sleep(line == "sleep");
            Print({{"sent", QString::fromStdString(line)}, {"time", sent}});
        } else if (line == "held") {
            Print({{"held", logind.Held()}, {"inhibits", int(logind.inhibits.size())}});
        } else {
            Print({{"unknown", QString::fromStdString(line)}});
        }
    });
    return QCoreApplication::exec();
}
