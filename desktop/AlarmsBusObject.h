#pragma once

#include "alarms/commands/AlarmCommand.h"
#include "alarms/sync/SyncReport.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariantMap>

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace belvarin {

// One alarm in the typed answers, the structure (ssssssbb) in this order: key, title, message,
// moment, repeat, label, sound, enabled (ListedAlarm's fields). A structure with an empty key is no
// alarm.
struct BusAlarm
{
    QString key;
    QString title;
    QString message;
    QString moment;
    QString repeat;
    QString label;
    bool sound = false;
    bool enabled = false;

    bool operator==(const BusAlarm&) const = default;
};
using BusAlarms = QList<BusAlarm>;
BusAlarm ToBusAlarm(const ListedAlarm& alarm);
QDBusArgument& operator<<(QDBusArgument& argument, const BusAlarm& alarm);
const QDBusArgument& operator>>(const QDBusArgument& argument, BusAlarm& alarm);

// The calendar sync's state, the structure (xssbiiiiii): the last round's end (seconds since the
// epoch, 0: none yet), its outcome's name ("" none yet, "done", or the problem's, SyncOutcomeName),
// its words, whether a round runs, then the report's counts.
struct BusSyncState
{
    qint64 finishedAt = 0;
    QString outcome;
    QString words;
    bool running = false;
    int sentUp = 0, removedUp = 0, cameDown = 0, removedDown = 0, conflicts = 0, waiting = 0;

    bool operator==(const BusSyncState&) const = default;
};
// last: the last round's report (none yet: nullptr); words: its outcome in the user's words.
BusSyncState ToBusSyncState(const SyncReport* last, bool running, const QString& words);
QString SyncOutcomeName(SyncProblem problem);
QDBusArgument& operator<<(QDBusArgument& argument, const BusSyncState& state);
const QDBusArgument& operator>>(const QDBusArgument& argument, BusSyncState& state);

// The alarms on the session bus (the interface of resources/linux/alarms-interface.xml.in): a thin
// face over the command runner the command line uses, beside the single-instance socket. The
// interface's methods and its property are those of an adaptor generated from the interface file,
// in front of which this object stands as a gate: it answers only callers of the user's own uid,
// whoever else the bus lets in.
class AlarmsBusObject : public QDBusVirtualObject, protected QDBusContext
{
    Q_OBJECT
    Q_PROPERTY(QString NextAlarm READ NextAlarmLine)
public:
    // The interface's own refusals.
    enum class Refusal
    {
        SnoozeLength,    // a snooze lasts from 1 to 1440 minutes
        NothingOnScreen, // StopRinging with no alarm on screen
        NoSnooze         // Snooze with no alarm on screen, or its copy refused
    };
    struct Handlers
    {
        // Runs a command as the command line's would run in this instance, saved as it saves.
        std::function<InstanceAnswer(const AlarmCommand&)> run;
        // The alarm on screen: "Stop alarm", Snooze for so many minutes. False when none is on screen.
        std::function<bool()> stopRinging;
        std::function<bool(int minutes)> snooze;
        // The words of the refusals a user reads, in the user's language. The protocol's own errors
        // (an unknown method or property, wrong arguments) are for the caller's developer, in English.
        std::function<QString(const CommandProblem&)> problemWords;
        // Why a command was not carried out: refused, not saved, or not run.
        std::function<QString(const InstanceAnswer&)> notCarriedOutWords;
        std::function<QString(Refusal)> refusalWords;
        // When set, used instead of run: the command runs, and `answer` is called once its change
        // is saved (perhaps later, once a write on another thread is over).
        std::function<void(const AlarmCommand&, std::function<void(const InstanceAnswer&)> answer)> runThen;
        // The calendar sync: its state now, and a round whose end `done` hears (none: no calendar is
        // set up; else the state after it, failed or not, and the failure's words).
        enum class SyncEnd
        {
            Done,
            NotSetUp,
            Failed
        };
        std::function<BusSyncState()> syncState;
        std::function<void(
            std::function<void(SyncEnd end, const BusSyncState& state, const QString& words)> done)>
            sync;
    };
    explicit AlarmsBusObject(Handlers handlers, QObject* parent = nullptr);
    ~AlarmsBusObject() override;

    // Offers the object and takes the service name; false (and nothing offered) without a bus, or
    // when another program holds the name.
    bool Register(QDBusConnection bus);
    bool Registered() const { return m_registered; }

    // The NextAlarm property, its line of the list; a change is signalled. GetNextAlarm answers
    // `alarm`.
    void SetNextAlarm(const QString& line, const std::optional<ListedAlarm>& alarm = std::nullopt);
    // The AlarmFired signal; many at once go out a hundred per pass of the loop, so that the user's
    // clicks are answered meanwhile.
    void AlarmFired(const std::string& title, const std::string& message);

    QString NextAlarmLine() const { return m_nextAlarm; }

    // The interface's methods, as the generated adaptor calls them. Those that run a command answer
    // once it has run; what they return here is not sent. The typed ones answer structures and
    // errors named by kind; the text ones are the first release's, kept for one more.
    BusAlarms ListAlarms();
    BusAlarm GetNextAlarm();
    QString AddAlarm(const QString& title, const QString& text, const QString& when, const QString& repeat,
                     const QVariantMap& options);
    BusAlarm RemoveAlarm(const QString& key);
    BusAlarm SkipOccurrence(const QString& key);
    void StopAlarm();
    void SnoozeAlarm(uint minutes);
    BusSyncState GetSyncState();
    BusSyncState Sync();

    int Add(const QString& title, const QString& text, const QString& when, const QString& repeat, bool sound,
            QString& line);
    QString List();
    void Delete(int row);
    void Skip(int row);
    QString DeleteAlarm(const QString& key, QString& alarmTitle);
    QString SkipAlarm(const QString& key, QString& alarmTitle);
    void StopRinging();
    void Snooze(uint minutes);

    QString introspect(const QString& path) const override;
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;

private:
    // The answers of the text methods, or of the typed ones.
    enum class Answers
    {
        Text,
        Typed,
        Key // typed errors, and the alarm's key for an answer
    };
    void RunOnRow(AlarmCommand::Kind kind, int row);
    void RunOnKey(AlarmCommand::Kind kind, const QString& key, Answers answers = Answers::Text);
    void Run(const AlarmCommand& command, Answers answers = Answers::Text);
    void Answer(const QDBusMessage& message, const AlarmCommand& command, Answers answers);
    void AnswerWith(const QDBusMessage& message, const AlarmCommand& command, Answers answers,
                    const InstanceAnswer& reply);
    void AnswerTyped(const QDBusMessage& message, const AlarmCommand& command, const InstanceAnswer& reply,
                     Answers answers);
    QString TypedProblemWords(const CommandProblem& problem) const;
    bool FromOwnUser(const QDBusMessage& message) const;
    void Reply(const QDBusMessage& reply);
    void SendFired();

    Handlers m_handlers;
    QDBusConnection m_bus;
    bool m_registered = false;
    QString m_nextAlarm;
    BusAlarm m_nextAlarmTyped;
    std::deque<std::pair<std::string, std::string>> m_fired;
};

} // namespace belvarin

Q_DECLARE_METATYPE(belvarin::BusAlarm)
Q_DECLARE_METATYPE(belvarin::BusSyncState)
