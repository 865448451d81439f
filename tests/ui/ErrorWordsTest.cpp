#include "ui/ErrorWords.h"

#include "alarms/time/Calendar.h"
#include "alarms/time/TextFormats.h"
#include "support/TestFormats.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace belvarin {
namespace {

Problem Make(ErrorCode code, std::string subject)
{
    return {code, std::move(subject)};
}

std::string Words(const Problem& p)
{
    return ProblemWords(p).toStdString();
}

// The English of every message, as the program has always shown it.
TEST(ErrorWords, EveryCodeSaysTheProgramsOwnText)
{
    const std::string denied = std::strerror(EACCES);
    Problem entry = Make(ErrorCode::FailedToSetData, "Belvarin");
    entry.file = "/home/u/.config/autostart/Belvarin.desktop";
    entry.reason = "Permission denied";
    Problem noCopy = Make(ErrorCode::DatabaseDamaged, "");
    noCopy.file = "/p/Data/alarm.blv";
    Problem library = Make(ErrorCode::Unexpected, "");
    library.reason = "filesystem error: cannot copy";
    Problem unsupported = Make(ErrorCode::UnsupportedRepeat, "RRULE:FREQ=FORTNIGHTLY");
    unsupported.reason = "FREQ=FORTNIGHTLY";
    unsupported.alarm = "Tea";
    Problem ofAlarm = Make(ErrorCode::NotADate, "2026/12/01");
    ofAlarm.alarm = "";

    const std::pair<Problem, std::string> cases[] = {
        {FileProblem(ErrorCode::CannotOpenFile, "/p/Data/alarm.blv", EACCES),
         "Cannot open file /p/Data/alarm.blv\n" + denied},
        {FileProblem(ErrorCode::CannotOpenFile, "/p/Data/alarm.blv", 0),
         "Cannot open file /p/Data/alarm.blv"},
        {FileProblem(ErrorCode::CannotCreateFile, "/p/Data/alarm.blv", EACCES),
         "Cannot create file /p/Data/alarm.blv\n" + denied},
        {Make(ErrorCode::CannotCreateFile, "/c/Belvarin.ini"), "Cannot create file /c/Belvarin.ini"},
        {Make(ErrorCode::NotAnInteger, "x"), "'x' is not a valid integer value"},
        {Make(ErrorCode::NotADate, ""), "'' is not a valid date"},
        {Make(ErrorCode::NotATime, "ten"), "'ten' is not a valid time"},
        {Make(ErrorCode::NotADateAndTime, "soon"), "'soon' is not a valid date and time"},
        {Make(ErrorCode::IndexOutOfBounds, "-1"), "List index out of bounds (-1)"},
        {Make(ErrorCode::InvalidDataType, "Y"), "Invalid data type for 'Y'"},
        {Make(ErrorCode::FailedToSetData, "font"), "Failed to set data for 'font'"},
        {entry,
         "Failed to set data for 'Belvarin'\n/home/u/.config/autostart/Belvarin.desktop: Permission denied"},
        {Make(ErrorCode::ChangesNotSaved, ""), "Changes made now will not be saved."},
        {unsupported,
         "Alarm \"Tea\": the repeat 'RRULE:FREQ=FORTNIGHTLY' is not supported: FREQ=FORTNIGHTLY"},
        {ofAlarm, "Alarm \"\": '2026/12/01' is not a valid date"},
        {Make(ErrorCode::DatabaseDamaged, "/p/Data/alarm.blv.damaged-20261224-080000"),
         "The alarm database is damaged! \nRestart the application!\n"
         "The damaged file was kept as /p/Data/alarm.blv.damaged-20261224-080000"},
        {noCopy, "The alarm database is damaged! \nRestart the application!\n"
                 "No copy of the damaged file could be made, so it was left as it was: /p/Data/alarm.blv"},
        {Make(ErrorCode::OutsideVersionDamaged, "/p/c"),
         "The alarm file was changed by another program, and what it holds now is not a list of alarms. It "
         "was kept as /p/c, and Belvarin saved its own alarms."},
        {Make(ErrorCode::OutsideChangesNotJoined, "/p/c"),
         "The alarm file was changed by another program, and some of Belvarin's own changes could not be "
         "joined with it: those alarms stay as the other program left them. Belvarin's own version was kept "
         "as /p/c"},
        {library, "filesystem error: cannot copy"},
    };
    for (const auto& [problem, english] : cases)
        EXPECT_EQ(Words(problem), english) << LogText(problem);
}

TEST(ErrorWords, AValueThatLooksLikeAPlaceholderStaysAsItIs)
{
    Problem p = Make(ErrorCode::UnsupportedRepeat, "%2");
    p.reason = "%1";
    p.alarm = "%1 %2";
    EXPECT_EQ(Words(p), "Alarm \"%1 %2\": the repeat '%2' is not supported: %1");
}

TEST(ErrorWords, SeveralProblemsGoALineApartAndOtherExceptionsKeepTheirText)
{
    const BelvarinError settings(std::vector<Problem>{Make(ErrorCode::InvalidDataType, "start"),
                                                      Make(ErrorCode::InvalidDataType, "Y")});
    EXPECT_EQ(ErrorWords(settings).toStdString(), "Invalid data type for 'start'\nInvalid data type for 'Y'");
    const std::exception& raised = settings;
    EXPECT_EQ(ErrorWords(raised), ErrorWords(settings));
    EXPECT_EQ(ErrorWords(std::runtime_error("bad_alloc")).toStdString(), "bad_alloc");
    // The log names the code and the values, not the user's sentence.
    EXPECT_STREQ(settings.what(), "InvalidDataType 'start'\nInvalidDataType 'Y'");
}

class NoticeWordsTest : public ::testing::Test
{
protected:
    static WallSecond At(int y, unsigned m, unsigned d, int h, int min, int s)
    {
        return MakeWallSecond(DayNumber(y, m, d), h * 3600 + min * 60 + s);
    }
};

TEST_F(NoticeWordsTest, OneLinePerAlarmInTheFormatsOfTheDay)
{
    const std::vector<MissedAlarm> missed = {{"Dentist", At(2026, 12, 21, 10, 0, 0), DayNumber(2026, 12, 24)},
                                             {"Call mum", At(2026, 12, 24, 7, 30, 15), std::nullopt}};
    MissedAlarmsWords words = NoticeWords(MakeMissedAlarmsNotice(missed), kDottedFormats);
    EXPECT_EQ(words.text.toStdString(), "These alarms came due while Belvarin was not running:\n"
                                        "\n21.12.2026 10:00:00  Dentist  (moved to 24.12.2026)"
                                        "\n24.12.2026 07:30:15  Call mum  (removed)");
    EXPECT_EQ(words.details, QString()) << "all of them in the text";

    const TextFormats us{"%m/%d/%Y", "%I:%M:%S %p"};
    EXPECT_EQ(NoticeWords(MakeMissedAlarmsNotice(missed), us).text.toStdString(),
              "These alarms came due while Belvarin was not running:\n"
              "\n12/21/2026 10:00:00 AM  Dentist  (moved to 12/24/2026)"
              "\n12/24/2026 07:30:15 AM  Call mum  (removed)");

    words = NoticeWords(MakeMissedAlarmsNotice({missed[1]}), us);
    EXPECT_EQ(words.text.toStdString(), "This alarm came due while Belvarin was not running:\n"
                                        "\n12/24/2026 07:30:15 AM  Call mum  (removed)");
    EXPECT_TRUE(NoticeWords(MakeMissedAlarmsNotice({}), kDottedFormats).text.isEmpty());
}

// Alarms the late limit kept from ringing came due while the program ran: the heading says so.
TEST_F(NoticeWordsTest, AlarmsSkippedWhileRunningSayTheComputerSleptOrItsClockJumped)
{
    CatchUpResult skipped;
    skipped.whileRunning = true;
    skipped.missed = {{"Wake up", At(2026, 12, 24, 7, 0, 0), DayNumber(2026, 12, 25)}};
    EXPECT_EQ(NoticeWords(MissedAlarmsNoticeOf(skipped), kDottedFormats).text.toStdString(),
              "This alarm came due while the computer was asleep or its clock jumped:\n"
              "\n24.12.2026 07:00:00  Wake up  (moved to 25.12.2026)");
    skipped.missed.push_back({"Call mum", At(2026, 12, 24, 7, 30, 0), std::nullopt});
    EXPECT_EQ(NoticeWords(MissedAlarmsNoticeOf(skipped), kDottedFormats).text.toStdString(),
              "These alarms came due while the computer was asleep or its clock jumped:\n"
              "\n24.12.2026 07:00:00  Wake up  (moved to 25.12.2026)"
              "\n24.12.2026 07:30:00  Call mum  (removed)");
    skipped.whileRunning = false;
    EXPECT_TRUE(NoticeWords(MissedAlarmsNoticeOf(skipped), kDottedFormats)
                    .text.startsWith("These alarms came due while Belvarin was not running:"));
}

TEST_F(NoticeWordsTest, ALongListIsCountedPastTheFirstLinesAndListedWholeInTheDetails)
{
    std::vector<MissedAlarm> missed;
    for (int i = 0; i < 20; ++i)
        missed.push_back({"a" + std::to_string(i), At(2026, 12, 24, 7, 0, i), std::nullopt});
    const MissedAlarmsWords words = NoticeWords(MakeMissedAlarmsNotice(missed, 15), kDottedFormats);
    const std::string text = words.text.toStdString();
    const std::string details = words.details.toStdString();
    EXPECT_NE(text.find("\n24.12.2026 07:00:14  a14  (removed)\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("a15"), std::string::npos);
    EXPECT_TRUE(text.ends_with("\n... and 5 more")) << text;
    EXPECT_TRUE(details.starts_with("24.12.2026 07:00:00  a0  (removed)\n")) << details;
    EXPECT_TRUE(details.ends_with("\n24.12.2026 07:00:19  a19  (removed)")) << details;
    EXPECT_EQ(std::count(details.begin(), details.end(), '\n'), 19);

    missed.resize(16);
    EXPECT_TRUE(NoticeWords(MakeMissedAlarmsNotice(missed, 15), kDottedFormats)
                    .text.endsWith(QStringLiteral("\n... and 1 more")));
}

} // namespace
} // namespace belvarin
