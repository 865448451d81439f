#pragma once

#include <string_view>

namespace belvarin {

// Which notification it is: the alarm that rings now, or a heads-up before one.
enum class NotificationKind
{
    firing,
    headsUp,
};

// The actions a notification offers: Stop and Snooze, as the alarm window's; "Skip this time" or
// "Cancel alarm", as the heads-up's.
enum class NotificationActions
{
    stopAndSnooze,
    skipOrCancel,
};

struct NotificationSituation
{
    NotificationKind kind = NotificationKind::firing;
    // The desktop keeps the alarm window above the others (X11); not so a native Wayland session.
    bool windowKeptAbove = true;
    // The desktop asks for quiet (do not disturb).
    bool quiet = false;
    // The user's preference asks for this notification.
    bool wanted = true;

    bool operator==(const NotificationSituation&) const = default;
};

// How the notification goes out, or that it is held back (and not sent later).
struct NotificationTreatment
{
    bool sent = false;
    unsigned char urgency = 1; // 0 low, 1 normal, 2 critical
    int expireMs = -1;         // -1 the server's choice, 0 never
    bool resident = false;     // stays after one of its actions is chosen, until closed here
    NotificationActions actions = NotificationActions::stopAndSnooze;

    bool operator==(const NotificationTreatment&) const = default;
};

// A firing alarm is always critical and stays until it is dealt with: critical is what passes a
// desktop's do-not-disturb, and an alarm is why the user set it. Where the window may end up behind
// others, the notification is what surely shows, so it stays through its actions as well. Heads-ups
// are held back while the desktop asks for quiet.
NotificationTreatment TreatmentOf(const NotificationSituation& situation);

// Whether windows of Qt's platform of this name are kept above others on request: not on Wayland,
// where the compositor alone decides what is on top and what has the focus.
bool KeepsWindowsAbove(std::string_view platformName);

} // namespace belvarin
