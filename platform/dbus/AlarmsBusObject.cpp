#include "platform/dbus/AlarmsBusObject.h"

#include "alarms/CommandArguments.h"
#include "alarms/LineEscape.h"
#include "platform/dbus/AlarmsInterfaceXml.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QDBusVariant>
#include <QTimer>
#include <QVariantMap>

#include <chrono>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace belvarin {

using namespace std::chrono_literals;

namespace {

const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");
const QString kNextAlarm = QStringLiteral("NextAlarm");

QString Interface()
{
    return QString::fromLatin1(kAlarmsInterface);
}

QString ErrorName(const char* which)
{
    return QString::fromLatin1(kAlarmsService) + QStringLiteral(".Error.") + QLatin1String(which);
}

// The command line's message without its program name and line end.
QString MessageText(std::string text)
{
    // The name may be followed by a blank before the colon where a language writes one.
    for (const std::string_view prefix : {"belvarin: ", "belvarin : "})
        if (text.starts_with(prefix)) {
            text.erase(0, prefix.size());
            break;
        }
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    return QString::fromStdString(text);
}

QString LineText(std::string line)
{
    if (!line.empty() && line.back() == '\n')
        line.pop_back();
    return QString::fromStdString(line);
}

// The key and title of a line of the text listing: the fields hold no tab of their own.
struct ListedAlarm
{
    QString key;
    QString title;
};
ListedAlarm ReadListLine(std::string_view line)
{
    if (line.ends_with('\n'))
        line.remove_suffix(1);
    std::vector<std::string_view> fields;
    for (std::size_t from = 0;;) {
        const std::size_t tab = line.find('\t', from);
        fields.push_back(line.substr(from, tab == std::string_view::npos ? tab : tab - from));
        if (tab == std::string_view::npos)
            break;
        from = tab + 1;
    }
    constexpr std::size_t kTitleField = 4;
    if (fields.size() <= kTitleField)
        return {};
    const std::string title = Unescaped(fields[kTitleField]).value_or(std::string(fields[kTitleField]));
    return {QString::fromUtf8(fields.back().data(), qsizetype(fields.back().size())),
            QString::fromUtf8(title.data(), qsizetype(title.size()))};
}

} // namespace

AlarmsBusObject::AlarmsBusObject(Handlers handlers, QObject* parent)
    : QDBusVirtualObject(parent), m_handlers(std::move(handlers)), m_bus(QString())
{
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
    if (!bus.isConnected() || !bus.registerVirtualObject(QString::fromLatin1(kAlarmsObjectPath), this))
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
    QDBusMessage changed = QDBusMessage::createSignal(QString::fromLatin1(kAlarmsObjectPath), kProperties,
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
        fired << QString::fromUtf8(title.data(), qsizetype(title.size()))
              << QString::fromUtf8(message.data(), qsizetype(message.size()));
        m_bus.send(fired);
        m_fired.pop_front();
    }
    if (!m_fired.empty())
        QTimer::singleShot(0, this, [this] { SendFired(); });
}

QString AlarmsBusObject::introspect(const QString&) const
{
    // The interface element of the shipped file; the bus library adds its own standard ones.
    const QString xml = QString::fromUtf8(kAlarmsInterfaceXml);
    const qsizetype from = xml.indexOf(QStringLiteral("<interface"));
    const QString end = QStringLiteral("</interface>");
    const qsizetype to = xml.lastIndexOf(end);
    return from < 0 || to < 0 ? QString() : xml.mid(from, to + end.size() - from) + QLatin1Char('\n');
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
    if (message.type() != QDBusMessage::MethodCallMessage)
        return false;
    if (!FromOwnUser(message)) {
        Reply(message.createErrorReply(QDBusError::AccessDenied,
                                       QStringLiteral("the alarms answer only the user they belong to")));
        return true;
    }
    if (message.interface() == kProperties) {
        Properties(message);
        return true;
    }
    if (!message.interface().isEmpty() && message.interface() != Interface())
        return false;
    const QString member = message.member();
    const QString signature = message.signature();
    const auto wrongArguments = [&] {
        Reply(message.createErrorReply(
            QDBusError::InvalidArgs,
            QStringLiteral("%1 takes other arguments than (%2)").arg(member, signature)));
        return true;
    };
    const QVariantList args = message.arguments();
    AlarmCommand command;
    if (member == QLatin1String("Add")) {
        if (signature != QLatin1String("ssssb"))
            return wrongArguments();
        command.kind = AlarmCommand::Kind::Add;
        command.title = args[0].toString().toStdString();
        command.message = args[1].toString().toStdString();
        SetWhen(command, args[2].toString().toStdString());
        if (const CommandProblem problem = SetRepeat(command, args[3].toString().toStdString())) {
            Reply(message.createErrorReply(ErrorName("Refused"), m_handlers.problemWords(problem)));
            return true;
        }
        command.sound = args[4].toBool();
    } else if (member == QLatin1String("List")) {
        if (!signature.isEmpty())
            return wrongArguments();
        command.kind = AlarmCommand::Kind::List;
        command.json = true;
    } else if (member == QLatin1String("Delete") || member == QLatin1String("Skip")) {
        if (signature != QLatin1String("i"))
            return wrongArguments();
        command.kind =
            member == QLatin1String("Delete") ? AlarmCommand::Kind::Delete : AlarmCommand::Kind::Skip;
        command.row = args[0].toInt();
    } else if (member == QLatin1String("DeleteAlarm") || member == QLatin1String("SkipAlarm")) {
        // By key: a row the caller read may name another alarm by the time it calls.
        if (signature != QLatin1String("s"))
            return wrongArguments();
        command.kind =
            member == QLatin1String("DeleteAlarm") ? AlarmCommand::Kind::Delete : AlarmCommand::Kind::Skip;
        command.key = args[0].toString().toStdString();
        if (command.key.empty()) {
            Reply(message.createErrorReply(
                ErrorName("Refused"),
                m_handlers.problemWords({CommandProblem::Code::NoAlarmWithKey, {command.key}})));
            return true;
        }
    } else if (member == QLatin1String("StopRinging") || member == QLatin1String("Snooze")) {
        const bool snooze = member == QLatin1String("Snooze");
        if (signature != QLatin1String(snooze ? "u" : ""))
            return wrongArguments();
        const uint minutes = snooze ? args[0].toUInt() : 0;
        if (snooze && (minutes < 1 || minutes > 1440)) {
            Reply(message.createErrorReply(ErrorName("Refused"),
                                           m_handlers.refusalWords(Refusal::SnoozeLength)));
            return true;
        }
        const bool done = snooze ? m_handlers.snooze(int(minutes)) : m_handlers.stopRinging();
        Reply(done ? message.createReply()
                   : message.createErrorReply(
                         ErrorName("Refused"),
                         m_handlers.refusalWords(snooze ? Refusal::NoSnooze : Refusal::NothingOnScreen)));
        return true;
    } else {
        return false;
    }
    message.setDelayedReply(true);
    Answer(message, command);
    return true;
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
    const CommandReply reply = m_handlers.run(command);
    if (reply.status == kAskAgain) {
        // Before the start-up has loaded the alarms: the caller waits a moment, as the command line does.
        QTimer::singleShot(20ms, this, [this, message, command] { Answer(message, command); });
        return;
    }
    if (reply.status == kCommandUsage) {
        Reply(message.createErrorReply(ErrorName("Refused"), MessageText(reply.err)));
        return;
    }
    if (reply.status != kCommandDone) {
        Reply(message.createErrorReply(ErrorName("NotSaved"), MessageText(reply.err)));
        return;
    }
    QDBusMessage answer = message.createReply();
    switch (command.kind) {
    case AlarmCommand::Kind::Add:
        // The line starts with the new alarm's row.
        answer << QString::fromStdString(reply.out).section(QLatin1Char('\t'), 0, 0).toInt()
               << LineText(reply.out);
        break;
    case AlarmCommand::Kind::List:
        answer << QString::fromStdString(reply.out);
        break;
    case AlarmCommand::Kind::Delete:
    case AlarmCommand::Kind::Skip:
        // The row forms answer nothing, as they always did; the key forms the alarm acted on.
        if (!command.key.empty()) {
            const ListedAlarm acted = ReadListLine(reply.out);
            answer << acted.key << acted.title;
        }
        break;
    case AlarmCommand::Kind::Off: // the bus offers neither these nor the calendar commands
    case AlarmCommand::Kind::On:
    case AlarmCommand::Kind::ExportIcs:
    case AlarmCommand::Kind::ImportIcs:
        break;
    }
    Reply(answer);
}

void AlarmsBusObject::Properties(const QDBusMessage& message)
{
    const QVariantList args = message.arguments();
    const QString member = message.member();
    const bool ours = !args.isEmpty() && args[0].toString() == Interface();
    if (member == QLatin1String("Get") && message.signature() == QLatin1String("ss")) {
        if (!ours || args[1].toString() != kNextAlarm) {
            Reply(message.createErrorReply(QDBusError::UnknownProperty,
                                           QStringLiteral("no property %1").arg(args[1].toString())));
            return;
        }
        Reply(message.createReply(QVariant::fromValue(QDBusVariant(m_nextAlarm))));
    } else if (member == QLatin1String("GetAll") && message.signature() == QLatin1String("s")) {
        Reply(message.createReply(ours ? QVariantMap{{kNextAlarm, m_nextAlarm}} : QVariantMap()));
    } else if (member == QLatin1String("Set")) {
        Reply(message.createErrorReply(QDBusError::PropertyReadOnly,
                                       QStringLiteral("the properties are read-only")));
    } else {
        Reply(
            message.createErrorReply(QDBusError::UnknownMethod, QStringLiteral("no method %1").arg(member)));
    }
}

} // namespace belvarin
