#include "desktop/NotificationPolicy.h"

#include <gtest/gtest.h>

#include <ostream>

namespace belvarin {

void PrintTo(const NotificationSituation& s, std::ostream* os)
{
    *os << (s.kind == NotificationKind::firing ? "firing" : "heads-up")
        << (s.windowKeptAbove ? " on X11" : " on Wayland") << (s.quiet ? ", quiet" : "")
        << (s.wanted ? "" : ", not wanted");
}

void PrintTo(const NotificationTreatment& t, std::ostream* os)
{
    *os << (t.sent ? "sent" : "held") << ", urgency " << int(t.urgency) << ", expire " << t.expireMs
        << (t.resident ? ", resident" : "")
        << (t.actions == NotificationActions::stopAndSnooze ? ", Stop and Snooze" : ", Skip or Cancel");
}

namespace {

constexpr bool kX11 = true;
constexpr bool kWayland = false;
constexpr auto kFiring = NotificationKind::firing;
constexpr auto kHeadsUp = NotificationKind::headsUp;
constexpr auto kStopSnooze = NotificationActions::stopAndSnooze;
constexpr auto kSkipCancel = NotificationActions::skipOrCancel;

// Firing: critical and kept until dealt with, quiet or not; resident where the window may not stay
// above. Heads-ups: normal, the server's timeout, held while the desktop asks for quiet.
TEST(NotificationPolicyTest, EachSituationItsTreatment)
{
    struct Case
    {
        NotificationSituation situation;
        NotificationTreatment treatment;
    };
    const Case cases[] = {
        {{kFiring, kX11, false, true}, {true, 2, 0, false, kStopSnooze}},
        {{kFiring, kX11, true, true}, {true, 2, 0, false, kStopSnooze}},
        {{kFiring, kWayland, false, true}, {true, 2, 0, true, kStopSnooze}},
        {{kFiring, kWayland, true, true}, {true, 2, 0, true, kStopSnooze}},
        {{kHeadsUp, kX11, false, true}, {true, 1, -1, false, kSkipCancel}},
        {{kHeadsUp, kX11, true, true}, {false, 1, -1, false, kSkipCancel}},
        {{kHeadsUp, kWayland, false, true}, {true, 1, -1, false, kSkipCancel}},
        {{kHeadsUp, kWayland, true, true}, {false, 1, -1, false, kSkipCancel}},
        // The preference turned off: nothing, on any desktop.
        {{kFiring, kX11, false, false}, {false, 2, 0, false, kStopSnooze}},
        {{kFiring, kWayland, true, false}, {false, 2, 0, true, kStopSnooze}},
        {{kHeadsUp, kWayland, false, false}, {false, 1, -1, false, kSkipCancel}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TreatmentOf(c.situation), c.treatment) << ::testing::PrintToString(c.situation);
}

TEST(NotificationPolicyTest, OnlyWaylandPlatformsLeaveTheStackingToTheCompositor)
{
    struct Case
    {
        const char* platform;
        bool keptAbove;
    };
    const Case cases[] = {
        {"xcb", true},       {"wayland", false}, {"wayland-egl", false},
        {"offscreen", true}, {"", true},         {"minimal", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeepsWindowsAbove(c.platform), c.keptAbove) << c.platform;
}

} // namespace
} // namespace belvarin
