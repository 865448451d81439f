#include "alarms/database/AlarmDatabase.h"
#include "alarms/repeats/StoredRepeat.h"
#include "alarms/table/AlarmOptions.h"
#include "alarms/table/AlarmTable.h"
#include "app/Heartbeat.h"
#include "support/FormsFixture.h"
#include "support/TimeZone.h"
#include "support/Widgets.h"
#include "timekeeping/Scheduler.h"
#include "ui/AlarmEditor.h"
#include "ui/AlarmListView.h"
#include "ui/DayDate.h"
#include "ui/MainWindow.h"
#include "ui/RepeatRuleDialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace belvarin::test {
namespace {

class EditorTest : public FormsFixture
{
protected:
    void SetUp() override
    {
        FormsFixture::SetUp();
        CreateForms();
        mainWindow->Activated();
    }
    // Opens the editor as "Add alarm" and "Modify" do, without their modal loop.
    void OpenAdd()
    {
        editor->OpenForAdd();
        editor->show();
    }
    void OpenModify(int row)
    {
        mainWindow->alarmList->SelectRow(row);
        editor->OpenForModify(mainWindow->table.IdAt(row));
        editor->show();
    }
    // OK, clicked as the user does.
    void PressOk() { QTest::mouseClick(Child<QPushButton>(editor, "okButton"), Qt::LeftButton); }
    void Fill(const QString& title, const QString& message, QDate date, QTime time)
    {
        editor->titleEdit->setText(title);
        editor->messageEdit->setPlainText(message);
        editor->dateEdit->setDate(date);
        editor->timeEdit->setTime(time);
    }
    QStringList Texts() const
    {
        QStringList t;
        for (const Message& m : messages)
            t << m.text;
        return t;
    }
    const QDate today{2026, 12, 24};
    const QTime now{9, 0, 0};
};

TEST_F(EditorTest, StartingStateAndNote)
{
    EXPECT_EQ(editor->windowTitle(), "Add alarm");
    EXPECT_EQ(editor->size(), QSize(423, 311 + 26)) << "two lines more for the note on \"Custom…\"";
    EXPECT_EQ(Child<QLabel>(editor, "titleLabel")->text(), "Alarm title: ");
    EXPECT_EQ(Child<QGroupBox>(editor, "periodicityBox")->title(), "Periodicity * ");
    EXPECT_EQ(editor->PeriodicityIndex(), 0);
    EXPECT_TRUE(Child<QPushButton>(editor, "okButton")->isDefault())
        << "Enter in a one-line field presses OK";
    EXPECT_FALSE(Child<QPushButton>(editor, "okButton")->autoDefault());
    EXPECT_EQ(
        Child<QLabel>(editor, "periodicityHelp")->text(),
        "* - Select the periodicity of the action. If you choose \"Daily\",  the action will be "
        "repetead daily, "
        "at the same hour, until you delete the action; if you choose \"Weekly \" the action will be "
        "repeated "
        "weekly and if you choose \"Delete after execute\", the alarm will be deleted after execute. "
        "If you choose \"Custom…\", a dialog sets the repeat: every so many days, weeks, months or years, "
        "on which days, and until when.");
    OpenAdd();
    EXPECT_EQ(editor->Target(), std::nullopt);
    EXPECT_EQ(editor->dateEdit->date(), today);
    EXPECT_EQ(editor->timeEdit->time(), now);
    EXPECT_EQ(editor->dateEdit->text(), "24.12.2026") << "shown as the table writes it";
    EXPECT_EQ(editor->timeEdit->text(), "09:00:00");
}

TEST_F(EditorTest, PastTestTakesDateAndTimeTogether)
{
    struct Case
    {
        int days;
        int seconds;
        bool passed;
    };
    const Case cases[] = {
        {0, 60, false}, {0, -60, true},  {0, 0, true},  {1, -60, false},
        {-1, 60, true}, {-1, -60, true}, {1, 0, false},
    };
    for (const Case& c : cases) {
        messages.clear();
        OpenAdd();
        Fill("t", "m", today.addDays(c.days), now.addSecs(c.seconds));
        PressOk();
        EXPECT_EQ(!messages.empty() && messages[0].text == "Ocassion passed!", c.passed)
            << c.days << " " << c.seconds;
        editor->reject();
    }
}

TEST_F(EditorTest, ChecksRunInOrderOneMessagePerPress)
{
    OpenAdd();
    PressOk(); // the picker still holds the opening time, now
    Fill("", "", today.addDays(1), now);
    PressOk();
    editor->titleEdit->setText("t");
    PressOk();
    editor->messageEdit->setPlainText("   ");
    PressOk();
    EXPECT_EQ(Texts(), QStringList({"Ocassion passed!", "Complete the \"Alarm title\" field",
                                    "Complete the \"Message\" field"}));
    EXPECT_EQ(mainWindow->table.AlarmCount(), 1) << "blanks pass";
    EXPECT_FALSE(editor->isVisible());
}

TEST_F(EditorTest, AddAppendsAlarmAndRow)
{
    OpenAdd();
    Fill("Tea", "Kettle on", today, now.addSecs(300));
    editor->SetPeriodicityIndex(1);
    editor->soundCheck->setChecked(true);
    PressOk();
    ASSERT_EQ(mainWindow->table.AlarmCount(), 1);
    const AlarmTable::Alarm a = mainWindow->table.AlarmAt(0);
    EXPECT_EQ(a.title, "Tea");
    EXPECT_EQ(a.date, "24.12.2026");
    EXPECT_EQ(a.time, "09:05:00");
    EXPECT_EQ(a.periodicity, "1");
    EXPECT_EQ(a.sound, "1");
    EXPECT_EQ(mainWindow->alarmList->Rows()->RowText(0), "Tea`Kettle on`24.12.2026`09:05:00`1");
    EXPECT_EQ(mainWindow->alarmList->model()->index(0, 4).data().toString(), "Weekly");
    EXPECT_EQ(editor->titleEdit->text(), "");
    EXPECT_EQ(editor->PeriodicityIndex(), -1) << "cleared at close";
    EXPECT_FALSE(editor->soundCheck->isChecked());
}

TEST_F(EditorTest, ModifyFillsFromTheAlarmAndReplacesItInPlace)
{
    const std::pair<const char*, int> codes[] = {{"0", 0}, {"1", 1}, {"2", 2}, {"7", -1}};
    for (const auto& [code, index] : codes)
        mainWindow->table.AppendAlarm(std::string("c") + code, "m", "30.12.2026", "18:30:15", code,
                                      code[0] == '1' ? "1" : "0");
    mainWindow->table.RebuildRows(*mainWindow->alarmList);
    for (int row = 0; row < 4; ++row) {
        OpenModify(row);
        EXPECT_EQ(editor->Target(), mainWindow->table.IdAt(row));
        EXPECT_EQ(editor->titleEdit->text(), QString("c") + codes[row].first);
        EXPECT_EQ(editor->dateEdit->date(), QDate(2026, 12, 30));
        EXPECT_EQ(editor->timeEdit->time(), QTime(18, 30, 15));
        EXPECT_EQ(editor->PeriodicityIndex(), codes[row].second) << codes[row].first;
        EXPECT_EQ(editor->soundCheck->isChecked(), row == 1);
        editor->reject();
    }
    OpenModify(3);
    editor->titleEdit->setText("renamed");
    PressOk();
    EXPECT_EQ(mainWindow->table.AlarmCount(), 4);
    EXPECT_EQ(mainWindow->table.titles()[3], "renamed");
    EXPECT_EQ(mainWindow->table.periodicities()[3], "7") << "no choice keeps the code";
    EXPECT_EQ(mainWindow->alarmList->Rows()->RowText(3), "renamed`m`30.12.2026`18:30:15");
    EXPECT_EQ(mainWindow->alarmList->model()->index(3, 4).data().toString(), "") << "an empty label";
    EXPECT_EQ(mainWindow->alarmList->SelectedIndex(), 3);

    OpenModify(0);
    editor->titleEdit->clear();
    PressOk();
    EXPECT_EQ(Texts().back(), "Complete the \"Alarm title\" field");
    EXPECT_EQ(mainWindow->table.titles()[0], "c0");
    editor->reject();
}

// An alarm with a time zone of its own opens at its date and time in that zone, and OK stores the
// zone's date and time chosen as the local time they are, the zone kept. On a Berlin clock in the
// weeks when New York has changed its clocks and Berlin has not.
TEST_F(EditorTest, AnAlarmWithAZoneIsEditedInItsZonesTime)
{
    ScopedTimeZone berlin("Europe/Berlin");
    AlarmOptions newYork;
    newYork.timeZone = "America/New_York";
    const std::string sound = SoundFieldWith(true, newYork);
    mainWindow->table.AppendAlarm("Meeting", "m", "16.03.2027", "14:00:00", "1", sound);
    mainWindow->table.AppendAlarm("Local", "m", "16.03.2027", "14:00:00", "1", "1");
    mainWindow->table.RebuildRows(*mainWindow->alarmList);
    OpenModify(0);
    EXPECT_EQ(editor->dateEdit->date(), QDate(2027, 3, 16));
    EXPECT_EQ(editor->timeEdit->time(), QTime(9, 0, 0)) << "09:00 in New York";
    PressOk();
    EXPECT_EQ(mainWindow->table.AlarmAt(0).time, "14:00:00") << "unchanged when left alone";

    const struct
    {
        QDate date;
        QTime time;
        const char *storedDate, *storedTime;
    } cases[] = {
        {QDate(2027, 3, 16), QTime(10, 0, 0), "16.03.2027", "15:00:00"}, // New York 4 h behind
        {QDate(2027, 3, 30), QTime(9, 0, 0), "30.03.2027", "15:00:00"},  // both on summer time
        {QDate(2027, 3, 9), QTime(20, 30, 0), "10.03.2027", "02:30:00"}, // the next day in Berlin
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.storedDate);
        OpenModify(0);
        editor->dateEdit->setDate(c.date);
        editor->timeEdit->setTime(c.time);
        PressOk();
        const AlarmTable::Alarm stored = mainWindow->table.AlarmAt(0);
        EXPECT_EQ(stored.date, c.storedDate);
        EXPECT_EQ(stored.time, c.storedTime);
        EXPECT_EQ(stored.sound, sound) << "the zone kept";
        OpenModify(0);
        EXPECT_EQ(editor->dateEdit->date(), c.date);
        EXPECT_EQ(editor->timeEdit->time(), c.time);
        editor->reject();
    }
    // Without a zone, the editor shows and stores local time, as before.
    OpenModify(1);
    EXPECT_EQ(editor->timeEdit->time(), QTime(14, 0, 0));
    editor->timeEdit->setTime(QTime(10, 0, 0));
    PressOk();
    EXPECT_EQ(mainWindow->table.AlarmAt(1).time, "10:00:00");
}

// An older file's title in Latin-1 shows as U+FFFD: OK keeps its bytes while the user leaves it
// alone, and OK with nothing changed changes nothing at all, not even the table's count of changes
// by which a save knows there is something to write.
TEST_F(EditorTest, OkKeepsTheBytesOfWhatTheUserLeftAlone)
{
    const std::vector<std::string> stored{
        "caf\xE9", "first\vsecond", "30.12.2026", "9:05:00", "RRULE:FREQ=WEEKLY;BYDAY=WE", "1"};
    mainWindow->table.AppendAlarm(stored[0], stored[1], stored[2], stored[3], stored[4], stored[5]);
    const auto fields = [this] {
        const AlarmTable::Alarm a = mainWindow->table.AlarmAt(0);
        return std::vector<std::string>{a.title, a.message, a.date, a.time, a.periodicity, a.sound};
    };
    const std::uint64_t revision = mainWindow->table.Revision();
    OpenModify(0);
    ASSERT_EQ(editor->titleEdit->text(), QString::fromUtf8("caf\xEF\xBF\xBD"));
    ASSERT_EQ(editor->PeriodicityIndex(), AlarmEditor::kCustom);
    PressOk();
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(fields(), stored);
    EXPECT_EQ(mainWindow->table.Revision(), revision) << "nothing changed, nothing to save";

    OpenModify(0);
    editor->messageEdit->setPlainText("other");
    PressOk();
    EXPECT_EQ(fields(),
              (std::vector<std::string>{stored[0], "other", stored[2], stored[3], stored[4], stored[5]}));

    OpenModify(0);
    editor->titleEdit->setText(QString::fromUtf8("caf\xC3\xA9"));
    editor->timeEdit->setTime(QTime(10, 0));
    PressOk();
    EXPECT_EQ(fields(), (std::vector<std::string>{"caf\xC3\xA9", "other", stored[2], "10:00:00", stored[4],
                                                  stored[5]}));
}

TEST_F(EditorTest, CustomOpensTheRuleDialogAndTheAlarmGoesToTheRulesFirstOccurrence)
{
    OpenAdd();
    // Saturday 26.12.2026, a weekday rule: the alarm goes to Monday.
    Fill("Up", "Get up", QDate(2026, 12, 26), QTime(7, 0));
    RepeatRuleDialog* dialog = editor->customDialog;
    QString label, next;
    QTimer::singleShot(0, dialog, [&] {
        dialog->unitCombo->setCurrentIndex(1);
        dialog->weekdaysButton->click();
        label = dialog->labelText->text();
        next = dialog->nextText->text();
        dialog->accept();
    });
    editor->customRadio->click();
    EXPECT_EQ(label, "Weekdays");
    EXPECT_EQ(next, "Next:\n  28.12.2026  07:00:00\n  29.12.2026  07:00:00\n  30.12.2026  07:00:00");
    EXPECT_EQ(editor->PeriodicityIndex(), AlarmEditor::kCustom);
    PressOk();
    ASSERT_EQ(mainWindow->table.AlarmCount(), 1);
    EXPECT_EQ(mainWindow->table.periodicities()[0], "RRULE:FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR");
    EXPECT_EQ(mainWindow->table.dates()[0], "28.12.2026");
    EXPECT_EQ(mainWindow->alarmList->Rows()->RowText(0),
              "Up`Get up`28.12.2026`07:00:00`RRULE:FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR");
    EXPECT_EQ(mainWindow->alarmList->model()->index(0, 4).data().toString(), "Weekdays");

    // A cancel on the first opening goes back to the choice before.
    OpenAdd();
    editor->SetPeriodicityIndex(2);
    QTimer::singleShot(0, dialog, [&] { dialog->reject(); });
    editor->customRadio->click();
    EXPECT_EQ(editor->PeriodicityIndex(), 2);
    editor->reject();

    // Modify opens on "Custom…" with the rule; the monthly choices, the end, and off stay as they were.
    mainWindow->table.AppendAlarm("Rent", "Pay", "31.12.2026", "09:00:00",
                                  "off:RRULE:FREQ=MONTHLY;BYMONTHDAY=-1;UNTIL=20271231", "0");
    OpenModify(1);
    EXPECT_EQ(editor->PeriodicityIndex(), AlarmEditor::kCustom);
    QTimer::singleShot(0, dialog, [&] {
        EXPECT_TRUE(dialog->lastDayRadio->isChecked());
        EXPECT_TRUE(dialog->endsOnRadio->isChecked());
        label = dialog->labelText->text();
        dialog->onWeekdayRadio->setChecked(true);
        dialog->ordinalCombo->setCurrentIndex(5); // last
        dialog->weekdayCombo->setCurrentIndex(4); // Friday
        dialog->accept();
    });
    editor->customRadio->click();
    EXPECT_EQ(label, "Monthly on the last day until 2027-12-31");
    PressOk();
    EXPECT_EQ(mainWindow->table.periodicities()[1], "off:RRULE:FREQ=MONTHLY;BYDAY=-1FR;UNTIL=20271231");
    EXPECT_EQ(mainWindow->table.dates()[1], "29.01.2027") << "the last Friday after 31.12.2026";
}

// A rule chosen under "Custom…" at a moment that has passed goes to its next time after now, which
// the editor shows before it stores it; the three original choices keep "Ocassion passed!".
TEST_F(EditorTest, ACustomRuleWhoseMomentPassedShowsItsNextTimeInsteadOfRefusing)
{
    RepeatRule weekdays;
    weekdays.frequency = Frequency::Weekly;
    weekdays.weekdays = {0, 1, 2, 3, 4};
    RepeatRule weekly;
    weekly.frequency = Frequency::Weekly;
    weekly.weekdays = {3};
    RepeatRule lastDay;
    lastDay.frequency = Frequency::Monthly;
    lastDay.monthDays = {-1};
    RepeatRule ended = weekdays;
    ended.until = DayOfDate(QDate(2026, 12, 20));
    // Now is Thursday 24.12.2026 09:00:00.
    const struct
    {
        const char* what;
        RepeatRule rule;
        QDate date;
        QTime time;
        QDate shown; // invalid: "Ocassion passed!"
        QTime shownTime;
    } cases[] = {
        {"weekdays at 06:36 at 09:00", weekdays, today, QTime(6, 36), QDate(2026, 12, 25), QTime(6, 36)},
        {"Thursdays from last week", weekly, QDate(2026, 12, 17), QTime(10, 0), today, QTime(10, 0)},
        {"the last day from November", lastDay, QDate(2026, 11, 30), QTime(8, 0), QDate(2026, 12, 31),
         QTime(8, 0)},
        {"a rule that has ended", ended, QDate(2026, 12, 14), QTime(8, 0), {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        messages.clear();
        OpenAdd();
        Fill("Up", "Get up", c.date, c.time);
        editor->SetPeriodicityIndex(AlarmEditor::kCustom);
        editor->customRule = c.rule;
        PressOk();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(mainWindow->table.AlarmCount(), 0) << "nothing stored yet";
        if (!c.shown.isValid()) {
            EXPECT_EQ(messages[0].text, "Ocassion passed!");
            editor->reject();
            continue;
        }
        EXPECT_EQ(messages[0].icon, QMessageBox::Information);
        EXPECT_EQ(editor->dateEdit->date(), c.shown);
        EXPECT_EQ(editor->timeEdit->time(), c.shownTime);
        const QString shown = c.shown.toString(QStringLiteral("dd.MM.yyyy"));
        EXPECT_TRUE(messages[0].text.contains(shown + " " + c.shownTime.toString(QStringLiteral("HH:mm:ss"))))
            << messages[0].text.toStdString();
        PressOk();
        EXPECT_EQ(messages.size(), 1u);
        ASSERT_EQ(mainWindow->table.AlarmCount(), 1);
        EXPECT_EQ(mainWindow->table.dates()[0], shown.toStdString());
        EXPECT_EQ(mainWindow->table.periodicities()[0], StoredRepeatLine(c.rule));
        mainWindow->table.RemoveAlarm(0);
    }
    // "Daily" at 06:36 at 09:00 is refused as ever.
    messages.clear();
    OpenAdd();
    Fill("Up", "Get up", today, QTime(6, 36));
    PressOk();
    EXPECT_EQ(Texts(), QStringList({"Ocassion passed!"}));
    EXPECT_EQ(editor->dateEdit->date(), today);
    editor->reject();
}

// The dialog edits the end's date only. Opened on a rule whose UNTIL has a time and OK'd with the end
// left alone, the rule keeps its UNTIL, so the same occurrences; it shows the last day that rings.
// An end chosen in the dialog is the whole of that day.
TEST_F(EditorTest, TheRuleDialogKeepsAnUntilWithATimeItWasNotAskedToChange)
{
    const struct
    {
        const char* line;
        int shownDay; // of June 2027
        bool choose;  // choose 20 June in the dialog
        const char* stored;
    } cases[] = {
        {"RRULE:FREQ=DAILY;UNTIL=20270610T050000", 9, false, "RRULE:FREQ=DAILY;UNTIL=20270610T050000"},
        {"RRULE:FREQ=DAILY;UNTIL=20270610T050000Z", 9, false, "RRULE:FREQ=DAILY;UNTIL=20270610T050000Z"},
        {"RRULE:FREQ=WEEKLY;BYDAY=MO,TH;UNTIL=20270610T120000", 10, false,
         "RRULE:FREQ=WEEKLY;BYDAY=MO,TH;UNTIL=20270610T120000"},
        {"RRULE:FREQ=DAILY;UNTIL=20270610T050000", 9, true, "RRULE:FREQ=DAILY;UNTIL=20270620"},
    };
    RepeatRuleDialog* dialog = editor->customDialog;
    for (const auto& c : cases) {
        mainWindow->table.AppendAlarm("Rule", "m", "01.06.2027", "09:00:00", c.line, "0");
        const int row = mainWindow->table.AlarmCount() - 1;
        OpenModify(row);
        ASSERT_EQ(editor->PeriodicityIndex(), AlarmEditor::kCustom) << c.line;
        const QString lastDay = QStringLiteral(" until 2027-06-%1").arg(c.shownDay, 2, 10, QChar('0'));
        EXPECT_TRUE(editor->customRadio->toolTip().endsWith(lastDay))
            << editor->customRadio->toolTip().toStdString();
        QDate shown;
        QString label;
        QTimer::singleShot(0, dialog, [&] {
            shown = dialog->untilEdit->date();
            label = dialog->labelText->text();
            if (c.choose)
                dialog->untilEdit->setDate(QDate(2027, 6, 20));
            dialog->accept();
        });
        editor->customRadio->click();
        EXPECT_EQ(shown, QDate(2027, 6, c.shownDay)) << c.line;
        EXPECT_TRUE(label.endsWith(lastDay)) << c.line << ": " << label.toStdString();
        PressOk();
        EXPECT_EQ(mainWindow->table.periodicities()[row], c.stored);
        EXPECT_EQ(mainWindow->table.dates()[row], "01.06.2027") << c.line;
    }
}

TEST_F(EditorTest, ModifyKeepsItsTargetWhenAnAlarmFiresMeanwhile)
{
    mainWindow->table.AppendAlarm("fires now", "m", "24.12.2026", "09:00:01", "2", "0");
    mainWindow->table.AppendAlarm("edited", "m", "30.12.2026", "10:00:00", "0", "0");
    mainWindow->table.RebuildRows(*mainWindow->alarmList);
    OpenModify(1);
    clock->AdvanceSeconds(1);
    program->heartbeat().CheckAlarms(); // once the alarm window is on screen: removes the first alarm
    ASSERT_TRUE(WaitFor([this] { return mainWindow->table.AlarmCount() == 1; }));
    EXPECT_EQ(mainWindow->alarmList->SelectedIndex(), -1);
    editor->messageEdit->setPlainText("changed");
    PressOk();
    ASSERT_EQ(mainWindow->table.AlarmCount(), 1);
    EXPECT_EQ(mainWindow->table.messages()[0], "changed");

    // The opened alarm removed meanwhile: the edit is kept as a new alarm.
    mainWindow->table.AppendAlarm("gone soon", "m", "30.12.2026", "10:00:00", "0", "0");
    mainWindow->table.RebuildRows(*mainWindow->alarmList);
    OpenModify(1);
    mainWindow->table.RemoveAlarm(1);
    mainWindow->table.RebuildRows(*mainWindow->alarmList);
    PressOk();
    EXPECT_EQ(mainWindow->table.titles(), (std::vector<std::string>{"edited", "gone soon"}));
}

TEST_F(EditorTest, ModeIsSettledOncePerOpening)
{
    OpenAdd();
    editor->titleEdit->setText("typing");
    editor->dateEdit->setDate(today.addDays(3));
    editor->activateWindow(); // the focus coming back, as after an alarm window
    QApplication::processEvents();
    EXPECT_EQ(editor->Target(), std::nullopt);
    EXPECT_EQ(editor->dateEdit->date(), today.addDays(3));
    editor->reject();
}

TEST_F(EditorTest, LimitsHoldForPastedTextAndCountCharactersNotUnits)
{
    // Each one character, whatever it takes in UTF-16: the limits count as StoreAlarmInput does.
    for (const QString& ch : {QStringLiteral("x"), QString::fromUcs4(U"\U0001F600")}) {
        OpenAdd();
        editor->titleEdit->insert(ch.repeated(50));
        EXPECT_EQ(editor->titleEdit->text(), ch.repeated(30));
        QTest::keyClicks(editor->titleEdit, "z");
        EXPECT_EQ(editor->titleEdit->text(), ch.repeated(30)) << "a full field takes no more";
        editor->messageEdit->setPlainText("start end");
        QTextCursor c = editor->messageEdit->textCursor();
        c.setPosition(6);
        editor->messageEdit->setTextCursor(c);
        editor->messageEdit->insertPlainText(ch.repeated(300));
        const QString text = editor->messageEdit->toPlainText();
        EXPECT_EQ(text, "start " + ch.repeated(230 - 9) + "end") << "what was there stays";
        editor->dateEdit->setDate(today.addDays(1));
        PressOk();
        EXPECT_TRUE(messages.empty());
        ASSERT_FALSE(mainWindow->table.titles().empty());
        EXPECT_EQ(mainWindow->table.titles().back(), ch.repeated(30).toStdString())
            << "a full field is stored";
        editor->reject();
    }
}

// The editor holds to the one rule of every path: a title is one line, and no field holds a NUL or
// another control character but the message's line breaks.
TEST_F(EditorTest, ALineBreakANulOrAControlCharacterIsRefusedWithAMessage)
{
    const struct
    {
        QString title, message;
        const char* said;
    } cases[] = {
        {"two\nlines", "m", "The \"Alarm title\" field cannot hold a line break"},
        {QString("a") + QChar(0) + "b", "m", "An alarm cannot hold a NUL character"},
        {"t", QString("m") + QChar(0), "An alarm cannot hold a NUL character"},
        {"\x1b[2J", "m", "An alarm cannot hold a control character"},
        {"t", QString("m") + QChar(0x9B), "An alarm cannot hold a control character"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.said);
        OpenAdd();
        Fill(c.title, c.message, today.addDays(1), now);
        ASSERT_EQ(editor->titleEdit->text(), c.title) << "the field holds what was put in";
        messages.clear();
        PressOk();
        EXPECT_EQ(Texts(), QStringList{c.said});
        EXPECT_EQ(mainWindow->table.AlarmCount(), 0);
        EXPECT_TRUE(editor->isVisible()) << "the input stays for the user to mend";
        editor->reject();
    }
}

TEST_F(EditorTest, LineBreaksInTheMessageSurviveTheFile)
{
    OpenAdd();
    Fill("Lines", "first\nsecond\n\nfourth", today.addDays(1), now);
    PressOk();
    EXPECT_EQ(mainWindow->table.messages()[0], "first\vsecond\v\vfourth");
    SaveAlarmDatabase(mainWindow->table, folder.Path());
    AlarmTable loaded{kDottedFormats};
    FakeDatabaseHost host;
    ASSERT_EQ(LoadAlarmDatabase(loaded, folder.Path(), nullptr, host), LoadResult::Loaded);
    ASSERT_EQ(loaded.AlarmCount(), 1);
    mainWindow->table = loaded;
    mainWindow->table.RebuildRows(*mainWindow->alarmList);
    OpenModify(0);
    EXPECT_EQ(editor->messageEdit->toPlainText(), "first\nsecond\n\nfourth");
    editor->reject();
}

TEST_F(EditorTest, ModifyOfHugeFieldsOpensWithinTheLimits)
{
    mainWindow->table.AppendAlarm(std::string(50 << 20, 'T'), std::string(20 << 20, 'm'), "25.12.2026",
                                  "10:00:00", "0", "0");
    OpenModify(0);
    EXPECT_EQ(editor->titleEdit->text(), QString(30, u'T'));
    EXPECT_EQ(editor->messageEdit->toPlainText(), QString(230, u'm'));
    editor->reject();
}

TEST_F(EditorTest, ModifyWithAnUnreadableDateRaisesAndDoesNotOpen)
{
    mainWindow->table.AppendAlarm("bad", "m", "someday", "10:00:00", "0", "0");
    mainWindow->table.RebuildRows(*mainWindow->alarmList);
    mainWindow->alarmList->SelectRow(0);
    EXPECT_THROW(mainWindow->ModifyClicked(), std::exception);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(editor->titleEdit->text(), "bad") << "fields filled before the failing step keep their values";
}

// The alarm file exists but cannot be read: the first change the user makes says again that it will
// not be saved, before it is made; later ones say nothing.
class UnreadableFileEditorTest : public EditorTest
{
protected:
    void SetUp() override
    {
        FormsFixture::SetUp();
        std::filesystem::create_directories(Db());
        CreateForms();
        mainWindow->Activated();
    }
};

TEST_F(UnreadableFileEditorTest, FirstAddSaysChangesWillNotBeSaved)
{
    ASSERT_TRUE(WaitFor([this] { return !messages.empty(); }));
    EXPECT_TRUE(messages[0].text.endsWith("\nChanges made now will not be saved."))
        << messages[0].text.toStdString();
    messages.clear();

    OpenAdd();
    Fill("Tea", "Kettle on", today, now.addSecs(300));
    PressOk();
    ASSERT_EQ(Texts(), QStringList{"Cannot open file " + QString::fromStdString(Db().string()) +
                                   "\nChanges made now will not be saved."});
    EXPECT_EQ(messages[0].icon, QMessageBox::Warning);
    EXPECT_EQ(mainWindow->table.AlarmCount(), 1) << "the change is still made";

    OpenAdd();
    Fill("Coffee", "Beans", today, now.addSecs(600));
    PressOk();
    mainWindow->alarmList->SelectRow(0);
    mainWindow->DeleteClicked();
    EXPECT_EQ(messages.size(), 1u) << "said once";
    EXPECT_EQ(mainWindow->table.titles(), std::vector<std::string>{"Coffee"});
}

} // namespace
} // namespace belvarin::test
