// The repeat labels as the list, the editor and the repeat dialog show them: the English source
// texts, and a translation that reorders them and picks its plural forms.
#include "ui/RepeatWords.h"
#include "alarms/repeats/StoredRepeat.h"
#include "alarms/table/AlarmTable.h"
#include "alarms/time/TextFormats.h"
#include "support/TestFormats.h"
#include "support/TimeZone.h"
#include "ui/AlarmListView.h"

#include <QCoreApplication>
#include <QHash>
#include <QTranslator>

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace belvarin::test {
namespace {

struct Case
{
    const char* line;
    const char* label;
};

// Every part a label is made of, each at least once.
const Case kLabels[] = {
    {"0", "Daily"},
    {"1", "Weekly"},
    {"2", "Delete after execute"},
    {" 1", "Delete after execute"}, // a code that names none, as always
    {"01", "Delete after execute"},
    {"3", "Delete after execute"},
    {"x", "Delete after execute"},
    {"", "Delete after execute"},
    {"off:0", "Daily (off)"},
    {"RRULE:FREQ=SECONDLY", "Unknown repeat"},
    {"RRULE:FREQ=DAILY;COUNT=3", "Unknown repeat"}, // a stored rule ends by UNTIL
    {"off:RRULE:garbage", "Unknown repeat (off)"},
    {"RRULE:FREQ=DAILY", "Daily"},
    {"RRULE:FREQ=WEEKLY", "Weekly"},
    {"RRULE:FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR", "Weekdays"},
    {"RRULE:FREQ=WEEKLY;BYDAY=SA,SU", "Weekends"},
    {"RRULE:FREQ=WEEKLY;BYDAY=MO,WE,FR", "Mon, Wed, Fri"},
    {"RRULE:FREQ=DAILY;BYDAY=TU,TH", "Tue, Thu"},
    {"RRULE:FREQ=DAILY;INTERVAL=2", "Every 2 days"},
    {"RRULE:FREQ=WEEKLY;INTERVAL=2;BYDAY=MO", "Every 2 weeks on Mon"},
    {"RRULE:FREQ=WEEKLY;INTERVAL=2;BYDAY=MO,FR", "Every 2 weeks on Mon, Fri"},
    {"RRULE:FREQ=WEEKLY;INTERVAL=2;BYDAY=MO,TU,WE,TH,FR", "Every 2 weeks on weekdays"},
    {"RRULE:FREQ=WEEKLY;INTERVAL=3;BYDAY=SA,SU;UNTIL=20271231", "Every 3 weeks on weekends until 2027-12-31"},
    {"RRULE:FREQ=MONTHLY;BYMONTHDAY=15", "Monthly on day 15"},
    {"RRULE:FREQ=MONTHLY;INTERVAL=2;BYMONTHDAY=10", "Every 2 months on day 10"},
    {"RRULE:FREQ=MONTHLY;BYMONTHDAY=1,15,-1", "Monthly on days the last day, 1, 15"},
    {"RRULE:FREQ=MONTHLY;BYMONTHDAY=-1", "Monthly on the last day"},
    {"off:RRULE:FREQ=MONTHLY;BYMONTHDAY=-1", "Monthly on the last day (off)"},
    {"RRULE:FREQ=MONTHLY;INTERVAL=6;BYMONTHDAY=-1", "Every 6 months on the last day"},
    {"RRULE:FREQ=MONTHLY;BYDAY=1MO", "Monthly on the first Monday"},
    {"RRULE:FREQ=MONTHLY;BYDAY=-1FR", "Monthly on the last Friday"},
    {"RRULE:FREQ=MONTHLY;INTERVAL=2;BYDAY=2TU,-2FR",
     "Every 2 months on the second last Friday, second Tuesday"},
    {"RRULE:FREQ=MONTHLY;BYDAY=3WE,-3TH,4FR,-4SA,5SU,-5MO",
     "Monthly on the fifth last Monday, fourth last Saturday, third last Thursday, third Wednesday, fourth "
     "Friday, fifth Sunday"},
    {"RRULE:FREQ=MONTHLY;BYDAY=SA,SU;BYMONTH=6", "Monthly on weekends in Jun"},
    {"RRULE:FREQ=DAILY;BYMONTH=1,7", "Daily in Jan, Jul"},
    {"RRULE:FREQ=YEARLY;BYMONTH=12;BYMONTHDAY=24", "Yearly on 24 Dec"},
    {"RRULE:FREQ=YEARLY;BYMONTH=2,3;BYMONTHDAY=-1,5",
     "Yearly on last day of Feb, 5 Feb, last day of Mar, 5 Mar"},
    {"RRULE:FREQ=YEARLY;BYMONTHDAY=1,15", "Yearly on day 1, 15"},
    {"RRULE:FREQ=YEARLY;INTERVAL=2;BYDAY=MO", "Every 2 years on Mon"},
    {"RRULE:FREQ=YEARLY;INTERVAL=3", "Every 3 years"},
    {"RRULE:FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR;UNTIL=20270131", "Weekdays until 2027-01-31"},
    // What the command line's repeats and skips leave, as --list shows them.
    {"RRULE:FREQ=WEEKLY;BYDAY=SA,SU;UNTIL=20270131", "Weekends until 2027-01-31"},
    {"RRULE:FREQ=DAILY;UNTIL=20261224", "Daily until 2026-12-24"},
    {"off:RRULE:FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR", "Weekdays (off)"},
    {"RRULE:FREQ=WEEKLY;INTERVAL=2", "Every 2 weeks"},
    {"off:RRULE:FREQ=MONTHLY;BYDAY=-2FR;UNTIL=20271231",
     "Monthly on the second last Friday until 2027-12-31 (off)"},
};

TEST(RepeatWords, TheEditorsRefusalsSayWhatTheyAlwaysSaid)
{
    const std::pair<EditOutcome, const char*> cases[] = {
        {EditOutcome::Passed, "Ocassion passed!"},
        {EditOutcome::NoTitle, "Complete the \"Alarm title\" field"},
        {EditOutcome::NoMessage, "Complete the \"Message\" field"},
        {EditOutcome::NulCharacter, "An alarm cannot hold a NUL character"},
        {EditOutcome::LineBreakInTitle, "The \"Alarm title\" field cannot hold a line break"},
        {EditOutcome::ControlCharacter, "An alarm cannot hold a control character"},
        {EditOutcome::TitleTooLong, "The \"Alarm title\" field takes at most 30 characters"},
        {EditOutcome::MessageTooLong, "The \"Message\" field takes at most 230 characters"},
        {EditOutcome::Added, ""},
        {EditOutcome::Replaced, ""},
    };
    for (const auto& [outcome, text] : cases)
        EXPECT_EQ(RefusalWords(outcome), QString::fromUtf8(text)) << text;
}

TEST(RepeatWords, EnglishLabelsOfTheListTheEditorAndTheDialog)
{
    for (const Case& c : kLabels) {
        EXPECT_EQ(RepeatLineWords(c.line), QString::fromUtf8(c.label)) << c.line;
        const StoredRepeat stored = ReadStoredRepeat(c.line);
        if (stored.kind == StoredRepeat::Kind::Rule && stored.enabled) {
            EXPECT_EQ(RepeatRuleWords(stored.rule), QString::fromUtf8(c.label)) << c.line;
        }
    }
    AlarmTable table;
    table.AppendAlarm("t", "m", "d", "h", "off:RRULE:FREQ=WEEKLY;BYDAY=MO,WE", "0");
    EXPECT_EQ(AlarmRepeatWords(table, 0), "Mon, Wed (off)");
}

// An UNTIL with a time before the occurrences' time of day ends the rule the day before, in UNTIL's
// local day ("Z" read in the zone): the list, the table's label and a rule's label say that day, the
// day of the last occurrence python-dateutil finds for these daily rules.
TEST(RepeatWords, AnEndWithATimeSaysTheLastDayThatRings)
{
    const struct
    {
        const char* zone;
        const char* line;
        const char* time; // of every occurrence, from 01.06.2027
        const char* label;
    } cases[] = {
        {"Europe/Berlin", "RRULE:FREQ=DAILY;UNTIL=20270610T050000", "09:00:00", "Daily until 2027-06-09"},
        {"Europe/Berlin", "RRULE:FREQ=DAILY;UNTIL=20270610T090000", "09:00:00", "Daily until 2027-06-10"},
        {"Europe/Berlin", "RRULE:FREQ=DAILY;UNTIL=20270610", "09:00:00", "Daily until 2027-06-10"},
        {"America/New_York", "RRULE:FREQ=DAILY;UNTIL=20270610T120000Z", "09:00:00", "Daily until 2027-06-09"},
        {"America/New_York", "RRULE:FREQ=DAILY;UNTIL=20270610T130000Z", "09:00:00", "Daily until 2027-06-10"},
        {"UTC", "RRULE:FREQ=DAILY;UNTIL=20270610T085959Z", "09:00:00", "Daily until 2027-06-09"},
        // 23:00 UTC on the 9th is 01:00 on the 10th in Berlin.
        {"Europe/Berlin", "RRULE:FREQ=DAILY;UNTIL=20270609T230000Z", "00:30:00", "Daily until 2027-06-10"},
        {"Europe/Berlin", "RRULE:FREQ=WEEKLY;BYDAY=MO,TH;UNTIL=20270610T050000", "09:00:00",
         "Mon, Thu until 2027-06-09"},
    };
    for (const auto& c : cases) {
        ScopedTimeZone zone(c.zone);
        AlarmTable table{kDottedFormats};
        table.AppendAlarm("t", "m", "01.06.2027", c.time, c.line, "0");
        const WallSecond occurrence =
            MakeWallSecond(DayNumber(2027, 6, 1), ParseTimeText(c.time, kDottedFormats));
        // The list writes the end in the table's date format.
        QString listed = QString::fromUtf8(c.label);
        listed.replace(QRegularExpression(QStringLiteral("(\\d{4})-(\\d{2})-(\\d{2})$")),
                       QStringLiteral("\\3.\\2.\\1"));
        EXPECT_EQ(AlarmRepeatWords(table, 0), listed) << c.zone << " " << c.line;
        EXPECT_EQ(RepeatLineWords(c.line, {}, occurrence), QString::fromUtf8(c.label)) << c.line;
        EXPECT_EQ(RepeatRuleWords(ReadStoredRepeat(c.line).rule, occurrence), QString::fromUtf8(c.label))
            << c.line;
        AlarmRowModel rows;
        rows.SetFormats(table.Formats());
        rows.Append({AlarmTable::RowText(table.AlarmAt(0))});
        EXPECT_EQ(rows.data(rows.index(0, 4), Qt::DisplayRole).toString(), listed) << c.line;
    }
}

// German as a catalogue would give it: the texts a label is made of, with the plural forms of
// "Every %n weeks" chosen by the number.
class GermanTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override
    {
        if (QByteArray(context) != "RepeatLabel")
            return {};
        if (QByteArray(source) == "Every %n weeks")
            return n == 1 ? QStringLiteral("Jede Woche") : QStringLiteral("Alle %n Wochen");
        if (QByteArray(source) == "%1 on %2")
            return QByteArray(disambiguation) == "weekdays" ? QStringLiteral("%1 am %2") : QString();
        static const QHash<QByteArray, QString> words = {
            {"Monthly", QStringLiteral("Monatlich")},
            {"Mon", QStringLiteral("Mo.")},
            {"Fri", QStringLiteral("Fr.")},
            {"Friday", QStringLiteral("Freitag")},
            {"second last %1", QStringLiteral("vorletzten %1")},
            {"%1 on the %2", QStringLiteral("%1 am %2")},
            {"%1 until %2", QStringLiteral("%1 bis %2")},
            {"%1 (off)", QStringLiteral("%1 (aus)")},
            // The order turned round, as a language may need.
            {"%1 in %2", QStringLiteral("Im %2: %1")},
            {"Jul", QStringLiteral("Juli")},
            {"Daily", QStringLiteral("Täglich")},
        };
        return words.value(source);
    }
};

TEST(RepeatWords, ATranslationReordersThePartsAndGetsTheNumberForItsPluralForms)
{
    GermanTranslator german;
    ASSERT_TRUE(QCoreApplication::installTranslator(&german));
    const Case cases[] = {
        {"RRULE:FREQ=WEEKLY;INTERVAL=2;BYDAY=MO,FR", "Alle 2 Wochen am Mo., Fr."},
        {"RRULE:FREQ=WEEKLY;INTERVAL=12", "Alle 12 Wochen"},
        {"off:RRULE:FREQ=MONTHLY;BYDAY=-2FR;UNTIL=20271231",
         "Monatlich am vorletzten Freitag bis 2027-12-31 (aus)"},
        {"RRULE:FREQ=DAILY;BYMONTH=7", "Im Juli: Täglich"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RepeatLineWords(c.line), QString::fromUtf8(c.label)) << c.line;
    QCoreApplication::removeTranslator(&german);
    EXPECT_EQ(RepeatLineWords("RRULE:FREQ=WEEKLY;INTERVAL=2;BYDAY=MO,FR"), "Every 2 weeks on Mon, Fri");
}

} // namespace
} // namespace belvarin::test
