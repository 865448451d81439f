// The editor's "More options": folded as the editor always was, each option "As in Customize"
// until set, stored with the alarm on add and modify, refused with words naming the option, and a
// Test that plays the alarm's own sound.
#include "alarms/table/AlarmOptions.h"
#include "alarms/table/AlarmTable.h"
#include "alarms/time/TextFormats.h"
#include "alarms/time/ZoneTime.h"
#include "app/Heartbeat.h"
#include "settings/Settings.h"
#include "support/FormsFixture.h"
#include "support/Widgets.h"
#include "ui/AlarmEditor.h"
#include "ui/AlarmListView.h"
#include "ui/AlarmOptionsSection.h"
#include "ui/AlarmWindow.h"
#include "ui/MainWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimeEdit>
#include <QToolButton>

namespace belvarin::test {
namespace {

class EditorOptionsTest : public FormsFixture
{
protected:
    void SetUp() override
    {
        FormsFixture::SetUp();
        CreateForms();
        mainWindow->Activated();
        WriteBytes(folder / "bell.wav", "RIFF");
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
    void PressOk() { QTest::mouseClick(Child<QPushButton>(editor, "okButton"), Qt::LeftButton); }
    void FillPlain()
    {
        editor->titleEdit->setText("Tea");
        editor->messageEdit->setPlainText("Kettle");
        editor->dateEdit->setDate(QDate(2026, 12, 24));
        editor->timeEdit->setTime(QTime(9, 5));
    }
    void Unfold()
    {
        QTest::mouseClick(editor->moreOptionsButton, Qt::LeftButton);
        ASSERT_TRUE(section().isVisible());
    }
    AlarmOptionsSection& section() { return *editor->moreOptions; }
    std::string Bell() const { return (folder / "bell.wav").string(); }
};

TEST_F(EditorOptionsTest, FoldedTheEditorIsAsItWasAndUnfoldedEachOptionStartsAsInCustomize)
{
    OpenAdd();
    EXPECT_EQ(editor->size(), QSize(423, 311 + 26)) << "folded, the size of before";
    QToolButton* toggle = editor->moreOptionsButton;
    EXPECT_EQ(toggle->text(), "More options");
    EXPECT_FALSE(toggle->isChecked());
    EXPECT_FALSE(section().isVisible());
    const QRect ok = Child<QPushButton>(editor, "okButton")->geometry();
    EXPECT_EQ(toggle->y(), ok.y());
    EXPECT_LE(toggle->geometry().right(), ok.left()) << "beside OK, over nothing";
    EXPECT_GE(toggle->width(), toggle->sizeHint().width()) << "its caption fits";

    Unfold();
    EXPECT_EQ(toggle->text(), "Fewer options") << "it says what the next click does";
    EXPECT_EQ(editor->width(), 423);
    EXPECT_GT(editor->height(), 311 + 26);
    EXPECT_EQ(section().geometry().top(), 311 + 26) << "below all that was there";
    for (QCheckBox* box : {section().soundCustomize, section().volumeCustomize, section().fadeInCustomize,
                           section().ringLimitCustomize, section().snoozeCustomize}) {
        EXPECT_EQ(box->text(), "As in Customize");
        EXPECT_TRUE(box->isChecked()) << box->objectName().toStdString();
    }
    EXPECT_FALSE(section().soundFile->isEnabled());
    EXPECT_FALSE(section().volume->isEnabled());
    EXPECT_EQ(section().volume->minimum(), 0);
    EXPECT_EQ(section().volume->maximum(), 100);
    EXPECT_EQ(section().timeZone->currentIndex(), 0);
    EXPECT_EQ(section().timeZone->currentText(), "As in Customize");
    EXPECT_TRUE(section().Edited().Empty());
    // The zones, searchable by any part of their name.
    EXPECT_GE(section().timeZone->findText("America/New_York"), 1);
    QCompleter* completer = section().timeZone->completer();
    ASSERT_NE(completer, nullptr);
    EXPECT_EQ(completer->filterMode(), Qt::MatchContains);
    completer->setCompletionPrefix("new_y");
    EXPECT_EQ(completer->currentCompletion(), "America/New_York");

    section().volumeCustomize->setChecked(false);
    EXPECT_TRUE(section().volume->isEnabled());
    QTest::mouseClick(editor->moreOptionsButton, Qt::LeftButton);
    EXPECT_EQ(editor->size(), QSize(423, 311 + 26)) << "folded again";
    EXPECT_EQ(toggle->text(), "More options");
    editor->reject();
    OpenAdd();
    EXPECT_FALSE(editor->moreOptionsButton->isChecked()) << "each add starts folded";
    EXPECT_TRUE(section().Edited().Empty()) << "and with nothing set";
}

TEST_F(EditorOptionsTest, AddAndModifyStoreTheOptionsWithTheAlarm)
{
    OpenAdd();
    FillPlain();
    editor->soundCheck->setChecked(true);
    Unfold();
    section().soundCustomize->setChecked(false);
    section().soundFile->setText(QString::fromStdString(Bell()));
    section().volumeCustomize->setChecked(false);
    section().volume->setValue(30);
    section().snoozeCustomize->setChecked(false);
    section().snooze->setValue(7);
    section().timeZone->setEditText("America/New_York");
    PressOk();
    ASSERT_EQ(mainWindow->table.AlarmCount(), 1);
    AlarmOptions want;
    want.soundFile = Bell();
    want.volumePercent = 30;
    want.snoozeMinutes = 7;
    want.timeZone = "America/New_York";
    EXPECT_EQ(AlarmOptionsAt(mainWindow->table, 0), want);
    EXPECT_EQ(player->prepared.back(), Bell()) << "decoded ahead of its alarm";
    EXPECT_TRUE(mainWindow->table.PlaysSound(0));
    EXPECT_EQ(mainWindow->table.AlarmAt(0).title, "Tea");
    // The time typed is on the chosen zone's clock; the file holds the local time of that instant.
    const WallSecond local =
        LocalWallOfZone(MakeWallSecond(DayNumber(2026, 12, 24), 9 * 3600 + 5 * 60), "America/New_York");
    const std::string storedTime = TimeText(SecondOfDay(local), mainWindow->table.Formats());
    EXPECT_EQ(mainWindow->table.AlarmAt(0).time, storedTime);

    // A modify opens unfolded on an alarm with options, and shows them.
    OpenModify(0);
    EXPECT_TRUE(editor->moreOptionsButton->isChecked());
    EXPECT_FALSE(section().soundCustomize->isChecked());
    EXPECT_EQ(section().soundFile->text().toStdString(), Bell());
    EXPECT_EQ(section().volume->value(), 30);
    EXPECT_TRUE(section().fadeInCustomize->isChecked());
    EXPECT_EQ(section().timeZone->currentText(), "America/New_York");
    // Only the options change: the alarm is replaced in place, the rest kept.
    section().volume->setValue(60);
    section().snoozeCustomize->setChecked(true);
    PressOk();
    ASSERT_EQ(mainWindow->table.AlarmCount(), 1);
    want.volumePercent = 60;
    want.snoozeMinutes.reset();
    EXPECT_EQ(AlarmOptionsAt(mainWindow->table, 0), want);
    EXPECT_EQ(mainWindow->table.AlarmAt(0).time, storedTime);

    // Back to "As in Customize" everywhere: the bytes of an alarm without options.
    OpenModify(0);
    section().soundCustomize->setChecked(true);
    section().volumeCustomize->setChecked(true);
    section().timeZone->setCurrentIndex(0);
    PressOk();
    EXPECT_EQ(mainWindow->table.AlarmAt(0).sound, "1");
}

// A modify keeps what it did not show as changed: a stored volume past what the control shows, and
// a sound file gone since it was chosen, are not held to the rules again nor changed.
TEST_F(EditorOptionsTest, AModifyKeepsTheOptionsItDidNotShowAsChanged)
{
    mainWindow->table.AppendAlarm("Tea", "m", "30.12.2026", "09:00:00", "0", "1");
    AlarmOptions stored;
    stored.soundFile = (folder / "gone since.wav").string();
    stored.volumePercent = 150;
    stored.ringLimitMinutes = 3;
    stored.syncId = "f00d-1"; // no control shows it; a modify must not cut the alarm off its calendar
    SetAlarmOptions(mainWindow->table, 0, stored);
    const std::string field = mainWindow->table.AlarmAt(0).sound;
    const std::uint64_t revision = mainWindow->table.Revision();
    OpenModify(0);
    EXPECT_EQ(section().volume->value(), 100) << "shown as far as the control goes";
    PressOk();
    EXPECT_TRUE(messages.empty()) << messages[0].text.toStdString();
    EXPECT_EQ(mainWindow->table.AlarmAt(0).sound, field);
    EXPECT_EQ(mainWindow->table.Revision(), revision) << "nothing changed, nothing to save";

    OpenModify(0);
    editor->titleEdit->setText("Green tea");
    section().fadeInCustomize->setChecked(false);
    section().fadeIn->setValue(20);
    PressOk();
    ASSERT_TRUE(messages.empty());
    AlarmOptions want = stored;
    want.fadeInSeconds = 20;
    EXPECT_EQ(AlarmOptionsAt(mainWindow->table, 0), want);
    EXPECT_EQ(mainWindow->table.AlarmAt(0).title, "Green tea");
}

TEST_F(EditorOptionsTest, RefusalsNameTheOptionAndStoreNothing)
{
    std::filesystem::create_directory(folder / "a folder");
    const struct
    {
        const char* what;
        std::function<void(AlarmOptionsSection&)> set;
        std::string words;
    } cases[] = {
        {"a file that does not exist",
         [this](AlarmOptionsSection& s) {
             s.soundCustomize->setChecked(false);
             s.soundFile->setText(QString::fromStdString((folder / "missing.ogg").string()));
         },
         "Sound file: \"" + (folder / "missing.ogg").string() + "\" does not exist or cannot be read."},
        {"a folder",
         [this](AlarmOptionsSection& s) {
             s.soundCustomize->setChecked(false);
             s.soundFile->setText(QString::fromStdString((folder / "a folder").string()));
         },
         "Sound file: \"" + (folder / "a folder").string() + "\" does not exist or cannot be read."},
        {"an empty path", [](AlarmOptionsSection& s) { s.soundCustomize->setChecked(false); },
         "Sound file: \"\" does not exist or cannot be read."},
        {"an unknown zone", [](AlarmOptionsSection& s) { s.timeZone->setEditText("Mars/Olympus_Mons"); },
         "Time zone: \"Mars/Olympus_Mons\" is not a time zone this computer knows."},
    };
    for (const auto& c : cases) {
        messages.clear();
        OpenAdd();
        FillPlain();
        editor->moreOptionsButton->setChecked(false);
        c.set(section());
        PressOk();
        ASSERT_EQ(messages.size(), 1u) << c.what;
        EXPECT_EQ(messages[0].text.toStdString(), c.words) << c.what;
        EXPECT_EQ(messages[0].icon, QMessageBox::Warning);
        EXPECT_EQ(mainWindow->table.AlarmCount(), 0) << c.what;
        EXPECT_TRUE(editor->isVisible()) << c.what;
        EXPECT_TRUE(section().isVisible()) << "the refused option is shown: " << c.what;
        editor->reject();
    }
    // A volume the control cannot show is refused by the same rule.
    AlarmOptions loud;
    loud.volumePercent = 101;
    EXPECT_EQ(section().Refusal(loud, {}).value_or(QString()).toStdString(),
              "Volume: 101 is not between 0 and 100.");
    loud.volumePercent = -1;
    EXPECT_TRUE(section().Refusal(loud, {}));
    loud.volumePercent = 100;
    EXPECT_FALSE(section().Refusal(loud, {}));
}

// Test plays the alarm's own file with its volume and fade through the alarm's player, for the
// test's length, and says a failure of it as Customize's Test does.
TEST_F(EditorOptionsTest, TestPlaysTheAlarmsOwnSound)
{
    OpenAdd();
    Unfold();
    section().soundCustomize->setChecked(false);
    section().soundFile->setText(QString::fromStdString(Bell()));
    section().volumeCustomize->setChecked(false);
    section().volume->setValue(40);
    section().fadeInCustomize->setChecked(false);
    section().fadeIn->setValue(3);
    section().ringLimitCustomize->setChecked(false);
    section().ringLimit->setValue(30);
    QTest::mouseClick(section().testButton, Qt::LeftButton);
    ASSERT_EQ(player->plays, 1);
    EXPECT_EQ(player->played.file, Bell());
    EXPECT_EQ(player->played.volume, 40);
    EXPECT_EQ(player->played.fadeInSeconds, 3);
    EXPECT_EQ(player->played.stopAfterSeconds, 5) << "the test's length, as Customize's";
    player->Trouble({SoundTrouble::FileFailed, "bell.wav", {SoundProblem::NotDecodable, {}}});
    EXPECT_TRUE(section().testResult->text().contains("bell.wav"))
        << section().testResult->text().toStdString();
    editor->reject();
    EXPECT_FALSE(player->playing) << "the test ends with the editor";

    // Left as in Customize, Test plays Customize's sound.
    OpenAdd();
    QTest::mouseClick(section().testButton, Qt::LeftButton);
    EXPECT_EQ(player->played.file, SoundChoiceOf(program->preferences()).file);
    EXPECT_EQ(player->played.volume, SoundChoiceOf(program->preferences()).volume);
    editor->reject();
}

} // namespace
} // namespace belvarin::test
