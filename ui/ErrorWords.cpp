#include "ui/ErrorWords.h"

#include "ui/RuleProblemWords.h"

#include "alarms/time/Calendar.h"
#include "alarms/time/TextFormats.h"

#include <QCoreApplication>

#include <cstring>

namespace belvarin {

namespace {

QString Text(const std::string& bytes)
{
    return QString::fromStdString(bytes);
}

// The system's reason for a failed file operation, on a line of its own, in the system's words.
QString ReasonLine(const Problem& p)
{
    QString line;
    if (p.systemError != 0)
        line += u'\n' + QString::fromLocal8Bit(std::strerror(p.systemError));
    if (!p.reason.empty())
        line += u'\n' + Text(p.reason);
    return line;
}

QString Words(const Problem& p)
{
    const QString subject = Text(p.subject);
    switch (p.code) {
    case ErrorCode::CannotOpenFile:
        return QCoreApplication::translate("ErrorWords", "Cannot open file %1").arg(subject) + ReasonLine(p);
    case ErrorCode::CannotCreateFile:
        return QCoreApplication::translate("ErrorWords", "Cannot create file %1").arg(subject) +
               ReasonLine(p);
    case ErrorCode::NotAnInteger:
        return QCoreApplication::translate("ErrorWords", "'%1' is not a valid integer value").arg(subject);
    case ErrorCode::NotADate:
        return QCoreApplication::translate("ErrorWords", "'%1' is not a valid date").arg(subject);
    case ErrorCode::NotATime:
        return QCoreApplication::translate("ErrorWords", "'%1' is not a valid time").arg(subject);
    case ErrorCode::NotADateAndTime:
        return QCoreApplication::translate("ErrorWords", "'%1' is not a valid date and time").arg(subject);
    case ErrorCode::IndexOutOfBounds:
        return QCoreApplication::translate("ErrorWords", "List index out of bounds (%1)").arg(subject);
    case ErrorCode::InvalidDataType:
        //: %1 is the name of a value in the preferences file.
        return QCoreApplication::translate("ErrorWords", "Invalid data type for '%1'").arg(subject);
    case ErrorCode::FailedToSetData: {
        //: %1 is the name of a value in the preferences file, or "Belvarin" for the start-up entry.
        QString words = QCoreApplication::translate("ErrorWords", "Failed to set data for '%1'").arg(subject);
        if (!p.file.empty())
            words += u'\n' + QCoreApplication::translate("ErrorWords", "%1: %2",
                                                         "A file, and why it could not be written")
                                 .arg(Text(p.file), Text(p.reason));
        else
            words += ReasonLine(p);
        return words;
    }
    case ErrorCode::ChangesNotSaved:
        return QCoreApplication::translate("ErrorWords", "Changes made now will not be saved.");
    case ErrorCode::UnsupportedRepeat:
        //: Follows "Alarm "<title>": ". %1 is the repeat as the alarm file holds it, %2 what of it
        //: does not read.
        return QCoreApplication::translate("ErrorWords", "the repeat '%1' is not supported: %2")
            .arg(subject, p.rule ? RuleProblemWords(*p.rule) : Text(p.reason));
    case ErrorCode::DatabaseDamaged:
        // The two lines keep their text as the program always showed them, the space included.
        return QCoreApplication::translate("ErrorWords",
                                           "The alarm database is damaged! \nRestart the application!\n") +
               (p.subject.empty()
                    ? QCoreApplication::translate(
                          "ErrorWords",
                          "No copy of the damaged file could be made, so it was left as it was: %1")
                          .arg(Text(p.file))
                    : QCoreApplication::translate("ErrorWords", "The damaged file was kept as %1")
                          .arg(subject));
    case ErrorCode::OutsideVersionDamaged:
        return QCoreApplication::translate(
                   "ErrorWords",
                   "The alarm file was changed by another program, and what it holds now is not a list of "
                   "alarms. It was kept as %1, and Belvarin saved its own alarms.")
            .arg(subject);
    case ErrorCode::OutsideChangesNotJoined:
        return QCoreApplication::translate(
                   "ErrorWords",
                   "The alarm file was changed by another program, and some of Belvarin's own changes could "
                   "not be joined with it: those alarms stay as the other program left them. Belvarin's own "
                   "version was kept as %1")
            .arg(subject);
    case ErrorCode::AlarmFilePlaceTaken:
        return QCoreApplication::translate(
                   "ErrorWords",
                   "Something that is not a file has been put in the place of the alarm file %1, so the "
                   "alarms cannot be saved there. Belvarin keeps trying; until then, and at exit, it keeps "
                   "its alarms in %2")
            .arg(Text(p.file), subject);
    case ErrorCode::Unexpected:
        break;
    }
    // Raised by a library, in its own words.
    return Text(p.reason);
}

QString MissedLine(const MissedAlarm& m, const TextFormats& formats)
{
    const QString due =
        Text(DateText(DayOf(m.due), formats)) + u' ' + Text(TimeText(SecondOfDay(m.due), formats));
    if (m.movedTo)
        //: A line of the missed-alarms notice: when the alarm was due (date and time), its title, and
        //: the day it was moved to.
        return QCoreApplication::translate("MissedAlarms", "%1  %2  (moved to %3)")
            .arg(due, Text(m.title), Text(DateText(*m.movedTo, formats)));
    //: A line of the missed-alarms notice: when the alarm was due (date and time), and its title.
    return QCoreApplication::translate("MissedAlarms", "%1  %2  (removed)").arg(due, Text(m.title));
}

} // namespace

QString ProblemWords(const Problem& problem)
{
    const QString words = Words(problem);
    if (!problem.alarm)
        return words;
    //: %1 is an alarm's title, %2 what is wrong with it.
    return QCoreApplication::translate("ErrorWords", "Alarm \"%1\": %2").arg(Text(*problem.alarm), words);
}

QString ErrorWords(const std::vector<Problem>& problems)
{
    QStringList lines;
    for (const Problem& p : problems)
        lines.push_back(ProblemWords(p));
    return lines.join(u'\n');
}

QString ErrorWords(const BelvarinError& error)
{
    return ErrorWords(error.Problems());
}

QString ErrorWords(const std::exception& error)
{
    return ErrorWords(ProblemsOf(error));
}

MissedAlarmsWords NoticeWords(const MissedAlarmsNotice& notice, const TextFormats& formats)
{
    MissedAlarmsWords words;
    if (notice.Empty())
        return words;
    const int count = int(notice.alarms.size());
    if (notice.whileRunning)
        words.text =
            count == 1
                ? QCoreApplication::translate("MissedAlarms",
                                              "This alarm came due while the computer was asleep or its "
                                              "clock jumped:")
                : QCoreApplication::translate("MissedAlarms",
                                              "These alarms came due while the computer was asleep or "
                                              "its clock jumped:",
                                              "Two or more alarms", count);
    else
        words.text =
            count == 1 ? QCoreApplication::translate("MissedAlarms",
                                                     "This alarm came due while Belvarin was not running:")
                       : QCoreApplication::translate("MissedAlarms",
                                                     "These alarms came due while Belvarin was not running:",
                                                     "Two or more alarms", count);
    words.text += u'\n';
    QStringList all;
    for (std::size_t i = 0; i < notice.alarms.size(); ++i) {
        const QString line = MissedLine(notice.alarms[i], formats);
        if (i < notice.shown)
            words.text += u'\n' + line;
        if (notice.Rest() > 0)
            all.push_back(line);
    }
    if (notice.Rest() > 0) {
        //: The count of missed alarms the notice does not list; its details list them all.
        words.text += u'\n' + QCoreApplication::translate("MissedAlarms", "... and %n more", nullptr,
                                                          int(notice.Rest()));
        words.details = all.join(u'\n');
    }
    return words;
}

} // namespace belvarin
