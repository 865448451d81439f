#pragma once

#include "alarms/AlarmTable.h"
#include "ui/Services.h"

#include <memory>
#include <string>

namespace belvarin {

class AlarmQueue;
class Lifecycle;
class QtLiveSettings;
class Scheduler;
class SettingsPort;
class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TForm5;

// The one place that wires the program. It creates, in this order: the services it is given, the
// alarm table, the windows Form1, Form2, Form3, Form5, Form4 (each handed the references it needs),
// the live settings holders over the Customize dialog and the alarm window, then the queue of fired
// alarms in front of the alarm window, the scheduler and the start-up/close lifecycle, which are
// handed to the main window last. The global Form1..Form5
// pointers are set here and nowhere else. Everything is destroyed in the reverse order.
//
// Where new features go: logic that changes alarms (snooze, a command-line add) is a function in
// alarms/ or timekeeping/ over the AlarmTable, like StoreAlarmInput; this object hands it the table
// and the clock, and the list follows the table by itself.
class Program
{
public:
    explicit Program(Services services);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    TForm1& MainWindow() { return *m_form1; }

    // A command-line command from another process, as the single-instance channel hands it over:
    // run on the table, saved at once, answered with the reply line.
    std::string AnswerCommand(const std::string& line);

private:
    Services m_services;
    AlarmTable m_table;
    std::unique_ptr<TForm1> m_form1;
    std::unique_ptr<TForm2> m_form2;
    std::unique_ptr<TForm3> m_form3;
    std::unique_ptr<TForm5> m_form5;
    std::unique_ptr<TForm4> m_form4;
    std::unique_ptr<QtLiveSettings> m_holders;
    std::unique_ptr<SettingsPort> m_settings;
    std::unique_ptr<AlarmQueue> m_alarmQueue;
    std::unique_ptr<Scheduler> m_scheduler;
    std::unique_ptr<Lifecycle> m_lifecycle;
};

} // namespace belvarin
