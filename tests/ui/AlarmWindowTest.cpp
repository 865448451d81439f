#include "ui/AlarmWindow.h"
#include "support/FormsFixture.h"
#include "ui/AlarmListView.h"
#include "ui/CustomizeDialog.h"
#include "ui/MainWindow.h"

#include "alarms/table/AlarmOptions.h"
#include "alarms/table/MessageText.h"
#include "app/Heartbeat.h"
#include "settings/Settings.h"
#include "support/Widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSlider>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <climits>

namespace belvarin::test {
namespace {

class AlarmWindowTest : public FormsFixture
{
protected:
    void SetUp() override
    {
        FormsFixture::SetUp();
        CreateForms();
        mainWindow->Activated(); // loads the settings: clBlue window, clBlack text
    }
    // Shown as the scheduler shows it: on screen, without the focus.
    void ShowAndWait()
    {
        alarmWindow->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(alarmWindow));
    }
    // Clicked or switched to by the user.
    void Activate()
    {
        alarmWindow->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(alarmWindow));
    }
    // Takes the focus away from the alarm window, as a click on the main window would.
    void Deactivate()
    {
        mainWindow->show();
        mainWindow->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(mainWindow));
    }
};

TEST_F(AlarmWindowTest, StartingState)
{
    EXPECT_EQ(alarmWindow->windowTitle(), "Attention");
    EXPECT_TRUE(alarmWindow->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(alarmWindow->size(), QSize(228, 138));
    EXPECT_EQ(alarmWindow->cursor().shape(), Qt::CrossCursor);
    EXPECT_EQ(alarmWindow->pos(), QPoint(214, 132));
    EXPECT_EQ(Child<QLabel>(alarmWindow, "titleLabel")->text(), "Message title");
    EXPECT_EQ(Child<QPlainTextEdit>(alarmWindow, "messageText")->toPlainText(),
              "Sample alarm window :)) .. \nyou can make changes ;)) enjoy!");
    EXPECT_TRUE(Child<QPlainTextEdit>(alarmWindow, "messageText")->isReadOnly());
    EXPECT_EQ(Child<QPushButton>(alarmWindow, "stopButton")->text(), "Stop alarm");
    EXPECT_FALSE(Child<QCheckBox>(alarmWindow, "soundMark")->isChecked());
    EXPECT_FALSE(Child<QCheckBox>(alarmWindow, "soundMark")->isVisibleTo(alarmWindow));
    EXPECT_FALSE(alarmWindow->isVisible());
}

TEST_F(AlarmWindowTest, FirstShowCentresActivationAppliesTheLookAndPlays)
{
    customize->translucencySlider->setValue(128);
    alarmWindow->SetTitle("Tea");
    alarmWindow->SetMessage("Kettle\von");
    alarmWindow->TickSound();
    ShowAndWait();
    const QRect desktop = alarmWindow->screen()->geometry();
    EXPECT_EQ(alarmWindow->pos(), QPoint((desktop.width() - 228) / 2, (desktop.height() - 138) / 2));
    EXPECT_EQ(alarmWindow->palette().color(QPalette::Window), QColor(0, 0, 255));
    EXPECT_EQ(Child<QPlainTextEdit>(alarmWindow, "messageText")->palette().color(QPalette::Base),
              QColor(0, 0, 255));
    EXPECT_EQ(Child<QPlainTextEdit>(alarmWindow, "messageText")->palette().color(QPalette::Text),
              QColor(0, 0, 0));
    EXPECT_EQ(Child<QPlainTextEdit>(alarmWindow, "messageText")->toPlainText(), "Kettle\non");
    EXPECT_TRUE(alarmWindow->translucent);
    EXPECT_NEAR(alarmWindow->windowOpacity(), 128 / 255.0, 0.01);
    EXPECT_EQ(player->plays, 1);

    // Another alarm while the window has the focus: texts replaced, no new Play.
    Activate();
    alarmWindow->SetTitle("Second");
    alarmWindow->Show();
    QApplication::processEvents();
    EXPECT_EQ(player->plays, 1);
    // Activated again while sn is still ticked: the sound starts again.
    Deactivate();
    ShowAndWait();
    EXPECT_EQ(player->plays, 2);

    QTest::mouseClick(Child<QPushButton>(alarmWindow, "stopButton"), Qt::LeftButton);
    EXPECT_EQ(player->stops, 1);
    EXPECT_FALSE(Child<QCheckBox>(alarmWindow, "soundMark")->isChecked());
    EXPECT_FALSE(alarmWindow->isVisible());
    EXPECT_EQ(Child<QLabel>(alarmWindow, "titleLabel")->text(), "Second") << "the texts stay";
}

// Whether the focus stays in the window the user types in is for a real X server to tell: the
// offscreen platform activates every window it shows (e2e case "focus").
TEST_F(AlarmWindowTest, ShowPlaysWithoutAnActivationAndOnlyOnce)
{
    alarmWindow->TickSound();
    alarmWindow->Show();
    EXPECT_EQ(player->plays, 1) << "look and sound without waiting for an activation";
    EXPECT_EQ(alarmWindow->palette().color(QPalette::Window), QColor(0, 0, 255));
    Activate(); // the user clicks it at once
    EXPECT_EQ(player->plays, 1) << "the activation that follows the showing does not start it again";
    Child<QPushButton>(alarmWindow, "stopButton")->setFocus();
    QTest::keyClick(Child<QPushButton>(alarmWindow, "stopButton"), Qt::Key_Space);
    EXPECT_FALSE(alarmWindow->isVisible()) << "with the focus, Space on \"Stop alarm\" works as before";
    EXPECT_FALSE(player->playing);
}

TEST_F(AlarmWindowTest, StopShowsEachWaitingAlarmInTurn)
{
    mainWindow->table.AppendAlarm("First", "m1", "24.12.2026", "09:00:01", "2", "1");
    mainWindow->table.AppendAlarm("Second", "m2", "24.12.2026", "09:00:01", "2", "0");
    mainWindow->table.AppendAlarm("Third", "m3", "24.12.2026", "09:00:02", "2", "1");
    for (int i = 0; i < 2; ++i) {
        clock->AdvanceSeconds(1);
        program->heartbeat().CheckAlarms();
    }
    ASSERT_TRUE(QTest::qWaitForWindowExposed(alarmWindow));
    EXPECT_EQ(Child<QLabel>(alarmWindow, "titleLabel")->text(), "First")
        << "the third fired while the first was on screen";
    EXPECT_TRUE(WaitFor([this] { return mainWindow->table.AlarmCount() == 0; }))
        << "each moved on once shown or queued";
    EXPECT_EQ(player->plays, 1);

    QTest::mouseClick(Child<QPushButton>(alarmWindow, "stopButton"), Qt::LeftButton);
    EXPECT_TRUE(alarmWindow->isVisible());
    EXPECT_EQ(Child<QLabel>(alarmWindow, "titleLabel")->text(), "Second");
    EXPECT_EQ(Child<QPlainTextEdit>(alarmWindow, "messageText")->toPlainText(), "m2");
    EXPECT_FALSE(player->playing) << "a silent alarm after a loud one";
    Activate(); // clicked: the activation plays nothing for a silent alarm
    EXPECT_FALSE(player->playing);

    QTest::mouseClick(Child<QPushButton>(alarmWindow, "stopButton"), Qt::LeftButton);
    EXPECT_EQ(Child<QLabel>(alarmWindow, "titleLabel")->text(), "Third");
    EXPECT_TRUE(player->playing) << "the next one plays its sound, focus or not";
    EXPECT_EQ(player->plays, 2);

    QTest::mouseClick(Child<QPushButton>(alarmWindow, "stopButton"), Qt::LeftButton);
    EXPECT_FALSE(alarmWindow->isVisible()) << "none left";
    EXPECT_FALSE(player->playing);
}

// While alarms wait behind the one on screen, the window says how many beside the title, within its
// size: the message and the buttons stay where they were, whatever the title's length.
TEST_F(AlarmWindowTest, ItSaysHowManyMoreWaitWithoutMovingItsControls)
{
    const char* const titles[] = {
        "Tea", "Call the garage about the tyres",
        "Call the garage about the winter tyres before Friday noon, and the dentist"};
    QLabel* waiting = Child<QLabel>(alarmWindow, "waitingLabel");
    QLabel* title = Child<QLabel>(alarmWindow, "titleLabel");
    const auto places = [this] {
        std::vector<QRect> r{QRect(QPoint(), alarmWindow->size())};
        for (const char* name : {"messageText", "stopButton", "snoozeButton"})
            r.push_back(Child<QWidget>(alarmWindow, name)->geometry());
        return r;
    };
    int second = 0;
    for (const char* text : titles) {
        const auto at = [&second] { return QString::asprintf("09:00:%02d", ++second).toStdString(); };
        mainWindow->table.AppendAlarm(text, "m", "24.12.2026", at(), "2", "0");
        clock->AdvanceSeconds(1);
        program->heartbeat().CheckAlarms();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(alarmWindow));
        EXPECT_TRUE(waiting->isHidden()) << "none waiting";
        const std::vector<QRect> alone = places();
        const qsizetype lines = alarmWindow->TitleLines().size();

        const std::string next = at();
        mainWindow->table.AppendAlarm("Second", "m2", "24.12.2026", next, "2", "0");
        mainWindow->table.AppendAlarm("Third", "m3", "24.12.2026", next, "2", "0");
        clock->AdvanceSeconds(1);
        program->heartbeat().CheckAlarms();
        ASSERT_TRUE(WaitFor([waiting] { return waiting->isVisible(); })) << text;
        EXPECT_EQ(waiting->text(), "2 more");
        EXPECT_EQ(places(), alone) << text;
        EXPECT_EQ(alarmWindow->TitleLines().size(), lines) << text;
        EXPECT_TRUE(QRect(QPoint(), alarmWindow->size()).contains(waiting->geometry())) << text;
        EXPECT_FALSE(waiting->geometry().intersects(title->geometry())) << text;
        EXPECT_GE(waiting->width(), waiting->fontMetrics().horizontalAdvance(waiting->text())) << text;

        QTest::mouseClick(Child<QPushButton>(alarmWindow, "stopButton"), Qt::LeftButton);
        EXPECT_EQ(title->text(), "Second");
        EXPECT_EQ(waiting->text(), "1 more");
        QTest::mouseClick(Child<QPushButton>(alarmWindow, "stopButton"), Qt::LeftButton);
        EXPECT_TRUE(waiting->isHidden()) << "the last one";
        QTest::mouseClick(Child<QPushButton>(alarmWindow, "stopButton"), Qt::LeftButton);
        ASSERT_FALSE(alarmWindow->isVisible());
    }
}

TEST(LatenessWordsTest, SayHowManyMinutesLateAndNothingUnderOne)
{
    EXPECT_EQ(LatenessWords(0), "");
    EXPECT_EQ(LatenessWords(1), "1 minute late");
    EXPECT_EQ(LatenessWords(2), "2 minutes late");
    EXPECT_EQ(LatenessWords(12), "12 minutes late");
}

// An alarm seen 12 minutes late (a short sleep) says so at the right end of its title's line; the
// message and the buttons stand where an alarm on time has them, and the next one says nothing.
TEST_F(AlarmWindowTest, ALateAlarmSaysHowLateWithoutMovingItsControls)
{
    mainWindow->table.AppendAlarm("Late", "m1", "24.12.2026", "09:00:10", "2", "0");
    mainWindow->table.AppendAlarm("On time", "m1", "24.12.2026", "09:12:10", "2", "0");
    program->heartbeat().CheckAlarms();
    clock->AdvanceSeconds(12 * 60 + 10);
    program->heartbeat().CheckAlarms();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(alarmWindow));
    QLabel* lateness = Child<QLabel>(alarmWindow, "latenessLabel");
    QLabel* title = Child<QLabel>(alarmWindow, "titleLabel");
    EXPECT_EQ(title->text(), "Late");
    EXPECT_TRUE(lateness->isVisible());
    EXPECT_EQ(lateness->text(), "12 minutes late");
    EXPECT_LE(title->geometry().right(), lateness->x()) << "side by side on the title's line";
    EXPECT_LE(lateness->geometry().right(), alarmWindow->width());
    EXPECT_GE(lateness->width(), lateness->sizeHint().width()) << "the whole text shows";
    const QRect message = Child<QPlainTextEdit>(alarmWindow, "messageText")->geometry();
    const QRect stop = Child<QPushButton>(alarmWindow, "stopButton")->geometry();
    const QSize size = alarmWindow->size();

    QTest::mouseClick(Child<QPushButton>(alarmWindow, "stopButton"), Qt::LeftButton);
    EXPECT_EQ(title->text(), "On time");
    EXPECT_FALSE(lateness->isVisible()) << "on time: nothing";
    EXPECT_EQ(Child<QPlainTextEdit>(alarmWindow, "messageText")->geometry(), message);
    EXPECT_EQ(Child<QPushButton>(alarmWindow, "stopButton")->geometry(), stop);
    EXPECT_EQ(alarmWindow->size(), size);
}

TEST_F(AlarmWindowTest, ClosedByTheWindowManagerItMovesOnAsStopDoes)
{
    mainWindow->table.AppendAlarm("First", "", "24.12.2026", "09:00:01", "2", "1");
    mainWindow->table.AppendAlarm("Second", "", "24.12.2026", "09:00:01", "2", "0");
    clock->AdvanceSeconds(1);
    program->heartbeat().CheckAlarms();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(alarmWindow));
    alarmWindow->close();
    EXPECT_EQ(Child<QLabel>(alarmWindow, "titleLabel")->text(), "Second");
    EXPECT_FALSE(player->playing);
    alarmWindow->close();
    EXPECT_FALSE(alarmWindow->isVisible());
}

TEST_F(AlarmWindowTest, ARememberedPositionOffEveryScreenShowsCentredAndStaysStored)
{
    customize->rememberPosition->setChecked(true);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QPoint centred((screen.width() - 228) / 2, (screen.height() - 138) / 2);
    const std::pair<int, int> cases[] = {{3000, 2000}, {INT_MAX, INT_MAX}, {INT_MIN, INT_MAX}, {-200, 40}};
    for (const auto& [x, y] : cases) {
        store->values["X"] = x;
        store->values["Y"] = y;
        ShowAndWait();
        EXPECT_EQ(alarmWindow->pos(), centred) << x << ", " << y;
        mainWindow->lifecycle().Autosave();
        EXPECT_EQ(std::get<int>(store->values["X"]), x) << "stored as it was until the user moves it";
        EXPECT_EQ(std::get<int>(store->values["Y"]), y);
        alarmWindow->StopClicked();
    }
    store->values["X"] = 10;
    store->values["Y"] = 20;
    ShowAndWait();
    EXPECT_EQ(alarmWindow->pos(), QPoint(10, 20)) << "on screen: where it was remembered";
}

TEST_F(AlarmWindowTest, LevelZeroShowsOpaqueAndSilentAlarmsPlayNothing)
{
    customize->translucencySlider->setValue(0);
    ShowAndWait();
    EXPECT_FALSE(alarmWindow->translucent);
    EXPECT_DOUBLE_EQ(alarmWindow->windowOpacity(), 1.0);
    EXPECT_EQ(player->plays, 0);
}

TEST_F(AlarmWindowTest, TitlesAndMessagesAreShownAsTyped)
{
    alarmWindow->SetTitle("Tom & Jerry && <img src=x> and a title far too long");
    alarmWindow->SetMessage("<b>not bold</b>");
    EXPECT_EQ(Child<QLabel>(alarmWindow, "titleLabel")->textFormat(), Qt::PlainText);
    EXPECT_EQ(Child<QLabel>(alarmWindow, "titleLabel")->text(),
              "Tom & Jerry && <img src=x> and a title far too long");
    EXPECT_EQ(Child<QPlainTextEdit>(alarmWindow, "messageText")->toPlainText(), "<b>not bold</b>");
    EXPECT_LE(Child<QLabel>(alarmWindow, "titleLabel")->geometry().right(), alarmWindow->width())
        << "a long title stays within the window";
}

TEST_F(AlarmWindowTest, DragsBySurfaceAndMessageWithTheLeftButtonOnly)
{
    ShowAndWait();
    const QPoint start = alarmWindow->pos();
    QWidget* memo = Child<QPlainTextEdit>(alarmWindow, "messageText")->viewport();
    for (QWidget* control : {static_cast<QWidget*>(alarmWindow), memo}) {
        const QPoint at = control == alarmWindow ? QPoint(3, 110) : QPoint(20, 20);
        const QPoint before = alarmWindow->pos();
        QTest::mousePress(control, Qt::LeftButton, {}, at);
        QMouseEvent move(QEvent::MouseMove, at + QPoint(30, 12), control->mapToGlobal(at + QPoint(30, 12)),
                         Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(control, &move);
        EXPECT_EQ(alarmWindow->pos(), before + QPoint(30, 12));
        QTest::mouseRelease(control, Qt::LeftButton, {}, at + QPoint(30, 12));
        EXPECT_FALSE(alarmWindow->Dragging());
    }
    const QPoint moved = alarmWindow->pos();
    EXPECT_NE(moved, start);

    QTest::mousePress(alarmWindow, Qt::RightButton, {}, QPoint(3, 110));
    EXPECT_FALSE(alarmWindow->Dragging()) << "the right button starts no drag";
    QTest::mousePress(Child<QLabel>(alarmWindow, "titleLabel"), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_FALSE(alarmWindow->Dragging()) << "nor a press on the title";
}

TEST_F(AlarmWindowTest, RememberedPositionIsReadBackAtEachActivation)
{
    customize->rememberPosition->setChecked(true);
    store->values["X"] = 40;
    store->values["Y"] = 50;
    ShowAndWait();
    EXPECT_EQ(alarmWindow->pos(), QPoint(40, 50));
    alarmWindow->SetWindowLeft(300); // dragged, not saved yet
    alarmWindow->SetWindowTop(300);
    Deactivate();
    ShowAndWait();
    EXPECT_EQ(alarmWindow->pos(), QPoint(40, 50));

    store->values["X"] = 60;
    store->values["Y"] = std::string("text");
    Deactivate();
    alarmWindow->TickSound();
    alarmWindow->Show();
    ASSERT_TRUE(WaitFor([this] { return !messages.empty(); }));
    EXPECT_EQ(messages[0].text, "Invalid data type for 'Y'");
    EXPECT_EQ(alarmWindow->pos(), QPoint(60, 50)) << "X was applied before Y failed";
    EXPECT_EQ(player->plays, 1) << "the alarm still sounds";
}

TEST_F(AlarmWindowTest, NoColourChosenKeepsTheSystemColours)
{
    customize->windowColorCombo->setCurrentIndex(-1);
    customize->fontColorCombo->setCurrentIndex(-1);
    ShowAndWait();
    EXPECT_EQ(alarmWindow->palette().color(QPalette::Window),
              QApplication::palette(alarmWindow).color(QPalette::Window));
    EXPECT_EQ(Child<QPlainTextEdit>(alarmWindow, "messageText")->palette().color(QPalette::Text),
              QApplication::palette(Child<QPlainTextEdit>(alarmWindow, "messageText")).color(QPalette::Text));
}

TEST_F(AlarmWindowTest, SnoozeAddsTheAlarmOnScreenAgainAndShowsTheNextWaitingOne)
{
    QToolButton* snooze = Child<QToolButton>(alarmWindow, "snoozeButton");
    EXPECT_EQ(snooze->text(), "Snooze");
    EXPECT_FALSE(snooze->isEnabled()) << "nothing to snooze yet";
    ASSERT_NE(snooze->menu(), nullptr);
    QStringList choices;
    for (QAction* a : snooze->menu()->actions())
        choices << a->text() + (a->isChecked() ? "*" : "");
    EXPECT_EQ(choices, (QStringList{"5 minutes", "10 minutes*", "15 minutes", "30 minutes", "1 hour"}));

    mainWindow->table.AppendAlarm("Tea", "kettle\x0Bon", "24.12.2026", "09:00:01", "2", "1");
    mainWindow->table.AppendAlarm("Silent", "m", "24.12.2026", "09:00:01", "0", "0");
    clock->Set(2026, 12, 24, 9, 0, 1, 640); // late in the second: the copy is due on a whole one
    program->heartbeat().CheckAlarms();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(alarmWindow));
    ASSERT_TRUE(WaitFor([this] { return mainWindow->table.AlarmCount() == 1; })) << "moved on once on screen";
    EXPECT_TRUE(snooze->isEnabled());
    EXPECT_TRUE(player->playing);
    QTest::mouseClick(snooze, Qt::LeftButton, {}, QPoint(8, snooze->height() / 2));
    EXPECT_FALSE(player->playing) << "a silent alarm is next";
    EXPECT_TRUE(alarmWindow->isVisible());
    EXPECT_EQ(Child<QLabel>(alarmWindow, "titleLabel")->text(), "Silent")
        << "the next waiting alarm, as after Stop";
    ASSERT_EQ(mainWindow->table.AlarmCount(), 2);
    const AlarmTable::Alarm a = mainWindow->table.AlarmAt(1);
    EXPECT_EQ(a.title, "Tea");
    EXPECT_EQ(a.message, "kettle\x0Bon");
    EXPECT_EQ(a.date, "24.12.2026");
    EXPECT_EQ(a.time, "09:10:01");
    EXPECT_EQ(a.periodicity, "2");
    EXPECT_EQ(a.sound, "1");
    EXPECT_EQ(mainWindow->alarmList->RowCount(), 2);

    // A choice from the menu snoozes for it, and is the next click's duration and the saved value.
    QAction* hour = snooze->menu()->actions().at(4);
    hour->trigger();
    EXPECT_TRUE(hour->isChecked());
    EXPECT_EQ(alarmWindow->SnoozeMinutes(), 60);
    EXPECT_FALSE(alarmWindow->isVisible()) << "none left";
    EXPECT_FALSE(snooze->isEnabled());
    ASSERT_EQ(mainWindow->table.AlarmCount(), 3);
    EXPECT_EQ(mainWindow->table.AlarmAt(2).time, "10:00:01");
    EXPECT_EQ(mainWindow->table.AlarmAt(2).periodicity, "2")
        << "a copy of a daily alarm is deleted after it fires";
    EXPECT_EQ(mainWindow->table.AlarmAt(2).sound, "0");
    mainWindow->lifecycle().Autosave();
    EXPECT_EQ(std::get<int>(store->values.at("snooze")), 60);
    EXPECT_EQ(ReadBytes(Db()), "Silent\r\nm\r\n25.12.2026\r\n09:00:01\r\n0\r\n0\r\n"
                               "Tea\r\nkettle\x0Bon\r\n24.12.2026\r\n09:10:01\r\n2\r\n1\r\n"
                               "Silent\r\nm\r\n24.12.2026\r\n10:00:01\r\n2\r\n0\r\n")
        << "saved with the others";
}

// An alarm with its own sound, volume, fade-in, ring limit and snooze rings by them, Snooze without
// a choice (the notification's too) snoozes for its own length, and a failure of its own file is
// said on the window; the next alarm without options rings as Customize chooses.
TEST_F(AlarmWindowTest, AnAlarmRingsAndSnoozesByItsOwnOptions)
{
    AlarmOptions own;
    own.soundFile = "/sounds/tea kettle.ogg";
    own.volumePercent = 30;
    own.fadeInSeconds = 4;
    own.ringLimitMinutes = 2;
    own.snoozeMinutes = 7;
    mainWindow->table.AppendAlarm("Tea", "kettle", "24.12.2026", "09:00:01", "2", "1");
    SetAlarmOptions(mainWindow->table, 0, own);
    mainWindow->table.AppendAlarm("Plain", "m", "24.12.2026", "09:00:01", "2", "1");
    clock->Set(2026, 12, 24, 9, 0, 1, 0);
    program->heartbeat().CheckAlarms();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(alarmWindow));
    ASSERT_TRUE(WaitFor([this] { return mainWindow->table.AlarmCount() == 0; })) << "moved on once on screen";
    ASSERT_TRUE(player->playing);
    EXPECT_EQ(player->played.file, "/sounds/tea kettle.ogg");
    EXPECT_EQ(player->played.volume, 30);
    EXPECT_EQ(player->played.fadeInSeconds, 4);
    EXPECT_EQ(player->played.stopAfterSeconds, 120);
    QToolButton* snooze = Child<QToolButton>(alarmWindow, "snoozeButton");
    EXPECT_EQ(snooze->toolTip(), "Snooze for 7 minutes");

    player->Trouble({SoundTrouble::FileFailed, "tea kettle.ogg", {SoundProblem::NotDecodable, {}}});
    QLabel* line = alarmWindow->findChild<QLabel*>("soundLine");
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->isVisible());
    EXPECT_TRUE(line->text().contains("tea kettle.ogg")) << line->text().toStdString();

    alarmWindow->SnoozeClicked(); // as the notification's Snooze does
    ASSERT_EQ(mainWindow->table.AlarmCount(), 1);
    EXPECT_EQ(mainWindow->table.AlarmAt(0).time, "09:07:01") << "its own length, not the remembered 10";
    EXPECT_EQ(AlarmOptionsAt(mainWindow->table, 0), own) << "the copy rings as the alarm did";
    EXPECT_EQ(alarmWindow->SnoozeMinutes(), 10) << "the remembered length stays";

    EXPECT_EQ(Child<QLabel>(alarmWindow, "titleLabel")->text(), "Plain");
    ASSERT_TRUE(player->playing);
    const SoundChoice customize = SoundChoiceOf(program->preferences());
    EXPECT_EQ(player->played.file, customize.file);
    EXPECT_EQ(player->played.volume, customize.volume);
    EXPECT_EQ(player->played.fadeInSeconds, customize.fadeInSeconds);
    EXPECT_EQ(player->played.stopAfterSeconds, customize.stopAfterSeconds);
    EXPECT_EQ(snooze->toolTip(), "Snooze for 10 minutes");
    alarmWindow->SnoozeClicked();
    ASSERT_EQ(mainWindow->table.AlarmCount(), 2);
    EXPECT_EQ(mainWindow->table.AlarmAt(1).time, "09:10:01");
    EXPECT_EQ(mainWindow->table.AlarmAt(1).sound, "1") << "a plain alarm's copy is stored as today";
}

TEST_F(AlarmWindowTest, TheSampleNeverSnoozesAndARefusedCopyKeepsTheAlarmOnScreen)
{
    customize->OpenSampleClicked(); // the Customize dialog's sample
    ASSERT_TRUE(QTest::qWaitForWindowExposed(alarmWindow));
    EXPECT_FALSE(Child<QToolButton>(alarmWindow, "snoozeButton")->isEnabled());
    alarmWindow->SnoozeClicked();
    EXPECT_EQ(mainWindow->table.AlarmCount(), 0);
    EXPECT_TRUE(alarmWindow->isVisible());
    customize->Closed();

    // An old record without a title: the editor's rule refuses the copy, and the alarm stays.
    mainWindow->table.AppendAlarm("", "m", "24.12.2026", "09:00:01", "2", "1");
    clock->AdvanceSeconds(1);
    program->heartbeat().CheckAlarms();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(alarmWindow));
    ASSERT_TRUE(WaitFor([this] { return mainWindow->table.AlarmCount() == 0; })) << "moved on once on screen";
    EXPECT_TRUE(Child<QToolButton>(alarmWindow, "snoozeButton")->isEnabled());
    alarmWindow->SnoozeClicked();
    ASSERT_TRUE(WaitFor([this] { return !messages.empty(); }));
    EXPECT_EQ(messages[0].text, "Complete the \"Alarm title\" field");
    EXPECT_EQ(mainWindow->table.AlarmCount(), 0);
    EXPECT_TRUE(alarmWindow->isVisible());
    EXPECT_TRUE(player->playing);
    alarmWindow->StopClicked();
    EXPECT_FALSE(alarmWindow->isVisible());
    EXPECT_FALSE(Child<QToolButton>(alarmWindow, "snoozeButton")->isEnabled());
}

TEST_F(AlarmWindowTest, HugeFieldsShowABoundedPrefix)
{
    const std::string title(50 << 20, 'T');
    std::string message(20 << 20, 'm');
    message[1] = '\v';
    alarmWindow->SetTitle(title);
    alarmWindow->SetMessage(message);
    ShowAndWait();
    EXPECT_EQ(Child<QLabel>(alarmWindow, "titleLabel")->text(), QString(int(kDisplayPrefixBytes), u'T'));
    const QString shown = Child<QPlainTextEdit>(alarmWindow, "messageText")->toPlainText();
    EXPECT_EQ(shown.size(), int(kDisplayPrefixBytes));
    EXPECT_TRUE(shown.startsWith("m\nm"));
}

// Paint events of the alarm window, and each change of the list, in the order they came.
class Order : public QObject
{
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            seen.push_back("paint");
        return false;
    }
    std::vector<std::string> seen;
};

TEST_F(AlarmWindowTest, TheAlarmIsOnScreenBeforeTheListChanges)
{
    for (int i = 0; i < 1000; ++i)
        mainWindow->table.AppendAlarm("later " + std::to_string(i), "m", "30.12.2026", "10:00:00", "0", "0");
    mainWindow->table.AppendAlarm("Now", "m", "24.12.2026", "09:00:01", "2", "0");
    mainWindow->table.RebuildRows(*mainWindow->alarmList);
    Order order;
    alarmWindow->installEventFilter(&order);
    const auto rowsChanged = [&order] { order.seen.push_back("rows"); };
    QObject::connect(mainWindow->alarmList->model(), &QAbstractItemModel::modelReset, &order, rowsChanged);
    QObject::connect(mainWindow->alarmList->model(), &QAbstractItemModel::rowsRemoved, &order, rowsChanged);
    clock->AdvanceSeconds(1);
    program->heartbeat().CheckAlarms();
    EXPECT_EQ(mainWindow->table.AlarmCount(), 1001);
    ASSERT_TRUE(WaitFor([this] { return mainWindow->table.AlarmCount() == 1000; }));
    ASSERT_FALSE(order.seen.empty());
    EXPECT_EQ(order.seen.front(), "paint");
    EXPECT_NE(std::find(order.seen.begin(), order.seen.end(), "rows"), order.seen.end());
    EXPECT_EQ(mainWindow->alarmList->RowCount(), 1000);
}

} // namespace
} // namespace belvarin::test
