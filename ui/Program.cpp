#include "ui/Program.h"

#include "settings/Settings.h"
#include "timekeeping/AlarmQueue.h"
#include "timekeeping/Clock.h"
#include "timekeeping/Lifecycle.h"
#include "timekeeping/Scheduler.h"
#include "timekeeping/Snooze.h"
#include "ui/AlarmCommandLine.h"
#include "ui/Forms.h"
#include "ui/MessageBox.h"
#include "ui/QtLiveSettings.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"
#include "ui/Unit5.h"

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
    m_form1 = std::make_unique<TForm1>(clock, m_table);
    Form1 = m_form1.get();
    m_form2 = std::make_unique<TForm2>(m_table, *m_form1->ListView, clock, m_form1.get());
    Form2 = m_form2.get();
    m_form3 = std::make_unique<TForm3>(m_form1.get());
    Form3 = m_form3.get();
    m_form5 = std::make_unique<TForm5>(m_services.player.get(), clock);
    Form5 = m_form5.get();
    m_form4 = std::make_unique<TForm4>(m_services.openUrl, m_form1.get());
    Form4 = m_form4.get();

    m_holders = std::make_unique<QtLiveSettings>(*m_form3, *m_form5);
    m_form3->ShowLookOn(*m_form5);
    m_form5->TakeLookFrom(*m_holders, *m_services.store);
    m_settings = std::make_unique<StoredSettings>(*m_services.store, *m_holders, *m_services.startupEntry,
                                                  m_services.executablePath);

    // Fired alarms wait their turn here: the alarm window shows one at a time.
    m_alarmQueue = std::make_unique<AlarmQueue>(*m_form5);
    m_form5->SetQueue(*m_alarmQueue);
    m_form5->SetSnoozeHandler(
        [this](const std::string& title, const std::string& message, bool sound, int minutes) {
            return SnoozeAlarm(m_table, title, message, sound, minutes, *m_services.clock);
        });
    m_scheduler = std::make_unique<Scheduler>(m_table, *m_alarmQueue, clock);
    m_lifecycle = std::make_unique<Lifecycle>(m_table, *m_scheduler, clock, *m_form1, *m_settings,
                                              m_services.player.get(), m_services.data, m_services.arguments);
    m_form1->Wire(*m_form2, *m_form3, *m_form4, *m_form5, *m_scheduler, *m_lifecycle);
    m_form2->SetBeforeChange([lifecycle = m_lifecycle.get()] { lifecycle->BeforeAlarmChange(); });
}

std::string Program::AnswerCommand(const std::string& line)
{
    const TableState state = m_lifecycle->StartupDone == 0 ? TableState::Starting
                             : m_lifecycle->AlarmsLoaded() ? TableState::Loaded
                                                           : TableState::NotLoaded;
    return AnswerCommandLine(line, m_table, state, m_services.clock->Now().Second(),
                             [this] { m_lifecycle->SaveAlarmsNow(); });
}

Program::~Program()
{
    CloseMessageBoxes();
    m_table.ShowRowsIn(nullptr);
    Form4 = nullptr;
    Form5 = nullptr;
    Form3 = nullptr;
    Form2 = nullptr;
    Form1 = nullptr;
    m_lifecycle.reset();
    m_scheduler.reset();
    m_alarmQueue.reset();
    m_settings.reset();
    m_holders.reset();
    m_form4.reset();
    m_form5.reset();
    m_form3.reset();
    m_form2.reset();
    m_form1.reset();
}

} // namespace belvarin
