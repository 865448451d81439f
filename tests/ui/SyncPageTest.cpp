// Customize's "Sync" page: the calendar's URL, user name and interval bound to their preferences, a
// refused URL said and not stored, the password handed on and kept in no control, and the state of
// the last sync as the program reports it.
#include "alarms/sync/SyncReport.h"
#include "alarms/time/Calendar.h"
#include "alarms/time/TextFormats.h"
#include "settings/Preferences.h"
#include "settings/Settings.h"
#include "support/FormsFixture.h"
#include "support/Widgets.h"
#include "ui/CustomizeDialog.h"
#include "ui/MainWindow.h"

#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <chrono>

namespace belvarin::test {
namespace {

using namespace std::chrono_literals;

class SyncPageTest : public FormsFixture
{
protected:
    void SetUp() override
    {
        FormsFixture::SetUp();
        CreateForms();
        mainWindow->Activated();
    }
    QTabWidget* Pages() { return Child<QTabWidget>(customize, "pages"); }
    template <class T> T* Control(const char* name) { return Child<T>(customize, name); }
    void OpenSyncPage()
    {
        customize->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(customize));
        Pages()->setCurrentWidget(Control<QWidget>("syncPage"));
    }
    // As the user types: the field cleared with the keyboard, then the text key by key; Enter
    // finishes it.
    static void TypeInto(QLineEdit* edit, const QString& text, bool finish = true)
    {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
        if (finish)
            QTest::keyClick(edit, Qt::Key_Return);
    }
};

// The nearest named control that holds the focus (a spin box's inner line edit is the spin box).
QString Focused(const QStringList& names)
{
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
        if (names.contains(w->objectName()))
            return w->objectName();
    return QApplication::focusWidget()
               ? "unnamed " + QString(QApplication::focusWidget()->metaObject()->className())
               : "nothing";
}

TEST_F(SyncPageTest, StartingStateByObjectNames)
{
    QTabWidget* pages = Pages();
    ASSERT_EQ(pages->count(), 2);
    EXPECT_EQ(pages->tabText(0), "General");
    EXPECT_EQ(pages->widget(0), Control<QWidget>("generalPage"));
    EXPECT_EQ(pages->tabText(1), "Sync");
    EXPECT_EQ(pages->currentIndex(), 0) << "Customize opens on its first page";
    EXPECT_TRUE(pages->widget(0)->isAncestorOf(Control<QGroupBox>("alarmWindowBox")));
    EXPECT_TRUE(pages->widget(0)->isAncestorOf(Control<QGroupBox>("sound")));
    EXPECT_FALSE(pages->isAncestorOf(Control<QPushButton>("closeButton"))) << "Close is below the pages";
    EXPECT_EQ(pages->findChild<QTabBar*>()->accessibleName(), "Customize pages");

    EXPECT_EQ(Control<QLabel>("syncUrlLabel")->text(), "Calendar collection URL:");
    EXPECT_EQ(Control<QLabel>("syncUrlLabel")->buddy(), customize->syncUrlEdit);
    EXPECT_EQ(customize->syncUrlEdit->text(), "") << "no URL, no sync";
    EXPECT_FALSE(customize->syncUrlProblem->isVisible());
    EXPECT_EQ(customize->syncUserEdit->text(), "");
    EXPECT_EQ(customize->syncPasswordEdit->echoMode(), QLineEdit::Password);
    EXPECT_EQ(customize->syncPasswordEdit->text(), "");
    EXPECT_EQ(customize->syncPasswordEdit->placeholderText(), "No password stored");
    QStringList intervals;
    for (int i = 0; i < customize->syncIntervalCombo->count(); ++i)
        intervals << customize->syncIntervalCombo->itemText(i);
    EXPECT_EQ(intervals, (QStringList{"Every minute", "Every 5 minutes", "Every 10 minutes",
                                      "Every 15 minutes", "Every 30 minutes", "Every 60 minutes"}));
    EXPECT_EQ(customize->syncIntervalCombo->currentText(), "Every 5 minutes") << "the default";
    EXPECT_EQ(customize->syncNowButton->text(), "Sync now");
    EXPECT_FALSE(customize->syncNowButton->isEnabled()) << "no URL";
    EXPECT_EQ(customize->lastSyncTime->text(), "Never");
    EXPECT_FALSE(customize->syncOutcome->isVisible());

    // Every control of the page has a name a screen reader says.
    OpenSyncPage();
    for (QWidget* w : Control<QWidget>("syncPage")->findChildren<QWidget*>()) {
        if (w->isVisible() && !w->inherits("QComboBoxPrivateContainer") && w->parentWidget()->isVisible()) {
            EXPECT_FALSE(w->accessibleName().isEmpty()) << w->objectName().toStdString();
        }
    }
    EXPECT_EQ(customize->lastSyncTime->accessibleName(), "Last sync: Never") << "its caption and its value";
}

// The General page is placed before the dialog first shows, at the size it has once it shows, and
// its groups where they will be, as the dialog's groups were before it had pages.
TEST_F(SyncPageTest, TheGeneralPageIsPlacedBeforeTheFirstShowing)
{
    QWidget* page = Control<QWidget>("generalPage");
    const QSize size = page->size();
    std::vector<QRect> before;
    const char* names[] = {"alarmWindowBox", "sound", "desktop"};
    for (const char* name : names)
        before.push_back(Control<QWidget>(name)->geometry());
    customize->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(customize));
    EXPECT_EQ(page->size(), size);
    for (std::size_t i = 0; i < std::size(names); ++i)
        EXPECT_EQ(Control<QWidget>(names[i])->geometry(), before[i]) << names[i];
}

// The General page keeps the order the keys went before the pages came: the page tabs first, then
// exactly as before; the Sync page goes from the tabs through its fields to Close.
TEST_F(SyncPageTest, EachPageKeepsItsKeyboardOrderBehindTheTabs)
{
    customize->show();
    customize->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(customize));
    const QStringList general{"qt_tabwidget_tabbar",
                              "startAtLoginCheck",
                              "fontCombo",
                              "windowColorCombo",
                              "translucencySlider",
                              "openSampleButton",
                              "rememberPositionCheck",
                              "fontColorCombo",
                              "hideOnCloseCheck",
                              "lateLimitCheck",
                              "lateLimitSpin",
                              "closeButton",
                              "notify",
                              "heads_up",
                              "wake_for_alarms",
                              "sound_file",
                              "volume",
                              "fade_in",
                              "ring_limit",
                              "pause_media",
                              "test_sound"};
    customize->syncUrlEdit->setText("https://cal.example.com/me/alarms/");
    const QStringList sync{"qt_tabwidget_tabbar", "syncUrlEdit",   "syncUserEdit", "syncPasswordEdit",
                           "syncIntervalCombo",   "syncNowButton", "closeButton"};
    for (const auto& [page, order] : {std::pair{0, general}, std::pair{1, sync}}) {
        Pages()->setCurrentIndex(page);
        Pages()->findChild<QTabBar*>()->setFocus(Qt::TabFocusReason);
        QStringList seen{Focused(order)};
        for (int i = 0; i < 40 && seen.size() < order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            if (const QString now = Focused(order); now != seen.last())
                seen << now;
        }
        EXPECT_EQ(seen, order) << "page " << page << ": " << seen.join(", ").toStdString();
    }
}

// What the store holds shows in the page, and what the user types or picks is the preference.
TEST_F(SyncPageTest, TheUrlUserAndIntervalLoadIntoThePageAndSaveFromIt)
{
    Preferences& preferences = program->preferences();
    MemorySettingsStore settings;
    settings.values["sync_url"] = std::string("https://cal.example.com/dav/me/alarms/");
    settings.values["sync_user"] = std::string("ana");
    settings.values["sync_interval"] = 15;
    LoadSettings(settings, preferences);
    auto* url = Control<QLineEdit>("syncUrlEdit");
    auto* user = Control<QLineEdit>("syncUserEdit");
    auto* interval = Control<QComboBox>("syncIntervalCombo");
    EXPECT_EQ(url->text(), "https://cal.example.com/dav/me/alarms/");
    EXPECT_EQ(user->text(), "ana");
    EXPECT_EQ(interval->currentText(), "Every 15 minutes");
    EXPECT_TRUE(Control<QPushButton>("syncNowButton")->isEnabled()) << "a URL to sync with";

    OpenSyncPage();
    TypeInto(url, "https://nc.example.org/remote.php/dav/calendars/ana/alarms/");
    TypeInto(user, "ana.b");
    interval->setCurrentIndex(interval->findText("Every 60 minutes"));
    EXPECT_EQ(preferences.Text(Preference::syncUrl),
              "https://nc.example.org/remote.php/dav/calendars/ana/alarms/");
    EXPECT_EQ(preferences.Text(Preference::syncUser), "ana.b");
    EXPECT_EQ(preferences.Integer(Preference::syncIntervalMinutes), 60);
    // A character typed in the middle stays where it was typed.
    url->setCursorPosition(8);
    QTest::keyClick(url, Qt::Key_W);
    QTest::keyClick(url, Qt::Key_Return);
    EXPECT_EQ(url->text(), "https://wnc.example.org/remote.php/dav/calendars/ana/alarms/");
    EXPECT_EQ(url->cursorPosition(), 9);
    // Typed and the dialog closed: stored all the same.
    TypeInto(user, "ana.c", false);
    customize->reject();

    mainWindow->lifecycle().Autosave();
    EXPECT_EQ(std::get<std::string>(store->values.at("sync_url")),
              "https://wnc.example.org/remote.php/dav/calendars/ana/alarms/");
    EXPECT_EQ(std::get<std::string>(store->values.at("sync_user")), "ana.c");
    EXPECT_EQ(std::get<int>(store->values.at("sync_interval")), 60);
}

// A URL the sync may not use is said under the field as it is typed and is not stored; the stored
// URL stays until the field holds one it may use, or none. Nothing half typed is stored: a URL with
// a password is one that may be allowed before its "@".
TEST_F(SyncPageTest, ARefusedUrlIsSaidAtOnceAndNotStored)
{
    const std::string kept = "https://cal.example.com/me/alarms/";
    struct Case
    {
        const char* typed;
        const char* said;             // nullptr: usable
        const char* stored = nullptr; // what is stored of a usable one, where it is not what was typed
    };
    const Case cases[] = {
        {"http://192.168.1.4/dav/me/alarms/", "Plain http is only allowed to this computer; use https."},
        {"http://cal.example.com/me/alarms/", "Plain http is only allowed to this computer; use https."},
        {"cal.example.com/me/alarms/", "Not a calendar URL: write it as https://server/path/."},
        {"https://ana:hunter2@cal.example.com/",
         "Leave the password out of the URL; enter it in its own field."},
        {"http://127.0.0.1:5232/ana/alarms/", nullptr},
        {"http://localhost:5232/ana/alarms/", nullptr},
        {"https://ana@cal.example.com/alarms/", nullptr},
        {"", nullptr},
        {"  https://cal.example.com/ana/alarms/  ", nullptr, "https://cal.example.com/ana/alarms/"}, // pasted
        {"   ", nullptr, ""},
    };
    Preferences& preferences = program->preferences();
    OpenSyncPage();
    for (const Case& c : cases) {
        preferences.SetText(Preference::syncUrl, ""); // the field follows the store from a change
        preferences.SetText(Preference::syncUrl, kept);
        ASSERT_EQ(customize->syncUrlEdit->text().toStdString(), kept);
        TypeInto(customize->syncUrlEdit, c.typed, false);
        EXPECT_EQ(preferences.Text(Preference::syncUrl), kept) << "while it is typed: " << c.typed;
        EXPECT_EQ(customize->syncUrlProblem->isVisible(), c.said != nullptr) << "at once: " << c.typed;
        EXPECT_EQ(customize->syncNowButton->isEnabled(), !c.said && !QString(c.typed).trimmed().isEmpty())
            << "at once: " << c.typed;
        QTest::keyClick(customize->syncUrlEdit, Qt::Key_Return);
        if (c.said) {
            EXPECT_TRUE(customize->syncUrlProblem->isVisible()) << c.typed;
            EXPECT_EQ(customize->syncUrlProblem->text(), c.said) << c.typed;
            EXPECT_EQ(customize->syncUrlProblem->accessibleName(), c.said) << c.typed;
            EXPECT_EQ(preferences.Text(Preference::syncUrl), kept) << c.typed;
            EXPECT_FALSE(customize->syncNowButton->isEnabled()) << c.typed;
            EXPECT_EQ(customize->syncUrlEdit->text(), c.typed) << "what was typed stays in the field";
        } else {
            const std::string stored = c.stored ? c.stored : c.typed;
            EXPECT_FALSE(customize->syncUrlProblem->isVisible()) << c.typed;
            EXPECT_EQ(preferences.Text(Preference::syncUrl), stored);
            EXPECT_EQ(customize->syncUrlEdit->text().toStdString(), stored);
            EXPECT_EQ(customize->syncNowButton->isEnabled(), !stored.empty()) << c.typed;
        }
    }
    // A refused URL the store held (written by hand) is said as well.
    MemorySettingsStore settings;
    settings.values["sync_url"] = std::string("http://10.0.0.2/alarms/");
    LoadSettings(settings, preferences);
    EXPECT_EQ(customize->syncUrlEdit->text(), "http://10.0.0.2/alarms/");
    EXPECT_TRUE(customize->syncUrlProblem->isVisible());
    EXPECT_FALSE(customize->syncNowButton->isEnabled());
}

// The password goes out once, when its editing is finished, and the field is empty right after:
// nothing to undo back into it, nothing in a preference or the store. A password typed and left
// in the field when the dialog closes goes out as well.
TEST_F(SyncPageTest, ThePasswordGoesOutOnceAndStaysInNoControl)
{
    QSignalSpy entered(customize, &CustomizeDialog::syncPasswordEntered);
    OpenSyncPage();
    customize->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(customize));
    QLineEdit* field = customize->syncPasswordEdit;
    field->setFocus();
    QTest::keyClicks(field, "hunter2");
    EXPECT_EQ(entered.count(), 0) << "not while it is typed";
    QTest::keyClick(field, Qt::Key_Return);
    ASSERT_EQ(entered.count(), 1);
    EXPECT_EQ(entered.at(0).at(0).toString(), "hunter2");
    EXPECT_EQ(field->text(), "");
    EXPECT_FALSE(field->isUndoAvailable());
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(field->text(), "");
    customize->syncUserEdit->setFocus(); // the focus leaves the empty field
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(entered.count(), 1) << "an empty field hands on nothing";

    mainWindow->lifecycle().Autosave();
    for (const SettingDefinition& setting : kSettings) {
        if (setting.kind == PreferenceKind::Text || setting.kind == PreferenceKind::Choice) {
            EXPECT_EQ(program->preferences().Text(setting.key).find("hunter2"), std::string::npos)
                << setting.name;
        }
    }
    for (const auto& [name, value] : store->values) {
        if (const auto* text = std::get_if<std::string>(&value)) {
            EXPECT_EQ(text->find("hunter2"), std::string::npos) << name;
        }
    }

    field->setFocus();
    QTest::keyClicks(field, "s3cret");
    customize->reject();
    ASSERT_EQ(entered.count(), 2);
    EXPECT_EQ(entered.at(1).at(0).toString(), "s3cret");
    EXPECT_EQ(field->text(), "");
}

// ShowSyncState: never synced, a round's time in the list's formats and its outcome, "Syncing…" while
// one runs with "Sync now" waiting, and whether a password is stored.
TEST_F(SyncPageTest, TheStateShowsNeverTheTimeTheOutcomeAndARunningRound)
{
    QSignalSpy requested(customize, &CustomizeDialog::syncNowRequested);
    program->preferences().SetText(Preference::syncUrl, "https://cal.example.com/me/alarms/");
    OpenSyncPage();
    EXPECT_EQ(customize->lastSyncTime->text(), "Never");
    EXPECT_TRUE(customize->syncNowButton->isEnabled());
    QTest::mouseClick(customize->syncNowButton, Qt::LeftButton);
    EXPECT_EQ(requested.count(), 1);

    customize->ShowSyncState(nullptr, true, true);
    EXPECT_EQ(customize->lastSyncTime->text(), "Never");
    EXPECT_EQ(customize->syncOutcome->text(), "Syncing…");
    EXPECT_TRUE(customize->syncOutcome->isVisible());
    EXPECT_FALSE(customize->syncNowButton->isEnabled()) << "waits while a round runs";
    EXPECT_EQ(customize->syncPasswordEdit->placeholderText(), "Password stored");
    QTest::mouseClick(customize->syncNowButton, Qt::LeftButton);
    EXPECT_EQ(requested.count(), 1);

    SyncReport report;
    report.sentUp = 2;
    report.removedUp = 1;
    report.cameDown = 3;
    report.conflicts = 1;
    report.finishedAt = std::chrono::system_clock::from_time_t(1798794000); // 2027-01-01 09:00 UTC
    customize->ShowSyncState(&report, false, true);
    const WallSecond local = LocalWallSecond(1798794000);
    const TextFormats formats = TextFormats::FromLocale();
    const QString when =
        QString::fromStdString(DateText(DayOf(local), formats) + ' ' + TimeText(SecondOfDay(local), formats));
    EXPECT_EQ(customize->lastSyncTime->text(), when);
    EXPECT_EQ(customize->lastSyncTime->accessibleName(), "Last sync: " + when);
    EXPECT_EQ(customize->syncOutcome->text(),
              "2 sent, 1 deleted on the server; 3 received, 0 deleted here; 1 conflict");
    EXPECT_TRUE(customize->syncNowButton->isEnabled());

    report.problem = SyncProblem::LoginRefused;
    report.detail = "401 Unauthorized";
    customize->ShowSyncState(&report, false, false);
    EXPECT_TRUE(customize->syncOutcome->text().startsWith(
        "The server refused the user name or password; enter them again. Details: 401 Unauthorized\n"))
        << customize->syncOutcome->text().toStdString();
    EXPECT_EQ(customize->syncPasswordEdit->placeholderText(), "No password stored");
    EXPECT_EQ(customize->syncPasswordEdit->text(), "") << "never filled";

    program->preferences().SetText(Preference::syncUrl, "");
    EXPECT_FALSE(customize->syncNowButton->isEnabled()) << "no URL";
}

} // namespace
} // namespace belvarin::test
