#include "alarms/repeats/Periodicity.h"
#include "alarms/Errors.h"
#include "alarms/repeats/StoredRepeat.h"

#include <gtest/gtest.h>

namespace belvarin {
namespace {

TEST(Periodicity, ExactAndLenientReadingsDifferWhereTheyShould)
{
    using P = std::optional<Periodicity>;
    struct Case
    {
        const char* code;
        P exact;
        P lenient; // as the catch-up reads it
    };
    const Case cases[] = {
        {"0", Periodicity::Daily, Periodicity::Daily},
        {"1", Periodicity::Weekly, Periodicity::Weekly},
        {"2", Periodicity::DeleteAfterExecute, Periodicity::DeleteAfterExecute},
        {" 1", std::nullopt, Periodicity::Weekly},
        {"+0", std::nullopt, Periodicity::Daily},
        {"0x2", std::nullopt, Periodicity::DeleteAfterExecute},
        {"01", std::nullopt, Periodicity::Weekly},
        {"3", std::nullopt, std::nullopt},
        {"-1", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ExactPeriodicity(c.code), c.exact) << "'" << c.code << "'";
        EXPECT_EQ(LenientPeriodicity(c.code), c.lenient) << "'" << c.code << "'";
    }
    for (const char* notANumber : {"", "x", "1 ", "daily"}) {
        EXPECT_EQ(ExactPeriodicity(notANumber), std::nullopt);
        try {
            LenientPeriodicity(notANumber);
            ADD_FAILURE() << "'" << notANumber << "' was read";
        } catch (const BelvarinError& e) {
            EXPECT_EQ(e.Code(), ErrorCode::NotAnInteger);
            EXPECT_EQ(e.Subject(), notANumber);
        }
    }
}

TEST(Periodicity, CodesAndLabels)
{
    for (Periodicity p : {Periodicity::Daily, Periodicity::Weekly, Periodicity::DeleteAfterExecute})
        EXPECT_EQ(ExactPeriodicity(PeriodicityCode(p)), p);
    EXPECT_EQ(PeriodicityLabel("0"), "Daily");
    EXPECT_EQ(PeriodicityLabel("1"), "Weekly");
    EXPECT_EQ(PeriodicityLabel("2"), "Delete after execute");
    EXPECT_EQ(PeriodicityLabel(" 1"), "Delete after execute");
}

TEST(Periodicity, NextOccurrenceMovesByWholePeriodsPastTheMoment)
{
    const WallSecond due = MakeWallSecond(46000, 36000);
    struct Case
    {
        const char* line;
        WallSecond after;
        int days; // 0: none
    };
    const Case cases[] = {
        {"0", due, 1},
        {"0", due + kSecondsPerDay - 1, 1},
        {"0", due + kSecondsPerDay, 2},
        {"0", due + 10 * kSecondsPerDay + 5, 11},
        {"1", due, 7},
        {"1", due + 7 * kSecondsPerDay - 1, 7},
        {"1", due + 7 * kSecondsPerDay, 14},
        {"2", due + 3 * kSecondsPerDay, 0},
    };
    for (const Case& c : cases) {
        const auto next = NextOccurrence(std::string_view(c.line), due, c.after);
        if (c.days == 0)
            EXPECT_EQ(next, std::nullopt) << c.line;
        else
            EXPECT_EQ(next, due + WallSecond{c.days} * kSecondsPerDay) << c.line << " " << (c.after - due);
    }
}

} // namespace
} // namespace belvarin
