#include "desktop/CalendarSync.h"

#include <QMetaObject>

namespace belvarin {

// Until the client is built, a round ends at once and changes nothing.
struct CalendarSync::State
{
    std::filesystem::path statePath;
};

CalendarSync::CalendarSync(std::filesystem::path statePath, QObject* parent)
    : QObject(parent), m_state(std::make_unique<State>())
{
    m_state->statePath = std::move(statePath);
}

CalendarSync::~CalendarSync() = default;

void CalendarSync::Start(const SyncAccount&, const AlarmTable& snapshot)
{
    auto result = std::make_shared<SyncResult>();
    result->report.problem = SyncProblem::NotAllowed;
    result->snapshot = snapshot;
    result->theirs = snapshot;
    result->report.finishedAt = std::chrono::system_clock::now();
    QMetaObject::invokeMethod(
        this, [this, result] { Q_EMIT Finished(result); }, Qt::QueuedConnection);
}

bool CalendarSync::Running() const
{
    return false;
}

void CalendarSync::Acknowledge(const std::string&, std::chrono::system_clock::time_point) {}

} // namespace belvarin
