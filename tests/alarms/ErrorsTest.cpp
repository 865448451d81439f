#include "alarms/Errors.h"
#include "alarms/time/IntegerText.h"

#include <gtest/gtest.h>

namespace belvarin {
namespace {

TEST(ReadInteger, AcceptsWhatThePlatformConversionAccepts)
{
    struct Case
    {
        const char* text;
        int value;
    };
    const Case good[] = {{"0", 0},
                         {"1", 1},
                         {" 1", 1},
                         {"  -7", -7},
                         {"+2", 2},
                         {"01", 1},
                         {"$10", 16},
                         {"x1f", 31},
                         {"X1F", 31},
                         {"0x10", 16},
                         {"0X10", 16},
                         {"2147483647", 2147483647},
                         {"-2147483648", INT32_MIN},
                         {"$FFFFFFFF", -1}};
    for (const Case& c : good)
        EXPECT_EQ(ReadInteger(c.text), c.value) << c.text;
}

TEST(ReadInteger, RejectsEverythingElseNamingTheText)
{
    for (const char* text :
         {"", " ", "x", "1 ", "1a", "- 1", "2147483648", "$", "0x", "$100000000", "1.0", "\t1"}) {
        try {
            ReadInteger(text);
            ADD_FAILURE() << "'" << text << "' converted";
        } catch (const BelvarinError& e) {
            EXPECT_EQ(e.Problems(), (std::vector<Problem>{{ErrorCode::NotAnInteger, text}}));
        }
    }
}

} // namespace
} // namespace belvarin
