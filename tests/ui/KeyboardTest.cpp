// The windows from the keyboard: the editor's tab order and default button, the main window's keys
// and the list's menu, Esc on the alarm window; and the look that follows the palette and the font.
#include "alarms/database/AlarmDatabase.h"
#include "alarms/table/AlarmTable.h"
#include "app/Heartbeat.h"
#include "platform/TrayHost.h"
#include "support/FormsFixture.h"
#include "support/Widgets.h"
#include "timekeeping/Lifecycle.h"
#include "ui/AboutBox.h"
#include "ui/AlarmEditor.h"
#include "ui/AlarmListView.h"
#include "ui/AlarmWindow.h"
#include "ui/CustomizeDialog.h"
#include "ui/Forms.h"
#include "ui/MainWindow.h"

#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDateEdit>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <functional>

namespace belvarin::test {
namespace {

const std::string kThreeAlarms = "Dentist\r\nCall first\r\n28.12.2026\r\n09:30:00\r\n0\r\n1\r\n"
                                 "Stand-up\r\nTeam\r\n25.12.2026\r\n10:00:00\r\n1\r\n0\r\n"
                                 "Garage\r\nTyres\r\n27.12.2026\r\n08:00:00\r\n2\r\n0\r\n";

// The nearest named control that holds the focus (a date picker's inner line edit is the picker).
QString Focused(const QStringList& names)
{
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
        if (names.contains(w->objectName()))
            return w->objectName();
    return QApplication::focusWidget()
               ? "unnamed " + QString(QApplication::focusWidget()->metaObject()->className())
               : "nothing";
}

class KeyboardTest : public FormsFixture
{
protected:
    void SetUp() override
    {
        FormsFixture::SetUp();
        WriteBytes(Db(), kThreeAlarms);
        CreateForms();
        mainWindow->Activated();
    }
    void ShowMainWindow()
    {
        mainWindow->show();
        mainWindow->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(mainWindow));
    }
    // Runs `open`, which shows a dialog modally; `inside` runs once the dialog is active, and the
    // dialog is closed afterwards if it is still open. False when the dialog never became active.
    bool WhileOpen(QDialog* dialog, const std::function<void()>& open, const std::function<void()>& inside)
    {
        bool ran = false;
        QTimer::singleShot(0, dialog, [&] {
            if (QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; })) {
                inside();
                ran = true;
            }
            if (dialog->isVisible())
                dialog->reject();
        });
        open();
        return ran;
    }
    static void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
    }
    const QStringList editorControls{"titleEdit", "messageEdit", "dateEdit",    "timeEdit", "soundCheck",
                                     "daily",     "weekly",      "deleteAfter", "okButton"};
};

TEST_F(KeyboardTest, EditorTabFollowsTheLayoutFromTheTitleToOk)
{
    ShowMainWindow();
    bool opened = WhileOpen(
        editor, [this] { Child<QAction>(mainWindow, "addAlarmAction")->trigger(); },
        [this] {
            EXPECT_EQ(Focused(editorControls), "titleEdit");
            // The pickers take a Tab per field of their text before they pass it on.
            QStringList order{"titleEdit"};
            for (int i = 0; i < 30 && order.size() < 10; ++i) {
                Key(Qt::Key_Tab);
                const QString now = Focused(editorControls);
                if (now != order.last())
                    order << now;
            }
            EXPECT_EQ(order.mid(0, 7), QStringList({"titleEdit", "messageEdit", "dateEdit", "timeEdit",
                                                    "soundCheck", "daily", "okButton"}))
                << order.join(", ").toStdString();
        });
    EXPECT_TRUE(opened);
}

TEST_F(KeyboardTest, EveryOpeningStartsInTheTitleWithItsCaption)
{
    ShowMainWindow();
    mainWindow->alarmList->SelectRow(1);
    const std::pair<QAction*, QString> openings[] = {
        {Child<QAction>(mainWindow, "addAlarmAction"), "Add alarm"},
        {Child<QAction>(mainWindow, "modifyAction"), "Modify alarm"},
        {Child<QAction>(mainWindow, "addAlarmAction"), "Add alarm"},
    };
    for (const auto& [action, caption] : openings) {
        bool opened = WhileOpen(
            editor, [action = action] { action->trigger(); },
            [&, caption = caption] {
                EXPECT_EQ(editor->windowTitle(), caption);
                EXPECT_EQ(Focused(editorControls), "titleEdit") << caption.toStdString();
                Key(Qt::Key_Tab); // the next opening must not start where this one left off
                Key(Qt::Key_Tab);
            });
        EXPECT_TRUE(opened) << caption.toStdString();
    }
}

TEST_F(KeyboardTest, EnterInAOneLineFieldPressesOkEnterInTheMessageBreaksTheLineEscStoresNothing)
{
    ShowMainWindow();
    const int before = mainWindow->alarmList->RowCount();
    struct Case
    {
        const char* field;
        int key;
        int addedRows;
    };
    const Case cases[] = {{"titleEdit", Qt::Key_Return, 1},   {"dateEdit", Qt::Key_Enter, 1},
                          {"timeEdit", Qt::Key_Return, 1},    {"soundCheck", Qt::Key_Return, 1},
                          {"messageEdit", Qt::Key_Return, 0}, {"titleEdit", Qt::Key_Escape, 0}};
    int expected = before;
    for (const Case& c : cases) {
        bool stillOpen = true;
        QString message;
        WhileOpen(
            editor, [this] { Child<QAction>(mainWindow, "addAlarmAction")->trigger(); },
            [&] {
                editor->titleEdit->setText("Keys");
                editor->messageEdit->setPlainText("m");
                editor->dateEdit->setDate(QDate(2026, 12, 30));
                editor->findChild<QWidget*>(c.field)->setFocus();
                if (QString(c.field) == "messageEdit")
                    editor->messageEdit->moveCursor(QTextCursor::End);
                Key(c.key);
                stillOpen = editor->isVisible();
                message = editor->messageEdit->toPlainText();
            });
        expected += c.addedRows;
        EXPECT_EQ(mainWindow->alarmList->RowCount(), expected) << c.field << " " << c.key;
        EXPECT_EQ(stillOpen, c.key == Qt::Key_Return && c.addedRows == 0) << c.field;
        if (QString(c.field) == "messageEdit") {
            EXPECT_EQ(message, "m\n") << "a new line, and the editor stays open";
        }
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(KeyboardTest, MainWindowKeys)
{
    ShowMainWindow();
    mainWindow->alarmList->setFocus();
    mainWindow->alarmList->SelectRow(2);
    struct Case
    {
        QKeySequence keys;
        QDialog* dialog;
        QString caption;
        QString title; // in the editor's title field
    };
    const Case cases[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_N), editor, "Add alarm", ""},
        {QKeySequence(Qt::Key_F2), editor, "Modify alarm", "Garage"},
        {QKeySequence(Qt::Key_Return), editor, "Modify alarm", "Garage"},
        {QKeySequence(Qt::Key_Enter), editor, "Modify alarm", "Garage"},
        {QKeySequence(Qt::Key_F1), about, "About", ""},
    };
    for (const Case& c : cases) {
        // Window shortcuts need the window active again after the last dialog, as the window
        // manager makes it.
        mainWindow->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == mainWindow; }));
        bool opened = WhileOpen(
            c.dialog, [&] { QTest::keySequence(mainWindow->alarmList, c.keys); },
            [&] {
                EXPECT_EQ(c.dialog->windowTitle(), c.caption);
                if (c.dialog == editor) {
                    EXPECT_EQ(editor->titleEdit->text(), c.title);
                }
            });
        EXPECT_TRUE(opened) << c.keys.toString().toStdString() << " " << c.caption.toStdString();
        mainWindow->alarmList->setFocus();
    }

    mainWindow->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == mainWindow; }));
    QTest::keyClick(mainWindow->alarmList, Qt::Key_Delete);
    ASSERT_EQ(mainWindow->alarmList->RowCount(), 2);
    EXPECT_EQ(mainWindow->table.titles(), (std::vector<std::string>{"Dentist", "Stand-up"}));

    QTest::keyClick(mainWindow->alarmList, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_TRUE(mainWindow->lifecycle().ExitRequested()) << "Ctrl+Q quits as Ctrl+E does";
}

TEST_F(KeyboardTest, MainWindowTabReachesEveryControlInTheOrderTheyStand)
{
    ShowMainWindow();
    Child<QToolButton>(mainWindow, "addButton")->setFocus(Qt::TabFocusReason);
    const QStringList controls{"addButton", "modifyButton", "deleteButton", "alarmList",
                               "startupFocusButton"};
    QStringList order{Focused(controls)};
    for (int i = 0; i < 4; ++i) {
        Key(Qt::Key_Tab);
        order << Focused(controls);
    }
    EXPECT_EQ(order, QStringList({"addButton", "modifyButton", "deleteButton", "alarmList", "addButton"}))
        << "the hidden start-up button is passed by";
}

TEST_F(KeyboardTest, TheListKeepsKeyboardSelection)
{
    ShowMainWindow();
    AlarmListView* list = mainWindow->alarmList;
    list->setFocus();
    list->SelectRow(0);
    const std::pair<int, int> steps[] = {{Qt::Key_Down, 1}, {Qt::Key_End, 2},      {Qt::Key_Up, 1},
                                         {Qt::Key_Home, 0}, {Qt::Key_PageDown, 2}, {Qt::Key_PageUp, 0}};
    for (const auto& [key, row] : steps) {
        QTest::keyClick(list, Qt::Key(key));
        EXPECT_EQ(list->SelectedIndex(), row) << QKeySequence(key).toString().toStdString();
    }
}

TEST_F(KeyboardTest, TheRowMenuSelectsItsRowAndOffersModifyAndDelete)
{
    ShowMainWindow();
    AlarmListView* list = mainWindow->alarmList;
    auto requestMenuAt = [list](const QPoint& p) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, p, list->viewport()->mapToGlobal(p));
        QApplication::sendEvent(list->viewport(), &event);
    };
    requestMenuAt(list->visualRect(list->model()->index(1, 1)).center());
    ASSERT_TRUE(mainWindow->listMenu->isVisible());
    EXPECT_EQ(list->SelectedIndex(), 1);
    QStringList items;
    for (QAction* a : mainWindow->listMenu->actions())
        items << (a->isSeparator() ? "-" : a->text());
    EXPECT_EQ(items, QStringList({"Add alarm", "-", "Modify", "Delete", "-", "Skip next time", "Turn off"}));
    mainWindow->listMenu->hide();
    Child<QAction>(mainWindow, "deleteAction")->trigger(); // as chosen from the menu
    EXPECT_EQ(mainWindow->table.titles(), (std::vector<std::string>{"Dentist", "Garage"}));

    list->clearSelection();
    requestMenuAt(QPoint(10, list->viewport()->height() - 5)); // below the rows
    EXPECT_FALSE(mainWindow->listMenu->isVisible());
    EXPECT_TRUE(mainWindow->windowMenu->isVisible()) << "off the rows, the window's menu";
    mainWindow->windowMenu->hide();
    EXPECT_EQ(list->SelectedIndex(), -1);
}

TEST_F(KeyboardTest, AfterEscInTheEditorTheListKeepsTheFocusAndTheMenuKeyOpensTheRowMenu)
{
    ShowMainWindow();
    AlarmListView* list = mainWindow->alarmList;
    list->setFocus();
    list->SelectRow(0);
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_F2), QKeySequence(Qt::CTRL | Qt::Key_N)}) {
        bool closed = false;
        QTimer::singleShot(0, editor, [&] {
            if (QTest::qWaitFor([this] { return QApplication::activeWindow() == editor; })) {
                Key(Qt::Key_Escape);
                closed = !editor->isVisible();
            }
            if (editor->isVisible())
                editor->reject();
        });
        QTest::keySequence(list, keys);
        ASSERT_TRUE(closed) << keys.toString().toStdString();
        mainWindow->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == mainWindow; }));
        EXPECT_EQ(Focused({"alarmList"}), "alarmList") << keys.toString().toStdString();
        const int before = list->SelectedIndex();
        Key(Qt::Key_Down);
        EXPECT_EQ(list->SelectedIndex(), before + 1) << "Down moves in the list";
    }

    // The context-menu key, and Shift+F10 as the desktop sends it: the selected row's menu, by the row.
    list->SelectRow(1);
    const QRect row = list->visualRect(list->model()->index(1, 0));
    const std::pair<Qt::Key, Qt::KeyboardModifiers> menuKeys[] = {{Qt::Key_Menu, Qt::NoModifier},
                                                                  {Qt::Key_F10, Qt::ShiftModifier}};
    for (const auto& [key, modifiers] : menuKeys) {
        QTest::keyClick(mainWindow->windowHandle(), key, modifiers);
        if (key == Qt::Key_Menu) {
            // The window system follows the menu key with a context-menu request of the keyboard.
            QContextMenuEvent event(QContextMenuEvent::Keyboard, {}, mainWindow->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(mainWindow->windowHandle(), &event);
        }
        EXPECT_TRUE(mainWindow->listMenu->isVisible())
            << QKeySequence(key | modifiers).toString().toStdString();
        EXPECT_FALSE(mainWindow->windowMenu->isVisible());
        EXPECT_EQ(list->SelectedIndex(), 1);
        EXPECT_LE(
            std::abs(mainWindow->listMenu->pos().y() - list->viewport()->mapToGlobal(row.bottomLeft()).y()),
            row.height())
            << "the menu opens at the row";
        mainWindow->listMenu->hide();
        mainWindow->windowMenu->hide();
    }
}

TEST_F(KeyboardTest, EscStopsTheAlarmOnceItsWindowHasTheFocusAndNotBefore)
{
    ShowMainWindow();
    mainWindow->table.AppendAlarm("Tea", "m", "24.12.2026", "09:00:01", "2", "1");
    clock->AdvanceSeconds(1);
    program->heartbeat().CheckAlarms();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(alarmWindow));
    EXPECT_TRUE(alarmWindow->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(alarmWindow->testAttribute(Qt::WA_ShowWithoutActivating));
    ASSERT_EQ(player->plays, 1);

    QTest::keyClick(mainWindow->alarmList, Qt::Key_Escape); // typed into another window
    EXPECT_TRUE(alarmWindow->isVisible());
    EXPECT_EQ(player->stops, 0);

    alarmWindow->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(alarmWindow));
    Key(Qt::Key_Escape);
    EXPECT_FALSE(alarmWindow->isVisible());
    EXPECT_GE(player->stops, 1);
}

TEST_F(KeyboardTest, TrayMenuShowsNoShortcutAndTheWindowsMenusShowWorkingOnes)
{
    for (QAction* a : program->tray().menu->actions())
        EXPECT_TRUE(a->shortcut().isEmpty()) << a->text().toStdString();
    const std::pair<QAction*, QKeySequence> shortcuts[] = {
        {Child<QAction>(mainWindow, "addAlarmAction"), QKeySequence(Qt::CTRL | Qt::Key_N)},
        {Child<QAction>(mainWindow, "modifyAction"), QKeySequence(Qt::Key_F2)},
        {Child<QAction>(mainWindow, "deleteAction"), QKeySequence(QKeySequence::Delete)},
        {Child<QAction>(mainWindow, "aboutAction"), QKeySequence(Qt::Key_F1)},
        {Child<QAction>(mainWindow, "exitAction"), QKeySequence(Qt::CTRL | Qt::Key_E)},
    };
    for (const auto& [action, keys] : shortcuts) {
        EXPECT_EQ(action->shortcut(), keys) << action->text().toStdString();
        EXPECT_TRUE(mainWindow->actions().contains(action)) << "works wherever the window has the focus";
    }
    EXPECT_TRUE(
        Child<QAction>(mainWindow, "exitAction")->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Q)));
}

// The alarm window's layout for a real alarm and for the sample.
class AlarmLayoutTest : public FormsFixture
{
protected:
    void SetUp() override
    {
        FormsFixture::SetUp();
        CreateForms();
        mainWindow->Activated();
    }
    void Fire(const std::string& title, const std::string& message)
    {
        const int next = clock->Now().secondOfDay + 1;
        mainWindow->table.AppendAlarm(title, message, "24.12.2026",
                                      QTime(0, 0).addSecs(next).toString("HH:mm:ss").toStdString(), "2", "0");
        clock->AdvanceSeconds(1);
        program->heartbeat().CheckAlarms();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(alarmWindow));
    }
    int HalfTheScreen() const { return alarmWindow->screen()->availableGeometry().height() / 2; }
    // Everything inside the window, each part below the one before.
    void ExpectStacked() const
    {
        const QLabel* title = Child<QLabel>(alarmWindow, "titleLabel");
        const QPlainTextEdit* message = Child<QPlainTextEdit>(alarmWindow, "messageText");
        const QPushButton* stop = Child<QPushButton>(alarmWindow, "stopButton");
        EXPECT_LE(title->geometry().right(), alarmWindow->width());
        EXPECT_LT(title->geometry().bottom(), message->geometry().top());
        EXPECT_LT(message->geometry().bottom(), stop->geometry().top());
        EXPECT_EQ(Child<QToolButton>(alarmWindow, "snoozeButton")->y(), stop->y());
        EXPECT_LE(stop->geometry().bottom(), alarmWindow->height());
    }
};

TEST_F(AlarmLayoutTest, TheWholeTitleShowsSmallerThenOnTwoLines)
{
    struct Case
    {
        std::string title;
        int lines;
    };
    const Case cases[] = {{"Tea", 1},
                          {"Call the garage about the tyres", 1},
                          {std::string(30, 'W'), 2},
                          {"WWWW WWWW WWWW WWWW WWWW WWWW", 2}};
    for (const Case& c : cases) {
        Fire(c.title, "m");
        const QLabel* label = Child<QLabel>(alarmWindow, "titleLabel");
        const QStringList& lines = alarmWindow->TitleLines();
        EXPECT_EQ(lines.size(), c.lines) << c.title;
        EXPECT_EQ(lines.join("").remove(' '), QString::fromStdString(c.title).remove(' ')) << "nothing cut";
        for (const QString& line : lines)
            EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(line), label->width()) << c.title;
        EXPECT_GE(label->font().pixelSize(), 10) << "still easy to read";
        EXPECT_LE(label->font().pixelSize(), 13);
        EXPECT_GE(label->height(), c.lines * QFontMetrics(label->font()).height());
        ExpectStacked();
        alarmWindow->StopClicked();
    }
}

TEST_F(AlarmLayoutTest, TheWindowGrowsDownToShowTheWholeMessageUpToHalfTheScreen)
{
    Fire("Short", "m");
    EXPECT_EQ(alarmWindow->size(), QSize(228, 138)) << "a short message keeps the form's size";
    alarmWindow->StopClicked();

    const std::string longest =
        "The quick brown fox jumps over the lazy dog, then goes to the garage to pick up "
        "the long ladder and fetches the gym bag with the yoga mat. Everything must be "
        "ready by eight: buy eggs, grapes, yoghurt and a bag of crisps. Really all.";
    Fire(std::string(30, 'W'), longest.substr(0, 230)); // as long as the editor lets it be
    const int top = alarmWindow->y();
    EXPECT_GT(alarmWindow->height(), 138);
    EXPECT_LE(alarmWindow->height(), std::max(138, HalfTheScreen()));
    EXPECT_EQ(Child<QPlainTextEdit>(alarmWindow, "messageText")->verticalScrollBar()->maximum(), 0)
        << "no line hidden";
    ExpectStacked();
    alarmWindow->StopClicked();

    std::string lines;
    for (int i = 0; i < 80; ++i)
        lines += "line\v";
    Fire("Many lines", lines);
    EXPECT_EQ(alarmWindow->height(), HalfTheScreen());
    EXPECT_GT(Child<QPlainTextEdit>(alarmWindow, "messageText")->verticalScrollBar()->maximum(), 0)
        << "scrolls beyond half the screen";
    EXPECT_EQ(alarmWindow->y(), top) << "grown downwards, from where it stands";
    ExpectStacked();
}

TEST_F(AlarmLayoutTest, TheSampleKeepsItsSize)
{
    Fire(std::string(30, 'W'), std::string(230, 'y'));
    alarmWindow->StopClicked();
    customize->show();
    Child<QPushButton>(customize, "openSampleButton")->click();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(alarmWindow));
    EXPECT_EQ(Child<QLabel>(alarmWindow, "titleLabel")->text(), QString(30, u'W'))
        << "the last alarm's texts";
    EXPECT_EQ(alarmWindow->size(), QSize(228, 138));
    ExpectStacked();
}

// A dark palette: the About box's links and the list's grid take their colours from it, the alarm
// window keeps the user's.
class DarkPaletteTest : public FormsFixture
{
protected:
    void SetUp() override
    {
        m_light = QApplication::palette();
        QPalette dark;
        dark.setColor(QPalette::Window, QColor(53, 53, 53));
        dark.setColor(QPalette::WindowText, Qt::white);
        dark.setColor(QPalette::Base, QColor(35, 35, 35));
        dark.setColor(QPalette::Text, Qt::white);
        dark.setColor(QPalette::Button, QColor(53, 53, 53));
        dark.setColor(QPalette::ButtonText, Qt::white);
        dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
        dark.setColor(QPalette::Link, QColor(90, 170, 255));
        dark.setColor(QPalette::LinkVisited, QColor(200, 130, 255));
        QApplication::setPalette(dark);
        FormsFixture::SetUp();
        WriteBytes(Db(), kThreeAlarms);
        CreateForms();
        mainWindow->Activated();
    }
    void TearDown() override
    {
        FormsFixture::TearDown();
        QApplication::setPalette(m_light);
    }
    QPalette m_light;
};

TEST_F(DarkPaletteTest, LinksAndGridLinesFollowThePaletteTheAlarmWindowKeepsTheUsersColours)
{
    const QPalette dark = QApplication::palette();
    for (QLabel* link : {Child<QLabel>(about, "emailLink"), Child<QLabel>(about, "webLink")})
        EXPECT_EQ(link->palette().color(QPalette::WindowText), dark.color(QPalette::Link));
    QTest::mouseClick(Child<QLabel>(about, "emailLink"), Qt::LeftButton);
    EXPECT_EQ(Child<QLabel>(about, "emailLink")->palette().color(QPalette::WindowText),
              dark.color(QPalette::LinkVisited));

    mainWindow->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(mainWindow));
    AlarmListView* list = mainWindow->alarmList;
    const QImage shot = list->viewport()->grab().toImage();
    const QRect cell = list->visualRect(list->model()->index(0, 0));
    const QColor vertical = shot.pixelColor(cell.right(), cell.center().y());
    const QColor horizontal = shot.pixelColor(cell.center().x(), cell.bottom());
    for (const QColor& line : {vertical, horizontal}) {
        EXPECT_LT(line.lightness(), 90)
            << "a faint line on the dark list, not a white one: " << line.name().toStdString();
        EXPECT_NE(line, dark.color(QPalette::Base)) << "but a line all the same";
    }

    mainWindow->table.AppendAlarm("Tea", "m", "24.12.2026", "09:00:01", "2", "0");
    clock->AdvanceSeconds(1);
    program->heartbeat().CheckAlarms();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(alarmWindow));
    EXPECT_EQ(alarmWindow->palette().color(QPalette::Window), QColor(0, 0, 255)) << "the chosen clBlue";
    EXPECT_EQ(Child<QPlainTextEdit>(alarmWindow, "messageText")->palette().color(QPalette::Text),
              QColor(0, 0, 0))
        << "the chosen clBlack";
}

} // namespace
} // namespace belvarin::test

namespace belvarin::test {
namespace {

// Run at QT_SCALE_FACTOR=2 as well (ui.rows-at-scale-2): descenders stay inside their row.
TEST(AlarmListRows, DescendersStayAboveTheGridLine)
{
    AlarmListView list;
    list.setFont(FormFont(11));
    list.resize(574, 199);
    AlarmTable table;
    table.ShowRowsIn(&list);
    table.AppendAlarm("gjpqy", "gjpqy", "d", "t", "0", "0");
    table.AppendAlarm("gjpqy", "gjpqy", "d", "t", "0", "0");
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    const QImage shot = list.viewport()->grab().toImage();
    const qreal ratio = shot.devicePixelRatio();
    const QRect cell = list.visualRect(list.model()->index(0, 0));
    // The ink's lowest device pixel row in the cell, above the grid line at its bottom.
    const int top = int(cell.top() * ratio);
    const int gridLine = int(cell.bottom() * ratio);
    int lowestInk = -1;
    for (int y = top; y < gridLine; ++y)
        for (int x = int((cell.left() + 2) * ratio); x < int(cell.right() * ratio); ++x)
            if (shot.pixelColor(x, y).lightness() < 128)
                lowestInk = y;
    ASSERT_GE(lowestInk, top) << "no text drawn";
    EXPECT_LT(lowestInk, gridLine - 1)
        << "the descenders reach the row's edge at a device pixel ratio of " << ratio;
}

} // namespace
} // namespace belvarin::test
