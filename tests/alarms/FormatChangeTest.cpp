#include "alarms/database/FormatChange.h"
#include "alarms/table/AlarmTable.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace belvarin {
namespace {

const TextFormats kGerman{"%d.%m.%Y", "%H:%M:%S"};
const TextFormats kUs{"%m/%d/%Y", "%I:%M:%S %p"};

struct Texts
{
    std::string date, time;
};

std::vector<Texts> Rewrite(const std::vector<Texts>& before, const TextFormats& written,
                           const TextFormats& current, int& rewritten)
{
    AlarmTable table;
    for (const Texts& t : before)
        table.AppendAlarm("title", "message", t.date, t.time, "0", "1");
    rewritten = RewriteInCurrentFormats(table, written, current);
    std::vector<Texts> after;
    for (int i = 0; i < table.AlarmCount(); ++i) {
        after.push_back({table.Field(i, AlarmTable::Date), table.Field(i, AlarmTable::Time)});
        EXPECT_EQ(table.Field(i, AlarmTable::Title), "title");
    }
    return after;
}

void ExpectTexts(const std::vector<Texts>& actual, const std::vector<Texts>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_EQ(actual[i].date, expected[i].date) << i;
        EXPECT_EQ(actual[i].time, expected[i].time) << i;
    }
}

TEST(RewriteInCurrentFormats, TextsOfTheRememberedFormatsAreWrittenInTheCurrentOnes)
{
    int rewritten = 0;
    const auto after = Rewrite(
        {
            {"12/24/2026", "10:00:00 PM"}, // written under en_US
            {"01/02/2027", "09:05:01 AM"}, // day and month both fit: read as written
            {"24.12.2026", "22:00:00"},    // already in the current formats: kept
            {"soon", "later"},             // reads with neither: kept for the report
        },
        kUs, kGerman, rewritten);
    ExpectTexts(after, {{"24.12.2026", "22:00:00"},
                        {"02.01.2027", "09:05:01"},
                        {"24.12.2026", "22:00:00"},
                        {"soon", "later"}});
    EXPECT_EQ(rewritten, 4);
}

TEST(RewriteInCurrentFormats, EnglishNamesStillReadUnderALocaleWithoutThem)
{
    // German has no AM and PM: the en_US texts must still read once the locale is German.
    const std::string previous = std::setlocale(LC_TIME, nullptr);
    ASSERT_NE(std::setlocale(LC_TIME, "de_DE.UTF-8"), nullptr) << "is the locale installed?";
    int rewritten = 0;
    const auto after =
        Rewrite({{"12/24/2026", "09:30:00 PM"}, {"01/02/2027", "12:00:01 AM"}}, kUs, kGerman, rewritten);
    std::setlocale(LC_TIME, previous.c_str());
    ExpectTexts(after, {{"24.12.2026", "21:30:00"}, {"02.01.2027", "00:00:01"}});
}

TEST(RewriteInCurrentFormats, SameFormatsChangeOnlyTwoDigitYears)
{
    const TextFormats c{"%m/%d/%Y", "%H:%M:%S"};
    int rewritten = 0;
    const auto after = Rewrite(
        {{"12/24/26", "10:00:00"}, {"1/2/2027", "10:00:00"}, {"12/24/2026", "7:00:00"}}, c, c, rewritten);
    ExpectTexts(after, {{"12/24/2026", "10:00:00"}, {"1/2/2027", "10:00:00"}, {"12/24/2026", "7:00:00"}});
    EXPECT_EQ(rewritten, 1);
}

} // namespace
} // namespace belvarin
