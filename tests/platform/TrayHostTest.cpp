#include "platform/TrayHost.h"

#include <gtest/gtest.h>

namespace belvarin::test {
namespace {

TEST(TrayHostTest, TheSingleActivationRestoresOnlyOnStatusNotifierHosts)
{
    using R = QSystemTrayIcon;
    for (const bool sni : {false, true}) {
        EXPECT_TRUE(ActivationRestores(R::DoubleClick, sni));
        EXPECT_EQ(ActivationRestores(R::Trigger, sni), sni);
        EXPECT_FALSE(ActivationRestores(R::Context, sni));
        EXPECT_FALSE(ActivationRestores(R::MiddleClick, sni));
    }
}

} // namespace
} // namespace belvarin::test
