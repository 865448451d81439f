#include "ui/SoundWords.h"

#include <QCoreApplication>

namespace belvarin {

namespace {

QString ServerGoneWords(const QString& why)
{
    //: The reason in "No sound could be played: %1"; %1 says why the sound server cannot be reached.
    return QCoreApplication::translate("SoundWords", "the sound server is not there (%1)").arg(why);
}

} // namespace

QString SoundCauseWords(const SoundCause& cause)
{
    const QString detail = QString::fromStdString(cause.detail);
    switch (cause.problem) {
    case SoundProblem::SystemWords:
        break;
    case SoundProblem::FileNotPlayable:
        //: The reason in "Could not play %1: %2. Playing the built-in sound."
        return QCoreApplication::translate("SoundWords", "the file could not be played");
    case SoundProblem::NotDecodable:
        //: The reason in "Could not play %1: %2. ..."; "it" is the system's sound player.
        return QCoreApplication::translate("SoundWords", "not a sound it can decode");
    case SoundProblem::ChimeFailed:
        //: The reason in "No sound could be played: %1"; the built-in sound is the default chime.
        return QCoreApplication::translate("SoundWords", "the built-in sound could not be played");
    case SoundProblem::ChimeMissing:
        //: The reason in "No sound could be played: %1"; the built-in sound is the default chime.
        return QCoreApplication::translate("SoundWords", "the built-in sound is missing");
    case SoundProblem::ServerGone:
        return ServerGoneWords(detail);
    case SoundProblem::ServerLibraryFailed:
        return ServerGoneWords(
            QCoreApplication::translate("SoundWords", "the sound server library could not start"));
    case SoundProblem::ServerSilent:
        return ServerGoneWords(QCoreApplication::translate("SoundWords", "the sound server does not answer"));
    }
    return detail;
}

QString SoundTroubleWords(const SoundReport& report)
{
    QString reason = SoundCauseWords(report.cause);
    // The reason's sentence goes on after it, so a backend's own full stop goes.
    const auto chopStops = [&reason] {
        while (reason.endsWith(QLatin1Char('.')))
            reason.chop(1);
    };
    chopStops();
    if (report.trouble == SoundTrouble::NoSound && !report.file.empty()) {
        //: The reason in "No sound could be played: %1": %1 is the chosen file's name, %2 why it
        //: could not be played.
        reason = QCoreApplication::translate("AlarmWindow", "%1: %2, and the built-in sound is missing")
                     .arg(QString::fromStdString(report.file), reason);
    }
    chopStops();
    switch (report.trouble) {
    case SoundTrouble::FileFailed:
        return QCoreApplication::translate("AlarmWindow",
                                           "Could not play %1: %2. Playing the built-in sound.")
            .arg(QString::fromStdString(report.file), reason);
    case SoundTrouble::NoSound:
        break;
    }
    return QCoreApplication::translate("AlarmWindow", "No sound could be played: %1").arg(reason);
}

QString SpeechMissingWords(const std::string& detail)
{
    if (detail.empty())
        return QCoreApplication::translate("AlarmWindow",
                                           "The message could not be spoken: there is no speech engine.");
    //: %1 is the speech engine's own words for what went wrong.
    return QCoreApplication::translate("AlarmWindow",
                                       "The message could not be spoken: there is no speech engine (%1).")
        .arg(QString::fromStdString(detail));
}

} // namespace belvarin
