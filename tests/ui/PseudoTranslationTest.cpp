// With the pseudo-translation loaded, every text the windows, their menus, the message boxes and
// the command line show is wrapped as "[~ ... ~]"; a text that is not went past the catalogue.
#include "app/CommandLine.h"
#include "support/FormsFixture.h"
#include "support/Widgets.h"
#include "ui/AboutBox.h"
#include "ui/AlarmEditor.h"
#include "ui/AlarmListView.h"
#include "ui/AlarmWindow.h"
#include "ui/CustomizeDialog.h"
#include "ui/ErrorWords.h"
#include "ui/MainWindow.h"
#include "ui/RepeatRuleDialog.h"

#include <QAbstractItemModel>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QTranslator>
#include <QTreeView>

#include <set>

namespace belvarin::test {
namespace {

// Texts of the logic layers, shown as they come until those layers return codes for them. None
// reaches these windows at their start today; the alarm window's sound errors would, and are left to
// that layer's own change.
const std::set<QString> kLogicLayerTexts = {};

// Controls that show values, not texts of the program: the author's address and web page, and the
// font families of the system.
const std::set<QString> kValueControls = {QStringLiteral("LMDSimpleLabel1"),
                                          QStringLiteral("LMDSimpleLabel2"), QStringLiteral("font")};

// A standard button of a button box: Qt's own text, from Qt's catalogue.
bool IsStandardButton(QWidget* w)
{
    auto* button = qobject_cast<QAbstractButton*>(w);
    auto* box = qobject_cast<QDialogButtonBox*>(w->parentWidget());
    return button && box && box->standardButton(button) != QDialogButtonBox::NoButton;
}

bool IsText(const QString& text)
{
    for (QChar c : text)
        if (c.isLetter())
            return true;
    return false; // a number, a time, a percentage
}

class PseudoTranslationTest : public FormsFixture
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(translator.load(QStringLiteral(BELVARIN_PSEUDO_CATALOGUE)));
        QCoreApplication::installTranslator(&translator);
        FormsFixture::SetUp();
        CreateForms();
        mainWindow->Activated();
    }
    void TearDown() override
    {
        FormsFixture::TearDown();
        QCoreApplication::removeTranslator(&translator);
    }

    void Check(const QString& where, const QString& text)
    {
        if (!IsText(text) || kLogicLayerTexts.count(text) || text.contains(QStringLiteral("[~")))
            return;
        untranslated.push_back(where + QStringLiteral(": ") + text);
    }

    // Every text of every widget that exists now, shown or not.
    void CheckAllWidgets()
    {
        for (QWidget* w : QApplication::allWidgets()) {
            const QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                           : w->objectName();
            if (kValueControls.count(w->objectName()) || IsStandardButton(w))
                continue;
            if (w->isWindow())
                Check(name + QStringLiteral(" title"), w->windowTitle());
            Check(name + QStringLiteral(" tooltip"), w->toolTip());
            if (auto* label = qobject_cast<QLabel*>(w))
                Check(name, label->text());
            else if (auto* button = qobject_cast<QAbstractButton*>(w))
                Check(name, button->text());
            else if (auto* group = qobject_cast<QGroupBox*>(w))
                Check(name, group->title());
            else if (auto* combo = qobject_cast<QComboBox*>(w); combo)
                for (int i = 0; i < combo->count(); ++i)
                    Check(name + QStringLiteral(" item"), combo->itemText(i));
            else if (auto* spin = qobject_cast<QAbstractSpinBox*>(w);
                     spin && !spin->inherits("QDateTimeEdit"))
                Check(name + QStringLiteral(" suffix"), spin->property("suffix").toString());
            if (auto* view = qobject_cast<QTreeView*>(w); view && view->model())
                for (int c = 0; c < view->model()->columnCount(); ++c)
                    Check(name + QStringLiteral(" column"),
                          view->model()->headerData(c, Qt::Horizontal).toString());
            for (QAction* action : w->actions()) {
                Check(name + QStringLiteral(" action"), action->text());
                Check(name + QStringLiteral(" action tooltip"), action->toolTip());
            }
        }
    }

    QTranslator translator;
    std::vector<QString> untranslated;
};

TEST_F(PseudoTranslationTest, EveryWindowAndMenuShowsOnlyTranslatedTexts)
{
    mainWindow->show();
    editor->OpenForAdd();
    editor->show();
    customize->show();
    about->show();
    RepeatRuleDialog repeat(editor);
    repeat.show();
    QApplication::processEvents();
    CheckAllWidgets();
    EXPECT_TRUE(untranslated.empty())
        << untranslated.size() << " untranslated, the first: " << untranslated.front().toStdString();
    for (const QString& text : untranslated)
        ADD_FAILURE() << text.toStdString();
}

TEST_F(PseudoTranslationTest, MessageBoxesAreTranslated)
{
    mainWindow->show();
    mainWindow->DeleteClicked(); // nothing selected
    mainWindow->ModifyClicked();
    mainWindow->SkipNextClicked();
    editor->OpenForAdd();
    editor->show();
    editor->OkClicked(); // a refusal of the editor: no title, or a moment passed
    ASSERT_EQ(messages.size(), 4u);
    for (const Message& m : messages)
        Check(QStringLiteral("message"), m.text);
    for (const QString& text : untranslated)
        ADD_FAILURE() << text.toStdString();
}

// Each message of the logic layers, whole or in its pieces (an alarm's name before the problem, the
// damaged file's two lines): every piece comes from the catalogue.
TEST_F(PseudoTranslationTest, ErrorsAndTheMissedAlarmsNoticeAreTranslated)
{
    const auto alarmOf = [](Problem p) {
        p.alarm = "Tea";
        return p;
    };
    Problem entry(ErrorCode::FailedToSetData, "Belvarin");
    entry.file = "/a/Belvarin.desktop";
    entry.reason = "denied";
    Problem noCopy(ErrorCode::DatabaseDamaged);
    noCopy.file = "/a/alarm.blv";
    const std::pair<Problem, int> cases[] = {
        {Problem(ErrorCode::CannotOpenFile, "/a"), 1},
        {Problem(ErrorCode::CannotCreateFile, "/a"), 1},
        {Problem(ErrorCode::NotAnInteger, "x"), 1},
        {Problem(ErrorCode::NotADate, "x"), 1},
        {Problem(ErrorCode::NotATime, "x"), 1},
        {Problem(ErrorCode::NotADateAndTime, "x"), 1},
        {Problem(ErrorCode::IndexOutOfBounds, "3"), 1},
        {Problem(ErrorCode::InvalidDataType, "X"), 1},
        {entry, 2},
        {Problem(ErrorCode::ChangesNotSaved), 1},
        {alarmOf(Problem(ErrorCode::UnsupportedRepeat, "RRULE:X")), 2},
        {alarmOf(Problem(ErrorCode::NotADate, "x")), 2},
        {Problem(ErrorCode::DatabaseDamaged, "/a/copy"), 2},
        {noCopy, 2},
        {Problem(ErrorCode::OutsideVersionDamaged, "/a/copy"), 1},
        {Problem(ErrorCode::OutsideChangesNotJoined, "/a/copy"), 1},
    };
    for (const auto& [problem, pieces] : cases)
        EXPECT_EQ(ProblemWords(problem).count(QStringLiteral("[~")), pieces)
            << ProblemWords(problem).toStdString();

    std::vector<MissedAlarm> missed;
    for (int i = 0; i < 3; ++i)
        missed.push_back({"a", WallSecond{86400} * 46000, i == 0 ? std::optional<int>(46001) : std::nullopt});
    for (std::size_t count : {1, 3}) {
        const std::vector<MissedAlarm> some(missed.begin(), missed.begin() + count);
        const MissedAlarmsWords words = NoticeWords(MakeMissedAlarmsNotice(some, 2));
        // The heading, each line shown, and the count of the rest.
        EXPECT_EQ(words.text.count(QStringLiteral("[~")), count == 1 ? 2 : 4) << words.text.toStdString();
        EXPECT_EQ(words.details.count(QStringLiteral("[~")), count == 1 ? 0 : 3)
            << words.details.toStdString();
    }
}

TEST_F(PseudoTranslationTest, TheListsRepeatLabelsAreTranslatedInEveryPart)
{
    // Each part of a composed label comes wrapped by itself inside the wrapped pattern; a part that
    // went past the catalogue would show bare inside it.
    const std::pair<const char*, QStringList> cases[] = {
        {"off:RRULE:FREQ=WEEKLY;INTERVAL=2;BYDAY=MO,FR;UNTIL=20271231",
         {"[~ Every 2 weeks ~]", "[~ Mon ~], [~ Fri ~]", " until 2027-12-31 ~]", " (off) ~]"}},
        {"RRULE:FREQ=MONTHLY;BYDAY=-2FR;BYMONTH=1",
         {"[~ Monthly ~]", "[~ second last [~ Friday ~] ~]", "[~ Jan ~]"}},
        {"RRULE:FREQ=YEARLY;BYMONTH=12;BYMONTHDAY=24,-1",
         {"[~ Yearly ~]", "[~ last day of [~ Dec ~] ~]", "[~ 24 [~ Dec ~] ~]"}},
        {"RRULE:FREQ=MONTHLY;BYMONTHDAY=1,-1", {"[~ Monthly ~]", "[~ the last day ~], 1"}},
        {"RRULE:FREQ=WEEKLY;BYDAY=TU,TH", {"[~ Tue ~], [~ Thu ~]"}},
        {"RRULE:FREQ=MONTHLY;INTERVAL=3;BYDAY=SA,SU", {"[~ Every 3 months ~]", " on weekends ~]"}},
    };
    for (const auto& [line, parts] : cases)
        mainWindow->table.AppendAlarm("t", "m", "25.12.2026", "10:00:00", line, "0");
    int row = 0;
    for (const auto& [line, parts] : cases) {
        const QString label = mainWindow->alarmList->model()->index(row++, 4).data().toString();
        EXPECT_TRUE(label.startsWith(QStringLiteral("[~ ")) && label.endsWith(QStringLiteral(" ~]")))
            << line << ": " << label.toStdString();
        for (const QString& part : parts)
            EXPECT_TRUE(label.contains(part))
                << line << ": " << part.toStdString() << " in " << label.toStdString();
    }
}

TEST_F(PseudoTranslationTest, CommandLineMessagesAreTranslated)
{
    const QStringList cases[] = {
        {"belvarin", "--add", "Tea"},
        {"belvarin", "--add", "Tea", "--message", "m"},
        {"belvarin", "--add", "Tea", "--message", "m", "--at", "09:00", "--in", "5m"},
        {"belvarin", "--add", "Tea", "--message", "m", "--in", "5m", "--daily", "--weekly"},
        {"belvarin", "--list", "--delete", "1"},
        {"belvarin", "--delete", "nokey!"},
        {"belvarin", "--export-ics", "a.ics", "--list"},
        {"belvarin", "--list", "stray"},
    };
    for (const QStringList& arguments : cases) {
        const CommandLine c = ParseCommandLine(arguments, ParseStage::BeforeApplication);
        ASSERT_TRUE(c.exitStatus) << arguments.join(u' ').toStdString();
        // The frame and the problem both: "belvarin: [~ ... ~]\n[~ Try ... ~]".
        EXPECT_GE(c.message.count(QStringLiteral("[~")), 2) << c.message.toStdString();
    }
    const CommandLine help = ParseCommandLine({"belvarin", "--help"}, ParseStage::BeforeApplication);
    EXPECT_TRUE(help.message.startsWith(QStringLiteral("[~ Usage: belvarin"))) << help.message.toStdString();
    // Each of our options' descriptions (Qt's own, -h and -v, come from Qt's catalogue).
    for (const char* option :
         {"--add", "--message", "--at", "--in", "--daily", "--weekly", "--sound", "--list", "--json",
          "--delete", "--repeat", "--until", "--skip", "--off", "--on", "--export-ics", "--import-ics"}) {
        const qsizetype at = help.message.indexOf(QStringLiteral("  ") + QLatin1String(option) + u' ');
        ASSERT_GE(at, 0) << option;
        const QString line = help.message.mid(at, help.message.indexOf(u'\n', at) - at);
        EXPECT_TRUE(line.contains(QStringLiteral("[~"))) << line.toStdString();
    }
    EXPECT_TRUE(help.message.contains(QStringLiteral("[~ Examples:"))) << help.message.toStdString();
    EXPECT_TRUE(help.message.contains(QStringLiteral("[~ Belvarin, a desktop alarm scheduler.")));
}

} // namespace
} // namespace belvarin::test
