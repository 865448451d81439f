#include "desktop/AlarmsBusObject.h"

#include "alarms/commands/CommandArguments.h"
#include "desktop/AlarmsAdaptor.h"
#include "desktop/AlarmsInterfaceXml.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMetaType>
#include <QDBusReply>
#include <QPointer>
#include <QTimer>
#include <QVariantMap>

#include <algorithm>
#include <chrono>
#include <limits>
#include <unistd.h>

namespace belvarin {

using namespace std::chrono_literals;

namespace {

const QString kNextAlarm = QStringLiteral("NextAlarm");

// An add as both forms of the method take it: the repeat and what else come from each.
AlarmCommand AddCommand(const QString& title, const QString& text, const QString& when)
{
    AlarmCommand command;
    command.kind = AlarmCommand::Kind::Add;
    command.title = title.toStdString();
    command.message = text.toStdString();
    SetWhen(command, when.toStdString());
    return command;
}

QString Interface()
{
    return QString::fromLatin1(kAlarmsInterface);
}

QString ErrorName(const char* which)
{
    return QString::fromLatin1(kAlarmsService) + QStringLiteral(".Error.") + QLatin1String(which);
}

QString Utf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The typed methods' errors, by kind.
const char kNoSuchAlarm[] = "NoSuchAlarm";
const char kNothingRinging[] = "NothingRinging";
const char kInvalidArgument[] = "InvalidArgument";
const char kSaveFailed[] = "SaveFailed";
const char kNotCarriedOut[] = "NotCarriedOut";

const char* TypedErrorKind(const InstanceAnswer& reply)
{
    if (reply.state != InstanceAnswer::State::Answered)
        return kNotCarriedOut;
    using Code = CommandProblem::Code;
    switch (reply.answer.problem.code) {
    case Code::None:
        return reply.answer.saveError ? kSaveFailed : kNotCarriedOut;
    case Code::NoAlarmWithKey:
    case Code::RowBelowOne:
    case Code::RowPastList:
        return kNoSuchAlarm;
    default:
        return kInvalidArgument;
    }
}

} // namespace

BusAlarm ToBusAlarm(const ListedAlarm& a)
{
    return {Utf8(a.key),    Utf8(a.title), Utf8(a.message), Utf8(a.moment),
            Utf8(a.repeat), Utf8(a.label), a.sound,         a.enabled};
}

QDBusArgument& operator<<(QDBusArgument& argument, const BusAlarm& a)
{
    argument.beginStructure();
    argument << a.key << a.title << a.message << a.moment << a.repeat << a.label << a.sound << a.enabled;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, BusAlarm& a)
{
    argument.beginStructure();
    argument >> a.key >> a.title >> a.message >> a.moment >> a.repeat >> a.label >> a.sound >> a.enabled;
    argument.endStructure();
    return argument;
}

QString SyncOutcomeName(SyncProblem problem)
{
    switch (problem) {
    case SyncProblem::None:
        return QStringLiteral("done");
    case SyncProblem::NotAllowed:
        return QStringLiteral("not-allowed");
    case SyncProblem::Offline:
        return QStringLiteral("offline");
    case SyncProblem::TimedOut:
        return QStringLiteral("timed-out");
    case SyncProblem::CertificateRefused:
        return QStringLiteral("certificate-refused");
    case SyncProblem::LoginRefused:
        return QStringLiteral("login-refused");
    case SyncProblem::NotACalendar:
        return QStringLiteral("not-a-calendar");
    case SyncProblem::ServerError:
        return QStringLiteral("server-error");
    case SyncProblem::BadAnswer:
        return QStringLiteral("bad-answer");
    case SyncProblem::StateUnwritable:
        return QStringLiteral("state-unwritable");
    }
    return {};
}

BusSyncState ToBusSyncState(const SyncReport* last, bool running, const QString& words)
{
    BusSyncState state;
    state.running = running;
    if (!last)
        return state;
    state.finishedAt =
        std::chrono::duration_cast<std::chrono::seconds>(last->finishedAt.time_since_epoch()).count();
    state.outcome = SyncOutcomeName(last->problem);
    state.words = words;
    state.sentUp = last->sentUp;
    state.removedUp = last->removedUp;
    state.cameDown = last->cameDown;
    state.removedDown = last->removedDown;
    state.conflicts = last->conflicts;
    state.waiting = last->waiting;
    return state;
}

QDBusArgument& operator<<(QDBusArgument& argument, const BusSyncState& s)
{
    argument.beginStructure();
    argument << s.finishedAt << s.outcome << s.words << s.running << s.sentUp << s.removedUp << s.cameDown
             << s.removedDown << s.conflicts << s.waiting;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, BusSyncState& s)
{
    argument.beginStructure();
    argument >> s.finishedAt >> s.outcome >> s.words >> s.running >> s.sentUp >> s.removedUp >> s.cameDown >>
        s.removedDown >> s.conflicts >> s.waiting;
    argument.endStructure();
    return argument;
}

AlarmsBusObject::AlarmsBusObject(Handlers handlers, QObject* parent)
    : QDBusVirtualObject(parent), m_handlers(std::move(handlers)), m_bus(QString())
{
    qDBusRegisterMetaType<BusAlarm>();
    qDBusRegisterMetaType<BusAlarms>();
    qDBusRegisterMetaType<BusSyncState>();
    new AlarmsAdaptor(this);
}

AlarmsBusObject::~AlarmsBusObject()
{
    if (m_registered) {
        m_bus.unregisterObject(QString::fromLatin1(kAlarmsObjectPath));
        m_bus.unregisterService(QString::fromLatin1(kAlarmsService));
    }
}

bool AlarmsBusObject::Register(QDBusConnection bus)
{
    m_bus = bus;
    // As a node of its own sub-paths the object also exports its adaptors (the bus library reads the
    // option as ExportAdaptors): what the gate lets through reaches the generated adaptor.
    if (!bus.isConnected() ||
        !bus.registerVirtualObject(QString::fromLatin1(kAlarmsObjectPath), this, QDBusConnection::SubPath))
        return false;
    // Another Belvarin (of another alarm file) may hold the name: it keeps it.
    const auto taken = bus.interface()->registerService(QString::fromLatin1(kAlarmsService),
                                                        QDBusConnectionInterface::DontQueueService,
                                                        QDBusConnectionInterface::DontAllowReplacement);
    if (!taken.isValid() || taken.value() != QDBusConnectionInterface::ServiceRegistered) {
        bus.unregisterObject(QString::fromLatin1(kAlarmsObjectPath));
        return false;
    }
    m_registered = true;
    return true;
}

void AlarmsBusObject::SetNextAlarm(const QString& line, const std::optional<ListedAlarm>& alarm)
{
    m_nextAlarmTyped = alarm ? ToBusAlarm(*alarm) : BusAlarm{};
    if (line == m_nextAlarm)
        return;
    m_nextAlarm = line;
    if (!m_registered)
        return;
    QDBusMessage changed = QDBusMessage::createSignal(QString::fromLatin1(kAlarmsObjectPath),
                                                      QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("PropertiesChanged"));
    changed << Interface() << QVariantMap{{kNextAlarm, m_nextAlarm}} << QStringList();
    m_bus.send(changed);
}

void AlarmsBusObject::AlarmFired(const std::string& title, const std::string& message)
{
    if (!m_registered)
        return;
    m_fired.emplace_back(title, message);
    if (m_fired.size() == 1)
        QTimer::singleShot(0, this, [this] { SendFired(); });
}

void AlarmsBusObject::SendFired()
{
    constexpr int kPerPass = 100;
    for (int n = 0; n < kPerPass && !m_fired.empty(); ++n) {
        const auto& [title, message] = m_fired.front();
        QDBusMessage fired = QDBusMessage::createSignal(QString::fromLatin1(kAlarmsObjectPath), Interface(),
                                                        QStringLiteral("AlarmFired"));
        fired << Utf8(title) << Utf8(message);
        m_bus.send(fired);
        m_fired.pop_front();
    }
    if (!m_fired.empty())
        QTimer::singleShot(0, this, [this] { SendFired(); });
}

QString AlarmsBusObject::introspect(const QString&) const
{
    // The generated adaptor's interface is introspected by the bus library itself.
    return {};
}

bool AlarmsBusObject::FromOwnUser(const QDBusMessage& message) const
{
    // A bus may let other users in (a session bus configured so, a shared one): the bus tells whose
    // connection the caller is.
    const QDBusReply<uint> uid = m_bus.interface()->serviceUid(message.service());
    return uid.isValid() && uid.value() == ::getuid();
}

void AlarmsBusObject::Reply(const QDBusMessage& reply)
{
    m_bus.send(reply);
}

bool AlarmsBusObject::handleMessage(const QDBusMessage& message, const QDBusConnection&)
{
    // The gate in front of everything the object answers, its methods, properties and
    // introspection: what it lets through goes on to the bus library's own dispatch, to the
    // generated adaptor.
    if (message.type() != QDBusMessage::MethodCallMessage || FromOwnUser(message))
        return false;
    Reply(message.createErrorReply(QDBusError::AccessDenied,
                                   QStringLiteral("the alarms answer only the user they belong to")));
    return true;
}

int AlarmsBusObject::Add(const QString& title, const QString& text, const QString& when,
                         const QString& repeat, bool sound, QString&)
{
    AlarmCommand command = AddCommand(title, text, when);
    if (const CommandProblem problem = SetRepeat(command, repeat.toStdString())) {
        sendErrorReply(ErrorName("Refused"), m_handlers.problemWords(problem));
        return 0;
    }
    command.sound = sound;
    Run(command);
    return 0;
}

QString AlarmsBusObject::List()
{
    AlarmCommand command;
    command.kind = AlarmCommand::Kind::List;
    command.json = true;
    Run(command);
    return {};
}

void AlarmsBusObject::Delete(int row)
{
    RunOnRow(AlarmCommand::Kind::Delete, row);
}

void AlarmsBusObject::Skip(int row)
{
    RunOnRow(AlarmCommand::Kind::Skip, row);
}

QString AlarmsBusObject::DeleteAlarm(const QString& key, QString&)
{
    RunOnKey(AlarmCommand::Kind::Delete, key);
    return {};
}

QString AlarmsBusObject::SkipAlarm(const QString& key, QString&)
{
    RunOnKey(AlarmCommand::Kind::Skip, key);
    return {};
}

void AlarmsBusObject::StopRinging()
{
    if (!m_handlers.stopRinging())
        sendErrorReply(ErrorName("Refused"), m_handlers.refusalWords(Refusal::NothingOnScreen));
}

void AlarmsBusObject::Snooze(uint minutes)
{
    if (minutes < 1 || minutes > 1440)
        sendErrorReply(ErrorName("Refused"), m_handlers.refusalWords(Refusal::SnoozeLength));
    else if (!m_handlers.snooze(int(minutes)))
        sendErrorReply(ErrorName("Refused"), m_handlers.refusalWords(Refusal::NoSnooze));
}

BusAlarms AlarmsBusObject::ListAlarms()
{
    AlarmCommand command;
    command.kind = AlarmCommand::Kind::List;
    command.typed = true;
    Run(command, Answers::Typed);
    return {};
}

BusAlarm AlarmsBusObject::GetNextAlarm()
{
    return m_nextAlarmTyped;
}

QString AlarmsBusObject::AddAlarm(const QString& title, const QString& text, const QString& when,
                                  const QString& repeat, const QVariantMap& options)
{
    AlarmCommand command = AddCommand(title, text, when);
    if (const CommandProblem problem = SetRepeat(command, repeat.toStdString())) {
        sendErrorReply(ErrorName(kInvalidArgument), TypedProblemWords(problem));
        return {};
    }
    const auto refuse = [this](const QString& words) {
        sendErrorReply(ErrorName(kInvalidArgument), words);
        return QString();
    };
    AlarmOptions& o = command.options;
    std::optional<bool> plays;
    for (auto it = options.constBegin(); it != options.constEnd(); ++it) {
        const QString& name = it.key();
        const QVariant& value = it.value();
        const auto text = [&](std::optional<std::string>& into) {
            if (value.typeId() != QMetaType::QString)
                return false;
            into = name == QLatin1String("sound_file") ? value.toString().toLocal8Bit().toStdString()
                                                       : value.toString().toStdString();
            return true;
        };
        const auto number = [&](std::optional<int>& into) {
            bool ok = false;
            const qlonglong n = value.toLongLong(&ok);
            const bool integer = value.typeId() == QMetaType::Int || value.typeId() == QMetaType::UInt ||
                                 value.typeId() == QMetaType::LongLong ||
                                 value.typeId() == QMetaType::ULongLong ||
                                 value.typeId() == QMetaType::Short || value.typeId() == QMetaType::UShort ||
                                 value.typeId() == QMetaType::UChar;
            if (!ok || !integer)
                return false;
            // Far outside every range: refused by the range check as the largest int.
            into = int(
                std::clamp<qlonglong>(n, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
            return true;
        };
        bool read = false;
        if (name == QLatin1String("sound_file"))
            read = text(o.soundFile);
        else if (name == QLatin1String("volume"))
            read = number(o.volumePercent);
        else if (name == QLatin1String("fade_in"))
            read = number(o.fadeInSeconds);
        else if (name == QLatin1String("ring_limit"))
            read = number(o.ringLimitMinutes);
        else if (name == QLatin1String("snooze"))
            read = number(o.snoozeMinutes);
        else if (name == QLatin1String("tz"))
            read = text(o.timeZone);
        else if (name == QLatin1String("speak"))
            read = value.typeId() == QMetaType::Bool && (o.speak = value.toBool(), true);
        else if (name == QLatin1String("sound") && value.typeId() == QMetaType::Bool)
            plays = value.toBool(), read = true;
        else if (name != QLatin1String("sound"))
            //: %1 is a key of the options given.
            return refuse(QCoreApplication::translate("AlarmsBus", "%1: no such option").arg(name));
        if (!read)
            return refuse(
                QCoreApplication::translate("AlarmsBus", "%1: a value of the wrong type").arg(name));
    }
    if (o.soundFile && !o.soundFile->starts_with('/'))
        return refuse(QCoreApplication::translate("AlarmsBus", "sound_file: the path must be absolute"));
    // Checked here too, so that the words name the bus's keys.
    if (OptionsRefusal refusal = OptionsProblem(o)) {
        static const char* const kKeys[] = {"",           "sound_file", "volume", "fade_in",
                                            "ring_limit", "snooze",     "tz"};
        CommandProblem problem{CommandProblem::Code::Option, {kKeys[int(refusal.option)]}};
        problem.option = std::move(refusal);
        return refuse(m_handlers.problemWords(problem));
    }
    command.sound = plays.value_or(o.soundFile.has_value());
    Run(command, Answers::Key);
    return {};
}

BusAlarm AlarmsBusObject::RemoveAlarm(const QString& key)
{
    RunOnKey(AlarmCommand::Kind::Delete, key, Answers::Typed);
    return {};
}

BusAlarm AlarmsBusObject::SkipOccurrence(const QString& key)
{
    RunOnKey(AlarmCommand::Kind::Skip, key, Answers::Typed);
    return {};
}

void AlarmsBusObject::StopAlarm()
{
    if (!m_handlers.stopRinging())
        sendErrorReply(ErrorName(kNothingRinging), m_handlers.refusalWords(Refusal::NothingOnScreen));
}

void AlarmsBusObject::SnoozeAlarm(uint minutes)
{
    if (minutes < 1 || minutes > 1440)
        sendErrorReply(ErrorName(kInvalidArgument), m_handlers.refusalWords(Refusal::SnoozeLength));
    else if (!m_handlers.snooze(int(minutes)))
        sendErrorReply(ErrorName(kNothingRinging), m_handlers.refusalWords(Refusal::NoSnooze));
}

BusSyncState AlarmsBusObject::GetSyncState()
{
    return m_handlers.syncState ? m_handlers.syncState() : BusSyncState{};
}

BusSyncState AlarmsBusObject::Sync()
{
    if (!m_handlers.sync) {
        sendErrorReply(ErrorName(kNotCarriedOut), QString());
        return {};
    }
    // Answered when the round is over, perhaps minutes later; an object gone by then sends none.
    setDelayedReply(true);
    m_handlers.sync([self = QPointer<AlarmsBusObject>(this), message = message()](
                        Handlers::SyncEnd end, const BusSyncState& state, const QString& words) {
        if (!self)
            return;
        if (end == Handlers::SyncEnd::Done) {
            QDBusMessage answer = message.createReply();
            answer << QVariant::fromValue(state);
            self->Reply(answer);
            return;
        }
        self->Reply(message.createErrorReply(
            ErrorName(end == Handlers::SyncEnd::NotSetUp ? kNotCarriedOut : "SyncFailed"), words));
    });
    return {};
}

QString AlarmsBusObject::TypedProblemWords(const CommandProblem& p) const
{
    // The command line's words name its options and the rows of its list; these name neither.
    using Code = CommandProblem::Code;
    const QString value = p.values.empty() ? QString() : Utf8(p.values[0]);
    switch (p.code) {
    case Code::NoMoment:
    case Code::NoDuration:
        return QCoreApplication::translate("AlarmsBus",
                                           "'%1' is no moment: say a duration such as 90s, 10m or "
                                           "1h30m, or YYYY-MM-DD HH:MM[:SS] or HH:MM[:SS]")
            .arg(value);
    case Code::NoRepeat:
        //: The words daily, weekly, weekdays, weekends, mon,wed,fri, monthly, yearly and every N
        //: days|weeks|months|years are what the repeat takes, and stay.
        return QCoreApplication::translate(
                   "AlarmsBus", "'%1' is no repeat: say daily, weekly, weekdays, weekends, day names such as "
                                "mon,wed,fri, monthly, yearly, every N days|weeks|months|years, or an RRULE")
            .arg(value);
    case Code::NoRepeatToSkip:
        return QCoreApplication::translate("AlarmsBus",
                                           "the alarm does not repeat, so it has no next time to skip");
    case Code::UnknownRepeat:
        return QCoreApplication::translate(
            "AlarmsBus", "the alarm has a repeat Belvarin does not know, so it has no next time");
    case Code::UnreadableMoment:
        return QCoreApplication::translate("AlarmsBus", "the alarm has a date or time that does not read");
    case Code::SharedKey:
        //: %1 is a number of alarms (two or more), %2 their key.
        return QCoreApplication::translate("AlarmsBus",
                                           "%1 alarms have the key %2 (they differ only in their dates)")
            .arg(value, p.values.size() > 1 ? Utf8(p.values[1]) : QString());
    default:
        return m_handlers.problemWords(p);
    }
}

void AlarmsBusObject::RunOnRow(AlarmCommand::Kind kind, int row)
{
    AlarmCommand command;
    command.kind = kind;
    command.row = row;
    Run(command);
}

void AlarmsBusObject::RunOnKey(AlarmCommand::Kind kind, const QString& key, Answers answers)
{
    // By key: a row the caller read may name another alarm by the time it calls.
    AlarmCommand command;
    command.kind = kind;
    command.key = key.toStdString();
    if (command.key.empty()) {
        sendErrorReply(ErrorName(answers == Answers::Typed ? kNoSuchAlarm : "Refused"),
                       m_handlers.problemWords({CommandProblem::Code::NoAlarmWithKey, {command.key}}));
        return;
    }
    Run(command, answers);
}

void AlarmsBusObject::Run(const AlarmCommand& command, Answers answers)
{
    // Answered when the command has run, which may be after the start-up has loaded the alarms.
    setDelayedReply(true);
    Answer(message(), command, answers);
}

void AlarmsBusObject::Answer(const QDBusMessage& message, const AlarmCommand& command, Answers answers)
{
    // A caller that has left the bus gave up waiting (the program was stopped or busy): its
    // command is dropped, not carried out late.
    if (!message.service().isEmpty() && m_bus.interface()) {
        const QDBusReply<bool> there = m_bus.interface()->isServiceRegistered(message.service());
        if (there.isValid() && !there.value())
            return;
    }
    if (m_handlers.runThen) {
        // The reply goes out when the change is saved; an object gone by then sends none.
        m_handlers.runThen(command, [self = QPointer<AlarmsBusObject>(this), message, command,
                                     answers](const InstanceAnswer& reply) {
            if (self)
                self->AnswerWith(message, command, answers, reply);
        });
        return;
    }
    AnswerWith(message, command, answers, m_handlers.run(command));
}

void AlarmsBusObject::AnswerWith(const QDBusMessage& message, const AlarmCommand& command, Answers answers,
                                 const InstanceAnswer& reply)
{
    if (reply.state == InstanceAnswer::State::Starting) {
        // Before the start-up has loaded the alarms: the caller waits a moment, as the command line does.
        QTimer::singleShot(20ms, this,
                           [this, message, command, answers] { Answer(message, command, answers); });
        return;
    }
    if (answers != Answers::Text) {
        AnswerTyped(message, command, reply, answers);
        return;
    }
    const CommandAnswer& answered = reply.answer;
    if (reply.state != InstanceAnswer::State::Answered || answered.status != kCommandDone) {
        const bool refused =
            reply.state == InstanceAnswer::State::Answered && answered.status == kCommandUsage;
        Reply(message.createErrorReply(ErrorName(refused ? "Refused" : "NotSaved"),
                                       m_handlers.notCarriedOutWords(reply)));
        return;
    }
    QDBusMessage answer = message.createReply();
    const ActedAlarm acted = answered.alarm.value_or(ActedAlarm{});
    switch (command.kind) {
    case AlarmCommand::Kind::Add: {
        std::string line = answered.out;
        if (line.ends_with('\n'))
            line.pop_back();
        answer << acted.row << QString::fromStdString(line);
        break;
    }
    case AlarmCommand::Kind::List:
        answer << QString::fromStdString(answered.out);
        break;
    case AlarmCommand::Kind::Delete:
    case AlarmCommand::Kind::Skip:
        // The row forms answer nothing, as they always did; the key forms the alarm acted on.
        if (!command.key.empty())
            answer << Utf8(acted.key) << Utf8(acted.title);
        break;
    case AlarmCommand::Kind::Off: // the bus offers neither these nor the calendar commands
    case AlarmCommand::Kind::On:
    case AlarmCommand::Kind::ExportIcs:
    case AlarmCommand::Kind::ImportIcs:
    case AlarmCommand::Kind::Sync: // the bus's Sync has a method of its own
        break;
    }
    Reply(answer);
}

void AlarmsBusObject::AnswerTyped(const QDBusMessage& message, const AlarmCommand& command,
                                  const InstanceAnswer& reply, Answers answers)
{
    const CommandAnswer& answered = reply.answer;
    if (reply.state != InstanceAnswer::State::Answered || answered.status != kCommandDone) {
        const QString words = answered.problem && reply.state == InstanceAnswer::State::Answered
                                  ? TypedProblemWords(answered.problem)
                                  : m_handlers.notCarriedOutWords(reply);
        Reply(message.createErrorReply(ErrorName(TypedErrorKind(reply)), words));
        return;
    }
    QDBusMessage answer = message.createReply();
    if (answers == Answers::Key) {
        answer << (answered.alarms.empty() ? QString() : Utf8(answered.alarms.front().key));
    } else if (command.kind == AlarmCommand::Kind::List) {
        BusAlarms alarms;
        alarms.reserve(qsizetype(answered.alarms.size()));
        for (const ListedAlarm& a : answered.alarms)
            alarms.push_back(ToBusAlarm(a));
        answer << QVariant::fromValue(alarms);
    } else {
        answer << QVariant::fromValue(answered.alarms.empty() ? BusAlarm{}
                                                              : ToBusAlarm(answered.alarms.front()));
    }
    Reply(answer);
}

} // namespace belvarin
