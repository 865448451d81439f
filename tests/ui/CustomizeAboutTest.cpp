#include "app/Heartbeat.h"
#include "settings/Colors.h"
#include "settings/Preferences.h"
#include "support/FormsFixture.h"
#include "support/PreferenceKinds.h"
#include "support/Widgets.h"
#include "ui/AboutBox.h"
#include "ui/AlarmListView.h"
#include "ui/AlarmWindow.h"
#include "ui/CustomizeDialog.h"
#include "ui/MainWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QSlider>
#include <QSpinBox>
#include <QTest>

namespace belvarin::test {
namespace {

class CustomizeTest : public FormsFixture
{
protected:
    void SetUp() override
    {
        FormsFixture::SetUp();
        CreateForms();
        mainWindow->Activated();
    }
    // As the user picks an item: the selection changes, then the handler runs.
    static void Pick(QComboBox* combo, int index)
    {
        combo->setCurrentIndex(index);
        Q_EMIT combo->activated(index);
    }
    void ShowSample()
    {
        Child<QPushButton>(customize, "openSampleButton")->click();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(alarmWindow));
    }
};

TEST_F(CustomizeTest, StartingStateByObjectNames)
{
    EXPECT_EQ(customize->windowTitle(), "Customize");
    EXPECT_GE(customize->height(), 276) << "with the Desktop group and the buttons";
    EXPECT_GE(customize->width(), 256) << "wider only where the font needs it";
    EXPECT_EQ(customize->minimumSize(), customize->maximumSize()) << "fixed size";
    EXPECT_EQ(Child<QPushButton>(customize, "closeButton")->text(), "Close");
    EXPECT_EQ(customize->startAtLogin->text(), "Start \"Belvarin\" at log-in");
    EXPECT_EQ(customize->hideOnClose->text(), "Hide main window when Close button is pressed");
    EXPECT_EQ(customize->rememberPosition->text(), "Remember alarm window position");
    EXPECT_EQ(Child<QGroupBox>(customize, "alarmWindowBox")->title(), "Alarm window settings");
    EXPECT_EQ(Child<QLabel>(customize, "translucencyLabel")->text(), "Window alpha blending* ");
    EXPECT_EQ(Child<QLabel>(customize, "statusLabel")->text(), "* Needs a desktop compositor!");
    EXPECT_EQ(Child<QPushButton>(customize, "openSampleButton")->text(), "Open sample alarm window");
    ASSERT_EQ(customize->windowColorCombo->count(), 16);
    EXPECT_EQ(customize->windowColorCombo->itemText(12), "Blue");
    EXPECT_EQ(customize->windowColorCombo->itemData(12).toString(), "clBlue");
    EXPECT_FALSE(customize->windowColorCombo->isEditable());
    EXPECT_EQ(customize->translucencySlider->maximum(), 255);
    EXPECT_EQ(customize->translucencySlider->pageStep(), 5);
    EXPECT_EQ(customize->translucencySlider->tickInterval(), 5);
    EXPECT_EQ(customize->translucencySlider->tickPosition(), QSlider::TicksBelow);
    QStringList fonts;
    for (int i = 0; i < customize->fontCombo->count(); ++i)
        fonts << customize->fontCombo->itemText(i);
    QStringList sorted = fonts;
    sorted.sort(Qt::CaseInsensitive);
    EXPECT_EQ(fonts, sorted);
    EXPECT_EQ(customize->windowColorCombo->currentData().toString(), "clBlue") << "loaded default";
    EXPECT_EQ(customize->fontColorCombo->currentData().toString(), "clBlack");

    EXPECT_EQ(customize->findChild<QGroupBox*>("desktop")->title(), "Desktop");
    EXPECT_EQ(customize->desktopNotification->objectName(), "notify");
    EXPECT_EQ(customize->desktopNotification->text(), "Also show a desktop notification");
    EXPECT_TRUE(customize->desktopNotification->isChecked()) << "on by default";
    EXPECT_EQ(customize->findChild<QLabel*>("heads_up_label")->text(), "Remind me before an alarm:");
    QStringList leads;
    for (int i = 0; i < customize->headsUpCombo->count(); ++i)
        leads << customize->headsUpCombo->itemText(i);
    EXPECT_EQ(leads, (QStringList{"Off", "5 minutes", "10 minutes", "15 minutes", "30 minutes"}));
    EXPECT_EQ(customize->headsUpCombo->currentText(), "Off") << "off by default";
    EXPECT_GE(Child<QLabel>(customize, "statusLabel")->y(),
              customize->findChild<QGroupBox*>("desktop")->geometry().bottom())
        << "the status bar stays below every group";
}

// The Desktop group's controls edit `notify` and `heads_up`: what the store holds
// shows there, and what the user picks is saved; a value Customize does not offer changes nothing.
TEST_F(CustomizeTest, TheDesktopPreferencesLoadIntoTheirControlsAndSaveFromThem)
{
    Preferences& preferences = program->preferences();
    MemorySettingsStore settings;
    settings.values["notify"] = 0;
    settings.values["heads_up"] = 15;
    LoadSettings(settings, preferences);
    EXPECT_FALSE(customize->desktopNotification->isChecked());
    EXPECT_EQ(customize->headsUpCombo->currentText(), "15 minutes");
    settings.values["notify"] = 1;
    settings.values["heads_up"] = 7;
    LoadSettings(settings, preferences);
    EXPECT_TRUE(customize->desktopNotification->isChecked());
    EXPECT_EQ(customize->headsUpCombo->currentText(), "15 minutes");

    customize->desktopNotification->setChecked(false);
    customize->headsUpCombo->setCurrentIndex(customize->headsUpCombo->findText("30 minutes"));
    EXPECT_EQ(preferences.Integer(Preference::notify), 0);
    EXPECT_EQ(preferences.Integer(Preference::headsUpMinutes), 30);
}

// The late limit's row: on at 30 minutes by default, below the alarm window's group and above the
// status bar; what the store holds shows there, the box off stores 0 and keeps the minutes for when
// it comes back on.
TEST_F(CustomizeTest, TheLateLimitLoadsIntoItsRowAndSavesFromIt)
{
    QCheckBox* on = customize->lateLimitCheck;
    QSpinBox* minutes = customize->lateLimitSpin;
    EXPECT_EQ(on->objectName(), "lateLimitCheck");
    EXPECT_EQ(minutes->objectName(), "lateLimitSpin");
    EXPECT_EQ(on->text(), "Skip alarms later than (minutes):");
    EXPECT_EQ(minutes->accessibleName(), "Late limit in minutes");
    EXPECT_TRUE(on->isChecked()) << "on by default";
    EXPECT_EQ(minutes->value(), 30);
    EXPECT_GE(on->y(), Child<QGroupBox>(customize, "alarmWindowBox")->geometry().bottom());
    EXPECT_GE(Child<QLabel>(customize, "statusLabel")->y(), minutes->geometry().bottom());
    EXPECT_LE(on->geometry().right(), minutes->x()) << "side by side";

    Preferences& preferences = program->preferences();
    MemorySettingsStore settings;
    settings.values["late_limit"] = 0;
    LoadSettings(settings, preferences);
    EXPECT_FALSE(on->isChecked());
    EXPECT_FALSE(minutes->isEnabled());
    settings.values["late_limit"] = 90;
    LoadSettings(settings, preferences);
    EXPECT_TRUE(on->isChecked());
    EXPECT_EQ(minutes->value(), 90);
    EXPECT_EQ(preferences.Integer(Preference::lateLimitMinutes), 90) << "the box's toggle keeps it";

    on->setChecked(false);
    EXPECT_EQ(preferences.Integer(Preference::lateLimitMinutes), 0);
    on->setChecked(true);
    EXPECT_EQ(preferences.Integer(Preference::lateLimitMinutes), 90);
    minutes->setValue(12);
    EXPECT_EQ(preferences.Integer(Preference::lateLimitMinutes), 12);
}

TEST_F(CustomizeTest, ArrowKeysDoNotMoveTheSliderPageKeysDo)
{
    customize->translucencySlider->setFocus();
    QTest::keyClick(customize->translucencySlider, Qt::Key_Left);
    EXPECT_EQ(customize->translucencySlider->value(), 255);
    QTest::keyClick(customize->translucencySlider, Qt::Key_PageDown);
    EXPECT_EQ(customize->translucencySlider->value(), 250);
}

TEST_F(CustomizeTest, ChangesApplyAtOnceToTheSample)
{
    ShowSample();
    Pick(customize->windowColorCombo, 9); // clRed
    EXPECT_EQ(alarmWindow->palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_EQ(Child<QPlainTextEdit>(alarmWindow, "messageText")->palette().color(QPalette::Base),
              QColor(255, 0, 0));
    Pick(customize->fontColorCombo, 15); // clWhite
    EXPECT_EQ(Child<QPlainTextEdit>(alarmWindow, "messageText")->palette().color(QPalette::Text),
              QColor(255, 255, 255));
    EXPECT_EQ(Child<QLabel>(alarmWindow, "titleLabel")->palette().color(QPalette::WindowText),
              QColor(255, 255, 255));
    const int titleSize = Child<QLabel>(alarmWindow, "titleLabel")->font().pixelSize();
    Pick(customize->fontCombo, customize->fontCombo->count() - 1);
    EXPECT_EQ(Child<QPlainTextEdit>(alarmWindow, "messageText")->font().family(),
              customize->fontCombo->currentText());
    EXPECT_EQ(Child<QLabel>(alarmWindow, "titleLabel")->font().family(), customize->fontCombo->currentText());
    EXPECT_EQ(Child<QLabel>(alarmWindow, "titleLabel")->font().pixelSize(), titleSize);
    EXPECT_TRUE(Child<QLabel>(alarmWindow, "titleLabel")->font().bold());

    customize->translucencySlider->setValue(128);
    EXPECT_NEAR(alarmWindow->windowOpacity(), 128 / 255.0, 0.01);

    const QPoint at = alarmWindow->pos();
    customize->rememberPosition->setChecked(true);
    EXPECT_EQ(alarmWindow->pos(), at) << "ticking rp does not move the window";
    customize->reject();
    EXPECT_FALSE(alarmWindow->isVisible()) << "closing the dialog hides the alarm window";
}

TEST_F(CustomizeTest, TheSampleShowsTheOpacityOfARealAlarmAtEveryLevel)
{
    // Levels in an order where each one follows a different kind: 0 after a translucent level, a
    // translucent one after 0.
    const std::pair<int, double> levels[] = {
        {128, 128 / 255.0}, {0, 1.0}, {1, 1 / 255.0}, {255, 1.0}, {0, 1.0}};
    int second = 1;
    for (const auto& [level, opacity] : levels) {
        customize->show();
        ShowSample();
        customize->translucencySlider->setValue(level);
        EXPECT_NEAR(alarmWindow->windowOpacity(), opacity, 0.001) << "the sample at " << level;
        customize->reject();
        mainWindow->table.AppendAlarm("Tea", "m", "24.12.2026",
                                      QTime(9, 0, second).toString("HH:mm:ss").toStdString(), "2", "0");
        mainWindow->table.RebuildRows(*mainWindow->alarmList);
        clock->AdvanceSeconds(1);
        ++second;
        program->heartbeat().CheckAlarms();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(alarmWindow));
        EXPECT_NEAR(alarmWindow->windowOpacity(), opacity, 0.001) << "a real alarm at " << level;
        alarmWindow->StopClicked();
        ASSERT_FALSE(alarmWindow->isVisible());
    }
}

// The rows line up: in each column of groups every label starts at one x and every control beside a
// label at another; the two columns' group titles stand on one line and their groups end together;
// Close closes. Also run at twice the scale.
TEST_F(CustomizeTest, TheRowsAndGroupTitlesLineUpAndCloseCloses)
{
    customize->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(customize));
    const auto x = [this](const char* name) {
        return Child<QWidget>(customize, name)->mapTo(customize, QPoint(0, 0)).x();
    };
    const std::vector<std::vector<const char*>> columns[] = {
        {{"fontLabel", "fontColorLabel", "windowColorLabel", "heads_up_label", "translucencyLabel",
          "rememberPositionCheck", "flashAlarmWindowCheck", "notify", "openSampleButton"},
         {"fontCombo", "fontColorCombo", "windowColorCombo", "heads_up"}},
        {{"sound_file_label", "volume_label", "fade_in_label", "ring_limit_label", "pause_media",
          "speak_message", "test_sound"},
         {"sound_file", "volume", "fade_in", "ring_limit"}},
    };
    for (const auto& column : columns)
        for (const std::vector<const char*>& names : column)
            for (const char* name : names)
                EXPECT_EQ(x(name), x(names.front())) << name << " beside " << names.front();
    const QRect left = Child<QGroupBox>(customize, "alarmWindowBox")->geometry();
    const QRect desktop = Child<QGroupBox>(customize, "desktop")->geometry();
    const QRect sound = Child<QGroupBox>(customize, "sound")->geometry();
    EXPECT_EQ(left.top(), sound.top()) << "the group titles on one line";
    EXPECT_EQ(desktop.bottom(), sound.bottom()) << "the columns end together";
    EXPECT_EQ(left.left(), desktop.left());
    EXPECT_EQ(left.width(), desktop.width());
    const QRect status = Child<QLabel>(customize, "statusLabel")->geometry();
    EXPECT_GT(status.top(), Child<QPushButton>(customize, "closeButton")->mapTo(customize, QPoint(0, 0)).y());
    EXPECT_EQ(status.width(), customize->width()) << "the status bar spans the dialog";

    QTest::mouseClick(Child<QPushButton>(customize, "closeButton"), Qt::LeftButton);
    EXPECT_FALSE(customize->isVisible());
}

TEST_F(CustomizeTest, ClosingHidesTheSampleButNotARealAlarm)
{
    mainWindow->table.AppendAlarm("Tea", "m", "24.12.2026", "09:00:01", "2", "1");
    mainWindow->table.RebuildRows(*mainWindow->alarmList);
    customize->show();
    clock->AdvanceSeconds(1);
    program->heartbeat().CheckAlarms();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(alarmWindow));
    EXPECT_EQ(player->plays, 1);
    customize->reject();
    EXPECT_TRUE(alarmWindow->isVisible()) << "an alarm on screen stays until it is stopped";
    EXPECT_TRUE(player->playing);
    alarmWindow->StopClicked();
    EXPECT_FALSE(alarmWindow->isVisible());
    EXPECT_FALSE(player->playing);

    customize->show();
    ShowSample();
    EXPECT_EQ(Child<QLabel>(alarmWindow, "titleLabel")->text(), "Tea") << "the sample shows the last alarm";
    customize->reject();
    EXPECT_FALSE(alarmWindow->isVisible()) << "the sample goes with the dialog";
}

TEST_F(CustomizeTest, PreferencesSurviveARestart)
{
    customize->startAtLogin->setChecked(true);
    customize->hideOnClose->setChecked(true);
    customize->rememberPosition->setChecked(true);
    Pick(customize->windowColorCombo, 9);
    Pick(customize->fontColorCombo, 15);
    Pick(customize->fontCombo, 0);
    customize->translucencySlider->setValue(100);
    alarmWindow->SetWindowLeft(77);
    alarmWindow->SetWindowTop(88);
    const QString family = customize->fontCombo->currentText();
    mainWindow->lifecycle().Autosave();
    EXPECT_EQ(entry->installed, (folder / "belvarin").string());

    DestroyForms();
    CreateForms();
    mainWindow->Activated();
    EXPECT_TRUE(customize->startAtLogin->isChecked());
    EXPECT_TRUE(customize->hideOnClose->isChecked());
    EXPECT_TRUE(customize->rememberPosition->isChecked());
    EXPECT_EQ(customize->windowColorCombo->currentData().toString(), "clRed");
    EXPECT_EQ(customize->fontColorCombo->currentData().toString(), "clWhite");
    EXPECT_EQ(customize->fontCombo->currentText(), family);
    EXPECT_EQ(customize->translucencySlider->value(), 100);
    EXPECT_EQ(alarmWindow->alphaLevel, 100) << "reached the window before the dialog opened";
    EXPECT_EQ(QPoint(alarmWindow->WindowLeft(), alarmWindow->WindowTop()), QPoint(77, 88));
}

TEST_F(CustomizeTest, FontListShowsEachFamilyOnceWithoutFoundryTags)
{
    QStringList fonts;
    for (int i = 0; i < customize->fontCombo->count(); ++i)
        fonts << customize->fontCombo->itemText(i);
    ASSERT_FALSE(fonts.isEmpty());
    for (const QString& f : fonts)
        EXPECT_FALSE(f.contains(QLatin1String(" ["))) << f.toStdString();
    QStringList unique = fonts;
    unique.removeDuplicates();
    EXPECT_EQ(unique.size(), fonts.size());
}

TEST_F(CustomizeTest, AFamilyThatIsNotInstalledFallsBackToTheDesktopFontWhichIsSaved)
{
    // The fixture loaded with nothing stored: the default Tahoma, or a stored family now removed.
    for (const char* stored : {"", "No Such Family"}) {
        if (*stored) {
            store->values["font"] = std::string(stored);
            DestroyForms();
            CreateForms();
            mainWindow->Activated();
        }
        ASSERT_EQ(customize->fontCombo->findText("Tahoma", Qt::MatchFixedString), -1)
            << "this machine has Tahoma";
        ASSERT_GE(customize->DesktopFontIndex(), 0);
        EXPECT_EQ(customize->fontCombo->currentIndex(), customize->DesktopFontIndex()) << stored;
        mainWindow->lifecycle().Autosave();
        EXPECT_EQ(std::get<std::string>(store->values.at("font")),
                  customize->fontCombo->currentText().toStdString());
    }
}

class AboutTest : public FormsFixture
{
protected:
    void SetUp() override
    {
        FormsFixture::SetUp();
        CreateForms();
    }
};

TEST_F(AboutTest, ShowsTheProductAndHandsTheLinksToTheDesktop)
{
    EXPECT_EQ(about->windowTitle(), "About");
    EXPECT_EQ(about->size(), QSize(236, 129));
    EXPECT_EQ(Child<QLabel>(about, "nameLabel")->text(), "Belvarin");
    EXPECT_EQ(Child<QLabel>(about, "versionLabel")->text(), "version 2.0.10.0");
    EXPECT_TRUE(Child<QLabel>(about, "programmerLabel")->text().startsWith("Programmer: "));
    EXPECT_EQ(Child<QLabel>(about, "bugsLabel")->text(),
              "If you have found any bugs please let me know. Thank you!");
    about->show();
    QTest::mouseClick(Child<QLabel>(about, "emailLink"), Qt::LeftButton);
    QTest::mouseClick(Child<QLabel>(about, "webLink"), Qt::LeftButton);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], "mailto:" + Child<QLabel>(about, "emailLink")->text().toStdString());
    EXPECT_EQ(opened[1], "https://" + Child<QLabel>(about, "webLink")->text().toStdString());
    EXPECT_TRUE(Child<QLabel>(about, "emailLink")->isEnabled());

    openSucceeds = false;
    QTest::mouseClick(Child<QLabel>(about, "webLink"), Qt::LeftButton);
    EXPECT_FALSE(Child<QLabel>(about, "webLink")->isEnabled()) << "a link that cannot open is disabled";
}

// The links take the palette's link colours, readable on its window, and follow a change of palette
// (the desktop's theme switched to dark while the program runs).
TEST_F(AboutTest, TheLinksFollowThePalette)
{
    QLabel* mail = Child<QLabel>(about, "emailLink");
    QLabel* web = Child<QLabel>(about, "webLink");
    struct Case
    {
        QColor window, link, visited;
    };
    const Case cases[] = {
        {QColor(239, 239, 239), QColor(0, 0, 255), QColor(255, 0, 255)},
        {QColor(40, 40, 40), QColor(138, 180, 248), QColor(197, 138, 249)},
        {QColor(40, 40, 40), QColor(0, 0, 255), QColor(128, 0, 128)}, // a dark palette with light-theme links
    };
    about->show();
    for (const Case& c : cases) {
        QPalette p = about->palette();
        p.setColor(QPalette::Window, c.window);
        p.setColor(QPalette::WindowText, QColor(c.window.lightness() > 128 ? Qt::black : Qt::white));
        p.setColor(QPalette::Link, c.link);
        p.setColor(QPalette::LinkVisited, c.visited);
        about->setPalette(p);
        const auto readable = [&c](const QLabel* l) {
            return ContrastRatio(int(l->palette().color(QPalette::WindowText).rgb() & 0xffffff),
                                 int(c.window.rgb() & 0xffffff));
        };
        EXPECT_GE(readable(mail), 4.5) << c.link.name().toStdString();
        EXPECT_GE(readable(web), 4.5) << c.link.name().toStdString();
        if (ContrastRatio(int(c.link.rgb() & 0xffffff), int(c.window.rgb() & 0xffffff)) >= 4.5) {
            EXPECT_EQ(mail->palette().color(QPalette::WindowText), c.link) << "the palette's own colour";
        }
    }
    QTest::mouseClick(mail, Qt::LeftButton); // visited
    EXPECT_GE(ContrastRatio(int(mail->palette().color(QPalette::WindowText).rgb() & 0xffffff), 0x282828),
              4.5);
    EXPECT_NE(mail->palette().color(QPalette::WindowText), web->palette().color(QPalette::WindowText))
        << "visited and not";
}

TEST_F(CustomizeTest, EachControlTakesTheCallsOfItsKind)
{
    ExpectPreferencesFollowTheTable(program->preferences());
}

} // namespace
} // namespace belvarin::test
