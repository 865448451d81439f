#include "ui/RuleProblemWords.h"

#include <QCoreApplication>

namespace belvarin {

QString RuleProblemWords(const RuleProblem& problem)
{
    const QString part = QString::fromStdString(problem.part);
    // The names in capitals (FREQ, BYDAY, COUNT ...) are those of an iCalendar rule: they stay.
    switch (problem.code) {
    case RuleProblem::Code::None:
        return {};
    case RuleProblem::Code::Empty:
        return QCoreApplication::translate("RuleProblem", "an empty rule");
    case RuleProblem::Code::NotNameValue:
        //: %1 is a part of the rule as written; NAME=VALUE is its form and stays.
        return QCoreApplication::translate("RuleProblem", "\"%1\" (not NAME=VALUE)").arg(part);
    case RuleProblem::Code::GivenTwice:
        //: %1 is the name of a part of the rule, such as FREQ.
        return QCoreApplication::translate("RuleProblem", "%1 given twice").arg(part);
    case RuleProblem::Code::Part:
        return part;
    case RuleProblem::Code::NoFrequency:
        return QCoreApplication::translate("RuleProblem", "a rule without FREQ");
    case RuleProblem::Code::CountWithUntil:
        return QCoreApplication::translate("RuleProblem", "COUNT together with UNTIL");
    case RuleProblem::Code::NumberedDayOutsideMonthly:
        return QCoreApplication::translate("RuleProblem", "BYDAY with a number outside FREQ=MONTHLY");
    case RuleProblem::Code::MixedWeekdays:
        return QCoreApplication::translate("RuleProblem", "BYDAY mixing numbered and plain weekdays");
    case RuleProblem::Code::MonthDayWeekly:
        return QCoreApplication::translate("RuleProblem", "BYMONTHDAY with FREQ=WEEKLY");
    case RuleProblem::Code::LastDayDaily:
        return QCoreApplication::translate("RuleProblem", "BYMONTHDAY=-1 with FREQ=DAILY");
    case RuleProblem::Code::MonthDayWithWeekday:
        return QCoreApplication::translate("RuleProblem", "BYMONTHDAY together with BYDAY");
    case RuleProblem::Code::MonthDayOutsideMonths:
        return QCoreApplication::translate("RuleProblem", "BYMONTHDAY outside every month of BYMONTH");
    case RuleProblem::Code::LibraryCannotRead:
        return QCoreApplication::translate("RuleProblem", "a rule the calendar library does not read");
    case RuleProblem::Code::CountWithoutOccurrence:
        //: %1 is the rule's count of occurrences.
        return QCoreApplication::translate("RuleProblem", "COUNT=%1 (no occurrence)").arg(part);
    case RuleProblem::Code::CountInFile:
        return QCoreApplication::translate("RuleProblem", "COUNT in the alarm file");
    }
    return part;
}

} // namespace belvarin
