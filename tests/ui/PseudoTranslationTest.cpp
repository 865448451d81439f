// With the pseudo-translation loaded, every text the windows, their menus, the message boxes and
// the command line show is wrapped as "[~ ... ~]"; a text that is not went past the catalogue.
#include "alarms/commands/AlarmCommand.h"
#include "alarms/table/AlarmTable.h"
#include "alarms/time/TextFormats.h"
#include "app/CommandLine.h"
#include "app/CommandWords.h"
#include "support/FormsFixture.h"
#include "support/TestFormats.h"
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
#include <QTabBar>
#include <QTranslator>
#include <QTreeView>

#include <set>
#include <stdexcept>

namespace belvarin::test {
namespace {

// Texts of the logic layers, shown as they come until those layers return codes for them. None
// reaches these windows at their start today; the alarm window's sound errors would, and are left to
// that layer's own change.
const std::set<QString> kLogicLayerTexts = {};

// Controls that show values, not texts of the program: the author's address and web page, and the
// font families of the system.
const std::set<QString> kValueControls = {QStringLiteral("emailLink"), QStringLiteral("webLink"),
                                          QStringLiteral("fontCombo")};

// A standard button of a button box: Qt's own text, from Qt's catalogue.
bool IsStandardButton(QWidget* w)
{
    auto* button = qobject_cast<QAbstractButton*>(w);
    auto* box = qobject_cast<QDialogButtonBox*>(w->parentWidget());
    if (button && box && box->standardButton(button) != QDialogButtonBox::NoButton)
        return true;
    // A tab row's scroll arrows are Qt's own, in Qt's catalogue.
    return button && qobject_cast<QTabBar*>(w->parentWidget());
}

bool IsText(const QString& text)
{
    for (QChar c : text)
        if (c.isLetter())
            return true;
    return false; // a number, a time, a percentage
}

// What of a text the user reads stands outside every "[~ ... ~]": each such line, or empty. The
// values inside a wrapping (titles, paths, dates) belong to its text.
std::vector<std::string> Unwrapped(const std::string& text)
{
    std::vector<std::string> lines;
    int depth = 0;
    std::string line;
    bool outside = false;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '\n') {
            if (outside)
                lines.push_back(line);
            line.clear();
            outside = false;
            continue;
        }
        line += text[i];
        if (text.compare(i, 2, "[~") == 0) {
            ++depth;
            line += text[++i];
        } else if (text.compare(i, 2, "~]") == 0 && depth > 0) {
            --depth;
            line += text[++i];
        } else if (depth == 0 && text[i] != ' ') {
            outside = true;
        }
    }
    return lines;
}

bool Wrapped(const std::string& text)
{
    return text.starts_with("[~ ") && text.ends_with(" ~]") && Unwrapped(text).empty();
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
            Check(name + QStringLiteral(" accessible name"), w->accessibleName());
            Check(name + QStringLiteral(" accessible description"), w->accessibleDescription());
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
    RepeatRuleDialog repeat(kDottedFormats, editor);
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
        const MissedAlarmsWords words = NoticeWords(MakeMissedAlarmsNotice(some, 2), kDottedFormats);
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
         {"[~ Every 2 weeks ~]", "[~ Mon ~], [~ Fri ~]", " until 31.12.2027 ~]", " (off) ~]"}},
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

// The command runner's answers as the command line prints them: refusals of every kind, the
// listing's words, the import's report, the export's notes, a failed save.
TEST_F(PseudoTranslationTest, CommandRepliesAreTranslated)
{
    std::vector<std::string> untranslatedLines;
    const auto checkReply = [&](const std::string& what, const CommandReply& reply, bool outIsWords) {
        for (const std::string& line : Unwrapped(reply.err))
            untranslatedLines.push_back(what + " (standard error): " + line);
        if (outIsWords)
            for (const std::string& line : Unwrapped(reply.out))
                untranslatedLines.push_back(what + ": " + line);
    };
    AlarmTable table{kDottedFormats};
    table.AppendAlarm("Tea", "m", "24.12.2026", "10:00:00", "2", "1");
    // Fixed labels: a composed one ("Mon, Fri") is the repeat labels' own change.
    table.AppendAlarm("Gym", "m", "25.12.2026", "07:00:00", "off:0", "0");
    table.AppendAlarm("Odd", "m", "25.12.2026", "07:00:00", "RRULE:FREQ=SECONDLY", "0");
    table.AppendAlarm("Broken", "m", "someday", "noon", "0", "0");
    const WallSecond now = MakeWallSecond(DayNumber(2026, 12, 24), 9 * 3600);
    const auto run = [&](
                         const AlarmCommand& c, const std::function<void()>& save = [] {}) {
        return CommandReplyWords(RunAlarmCommand(table, c, now, save, CommandListingWords()));
    };
    const auto command = [](AlarmCommand::Kind kind, int row) {
        AlarmCommand c;
        c.kind = kind;
        c.row = row;
        return c;
    };
    using K = AlarmCommand::Kind;
    AlarmCommand add;
    add.kind = K::Add;
    add.title = "T";
    add.message = "M";
    const auto adding = [&](std::string at, std::string in, std::string repeat, std::string until) {
        AlarmCommand c = add;
        c.at = std::move(at);
        c.in = std::move(in);
        c.repeat = std::move(repeat);
        c.until = std::move(until);
        return c;
    };
    AlarmCommand noTitle = adding("", "5m", "", "");
    noTitle.title.clear();
    AlarmCommand daily = adding("", "5m", "weekdays", "");
    daily.periodicity = Periodicity::Daily;
    AlarmCommand import;
    import.kind = K::ImportIcs;
    import.calendarFile = "cal.ics";
    import.calendarText = "BEGIN:VCARD\r\nEND:VCARD\r\n";
    const std::pair<const char*, AlarmCommand> refusals[] = {
        {"both moments", adding("10:00", "5m", "", "")},
        {"no moment", adding("25:00", "", "", "")},
        {"no duration", adding("", "5x", "", "")},
        {"no repeat", adding("", "5m", "sometimes", "")},
        {"no every", adding("", "5m", "every two weeks", "")},
        {"a rule", adding("", "5m", "FREQ=DAILY;COUNT=2;UNTIL=20270101", "")},
        {"until", adding("", "5m", "daily", "2027-02-30")},
        {"until alone", adding("", "5m", "", "2027-01-01")},
        {"daily and a repeat", daily},
        {"no occurrence", adding("08:00", "", "mon", "2026-12-24")},
        {"the editor", noTitle},
        {"row 0", command(K::Delete, 0)},
        {"row 9", command(K::Skip, 9)},
        {"skip a one-off", command(K::Skip, 1)},
        {"skip an unknown repeat", command(K::Skip, 3)},
        {"skip what does not read", command(K::Skip, 4)},
        {"no calendar", import},
    };
    for (const auto& [what, c] : refusals) {
        const CommandReply reply = run(c);
        EXPECT_EQ(reply.status, kCommandUsage) << what;
        EXPECT_FALSE(reply.err.empty()) << what;
        checkReply(what, reply, true);
    }
    // Every code, also those no command here reaches.
    for (int code = int(CommandProblem::Code::AtAndIn); code <= int(CommandProblem::Code::NoCalendar);
         ++code) {
        const CommandProblem problem{CommandProblem::Code(code),
                                     {"1", "2"},
                                     EditOutcome::NoTitle,
                                     {RuleProblem::Code::NoFrequency, "X"}};
        EXPECT_TRUE(Wrapped(CommandProblemWords(problem).toStdString()))
            << code << ": " << CommandProblemWords(problem).toStdString();
    }
    for (int code = int(RuleProblem::Code::Empty); code <= int(RuleProblem::Code::CountInFile); ++code) {
        const CommandProblem problem{
            CommandProblem::Code::RuleNotSupported, {}, EditOutcome::Added, {RuleProblem::Code(code), "X"}};
        CommandAnswer refused;
        refused.status = kCommandUsage;
        refused.problem = problem;
        checkReply("rule problem " + std::to_string(code), CommandReplyWords(refused), false);
    }
    for (const auto refusal : {AlarmsBusObject::Refusal::SnoozeLength,
                               AlarmsBusObject::Refusal::NothingOnScreen, AlarmsBusObject::Refusal::NoSnooze})
        EXPECT_TRUE(Wrapped(BusRefusalWords(refusal).toStdString())) << int(refusal);

    // The listing: the repeat label and the sound column are words; the rest are values.
    const CommandReply listed = run(command(K::List, 0));
    for (const QString& line : QString::fromStdString(listed.out).split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(u'\t');
        ASSERT_EQ(fields.size(), 7) << line.toStdString();
        EXPECT_TRUE(Wrapped(fields[2].toStdString())) << line.toStdString();
        EXPECT_TRUE(Wrapped(fields[3].toStdString())) << line.toStdString();
    }
    AlarmCommand json = command(K::List, 0);
    json.json = true;
    const std::string listedJson = run(json).out;
    EXPECT_NE(listedJson.find("\"label\": \"[~ Delete after execute"), std::string::npos) << listedJson;
    EXPECT_NE(listedJson.find("\"label\": \"[~ [~ Daily ~] (off) ~]\""), std::string::npos) << listedJson;
    EXPECT_NE(listedJson.find("\"label\": \"[~ Unknown repeat ~]\""), std::string::npos) << listedJson;
    // What scripts key on stays as it is.
    EXPECT_NE(listedJson.find("\"periodicity\": \"Delete after execute\", \"sound\": true"),
              std::string::npos)
        << listedJson;

    // The import's report, with a reason of each kind that a calendar gives.
    import.calendarText =
        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n"
        "BEGIN:VEVENT\r\nSUMMARY:New\r\nDTSTART:20270105T100000\r\nEND:VEVENT\r\n"
        "BEGIN:VEVENT\r\nSUMMARY:Old\r\nDTSTART:20200105T100000\r\nEND:VEVENT\r\n"
        "BEGIN:VEVENT\r\nSUMMARY:Off\r\nDTSTART:20270105T100000\r\nSTATUS:CANCELLED\r\nEND:VEVENT\r\n"
        "BEGIN:VEVENT\r\nDTSTART:20270105T100000\r\nEND:VEVENT\r\n"
        "BEGIN:VEVENT\r\nSUMMARY:Odd\r\nDTSTART:20270105T100000\r\nRRULE:FREQ=MONTHLY;BYDAY=MO;BYSETPOS=1\r\n"
        "END:VEVENT\r\n"
        "BEGIN:VEVENT\r\nSUMMARY:Ex\r\nDTSTART:20270105T100000\r\nRRULE:FREQ=DAILY\r\n"
        "EXDATE:20270106T100000\r\nEND:VEVENT\r\n"
        "BEGIN:VEVENT\r\nSUMMARY:Zone\r\nDTSTART;TZID=Mars/Olympus:20270105T090000\r\nEND:VEVENT\r\n"
        "BEGIN:VEVENT\r\nSUMMARY:None\r\nDTEND:20270105T090000\r\nEND:VEVENT\r\n"
        "BEGIN:VEVENT\r\nSUMMARY:Once\r\nDTSTART:20270105T100000\r\nRECURRENCE-ID:20270105T090000\r\n"
        "END:VEVENT\r\n"
        "END:VCALENDAR\r\n";
    const CommandReply imported = run(import);
    EXPECT_EQ(imported.status, kCommandSomeRefused) << imported.err; // Odd, Ex, Zone, ... refused
    EXPECT_EQ(QString::fromStdString(imported.out).count(QStringLiteral("\n")), 9) << imported.out;
    checkReply("import", imported, true);
    // Again: what the list holds already.
    const CommandReply again = run(import);
    EXPECT_NE(again.out.find("[~ the list holds it already"), std::string::npos) << again.out;
    checkReply("import again", again, true);

    // The export's notes, and a failed save.
    AlarmCommand exporting = command(K::ExportIcs, 0);
    const CommandReply exported = run(exporting);
    EXPECT_FALSE(exported.err.empty());
    checkReply("export", exported, false);
    const CommandReply failed =
        run(command(K::Delete, 1), [] { throw std::runtime_error("Cannot create file /x/alarm.blv"); });
    EXPECT_EQ(failed.status, kCommandFailed);
    checkReply("a failed save", failed, true);

    for (const std::string& line : untranslatedLines)
        ADD_FAILURE() << line;
}

// A usage error that names a refusal of the command runner.
TEST_F(PseudoTranslationTest, UsageErrorsWithARefusalAreTranslated)
{
    for (const QStringList& arguments :
         {QStringList{"belvarin", "--add", "T", "--message", "m", "--at", "25:00"},
          QStringList{"belvarin", "--add", "T", "--message", "m", "--in", "5m", "--repeat", "FREQ=HOURLY"},
          QStringList{"belvarin", "--delete", "0"}}) {
        const CommandLine c = ParseCommandLine(arguments, ParseStage::BeforeApplication);
        ASSERT_TRUE(c.exitStatus) << arguments.join(u' ').toStdString();
        EXPECT_EQ(Unwrapped(c.message.toStdString()), std::vector<std::string>{}) << c.message.toStdString();
        EXPECT_GE(c.message.count(QStringLiteral("[~")), 2) << c.message.toStdString();
    }
}

} // namespace
} // namespace belvarin::test
