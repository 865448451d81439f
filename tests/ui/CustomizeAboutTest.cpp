#include "support/FormsFixture.h"
#include "ui/AlarmListView.h"
#include "ui/Unit1.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"
#include "ui/Unit5.h"
#include "ui_Unit3.h"
#include "ui_Unit4.h"
#include "ui_Unit5.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QSlider>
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
        Form1->FormActivate();
    }
    // As the user picks an item: the selection changes, then the handler runs.
    static void Pick(QComboBox* combo, int index)
    {
        combo->setCurrentIndex(index);
        Q_EMIT combo->activated(index);
    }
    void ShowSample()
    {
        Form3->ui->glBitBtn1->click();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form5));
    }
};

TEST_F(CustomizeTest, StartingStateByObjectNames)
{
    EXPECT_EQ(Form3->windowTitle(), "Customize");
    EXPECT_EQ(Form3->height(), 276);
    EXPECT_GE(Form3->width(), 256) << "wider only where the font needs it";
    EXPECT_EQ(Form3->check_start->text(), "Start \"Belvarin\" at log-in");
    EXPECT_EQ(Form3->hide->text(), "Hide main window when Close button is pressed");
    EXPECT_EQ(Form3->rp->text(), "Remember alarm window position");
    EXPECT_EQ(Form3->ui->GroupBox1->title(), "Alarm window settings");
    EXPECT_EQ(Form3->ui->Label3->text(), "Window alpha blending* ");
    EXPECT_EQ(Form3->ui->StatusBar1->text(), "* Needs a desktop compositor!");
    EXPECT_EQ(Form3->ui->glBitBtn1->text(), "Open sample alarm window");
    ASSERT_EQ(Form3->color->count(), 16);
    EXPECT_EQ(Form3->color->itemText(12), "Blue");
    EXPECT_EQ(Form3->color->itemData(12).toString(), "clBlue");
    EXPECT_FALSE(Form3->color->isEditable());
    EXPECT_EQ(Form3->alphab->maximum(), 255);
    EXPECT_EQ(Form3->alphab->pageStep(), 5);
    EXPECT_EQ(Form3->alphab->tickInterval(), 5);
    EXPECT_EQ(Form3->alphab->tickPosition(), QSlider::TicksBelow);
    QStringList fonts;
    for (int i = 0; i < Form3->font->count(); ++i)
        fonts << Form3->font->itemText(i);
    QStringList sorted = fonts;
    sorted.sort(Qt::CaseInsensitive);
    EXPECT_EQ(fonts, sorted);
    EXPECT_EQ(Form3->color->currentData().toString(), "clBlue") << "loaded default";
    EXPECT_EQ(Form3->color_font->currentData().toString(), "clBlack");
}

TEST_F(CustomizeTest, ArrowKeysDoNotMoveTheSliderPageKeysDo)
{
    Form3->alphab->setFocus();
    QTest::keyClick(Form3->alphab, Qt::Key_Left);
    EXPECT_EQ(Form3->alphab->value(), 255);
    QTest::keyClick(Form3->alphab, Qt::Key_PageDown);
    EXPECT_EQ(Form3->alphab->value(), 250);
}

TEST_F(CustomizeTest, ChangesApplyAtOnceToTheSample)
{
    ShowSample();
    Pick(Form3->color, 9); // clRed
    EXPECT_EQ(Form5->palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_EQ(Form5->ui->Label1->palette().color(QPalette::Base), QColor(255, 0, 0));
    Pick(Form3->color_font, 15); // clWhite
    EXPECT_EQ(Form5->ui->Label1->palette().color(QPalette::Text), QColor(255, 255, 255));
    EXPECT_EQ(Form5->ui->Label2->palette().color(QPalette::WindowText), QColor(255, 255, 255));
    const int titleSize = Form5->ui->Label2->font().pixelSize();
    Pick(Form3->font, Form3->font->count() - 1);
    EXPECT_EQ(Form5->ui->Label1->font().family(), Form3->font->currentText());
    EXPECT_EQ(Form5->ui->Label2->font().family(), Form3->font->currentText());
    EXPECT_EQ(Form5->ui->Label2->font().pixelSize(), titleSize);
    EXPECT_TRUE(Form5->ui->Label2->font().bold());

    Form3->alphab->setValue(128);
    EXPECT_NEAR(Form5->windowOpacity(), 128 / 255.0, 0.01);
    Form3->alphab->setValue(0);
    EXPECT_NEAR(Form5->windowOpacity(), 0.0, 0.01) << "invisible until the next activation";
    Form1->show();
    Form1->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
    ShowSample();
    EXPECT_DOUBLE_EQ(Form5->windowOpacity(), 1.0) << "opaque after it";
    Form3->alphab->setValue(128);
    EXPECT_DOUBLE_EQ(Form5->windowOpacity(), 1.0) << "translucency is switched on only at activation";

    const QPoint at = Form5->pos();
    Form3->rp->setChecked(true);
    EXPECT_EQ(Form5->pos(), at) << "ticking rp does not move the window";
    Form3->reject();
    EXPECT_FALSE(Form5->isVisible()) << "closing the dialog hides the alarm window";
}

TEST_F(CustomizeTest, ClosingHidesTheSampleButNotARealAlarm)
{
    Form1->table.AppendAlarm("Tea", "m", "24.12.2026", "09:00:01", "2", "1");
    Form1->table.RebuildRows(*Form1->ListView);
    Form3->show();
    clock->AdvanceSeconds(1);
    Form1->Timer2Timer();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form5));
    EXPECT_EQ(player->plays, 1);
    Form3->reject();
    EXPECT_TRUE(Form5->isVisible()) << "an alarm on screen stays until it is stopped";
    EXPECT_TRUE(player->playing);
    Form5->Button1Click();
    EXPECT_FALSE(Form5->isVisible());
    EXPECT_FALSE(player->playing);

    Form3->show();
    ShowSample();
    EXPECT_EQ(Form5->ui->Label2->text(), "Tea") << "the sample shows the last alarm";
    Form3->reject();
    EXPECT_FALSE(Form5->isVisible()) << "the sample goes with the dialog";
}

TEST_F(CustomizeTest, PreferencesSurviveARestart)
{
    Form3->check_start->setChecked(true);
    Form3->hide->setChecked(true);
    Form3->rp->setChecked(true);
    Pick(Form3->color, 9);
    Pick(Form3->color_font, 15);
    Pick(Form3->font, 0);
    Form3->alphab->setValue(100);
    Form5->SetLeft(77);
    Form5->SetTop(88);
    const QString family = Form3->font->currentText();
    Form1->Timer3Timer();
    EXPECT_EQ(entry->installed, (folder / "belvarin").string());

    DestroyForms();
    CreateForms();
    Form1->FormActivate();
    EXPECT_TRUE(Form3->check_start->isChecked());
    EXPECT_TRUE(Form3->hide->isChecked());
    EXPECT_TRUE(Form3->rp->isChecked());
    EXPECT_EQ(Form3->color->currentData().toString(), "clRed");
    EXPECT_EQ(Form3->color_font->currentData().toString(), "clWhite");
    EXPECT_EQ(Form3->font->currentText(), family);
    EXPECT_EQ(Form3->alphab->value(), 100);
    EXPECT_EQ(Form5->AlphaBlendValue, 100) << "reached the window before the dialog opened";
    EXPECT_EQ(QPoint(Form5->Left(), Form5->Top()), QPoint(77, 88));
}

TEST_F(CustomizeTest, FontListShowsEachFamilyOnceWithoutFoundryTags)
{
    QStringList fonts;
    for (int i = 0; i < Form3->font->count(); ++i)
        fonts << Form3->font->itemText(i);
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
            Form1->FormActivate();
        }
        ASSERT_EQ(Form3->font->findText("Tahoma", Qt::MatchFixedString), -1) << "this machine has Tahoma";
        ASSERT_GE(Form3->DesktopFontIndex(), 0);
        EXPECT_EQ(Form3->font->currentIndex(), Form3->DesktopFontIndex()) << stored;
        Form1->Timer3Timer();
        EXPECT_EQ(std::get<std::string>(store->values.at("font")), Form3->font->currentText().toStdString());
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
    EXPECT_EQ(Form4->windowTitle(), "About");
    EXPECT_EQ(Form4->size(), QSize(236, 129));
    EXPECT_EQ(Form4->ui->Label1->text(), "Belvarin");
    EXPECT_EQ(Form4->ui->Label2->text(), "version 2.0.10.0");
    EXPECT_TRUE(Form4->ui->Label3->text().startsWith("Programmer: "));
    EXPECT_EQ(Form4->ui->Label5->text(), "If you have found any bugs please let me know. Thank you!");
    Form4->show();
    QTest::mouseClick(Form4->ui->LMDSimpleLabel1, Qt::LeftButton);
    QTest::mouseClick(Form4->ui->LMDSimpleLabel2, Qt::LeftButton);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], "mailto:" + Form4->ui->LMDSimpleLabel1->text().toStdString());
    EXPECT_EQ(opened[1], "https://" + Form4->ui->LMDSimpleLabel2->text().toStdString());
    EXPECT_TRUE(Form4->ui->LMDSimpleLabel1->isEnabled());

    openSucceeds = false;
    QTest::mouseClick(Form4->ui->LMDSimpleLabel2, Qt::LeftButton);
    EXPECT_FALSE(Form4->ui->LMDSimpleLabel2->isEnabled()) << "a link that cannot open is disabled";
}

} // namespace
} // namespace belvarin::test
