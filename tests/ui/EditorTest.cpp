#include "alarms/AlarmDatabase.h"
#include "alarms/AlarmTable.h"
#include "support/FormsFixture.h"
#include "timekeeping/Scheduler.h"
#include "ui/AlarmListView.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui_Unit2.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace belvarin::test {
namespace {

class EditorTest : public FormsFixture
{
protected:
    void SetUp() override
    {
        FormsFixture::SetUp();
        CreateForms();
        Form1->FormActivate();
    }
    // Opens the editor as "Add alarm" does, without its modal loop.
    void OpenAdd()
    {
        Form2->title->clear();
        Form2->show();
    }
    void OpenModify(int row)
    {
        Form1->ListView->SelectRow(row);
        Form2->PrepareModify(Form1->table, row);
        Form2->show();
    }
    // OK, clicked as the user does.
    static void PressOk() { QTest::mouseClick(Form2->ui->glBitBtn1, Qt::LeftButton); }
    void Fill(const QString& title, const QString& message, QDate date, QTime time)
    {
        Form2->title->setText(title);
        Form2->msj_body->setPlainText(message);
        Form2->data->setDate(date);
        Form2->ora->setTime(time);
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
    EXPECT_EQ(Form2->windowTitle(), "Add alarm");
    EXPECT_EQ(Form2->size(), QSize(423, 311));
    EXPECT_EQ(Form2->title->maxLength(), 30);
    EXPECT_EQ(Form2->ui->titleLabel->text(), "Alarm title: ");
    EXPECT_EQ(Form2->ui->del_ch->title(), "Periodicity * ");
    EXPECT_EQ(Form2->ItemIndex(), 0);
    EXPECT_FALSE(Form2->ui->glBitBtn1->isDefault());
    EXPECT_FALSE(Form2->ui->glBitBtn1->autoDefault());
    EXPECT_EQ(Form2->ui->Label4->text(),
              "* - Select the periodicity of the action. If you choose \"Daily\",  the action will be "
              "repetead daily, "
              "at the same hour, until you delete the action; if you choose \"Weekly \" the action will be "
              "repeated "
              "weekly and if you choose \"Delete after execute\", the alarm will be deleted after execute.");
    OpenAdd();
    EXPECT_EQ(Form2->EditMode, 0);
    EXPECT_EQ(Form2->data->date(), today);
    EXPECT_EQ(Form2->ora->time(), now);
    EXPECT_EQ(Form2->data->text(), "24.12.2026") << "shown as the table writes it";
    EXPECT_EQ(Form2->ora->text(), "09:00:00");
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
        Form2->reject();
    }
}

TEST_F(EditorTest, ChecksRunInOrderOneMessagePerPress)
{
    OpenAdd();
    PressOk(); // the picker still holds the opening time, now
    Fill("", "", today.addDays(1), now);
    PressOk();
    Form2->title->setText("t");
    PressOk();
    Form2->msj_body->setPlainText("   ");
    PressOk();
    EXPECT_EQ(Texts(), QStringList({"Ocassion passed!", "Complete the \"Alarm title\" field",
                                    "Complete the \"Message\" field"}));
    EXPECT_EQ(Form1->table.AlarmCount(), 1) << "blanks pass";
    EXPECT_FALSE(Form2->isVisible());
}

TEST_F(EditorTest, AddAppendsAlarmAndRow)
{
    OpenAdd();
    Fill("Tea", "Kettle on", today, now.addSecs(300));
    Form2->SetItemIndex(1);
    Form2->wave_ch->setChecked(true);
    PressOk();
    ASSERT_EQ(Form1->table.AlarmCount(), 1);
    const AlarmTable::Alarm a = Form1->table.AlarmAt(0);
    EXPECT_EQ(a.title, "Tea");
    EXPECT_EQ(a.date, "24.12.2026");
    EXPECT_EQ(a.time, "09:05:00");
    EXPECT_EQ(a.periodicity, "1");
    EXPECT_EQ(a.sound, "1");
    EXPECT_EQ(Form1->ListView->Rows()->RowText(0), "Tea`Kettle on`24.12.2026`09:05:00`Weekly");
    EXPECT_EQ(Form2->title->text(), "");
    EXPECT_EQ(Form2->ItemIndex(), -1) << "cleared at close";
    EXPECT_FALSE(Form2->wave_ch->isChecked());
}

TEST_F(EditorTest, ModifyFillsFromTheAlarmAndReplacesItInPlace)
{
    const std::pair<const char*, int> codes[] = {{"0", 0}, {"1", 1}, {"2", 2}, {"7", -1}};
    for (const auto& [code, index] : codes)
        Form1->table.AppendAlarm(std::string("c") + code, "m", "30.12.2026", "18:30:15", code,
                                 code[0] == '1' ? "1" : "0");
    Form1->table.RebuildRows(*Form1->ListView);
    for (int row = 0; row < 4; ++row) {
        OpenModify(row);
        EXPECT_EQ(Form2->EditMode, 1);
        EXPECT_EQ(Form2->title->text(), QString("c") + codes[row].first);
        EXPECT_EQ(Form2->data->date(), QDate(2026, 12, 30));
        EXPECT_EQ(Form2->ora->time(), QTime(18, 30, 15));
        EXPECT_EQ(Form2->ItemIndex(), codes[row].second) << codes[row].first;
        EXPECT_EQ(Form2->wave_ch->isChecked(), row == 1);
        Form2->reject();
    }
    OpenModify(3);
    Form2->title->setText("renamed");
    PressOk();
    EXPECT_EQ(Form1->table.AlarmCount(), 4);
    EXPECT_EQ(Form1->table.titluri()[3], "renamed");
    EXPECT_EQ(Form1->table.del()[3], "7") << "no choice keeps the code";
    EXPECT_EQ(Form1->ListView->Rows()->RowText(3), "renamed`m`30.12.2026`18:30:15`");
    EXPECT_EQ(Form1->ListView->SelectedIndex(), 3);

    OpenModify(0);
    Form2->title->clear();
    PressOk();
    EXPECT_EQ(Texts().back(), "Complete the \"Alarm title\" field");
    EXPECT_EQ(Form1->table.titluri()[0], "c0");
    Form2->reject();
}

TEST_F(EditorTest, ModifyKeepsItsTargetWhenAnAlarmFiresMeanwhile)
{
    Form1->table.AppendAlarm("fires now", "m", "24.12.2026", "09:00:01", "2", "0");
    Form1->table.AppendAlarm("edited", "m", "30.12.2026", "10:00:00", "0", "0");
    Form1->table.RebuildRows(*Form1->ListView);
    OpenModify(1);
    clock->AdvanceSeconds(1);
    Form1->Timer2Timer(); // once the alarm window is on screen: removes the first alarm
    ASSERT_TRUE(WaitFor([] { return Form1->table.AlarmCount() == 1; }));
    EXPECT_EQ(Form1->ListView->SelectedIndex(), -1);
    Form2->msj_body->setPlainText("changed");
    PressOk();
    ASSERT_EQ(Form1->table.AlarmCount(), 1);
    EXPECT_EQ(Form1->table.lista_mesaj()[0], "changed");

    // The opened alarm removed meanwhile: the edit is kept as a new alarm.
    Form1->table.AppendAlarm("gone soon", "m", "30.12.2026", "10:00:00", "0", "0");
    Form1->table.RebuildRows(*Form1->ListView);
    OpenModify(1);
    Form1->table.RemoveAlarm(1);
    Form1->table.RebuildRows(*Form1->ListView);
    PressOk();
    EXPECT_EQ(Form1->table.titluri(), (std::vector<std::string>{"edited", "gone soon"}));
}

TEST_F(EditorTest, ModeIsSettledOncePerOpening)
{
    OpenAdd();
    Form2->title->setText("typing");
    Form2->data->setDate(today.addDays(3));
    Form2->activateWindow(); // the focus coming back, as after an alarm window
    QApplication::processEvents();
    EXPECT_EQ(Form2->EditMode, 0);
    EXPECT_EQ(Form2->data->date(), today.addDays(3));
    Form2->reject();
}

TEST_F(EditorTest, LimitsHoldForPastedText)
{
    OpenAdd();
    Form2->title->insert(QString(50, u'x'));
    EXPECT_EQ(Form2->title->text().size(), 30);
    Form2->msj_body->setPlainText("start end");
    QTextCursor c = Form2->msj_body->textCursor();
    c.setPosition(6);
    Form2->msj_body->setTextCursor(c);
    Form2->msj_body->insertPlainText(QString(300, u'y'));
    const QString text = Form2->msj_body->toPlainText();
    EXPECT_EQ(text.size(), 230);
    EXPECT_TRUE(text.startsWith("start "));
    EXPECT_TRUE(text.endsWith("end")) << "what was there stays";
    Form2->reject();
}

TEST_F(EditorTest, LineBreaksInTheMessageSurviveTheFile)
{
    OpenAdd();
    Fill("Lines", "first\nsecond\n\nfourth", today.addDays(1), now);
    PressOk();
    EXPECT_EQ(Form1->table.lista_mesaj()[0], "first\vsecond\v\vfourth");
    SaveAlarmDatabase(Form1->table, folder.Path());
    AlarmTable loaded;
    FakeDatabaseHost host;
    ASSERT_EQ(LoadAlarmDatabase(loaded, folder.Path(), nullptr, host), LoadResult::Loaded);
    ASSERT_EQ(loaded.AlarmCount(), 1);
    Form1->table = loaded;
    Form1->table.RebuildRows(*Form1->ListView);
    OpenModify(0);
    EXPECT_EQ(Form2->msj_body->toPlainText(), "first\nsecond\n\nfourth");
    Form2->reject();
}

TEST_F(EditorTest, ModifyOfHugeFieldsOpensWithinTheLimits)
{
    Form1->table.AppendAlarm(std::string(50 << 20, 'T'), std::string(20 << 20, 'm'), "25.12.2026", "10:00:00",
                             "0", "0");
    OpenModify(0);
    EXPECT_EQ(Form2->title->text(), QString(30, u'T'));
    EXPECT_EQ(Form2->msj_body->toPlainText(), QString(230, u'm'));
    Form2->reject();
}

TEST_F(EditorTest, ModifyWithAnUnreadableDateRaisesAndDoesNotOpen)
{
    Form1->table.AppendAlarm("bad", "m", "someday", "10:00:00", "0", "0");
    Form1->table.RebuildRows(*Form1->ListView);
    Form1->ListView->SelectRow(0);
    EXPECT_THROW(Form1->ModifyExecute(), std::exception);
    EXPECT_FALSE(Form2->isVisible());
    EXPECT_EQ(Form2->title->text(), "bad") << "fields filled before the failing step keep their values";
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
        Form1->FormActivate();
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
    EXPECT_EQ(Form1->table.AlarmCount(), 1) << "the change is still made";

    OpenAdd();
    Fill("Coffee", "Beans", today, now.addSecs(600));
    PressOk();
    Form1->ListView->SelectRow(0);
    Form1->DeleteExecute();
    EXPECT_EQ(messages.size(), 1u) << "said once";
    EXPECT_EQ(Form1->table.titluri(), std::vector<std::string>{"Coffee"});
}

} // namespace
} // namespace belvarin::test
