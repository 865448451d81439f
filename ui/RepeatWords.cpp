#include "ui/RepeatWords.h"

#include "alarms/table/AlarmTable.h"
#include "alarms/time/Calendar.h"
#include "alarms/time/TextFormats.h"

#include <QCoreApplication>
#include <QStringList>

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
    case EditOutcome::ControlCharacter:
        return QCoreApplication::translate("AlarmEditor", "An alarm cannot hold a control character");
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

// A text of this file's tables in the user's language.
QString Label(const char* text)
{
    return QCoreApplication::translate("RepeatLabel", text);
}

//: A repeat's label in the list's Periodicity column and the editor: keep it short.
const char* const kDaily = QT_TRANSLATE_NOOP("RepeatLabel", "Daily");
const char* const kWeekly = QT_TRANSLATE_NOOP("RepeatLabel", "Weekly");
const char* const kDeleteAfterExecute = QT_TRANSLATE_NOOP("RepeatLabel", "Delete after execute");
const char* const kWeekdays = QT_TRANSLATE_NOOP("RepeatLabel", "Weekdays");
const char* const kWeekends = QT_TRANSLATE_NOOP("RepeatLabel", "Weekends");
const char* const kMonthly = QT_TRANSLATE_NOOP("RepeatLabel", "Monthly");
const char* const kYearly = QT_TRANSLATE_NOOP("RepeatLabel", "Yearly");
const char* const kUnknownRepeat = QT_TRANSLATE_NOOP("RepeatLabel", "Unknown repeat");

// The weekday abbreviations and names and the month abbreviations of the labels, 0 = Monday and
// 0 = January.
const char* const kWeekdayAbbreviations[7] = {
    //: Weekday abbreviation in a repeat label, as in "Every 2 weeks on Mon, Fri" (Monday).
    QT_TRANSLATE_NOOP("RepeatLabel", "Mon"),
    //: Weekday abbreviation in a repeat label (Tuesday).
    QT_TRANSLATE_NOOP("RepeatLabel", "Tue"),
    //: Weekday abbreviation in a repeat label (Wednesday).
    QT_TRANSLATE_NOOP("RepeatLabel", "Wed"),
    //: Weekday abbreviation in a repeat label (Thursday).
    QT_TRANSLATE_NOOP("RepeatLabel", "Thu"),
    //: Weekday abbreviation in a repeat label (Friday).
    QT_TRANSLATE_NOOP("RepeatLabel", "Fri"),
    //: Weekday abbreviation in a repeat label (Saturday).
    QT_TRANSLATE_NOOP("RepeatLabel", "Sat"),
    //: Weekday abbreviation in a repeat label (Sunday).
    QT_TRANSLATE_NOOP("RepeatLabel", "Sun")};

const char* const kWeekdayNames[7] = {
    //: A weekday in a repeat label, after an ordinal: "first %1" as in "Monthly on the first Monday".
    QT_TRANSLATE_NOOP("RepeatLabel", "Monday"),
    //: A weekday in a repeat label, after an ordinal.
    QT_TRANSLATE_NOOP("RepeatLabel", "Tuesday"),
    //: A weekday in a repeat label, after an ordinal.
    QT_TRANSLATE_NOOP("RepeatLabel", "Wednesday"),
    //: A weekday in a repeat label, after an ordinal.
    QT_TRANSLATE_NOOP("RepeatLabel", "Thursday"),
    //: A weekday in a repeat label, after an ordinal.
    QT_TRANSLATE_NOOP("RepeatLabel", "Friday"),
    //: A weekday in a repeat label, after an ordinal.
    QT_TRANSLATE_NOOP("RepeatLabel", "Saturday"),
    //: A weekday in a repeat label, after an ordinal.
    QT_TRANSLATE_NOOP("RepeatLabel", "Sunday")};

const char* const kMonthAbbreviations[12] = {
    //: Month abbreviation in a repeat label, as in "Yearly on 5 Jan" or "Monthly in Jan, Jul" (January).
    QT_TRANSLATE_NOOP("RepeatLabel", "Jan"),
    //: Month abbreviation in a repeat label (February).
    QT_TRANSLATE_NOOP("RepeatLabel", "Feb"),
    //: Month abbreviation in a repeat label (March).
    QT_TRANSLATE_NOOP("RepeatLabel", "Mar"),
    //: Month abbreviation in a repeat label (April).
    QT_TRANSLATE_NOOP("RepeatLabel", "Apr"),
    //: Month abbreviation in a repeat label (May).
    QT_TRANSLATE_NOOP("RepeatLabel", "May"),
    //: Month abbreviation in a repeat label (June).
    QT_TRANSLATE_NOOP("RepeatLabel", "Jun"),
    //: Month abbreviation in a repeat label (July).
    QT_TRANSLATE_NOOP("RepeatLabel", "Jul"),
    //: Month abbreviation in a repeat label (August).
    QT_TRANSLATE_NOOP("RepeatLabel", "Aug"),
    //: Month abbreviation in a repeat label (September).
    QT_TRANSLATE_NOOP("RepeatLabel", "Sep"),
    //: Month abbreviation in a repeat label (October).
    QT_TRANSLATE_NOOP("RepeatLabel", "Oct"),
    //: Month abbreviation in a repeat label (November).
    QT_TRANSLATE_NOOP("RepeatLabel", "Nov"),
    //: Month abbreviation in a repeat label (December).
    QT_TRANSLATE_NOOP("RepeatLabel", "Dec")};

// The n-th weekday of a month, 1..5 from its start and -1..-5 from its end.
QString Position(int ordinal, int weekday)
{
    const QString day = Label(kWeekdayNames[weekday]);
    switch (ordinal) {
    case 1:
        //: One item of "%1 on the %2" ("Monthly on the first Monday, last Friday"); %1 is a weekday. An
        //: article the language needs before each item goes here.
        return QCoreApplication::translate("RepeatLabel", "first %1").arg(day);
    case 2:
        //: As "first %1": the second such weekday of the month.
        return QCoreApplication::translate("RepeatLabel", "second %1").arg(day);
    case 3:
        //: As "first %1": the third such weekday of the month.
        return QCoreApplication::translate("RepeatLabel", "third %1").arg(day);
    case 4:
        //: As "first %1": the fourth such weekday of the month.
        return QCoreApplication::translate("RepeatLabel", "fourth %1").arg(day);
    case 5:
        //: As "first %1": the fifth such weekday of the month.
        return QCoreApplication::translate("RepeatLabel", "fifth %1").arg(day);
    case -1:
        //: As "first %1": the last such weekday of the month.
        return QCoreApplication::translate("RepeatLabel", "last %1").arg(day);
    case -2:
        //: As "first %1": the one before the last such weekday of the month.
        return QCoreApplication::translate("RepeatLabel", "second last %1").arg(day);
    case -3:
        //: As "first %1": the third such weekday counted from the end of the month.
        return QCoreApplication::translate("RepeatLabel", "third last %1").arg(day);
    case -4:
        //: As "first %1": the fourth such weekday counted from the end of the month.
        return QCoreApplication::translate("RepeatLabel", "fourth last %1").arg(day);
    case -5:
        //: As "first %1": the fifth such weekday counted from the end of the month.
        return QCoreApplication::translate("RepeatLabel", "fifth last %1").arg(day);
    }
    return QString::number(ordinal) + QLatin1Char('.') + QLatin1Char(' ') + day;
}

//: One item of "%1 on day %2" and "%1 on days %2", beside day numbers: "Monthly on days 1, the last day".
const char* const kTheLastDay = QT_TRANSLATE_NOOP("RepeatLabel", "the last day");

QString MonthDay(int day)
{
    return day == -1 ? Label(kTheLastDay) : QString::number(day);
}

QString Date(int month, int day)
{
    const QString name = Label(kMonthAbbreviations[month - 1]);
    if (day == -1) {
        //: One item of the dates of "%1 on %2": the last day of a month, %1 its abbreviation ("Feb").
        return QCoreApplication::translate("RepeatLabel", "last day of %1").arg(name);
    }
    //: One item of the dates of "%1 on %2": %1 the day's number, %2 the month's abbreviation ("5 Jan").
    return QCoreApplication::translate("RepeatLabel", "%1 %2", "date").arg(QString::number(day), name);
}

template <typename T, typename Item> QString Listed(const std::vector<T>& items, Item item)
{
    QStringList words;
    for (const T& i : items)
        words << item(i);
    return words.join(QStringLiteral(", "));
}

QString WeekdayList(const std::vector<int>& days)
{
    return Listed(days, [](int d) { return Label(kWeekdayAbbreviations[d]); });
}

QString Every(RepeatDescription::Kind kind, int n)
{
    using Kind = RepeatDescription::Kind;
    switch (kind) {
    case Kind::Daily:
        //: A repeat label: an interval of more than one day.
        return QCoreApplication::translate("RepeatLabel", "Every %n days", nullptr, n);
    case Kind::Weekly:
        //: A repeat label: an interval of more than one week; may be followed by "on Mon, Fri".
        return QCoreApplication::translate("RepeatLabel", "Every %n weeks", nullptr, n);
    case Kind::Monthly:
        //: A repeat label: an interval of more than one month; may be followed by "on the last day".
        return QCoreApplication::translate("RepeatLabel", "Every %n months", nullptr, n);
    default:
        //: A repeat label: an interval of more than one year; may be followed by "on 5 Jan".
        return QCoreApplication::translate("RepeatLabel", "Every %n years", nullptr, n);
    }
}

// The label's start: how often, or which days of the week.
QString HowOften(const RepeatDescription& d)
{
    using Kind = RepeatDescription::Kind;
    switch (d.kind) {
    case Kind::Daily:
    case Kind::Weekly:
    case Kind::Monthly:
    case Kind::Yearly:
        if (d.interval != 1)
            return Every(d.kind, d.interval);
        return Label(d.kind == Kind::Daily     ? kDaily
                     : d.kind == Kind::Weekly  ? kWeekly
                     : d.kind == Kind::Monthly ? kMonthly
                                               : kYearly);
    case Kind::Weekdays:
        return Label(kWeekdays);
    case Kind::Weekends:
        return Label(kWeekends);
    case Kind::Days:
        return WeekdayList(d.weekdays);
    case Kind::DeleteAfterExecute:
        return Label(kDeleteAfterExecute);
    case Kind::Unknown:
        return Label(kUnknownRepeat);
    }
    return {};
}

} // namespace

QString RepeatWords(const RepeatDescription& d, const TextFormats& formats)
{
    using On = RepeatDescription::On;
    QString label = HowOften(d);
    switch (d.on) {
    case On::Nothing:
        break;
    case On::LastDay:
        //: A repeat label: %1 is "Monthly" or "Every 2 months".
        label = QCoreApplication::translate("RepeatLabel", "%1 on the last day").arg(label);
        break;
    case On::MonthDays:
        // A yearly rule's days always read "on day".
        if (d.monthDays.size() == 1 || d.kind == RepeatDescription::Kind::Yearly) {
            //: A repeat label: %1 is "Monthly" or "Every 2 months", %2 a day's number ("Monthly on day 5").
            label = QCoreApplication::translate("RepeatLabel", "%1 on day %2")
                        .arg(label, Listed(d.monthDays, MonthDay));
        } else {
            //: A repeat label: %1 is "Monthly" or "Every 2 months", %2 a list of days ("Monthly on days 1,
            //: 15").
            label = QCoreApplication::translate("RepeatLabel", "%1 on days %2")
                        .arg(label, Listed(d.monthDays, MonthDay));
        }
        break;
    case On::Positions:
        //: A repeat label: %1 is "Monthly" or "Every 2 months", %2 a list such as "first Monday, last
        //: Friday", whose items may carry the article.
        label = QCoreApplication::translate("RepeatLabel", "%1 on the %2")
                    .arg(label, Listed(d.positions, [](const std::pair<int, int>& p) {
                             return Position(p.first, p.second);
                         }));
        break;
    case On::Weekdays:
        //: A repeat label: %1 is "Every 2 weeks" or "Monthly": on Monday to Friday.
        label = QCoreApplication::translate("RepeatLabel", "%1 on weekdays").arg(label);
        break;
    case On::Weekends:
        //: A repeat label: %1 is "Every 2 weeks" or "Monthly": on Saturday and Sunday.
        label = QCoreApplication::translate("RepeatLabel", "%1 on weekends").arg(label);
        break;
    case On::Days:
        //: A repeat label: %1 is "Every 2 weeks" or "Monthly", %2 a list of weekday abbreviations ("Mon,
        //: Fri").
        label = QCoreApplication::translate("RepeatLabel", "%1 on %2", "weekdays")
                    .arg(label, WeekdayList(d.weekdays));
        break;
    case On::Dates:
        //: A repeat label: %1 is "Yearly" or "Every 2 years", %2 a list of dates ("5 Jan, last day of Feb").
        label = QCoreApplication::translate("RepeatLabel", "%1 on %2", "dates")
                    .arg(label, Listed(d.dates, [](const std::pair<int, int>& md) {
                             return Date(md.first, md.second);
                         }));
        break;
    }
    if (!d.months.empty()) {
        const QString months = Listed(d.months, [](int m) { return Label(kMonthAbbreviations[m - 1]); });
        //: A repeat label: %1 is the label so far ("Daily", "Monthly on Mon"), %2 a list of month
        //: abbreviations.
        label = QCoreApplication::translate("RepeatLabel", "%1 in %2").arg(label, months);
    }
    if (d.until) {
        const QString date = QString::fromStdString(DateText(*d.until, formats));
        //: A repeat label: %1 is the label so far, %2 the last day in the user's date format ("Daily until
        //: 31.12.2027").
        label = QCoreApplication::translate("RepeatLabel", "%1 until %2").arg(label, date);
    }
    if (!d.enabled) {
        //: Appended to a paused alarm's repeat label, as in "Daily (off)".
        label = QCoreApplication::translate("RepeatLabel", "%1 (off)").arg(label);
    }
    return label;
}

QString RepeatLineWords(std::string_view periodicityLine, const TextFormats& formats,
                        std::optional<WallSecond> occurrence)
{
    return RepeatWords(DescribeRepeat(periodicityLine, occurrence), formats);
}

QString AlarmRepeatWords(const AlarmTable& table, int row)
{
    int day = 0, second = 0;
    const bool reads = TryParseDateText(table.Field(row, AlarmTable::Date), day, table.Formats()) &&
                       TryParseTimeText(table.Field(row, AlarmTable::Time), second, table.Formats());
    return RepeatLineWords(table.Field(row, AlarmTable::Periodicity), table.Formats(),
                           reads ? std::optional(MakeWallSecond(day, second)) : std::nullopt);
}

QString RepeatRuleWords(const RepeatRule& rule, std::optional<WallSecond> occurrence)
{
    return RepeatWords(DescribeRule(rule, occurrence));
}

} // namespace belvarin
