#include "app/Program.h"

#include "alarms/AlarmCommand.h"
#include "alarms/AlarmListing.h"
#include "alarms/MessageText.h"
#include "alarms/NextAlarm.h"
#include "alarms/TextFormats.h"
#include "app/AlarmCommandLine.h"
#include "platform/CommandProtocol.h"
#include "platform/Notifications.h"
#include "platform/dbus/AlarmsBusObject.h"
#include "settings/Settings.h"
#include "timekeeping/AlarmPortTap.h"
#include "timekeeping/AlarmQueue.h"
#include "timekeeping/Clock.h"
#include "timekeeping/HeadsUp.h"
#include "timekeeping/Lifecycle.h"
#include "timekeeping/Scheduler.h"
#include "timekeeping/Snooze.h"
#include "ui/AboutBox.h"
#include "ui/AlarmEditor.h"
#include "ui/AlarmWindow.h"
#include "ui/CustomizeDialog.h"
#include "ui/Guarded.h"
#include "ui/MainWindow.h"
#include "ui/MessageBox.h"
#include "ui/QtLiveSettings.h"

#include <QSystemTrayIcon>

namespace belvarin {

namespace {

// The two settings operations over the store, the holders and the start-up entry.
class StoredSettings : public SettingsPort
{
public:
    StoredSettings(SettingsStore& store, LiveSettings& holders, StartupEntry& entry, std::string executable)
        : m_store(store), m_holders(holders), m_entry(entry), m_executable(std::move(executable))
    {
    }
    void LoadSettings() override { belvarin::LoadSettings(m_store, m_holders); }
    // Unchanged values since the last successful save leave the file alone.
    void SaveSettings() override
    {
        belvarin::SaveSettings(m_store, m_holders, m_entry, m_executable, m_saved);
    }
    TextFormats AlarmFileFormats() const override
    {
        return {m_holders.Remembered(Holder::alarm_date_format),
                m_holders.Remembered(Holder::alarm_time_format)};
    }
    void RememberAlarmFileFormats(const TextFormats& formats) override
    {
        m_holders.Remember(Holder::alarm_date_format, formats.shortDate);
        m_holders.Remember(Holder::alarm_time_format, formats.longTime);
    }

private:
    SettingsStore& m_store;
    LiveSettings& m_holders;
    StartupEntry& m_entry;
    std::string m_executable;
    SavedSettings m_saved;
};

} // namespace

Program::Program(Services services) : m_services(std::move(services))
{
    const Clock& clock = *m_services.clock;
    m_mainWindow = std::make_unique<MainWindow>(clock, m_table);
    m_editor = std::make_unique<AlarmEditor>(m_table, *m_mainWindow->alarmList, clock, m_mainWindow.get());
    m_customize = std::make_unique<CustomizeDialog>(m_mainWindow.get());
    m_alarmWindow = std::make_unique<AlarmWindow>(m_services.player.get(), clock);
    m_about = std::make_unique<AboutBox>(m_services.openUrl, m_mainWindow.get());

    m_holders = std::make_unique<QtLiveSettings>(*m_customize, *m_alarmWindow);
    m_customize->ShowLookOn(*m_alarmWindow);
    m_alarmWindow->TakeLookFrom(*m_holders, *m_services.store);
    m_settings = std::make_unique<StoredSettings>(*m_services.store, *m_holders, *m_services.startupEntry,
                                                  m_services.executablePath);

    // Fired alarms wait their turn here: the alarm window shows one at a time. The desktop hears of
    // each alarm that fires and of each that goes on screen.
    m_onScreenTap = std::make_unique<AlarmPortTap>(
        *m_alarmWindow, [this](const QueuedAlarm& alarm) { NotifyOnScreen(alarm); });
    m_alarmQueue = std::make_unique<AlarmQueue>(*m_onScreenTap);
    m_firedTap = std::make_unique<AlarmPortTap>(*m_alarmQueue, [this](const QueuedAlarm& alarm) {
        m_firedInCheck = true;
        // Signalled once the window is on screen: many alarms in one second must not hold it up.
        if (!m_busObject || !m_busObject->Registered())
            return;
        if (m_fired.empty())
            m_alarmWindow->AfterShown([this] {
                for (const QueuedAlarm& a : std::exchange(m_fired, {}))
                    m_busObject->AlarmFired(a.title, DisplayMessage(a.message));
            });
        m_fired.push_back(alarm);
    });
    m_alarmWindow->SetQueue(*m_alarmQueue);
    m_alarmWindow->SetSnoozeHandler(
        [this](const std::string& title, const std::string& message, bool sound, int minutes) {
            return SnoozeAlarm(m_table, title, message, sound, minutes, *m_services.clock);
        });
    m_scheduler = std::make_unique<Scheduler>(m_table, *m_firedTap, clock);
    m_lifecycle = std::make_unique<Lifecycle>(m_table, *m_scheduler, clock, *m_mainWindow, *m_settings,
                                              m_services.player.get(), m_services.data, m_services.arguments);
    m_mainWindow->Wire(*m_editor, *m_customize, *m_about, *m_alarmWindow, *m_scheduler, *m_lifecycle);
    m_editor->SetBeforeChange([lifecycle = m_lifecycle.get()] { lifecycle->BeforeAlarmChange(); });
    WireDesktop();
}

std::string Program::AnswerCommand(const std::string& line)
{
    const TableState state = m_lifecycle->StartupDone == 0 ? TableState::Starting
                             : m_lifecycle->AlarmsLoaded() ? TableState::Loaded
                                                           : TableState::NotLoaded;
    return AnswerCommandLine(line, m_table, state, m_services.clock->Now().Second(),
                             [this] { m_lifecycle->SaveAlarmsNow(); });
}

CommandReply Program::RunCommand(const AlarmCommand& command)
{
    const auto reply = DecodeReply(AnswerCommand(EncodeCommand(command)));
    ShowNextAlarm();
    return reply ? *reply : CommandReply{kCommandFailed, {}, "belvarin: the command was not understood\n"};
}

void Program::WireDesktop()
{
    m_headsUp = std::make_unique<HeadsUp>(m_table, *m_services.clock);
    m_mainWindow->SetAfterCheck([this] { AfterCheck(); });

    // The notification's Stop and Snooze are the window's own.
    m_alarmNotification = std::make_unique<DesktopNotification>(m_services.bus);
    QObject::connect(m_alarmNotification.get(), &DesktopNotification::actionInvoked, m_alarmWindow.get(),
                     [this](const QString& key) {
                         Guarded([&] {
                             if (key == QLatin1String("stop"))
                                 m_alarmWindow->StopClicked();
                             else if (key == QLatin1String("snooze"))
                                 m_alarmWindow->SnoozeClicked();
                         });
                     });
    // Dealt with in the window: the notification goes, unless the next alarm has taken it over.
    QObject::connect(m_alarmWindow.get(), &AlarmWindow::alarmDealtWith, m_alarmNotification.get(), [this] {
        if (!m_alarmQueue->Current())
            m_alarmNotification->Close();
    });

    AlarmsBusObject::Handlers handlers;
    handlers.run = [this](const AlarmCommand& command) { return RunCommand(command); };
    handlers.stopRinging = [this] {
        if (!m_alarmQueue->Current())
            return false;
        m_alarmWindow->StopClicked();
        return true;
    };
    handlers.snooze = [this](int minutes) { return m_alarmWindow->SnoozeFor(minutes); };
    m_busObject = std::make_unique<AlarmsBusObject>(std::move(handlers));
    m_busObject->Register(m_services.bus);
}

void Program::NotifyOnScreen(const QueuedAlarm& alarm)
{
    if (!m_alarmNotification || m_holders->Integer(Holder::notify) != 1)
        return;
    const std::string_view title = DisplayPrefix(alarm.title);
    NotificationContent content;
    content.summary = QString::fromUtf8(title.data(), qsizetype(title.size()));
    content.body = QString::fromStdString(DisplayMessage(DisplayPrefix(alarm.message)));
    content.urgency = 2;
    content.category = QStringLiteral("x-belvarin.alarm");
    content.expireMs = 0;
    content.actions = {QStringLiteral("stop"), QStringLiteral("Stop alarm"), QStringLiteral("snooze"),
                       QStringLiteral("Snooze")};
    // After the window is on screen: the notification never delays it.
    m_alarmWindow->AfterShown([this, content] {
        if (m_alarmQueue->Current())
            m_alarmNotification->Show(content);
    });
}

void Program::AfterCheck()
{
    // After a firing the window comes first; the moving on that follows it changes the next alarm.
    if (std::exchange(m_firedInCheck, false)) {
        if (!m_afterCheckHeld) {
            m_afterCheckHeld = true;
            m_alarmWindow->AfterShown([this] {
                m_afterCheckHeld = false;
                DesktopAfterCheck();
            });
        }
        return;
    }
    DesktopAfterCheck();
}

void Program::DesktopAfterCheck()
{
    const WallSecond now = m_services.clock->Now().Second();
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
    m_headsUp->SetLeadMinutes(m_holders->Integer(Holder::heads_up));
    for (const HeadsUpAlarm& alarm : m_headsUp->Check())
        AnnounceHeadsUp(alarm);
    ShowNextAlarm();
}

void Program::AnnounceHeadsUp(const HeadsUpAlarm& alarm)
{
    if (!m_services.bus.isConnected())
        return;
    const std::string_view title = DisplayPrefix(alarm.title);
    NotificationContent content;
    content.summary = QString::fromUtf8(title.data(), qsizetype(title.size())) + QStringLiteral(" at ") +
                      QString::fromStdString(TimeText(SecondOfDay(alarm.moment)));
    content.body = QString::fromStdString(DisplayMessage(DisplayPrefix(alarm.message)));
    content.urgency = 1;
    content.category = QStringLiteral("x-belvarin.heads-up");
    content.actions = alarm.recurring ? QStringList{QStringLiteral("skip"), QStringLiteral("Skip this time")}
                                      : QStringList{QStringLiteral("cancel"), QStringLiteral("Cancel alarm")};
    auto* notification = new DesktopNotification(m_services.bus, m_mainWindow.get());
    QObject::connect(notification, &DesktopNotification::actionInvoked, m_mainWindow.get(),
                     [this, alarm, notification](const QString& key) {
                         // Only the alarm as it was announced: one changed or gone since is left alone.
                         const int i = IndexOfAnnounced(m_table, alarm);
                         if (i >= 0 && (key == QLatin1String("skip") || key == QLatin1String("cancel"))) {
                             AlarmCommand command;
                             command.kind = key == QLatin1String("skip") ? AlarmCommand::Kind::Skip
                                                                         : AlarmCommand::Kind::Delete;
                             command.row = i + 1;
                             RunCommand(command);
                         }
                         notification->Close();
                         notification->deleteLater();
                     });
    QObject::connect(notification, &DesktopNotification::closed, notification, &QObject::deleteLater);
    notification->Show(content);
    m_headsUps.emplace_back(alarm.moment, notification);
}

void Program::ShowNextAlarm()
{
    const WallSecond now = m_services.clock->Now().Second();
    if (m_table.Revision() == m_nextAlarmRevision && (m_nextAlarmMoment == 0 || now < m_nextAlarmMoment))
        return;
    m_nextAlarmRevision = m_table.Revision();
    const std::optional<NextAlarm> next = FindNextAlarm(m_table, now);
    m_nextAlarmMoment = next ? next->moment : 0;
    QString tip = QStringLiteral("Belvarin\n");
    QString line;
    if (next) {
        const std::string& title = m_table.Field(next->index, AlarmTable::Title);
        tip += QStringLiteral("Next: ") + QString::fromUtf8(title.data(), qsizetype(title.size())) +
               QStringLiteral(", ") + QString::fromStdString(DateText(DayOf(next->moment))) +
               QLatin1Char(' ') + QString::fromStdString(TimeText(SecondOfDay(next->moment)));
        line = QString::fromStdString(ListLine(m_table, next->index)).chopped(1);
    } else {
        tip += QStringLiteral("No alarms");
    }
    m_mainWindow->trayIcon->setToolTip(tip);
    if (m_busObject)
        m_busObject->SetNextAlarm(line);
}

Program::~Program()
{
    CloseMessageBoxes();
    m_busObject.reset();
    m_headsUps.clear();
    m_alarmNotification.reset();
    m_headsUp.reset();
    m_table.ShowRowsIn(nullptr);
    m_lifecycle.reset();
    m_scheduler.reset();
    m_firedTap.reset();
    m_alarmQueue.reset();
    m_onScreenTap.reset();
    m_settings.reset();
    m_holders.reset();
    m_about.reset();
    m_alarmWindow.reset();
    m_customize.reset();
    m_editor.reset();
    m_mainWindow.reset();
}

} // namespace belvarin
