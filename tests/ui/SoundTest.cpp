#include "app/Heartbeat.h"
#include "support/FormsFixture.h"
#include "support/Widgets.h"
#include "ui/AlarmListView.h"
#include "ui/AlarmWindow.h"
#include "ui/CustomizeDialog.h"
#include "ui/MainWindow.h"
#include "ui/SoundGroup.h"
#include "ui/SoundWords.h"

#include "settings/Preferences.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTest>

#include <QToolButton>

namespace belvarin::test {
namespace {

class SoundTest : public FormsFixture
{
protected:
    void SetUp() override
    {
        FormsFixture::SetUp();
        CreateForms();
        mainWindow->Activated();
        sound = customize->soundGroup;
    }
    static void Pick(QComboBox* combo, int index)
    {
        combo->setCurrentIndex(index);
        Q_EMIT combo->activated(index);
    }
    static QStringList Items(const QComboBox* combo)
    {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        return items;
    }
    // An alarm with sound comes due and is shown.
    void Fire(const char* title = "Tea")
    {
        const std::string second =
            QStringLiteral("09:00:%1").arg(++m_fired, 2, 10, QLatin1Char('0')).toStdString();
        mainWindow->table.AppendAlarm(title, "m", "24.12.2026", second, "2", "1");
        mainWindow->table.RebuildRows(*mainWindow->alarmList);
        clock->AdvanceSeconds(1);
        program->heartbeat().CheckAlarms();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(alarmWindow));
    }

    SoundGroup* sound = nullptr;

private:
    int m_fired = 0; // the clock steps one second a firing
};

TEST_F(SoundTest, SoundGroupStartingStateByObjectNames)
{
    auto* group = customize->findChild<QGroupBox*>("sound");
    ASSERT_EQ(group, sound);
    EXPECT_EQ(group->title(), "Sound");
    EXPECT_GT(group->x(), Child<QGroupBox>(customize, "alarmWindowBox")->geometry().right())
        << "the group stands beside the others";
    EXPECT_GT(Child<QGroupBox>(customize, "desktop")->y(),
              Child<QGroupBox>(customize, "alarmWindowBox")->geometry().bottom())
        << "the Desktop group below";
    EXPECT_TRUE(customize->rect().contains(group->geometry()));
    EXPECT_FALSE(group->geometry().intersects(Child<QGroupBox>(customize, "alarmWindowBox")->geometry()));
    EXPECT_FALSE(group->geometry().intersects(customize->hideOnClose->geometry()));
    EXPECT_FALSE(group->geometry().intersects(customize->lateLimitSpin->geometry()));

    auto* file = customize->findChild<QComboBox*>("sound_file");
    EXPECT_EQ(Items(file), (QStringList{"Built-in chime", "Choose a file..."}));
    EXPECT_EQ(file->currentText(), "Built-in chime");
    auto* volume = customize->findChild<QSlider*>("volume");
    EXPECT_EQ(volume->minimum(), 0);
    EXPECT_EQ(volume->maximum(), 100);
    EXPECT_EQ(volume->value(), 100);
    EXPECT_EQ(customize->findChild<QLabel*>("volume_value")->text(), "100 %");
    volume->setValue(35);
    EXPECT_EQ(customize->findChild<QLabel*>("volume_value")->text(), "35 %");
    auto* fade = customize->findChild<QComboBox*>("fade_in");
    EXPECT_EQ(Items(fade), (QStringList{"Off", "10 s", "30 s", "60 s"}));
    EXPECT_EQ(fade->currentText(), "Off");
    auto* limit = customize->findChild<QComboBox*>("ring_limit");
    EXPECT_EQ(Items(limit), (QStringList{"Never", "1 minute", "5 minutes", "10 minutes", "30 minutes"}));
    EXPECT_EQ(limit->currentText(), "Never");
    auto* pause = customize->findChild<QCheckBox*>("pause_media");
    EXPECT_EQ(pause->text(), "Pause media players while an alarm rings");
    EXPECT_FALSE(pause->isChecked());
    EXPECT_EQ(customize->findChild<QPushButton*>("test_sound")->text(), "Test");
    EXPECT_TRUE(customize->findChild<QLabel*>("test_result")->text().isEmpty());
}

TEST_F(SoundTest, AFileIsChosenInTheFileDialogAndACancelKeepsTheSound)
{
    QString answer = "/home/u/Music/morning bells.ogg";
    int asked = 0;
    sound->chooseFile = [&] {
        ++asked;
        return answer;
    };
    Pick(sound->soundCombo, sound->soundCombo->count() - 1);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(sound->soundCombo->currentText(), "morning bells.ogg");
    EXPECT_EQ(sound->File(), "/home/u/Music/morning bells.ogg");

    answer.clear(); // cancelled
    Pick(sound->soundCombo, sound->soundCombo->count() - 1);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(sound->soundCombo->currentText(), "morning bells.ogg");
    EXPECT_EQ(sound->File(), "/home/u/Music/morning bells.ogg");

    Pick(sound->soundCombo, 0);
    EXPECT_EQ(sound->File(), "");
    Pick(sound->soundCombo, 1);
    EXPECT_EQ(sound->File(), "/home/u/Music/morning bells.ogg") << "the chosen file stays offered";
}

TEST_F(SoundTest, PreferencesSurviveARestartAndTheAlarmPlaysThem)
{
    sound->SetFile("/music/ring.flac");
    sound->volumeSlider->setValue(35);
    Pick(sound->fadeCombo, 2);  // 30 s
    Pick(sound->limitCombo, 2); // 5 minutes
    sound->pauseMedia->setChecked(true);
    mainWindow->lifecycle().Autosave();
    EXPECT_EQ(std::get<std::string>(store->values.at("sound_file")), "/music/ring.flac");
    EXPECT_EQ(std::get<int>(store->values.at("ring_limit")), 5);

    DestroyForms();
    CreateForms();
    mainWindow->Activated();
    sound = customize->soundGroup;
    EXPECT_EQ(sound->soundCombo->currentText(), "ring.flac");
    EXPECT_EQ(sound->volumeSlider->value(), 35);
    EXPECT_EQ(sound->fadeCombo->currentText(), "30 s");
    EXPECT_EQ(sound->limitCombo->currentText(), "5 minutes");
    EXPECT_TRUE(sound->pauseMedia->isChecked());

    Fire();
    EXPECT_EQ(player->plays, 1);
    EXPECT_EQ(player->played.file, "/music/ring.flac");
    EXPECT_EQ(player->played.volume, 35);
    EXPECT_EQ(player->played.fadeInSeconds, 30);
    EXPECT_EQ(player->played.stopAfterSeconds, 300);
}

TEST_F(SoundTest, TheChosenFileIsGotReadyWhenChosenAndAtTheNextStart)
{
    player->prepared.clear();
    sound->chooseFile = [] { return QStringLiteral("/music/dawn.ogg"); };
    Pick(sound->soundCombo, sound->soundCombo->count() - 1);
    EXPECT_EQ(player->prepared, std::vector<std::string>{"/music/dawn.ogg"});
    mainWindow->lifecycle().Autosave();

    DestroyForms();
    player->prepared.clear();
    CreateForms();
    mainWindow->Activated();
    ASSERT_FALSE(player->prepared.empty()) << "the stored file is got ready at the start";
    EXPECT_EQ(player->prepared.back(), "/music/dawn.ogg");
}

TEST_F(SoundTest, TestPlaysFiveSecondsAsAnAlarmWouldAndSaysWhatWentWrong)
{
    sound->SetFile("/music/broken.ogg");
    sound->volumeSlider->setValue(40);
    Pick(sound->fadeCombo, 1);
    Pick(sound->limitCombo, 4); // 30 minutes: the test is shorter all the same
    customize->show();
    sound->testButton->click();
    ASSERT_EQ(player->plays, 1);
    EXPECT_EQ(player->played.file, "/music/broken.ogg");
    EXPECT_EQ(player->played.volume, 40);
    EXPECT_EQ(player->played.fadeInSeconds, 10);
    EXPECT_EQ(player->played.stopAfterSeconds, 5);
    player->Trouble({SoundTrouble::FileFailed,
                     "broken.ogg",
                     {SoundProblem::SystemWords, "Could not demultiplex stream."}});
    player->Trouble({SoundTrouble::NoSound, "", {SoundProblem::ServerGone, "Connection refused"}});
    EXPECT_EQ(sound->testResult->text(),
              "Could not play broken.ogg: Could not demultiplex stream. Playing the "
              "built-in sound.\nNo sound could be played: the sound server is not there "
              "(Connection refused)");
    const int stops = player->stops;
    customize->reject();
    EXPECT_EQ(player->stops, stops + 1) << "a test still playing ends with the dialog";

    customize->show();
    sound->testButton->click();
    EXPECT_TRUE(sound->testResult->text().isEmpty()) << "each test says only its own trouble";
}

// The preferences are the one truth: what they hold (as a load leaves it) shows in the controls,
// and the Test and an alarm play the same sound from it, the Test cut to five seconds.
TEST_F(SoundTest, TheTestAndAnAlarmPlayWhatThePreferencesHold)
{
    Preferences& preferences = program->preferences();
    preferences.SetText(Preference::soundFile, "/music/dawn.ogg");
    preferences.SetInteger(Preference::volume, 35);
    preferences.SetInteger(Preference::fadeInSeconds, 30);
    preferences.SetInteger(Preference::ringLimitMinutes, 1);
    EXPECT_EQ(sound->File(), "/music/dawn.ogg");
    EXPECT_EQ(sound->volumeSlider->value(), 35);
    EXPECT_EQ(sound->fadeCombo->currentData().toInt(), 30);
    EXPECT_EQ(sound->limitCombo->currentData().toInt(), 1);
    customize->show();
    sound->testButton->click();
    ASSERT_EQ(player->plays, 1);
    const auto expect = [this](int stopAfterSeconds) {
        EXPECT_EQ(player->played.file, "/music/dawn.ogg");
        EXPECT_EQ(player->played.volume, 35);
        EXPECT_EQ(player->played.fadeInSeconds, 30);
        EXPECT_EQ(player->played.stopAfterSeconds, stopAfterSeconds);
    };
    expect(5);
    customize->reject();
    Fire();
    ASSERT_EQ(player->plays, 2);
    expect(60);
}

TEST_F(SoundTest, ATroubleLineShowsUnderTheMessageUntilTheAlarmIsDealtWith)
{
    struct Case
    {
        SoundReport report;
        const char* line;
        bool flashes;
    };
    const Case cases[] = {
        {{SoundTrouble::FileFailed, "wake.ogg", {SoundProblem::SystemWords, "Resource not found."}},
         "Could not play wake.ogg: Resource not found. Playing the built-in sound.",
         false},
        {{SoundTrouble::NoSound, "", {SoundProblem::ChimeMissing, {}}},
         "No sound could be played: the built-in sound is missing",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Fire();
        const QRect stop = Child<QPushButton>(alarmWindow, "stopButton")->geometry();
        player->Trouble(c.report);
        QLabel* line = alarmWindow->findChild<QLabel*>("soundLine");
        ASSERT_TRUE(line);
        EXPECT_TRUE(line->isVisible());
        EXPECT_EQ(line->text(), c.line);
        EXPECT_GE(line->geometry().top(),
                  Child<QPlainTextEdit>(alarmWindow, "messageText")->geometry().bottom());
        EXPECT_GT(alarmWindow->height(), 138);
        EXPECT_GE(Child<QPushButton>(alarmWindow, "stopButton")->geometry().top(), line->geometry().bottom())
            << "the buttons move down";
        EXPECT_TRUE(
            alarmWindow->rect().contains(Child<QToolButton>(alarmWindow, "snoozeButton")->geometry()));
        EXPECT_EQ(alarmWindow->Flashing(), c.flashes);
        if (c.flashes) {
            const QColor first = alarmWindow->palette().color(QPalette::Window);
            EXPECT_TRUE(QTest::qWaitFor(
                [&] { return alarmWindow->palette().color(QPalette::Window) != first; }, 5000))
                << "the colour alternates";
        }

        alarmWindow->StopClicked();
        EXPECT_FALSE(line->isVisibleTo(alarmWindow));
        EXPECT_FALSE(alarmWindow->Flashing());
        EXPECT_EQ(alarmWindow->size(), QSize(228, 138));
        // A report that comes after its alarm was dealt with, from the event loop: no alarm is on
        // screen, and the sample that may open next shows no line.
        player->Trouble(c.report);
        EXPECT_FALSE(line->isVisibleTo(alarmWindow)) << "a late report";
        EXPECT_FALSE(alarmWindow->Flashing());
        EXPECT_EQ(Child<QPushButton>(alarmWindow, "stopButton")->geometry(), stop);
        EXPECT_EQ(alarmWindow->palette().color(QPalette::Window), QColor(0, 0, 255)) << "back to its colour";
    }
}

TEST(SoundWords, EachCauseReadsAsTheLineTheUserKnows)
{
    struct Case
    {
        SoundReport report;
        const char* line;
    };
    const Case cases[] = {
        {{SoundTrouble::FileFailed, "a.ogg", {SoundProblem::SystemWords, "Permission denied"}},
         "Could not play a.ogg: Permission denied. Playing the built-in sound."},
        {{SoundTrouble::FileFailed, "a.ogg", {SoundProblem::FileNotPlayable, {}}},
         "Could not play a.ogg: the file could not be played. Playing the built-in sound."},
        {{SoundTrouble::FileFailed, "a.ogg", {SoundProblem::NotDecodable, {}}},
         "Could not play a.ogg: not a sound it can decode. Playing the built-in sound."},
        {{SoundTrouble::NoSound, "", {SoundProblem::ChimeFailed, {}}},
         "No sound could be played: the built-in sound could not be played"},
        {{SoundTrouble::NoSound, "", {SoundProblem::ChimeMissing, {}}},
         "No sound could be played: the built-in sound is missing"},
        {{SoundTrouble::NoSound, "", {SoundProblem::ServerGone, "Connection refused"}},
         "No sound could be played: the sound server is not there (Connection refused)"},
        {{SoundTrouble::NoSound, "", {SoundProblem::ServerLibraryFailed, {}}},
         "No sound could be played: the sound server is not there (the sound server library could not "
         "start)"},
        {{SoundTrouble::NoSound, "", {SoundProblem::ServerSilent, {}}},
         "No sound could be played: the sound server is not there (the sound server does not answer)"},
        {{SoundTrouble::NoSound, "b.mp3", {SoundProblem::SystemWords, "Resource not found."}},
         "No sound could be played: b.mp3: Resource not found, and the built-in sound is missing"},
        {{SoundTrouble::FileFailed, "%2 100%.ogg", {SoundProblem::SystemWords, "%1 odd"}},
         "Could not play %2 100%.ogg: %1 odd. Playing the built-in sound."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SoundTroubleWords(c.report), c.line);
}

TEST_F(SoundTest, MediaPlayersPauseOnlyWhenAskedAndResumeWhenTheAlarmIsDealtWith)
{
    Fire("Unticked");
    EXPECT_EQ(mediaPlayers->pauses, 0);
    alarmWindow->StopClicked();

    sound->pauseMedia->setChecked(true);
    Fire("Stopped");
    EXPECT_EQ(mediaPlayers->pauses, 1);
    const int resumes = mediaPlayers->resumes;
    alarmWindow->StopClicked();
    EXPECT_EQ(mediaPlayers->resumes, resumes + 1);

    Fire("Snoozed");
    EXPECT_EQ(mediaPlayers->pauses, 2);
    alarmWindow->SnoozeClicked();
    EXPECT_FALSE(alarmWindow->isVisible());
    EXPECT_EQ(mediaPlayers->resumes, resumes + 2);

    customize->show();
    Child<QPushButton>(customize, "openSampleButton")->click();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(alarmWindow));
    EXPECT_EQ(mediaPlayers->pauses, 2) << "the sample plays nothing and pauses nothing";
}

} // namespace
} // namespace belvarin::test
