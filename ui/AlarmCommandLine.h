#pragma once

#include "alarms/AlarmCommand.h"
#include "alarms/DataLocation.h"

#include <QString>

#include <functional>
#include <string>

namespace belvarin {

class AlarmTable;

// Runs a command-line command for the alarms, prints its answer (standard output, standard error)
// and returns the exit status. When Belvarin runs, the running instance does the work and its list
// shows the change at once; when none runs, this process takes the single-instance lock (so that
// none starts meanwhile), loads the alarm file from `data`, runs the command and saves
// with the same atomic save. Either way RunAlarmCommand makes the change.
int RunAlarmCommandLine(const AlarmCommand& command, const QString& instanceKey, const DataLocation& data);

// The running instance's side: one protocol line in, the reply line out. `loaded`: the start-up
// has loaded the table, so it may be listed and changed.
std::string AnswerCommandLine(const std::string& line, AlarmTable& table, bool loaded, WallSecond now,
                              const std::function<void()>& save);

} // namespace belvarin
