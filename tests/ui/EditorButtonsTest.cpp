// The editor's buttons and its "Custom…" choice from the keyboard and the mouse: Cancel, Enter on
// "Custom…", the rule's words beside it, OK's focus frame; and the repeat dialog's chosen weekdays
// in a light and a dark palette (run at QT_SCALE_FACTOR=2 as well).
#include "alarms/table/AlarmTable.h"
#include "alarms/time/Calendar.h"
#include "support/FormsFixture.h"
#include "support/Widgets.h"
#include "ui/AlarmEditor.h"
#include "ui/AlarmListView.h"
#include "ui/DayDate.h"
#include "ui/MainWindow.h"
#include "ui/RepeatRuleDialog.h"

#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <functional>
#include <memory>

namespace belvarin::test {
namespace {

class EditorButtonsTest : public FormsFixture
{
protected:
    void SetUp() override
    {
        FormsFixture::SetUp();
        CreateForms();
        mainWindow->Activated();
    }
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
    void FillAhead(const QString& title)
    {
        editor->titleEdit->setText(title);
        editor->messageEdit->setPlainText("m");
        editor->dateEdit->setDate(QDate(2026, 12, 28));
        editor->timeEdit->setTime(QTime(7, 0));
    }
    // Chooses "Custom…" with a click, accepting the rule dialog with `pick` applied.
    void ChooseRule(const std::function<void(RepeatRuleDialog*)>& pick)
    {
        RepeatRuleDialog* dialog = editor->customDialog;
        QTimer::singleShot(0, dialog, [dialog, pick] {
            pick(dialog);
            dialog->accept();
        });
        editor->customRadio->click();
    }
    // Presses `key` on "Custom…"; true when the rule dialog opened (it is closed again at once).
    bool KeyOnCustomOpensTheDialog(Qt::Key key)
    {
        bool opened = false;
        QTimer::singleShot(0, editor->customDialog, [&] {
            opened = editor->customDialog->isVisible();
            if (opened)
                editor->customDialog->reject();
        });
        editor->customRadio->setFocus();
        QTest::keyClick(editor->customRadio, key);
        QCoreApplication::processEvents(); // the check above runs either way
        return opened;
    }
};

TEST_F(EditorButtonsTest, CancelClosesAndStoresNothing)
{
    mainWindow->table.AppendAlarm("Kept", "as it was", "30.12.2026", "10:00:00", "1", "0");
    mainWindow->table.RebuildRows(*mainWindow->alarmList);
    const std::uint64_t revision = mainWindow->table.Revision();
    auto* cancel = Child<QPushButton>(editor, "cancelButton");

    OpenAdd();
    FillAhead("New");
    QTest::mouseClick(cancel, Qt::LeftButton);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(mainWindow->table.AlarmCount(), 1);

    OpenModify(0);
    editor->messageEdit->setPlainText("changed");
    editor->SetPeriodicityIndex(2);
    editor->soundCheck->setChecked(true);
    cancel->setFocus();
    QTest::keyClick(cancel, Qt::Key_Space);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(mainWindow->table.messages(), std::vector<std::string>{"as it was"});
    EXPECT_EQ(mainWindow->table.periodicities(), std::vector<std::string>{"1"});
    EXPECT_EQ(mainWindow->table.Revision(), revision) << "nothing stored, nothing to save";
    EXPECT_EQ(editor->PeriodicityIndex(), -1) << "closed as Esc closes it";
    EXPECT_FALSE(editor->soundCheck->isChecked());
    EXPECT_TRUE(messages.empty());
    EXPECT_FALSE(cancel->isDefault());
    EXPECT_TRUE(Child<QPushButton>(editor, "okButton")->isDefault());
}

TEST_F(EditorButtonsTest, EnterOnCustomSavesSpaceAndClickOpenTheRuleDialog)
{
    OpenAdd();
    FillAhead("Up");
    ChooseRule([](RepeatRuleDialog* d) {
        d->unitCombo->setCurrentIndex(1);
        d->weekdaysButton->click();
    });
    ASSERT_EQ(editor->PeriodicityIndex(), AlarmEditor::kCustom);
    EXPECT_TRUE(KeyOnCustomOpensTheDialog(Qt::Key_Space)) << "Space opens the dialog as a click does";
    ASSERT_TRUE(editor->isVisible());

    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        const int before = mainWindow->table.AlarmCount();
        if (!editor->isVisible()) {
            OpenAdd();
            FillAhead("Again");
            ChooseRule([](RepeatRuleDialog* d) {
                d->unitCombo->setCurrentIndex(2);
                d->lastDayRadio->setChecked(true);
            });
        }
        EXPECT_FALSE(KeyOnCustomOpensTheDialog(key)) << key;
        EXPECT_FALSE(editor->isVisible()) << key;
        EXPECT_EQ(mainWindow->table.AlarmCount(), before + 1) << key;
    }
    EXPECT_EQ(mainWindow->table.periodicities()[0], "RRULE:FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR");
    EXPECT_EQ(mainWindow->table.periodicities()[1], "RRULE:FREQ=MONTHLY;BYMONTHDAY=-1");
    EXPECT_TRUE(messages.empty());
}

TEST_F(EditorButtonsTest, TheChosenRulesWordsStandBesideCustomElidedToFit)
{
    mainWindow->table.AppendAlarm("Short", "m", "28.12.2026", "09:00:00", "RRULE:FREQ=DAILY;INTERVAL=2", "0");
    mainWindow->table.AppendAlarm("Long", "m", "31.12.2026", "09:00:00",
                                  "off:RRULE:FREQ=WEEKLY;INTERVAL=3;BYDAY=SA,SU;UNTIL=20271231", "0");
    mainWindow->table.AppendAlarm("Plain", "m", "31.12.2026", "09:00:00", "1", "0");
    mainWindow->table.RebuildRows(*mainWindow->alarmList);
    auto* words = Child<QLabel>(editor, "customWords");
    const auto besideCustom = [&] {
        const QRect radio = editor->customRadio->geometry();
        const QRect shown = words->geometry();
        EXPECT_EQ(words->parentWidget(), editor->customRadio->parentWidget());
        EXPECT_GE(shown.left(), radio.left() + editor->customRadio->sizeHint().width() - 2)
            << "after the caption, not over it";
        EXPECT_LE(shown.right(), words->parentWidget()->contentsRect().right());
        EXPECT_TRUE(shown.intersects(QRect(0, radio.top(), 10000, radio.height()))) << "on its row";
        EXPECT_LE(words->fontMetrics().horizontalAdvance(words->text()), shown.width()) << "fits";
    };

    struct Case
    {
        int row;
        QString full;
        bool elided;
    };
    const Case cases[] = {
        {0, "Every 2 days", false},
        {1, "Every 3 weeks on weekends until 2027-12-31 (off)", true},
    };
    for (const Case& c : cases) {
        OpenModify(c.row);
        ASSERT_EQ(editor->PeriodicityIndex(), AlarmEditor::kCustom);
        EXPECT_TRUE(words->isVisible()) << c.row;
        EXPECT_EQ(words->toolTip(), c.full);
        EXPECT_EQ(words->text().endsWith(QChar(0x2026)), c.elided) << words->text().toStdString();
        EXPECT_TRUE(c.full.startsWith(words->text().chopped(c.elided ? 1 : 0)))
            << words->text().toStdString();
        besideCustom();
        editor->reject();
    }

    OpenModify(2);
    EXPECT_TRUE(words->text().isEmpty()) << "no rule, no words";
    editor->reject();
    OpenAdd();
    EXPECT_TRUE(words->text().isEmpty());
    ChooseRule([](RepeatRuleDialog* d) {
        d->unitCombo->setCurrentIndex(1);
        d->weekendsButton->click();
    });
    EXPECT_EQ(words->toolTip(), "Weekends");
    EXPECT_EQ(words->text(), "Weekends");
    besideCustom();
    editor->SetPeriodicityIndex(0);
    EXPECT_TRUE(words->text().isEmpty()) << "only while \"Custom…\" is chosen";
}

// Paints a button into an image as it is on screen at this moment.
QImage Shot(QWidget* w)
{
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST_F(EditorButtonsTest, TabToOkShowsItsFocusInEachStyle)
{
    auto* ok = Child<QPushButton>(editor, "okButton");
    for (const char* styleName : {"Fusion", "Windows"}) {
        std::unique_ptr<QStyle> style(QStyleFactory::create(styleName));
        ASSERT_TRUE(style) << styleName;
        ok->setStyle(style.get());
        OpenAdd();
        editor->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(editor));
        const QImage unfocused = Shot(ok);
        for (int i = 0; i < 30 && !ok->hasFocus(); ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_TRUE(ok->hasFocus()) << styleName;
        QStyleOptionButton option;
        option.initFrom(ok);
        EXPECT_TRUE(option.state & QStyle::State_HasFocus);
        EXPECT_TRUE(option.state & QStyle::State_KeyboardFocusChange);
        const QImage focused = Shot(ok);
        ASSERT_EQ(focused.size(), unfocused.size());
        int changed = 0;
        for (int y = 0; y < focused.height(); ++y)
            for (int x = 0; x < focused.width(); ++x) {
                const QColor a = focused.pixelColor(x, y), b = unfocused.pixelColor(x, y);
                if (std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                        std::abs(a.blue() - b.blue()) >
                    60)
                    ++changed;
            }
        // A frame along the button's edges, not a pixel or two.
        EXPECT_GE(changed, focused.width() + focused.height()) << styleName << ": the focus shows no frame";
        QTest::keyClick(ok, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), Child<QPushButton>(editor, "cancelButton"))
            << "Cancel after OK";
        editor->reject();
        ok->setStyle(nullptr);
    }
}

// A chosen weekday differs plainly from the others in a light and a dark palette, in each style.
class RepeatDialogPaletteTest : public FormsFixture
{
protected:
    void SetUp() override
    {
        m_light = QApplication::palette();
        FormsFixture::SetUp();
        CreateForms();
    }
    void TearDown() override
    {
        FormsFixture::TearDown();
        QApplication::setPalette(m_light);
    }
    QPalette m_light;
};

QColor Average(const QImage& image)
{
    double r = 0, g = 0, b = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            r += c.redF();
            g += c.greenF();
            b += c.blueF();
        }
    const double n = std::max(1, image.width() * image.height());
    return QColor::fromRgbF(float(r / n), float(g / n), float(b / n));
}

TEST_F(RepeatDialogPaletteTest, AChosenWeekdayIsPlainAtAGlance)
{
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(53, 53, 53));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(35, 35, 35));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Button, QColor(53, 53, 53));
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    const std::pair<const char*, QPalette> palettes[] = {{"light", m_light}, {"dark", dark}};
    RepeatRule rule;
    rule.frequency = Frequency::Weekly;
    rule.weekdays = {0, 2};
    for (const auto& [paletteName, palette] : palettes) {
        QApplication::setPalette(palette);
        RepeatRuleDialog shown(mainWindow->table.Formats());
        RepeatRuleDialog* dialog = &shown;
        for (const char* styleName : {"Fusion", "Windows"}) {
            std::unique_ptr<QStyle> style(QStyleFactory::create(styleName));
            ASSERT_TRUE(style) << styleName;
            for (QToolButton* b : dialog->dayButtons)
                b->setStyle(style.get());
            dialog->SetRule(rule, MakeWallSecond(DayOfDate(QDate(2026, 12, 28)), 7 * 3600));
            dialog->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
            ASSERT_TRUE(dialog->dayButtons[0]->isChecked());
            ASSERT_FALSE(dialog->dayButtons[1]->isChecked());
            const QColor chosen = Average(Shot(dialog->dayButtons[0]));
            const QColor other = Average(Shot(dialog->dayButtons[1]));
            const double distance = std::hypot(chosen.red() - other.red(), chosen.green() - other.green(),
                                               chosen.blue() - other.blue());
            EXPECT_GE(distance, 40) << paletteName << ", " << styleName << ": chosen "
                                    << chosen.name().toStdString() << " against "
                                    << other.name().toStdString();
            dialog->hide();
            for (QToolButton* b : dialog->dayButtons)
                b->setStyle(nullptr);
        }
    }
}

} // namespace
} // namespace belvarin::test
