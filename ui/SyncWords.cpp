#include "ui/SyncWords.h"

#include "alarms/sync/SyncUrl.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

namespace belvarin {

namespace {

// "user:password@" in any URL of a text, down to "user@".
QString WithoutPasswords(QString text)
{
    static const QRegularExpression userInfo(
        QStringLiteral("([A-Za-z][A-Za-z0-9+.-]*://[^/\\s@:]*):[^/\\s@]*@"));
    return text.replace(userInfo, QStringLiteral("\\1@"));
}

QString ProblemSentence(SyncProblem problem)
{
    switch (problem) {
    case SyncProblem::None:
        break;
    case SyncProblem::NotAllowed:
        return QCoreApplication::translate(
            "SyncWords",
            "This calendar URL is not used: plain http is only allowed to this computer; use https.");
    case SyncProblem::Offline:
        return QCoreApplication::translate(
            "SyncWords", "The server could not be reached; changes wait here until it answers.");
    case SyncProblem::TimedOut:
        return QCoreApplication::translate(
            "SyncWords", "The server did not answer in time; changes wait here until it answers.");
    case SyncProblem::CertificateRefused:
        return QCoreApplication::translate(
            "SyncWords", "This computer does not trust the server's certificate; nothing was sent.");
    case SyncProblem::LoginRefused:
        return QCoreApplication::translate("SyncWords",
                                           "The server refused the user name or password; enter them again.");
    case SyncProblem::NotACalendar:
        return QCoreApplication::translate(
            "SyncWords", "There is no calendar at this URL; check the calendar collection's URL.");
    case SyncProblem::ServerError:
        return QCoreApplication::translate(
            "SyncWords", "The server answered with an error; the sync is tried again later.");
    case SyncProblem::BadAnswer:
        return QCoreApplication::translate(
            "SyncWords", "The server's answer could not be read; the sync is tried again later.");
    case SyncProblem::StateUnwritable:
        return QCoreApplication::translate(
            "SyncWords", "The sync's record beside the alarm file could not be saved; check that folder's "
                         "free space and permissions.");
    }
    return {};
}

} // namespace

QString SyncProblemWords(const SyncReport& report)
{
    const QString sentence = ProblemSentence(report.problem);
    if (sentence.isEmpty() || report.detail.empty())
        return sentence;
    //: %1 says what stopped the sync and what to do, %2 the server's answer or what could not be read.
    return QCoreApplication::translate("SyncWords", "%1 Details: %2")
        .arg(sentence, WithoutPasswords(QString::fromStdString(report.detail)));
}

QString SyncCountsWords(const SyncReport& report)
{
    //: Alarms added or changed on the calendar server.
    const QString sent = QCoreApplication::translate("SyncWords", "%n sent", nullptr, report.sentUp);
    //: Alarms deleted on the calendar server.
    const QString deletedThere =
        QCoreApplication::translate("SyncWords", "%n deleted on the server", nullptr, report.removedUp);
    //: Alarms added or changed here from the calendar server.
    const QString received =
        QCoreApplication::translate("SyncWords", "%n received", nullptr, report.cameDown);
    //: Alarms deleted on this computer because the server's were.
    const QString deletedHere =
        QCoreApplication::translate("SyncWords", "%n deleted here", nullptr, report.removedDown);
    //: A pair in "2 sent, 1 deleted on the server; 3 received, 0 deleted here".
    const QString pair = QCoreApplication::translate("SyncWords", "%1, %2");
    QStringList groups{pair.arg(sent, deletedThere), pair.arg(received, deletedHere)};
    if (report.conflicts == 1)
        //: An alarm changed on both computers since the last sync.
        groups << QCoreApplication::translate("SyncWords", "1 conflict");
    else if (report.conflicts > 1)
        //: Alarms changed on both computers since the last sync.
        groups << QCoreApplication::translate("SyncWords", "%n conflicts", nullptr, report.conflicts);
    if (report.waiting > 0)
        //: Local changes that could not go up and are tried again at the next sync.
        groups << QCoreApplication::translate("SyncWords", "%n waiting to go up", nullptr, report.waiting);
    //: Between the groups of "2 sent, 1 deleted on the server; 3 received, 0 deleted here; 1 conflict".
    return groups.join(QCoreApplication::translate("SyncWords", "; "));
}

QString SyncOutcomeWords(const SyncReport& report)
{
    if (report.problem == SyncProblem::None)
        return SyncCountsWords(report);
    return SyncProblemWords(report) + QLatin1Char('\n') + SyncCountsWords(report);
}

QString SyncConflictWords(int count, const QString& mark)
{
    //: %1 is the mark the copy's title carries, as it is on every computer.
    return (count == 1 ? QCoreApplication::translate(
                             "SyncWords",
                             "1 alarm changed on both computers; the version from this computer is kept as "
                             "a copy marked %1.")
                       : QCoreApplication::translate(
                             "SyncWords",
                             "%n alarms changed on both computers; the versions from this computer are kept "
                             "as copies marked %1.",
                             nullptr, count))
        .arg(mark);
}

QString StoppedElsewhereWords()
{
    //: On the alarm window of an alarm that was stopped, snoozed or skipped on another computer.
    return QCoreApplication::translate("SyncWords", "Stopped on another computer");
}

QString SyncIntervalWords(int minutes)
{
    //: A choice of how often the alarms are synced with the calendar.
    return minutes == 1 ? QCoreApplication::translate("SyncWords", "Every minute")
                        : QCoreApplication::translate("SyncWords", "Every %n minutes", nullptr, minutes);
}

QString SyncUrlProblemWords(const QString& typed)
{
    const QString url = typed.trimmed(); // the blanks a paste brings go when it is stored
    if (url.isEmpty())
        return {};
    if (!QUrl(url).password().isEmpty())
        return QCoreApplication::translate("SyncWords",
                                           "Leave the password out of the URL; enter it in its own field.");
    // QUrl reads the port and the rest as a server would; SyncUrlAllowed decides on the scheme and the host.
    const QUrl read(url, QUrl::StrictMode);
    if (read.isValid() && !read.host().isEmpty() && SyncUrlAllowed(url.toStdString()))
        return {};
    if (read.isValid() && read.scheme().compare(QLatin1String("http"), Qt::CaseInsensitive) == 0 &&
        !read.host().isEmpty())
        return QCoreApplication::translate("SyncWords",
                                           "Plain http is only allowed to this computer; use https.");
    return QCoreApplication::translate("SyncWords", "Not a calendar URL: write it as https://server/path/.");
}

} // namespace belvarin
