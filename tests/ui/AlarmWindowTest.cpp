#include "support/FormsFixture.h"
#include "ui/Unit1.h"
#include "ui/Unit3.h"
#include "ui/Unit5.h"
#include "ui_Unit5.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSlider>
#include <QTest>

namespace belvarin::test {
namespace {

class AlarmWindowTest : public FormsFixture
{
protected:
    void SetUp() override
    {
        FormsFixture::SetUp();
        CreateForms();
        Form1->FormActivate(); // loads the settings: clBlue window, clBlack text
    }
    void ShowAndWait()
    {
        Form5->Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form5));
    }
    // Takes the focus away from the alarm window, as a click on the main window would.
    void Deactivate()
    {
        Form1->show();
        Form1->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
    }
};

TEST_F(AlarmWindowTest, StartingState)
{
    EXPECT_EQ(Form5->windowTitle(), "Attention");
    EXPECT_TRUE(Form5->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(Form5->size(), QSize(228, 138));
    EXPECT_EQ(Form5->cursor().shape(), Qt::CrossCursor);
    EXPECT_EQ(Form5->pos(), QPoint(214, 132));
    EXPECT_EQ(Form5->ui->Label2->text(), "Message title");
    EXPECT_EQ(Form5->ui->Label1->toPlainText(),
              "Sample alarm window :)) .. \nyou can make changes ;)) enjoy!");
    EXPECT_TRUE(Form5->ui->Label1->isReadOnly());
    EXPECT_EQ(Form5->ui->Button1->text(), "Stop alarm");
    EXPECT_FALSE(Form5->ui->sn->isChecked());
    EXPECT_FALSE(Form5->ui->sn->isVisibleTo(Form5));
    EXPECT_FALSE(Form5->isVisible());
}

TEST_F(AlarmWindowTest, FirstShowCentresActivationAppliesTheLookAndPlays)
{
    Form3->alphab->setValue(128);
    Form5->SetTitle("Tea");
    Form5->SetMessage("Kettle\von");
    Form5->TickSound();
    ShowAndWait();
    const QRect desktop = Form5->screen()->geometry();
    EXPECT_EQ(Form5->pos(), QPoint((desktop.width() - 228) / 2, (desktop.height() - 138) / 2));
    EXPECT_EQ(Form5->palette().color(QPalette::Window), QColor(0, 0, 255));
    EXPECT_EQ(Form5->ui->Label1->palette().color(QPalette::Base), QColor(0, 0, 255));
    EXPECT_EQ(Form5->ui->Label1->palette().color(QPalette::Text), QColor(0, 0, 0));
    EXPECT_EQ(Form5->ui->Label1->toPlainText(), "Kettle\non");
    EXPECT_TRUE(Form5->AlphaBlend);
    EXPECT_NEAR(Form5->windowOpacity(), 128 / 255.0, 0.01);
    EXPECT_EQ(player->plays, 1);

    // Another alarm while the window has the focus: texts replaced, no new Play.
    Form5->SetTitle("Second");
    Form5->Show();
    QApplication::processEvents();
    EXPECT_EQ(player->plays, 1);
    // Activated again while sn is still ticked: the sound starts again.
    Deactivate();
    ShowAndWait();
    EXPECT_EQ(player->plays, 2);

    QTest::mouseClick(Form5->ui->Button1, Qt::LeftButton);
    EXPECT_EQ(player->stops, 1);
    EXPECT_FALSE(Form5->ui->sn->isChecked());
    EXPECT_FALSE(Form5->isVisible());
    EXPECT_EQ(Form5->ui->Label2->text(), "Second") << "the texts stay";
}

TEST_F(AlarmWindowTest, ShowPlaysWithoutWaitingForTheWindowManagerAndOnlyOnce)
{
    Form5->TickSound();
    Form5->Show();
    EXPECT_EQ(player->plays, 1) << "a desktop that refuses focus to background windows still hears it";
    EXPECT_EQ(Form5->palette().color(QPalette::Window), QColor(0, 0, 255));
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form5));
    QApplication::processEvents();
    EXPECT_EQ(player->plays, 1) << "the activation that follows does not start it again";
}

TEST_F(AlarmWindowTest, LevelZeroShowsOpaqueAndSilentAlarmsPlayNothing)
{
    Form3->alphab->setValue(0);
    ShowAndWait();
    EXPECT_FALSE(Form5->AlphaBlend);
    EXPECT_DOUBLE_EQ(Form5->windowOpacity(), 1.0);
    EXPECT_EQ(player->plays, 0);
}

TEST_F(AlarmWindowTest, TitlesAndMessagesAreShownAsTyped)
{
    Form5->SetTitle("Tom & Jerry && <img src=x> and a title far too long");
    Form5->SetMessage("<b>not bold</b>");
    EXPECT_EQ(Form5->ui->Label2->textFormat(), Qt::PlainText);
    EXPECT_EQ(Form5->ui->Label2->text(), "Tom & Jerry && <img src=x> and a title far too long");
    EXPECT_EQ(Form5->ui->Label1->toPlainText(), "<b>not bold</b>");
    EXPECT_GT(Form5->ui->Label2->width(), Form5->width())
        << "a long title runs past the edge and is cut there";
}

TEST_F(AlarmWindowTest, DragsBySurfaceAndMessageWithTheLeftButtonOnly)
{
    ShowAndWait();
    const QPoint start = Form5->pos();
    QWidget* memo = Form5->ui->Label1->viewport();
    for (QWidget* control : {static_cast<QWidget*>(Form5), memo}) {
        const QPoint at = control == Form5 ? QPoint(3, 110) : QPoint(20, 20);
        const QPoint before = Form5->pos();
        QTest::mousePress(control, Qt::LeftButton, {}, at);
        QMouseEvent move(QEvent::MouseMove, at + QPoint(30, 12), control->mapToGlobal(at + QPoint(30, 12)),
                         Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(control, &move);
        EXPECT_EQ(Form5->pos(), before + QPoint(30, 12));
        QTest::mouseRelease(control, Qt::LeftButton, {}, at + QPoint(30, 12));
        EXPECT_EQ(Form5->Dragging, 0);
    }
    const QPoint moved = Form5->pos();
    EXPECT_NE(moved, start);

    QTest::mousePress(Form5, Qt::RightButton, {}, QPoint(3, 110));
    EXPECT_EQ(Form5->Dragging, 0) << "the right button starts no drag";
    QTest::mousePress(Form5->ui->Label2, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(Form5->Dragging, 0) << "nor a press on the title";
}

TEST_F(AlarmWindowTest, RememberedPositionIsReadBackAtEachActivation)
{
    Form3->rp->setChecked(true);
    store->values["X"] = 40;
    store->values["Y"] = 50;
    ShowAndWait();
    EXPECT_EQ(Form5->pos(), QPoint(40, 50));
    Form5->move(300, 300); // dragged, not saved yet
    Deactivate();
    ShowAndWait();
    EXPECT_EQ(Form5->pos(), QPoint(40, 50));

    store->values["X"] = 60;
    store->values["Y"] = std::string("text");
    Deactivate();
    Form5->TickSound();
    Form5->Show();
    ASSERT_TRUE(WaitFor([this] { return !messages.empty(); }));
    EXPECT_EQ(messages[0].text, "Invalid data type for 'Y'");
    EXPECT_EQ(Form5->pos(), QPoint(60, 50)) << "X was applied before Y failed";
    EXPECT_EQ(player->plays, 1) << "the alarm still sounds";
}

TEST_F(AlarmWindowTest, NoColourChosenKeepsTheSystemColours)
{
    Form3->color->setCurrentIndex(-1);
    Form3->color_font->setCurrentIndex(-1);
    ShowAndWait();
    EXPECT_EQ(Form5->palette().color(QPalette::Window), QApplication::palette(Form5).color(QPalette::Window));
    EXPECT_EQ(Form5->ui->Label1->palette().color(QPalette::Text),
              QApplication::palette(Form5->ui->Label1).color(QPalette::Text));
}

} // namespace
} // namespace belvarin::test
