#include "desktop/AlarmNotification.h"

#include "alarms/table/MessageText.h"
#include "desktop/NotificationPolicy.h"
#include "desktop/Notifications.h"
#include "settings/Preferences.h"
#include "timekeeping/AlarmQueue.h"

#include <QCoreApplication>

namespace belvarin {

AlarmNotification::AlarmNotification(QDBusConnection bus, const AlarmQueue& queue,
                                     const Preferences& preferences, Actions actions, LatenessWords lateness,
                                     std::function<bool()> quiet, bool windowKeptAbove)
    : m_queue(queue), m_preferences(preferences), m_lateness(std::move(lateness)), m_quiet(std::move(quiet)),
      m_windowKeptAbove(windowKeptAbove), m_notification(std::make_unique<DesktopNotification>(bus))
{
    QObject::connect(m_notification.get(), &DesktopNotification::actionInvoked, m_notification.get(),
                     [actions = std::move(actions)](const QString& key) {
                         if (key == QLatin1String("stop"))
                             actions.stop();
                         else if (key == QLatin1String("snooze"))
                             actions.snooze();
                     });
}

AlarmNotification::~AlarmNotification() = default;

void AlarmNotification::OnScreen(const QueuedAlarm& alarm)
{
    const NotificationTreatment treatment =
        TreatmentOf({NotificationKind::firing, m_windowKeptAbove, m_quiet && m_quiet(),
                     m_preferences.Integer(Preference::notify) == 1});
    if (!treatment.sent)
        return;
    const std::string_view title = DisplayPrefix(alarm.title);
    NotificationContent content;
    content.summary = QString::fromUtf8(title.data(), qsizetype(title.size()));
    content.body = QString::fromStdString(DisplayMessage(DisplayPrefix(alarm.message)));
    if (const QString late = m_lateness ? m_lateness(alarm.lateMinutes) : QString(); !late.isEmpty())
        content.body = content.body.isEmpty() ? late : late + QLatin1Char('\n') + content.body;
    content.urgency = treatment.urgency;
    content.category = QStringLiteral("x-belvarin.alarm");
    content.expireMs = treatment.expireMs;
    content.resident = treatment.resident;
    content.actions = {QStringLiteral("stop"),
                       QCoreApplication::translate("DesktopIntegration", "Stop alarm"),
                       QStringLiteral("snooze"), QCoreApplication::translate("DesktopIntegration", "Snooze")};
    if (m_queue.Current())
        m_notification->Show(content);
}

void AlarmNotification::DealtWith()
{
    if (!m_queue.Current())
        m_notification->Close();
}

} // namespace belvarin
