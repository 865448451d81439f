#include "alarms/AlarmDatabase.h"
#include "alarms/MessageText.h"
#include "support/FormsFixture.h"
#include "timekeeping/Lifecycle.h"
#include "timekeeping/Scheduler.h"
#include "ui/AlarmListView.h"
#include "ui/SecondTimer.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui_Unit1.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSystemTrayIcon>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace belvarin::test {
namespace {

const std::string kTwoAlarms = "Dentist\r\nCall first\r\n28.12.2026\r\n09:30:00\r\n0\r\n1\r\n"
                               "Stand-up\r\nTeam\r\n25.12.2026\r\n10:00:00\r\n1\r\n0\r\n";

class MainWindowTest : public FormsFixture
{
protected:
    // The start-up sequence, as the first activation runs it.
    void StartUp(const std::string& file = kTwoAlarms)
    {
        WriteBytes(Db(), file);
        CreateForms();
        Form1->FormActivate();
    }
};

TEST_F(MainWindowTest, StartingStateByObjectNames)
{
    CreateForms();
    EXPECT_EQ(Form1->windowTitle(), "Belvarin");
    EXPECT_EQ(Form1->width(), 585);
    EXPECT_EQ(Form1->height() - Form1->menuBar()->sizeHint().height(), 256) << "client area";
    EXPECT_EQ(Form1->minimumSize(), Form1->maximumSize()) << "fixed size";
    EXPECT_FALSE(Form1->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(Form1->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(Form1->ui->Label1->text(), "Time: ");
    EXPECT_EQ(Form1->ui->Label2->text(), "Date: ");
    EXPECT_EQ(Form1->ui->glBitBtn4->width(), 0);

    const std::pair<QAction*, const char*> actions[] = {
        {Form1->ui->Exit, "Exit"},       {Form1->ui->Tray_miniz, "Minimize in tray"},
        {Form1->ui->restore, "Restore"}, {Form1->ui->add_al, "Add alarm"},
        {Form1->ui->About, "About"},     {Form1->ui->Customize, "Customize"},
        {Form1->ui->Delete, "Delete"},   {Form1->ui->Modify, "Modify"}};
    for (const auto& [action, text] : actions)
        EXPECT_EQ(action->text(), text);
    EXPECT_EQ(Form1->ui->Exit->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));
    EXPECT_EQ(Form1->ui->glBitBtn3->defaultAction(), Form1->ui->add_al);
    EXPECT_EQ(Form1->ui->glBitBtn1->defaultAction(), Form1->ui->Modify);
    EXPECT_EQ(Form1->ui->glBitBtn2->defaultAction(), Form1->ui->Delete);

    const QList<QAction*> bar = Form1->menuBar()->actions();
    ASSERT_EQ(bar.size(), 2);
    EXPECT_EQ(bar[0]->text(), "Options");
    EXPECT_EQ(bar[1], Form1->ui->About);
    QStringList options;
    for (QAction* a : bar[0]->menu()->actions())
        options << (a->isSeparator() ? "-" : a->text());
    EXPECT_EQ(options, QStringList({"Add alarm", "Customize", "-", "Minimize in tray", "-", "Exit"}));
    QStringList context;
    for (QAction* a : Form1->form->actions())
        context << (a->isSeparator() ? "-" : a->text());
    EXPECT_EQ(context, QStringList({"Add alarm", "-", "Minimize in tray", "-", "About", "-", "Exit"}));
    QStringList trayItems;
    for (QAction* a : Form1->tray_menu->actions())
        trayItems << a->text() + "|" + a->shortcut().toString();
    EXPECT_EQ(trayItems, QStringList({"Restore|Ctrl+R", "Exit|Ctrl+E"}));
    EXPECT_EQ(Form1->tray->toolTip(), "Belvarin");
    EXPECT_EQ(Form1->tray->contextMenu(), Form1->tray_menu);

    QHeaderView* h = Form1->ListView->header();
    const char* headers[] = {"Name", "Message", "Date", "Hour", "Periodicity"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Form1->ListView->model()->headerData(i, Qt::Horizontal).toString(), headers[i]);
    EXPECT_EQ(h->sectionSize(0), 91);
    EXPECT_EQ(h->sectionSize(4), 112);
    EXPECT_EQ(h->sectionSize(1) + h->sectionSize(2) + h->sectionSize(3), 237 + 65 + 64);
    EXPECT_FALSE(h->sectionsClickable());
    EXPECT_EQ(h->sectionResizeMode(1), QHeaderView::Fixed);
    EXPECT_EQ(Form1->ListView->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_EQ(Form1->ListView->SelectedIndex(), -1);
    EXPECT_FALSE(Form1->Timer1->isActive()) << "the clock runs only while it can be seen";
    EXPECT_TRUE(Form1->Timer3->isActive());
    EXPECT_FALSE(Form1->Timer2->isActive());
}

TEST_F(MainWindowTest, ListColumnsComeFromTheRowTextSplitAtBackquotes)
{
    const std::pair<std::string, QStringList> cases[] = {
        {"Tea`hot`d`t`Daily", {"Tea", "hot", "d", "t", "Daily"}},
        {"a`b`c`m`d`t`Weekly", {"a", "b", "c", "m", "d"}}, // two backquotes in the title: pushed right
        {"only`two", {"only", "two", "", "", ""}},
        {"<b>bold</b>`line\vbreak`d`t`x", {"<b>bold</b>", "line break", "d", "t", "x"}},
    };
    for (const auto& [row, cells] : cases)
        for (int c = 0; c < 5; ++c)
            EXPECT_EQ(AlarmRowModel::Cell(row, c), cells[c]) << row;
}

TEST(AlarmList, EachFieldShowsInItsOwnColumnWhateverItHolds)
{
    AlarmListView list;
    AlarmTable table;
    table.ShowRowsIn(&list);
    auto cells = [&list](int row) {
        QStringList c;
        for (int column = 0; column < 5; ++column)
            c << list.Rows()->data(list.Rows()->index(row, column), Qt::DisplayRole).toString();
        return c;
    };
    table.AppendAlarm("a`b", "m``x", "d`", "`t", "1", "0"); // one row appended
    table.AppendAlarm("plain", "", "d", "t", "0", "1");
    EXPECT_EQ(cells(0), (QStringList{"a`b", "m``x", "d`", "`t", "Weekly"}));
    EXPECT_EQ(list.Rows()->RowText(0), "a`b`m``x`d```t`Weekly") << "the row text stays as it is";
    table.ReplaceAlarm(1, "r`", "`", "d", "t", "2", "0"); // one row replaced
    EXPECT_EQ(cells(1), (QStringList{"r`", "`", "d", "t", "Delete after execute"}));
    table.RemoveAlarm(0); // all rows regenerated
    ASSERT_EQ(list.RowCount(), 1);
    EXPECT_EQ(cells(0), (QStringList{"r`", "`", "d", "t", "Delete after execute"}));
}

TEST_F(MainWindowTest, HugeFieldsShowABoundedPrefixInTheList)
{
    const std::string title(50 << 20, 'T');
    const std::string row = AlarmTable::RowText(title, "hot", "d", "t", "0");
    EXPECT_EQ(AlarmRowModel::Cell(row, 0), QString(int(kDisplayPrefixBytes), u'T'));
    EXPECT_EQ(AlarmRowModel::Cell(row, 1), "hot");
    EXPECT_EQ(AlarmRowModel::Cell(row, 4), "Daily");
}

TEST_F(MainWindowTest, StartUpLoadsCatchesUpAndStartsTheCheck)
{
    StartUp("Old\r\nm\r\n23.12.2026\r\n08:00:00\r\n0\r\n1\r\n" + kTwoAlarms);
    EXPECT_EQ(Form1->ListView->RowCount(), 3);
    EXPECT_EQ(Form1->table.lista_data()[0], "25.12.2026") << "caught up to its next occurrence";
    EXPECT_EQ(Form1->ListView->Rows()->RowText(0), "Old`m`25.12.2026`08:00:00`Daily");
    EXPECT_TRUE(Form1->Timer2->isActive());
    ASSERT_EQ(messages.size(), 1u) << "the notice of the missed alarm, and nothing else";
    EXPECT_EQ(messages[0].text,
              "This alarm came due while Belvarin was not running:\n\n23.12.2026 08:00:00  Old");
    EXPECT_EQ(messages[0].icon, QMessageBox::Information);
}

TEST_F(MainWindowTest, StartUpRunsWhenTheLoopFirstRunsAfterShow)
{
    WriteBytes(Db(), kTwoAlarms);
    CreateForms();
    Form1->show();
    EXPECT_TRUE(WaitFor([] { return Form1->lifecycle().StartupDone == 1; }));
    EXPECT_EQ(Form1->ListView->RowCount(), 2);
}

TEST_F(MainWindowTest, RemovedRowsLeaveTheListAsARegenerationWould)
{
    CreateForms();
    // A few runs of neighbouring rows are removed as such, many scattered ones by one reset.
    for (const int step : {25, 3}) {
        std::vector<std::string> all, kept;
        std::vector<int> removed;
        for (int i = 0; i < 300; ++i) {
            all.push_back("t" + std::to_string(i) + "`m`d`h`Daily");
            if (i % step == 1 || i % step == 2)
                removed.push_back(i);
            else
                kept.push_back(all.back());
        }
        Form1->ListView->ClearRows();
        Form1->ListView->AppendRows(all);
        Form1->ListView->SelectRow(150);
        Form1->ListView->RemoveRows(removed);
        ASSERT_EQ(Form1->ListView->RowCount(), static_cast<int>(kept.size())) << step;
        for (int i = 0; i < Form1->ListView->RowCount(); ++i) {
            EXPECT_EQ(Form1->ListView->Rows()->RowText(i), kept[i]) << step;
            EXPECT_EQ(Form1->ListView->model()->index(i, 0).data().toString().toStdString(),
                      kept[i].substr(0, kept[i].find('`')))
                << step << ": the cells split as their own row says";
        }
        EXPECT_EQ(Form1->ListView->SelectedIndex(), -1) << step;
    }
}

TEST_F(MainWindowTest, DeleteAndModifyNeedASelection)
{
    StartUp();
    Form1->ui->Modify->trigger();
    Form1->ListViewDblClick();
    Form1->ui->Delete->trigger();
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[0].text, "Select a belvarin!");
    EXPECT_EQ(messages[1].text, "Select a belvarin!");
    EXPECT_EQ(messages[2].text, "Select a belvarin to delete!");
    for (const Message& m : messages)
        EXPECT_EQ(m.icon, QMessageBox::Warning);
    EXPECT_EQ(Form1->table.AlarmCount(), 2);

    messages.clear();
    Form1->ListView->SelectRow(0);
    Form1->ui->Delete->trigger();
    EXPECT_TRUE(messages.empty()) << "no question asked";
    EXPECT_EQ(Form1->table.titluri(), std::vector<std::string>{"Stand-up"});
    EXPECT_EQ(Form1->ListView->RowCount(), 1);
    EXPECT_EQ(Form1->ListView->SelectedIndex(), -1);
    Form1->ui->Delete->trigger();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Select a belvarin to delete!");
}

TEST_F(MainWindowTest, ClockLinesFollowTheClockWhileShown)
{
    CreateForms();
    Form1->Timer1Timer();
    EXPECT_EQ(Form1->ui->Label1->text(), "Time: 09:00:00");
    EXPECT_EQ(Form1->ui->Label2->text(), "Date: 24.12.2026");
    clock->AdvanceSeconds(86400 + 61);
    Form1->Timer1Timer();
    EXPECT_EQ(Form1->ui->Label1->text(), "Time: 09:01:01");
    EXPECT_EQ(Form1->ui->Label2->text(), "Date: 25.12.2026");

    // Hidden, nothing is drawn and nothing ticks; shown again, the lines are right at once.
    Form1->show();
    EXPECT_TRUE(Form1->Timer1->isActive());
    Form1->hide();
    EXPECT_FALSE(Form1->Timer1->isActive());
    clock->AdvanceSeconds(3600);
    Form1->show();
    EXPECT_EQ(Form1->ui->Label1->text(), "Time: 10:01:01");
    EXPECT_TRUE(Form1->Timer1->isActive());
}

TEST_F(MainWindowTest, CloseRuleThroughTheRealCloseEvent)
{
    StartUp();
    Form1->show();
    Form1->table.AppendAlarm("New", "m", "26.12.2026", "10:00:00", "2", "0");
    Form3->hide->setChecked(true);
    EXPECT_FALSE(Form1->close()) << "cancelled: off to the tray (or the taskbar without one)";
    EXPECT_NE(ReadBytes(Db()).find("New\r\n"), std::string::npos);
    EXPECT_TRUE(Form1->isMinimized() || !Form1->isVisible());

    Form3->hide->setChecked(false);
    Form1->showNormal();
    Form1->table.AppendAlarm("Last", "m", "26.12.2026", "11:00:00", "2", "0");
    EXPECT_TRUE(Form1->close());
    EXPECT_NE(ReadBytes(Db()).find("Last\r\n"), std::string::npos);
    EXPECT_EQ(std::get<int>(store->values["hide"]), 0);
}

TEST_F(MainWindowTest, ExitEndsEvenWithHideTickedAndCtrlEIsItsKey)
{
    StartUp();
    Form3->hide->setChecked(true);
    Form1->show();
    Form1->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
    QTest::keyClick(Form1, Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(Form1->lifecycle().ExitRequested, 1);
    EXPECT_FALSE(Form1->isVisible());
}

TEST_F(MainWindowTest, ExitFromTheTrayMenuWhileHiddenSavesAndEnds)
{
    StartUp();
    Form3->hide->setChecked(true);
    Form1->show();
    Form1->ui->Tray_miniz->trigger();
    Form1->hide(); // in the notification area, whatever the platform offers
    Form1->table.AppendAlarm("From the tray", "m", "26.12.2026", "10:00:00", "2", "0");
    Form1->tray_menu->actions().last()->trigger();
    EXPECT_EQ(Form1->lifecycle().ExitRequested, 1);
    EXPECT_NE(ReadBytes(Db()).find("From the tray\r\n"), std::string::npos);
}

TEST_F(MainWindowTest, ErrorInATimerTickIsReportedAndTheTimerGoesOn)
{
    StartUp();
    // A table emptied under the check (here by the sound starting) makes it raise when it moves the
    // fired alarm on.
    Form1->table.AppendAlarm("due", "m", "24.12.2026", "09:00:01", "2", "1");
    player->onPlay = [] { Form1->table.RemoveAlarm(0); };
    clock->AdvanceSeconds(1);
    ASSERT_TRUE(WaitFor([this] { return !messages.empty(); }, 3000));
    EXPECT_EQ(messages[0].icon, QMessageBox::Critical);
    EXPECT_TRUE(messages[0].text.startsWith("List index out of bounds"));
    EXPECT_TRUE(Form1->Timer2->isActive());
}

TEST_F(MainWindowTest, ABoxStaysAboveItsWindowAndStopsNoTimer)
{
    StartUp();
    SetMessageHandler({}); // real boxes
    Form1->show();
    Form2->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form2));
    const auto boxes = [] {
        std::vector<QMessageBox*> shown;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible())
                shown.push_back(box);
        return shown;
    };
    // A box that ran a loop of its own would hold the call; bounded, it is closed from outside.
    bool held = false;
    QTimer::singleShot(3000, Form1, [&] {
        held = true;
        for (QMessageBox* box : boxes())
            box->done(0);
    });
    Form2->glBitBtn1Click(); // a warning about the editor's fields; returns with the box open
    ASSERT_FALSE(held) << "the box held the handler that opened it";
    ASSERT_EQ(boxes().size(), 1u);
    QMessageBox* warning = boxes()[0];
    EXPECT_EQ(warning->windowHandle()->transientParent(), Form2->windowHandle()) << "above the editor";
    EXPECT_EQ(warning->windowModality(), Qt::WindowModal) << "a second OK cannot stack another";
    EXPECT_EQ(warning->windowTitle(), "Belvarin");
    EXPECT_EQ(warning->icon(), QMessageBox::Warning);

    // A timer whose slot opens a box goes on firing, and so do the program's own.
    int ticks = 0;
    QTimer failing;
    QObject::connect(&failing, &QTimer::timeout, &failing, [&] {
        ++ticks;
        ShowErrorDialog(QStringLiteral("Cannot create file"), Form1);
    });
    failing.start(20);
    EXPECT_TRUE(WaitFor([&] { return ticks >= 3; }));
    failing.stop();
    EXPECT_EQ(boxes().size(), 4u);
    EXPECT_TRUE(Form1->Timer2->isActive());
    CloseMessageBoxes();
    EXPECT_TRUE(boxes().empty());
}

TEST_F(MainWindowTest, DamagedDatabaseEndsTheProgramFromTheStartUp)
{
    WriteBytes(Db(), "one line only\r\n");
    CreateForms();
    Form3->hide->setChecked(true);
    Form1->show();
    Form1->FormActivate();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].icon, QMessageBox::Critical);
    EXPECT_TRUE(messages[0].text.startsWith("The alarm database is damaged! \nRestart the application!\n"));
    EXPECT_FALSE(Form1->isVisible());
    EXPECT_EQ(ReadBytes(Db()), "");
}

} // namespace
} // namespace belvarin::test
