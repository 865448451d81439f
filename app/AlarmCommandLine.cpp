#include "app/AlarmCommandLine.h"

#include "alarms/AlarmDatabase.h"
#include "alarms/AlarmTable.h"
#include "platform/CommandProtocol.h"
#include "platform/SingleInstance.h"
#include "timekeeping/Clock.h"

#include <QDeadlineTimer>
#include <QThread>

#include <cstdio>

namespace belvarin {

namespace {

// Long enough for a running instance busy with a dialog's loop or a large save.
constexpr int kAnswerTimeoutMs = 10000;
// Another command holding the lock is waited for longer: it loads and saves the whole file.
constexpr int kTurnTimeoutMs = 30000;
// The answer of an instance whose start-up has not loaded the table yet: ask again.
constexpr int kAskAgain = -1;

// A damaged file is dealt with as the program deals with it (kept aside, emptied); the command
// then changes nothing and says why.
class CommandLineHost : public DatabaseHost
{
public:
    void ShowDatabaseError(const std::string& text) override { message = text; }
    void EndAfterDamagedDatabase(bool) override {}
    std::string message;
};

CommandReply RunHere(const AlarmCommand& command, const DataLocation& data)
{
    AlarmTable table;
    CommandLineHost host;
    try {
        if (LoadAlarmDatabase(table, data, nullptr, host) != LoadResult::Loaded)
            return {kCommandFailed, {}, "belvarin: " + host.message + "\n"};
    } catch (const std::exception& e) {
        return {kCommandFailed, {}, std::string("belvarin: ") + e.what() + "\n"};
    }
    return RunAlarmCommand(table, command, SystemClock().Now().Second(),
                           [&] { SaveAlarmDatabase(table, data); });
}

CommandReply Deliver(const AlarmCommand& command, const QString& instanceKey, const DataLocation& data)
{
    const std::string line = EncodeCommand(command);
    const QDeadlineTimer instanceDeadline(kAnswerTimeoutMs);
    const QDeadlineTimer turnDeadline(kTurnTimeoutMs);
    bool instanceRuns = false;
    while (true) {
        SingleInstance instance(instanceKey);
        if (instance.TryLock())
            return RunHere(command, data);
        const auto answer =
            instance.SendCommand(line, int(std::max<qint64>(1, instanceDeadline.remainingTime())));
        if (answer.delivery == SingleInstance::Delivery::NoAnswer)
            break;
        if (answer.delivery == SingleInstance::Delivery::Answered) {
            instanceRuns = true;
            const auto reply = DecodeReply(answer.line);
            if (!reply)
                return {kCommandFailed,
                        {},
                        "belvarin: the running Belvarin gave an answer that is not understood.\n"};
            if (reply->status != kAskAgain)
                return *reply;
        }
        // The lock's holder does not listen (an instance starting or ending, or another command
        // changing the file), or its start-up has not loaded the table yet: a matter of moments. A
        // holder that never listens is another command, which may take a while over a large file.
        if (instanceRuns ? instanceDeadline.hasExpired() : turnDeadline.hasExpired())
            break;
        QThread::msleep(20);
    }
    if (!instanceRuns && turnDeadline.hasExpired())
        return {kCommandFailed, {}, "belvarin: another Belvarin command is using the alarm file.\n"};
    return {kCommandFailed, {}, "belvarin: Belvarin is running, but did not answer.\n"};
}

} // namespace

int RunAlarmCommandLine(const AlarmCommand& command, const QString& instanceKey, const DataLocation& data)
{
    const CommandReply reply = Deliver(command, instanceKey, data);
    std::fputs(reply.out.c_str(), stdout);
    std::fflush(stdout);
    std::fputs(reply.err.c_str(), stderr);
    std::fflush(stderr);
    return reply.status;
}

std::string AnswerCommandLine(const std::string& line, AlarmTable& table, TableState state, WallSecond now,
                              const std::function<void()>& save)
{
    const auto command = DecodeCommand(line);
    if (!command)
        return EncodeReply(
            {kCommandUsage, {}, "belvarin: the running Belvarin does not know this command.\n"});
    if (state == TableState::Starting)
        return EncodeReply({kAskAgain, {}, {}});
    if (state == TableState::NotLoaded)
        return EncodeReply(
            {kCommandFailed,
             {},
             "belvarin: the running Belvarin has not loaded its alarms, so it neither lists nor "
             "changes them.\n"});
    return EncodeReply(RunAlarmCommand(table, *command, now, save));
}

} // namespace belvarin
