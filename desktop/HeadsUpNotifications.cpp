#include "desktop/HeadsUpNotifications.h"

#include "alarms/commands/AlarmCommand.h"
#include "alarms/table/AlarmTable.h"
#include "alarms/table/MessageText.h"
#include "alarms/time/TextFormats.h"
#include "desktop/NotificationPolicy.h"
#include "desktop/Notifications.h"
#include "settings/Preferences.h"
#include "timekeeping/Clock.h"
#include "timekeeping/HeadsUp.h"

#include <QCoreApplication>

namespace belvarin {

HeadsUpNotifications::HeadsUpNotifications(const AlarmTable& table, const Clock& clock, QDBusConnection bus,
                                           const Preferences& preferences, QObject* context,
                                           std::function<void(const AlarmCommand&)> run,
                                           std::function<bool()> quiet, bool windowKeptAbove)
    : m_table(table), m_clock(clock), m_bus(std::move(bus)), m_preferences(preferences), m_context(context),
      m_run(std::move(run)), m_quiet(std::move(quiet)), m_windowKeptAbove(windowKeptAbove),
      m_headsUp(std::make_unique<HeadsUp>(table, clock))
{
}

HeadsUpNotifications::~HeadsUpNotifications()
{
    // Their actions would reach nobody once the program has ended.
    for (auto& [moment, notification] : m_shown)
        delete notification.data();
}

void HeadsUpNotifications::Check()
{
    const WallSecond now = m_clock.Now().Second();
    // A heads-up goes when its alarm comes.
    for (auto it = m_shown.begin(); it != m_shown.end();) {
        if (it->second && it->first > now) {
            ++it;
            continue;
        }
        if (it->second)
            it->second->Close();
        it = m_shown.erase(it);
    }
    m_headsUp->SetLeadMinutes(m_preferences.Integer(Preference::headsUpMinutes));
    // Those due while the desktop asks for quiet are passed over for good.
    const NotificationTreatment treatment =
        TreatmentOf({NotificationKind::headsUp, m_windowKeptAbove, m_quiet && m_quiet(), true});
    for (const HeadsUpAlarm& alarm : m_headsUp->Check())
        if (treatment.sent)
            Announce(alarm, treatment);
}

void HeadsUpNotifications::Announce(const HeadsUpAlarm& alarm, const NotificationTreatment& treatment)
{
    if (!m_bus.isConnected())
        return;
    const std::string_view title = DisplayPrefix(alarm.title);
    NotificationContent content;
    //: A heads-up notification's summary: the alarm's title, and the time it comes at.
    content.summary =
        QCoreApplication::translate("DesktopIntegration", "%1 at %2")
            .arg(QString::fromUtf8(title.data(), qsizetype(title.size())),
                 QString::fromStdString(TimeText(SecondOfDay(alarm.moment), m_table.Formats())));
    content.body = QString::fromStdString(DisplayMessage(DisplayPrefix(alarm.message)));
    content.urgency = treatment.urgency;
    content.expireMs = treatment.expireMs;
    content.resident = treatment.resident;
    content.category = QStringLiteral("x-belvarin.heads-up");
    content.actions = alarm.recurring
                          ? QStringList{QStringLiteral("skip"),
                                        QCoreApplication::translate("DesktopIntegration", "Skip this time")}
                          : QStringList{QStringLiteral("cancel"),
                                        QCoreApplication::translate("DesktopIntegration", "Cancel alarm")};
    auto* notification = new DesktopNotification(m_bus, m_context);
    QObject::connect(notification, &DesktopNotification::actionInvoked, m_context,
                     [this, alarm, notification](const QString& key) {
                         // Only the alarm as it was announced: one changed or gone since is left alone.
                         const int i = IndexOfAnnounced(m_table, alarm);
                         if (i >= 0 && (key == QLatin1String("skip") || key == QLatin1String("cancel"))) {
                             AlarmCommand command;
                             command.kind = key == QLatin1String("skip") ? AlarmCommand::Kind::Skip
                                                                         : AlarmCommand::Kind::Delete;
                             command.row = i + 1;
                             m_run(command);
                         }
                         notification->Close();
                         notification->deleteLater();
                     });
    QObject::connect(notification, &DesktopNotification::closed, notification, &QObject::deleteLater);
    notification->Show(content);
    m_shown.emplace_back(alarm.moment, notification);
}

} // namespace belvarin
