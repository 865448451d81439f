// The spoken message and the flashing window: Customize's two boxes and the editor's control, the
// alarm window speaking through the voice it is given (and saying so when there is no engine), and
// flashing while a working sound plays when Customize asks for it.
#include "alarms/speech/SpokenMessage.h"
#include "alarms/table/AlarmOptions.h"
#include "app/Heartbeat.h"
#include "settings/Settings.h"
#include "support/FormsFixture.h"
#include "support/Widgets.h"
#include "ui/AlarmEditor.h"
#include "ui/AlarmListView.h"
#include "ui/AlarmOptionsSection.h"
#include "ui/AlarmWindow.h"
#include "ui/CustomizeDialog.h"
#include "ui/MainWindow.h"
#include "ui/SoundGroup.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace belvarin::test {
namespace {

class SpeechFlashTest : public FormsFixture
{
protected:
    void SetUp() override
    {
        FormsFixture::SetUp();
        CreateForms();
        mainWindow->Activated();
    }
    // An alarm comes due and is shown; `sound` is its field ("1", "0", with options).
    void Fire(const std::string& sound, const char* title = "Tea", const char* message = "Leaves\vout")
    {
        const std::string second =
            QStringLiteral("09:00:%1").arg(++m_fired, 2, 10, QLatin1Char('0')).toStdString();
        mainWindow->table.AppendAlarm(title, message, "24.12.2026", second, "2", sound);
        mainWindow->table.RebuildRows(*mainWindow->alarmList);
        clock->AdvanceSeconds(1);
        program->heartbeat().CheckAlarms();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(alarmWindow));
    }
    static std::string Field(bool plays, std::optional<bool> speak)
    {
        AlarmOptions o;
        o.speak = speak;
        return SoundFieldWith(plays, o);
    }
    QLabel* Line() const { return alarmWindow->findChild<QLabel*>("soundLine"); }
    Preferences& preferences() { return program->preferences(); }

private:
    int m_fired = 0;
};

TEST_F(SpeechFlashTest, CustomizesBoxesStartOffAndSetTheirPreferences)
{
    QCheckBox* flash = customize->flashAlarmWindow;
    QCheckBox* speak = customize->soundGroup->speakMessage;
    ASSERT_EQ(flash, Child<QCheckBox>(customize, "flashAlarmWindowCheck"));
    ASSERT_EQ(speak, Child<QCheckBox>(customize, "speak_message"));
    EXPECT_EQ(flash->text(), "Flash the alarm window");
    EXPECT_EQ(speak->text(), "Speak the message");
    EXPECT_TRUE(Child<QWidget>(customize, "alarmWindowBox")->isAncestorOf(flash));
    EXPECT_TRUE(customize->soundGroup->isAncestorOf(speak));
    const struct
    {
        QCheckBox* box;
        Preference key;
    } boxes[] = {{flash, Preference::flashAlarmWindow}, {speak, Preference::speakMessage}};
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.box->objectName().toStdString());
        EXPECT_FALSE(b.box->accessibleName().isEmpty());
        EXPECT_FALSE(b.box->isChecked());
        EXPECT_EQ(preferences().Integer(b.key), 0);
        b.box->click();
        EXPECT_EQ(preferences().Integer(b.key), 1);
        preferences().SetInteger(b.key, 0);
        EXPECT_FALSE(b.box->isChecked()) << "the box follows its preference";
    }
    customize->flashAlarmWindow->setChecked(true);
    customize->soundGroup->speakMessage->setChecked(true);
    mainWindow->lifecycle().Autosave();
    EXPECT_EQ(std::get<int>(store->values.at("flash_alarm_window")), 1);
    EXPECT_EQ(std::get<int>(store->values.at("speak_message")), 1);
    DestroyForms();
    CreateForms();
    mainWindow->Activated();
    EXPECT_TRUE(customize->flashAlarmWindow->isChecked()) << "after a restart";
    EXPECT_TRUE(customize->soundGroup->speakMessage->isChecked());
}

TEST_F(SpeechFlashTest, TheEditorsSpeechControlIsAsInCustomizeUntilSet)
{
    AlarmOptionsSection& section = *editor->moreOptions;
    EXPECT_EQ(section.speakCustomize->text(), "As in Customize");
    EXPECT_FALSE(section.speakCustomize->accessibleName().isEmpty());
    EXPECT_FALSE(section.speak->accessibleName().isEmpty());
    const struct
    {
        std::optional<bool> stored;
        bool customize, enabled, ticked;
    } cases[] = {{std::nullopt, true, false, false}, {true, false, true, true}, {false, false, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored ? (*c.stored ? "on" : "off") : "unset");
        AlarmOptions o;
        o.speak = c.stored;
        section.Show(o);
        EXPECT_EQ(section.speakCustomize->isChecked(), c.customize);
        EXPECT_EQ(section.speak->isEnabled(), c.enabled);
        EXPECT_EQ(section.speak->isChecked(), c.ticked);
        EXPECT_EQ(section.Edited().speak, c.stored) << "shown as stored, read back as stored";
    }
    // Set here: stored with the alarm through the editor, and shown again on a modify.
    editor->OpenForAdd();
    editor->show();
    QTest::mouseClick(editor->moreOptionsButton, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor));
    for (QWidget* control : {static_cast<QWidget*>(section.speak), static_cast<QWidget*>(section.testButton)})
        EXPECT_TRUE(editor->rect().contains(QRect(control->mapTo(editor, QPoint(0, 0)), control->size())))
            << control->objectName().toStdString() << " within the editor, the row added below the others";
    QTest::mouseClick(editor->moreOptionsButton, Qt::LeftButton);
    editor->titleEdit->setText("Tea");
    editor->messageEdit->setPlainText("Kettle");
    editor->dateEdit->setDate(QDate(2026, 12, 24));
    editor->timeEdit->setTime(QTime(9, 5));
    QTest::mouseClick(editor->moreOptionsButton, Qt::LeftButton);
    section.speakCustomize->setChecked(false);
    section.speak->setChecked(true);
    QTest::mouseClick(Child<QPushButton>(editor, "okButton"), Qt::LeftButton);
    ASSERT_TRUE(messages.empty()) << messages[0].text.toStdString();
    ASSERT_EQ(mainWindow->table.AlarmCount(), 1);
    EXPECT_EQ(AlarmOptionsAt(mainWindow->table, 0).speak, true);
    mainWindow->alarmList->SelectRow(0);
    editor->OpenForModify(mainWindow->table.IdAt(0));
    EXPECT_FALSE(section.speakCustomize->isChecked());
    EXPECT_TRUE(section.speak->isChecked());
    section.speakCustomize->setChecked(true);
    QTest::mouseClick(Child<QPushButton>(editor, "okButton"), Qt::LeftButton);
    EXPECT_EQ(AlarmOptionsAt(mainWindow->table, 0).speak, std::nullopt) << "back to as in Customize";
}

TEST_F(SpeechFlashTest, AnAlarmThatSpeaksSaysItsTitleAndMessageUntilItIsDealtWith)
{
    const struct
    {
        const char* what;
        bool customize;
        std::string sound;
        bool speaks;
    } cases[] = {
        {"Customize's default off", false, "1", false},
        {"Customize's default on", true, "1", true},
        {"its own choice before Customize's", false, Field(true, true), true},
        {"its own no before Customize's", true, Field(true, false), false},
        {"without sound: instead of it", false, Field(false, true), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        preferences().SetInteger(Preference::speakMessage, c.customize ? 1 : 0);
        speech->said.clear();
        speech->stops = 0;
        const int plays = player->plays;
        Fire(c.sound);
        EXPECT_EQ(player->plays, plays + (c.sound.front() == '1' ? 1 : 0));
        EXPECT_EQ(alarmWindow->Speaking(), c.speaks);
        EXPECT_EQ(player->lowered, c.speaks) << "the sound steps back under the voice";
        if (c.speaks) {
            ASSERT_EQ(speech->said.size(), 1u);
            EXPECT_EQ(speech->said[0].text, "Tea. Leaves. out.");
            EXPECT_EQ(speech->said[0].language, "en") << "the language of the program's texts";
        } else {
            EXPECT_TRUE(speech->said.empty());
        }
        EXPECT_FALSE(Line()->isVisible()) << "nothing went wrong";
        if (c.speaks) {
            // The pause between sayings (the voice's own tests step through it).
            speech->Tell({SpeechEvent::Kind::Finished, {}});
            EXPECT_FALSE(player->lowered) << "back to its volume between the sayings";
            EXPECT_TRUE(alarmWindow->Speaking());
        }
        alarmWindow->StopClicked();
        EXPECT_FALSE(alarmWindow->Speaking());
        EXPECT_FALSE(player->lowered);
        EXPECT_EQ(speech->stops, c.speaks ? 1 : 0);
        // The end of the saying cut short comes late: nothing more is said.
        speech->Tell({SpeechEvent::Kind::Finished, {}});
        QTest::qWait(20);
        EXPECT_EQ(speech->said.size(), c.speaks ? 1u : 0u);
    }
}

TEST_F(SpeechFlashTest, SnoozeStopsTheVoice)
{
    Fire(Field(true, true));
    ASSERT_TRUE(alarmWindow->Speaking());
    alarmWindow->SnoozeClicked();
    EXPECT_FALSE(alarmWindow->isVisible());
    EXPECT_FALSE(alarmWindow->Speaking());
    EXPECT_EQ(speech->stops, 1);
}

TEST_F(SpeechFlashTest, NoSpeechEngineIsSaidUnderTheMessage)
{
    Fire(Field(false, true));
    ASSERT_EQ(speech->said.size(), 1u);
    speech->Tell({SpeechEvent::Kind::EngineMissing, "Connection to speech-dispatcher failed"});
    ASSERT_TRUE(Line()->isVisible());
    EXPECT_EQ(Line()->text(), "The message could not be spoken: there is no speech engine (Connection to "
                              "speech-dispatcher failed).");
    EXPECT_GT(alarmWindow->height(), 138) << "room is made for it";
    EXPECT_FALSE(alarmWindow->Speaking());
    alarmWindow->StopClicked();
    EXPECT_FALSE(Line()->isVisibleTo(alarmWindow));
    // A late report is about no alarm on screen.
    speech->Tell({SpeechEvent::Kind::EngineMissing, {}});
    EXPECT_FALSE(Line()->isVisibleTo(alarmWindow));
}

TEST_F(SpeechFlashTest, FlashingWhileAWorkingSoundPlaysOnlyWhenCustomizeAsks)
{
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on ? "on" : "off");
        preferences().SetInteger(Preference::flashAlarmWindow, on ? 1 : 0);
        Fire("1");
        ASSERT_TRUE(player->playing) << "the sound works";
        EXPECT_EQ(alarmWindow->Flashing(), on);
        EXPECT_FALSE(Line()->isVisible());
        if (on) {
            const QColor first = alarmWindow->palette().color(QPalette::Window);
            EXPECT_TRUE(QTest::qWaitFor(
                [&] { return alarmWindow->palette().color(QPalette::Window) != first; }, 3000))
                << "the colour alternates";
        }
        alarmWindow->StopClicked();
        EXPECT_FALSE(alarmWindow->Flashing()) << "it stops with the alarm";
        EXPECT_EQ(alarmWindow->palette().color(QPalette::Window), QColor(0, 0, 255)) << "back to its colour";
    }
}

} // namespace
} // namespace belvarin::test
