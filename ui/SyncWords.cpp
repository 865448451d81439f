#include "ui/SyncWords.h"

namespace belvarin {

// Plain words until the sync page's own are written.
QString SyncProblemWords(const SyncReport& report)
{
    return report.problem == SyncProblem::None ? QString() : QString::fromStdString(report.detail);
}

QString SyncCountsWords(const SyncReport& report)
{
    return QStringLiteral("%1 %2 %3 %4 %5")
        .arg(report.sentUp)
        .arg(report.removedUp)
        .arg(report.cameDown)
        .arg(report.removedDown)
        .arg(report.conflicts);
}

} // namespace belvarin
