// What a screen reader gets of the windows: a name on every control, a description where the use is
// not plain from the name, the list's rows in words, and the alarm window as an alert announced as it
// shows, without the focus.
#include "app/Heartbeat.h"
#include "support/FormsFixture.h"
#include "support/Widgets.h"
#include "ui/AboutBox.h"
#include "ui/AlarmEditor.h"
#include "ui/AlarmListView.h"
#include "ui/AlarmWindow.h"
#include "ui/CustomizeDialog.h"
#include "ui/MainWindow.h"
#include "ui/RepeatRuleDialog.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QHeaderView>
#include <QScrollBar>
#include <QTest>

#include <map>
#include <set>

namespace belvarin::test {
namespace {

// The controls a user works, as opposed to what shows words or values: labels, frames, group boxes.
bool IsControl(QWidget* w)
{
    // Qt's own parts of a control (a header of the list, the menu bar's overflow button) are named by Qt.
    if (w->objectName().startsWith(QLatin1String("qt_")) || qobject_cast<QHeaderView*>(w))
        return false;
    for (QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        // The spin boxes' own edits and the combo boxes' lists belong to them; an editable combo
        // box's edit is typed into and named on its own.
        if (qobject_cast<QAbstractSpinBox*>(p) ||
            (qobject_cast<QComboBox*>(p) && !qobject_cast<QLineEdit*>(w)))
            return false;
    if (qobject_cast<QScrollBar*>(w))
        return false;
    return qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w) ||
           qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QLineEdit*>(w) ||
           qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QAbstractSlider*>(w) ||
           qobject_cast<QAbstractItemView*>(w);
}

QString NameOf(QWidget* w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

class AccessibilityTest : public FormsFixture
{
protected:
    void SetUp() override
    {
        FormsFixture::SetUp();
        CreateForms();
        mainWindow->Activated();
    }
};

// The controls whose use their name alone does not make plain, by window: each has a description.
const std::map<std::string, std::set<QString>> kDescribed = {
    {"MainWindow", {"addButton", "modifyButton", "deleteButton", "startupFocusButton", "alarmList"}},
    {"AlarmEditor", {"custom", "moreOptionsButton"}},
    {"RepeatRuleDialog",
     {"day0", "day1", "day2", "day3", "day4", "day5", "day6", "weekdaysButton", "weekendsButton", "unitCombo",
      "ordinalCombo", "weekdayCombo"}},
    {"CustomizeDialog",
     {"fontColorCombo", "windowColorCombo", "translucencySlider", "volume", "openSampleButton"}},
    {"AlarmWindow", {"stopButton", "snoozeButton"}},
};

TEST_F(AccessibilityTest, EveryControlOfEveryWindowHasANameAndTheUnclearOnesADescription)
{
    editor->OpenForAdd();
    editor->moreOptionsButton->click(); // the section's controls too
    QWidget* windows[] = {mainWindow, editor, editor->customDialog, customize, about, alarmWindow};
    std::map<std::string, std::set<QString>> described;
    int controls = 0;
    for (QWidget* window : windows) {
        const std::string form = QString::fromLatin1(window->metaObject()->className())
                                     .section(QStringLiteral("::"), -1)
                                     .toStdString();
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (!IsControl(w) || WindowOf(w) != window)
                continue;
            ++controls;
            EXPECT_FALSE(w->accessibleName().trimmed().isEmpty())
                << form << ": " << NameOf(w).toStdString() << " has no accessible name";
            if (!w->accessibleDescription().isEmpty())
                described[form].insert(NameOf(w));
        }
    }
    EXPECT_GE(controls, 70) << "the windows' controls were found";
    for (const auto& [form, names] : kDescribed)
        for (const QString& name : names)
            EXPECT_TRUE(described[form].count(name))
                << form << ": " << name.toStdString() << " has no description";
}

TEST_F(AccessibilityTest, TheStartupFocusButtonAndTheMessagesAreNamedForWhatTheyAre)
{
    // Where no caption stands on the control, its name is what a screen reader says of it.
    const std::pair<QWidget*, const char*> cases[] = {
        {Child<QPushButton>(mainWindow, "startupFocusButton"), "Belvarin"},
        {Child<QPlainTextEdit>(editor, "messageEdit"), "Message"},
        {Child<QDateEdit>(editor, "dateEdit"), "Alarm date"},
        {Child<QTimeEdit>(editor, "timeEdit"), "Alarm time"},
        {Child<QPlainTextEdit>(alarmWindow, "messageText"), "Message"},
        {Child<QCheckBox>(editor, "volumeCustomize"), "Volume as in Customize"},
        {Child<QToolButton>(editor->customDialog, "day0"), "Monday"},
    };
    for (const auto& [control, name] : cases) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
        ASSERT_TRUE(face);
        EXPECT_EQ(face->text(QAccessible::Name), name) << NameOf(control).toStdString();
    }
}

TEST(AlarmListWords, ARowReadsAsTitleDateTimeRepeatAndItsCellsAreDescribedByIt)
{
    AlarmRowModel rows;
    rows.SetFormats(kDottedFormats);
    rows.Append({"Tea`Kettle on`05.01.2027`07:00:00`0", "Call`Mum`06.01.2027`18:30:00`1"});
    const QString first = "Tea, 05.01.2027 07:00:00, Daily";
    EXPECT_EQ(rows.data(rows.index(0, 0), Qt::AccessibleTextRole).toString(), first);
    EXPECT_EQ(rows.data(rows.index(0, 0), Qt::AccessibleDescriptionRole).toString(), "Kettle on");
    EXPECT_EQ(rows.data(rows.index(1, 0), Qt::AccessibleTextRole).toString(),
              "Call, 06.01.2027 18:30:00, Weekly");
    for (int column = 1; column < 5; ++column) {
        EXPECT_FALSE(rows.data(rows.index(0, column), Qt::AccessibleTextRole).isValid())
            << "column " << column << " keeps the text it shows";
        EXPECT_EQ(rows.data(rows.index(0, column), Qt::AccessibleDescriptionRole).toString(), first);
    }
}

// The events it sends as it shows reach a bridge only while one is active: the end-to-end case
// e2e.a11y-* hears them on an accessibility bus.
TEST_F(AccessibilityTest, TheAlarmWindowIsAnAlertNamedByItsTitleAndDescribedByItsMessage)
{
    mainWindow->table.AppendAlarm("Tea", "Kettle on", "24.12.2026", "09:00:01", "2", "0");
    mainWindow->table.AppendAlarm("Call", "Mum", "24.12.2026", "09:00:01", "2", "0");
    clock->AdvanceSeconds(1);
    program->heartbeat().CheckAlarms();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(alarmWindow));
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(alarmWindow);
    ASSERT_TRUE(face);
    EXPECT_EQ(face->role(), QAccessible::AlertMessage);
    EXPECT_EQ(face->text(QAccessible::Name), "Tea") << "a screen reader reads its title";
    EXPECT_EQ(face->text(QAccessible::Description), "Kettle on") << "and its message";
    QAccessibleInterface* message =
        QAccessible::queryAccessibleInterface(Child<QPlainTextEdit>(alarmWindow, "messageText"));
    ASSERT_TRUE(message && message->textInterface());
    EXPECT_EQ(message->textInterface()->text(0, message->textInterface()->characterCount()), "Kettle on")
        << "the message is text in the tree";

    QTest::mouseClick(Child<QPushButton>(alarmWindow, "stopButton"), Qt::LeftButton);
    ASSERT_TRUE(alarmWindow->isVisible());
    EXPECT_EQ(face->text(QAccessible::Name), "Call") << "the next alarm in the window that stays";
    EXPECT_EQ(face->text(QAccessible::Description), "Mum");
}

} // namespace
} // namespace belvarin::test
