// A command's answer is in the language of the process that asked, whoever carries it out; the
// running program's own windows stay in theirs.
#include "alarms/table/AlarmOptions.h"
#include "alarms/table/AlarmTable.h"
#include "app/Heartbeat.h"
#include "app/Translations.h"
#include "platform/CommandProtocol.h"
#include "support/FormsFixture.h"
#include "ui/AlarmListView.h"
#include "ui/AlarmWindow.h"
#include "ui/MainWindow.h"

#include <QLabel>
#include <QTest>

namespace belvarin::test {
namespace {

class AnswerLanguageTest : public FormsFixture
{
protected:
    void SetUp() override
    {
        // A German program, as LANGUAGE=de starts it.
        InstallLanguage(*QCoreApplication::instance(), QStringLiteral("de"),
                        QStringLiteral(BELVARIN_CATALOGUES));
        FormsFixture::SetUp();
        WriteBytes(Db(), "Tee\r\nKessel\r\n28.12.2026\r\n09:30:00\r\n1\r\n1\r\n");
        CreateForms();
        mainWindow->Activated();
    }
    void TearDown() override
    {
        FormsFixture::TearDown();
        RemoveTranslations();
    }

    CommandReply Answer(AlarmCommand command, std::string language)
    {
        command.language = std::move(language);
        const auto reply = DecodeReply(program->AnswerCommand(EncodeCommand(command)));
        EXPECT_TRUE(reply.has_value());
        return reply.value_or(CommandReply{});
    }
    // The repeat and sound columns of --list's first line.
    static std::string Columns(const CommandReply& reply)
    {
        const std::size_t second = reply.out.find('\t', reply.out.find('\t') + 1);
        const std::size_t fourth = reply.out.find('\t', reply.out.find('\t', second + 1) + 1);
        return second == std::string::npos || fourth == std::string::npos
                   ? reply.out
                   : reply.out.substr(second + 1, fourth - second - 1);
    }
    QString ListedRepeat(int row) const
    {
        const AlarmRowModel& rows = *mainWindow->alarmList->Rows();
        return rows.data(rows.index(row, 4), Qt::DisplayRole).toString();
    }
};

TEST_F(AnswerLanguageTest, TheAnswerIsInTheAskersLanguageAndTheWindowsStayInTheirs)
{
    AlarmCommand list;
    AlarmCommand missing;
    missing.kind = AlarmCommand::Kind::Delete;
    missing.row = 9;
    const struct
    {
        std::string language;
        std::string columns, refusal;
    } cases[] = {
        {"en", "Weekly\tsound", "there is no alarm 9 (the list has 1 alarm)\n"},
        {"fr", "Chaque semaine\tson", "il n'y a pas d'alarme 9 (la liste a 1 alarme)\n"},
        {"de",
         "W\xC3\xB6"
         "chentlich\tTon",
         "Es gibt keinen Wecker 9 (die Liste hat 1 Wecker)\n"},
        // An older command line sends none: the program's own, as it always answered.
        {"",
         "W\xC3\xB6"
         "chentlich\tTon",
         "Es gibt keinen Wecker 9 (die Liste hat 1 Wecker)\n"},
        // A language this program has no catalogue for: its own too.
        {"xx",
         "W\xC3\xB6"
         "chentlich\tTon",
         "Es gibt keinen Wecker 9 (die Liste hat 1 Wecker)\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("language " + c.language);
        EXPECT_EQ(Columns(Answer(list, c.language)), c.columns);
        const std::string refused = Answer(missing, c.language).err;
        EXPECT_NE(refused.find(c.refusal), std::string::npos) << refused;
    }

    // A change asked in English: answered in English, while the list the program shows stays German.
    AlarmCommand add;
    add.kind = AlarmCommand::Kind::Add;
    add.title = "Brot";
    add.message = "Ofen";
    add.in = "1h";
    add.periodicity = Periodicity::Daily;
    const CommandReply added = Answer(add, "en");
    EXPECT_EQ(added.status, kCommandDone) << added.err;
    EXPECT_NE(added.out.find("\tDaily\tsilent\tBrot\t"), std::string::npos) << added.out;
    ASSERT_EQ(mainWindow->alarmList->RowCount(), 2);
    EXPECT_EQ(ListedRepeat(1), QStringLiteral("T\u00E4glich"));
    EXPECT_EQ(ListedRepeat(0), QStringLiteral("W\u00F6chentlich"));
    EXPECT_EQ(QCoreApplication::translate("AlarmListing", "sound"), QStringLiteral("Ton"))
        << "the program's own language is back";
}

// The voice speaks the program's language, and its trouble is said in it too.
TEST_F(AnswerLanguageTest, TheSpokenMessageIsInTheProgramsLanguage)
{
    AlarmOptions spoken;
    spoken.speak = true;
    mainWindow->table.AppendAlarm("Tee", "Kessel", "24.12.2026", "09:00:01", "2",
                                  SoundFieldWith(false, spoken));
    mainWindow->table.RebuildRows(*mainWindow->alarmList);
    clock->AdvanceSeconds(1);
    program->heartbeat().CheckAlarms();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(alarmWindow));
    ASSERT_EQ(speech->said.size(), 1u);
    EXPECT_EQ(speech->said[0].language, "de");
    EXPECT_EQ(speech->said[0].text, "Tee. Kessel.");
    speech->Tell({SpeechEvent::Kind::EngineMissing, {}});
    EXPECT_EQ(alarmWindow->findChild<QLabel*>("soundLine")->text(),
              "Die Nachricht konnte nicht vorgelesen werden: Es gibt keine Sprachausgabe.");
    alarmWindow->StopClicked();
}

} // namespace
} // namespace belvarin::test
