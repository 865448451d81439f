#include "desktop/NotificationPolicy.h"

namespace belvarin {

NotificationTreatment TreatmentOf(const NotificationSituation& situation)
{
    NotificationTreatment treatment;
    if (situation.kind == NotificationKind::firing) {
        treatment.sent = situation.wanted;
        treatment.urgency = 2;
        treatment.expireMs = 0;
        treatment.resident = !situation.windowKeptAbove;
        treatment.actions = NotificationActions::stopAndSnooze;
        return treatment;
    }
    treatment.sent = situation.wanted && !situation.quiet;
    treatment.urgency = 1;
    treatment.expireMs = -1;
    treatment.resident = false;
    treatment.actions = NotificationActions::skipOrCancel;
    return treatment;
}

bool KeepsWindowsAbove(std::string_view platformName)
{
    // "wayland", and "wayland-egl" and the like.
    return !platformName.starts_with("wayland");
}

} // namespace belvarin
