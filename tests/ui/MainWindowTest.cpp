#include "ui/MainWindow.h"
#include "alarms/database/AlarmDatabase.h"
#include "alarms/table/AlarmOptions.h"
#include "alarms/table/MessageText.h"
#include "app/Heartbeat.h"
#include "platform/SecondTimer.h"
#include "platform/TrayHost.h"
#include "support/FormsFixture.h"
#include "support/TimeZone.h"
#include "support/Widgets.h"
#include "timekeeping/Lifecycle.h"
#include "timekeeping/Scheduler.h"
#include "ui/AlarmEditor.h"
#include "ui/AlarmListView.h"
#include "ui/AlarmWindow.h"
#include "ui/CustomizeDialog.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSystemTrayIcon>
#include <QTest>
#include <QTimer>
#include <QToolTip>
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
        mainWindow->Activated();
    }
};

TEST_F(MainWindowTest, StartingStateByObjectNames)
{
    CreateForms();
    EXPECT_EQ(mainWindow->windowTitle(), "Belvarin");
    EXPECT_EQ(mainWindow->width(), 585);
    EXPECT_EQ(mainWindow->height() - mainWindow->menuBar()->sizeHint().height(), 256) << "client area";
    EXPECT_EQ(mainWindow->minimumSize(), mainWindow->maximumSize()) << "fixed size";
    EXPECT_FALSE(mainWindow->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(mainWindow->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(Child<QLabel>(mainWindow, "timeLabel")->text(), "Time: ");
    EXPECT_EQ(Child<QLabel>(mainWindow, "dateLabel")->text(), "Date: ");
    EXPECT_EQ(Child<QPushButton>(mainWindow, "startupFocusButton")->width(), 0);

    const std::pair<QAction*, const char*> actions[] = {
        {Child<QAction>(mainWindow, "exitAction"), "Exit"},
        {Child<QAction>(mainWindow, "minimizeAction"), "Minimize in tray"},
        {Child<QAction>(mainWindow, "restoreAction"), "Restore"},
        {Child<QAction>(mainWindow, "addAlarmAction"), "Add alarm"},
        {Child<QAction>(mainWindow, "aboutAction"), "About"},
        {Child<QAction>(mainWindow, "customizeAction"), "Customize"},
        {Child<QAction>(mainWindow, "deleteAction"), "Delete"},
        {Child<QAction>(mainWindow, "modifyAction"), "Modify"}};
    for (const auto& [action, text] : actions)
        EXPECT_EQ(action->text(), text);
    EXPECT_EQ(Child<QAction>(mainWindow, "exitAction")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));
    EXPECT_EQ(Child<QToolButton>(mainWindow, "addButton")->defaultAction(),
              Child<QAction>(mainWindow, "addAlarmAction"));
    EXPECT_EQ(Child<QToolButton>(mainWindow, "modifyButton")->defaultAction(),
              Child<QAction>(mainWindow, "modifyAction"));
    EXPECT_EQ(Child<QToolButton>(mainWindow, "deleteButton")->defaultAction(),
              Child<QAction>(mainWindow, "deleteAction"));

    const QList<QAction*> bar = mainWindow->menuBar()->actions();
    ASSERT_EQ(bar.size(), 2);
    EXPECT_EQ(bar[0]->text(), "Options");
    EXPECT_EQ(bar[1], Child<QAction>(mainWindow, "aboutAction"));
    QStringList options;
    for (QAction* a : bar[0]->menu()->actions())
        options << (a->isSeparator() ? "-" : a->text());
    EXPECT_EQ(options, QStringList({"Add alarm", "Customize", "-", "Skip next time", "Turn off", "-",
                                    "Minimize in tray", "-", "Exit"}));
    QStringList context;
    for (QAction* a : mainWindow->windowMenu->actions())
        context << (a->isSeparator() ? "-" : a->text());
    EXPECT_EQ(context, QStringList({"Add alarm", "-", "Minimize in tray", "-", "About", "-", "Exit"}));
    QStringList trayItems;
    for (QAction* a : program->tray().menu->actions())
        trayItems << a->text() + "|" + a->shortcut().toString();
    EXPECT_EQ(trayItems, QStringList({"Restore|", "Exit|"})) << "no key reaches the tray's menu";
    EXPECT_EQ(program->tray().icon->toolTip(), "Belvarin");
    EXPECT_EQ(program->tray().icon->contextMenu(), program->tray().menu);

    QHeaderView* h = mainWindow->alarmList->header();
    const char* headers[] = {"Name", "Message", "Date", "Hour", "Periodicity"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(mainWindow->alarmList->model()->headerData(i, Qt::Horizontal).toString(), headers[i]);
    EXPECT_EQ(h->sectionSize(0), 91);
    EXPECT_GE(h->sectionSize(4), 112) << "as wide as its longer labels need";
    EXPECT_LE(h->length(), mainWindow->alarmList->viewport()->width()) << "the message column gives way";
    EXPECT_TRUE(h->sectionsClickable()) << "a click sorts";
    EXPECT_EQ(h->sortIndicatorSection(), -1) << "in the table's order";
    EXPECT_EQ(h->sectionResizeMode(1), QHeaderView::Fixed);
    EXPECT_EQ(mainWindow->alarmList->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_EQ(mainWindow->alarmList->SelectedIndex(), -1);
    EXPECT_FALSE(mainWindow->clockTimer->isActive()) << "the clock runs only while it can be seen";
    EXPECT_TRUE(program->heartbeat().autosaveTimer->isActive());
    EXPECT_FALSE(program->heartbeat().alarmTimer->isActive());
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
    EXPECT_EQ(list.Rows()->RowText(0), "a`b`m``x`d```t`1") << "the row text stays as it is";
    table.ReplaceAlarm(1, "r`", "`", "d", "t", "2", "0"); // one row replaced
    EXPECT_EQ(cells(1), (QStringList{"r`", "`", "d", "t", "Delete after execute"}));
    table.RemoveAlarm(0); // all rows regenerated
    ASSERT_EQ(list.RowCount(), 1);
    EXPECT_EQ(cells(0), (QStringList{"r`", "`", "d", "t", "Delete after execute"}));
}

// An alarm with a time zone of its own shows in local time, as it rings; its date and time cells
// name the zone and its time there. Any other alarm shows as before, without such a tooltip.
TEST(AlarmList, AnAlarmWithAZoneShowsLocalTimeAndNamesItsZone)
{
    test::ScopedTimeZone berlin("Europe/Berlin");
    AlarmListView list;
    AlarmTable table;
    list.Rows()->SetFormats(table.Formats());
    table.ShowRowsIn(&list);
    AlarmOptions newYork;
    newYork.timeZone = "America/New_York";
    table.AppendAlarm("Meeting", "m", "2027-03-16", "14:00:00", "1", SoundFieldWith(true, newYork));
    table.AppendAlarm("Local", "m", "2027-03-16", "14:00:00", "1", "1");
    const auto cell = [&list](int row, int column, int role) {
        return list.Rows()->data(list.Rows()->index(row, column), role).toString();
    };
    for (int row = 0; row < 2; ++row) {
        EXPECT_EQ(cell(row, 2, Qt::DisplayRole), "2027-03-16") << row;
        EXPECT_EQ(cell(row, 3, Qt::DisplayRole), "14:00:00") << row;
        EXPECT_EQ(cell(row, 4, Qt::DisplayRole), "Weekly") << row;
    }
    for (const int column : {2, 3})
        EXPECT_EQ(cell(0, column, Qt::ToolTipRole),
                  "2027-03-16 09:00:00 in America/New_York, shown in local time");
    EXPECT_EQ(cell(1, 2, Qt::ToolTipRole), "");
    EXPECT_EQ(list.Rows()->RowText(1), "Local`m`2027-03-16`14:00:00`1") << "a row without a zone as before";
    // Moved on, and rebuilt: the zone stays named; without its zone the alarm is a local one again.
    table.SetField(0, AlarmTable::Date, "2027-03-30");
    table.SetField(0, AlarmTable::Time, "15:00:00");
    EXPECT_EQ(cell(0, 3, Qt::ToolTipRole), "2027-03-30 09:00:00 in America/New_York, shown in local time");
    table.RemoveAlarm(1);
    EXPECT_EQ(cell(0, 2, Qt::ToolTipRole), "2027-03-30 09:00:00 in America/New_York, shown in local time");
    SetAlarmOptions(table, 0, AlarmOptions{});
    EXPECT_EQ(cell(0, 2, Qt::ToolTipRole), "");
    EXPECT_EQ(list.Rows()->RowText(0), "Meeting`m`2027-03-30`15:00:00`1");
}

TEST_F(MainWindowTest, HugeFieldsShowABoundedPrefixInTheList)
{
    const std::string title(50 << 20, 'T');
    const std::string row = AlarmTable::RowText(title, "hot", "d", "t", "0");
    EXPECT_EQ(AlarmRowModel::Cell(row, 0), QString(int(kDisplayPrefixBytes), u'T'));
    EXPECT_EQ(AlarmRowModel::Cell(row, 1), "hot");
    EXPECT_EQ(AlarmRowModel::Cell(row, 4), "0");
}

// A click on a header sorts by that column: the date and hour by the moment, not the text, so that
// the next alarm comes first in one click; again the other way, a third time back to the table's
// order. The order is kept in the settings for the next run.
TEST_F(MainWindowTest, AHeaderClickSortsByTheMomentAndTheOrderIsRemembered)
{
    StartUp("Late\r\nm\r\n02.01.2027\r\n08:00:00\r\n0\r\n1\r\n"
            "early\r\nm\r\n28.12.2026\r\n10:00:00\r\n1\r\n0\r\n"
            "Mid\r\nm\r\n28.12.2026\r\n09:30:00\r\n2\r\n0\r\n");
    mainWindow->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(mainWindow));
    AlarmListView* list = mainWindow->alarmList;
    const auto shown = [this] {
        const QAbstractItemModel* rows = mainWindow->alarmList->model();
        QStringList titles;
        for (int row = 0; row < rows->rowCount(); ++row)
            titles << rows->index(row, 0).data().toString();
        return titles;
    };
    const auto click = [list](int column) {
        QHeaderView* h = list->header();
        QTest::mouseClick(
            h->viewport(), Qt::LeftButton, {},
            QPoint(h->sectionViewportPosition(column) + h->sectionSize(column) / 2, h->height() / 2));
    };
    struct Step
    {
        int column;
        QStringList titles;
    };
    const Step steps[] = {
        {2, {"Mid", "early", "Late"}}, // by date and time: the next first
        {2, {"Late", "early", "Mid"}}, // the other way
        {2, {"Late", "early", "Mid"}}, // the table's order
        {3, {"Late", "Mid", "early"}}, // by the time of day
        {0, {"early", "Late", "Mid"}}, // by the title, whatever its case
        {4, {"Late", "Mid", "early"}}, // by the words: Daily, Delete after execute, Weekly
    };
    for (const Step& step : steps) {
        click(step.column);
        EXPECT_EQ(shown(), step.titles) << step.column;
    }
    click(2); // by the date again
    ASSERT_EQ(shown(), QStringList({"Mid", "early", "Late"}));

    // The table's row numbers hold in any order shown.
    list->SelectRow(0);
    EXPECT_EQ(list->SelectedIndex(), 0);
    EXPECT_EQ(list->selectionModel()->selectedRows().first().data().toString(), "Late");
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Home);
    EXPECT_EQ(list->SelectedIndex(), 2) << "the first row shown is the table's third";

    mainWindow->lifecycle().Autosave();
    EXPECT_EQ(std::get<int>(store->values["list_sort"]), 4);
    DestroyForms();
    CreateForms();
    mainWindow->Activated();
    EXPECT_EQ(shown(), QStringList({"Mid", "early", "Late"})) << "sorted as the last run left it";
    EXPECT_EQ(mainWindow->alarmList->header()->sortIndicatorSection(), 2);
}

// A rule's end in the list is written in the user's date format, as the dates beside it.
TEST_F(MainWindowTest, TheListWritesARulesEndInTheDateFormat)
{
    StartUp("Rent\r\nPay\r\n31.12.2026\r\n09:00:00\r\nRRULE:FREQ=WEEKLY;UNTIL=20271231\r\n0\r\n");
    EXPECT_EQ(mainWindow->alarmList->model()->index(0, 4).data().toString(), "Weekly until 31.12.2027");
}

// The selection takes the palette's highlight, light or dark, not a colour of its own.
TEST_F(MainWindowTest, TheSelectionIsDrawnInThePalettesHighlight)
{
    StartUp();
    AlarmListView* list = mainWindow->alarmList;
    const QColor highlights[] = {QColor(48, 140, 198), QColor(255, 140, 0)};
    for (const QColor& highlight : highlights) {
        QPalette p = list->palette();
        p.setColor(QPalette::Highlight, highlight);
        p.setColor(QPalette::Base, QColor(30, 30, 30));
        p.setColor(QPalette::Text, QColor(230, 230, 230));
        list->setPalette(p);
        list->SelectRow(0);
        list->resize(400, 100);
        const QImage picture = list->viewport()->grab().toImage();
        const QRect row = list->visualRect(list->model()->index(0, 0));
        // Away from the text and the grid lines.
        EXPECT_EQ(QColor(picture.pixel(row.left() + 1, row.center().y())), highlight)
            << highlight.name().toStdString();
    }
}

// A disabled menu entry is drawn once, in the disabled text colour: no etched copy in the palette's
// light colour, which a dark palette shows as a second text (twice the offset at scale 2).
TEST_F(MainWindowTest, ADisabledMenuEntryIsDrawnOnce)
{
    StartUp();
    mainWindow->show();
    QMenu* menu = mainWindow->listMenu;
    QPalette p = menu->palette();
    p.setColor(QPalette::Window, QColor(40, 40, 40));
    p.setColor(QPalette::Light, QColor(255, 0, 0)); // would show the etched copy
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(128, 128, 128));
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 128));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(128, 128, 128));
    menu->setPalette(p);
    menu->popup(mainWindow->geometry().center());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    ASSERT_FALSE(mainWindow->skipNext->isEnabled()) << "nothing selected";
    const QImage picture = menu->grab(menu->actionGeometry(mainWindow->skipNext)).toImage();
    int etched = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            etched += c.red() > 120 && c.green() < 90 && c.blue() < 90;
        }
    EXPECT_EQ(etched, 0);
    menu->hide();
}

// Tooltips, the tray icon's among them, follow the palette: a dark palette whose tooltip colours are
// still the light default shows them in its window colours, also after a change while running; a
// palette whose tooltips match its lightness keeps them.
TEST_F(MainWindowTest, TooltipsFollowThePalette)
{
    CreateForms();
    const QPalette before = QApplication::palette();
    struct Case
    {
        QColor window, text, tipBase, tipText;
        QColor shownBase, shownText;
    };
    const Case cases[] = {
        {QColor("#323232"), QColor("#f0f0f0"), QColor("#ffffdc"), QColor("#000000"), QColor("#323232"),
         QColor("#f0f0f0")},
        {QColor("#efefef"), QColor("#000000"), QColor("#ffffdc"), QColor("#000000"), QColor("#ffffdc"),
         QColor("#000000")},
        {QColor("#202020"), QColor("#ffffff"), QColor("#404040"), QColor("#eeeeee"), QColor("#404040"),
         QColor("#eeeeee")},
    };
    for (const Case& c : cases) {
        QPalette p = before;
        p.setColor(QPalette::Window, c.window);
        p.setColor(QPalette::WindowText, c.text);
        p.setColor(QPalette::ToolTipBase, c.tipBase);
        p.setColor(QPalette::ToolTipText, c.tipText);
        QApplication::setPalette(p);
        EXPECT_EQ(QToolTip::palette().color(QPalette::ToolTipBase), c.shownBase)
            << c.window.name().toStdString();
        EXPECT_EQ(QToolTip::palette().color(QPalette::ToolTipText), c.shownText)
            << c.window.name().toStdString();
    }
    QApplication::setPalette(before);
}

TEST_F(MainWindowTest, StartUpLoadsCatchesUpAndStartsTheCheck)
{
    StartUp("Old\r\nm\r\n23.12.2026\r\n08:00:00\r\n0\r\n1\r\n" + kTwoAlarms);
    EXPECT_EQ(mainWindow->alarmList->RowCount(), 3);
    EXPECT_EQ(mainWindow->table.dates()[0], "25.12.2026") << "caught up to its next occurrence";
    EXPECT_EQ(mainWindow->alarmList->Rows()->RowText(0), "Old`m`25.12.2026`08:00:00`0");
    EXPECT_EQ(mainWindow->alarmList->model()->index(0, 4).data().toString(), "Daily");
    EXPECT_TRUE(program->heartbeat().alarmTimer->isActive());
    ASSERT_EQ(messages.size(), 1u) << "the notice of the missed alarm, and nothing else";
    EXPECT_EQ(messages[0].text,
              "This alarm came due while Belvarin was not running:\n\n23.12.2026 08:00:00  Old  (moved to "
              "25.12.2026)");
    EXPECT_EQ(messages[0].icon, QMessageBox::Information);
}

// A 3-hour sleep past two alarms, the late limit as the preferences give it (30 minutes by
// default): the stale one is listed in the notice and moved on, the one due a minute before the
// resume rings at once and says so; turned off in Customize, every late alarm rings as before.
TEST_F(MainWindowTest, AfterASleepTheStaleAlarmIsListedAndTheRecentOneRingsLate)
{
    StartUp("Breakfast\r\nm\r\n24.12.2026\r\n09:30:00\r\n0\r\n1\r\n"
            "Bus\r\nm\r\n24.12.2026\r\n11:59:00\r\n2\r\n0\r\n");
    program->heartbeat().CheckAlarms();
    clock->Set(2026, 12, 24, 12, 0, 0); // the machine slept from 09:00
    program->heartbeat().CheckAlarms();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(alarmWindow));
    EXPECT_EQ(Child<QLabel>(alarmWindow, "titleLabel")->text(), "Bus");
    EXPECT_EQ(Child<QLabel>(alarmWindow, "latenessLabel")->text(), "1 minute late");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "This alarm came due while the computer was asleep or its clock jumped:\n\n"
                                "24.12.2026 09:30:00  Breakfast  (moved to 25.12.2026)");
    EXPECT_EQ(mainWindow->table.dates()[0], "25.12.2026");
    QTest::mouseClick(Child<QPushButton>(alarmWindow, "stopButton"), Qt::LeftButton);

    customize->lateLimitCheck->setChecked(false);
    clock->Set(2026, 12, 25, 12, 0, 0); // a day's sleep: Breakfast, 2 and a half hours late
    program->heartbeat().CheckAlarms();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(alarmWindow));
    EXPECT_EQ(Child<QLabel>(alarmWindow, "titleLabel")->text(), "Breakfast");
    EXPECT_EQ(Child<QLabel>(alarmWindow, "latenessLabel")->text(), "150 minutes late");
    EXPECT_EQ(messages.size(), 1u) << "rung, not listed";
}

// The tray's tooltip names the alarm due next, after each check; a table change shows by the next.
TEST_F(MainWindowTest, TheTooltipNamesTheNextAlarm)
{
    StartUp();
    program->heartbeat().CheckAlarms();
    EXPECT_EQ(program->tray().icon->toolTip(),
              "Belvarin\nNext: Stand-up, 25.12.2026 10:00:00\n"
              "The computer will not wake up for alarms: no power manager offers it");
    mainWindow->table.RemoveAlarm(1);
    program->heartbeat().CheckAlarms();
    EXPECT_EQ(program->tray().icon->toolTip(),
              "Belvarin\nNext: Dentist, 28.12.2026 09:30:00\n"
              "The computer will not wake up for alarms: no power manager offers it");
    // Its moment passes without a firing (a time text no second has): the next one is named.
    mainWindow->table.AppendAlarm("Later", "m", "29.12.2026", "08:00:00", "2", "0");
    mainWindow->table.SetField(0, AlarmTable::Time, "9:30:00");
    clock->AdvanceSeconds(4 * 86400 + 3600);
    program->heartbeat().CheckAlarms();
    EXPECT_EQ(program->tray().icon->toolTip(),
              "Belvarin\nNext: Later, 29.12.2026 08:00:00\n"
              "The computer will not wake up for alarms: no power manager offers it");
    mainWindow->table.RemoveAlarms({0, 1});
    program->heartbeat().CheckAlarms();
    EXPECT_EQ(program->tray().icon->toolTip(),
              "Belvarin\nNo alarms\n"
              "The computer will not wake up for alarms: no power manager offers it");
}

TEST_F(MainWindowTest, StartUpRunsWhenTheLoopFirstRunsAfterShow)
{
    WriteBytes(Db(), kTwoAlarms);
    CreateForms();
    mainWindow->show();
    EXPECT_TRUE(WaitFor([this] { return mainWindow->lifecycle().StartupRan(); }));
    EXPECT_EQ(mainWindow->alarmList->RowCount(), 2);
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
        mainWindow->alarmList->ClearRows();
        mainWindow->alarmList->AppendRows(all);
        mainWindow->alarmList->SelectRow(150);
        mainWindow->alarmList->RemoveRows(removed);
        ASSERT_EQ(mainWindow->alarmList->RowCount(), static_cast<int>(kept.size())) << step;
        for (int i = 0; i < mainWindow->alarmList->RowCount(); ++i) {
            EXPECT_EQ(mainWindow->alarmList->Rows()->RowText(i), kept[i]) << step;
            EXPECT_EQ(mainWindow->alarmList->model()->index(i, 0).data().toString().toStdString(),
                      kept[i].substr(0, kept[i].find('`')))
                << step << ": the cells split as their own row says";
        }
        EXPECT_EQ(mainWindow->alarmList->SelectedIndex(), -1) << step;
    }
}

TEST_F(MainWindowTest, DeleteAndModifyNeedASelection)
{
    StartUp();
    Child<QAction>(mainWindow, "modifyAction")->trigger();
    mainWindow->RowDoubleClicked();
    Child<QAction>(mainWindow, "deleteAction")->trigger();
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[0].text, "Select a belvarin!");
    EXPECT_EQ(messages[1].text, "Select a belvarin!");
    EXPECT_EQ(messages[2].text, "Select a belvarin to delete!");
    for (const Message& m : messages)
        EXPECT_EQ(m.icon, QMessageBox::Warning);
    EXPECT_EQ(mainWindow->table.AlarmCount(), 2);

    messages.clear();
    mainWindow->alarmList->SelectRow(0);
    Child<QAction>(mainWindow, "deleteAction")->trigger();
    EXPECT_TRUE(messages.empty()) << "no question asked";
    EXPECT_EQ(mainWindow->table.titles(), std::vector<std::string>{"Stand-up"});
    EXPECT_EQ(mainWindow->alarmList->RowCount(), 1);
    EXPECT_EQ(mainWindow->alarmList->SelectedIndex(), -1);
    Child<QAction>(mainWindow, "deleteAction")->trigger();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Select a belvarin to delete!");
}

TEST_F(MainWindowTest, SkipNextTimeAndTurnOffOnActOnTheSelectedAlarm)
{
    // The fixture's clock stands at 24.12.2026; the first alarm is Monday 28.12.2026 at 09:30.
    StartUp("Gym\r\nGo\r\n28.12.2026\r\n09:30:00\r\nRRULE:FREQ=WEEKLY;BYDAY=MO,WE\r\n0\r\n"
            "Once\r\nOnly\r\n25.12.2026\r\n10:00:00\r\n2\r\n0\r\n");
    QStringList items;
    for (QAction* a : mainWindow->listMenu->actions())
        items << (a->isSeparator() ? "-" : a->text());
    EXPECT_EQ(items.mid(items.size() - 3), QStringList({"-", "Skip next time", "Turn off"}));
    const auto cell = [this](int row) {
        return mainWindow->alarmList->model()->index(row, 4).data().toString();
    };
    EXPECT_EQ(cell(0), "Mon, Wed");

    mainWindow->skipNext->trigger();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Select a belvarin!");

    mainWindow->alarmList->SelectRow(0);
    Q_EMIT mainWindow->listMenu->aboutToShow();
    EXPECT_TRUE(mainWindow->skipNext->isEnabled());
    mainWindow->skipNext->trigger();
    EXPECT_EQ(mainWindow->table.dates()[0], "30.12.2026");
    mainWindow->turnOffOn->trigger();
    EXPECT_EQ(mainWindow->table.periodicities()[0], "off:RRULE:FREQ=WEEKLY;BYDAY=MO,WE");
    EXPECT_EQ(cell(0), "Mon, Wed (off)");
    EXPECT_EQ(mainWindow->alarmList->model()->index(0, 4).data(Qt::ToolTipRole).toString(), "Mon, Wed (off)")
        << "the whole label, where the column is too narrow for it";
    Q_EMIT mainWindow->listMenu->aboutToShow();
    EXPECT_EQ(mainWindow->turnOffOn->text(), "Turn on");
    mainWindow->turnOffOn->trigger();
    EXPECT_EQ(mainWindow->table.periodicities()[0], "RRULE:FREQ=WEEKLY;BYDAY=MO,WE");

    // A one-off alarm has no next time.
    mainWindow->alarmList->SelectRow(1);
    Q_EMIT mainWindow->listMenu->aboutToShow();
    EXPECT_FALSE(mainWindow->skipNext->isEnabled());
    EXPECT_EQ(mainWindow->turnOffOn->text(), "Turn off");
    messages.clear();
    mainWindow->SkipNextClicked();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "This alarm does not repeat, so it has no next time to skip.");
    EXPECT_EQ(mainWindow->table.dates()[1], "25.12.2026");
}

// A turned-off alarm whose moment passed while it was off skips to its next time after now, as
// --skip does, not to another past date.
TEST_F(MainWindowTest, SkipNextTimeOfAPassedAlarmGoesToItsNextTimeAhead)
{
    StartUp("");
    // Now is Thursday 24.12.2026 09:00; the alarm is weekly on Thursdays at 09:30, two weeks back.
    mainWindow->table.AppendAlarm("Bins", "Out", "10.12.2026", "09:30:00", "off:1", "0");
    mainWindow->alarmList->SelectRow(0);
    Q_EMIT mainWindow->listMenu->aboutToShow();
    ASSERT_TRUE(mainWindow->skipNext->isEnabled());
    mainWindow->skipNext->trigger();
    EXPECT_EQ(mainWindow->table.dates()[0], "24.12.2026");
    EXPECT_EQ(mainWindow->table.times()[0], "09:30:00");
}

TEST_F(MainWindowTest, ClockLinesFollowTheClockWhileShown)
{
    CreateForms();
    mainWindow->UpdateClock();
    EXPECT_EQ(Child<QLabel>(mainWindow, "timeLabel")->text(), "Time: 09:00:00");
    EXPECT_EQ(Child<QLabel>(mainWindow, "dateLabel")->text(), "Date: 24.12.2026");
    clock->AdvanceSeconds(86400 + 61);
    mainWindow->UpdateClock();
    EXPECT_EQ(Child<QLabel>(mainWindow, "timeLabel")->text(), "Time: 09:01:01");
    EXPECT_EQ(Child<QLabel>(mainWindow, "dateLabel")->text(), "Date: 25.12.2026");

    // Hidden, nothing is drawn and nothing ticks; shown again, the lines are right at once.
    mainWindow->show();
    EXPECT_TRUE(mainWindow->clockTimer->isActive());
    mainWindow->hide();
    EXPECT_FALSE(mainWindow->clockTimer->isActive());
    clock->AdvanceSeconds(3600);
    mainWindow->show();
    EXPECT_EQ(Child<QLabel>(mainWindow, "timeLabel")->text(), "Time: 10:01:01");
    EXPECT_TRUE(mainWindow->clockTimer->isActive());
}

TEST_F(MainWindowTest, CloseRuleThroughTheRealCloseEvent)
{
    StartUp();
    mainWindow->show();
    mainWindow->table.AppendAlarm("New", "m", "26.12.2026", "10:00:00", "2", "0");
    customize->hideOnClose->setChecked(true);
    EXPECT_FALSE(mainWindow->close()) << "cancelled: off to the tray (or the taskbar without one)";
    // The window hides at once; its save is written on the worker, whose end the loop takes.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !mainWindow->lifecycle().SaveInFlight(); }, 10000));
    EXPECT_NE(ReadBytes(Db()).find("New\r\n"), std::string::npos);
    EXPECT_TRUE(mainWindow->isMinimized() || !mainWindow->isVisible());

    customize->hideOnClose->setChecked(false);
    mainWindow->showNormal();
    mainWindow->table.AppendAlarm("Last", "m", "26.12.2026", "11:00:00", "2", "0");
    EXPECT_TRUE(mainWindow->close());
    EXPECT_NE(ReadBytes(Db()).find("Last\r\n"), std::string::npos);
    EXPECT_EQ(std::get<int>(store->values["hide"]), 0);
}

TEST_F(MainWindowTest, ExitEndsEvenWithHideTickedAndCtrlEIsItsKey)
{
    StartUp();
    customize->hideOnClose->setChecked(true);
    mainWindow->show();
    mainWindow->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(mainWindow));
    QTest::keyClick(mainWindow, Qt::Key_E, Qt::ControlModifier);
    EXPECT_TRUE(mainWindow->lifecycle().ExitRequested());
    EXPECT_FALSE(mainWindow->isVisible());
}

TEST_F(MainWindowTest, ExitFromTheTrayMenuWhileHiddenSavesAndEnds)
{
    StartUp();
    customize->hideOnClose->setChecked(true);
    mainWindow->show();
    Child<QAction>(mainWindow, "minimizeAction")->trigger();
    mainWindow->hide(); // in the notification area, whatever the platform offers
    mainWindow->table.AppendAlarm("From the tray", "m", "26.12.2026", "10:00:00", "2", "0");
    program->tray().menu->actions().last()->trigger();
    EXPECT_TRUE(mainWindow->lifecycle().ExitRequested());
    EXPECT_NE(ReadBytes(Db()).find("From the tray\r\n"), std::string::npos);
}

TEST_F(MainWindowTest, ErrorInATimerTickIsReportedAndTheTimerGoesOn)
{
    StartUp();
    // A table emptied under the check (here by the sound starting) makes it raise when it moves the
    // fired alarm on.
    mainWindow->table.AppendAlarm("due", "m", "24.12.2026", "09:00:01", "2", "1");
    player->onPlay = [this] { mainWindow->table.RemoveAlarm(0); };
    clock->AdvanceSeconds(1);
    ASSERT_TRUE(WaitFor([this] { return !messages.empty(); }, 3000));
    EXPECT_EQ(messages[0].icon, QMessageBox::Critical);
    EXPECT_TRUE(messages[0].text.startsWith("List index out of bounds"));
    EXPECT_TRUE(program->heartbeat().alarmTimer->isActive());
}

TEST_F(MainWindowTest, ABoxStaysAboveItsWindowAndStopsNoTimer)
{
    StartUp();
    program->messageBoxes().SetHandler({}); // real boxes
    mainWindow->show();
    editor->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor));
    const auto boxes = [] {
        std::vector<QMessageBox*> shown;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible())
                shown.push_back(box);
        return shown;
    };
    // A box that ran a loop of its own would hold the call; bounded, it is closed from outside.
    bool held = false;
    QTimer::singleShot(3000, mainWindow, [&] {
        held = true;
        for (QMessageBox* box : boxes())
            box->done(0);
    });
    editor->OkClicked(); // a warning about the editor's fields; returns with the box open
    ASSERT_FALSE(held) << "the box held the handler that opened it";
    ASSERT_EQ(boxes().size(), 1u);
    QMessageBox* warning = boxes()[0];
    EXPECT_EQ(warning->windowHandle()->transientParent(), editor->windowHandle()) << "above the editor";
    EXPECT_EQ(warning->windowModality(), Qt::WindowModal) << "a second OK cannot stack another";
    EXPECT_EQ(warning->windowTitle(), "Belvarin");
    EXPECT_EQ(warning->icon(), QMessageBox::Warning);

    // A timer whose slot opens a box goes on firing, and so do the program's own.
    int ticks = 0;
    QTimer failing;
    QObject::connect(&failing, &QTimer::timeout, &failing, [&] {
        ++ticks;
        program->messageBoxes().ShowErrorDialog(QStringLiteral("Cannot create file"), mainWindow);
    });
    failing.start(20);
    EXPECT_TRUE(WaitFor([&] { return ticks >= 3; }));
    failing.stop();
    EXPECT_EQ(boxes().size(), 4u);
    EXPECT_TRUE(program->heartbeat().alarmTimer->isActive());
    program->messageBoxes().CloseAll();
    EXPECT_TRUE(boxes().empty());
}

TEST_F(MainWindowTest, DamagedDatabaseEndsTheProgramFromTheStartUp)
{
    WriteBytes(Db(), "one line only\r\n");
    CreateForms();
    customize->hideOnClose->setChecked(true);
    mainWindow->show();
    mainWindow->Activated();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].icon, QMessageBox::Critical);
    EXPECT_TRUE(messages[0].text.startsWith("The alarm database is damaged! \nRestart the application!\n"));
    EXPECT_FALSE(mainWindow->isVisible());
    EXPECT_EQ(ReadBytes(Db()), "");
}

} // namespace
} // namespace belvarin::test
