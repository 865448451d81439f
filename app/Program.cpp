#include "app/Program.h"

#include "alarms/commands/AlarmCommand.h"
#include "app/AlarmCommandLine.h"
#include "app/CommandWords.h"
#include "app/Heartbeat.h"
#include "app/SyncRun.h"
#include "app/Translations.h"
#include "desktop/DesktopSession.h"
#include "desktop/NotificationPolicy.h"
#include "platform/AlarmFileWatcher.h"
#include "platform/CommandProtocol.h"
#include "platform/SecondTimer.h"
#include "platform/TrayHost.h"
#include "settings/Settings.h"
#include "timekeeping/AlarmPortTap.h"
#include "timekeeping/AlarmQueue.h"
#include "timekeeping/Clock.h"
#include "timekeeping/Lifecycle.h"
#include "timekeeping/NextCheck.h"
#include "timekeeping/Scheduler.h"
#include "timekeeping/Snooze.h"
#include "ui/AboutBox.h"
#include "ui/AlarmEditor.h"
#include "ui/AlarmWindow.h"
#include "ui/CustomizeDialog.h"
#include "ui/Forms.h"
#include "ui/Guarded.h"
#include "ui/MainWindow.h"
#include "ui/MessageBox.h"
#include "ui/SyncWords.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QObject>

#include <atomic>
#include <exception>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace belvarin {

namespace {

// The two settings operations over the store, the preferences and the start-up entry.
class StoredSettings : public SettingsPort
{
public:
    StoredSettings(SettingsStore& store, Preferences& preferences, StartupEntry& entry,
                   std::string executable)
        : m_store(store), m_preferences(preferences), m_entry(entry), m_executable(std::move(executable))
    {
    }
    void LoadSettings() override { belvarin::LoadSettings(m_store, m_preferences); }
    // Unchanged values since the last successful save leave the file alone.
    void SaveSettings() override
    {
        belvarin::SaveSettings(m_store, m_preferences, m_entry, m_executable, m_saved);
    }
    TextFormats AlarmFileFormats() const override
    {
        return {m_preferences.Text(Preference::alarmDateFormat),
                m_preferences.Text(Preference::alarmTimeFormat)};
    }
    void RememberAlarmFileFormats(const TextFormats& formats) override
    {
        m_preferences.SetText(Preference::alarmDateFormat, formats.shortDate);
        m_preferences.SetText(Preference::alarmTimeFormat, formats.longTime);
    }

private:
    SettingsStore& m_store;
    Preferences& m_preferences;
    StartupEntry& m_entry;
    std::string m_executable;
    SavedSettings m_saved;
};

} // namespace

// Work off the GUI thread whose result comes back to it, unless the program goes first.
class BackgroundReads
{
public:
    ~BackgroundReads()
    {
        for (Read& read : m_reads)
            read.thread.join();
        // What the threads posted goes with the context.
        m_context.reset();
    }
    template <class Work, class Done> void Run(Work work, Done done)
    {
        std::erase_if(m_reads, [](Read& read) {
            if (!*read.finished)
                return false;
            read.thread.join();
            return true;
        });
        auto finished = std::make_shared<std::atomic<bool>>(false);
        QObject* context = m_context.get();
        std::thread thread([work = std::move(work), done = std::move(done), context, finished]() mutable {
            auto result = std::make_shared<decltype(work())>(work());
            QMetaObject::invokeMethod(
                context, [done = std::move(done), result] { done(std::move(*result)); },
                Qt::QueuedConnection);
            *finished = true;
        });
        m_reads.push_back({std::move(thread), std::move(finished)});
    }

private:
    struct Read
    {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> finished;
    };
    std::unique_ptr<QObject> m_context = std::make_unique<QObject>();
    std::vector<Read> m_reads;
};

Program::Program(Services services) : m_services(std::move(services)), m_table(m_services.formats)
{
    const Clock& clock = *m_services.clock;
    m_preferences = std::make_unique<Preferences>();
    m_boxes = std::make_unique<MessageBoxes>();
    // Before the main window's clock, so that the alarm check comes first when both are due.
    Heartbeat::Work beat;
    beat.check = [this] {
        m_scheduler->Tick();
        m_desktop->AfterCheck();
        if (m_sync)
            m_sync->Check();
    };
    beat.autosave = [this] { m_lifecycle->AutosaveInBackground(); };
    beat.revision = [this] { return m_table.Revision(); };
    beat.nextCheck = [this, check = NextCheck{}](WallSecond now) mutable {
        WallSecond next = check.Second(m_table, now, m_preferences->Integer(Preference::headsUpMinutes));
        // The next sync round wakes the same sleep, not a timer of its own.
        if (m_sync) {
            m_sync->Check();
            if (const std::optional<WallSecond> round = m_sync->Due())
                next = std::min(next, std::max(now + 1, *round));
        }
        return next;
    };
    beat.saveFailing = [this] { return m_lifecycle && m_lifecycle->SaveFailing(); };
    beat.alarmsChanged = [this] {
        if (m_desktop)
            m_desktop->ShowNextAlarm();
    };
    m_heartbeat = std::make_unique<Heartbeat>(clock, *m_boxes, std::move(beat));
    UseProgramLook();
    m_mainWindow = std::make_unique<MainWindow>(clock, m_table, *m_boxes);
    m_tray = std::make_unique<TrayIcon>(m_mainWindow->windowIcon(), m_mainWindow->RestoreAction(),
                                        m_mainWindow->ExitAction(), m_mainWindow.get());
    m_mainWindow->ObserveTray(*m_tray);
    QObject::connect(m_tray.get(), &TrayIcon::restoreAsked, m_mainWindow.get(),
                     [window = m_mainWindow.get()] { window->Restore(); });
    QObject::connect(m_mainWindow.get(), &MainWindow::alarmCheckAsked, m_heartbeat.get(),
                     [heartbeat = m_heartbeat.get()] { heartbeat->StartAlarmCheck(); });
    m_editor =
        std::make_unique<AlarmEditor>(m_table, *m_mainWindow->alarmList, clock, *m_boxes, m_mainWindow.get());
    m_customize = std::make_unique<CustomizeDialog>(*m_boxes, *m_preferences, m_mainWindow.get());
    m_alarmWindow = std::make_unique<AlarmWindow>(m_services.player.get(), clock, *m_boxes);
    m_about = std::make_unique<AboutBox>(m_services.openUrl, m_mainWindow.get());

    m_customize->ShowLookOn(*m_alarmWindow);
    m_customize->TestSoundOn(m_services.player.get());
    m_editor->TestSoundOn(m_services.player.get(), *m_preferences,
                          [this] { return m_alarmQueue && m_alarmQueue->Current(); });
    m_alarmWindow->SetMediaPlayers(m_services.mediaPlayers.get());
    m_alarmWindow->SetSpeech(m_services.speech.get(), ChosenLanguage().toStdString());
    m_alarmWindow->TakeLookFrom(*m_preferences, *m_services.store);
    m_settings = std::make_unique<StoredSettings>(*m_services.store, *m_preferences, *m_services.startupEntry,
                                                  m_services.executablePath);

    // Fired alarms wait their turn here: the alarm window shows one at a time. The desktop hears of
    // each alarm that fires and of each that goes on screen.
    m_onScreenTap = std::make_unique<AlarmPortTap>(*m_alarmWindow, [this](const QueuedAlarm& alarm) {
        if (m_desktop)
            m_desktop->OnScreen(alarm);
    });
    m_alarmQueue = std::make_unique<AlarmQueue>(*m_onScreenTap);
    m_firedTap = std::make_unique<AlarmPortTap>(*m_alarmQueue, [this](const QueuedAlarm& alarm) {
        if (m_desktop)
            m_desktop->Fired(alarm);
    });
    m_alarmWindow->SetQueue(*m_alarmQueue);
    m_alarmWindow->SetSnoozeHandler([this](const QueuedAlarm& alarm, int minutes) {
        // The snoozed copy is an alarm of its own: the calendar gives it an id of its own.
        AlarmOptions options = alarm.options;
        options.syncId.reset();
        return SnoozeAlarm(m_table, alarm.title, alarm.message, alarm.sound, minutes, *m_services.clock,
                           options);
    });
    m_scheduler = std::make_unique<Scheduler>(m_table, *m_firedTap, clock);
    // The late limit follows the preference, loaded or chosen in Customize.
    const auto followLateLimit = [this] {
        m_scheduler->SetLateLimit(m_preferences->Integer(Preference::lateLimitMinutes));
    };
    followLateLimit();
    QObject::connect(m_preferences.get(), &Preferences::changed, m_mainWindow.get(),
                     [this, followLateLimit](Preference key) {
                         if (key == Preference::lateLimitMinutes)
                             followLateLimit();
                         if (key == Preference::headsUpMinutes)
                             m_heartbeat->PlanAgain();
                         m_heartbeat->SomethingToSave();
                     });
    // Hidden in the notification area, the check sleeps until its next work.
    m_heartbeat->ShowTimeIn({m_mainWindow.get(), m_alarmWindow.get()});
    // An outside change is read once the file has been still for a second; a file a save replaced
    // is watched for ten seconds more, for an editor that still writes through its descriptor.
    m_lifecycle = std::make_unique<Lifecycle>(m_table, *m_scheduler, clock, *m_mainWindow, *m_settings,
                                              m_services.player.get(), m_services.data, m_services.arguments,
                                              FileTiming{std::chrono::seconds(1), std::chrono::seconds(10)});
    // The alarm file is written on a worker thread, so that no save holds the windows; its end is
    // taken here, on the GUI thread.
    m_lifecycle->WriteInBackground(
        [context = m_saveContext.get(), lifecycle = m_lifecycle.get(), heartbeat = m_heartbeat.get()] {
            QMetaObject::invokeMethod(
                context,
                [lifecycle, heartbeat] {
                    heartbeat->FinishSave([lifecycle] { lifecycle->FinishBackgroundSave(); });
                },
                Qt::QueuedConnection);
        });
    m_mainWindow->Wire(*m_editor, *m_customize, *m_about, *m_alarmWindow, *m_lifecycle);
    m_mainWindow->ReadPreferencesFrom(*m_preferences);
    m_mainWindow->KeepListOrderIn(*m_preferences);
    m_editor->SetBeforeChange([lifecycle = m_lifecycle.get()] { lifecycle->BeforeAlarmChange(); });
    // A change on disk from outside is read and shown at once.
    m_alarmFileWatcher = std::make_unique<AlarmFileWatcher>(
        m_services.data.databaseFile, [lifecycle = m_lifecycle.get()] { lifecycle->AlarmFileChanged(); });
    m_lifecycle->SetWhenOutsideChangePending(
        [watcher = m_alarmFileWatcher.get()] { watcher->LookAgainSoon(); });
    // The bus's commands are answered once their change is saved, the write on the worker.
    auto busCommand = [this](const AlarmCommand& command, std::function<void(const InstanceAnswer&)> answer) {
        RunThenAnswer(std::make_shared<const PreparedCommand>(PreparedCommand{command, std::nullopt}), {},
                      std::move(answer));
    };
    m_desktop = std::make_unique<DesktopSession>(
        DesktopSession::Parts{m_table,
                              clock,
                              m_services.bus,
                              *m_alarmWindow,
                              *m_alarmQueue,
                              *m_preferences,
                              m_mainWindow.get(),
                              [this](const AlarmCommand& command) { return RunCommand(command); },
                              // The notification's Stop and Snooze are the window's own.
                              {[this] { Guarded(*m_boxes, [this] { m_alarmWindow->StopClicked(); }); },
                               [this] { Guarded(*m_boxes, [this] { m_alarmWindow->SnoozeClicked(); }); }},
                              {{},
                               [this] {
                                   if (!m_alarmQueue->Current())
                                       return false;
                                   m_alarmWindow->StopClicked();
                                   return true;
                               },
                               [this](int minutes) { return m_alarmWindow->SnoozeFor(minutes); },
                               CommandProblemWords,
                               NotCarriedOutWords,
                               BusRefusalWords,
                               busCommand,
                               [this] { return BusSyncStateNow(); },
                               [this](auto done) { BusSync(std::move(done)); }},
                              CommandListingWords(),
                              [this](const QString& tip) { m_tray->SetToolTip(tip); },
                              m_services.systemBus,
                              m_services.alarmClock,
                              [this] { CheckAlarmsAtOnce(); },
                              // Before a sleep: what is not saved yet is, and a ringing alarm goes
                              // quiet on screen; after it, the alarms are checked at once.
                              {[this] {
                                   Guarded(*m_boxes, [this] {
                                       m_alarmWindow->StopSound();
                                       if (m_lifecycle->StartupRan())
                                           m_lifecycle->Autosave();
                                   });
                               },
                               [this] { Guarded(*m_boxes, [this] { CheckAlarmsAtOnce(); }); }},
                              [this](const QString& words) {
                                  m_mainWindow->SetWakeStatus(words);
                                  m_customize->SetWakeStatus(words);
                              },
                              LatenessWords,
                              KeepsWindowsAbove(QGuiApplication::platformName().toStdString())});
    // The calendar sync, after the load; the heartbeat wakes for its rounds.
    m_sync = std::make_unique<SyncRun>(
        SyncRun::Parts{m_table, clock, *m_preferences, *m_lifecycle,
                       std::filesystem::path(m_services.data.databaseFile).concat(".sync"),
                       [this] { return m_alarmQueue->Current(); }, [this] { return m_alarmQueue->SyncIds(); },
                       [this](const std::string& syncId, std::time_t occurrence) {
                           m_alarmQueue->DropWaiting(syncId, occurrence);
                       },
                       [this] { m_alarmWindow->StoppedElsewhere(StoppedElsewhereWords()); },
                       [this](const SyncReport& report) {
                           m_boxes->ShowMessage(SyncConflictWords(report.conflicts), QMessageBox::Information,
                                                m_mainWindow.get());
                       },
                       [this] { m_heartbeat->PlanAgain(); }});
    m_alarmWindow->SetDealtWithHandler([this](const QueuedAlarm& alarm) { m_sync->DealtWith(alarm); });
    // The sync page: its password into the secret service, "Sync now", and what the rounds did.
    QObject::connect(m_customize.get(), &CustomizeDialog::syncPasswordEntered, m_sync.get(),
                     [this](const QString& password) { m_sync->StorePassword(password); });
    QObject::connect(m_customize.get(), &CustomizeDialog::syncNowRequested, m_sync.get(),
                     [this] { m_sync->RunNow(); });
    const auto showSyncState = [this] {
        m_customize->ShowSyncState(m_sync->Last(), m_sync->Running(), m_sync->PasswordStored());
    };
    QObject::connect(m_sync.get(), &SyncRun::stateChanged, m_customize.get(), showSyncState);
    showSyncState();
    QObject::connect(m_alarmWindow.get(), &AlarmWindow::alarmDealtWith, m_alarmWindow.get(), [this] {
        if (m_desktop)
            m_desktop->AlarmDealtWith();
    });
}

void Program::CheckAlarmsAtOnce()
{
    // Not before the start-up sequence has loaded and caught up the alarms.
    if (m_heartbeat->alarmTimer->isActive())
        m_heartbeat->CheckAlarms();
}

std::string Program::AnswerCommand(const std::string& line)
{
    return AnswerPrepared(PrepareCommandLine(line, m_services.clock->Now().Second()), {});
}

void Program::TakeCommand(std::string line, std::function<bool()> goAhead,
                          std::function<void(const std::string&)> answer)
{
    if (IsSyncLine(line)) {
        const std::optional<AlarmCommand> command = DecodeCommand(line);
        const std::string language = command ? command->language : std::string();
        InstanceAnswer notNow;
        if (!m_lifecycle->StartupRan())
            notNow.state = InstanceAnswer::State::Starting;
        else if (!m_lifecycle->AlarmsLoaded())
            notNow.state = InstanceAnswer::State::NotLoaded;
        else if (goAhead && !goAhead())
            notNow.state = InstanceAnswer::State::NotTakenUp;
        if (notNow.state != InstanceAnswer::State::Answered) {
            answer(EncodeReply(InLanguage(language, [&] { return InstanceReplyWords(notNow); })));
            return;
        }
        SyncThenAnswer(language, [answer](const CommandReply& reply) { answer(EncodeReply(reply)); });
        return;
    }
    const auto run = [this, goAhead = std::move(goAhead),
                      answer = std::move(answer)](PreparedCommand prepared) {
        if (!prepared.command) {
            answer(AnswerPrepared(std::move(prepared), goAhead));
            return;
        }
        auto shared = std::make_shared<const PreparedCommand>(std::move(prepared));
        RunThenAnswer(shared, goAhead, [shared, answer](const InstanceAnswer& instance) {
            // In the language of the process that asked; the change itself, and the rows the
            // windows show, were made in this one's.
            answer(EncodeReply(
                InLanguage(shared->command->language, [&] { return InstanceReplyWords(instance); })));
        });
    };
    if (!IsCalendarImportLine(line)) {
        run(PrepareCommandLine(line, m_services.clock->Now().Second()));
        return;
    }
    if (!m_reads)
        m_reads = std::make_unique<BackgroundReads>();
    m_reads->Run([line = std::move(line),
                  now = m_services.clock->Now().Second()] { return PrepareCommandLine(line, now); },
                 run);
}

namespace {

// A command's answer, sent once both the command has run and the write of its change is over.
struct AnswerAfterSave
{
    std::function<void(const InstanceAnswer&)> done;
    std::optional<InstanceAnswer> answer;
    std::function<void()> undo;
    bool saveOver = false;
    std::exception_ptr saveError;
    bool sent = false;

    void SendWhenReady()
    {
        if (!answer || !saveOver || sent)
            return;
        sent = true;
        if (saveError) {
            // Not saved: the table goes back as it was, and the command answers the failure.
            undo();
            answer->answer = NotSavedAnswer(saveError);
        }
        done(*answer);
    }
};

} // namespace

void Program::RunThenAnswer(std::shared_ptr<const PreparedCommand> prepared, std::function<bool()> goAhead,
                            std::function<void(const InstanceAnswer&)> done)
{
    // A command acts on the file as the write under way leaves it, also when the watcher has not
    // told of a change yet.
    m_lifecycle->WhenNoWrite(
        [this, prepared = std::move(prepared), goAhead = std::move(goAhead), done = std::move(done)] {
            m_lifecycle->AlarmFileChanged();
            const TableState state = !m_lifecycle->StartupRan()    ? TableState::Starting
                                     : m_lifecycle->AlarmsLoaded() ? TableState::Loaded
                                                                   : TableState::NotLoaded;
            auto pending = std::make_shared<AnswerAfterSave>();
            pending->done = [this, done](const InstanceAnswer& answer) {
                done(answer);
                if (m_desktop)
                    m_desktop->ShowNextAlarm();
            };
            bool saving = false;
            const LaterSave save = [this, pending, &saving](std::function<void()> undo) {
                pending->undo = std::move(undo);
                m_lifecycle->SaveAlarmsThen([pending](std::exception_ptr error) {
                    pending->saveOver = true;
                    pending->saveError = std::move(error);
                    pending->SendWhenReady();
                });
                saving = true;
            };
            InstanceAnswer answer =
                RunInInstance(*prepared->command, m_table, state, m_services.clock->Now().Moment(), save,
                              goAhead, prepared->calendar ? &*prepared->calendar : nullptr);
            if (!saving) {
                pending->done(answer);
                return;
            }
            pending->answer = std::move(answer);
            pending->SendWhenReady();
        });
}

std::string Program::AnswerPrepared(PreparedCommand prepared, const std::function<bool()>& goAhead)
{
    if (!prepared.command)
        return AnswerCommandLine(std::move(prepared), m_table, TableState::Loaded, 0, {}, {});
    const InstanceAnswer answer =
        RunHere(*prepared.command, goAhead, prepared.calendar ? &*prepared.calendar : nullptr);
    // In the language of the process that asked; the change itself, and the rows the windows show,
    // were made in this one's.
    return EncodeReply(InLanguage(prepared.command->language, [&] { return InstanceReplyWords(answer); }));
}

InstanceAnswer Program::RunHere(const AlarmCommand& command, const std::function<bool()>& goAhead,
                                const CalendarRead* calendar)
{
    // A command acts on the file as it is now, also when the watcher has not told of a change yet,
    // and after the write under way.
    m_lifecycle->WaitForBackgroundWrite();
    m_lifecycle->AlarmFileChanged();
    const TableState state = !m_lifecycle->StartupRan()    ? TableState::Starting
                             : m_lifecycle->AlarmsLoaded() ? TableState::Loaded
                                                           : TableState::NotLoaded;
    return RunInInstance(
        command, m_table, state, m_services.clock->Now().Moment(), [this] { m_lifecycle->SaveAlarmsNow(); },
        goAhead, calendar);
}

void Program::SyncThen(std::function<void(const std::optional<SyncReport>&, std::exception_ptr)> done)
{
    if (m_preferences->Text(Preference::syncUrl).empty()) {
        done(std::nullopt, nullptr);
        return;
    }
    m_sync->RunNow([this, done = std::move(done)](const SyncReport& report) {
        // Answered once what came down is in the file.
        const auto saved = [report, done](std::exception_ptr error) { done(report, std::move(error)); };
        try {
            m_lifecycle->SaveAlarmsThen(saved);
        } catch (...) {
            saved(std::current_exception());
        }
    });
}

void Program::SyncThenAnswer(const std::string& language, std::function<void(const CommandReply&)> answer)
{
    SyncThen([language, answer = std::move(answer)](const std::optional<SyncReport>& report,
                                                    std::exception_ptr error) {
        CommandReply reply = InLanguage(language, [&] { return SyncReplyWords(report); });
        if (error) {
            const CommandReply failed = InLanguage(language, [&] {
                return InstanceReplyWords({InstanceAnswer::State::Answered, NotSavedAnswer(error)});
            });
            reply.status = failed.status;
            reply.err += failed.err;
        }
        answer(reply);
    });
}

BusSyncState Program::BusSyncStateNow() const
{
    if (!m_sync)
        return {};
    const SyncReport* last = m_sync->Last();
    return ToBusSyncState(last, m_sync->Running(), last ? SyncOutcomeWords(*last) : QString());
}

void Program::BusSync(
    std::function<void(AlarmsBusObject::Handlers::SyncEnd, const BusSyncState&, const QString&)> done)
{
    using End = AlarmsBusObject::Handlers::SyncEnd;
    SyncThen(
        [this, done = std::move(done)](const std::optional<SyncReport>& report, std::exception_ptr error) {
            if (!report) {
                done(End::NotSetUp, {}, NoCalendarWords());
                return;
            }
            const BusSyncState state = BusSyncStateNow();
            if (error) {
                done(End::Failed, state,
                     NotCarriedOutWords({InstanceAnswer::State::Answered, NotSavedAnswer(error)}));
                return;
            }
            done(report->problem == SyncProblem::None ? End::Done : End::Failed, state,
                 SyncProblemWords(*report));
        });
}

InstanceAnswer Program::RunCommand(const AlarmCommand& command)
{
    InstanceAnswer answer = RunHere(command, {}, nullptr);
    if (m_desktop)
        m_desktop->ShowNextAlarm();
    return answer;
}

Program::~Program()
{
    m_reads.reset();
    m_boxes->CloseAll();
    m_heartbeat.reset();
    // A round under way ends with its thread; its result is not joined any more.
    m_sync.reset();
    // The wake-up goes with the program.
    m_desktop.reset();
    m_table.ShowRowsIn(nullptr);
    m_lifecycle->SetWhenOutsideChangePending({});
    m_alarmFileWatcher.reset();
    // No write posts its end any more once the worker has stopped; what it posted goes with the context.
    m_lifecycle->StopWritingInBackground();
    m_saveContext.reset();
    m_lifecycle.reset();
    m_scheduler.reset();
    m_firedTap.reset();
    m_alarmQueue.reset();
    m_onScreenTap.reset();
    m_settings.reset();
    m_about.reset();
    m_alarmWindow.reset();
    m_customize.reset();
    m_editor.reset();
    m_tray.reset();
    m_mainWindow.reset();
    m_boxes.reset();
    m_preferences.reset();
}

} // namespace belvarin
