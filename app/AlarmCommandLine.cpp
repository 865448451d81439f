#include "app/AlarmCommandLine.h"

#include "alarms/database/AlarmDatabase.h"
#include "alarms/database/FormatChange.h"
#include "alarms/database/LineEscape.h"
#include "alarms/files/AtomicFile.h"
#include "alarms/sync/SyncUrl.h"
#include "alarms/table/AlarmTable.h"
#include "app/CommandWords.h"
#include "app/Translations.h"
#include "desktop/CalendarSync.h"
#include "desktop/SecretStore.h"
#include "platform/CommandProtocol.h"
#include "platform/SingleInstance.h"
#include "settings/Preferences.h"
#include "settings/QSettingsStore.h"
#include "settings/Settings.h"
#include "timekeeping/Clock.h"
#include "ui/ErrorWords.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <memory>
#include <stdexcept>

namespace belvarin {

namespace {

// A damaged file is dealt with as the program deals with it (kept aside, emptied); the command
// then changes nothing and says why.
class CommandLineHost : public DatabaseHost
{
public:
    void ShowDatabaseError(const Problem& damaged) override { message = ProblemWords(damaged).toStdString(); }
    void EndAfterDamagedDatabase(bool) override {}
    std::string message;
};

// Loads the alarm file as the program's start-up reads it: with the formats it was written with
// (`written`, as the preferences remember them).
// The reply when it cannot be read.
std::optional<CommandReply> LoadAsAtStartUp(AlarmTable& table, const DataLocation& data,
                                            const TextFormats& written, const TextFormats& current)
{
    CommandLineHost host;
    try {
        if (LoadAlarmDatabase(table, data, nullptr, host) != LoadResult::Loaded)
            return CommandReply{kCommandFailed, {}, CommandErrorLine(QString::fromStdString(host.message))};
        const bool known = !written.shortDate.empty() && !written.longTime.empty();
        RewriteInCurrentFormats(table, known ? written : current);
    } catch (const std::exception& e) {
        return CommandReply{kCommandFailed, {}, CommandErrorLine(CaughtErrorWords(e))};
    }
    return std::nullopt;
}

} // namespace

CommandReply RunAlarmCommandHere(const AlarmCommand& command, const DataLocation& data, SettingsStore& store,
                                 const TextFormats& current, LocalMoment now)
{
    AlarmTable table(current);
    const TextFormats written = StoredAlarmFileFormats(store);
    if (std::optional<CommandReply> failed = LoadAsAtStartUp(table, data, written, current))
        return *failed;
    bool saved = false;
    CommandReply reply = CommandReplyWords(RunAlarmCommand(
        table, command, now,
        [&] {
            SaveAlarmDatabase(table, data);
            saved = true;
        },
        CommandListingWords()));
    // The file is now in the current formats, and the preferences must say so, as after the
    // program's own saves.
    if (saved && !(written == current)) {
        try {
            StoreAlarmFileFormats(store, current);
        } catch (const std::exception& e) {
            reply.err += QCoreApplication::translate("AlarmCommandLine",
                                                     "belvarin: the change is saved, but the preferences "
                                                     "could not note the file's new date and time formats: ")
                             .toStdString() +
                         CaughtErrorWords(e).toStdString() + "\n";
        }
    }
    return reply;
}

CommandReply RunSyncHere(const DataLocation& data, SettingsStore& store, const TextFormats& current)
{
    Preferences preferences;
    try {
        LoadSettings(store, preferences);
    } catch (const std::exception&) {
        // What could be read was; a sync needs only its own three values.
    }
    const std::string url = preferences.Text(Preference::syncUrl);
    if (url.empty())
        return SyncReplyWords(std::nullopt);
    if (!SyncUrlAllowed(url)) {
        SyncReport refused;
        refused.problem = SyncProblem::NotAllowed;
        return SyncReplyWords(refused);
    }
    AlarmTable table(current);
    const TextFormats written = StoredAlarmFileFormats(store);
    if (std::optional<CommandReply> failed = LoadAsAtStartUp(table, data, written, current))
        return *failed;

    SyncAccount account{url, preferences.Text(Preference::syncUser), {}};
    QEventLoop loop;
    if (!account.user.empty()) {
        SecretStore secrets;
        bool read = false;
        secrets.Read(account.collectionUrl, account.user,
                     [&](SecretStore::Outcome, const std::string& password) {
                         account.password = password;
                         read = true;
                         loop.quit();
                     });
        QTimer::singleShot(std::chrono::seconds(30), &loop, &QEventLoop::quit);
        if (!read)
            loop.exec();
    }
    CalendarSync sync(std::filesystem::path(data.databaseFile).concat(".sync"));
    std::shared_ptr<const SyncResult> result;
    QObject::connect(&sync, &CalendarSync::Finished, &loop, [&](const std::shared_ptr<const SyncResult>& r) {
        result = r;
        loop.quit();
    });
    sync.Start(account, table);
    if (!result)
        loop.exec();
    // Nothing here changed the table during the round: the server's version is the one to keep.
    if (result->changed) {
        table = result->theirs;
        try {
            SaveAlarmDatabase(table, data);
            if (!(written == current))
                StoreAlarmFileFormats(store, current);
        } catch (const std::exception& e) {
            CommandReply failed = SyncReplyWords(result->report);
            return {kCommandFailed, failed.out, failed.err + CommandErrorLine(CaughtErrorWords(e))};
        }
    }
    return SyncReplyWords(result->report);
}

namespace {

CommandReply RunHere(const AlarmCommand& command, const DataLocation& data, const TextFormats& formats)
{
    QSettingsStore store;
    if (command.kind == AlarmCommand::Kind::Sync)
        return RunSyncHere(data, store, formats);
    return RunAlarmCommandHere(command, data, store, formats, SystemClock().Now().Moment());
}

CommandReply Deliver(const AlarmCommand& command, const QString& instanceKey, const DataLocation& data,
                     const TextFormats& formats, const CommandWaits& waits)
{
    // The running program takes the command up to then; if it has not, the command is surely not
    // carried out.
    const auto deadline = std::chrono::steady_clock::now() + waits.answer;
    const std::string line = EncodeCommand(command, deadline);
    const QDeadlineTimer turnDeadline(waits.turn);
    bool instanceRuns = false;
    while (true) {
        SingleInstance instance(instanceKey);
        if (instance.TryLock())
            return RunHere(command, data, formats);
        const auto answer = instance.SendCommand(line, deadline);
        if (answer.delivery == SingleInstance::Delivery::NoAnswer)
            break;
        if (answer.delivery == SingleInstance::Delivery::Lost)
            return {kCommandFailed,
                    {},
                    QCoreApplication::translate("AlarmCommandLine",
                                                "belvarin: Belvarin ended while it carried out the command; "
                                                "--list shows whether it was done.\n")
                        .toStdString()};
        if (answer.delivery == SingleInstance::Delivery::Answered) {
            instanceRuns = true;
            const auto reply = DecodeReply(answer.line);
            if (!reply)
                return {kCommandFailed,
                        {},
                        QCoreApplication::translate(
                            "AlarmCommandLine",
                            "belvarin: the running Belvarin gave an answer that is not understood.\n")
                            .toStdString()};
            if (reply->status != kAskAgain)
                return *reply;
        }
        // The lock's holder does not listen (an instance starting or ending, or another command
        // changing the file), or its start-up has not loaded the table yet: a matter of moments. A
        // holder that never listens is another command, which may take a while over a large file.
        if (instanceRuns ? std::chrono::steady_clock::now() > deadline : turnDeadline.hasExpired())
            break;
        QThread::msleep(20);
    }
    if (!instanceRuns && turnDeadline.hasExpired())
        return {kCommandFailed,
                {},
                QCoreApplication::translate("AlarmCommandLine",
                                            "belvarin: another Belvarin command is using the alarm file.\n")
                    .toStdString()};
    return {kCommandFailed,
            {},
            QCoreApplication::translate("AlarmCommandLine",
                                        "belvarin: Belvarin is running, but did not answer.\n")
                .toStdString()};
}

// --import-ics: the file is read here, where its path means what the user meant, and its content
// goes to whoever runs the command. Empty when it was read, else what went wrong.
std::string ReadCalendarFile(AlarmCommand& command)
{
    const std::string& path = command.calendarFile;
    std::ifstream file;
    if (path != "-") {
        file.open(path, std::ios::binary);
        if (!file)
            //: %1 is a file, %2 the system's reason.
            return QCoreApplication::translate("AlarmCommandLine", "belvarin: cannot read '%1': %2\n")
                .arg(QString::fromLocal8Bit(path), QString::fromLocal8Bit(std::strerror(errno)))
                .toStdString();
    }
    std::istream& in = path == "-" ? std::cin : file;
    std::string text;
    char buffer[1 << 16];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        text.append(buffer, std::size_t(in.gcount()));
        if (text.size() > kLongestCalendarFile)
            //: %2 is a number of megabytes.
            return QCoreApplication::translate("AlarmCommandLine",
                                               "belvarin: '%1' is larger than %2 MB, more than a calendar "
                                               "of alarms holds\n")
                .arg(QString::fromLocal8Bit(path))
                .arg(kLongestCalendarFile >> 20)
                .toStdString();
    }
    if (in.bad())
        return QCoreApplication::translate("AlarmCommandLine", "belvarin: cannot read '%1'\n")
            .arg(QString::fromLocal8Bit(path))
            .toStdString();
    command.calendarText = std::move(text);
    return {};
}

// --export-ics: the calendar the command made goes to the file, or to standard output for "-".
CommandReply WriteCalendarFile(const AlarmCommand& command, CommandReply reply)
{
    if (command.calendarFile == "-")
        return reply;
    try {
        WriteFileAtomically(command.calendarFile, reply.out);
    } catch (const std::exception& e) {
        return {kCommandFailed, {}, reply.err + CommandErrorLine(CaughtErrorWords(e))};
    }
    std::size_t events = 0;
    for (std::size_t at = 0; (at = reply.out.find("\nBEGIN:VEVENT\r\n", at)) != std::string::npos; ++at)
        ++events;
    const QString file = QString::fromStdString(command.calendarFile);
    const QString said = events == 1
                             ? QCoreApplication::translate("AlarmCommandLine", "Exported 1 alarm to %1.\n")
                             : QCoreApplication::translate("AlarmCommandLine", "Exported %n alarms to %1.\n",
                                                           nullptr, int(events));
    reply.out = said.arg(file).toStdString();
    return reply;
}

} // namespace

namespace {

int RunOneCommand(AlarmCommand command, const QString& instanceKey, const DataLocation& data,
                  const TextFormats& formats, const CommandWaits& waits)
{
    if (command.kind == AlarmCommand::Kind::ImportIcs)
        if (const std::string problem = ReadCalendarFile(command); !problem.empty()) {
            std::fputs(problem.c_str(), stderr);
            return kCommandUsage;
        }
    CommandReply reply = Deliver(command, instanceKey, data, formats, waits);
    if (command.kind == AlarmCommand::Kind::ExportIcs && reply.status == kCommandDone)
        reply = WriteCalendarFile(command, std::move(reply));
    // Written by length: no byte of a field ends the output early.
    std::fwrite(reply.out.data(), 1, reply.out.size(), stdout);
    std::fflush(stdout);
    std::fwrite(reply.err.data(), 1, reply.err.size(), stderr);
    std::fflush(stderr);
    return reply.status;
}

} // namespace

int ImportStatusOfFiles(const std::vector<int>& statuses)
{
    if (statuses.empty())
        return kCommandDone;
    const auto any = [&](int status) {
        return std::find(statuses.begin(), statuses.end(), status) != statuses.end();
    };
    if (any(kCommandFailed))
        return kCommandFailed;
    if (std::all_of(statuses.begin(), statuses.end(), [](int s) { return s == kCommandUsage; }))
        return kCommandUsage;
    if (any(kCommandUsage) || any(kCommandSomeRefused))
        return kCommandSomeRefused;
    return kCommandDone;
}

int RunAlarmCommandLine(const AlarmCommand& given, const QString& instanceKey, const DataLocation& data,
                        const TextFormats& formats, const CommandWaits& waits)
{
    if (given.moreCalendarFiles.empty())
        return RunOneCommand(given, instanceKey, data, formats, waits);
    // Each file is a command of its own, its report under its name.
    std::vector<std::string> files{given.calendarFile};
    files.insert(files.end(), given.moreCalendarFiles.begin(), given.moreCalendarFiles.end());
    std::vector<int> statuses;
    for (const std::string& file : files) {
        AlarmCommand command = given;
        command.moreCalendarFiles.clear();
        command.calendarFile = file;
        const std::string heading = ControlsEscaped(file) + ":\n";
        std::fwrite(heading.data(), 1, heading.size(), stdout);
        std::fflush(stdout);
        statuses.push_back(RunOneCommand(std::move(command), instanceKey, data, formats, waits));
    }
    return ImportStatusOfFiles(statuses);
}

PreparedCommand PrepareCommandLine(const std::string& line, WallSecond now)
{
    PreparedCommand prepared;
    prepared.command = DecodeCommand(line);
    if (prepared.command && prepared.command->kind == AlarmCommand::Kind::ImportIcs) {
        prepared.calendar = ReadCalendar(prepared.command->calendarText, now);
        prepared.command->calendarText.clear();
    }
    return prepared;
}

bool IsCalendarImportLine(const std::string& line)
{
    return line.starts_with(std::string(kCommandPrefix) + "kind=import-ics\t");
}

bool IsSyncLine(const std::string& line)
{
    return line.starts_with(std::string(kCommandPrefix) + "kind=sync\t");
}

InstanceAnswer RunInInstance(const AlarmCommand& command, AlarmTable& table, TableState state,
                             LocalMoment now, const std::function<void()>& save,
                             const std::function<bool()>& goAhead, const CalendarRead* calendar)
{
    return RunInInstance(command, table, state, now,
                         LaterSave([&save](const std::function<void()>&) { save(); }), goAhead, calendar);
}

InstanceAnswer RunInInstance(const AlarmCommand& command, AlarmTable& table, TableState state,
                             LocalMoment now, const LaterSave& save, const std::function<bool()>& goAhead,
                             const CalendarRead* calendar)
{
    if (state == TableState::Starting)
        return {InstanceAnswer::State::Starting, {}};
    if (state == TableState::NotLoaded)
        return {InstanceAnswer::State::NotLoaded, {}};
    if (goAhead && !goAhead())
        return {InstanceAnswer::State::NotTakenUp, {}};
    return {InstanceAnswer::State::Answered,
            RunAlarmCommand(table, command, now, save, CommandListingWords(command.language), calendar)};
}

std::string AnswerCommandLine(PreparedCommand prepared, AlarmTable& table, TableState state, WallSecond now,
                              const std::function<void()>& save, const std::function<bool()>& goAhead)
{
    if (!prepared.command)
        return EncodeReply(
            {kCommandUsage,
             {},
             QCoreApplication::translate("AlarmCommandLine",
                                         "belvarin: the running Belvarin does not know this command.\n")
                 .toStdString()});
    const InstanceAnswer answer = RunInInstance(*prepared.command, table, state, now, save, goAhead,
                                                prepared.calendar ? &*prepared.calendar : nullptr);
    // In the language of who asked; the change itself was made in this process's.
    return EncodeReply(InLanguage(prepared.command->language, [&] { return InstanceReplyWords(answer); }));
}

std::string AnswerCommandLine(const std::string& line, AlarmTable& table, TableState state, WallSecond now,
                              const std::function<void()>& save)
{
    return AnswerCommandLine(PrepareCommandLine(line, now), table, state, now, save, {});
}

} // namespace belvarin
