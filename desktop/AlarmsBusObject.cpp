#include "desktop/AlarmsBusObject.h"

#include "alarms/commands/CommandArguments.h"
#include "desktop/AlarmsAdaptor.h"
#include "desktop/AlarmsInterfaceXml.h"

#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QTimer>
#include <QVariantMap>

#include <chrono>
#include <unistd.h>

namespace belvarin {

using namespace std::chrono_literals;

namespace {

const QString kNextAlarm = QStringLiteral("NextAlarm");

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

} // namespace

AlarmsBusObject::AlarmsBusObject(Handlers handlers, QObject* parent)
    : QDBusVirtualObject(parent), m_handlers(std::move(handlers)), m_bus(QString())
{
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

void AlarmsBusObject::SetNextAlarm(const QString& line)
{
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
    AlarmCommand command;
    command.kind = AlarmCommand::Kind::Add;
    command.title = title.toStdString();
    command.message = text.toStdString();
    SetWhen(command, when.toStdString());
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

void AlarmsBusObject::RunOnRow(AlarmCommand::Kind kind, int row)
{
    AlarmCommand command;
    command.kind = kind;
    command.row = row;
    Run(command);
}

void AlarmsBusObject::RunOnKey(AlarmCommand::Kind kind, const QString& key)
{
    // By key: a row the caller read may name another alarm by the time it calls.
    AlarmCommand command;
    command.kind = kind;
    command.key = key.toStdString();
    if (command.key.empty()) {
        sendErrorReply(ErrorName("Refused"),
                       m_handlers.problemWords({CommandProblem::Code::NoAlarmWithKey, {command.key}}));
        return;
    }
    Run(command);
}

void AlarmsBusObject::Run(const AlarmCommand& command)
{
    // Answered when the command has run, which may be after the start-up has loaded the alarms.
    setDelayedReply(true);
    Answer(message(), command);
}

void AlarmsBusObject::Answer(const QDBusMessage& message, const AlarmCommand& command)
{
    // A caller that has left the bus gave up waiting (the program was stopped or busy): its
    // command is dropped, not carried out late.
    if (!message.service().isEmpty() && m_bus.interface()) {
        const QDBusReply<bool> there = m_bus.interface()->isServiceRegistered(message.service());
        if (there.isValid() && !there.value())
            return;
    }
    const InstanceAnswer reply = m_handlers.run(command);
    if (reply.state == InstanceAnswer::State::Starting) {
        // Before the start-up has loaded the alarms: the caller waits a moment, as the command line does.
        QTimer::singleShot(20ms, this, [this, message, command] { Answer(message, command); });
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
        break;
    }
    Reply(answer);
}

} // namespace belvarin
