#include "app/DesktopIntegration.h"

#include "alarms/AlarmListing.h"
#include "alarms/AlarmTable.h"
#include "alarms/MessageText.h"
#include "alarms/NextAlarm.h"
#include "alarms/TextFormats.h"
#include "app/CommandWords.h"
#include "platform/Notifications.h"
#include "platform/TrayHost.h"
#include "platform/dbus/AlarmsBusObject.h"
#include "settings/Settings.h"
#include "timekeeping/Clock.h"
#include "timekeeping/HeadsUp.h"
#include "ui/AlarmWindow.h"
#include "ui/Guarded.h"
#include "ui/MainWindow.h"

#include <QCoreApplication>
#include <QSystemTrayIcon>

namespace belvarin {

DesktopIntegration::DesktopIntegration(Parts parts) : m_parts(std::move(parts))
{
    m_headsUp = std::make_unique<HeadsUp>(m_parts.table, m_parts.clock);

    // The notification's Stop and Snooze are the window's own.
    m_alarmNotification = std::make_unique<DesktopNotification>(m_parts.bus);
    QObject::connect(m_alarmNotification.get(), &DesktopNotification::actionInvoked, &m_parts.alarmWindow,
                     [this](const QString& key) {
                         Guarded(m_parts.boxes, [&] {
                             if (key == QLatin1String("stop"))
                                 m_parts.alarmWindow.StopClicked();
                             else if (key == QLatin1String("snooze"))
                                 m_parts.alarmWindow.SnoozeClicked();
                         });
                     });
    // Dealt with in the window: the notification goes, unless the next alarm has taken it over.
    QObject::connect(&m_parts.alarmWindow, &AlarmWindow::alarmDealtWith, m_alarmNotification.get(), [this] {
        if (!m_parts.queue.Current())
            m_alarmNotification->Close();
    });

    AlarmsBusObject::Handlers handlers;
    handlers.run = [this](const AlarmCommand& command) { return m_parts.run(command); };
    handlers.stopRinging = [this] {
        if (!m_parts.queue.Current())
            return false;
        m_parts.alarmWindow.StopClicked();
        return true;
    };
    handlers.snooze = [this](int minutes) { return m_parts.alarmWindow.SnoozeFor(minutes); };
    handlers.problemWords = CommandProblemWords;
    handlers.refusalWords = BusRefusalWords;
    m_busObject = std::make_unique<AlarmsBusObject>(std::move(handlers));
    m_busObject->Register(m_parts.bus);
}

DesktopIntegration::~DesktopIntegration()
{
    m_busObject.reset();
    // Their actions would reach nobody once the program has ended.
    for (auto& [moment, notification] : m_headsUps)
        delete notification.data();
    m_headsUps.clear();
    m_alarmNotification.reset();
}

void DesktopIntegration::Fired(const QueuedAlarm& alarm)
{
    m_firedInCheck = true;
    // Signalled once the window is on screen: many alarms in one second must not hold it up.
    if (!m_busObject->Registered())
        return;
    if (m_fired.empty())
        m_parts.alarmWindow.AfterShown([this] {
            for (const QueuedAlarm& a : std::exchange(m_fired, {}))
                m_busObject->AlarmFired(a.title, DisplayMessage(a.message));
        });
    m_fired.push_back(alarm);
}

void DesktopIntegration::OnScreen(const QueuedAlarm& alarm)
{
    if (!m_alarmNotification || m_parts.preferences.Integer(Preference::notify) != 1)
        return;
    const std::string_view title = DisplayPrefix(alarm.title);
    NotificationContent content;
    content.summary = QString::fromUtf8(title.data(), qsizetype(title.size()));
    content.body = QString::fromStdString(DisplayMessage(DisplayPrefix(alarm.message)));
    content.urgency = 2;
    content.category = QStringLiteral("x-belvarin.alarm");
    content.expireMs = 0;
    content.actions = {QStringLiteral("stop"),
                       QCoreApplication::translate("DesktopIntegration", "Stop alarm"),
                       QStringLiteral("snooze"), QCoreApplication::translate("DesktopIntegration", "Snooze")};
    // After the window is on screen: the notification never delays it.
    m_parts.alarmWindow.AfterShown([this, content] {
        if (m_parts.queue.Current())
            m_alarmNotification->Show(content);
    });
}

void DesktopIntegration::AfterCheck()
{
    // After a firing the window comes first; the moving on that follows it changes the next alarm.
    if (std::exchange(m_firedInCheck, false)) {
        if (!m_afterCheckHeld) {
            m_afterCheckHeld = true;
            m_parts.alarmWindow.AfterShown([this] {
                m_afterCheckHeld = false;
                AfterCheckShown();
            });
        }
        return;
    }
    AfterCheckShown();
}

void DesktopIntegration::AfterCheckShown()
{
    const WallSecond now = m_parts.clock.Now().Second();
    // A heads-up goes when its alarm comes.
    for (auto it = m_headsUps.begin(); it != m_headsUps.end();) {
        if (it->second && it->first > now) {
            ++it;
            continue;
        }
        if (it->second)
            it->second->Close();
        it = m_headsUps.erase(it);
    }
    m_headsUp->SetLeadMinutes(m_parts.preferences.Integer(Preference::headsUpMinutes));
    for (const HeadsUpAlarm& alarm : m_headsUp->Check())
        AnnounceHeadsUp(alarm);
    ShowNextAlarm();
}

void DesktopIntegration::AnnounceHeadsUp(const HeadsUpAlarm& alarm)
{
    if (!m_parts.bus.isConnected())
        return;
    const std::string_view title = DisplayPrefix(alarm.title);
    NotificationContent content;
    //: A heads-up notification's summary: the alarm's title, and the time it comes at.
    content.summary =
        QCoreApplication::translate("DesktopIntegration", "%1 at %2")
            .arg(QString::fromUtf8(title.data(), qsizetype(title.size())),
                 QString::fromStdString(TimeText(SecondOfDay(alarm.moment), m_parts.table.Formats())));
    content.body = QString::fromStdString(DisplayMessage(DisplayPrefix(alarm.message)));
    content.urgency = 1;
    content.category = QStringLiteral("x-belvarin.heads-up");
    content.actions = alarm.recurring
                          ? QStringList{QStringLiteral("skip"),
                                        QCoreApplication::translate("DesktopIntegration", "Skip this time")}
                          : QStringList{QStringLiteral("cancel"),
                                        QCoreApplication::translate("DesktopIntegration", "Cancel alarm")};
    auto* notification = new DesktopNotification(m_parts.bus, &m_parts.mainWindow);
    QObject::connect(notification, &DesktopNotification::actionInvoked, &m_parts.mainWindow,
                     [this, alarm, notification](const QString& key) {
                         // Only the alarm as it was announced: one changed or gone since is left alone.
                         const int i = IndexOfAnnounced(m_parts.table, alarm);
                         if (i >= 0 && (key == QLatin1String("skip") || key == QLatin1String("cancel"))) {
                             AlarmCommand command;
                             command.kind = key == QLatin1String("skip") ? AlarmCommand::Kind::Skip
                                                                         : AlarmCommand::Kind::Delete;
                             command.row = i + 1;
                             m_parts.run(command);
                         }
                         notification->Close();
                         notification->deleteLater();
                     });
    QObject::connect(notification, &DesktopNotification::closed, notification, &QObject::deleteLater);
    notification->Show(content);
    m_headsUps.emplace_back(alarm.moment, notification);
}

void DesktopIntegration::ShowNextAlarm()
{
    const WallSecond now = m_parts.clock.Now().Second();
    if (m_parts.table.Revision() == m_nextAlarmRevision &&
        (m_nextAlarmMoment == 0 || now < m_nextAlarmMoment))
        return;
    m_nextAlarmRevision = m_parts.table.Revision();
    const std::optional<NextAlarm> next = FindNextAlarm(m_parts.table, now);
    m_nextAlarmMoment = next ? next->moment : 0;
    QString tip = QCoreApplication::translate("DesktopIntegration", "Belvarin\n");
    QString line;
    if (next) {
        const std::string& title = m_parts.table.Field(next->index, AlarmTable::Title);
        tip += QCoreApplication::translate("DesktopIntegration", "Next: ") +
               QString::fromUtf8(title.data(), qsizetype(title.size())) + QStringLiteral(", ") +
               QString::fromStdString(DateText(DayOf(next->moment), m_parts.table.Formats())) +
               QLatin1Char(' ') +
               QString::fromStdString(TimeText(SecondOfDay(next->moment), m_parts.table.Formats()));
        line = QString::fromStdString(ListLine(m_parts.table, next->index, CommandListingWords())).chopped(1);
    } else {
        tip += QCoreApplication::translate("DesktopIntegration", "No alarms");
    }
    m_parts.tray.SetToolTip(tip);
    if (m_busObject)
        m_busObject->SetNextAlarm(line);
}

} // namespace belvarin
