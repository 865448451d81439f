#include "alarms/TextFormats.h"
#include "alarms/Errors.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>

namespace belvarin {
namespace {

const TextFormats kGerman{"%d.%m.%Y", "%H:%M:%S"};
const TextFormats kUs{"%m/%d/%Y", "%I:%M:%S %p"};

TEST(CalendarText, ChoosesTimeDateOrBoth)
{
    EXPECT_EQ(CalendarText(38491, kGerman), "19.05.2005");
    EXPECT_EQ(CalendarText(0.75, kGerman), "18:00:00");
    EXPECT_EQ(CalendarText(38491.75, kGerman), "19.05.2005 18:00:00");
    EXPECT_EQ(CalendarText(0, kGerman), "00:00:00");
    EXPECT_EQ(CalendarText(1, kGerman), "31.12.1899");
    EXPECT_EQ(CalendarText(0.75, kUs), "06:00:00 PM");
    EXPECT_EQ(CalendarText(38491, kUs), "05/19/2005");
}

TEST(CalendarText, TimeFractionRoundsToTheMillisecond)
{
    // 10:00:00 minus a hair must not read as 09:59:59.
    EXPECT_EQ(CalendarText(10.0 / 24 - 1e-12, kGerman), "10:00:00");
    EXPECT_EQ(CalendarText(0.9999999999, kGerman), "23:59:59");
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
        const char* message;
    };
    const Case cases[] = {
        {"31.02.2023", true, "'31.02.2023' is not a valid date"},
        {"2023-01-01", true, "'2023-01-01' is not a valid date"},
        {"", true, "'' is not a valid date"},
        {"19.05.2005x", true, "'19.05.2005x' is not a valid date"},
        {"25:00:00", false, "'25:00:00' is not a valid time"},
        {"12:00", false, "'12:00' is not a valid time"},
        {"12:00:00 extra", false, "'12:00:00 extra' is not a valid time"},
    };
    for (const Case& c : cases) {
        try {
            c.date ? ParseDateText(c.text, kGerman) : ParseTimeText(c.text, kGerman);
            ADD_FAILURE() << c.text << " was read";
        } catch (const BelvarinError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST(TextFormats, DateTextMayCarryATimeThatIsDropped)
{
    EXPECT_EQ(ParseDateText("19.05.2005 18:00:00", kGerman), 38491);
}

TEST(TextFormats, StrToDateTimeReadsDateTimeOrBoth)
{
    EXPECT_DOUBLE_EQ(StrToDateTime("19.05.2005", kGerman), 38491);
    EXPECT_DOUBLE_EQ(StrToDateTime("18:00:00", kGerman), 0.75);
    EXPECT_DOUBLE_EQ(StrToDateTime("19.05.2005 18:00:00", kGerman), 38491.75);
    EXPECT_THROW(StrToDateTime("soon", kGerman), BelvarinError);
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

} // namespace
} // namespace belvarin
