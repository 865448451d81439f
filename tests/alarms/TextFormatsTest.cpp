#include "alarms/time/TextFormats.h"
#include "alarms/Errors.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>

namespace belvarin {
namespace {

const TextFormats kGerman{"%d.%m.%Y", "%H:%M:%S"};
const TextFormats kUs{"%m/%d/%Y", "%I:%M:%S %p"};

TEST(TextFormats, DayNumbersAndSecondsWriteInTheFormats)
{
    EXPECT_EQ(DateText(38491, kGerman), "19.05.2005");
    EXPECT_EQ(TimeText(18 * 3600, kGerman), "18:00:00");
    EXPECT_EQ(TimeText(0, kGerman), "00:00:00");
    EXPECT_EQ(TimeText(86399, kGerman), "23:59:59");
    EXPECT_EQ(DateText(1, kGerman), "31.12.1899");
    EXPECT_EQ(TimeText(18 * 3600, kUs), "06:00:00 PM");
    EXPECT_EQ(DateText(38491, kUs), "05/19/2005");
}

TEST(TextFormats, DateAndTimeTextsReadBackExactly)
{
    for (const TextFormats& f : {kGerman, kUs, TextFormats{}}) {
        for (int day : {DayNumber(2024, 2, 29), DayNumber(1999, 12, 31), DayNumber(2000, 1, 1)})
            EXPECT_EQ(ParseDateText(DateText(day, f), f), day) << f.shortDate;
        for (int second : {0, 1, 12 * 3600, 13 * 3600 + 45 * 60 + 56, 86399})
            EXPECT_EQ(ParseTimeText(TimeText(second, f), f), second) << f.longTime;
    }
}

TEST(TextFormats, DatesAreCalendarValuesSince1899)
{
    EXPECT_EQ(DayNumber(1899, 12, 30), 0);
    EXPECT_EQ(DayNumber(2005, 5, 19), 38491);
    EXPECT_EQ(ParseDateText("29.02.2024", kGerman) + 1, ParseDateText("01.03.2024", kGerman));
}

TEST(TextFormats, UnreadableTextsRaiseTheirMessages)
{
    struct Case
    {
        const char* text;
        bool date;
    };
    const Case cases[] = {
        {"31.02.2023", true},      {"2023-01-01", true}, {"", true},
        {"19.05.2005x", true},     {"25:00:00", false},  {"12:00", false},
        {"12:00:00 extra", false},
    };
    for (const Case& c : cases) {
        try {
            c.date ? ParseDateText(c.text, kGerman) : ParseTimeText(c.text, kGerman);
            ADD_FAILURE() << c.text << " was read";
        } catch (const BelvarinError& e) {
            EXPECT_EQ(e.Code(), c.date ? ErrorCode::NotADate : ErrorCode::NotATime) << c.text;
            EXPECT_EQ(e.Subject(), c.text);
        }
    }
}

TEST(TextFormats, DateTextMayCarryATimeThatIsDropped)
{
    EXPECT_EQ(ParseDateText("19.05.2005 18:00:00", kGerman), 38491);
}

TEST(TextFormats, ReadDateOrTimeTextReadsDateTimeOrBoth)
{
    EXPECT_EQ(ReadDateOrTimeText("19.05.2005", kGerman), (DateAndTime{38491, 0}));
    EXPECT_EQ(ReadDateOrTimeText("18:00:00", kGerman), (DateAndTime{0, 18 * 3600}));
    EXPECT_EQ(ReadDateOrTimeText("19.05.2005 18:00:00", kGerman), (DateAndTime{38491, 18 * 3600}));
    EXPECT_EQ(ReadDateOrTimeText("31.12.1899 23:59:59", kGerman), (DateAndTime{1, 86399}));
    try {
        ReadDateOrTimeText("soon", kGerman);
        ADD_FAILURE();
    } catch (const BelvarinError& e) {
        EXPECT_EQ(e.Problems(), (std::vector<Problem>{{ErrorCode::NotADateAndTime, "soon"}}));
    }
}

TEST(TextFormats, LocaleFormatsAlwaysRoundTrip)
{
    const TextFormats f = TextFormats::FromLocale();
    const int day = DayNumber(2031, 11, 7);
    EXPECT_EQ(ParseDateText(DateText(day, f), f), day);
    EXPECT_EQ(ParseTimeText(TimeText(3723, f), f), 3723);
}

// Under the user's real locale, not only "C": the formats come from the locale the environment
// names, whether or not anything else has switched to it before. The locales are made by the setup.
TEST(TextFormats, UserLocaleIsSwitchedToAndItsFormatsRoundTrip)
{
    struct Case
    {
        const char* locale;
        const char* date; // 7 November 2031 in that locale
    };
    const Case cases[] = {{"de_DE.UTF-8", "07.11.2031"}, {"en_US.UTF-8", "11/07/2031"}};
    const int day = DayNumber(2031, 11, 7);
    for (const Case& c : cases) {
        std::setlocale(LC_ALL, "C");
        ::setenv("LC_ALL", c.locale, 1);
        const TextFormats f = TextFormats::FromUserLocale();
        const char* current = std::setlocale(LC_TIME, nullptr);
        ASSERT_EQ(std::string(current ? current : ""), c.locale) << "is the locale installed?";
        EXPECT_EQ(DateText(day, f), c.date) << c.locale;
        EXPECT_EQ(ParseDateText(DateText(day, f), f), day) << c.locale;
        for (int second : {0, 3723, 12 * 3600, 13 * 3600 + 45 * 60 + 56, 86399})
            EXPECT_EQ(ParseTimeText(TimeText(second, f), f), second)
                << c.locale << " " << TimeText(second, f);
    }
    ::unsetenv("LC_ALL");
    std::setlocale(LC_ALL, "C");
}

TEST(TwoDigitYears, PatternsGetFourDigitYears)
{
    const std::pair<const char*, const char*> cases[] = {
        {"%m/%d/%y", "%m/%d/%Y"}, {"%d/%m/%y", "%d/%m/%Y"}, {"%D", "%m/%d/%Y"},
        {"%y-%m-%d", "%Y-%m-%d"}, {"%d.%m.%Y", "%d.%m.%Y"}, {"%%y %y", "%%y %Y"},
    };
    for (const auto& [pattern, expected] : cases)
        EXPECT_EQ(WithFourDigitYear(pattern), expected) << pattern;
}

TEST(TwoDigitYears, TheCLocaleWritesFourDigits)
{
    const std::string previous = std::setlocale(LC_TIME, nullptr);
    std::setlocale(LC_TIME, "C");
    const TextFormats f = TextFormats::FromLocale();
    std::setlocale(LC_TIME, previous.c_str());
    EXPECT_EQ(f.shortDate, "%m/%d/%Y");
    EXPECT_EQ(DateText(DayNumber(2069, 1, 1), f), "01/01/2069");
}

TEST(TwoDigitYears, NoDateChangesItsYearAcrossASaveAndALoad)
{
    // Formats of C, en_GB, de_DE, en_US and ISO as the program uses them.
    const TextFormats formats[] = {
        {WithFourDigitYear("%m/%d/%y"), "%H:%M:%S"},
        {WithFourDigitYear("%d/%m/%y"), "%H:%M:%S"},
        {WithFourDigitYear("%y-%m-%d"), "%H:%M:%S"},
        kGerman,
        kUs,
        TextFormats{},
    };
    for (const TextFormats& f : formats)
        for (int year : {1969, 1999, 2000, 2026, 2068, 2069, 2099, 2100, 2500, 9999}) {
            const int day = DayNumber(year, 12, 31);
            EXPECT_EQ(ParseDateText(DateText(day, f), f), day) << f.shortDate << " " << year;
        }
}

TEST(TwoDigitYears, TwoDigitTextsStillRead)
{
    struct Case
    {
        const char* text;
        TextFormats formats;
        int year, month, day;
        bool twoDigits;
    };
    const TextFormats c{"%m/%d/%Y", "%H:%M:%S"};
    const Case cases[] = {
        {"12/24/26", c, 2026, 12, 24, true},
        {"12/31/68", c, 2068, 12, 31, true},
        {"01/01/69", c, 1969, 1, 1, true},
        {"1/2/5", c, 2005, 1, 2, true},
        {"12/24/2026", c, 2026, 12, 24, false},
        {"12/24/2069", c, 2069, 12, 24, false},
        {"24.12.26", kGerman, 2026, 12, 24, true},
        {"24.12.26 10:00:00", kGerman, 2026, 12, 24, true},
        {"24.12.2026 10:00:00", kGerman, 2026, 12, 24, false},
    };
    for (const Case& k : cases) {
        int day = 0;
        bool twoDigits = !k.twoDigits;
        ASSERT_TRUE(TryParseDateText(k.text, day, k.formats, twoDigits)) << k.text;
        EXPECT_EQ(day, DayNumber(k.year, unsigned(k.month), unsigned(k.day))) << k.text;
        EXPECT_EQ(twoDigits, k.twoDigits) << k.text;
    }
}

} // namespace
} // namespace belvarin
