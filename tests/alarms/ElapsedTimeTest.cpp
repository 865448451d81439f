#include "alarms/time/ElapsedTime.h"
#include "support/TimeZone.h"

#include <gtest/gtest.h>

namespace belvarin {
namespace {

WallSecond At(int y, unsigned mo, unsigned d, int h, int mi, int s = 0)
{
    return MakeWallSecond(DayNumber(y, mo, d), h * 3600 + mi * 60 + s);
}

// Berlin's clocks go from 02:00 to 03:00 on 28 March 2027 and from 03:00 back to 02:00 on 31 October.
TEST(ElapsedTimeTest, RealTimeAcrossTheChangesOfSummerTime)
{
    ASSERT_TRUE(test::ScopedTimeZone::Installed("Europe/Berlin")) << "the tzdata package is missing";
    test::ScopedTimeZone berlin("Europe/Berlin");
    const struct
    {
        WallSecond now;
        WallSecond seconds;
        WallSecond expected;
    } cases[] = {
        {At(2027, 3, 28, 1, 55), 600, At(2027, 3, 28, 3, 5)}, // not the 02:05 that does not exist
        {At(2027, 3, 28, 1, 0), 3600, At(2027, 3, 28, 3, 0)},
        {At(2027, 3, 27, 12, 0), 86400, At(2027, 3, 28, 13, 0)}, // a day of 23 hours
        {At(2027, 10, 31, 1, 55), 600, At(2027, 10, 31, 2, 5)},  // still summer time
        {At(2027, 10, 31, 1, 55), 4200, At(2027, 10, 31, 2, 5)}, // 70 minutes: past the hour done twice
        {At(2027, 10, 31, 3, 30), 3600, At(2027, 10, 31, 4, 30)},
        {At(2027, 6, 1, 23, 59, 30), 90, At(2027, 6, 2, 0, 1)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LocalSecondAfter(c.now, c.seconds), c.expected) << c.now << " + " << c.seconds;
}

TEST(ElapsedTimeTest, WithoutSummerTimeItIsTheWallClocksSum)
{
    test::ScopedTimeZone utc("UTC");
    EXPECT_EQ(LocalSecondAfter(At(2027, 3, 28, 1, 55), 600), At(2027, 3, 28, 2, 5));
    EXPECT_EQ(LocalSecondAfter(At(2027, 12, 31, 23, 0), 7200), At(2028, 1, 1, 1, 0));
}

} // namespace
} // namespace belvarin
