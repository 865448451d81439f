#include "ui/RepeatWords.h"

#include <QCoreApplication>

namespace belvarin {

QString RefusalWords(EditOutcome outcome)
{
    switch (outcome) {
    case EditOutcome::Passed:
        return QCoreApplication::translate("AlarmEditor", "Ocassion passed!");
    case EditOutcome::NoTitle:
        return QCoreApplication::translate("AlarmEditor", "Complete the \"Alarm title\" field");
    case EditOutcome::NoMessage:
        return QCoreApplication::translate("AlarmEditor", "Complete the \"Message\" field");
    case EditOutcome::NulCharacter:
        return QCoreApplication::translate("AlarmEditor", "An alarm cannot hold a NUL character");
    case EditOutcome::LineBreakInTitle:
        return QCoreApplication::translate("AlarmEditor",
                                           "The \"Alarm title\" field cannot hold a line break");
    case EditOutcome::TitleTooLong:
        return QCoreApplication::translate("AlarmEditor",
                                           "The \"Alarm title\" field takes at most %1 characters")
            .arg(kTitleLimit);
    case EditOutcome::MessageTooLong:
        return QCoreApplication::translate("AlarmEditor", "The \"Message\" field takes at most %1 characters")
            .arg(kMessageLimit);
    case EditOutcome::Added:
    case EditOutcome::Replaced:
        break;
    }
    return {};
}

namespace {

//: A repeat's label in the list's Periodicity column and the editor: keep it short.
const char* const kFixedLabels[] = {QT_TRANSLATE_NOOP("RepeatLabel", "Daily"),
                                    QT_TRANSLATE_NOOP("RepeatLabel", "Weekly"),
                                    QT_TRANSLATE_NOOP("RepeatLabel", "Delete after execute"),
                                    QT_TRANSLATE_NOOP("RepeatLabel", "Weekdays"),
                                    QT_TRANSLATE_NOOP("RepeatLabel", "Weekends"),
                                    QT_TRANSLATE_NOOP("RepeatLabel", "Monthly"),
                                    QT_TRANSLATE_NOOP("RepeatLabel", "Yearly"),
                                    QT_TRANSLATE_NOOP("RepeatLabel", "Unknown repeat")};

} // namespace

QString RepeatLabelWords(const QString& label)
{
    const QString off = QStringLiteral(" (off)");
    const bool paused = label.endsWith(off);
    const QString base = paused ? label.chopped(off.size()) : label;
    for (const char* fixed : kFixedLabels) {
        if (base == QLatin1String(fixed)) {
            const QString words = QCoreApplication::translate("RepeatLabel", fixed);
            //: Appended to a paused alarm's repeat label, as in "Daily (off)".
            return paused ? QCoreApplication::translate("RepeatLabel", "%1 (off)").arg(words) : words;
        }
    }
    return label;
}

} // namespace belvarin
