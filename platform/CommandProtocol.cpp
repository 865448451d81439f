#include "platform/CommandProtocol.h"

#include "alarms/database/LineEscape.h"
#include "alarms/table/AlarmOptions.h"

#include <charconv>
#include <vector>

namespace belvarin {

namespace {

// The fields of one protocol line, without its end; nullopt when a field is badly escaped.
std::optional<std::vector<std::string>> Fields(std::string_view line)
{
    if (!line.empty() && line.back() == '\n')
        line.remove_suffix(1);
    std::vector<std::string> fields;
    while (true) {
        const std::size_t tab = line.find('\t');
        auto field = Unescaped(line.substr(0, tab));
        if (!field)
            return std::nullopt;
        fields.push_back(std::move(*field));
        if (tab == std::string_view::npos)
            return fields;
        line.remove_prefix(tab + 1);
    }
}

std::optional<int> Number(std::string_view text)
{
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

constexpr std::string_view kReplyPrefix = "reply";

} // namespace

std::string EncodeCommand(const AlarmCommand& c, std::optional<CommandDeadline> deadline)
{
    const char* kind = c.kind == AlarmCommand::Kind::Add         ? "add"
                       : c.kind == AlarmCommand::Kind::Delete    ? "delete"
                       : c.kind == AlarmCommand::Kind::Skip      ? "skip"
                       : c.kind == AlarmCommand::Kind::Off       ? "off"
                       : c.kind == AlarmCommand::Kind::On        ? "on"
                       : c.kind == AlarmCommand::Kind::ExportIcs ? "export-ics"
                       : c.kind == AlarmCommand::Kind::ImportIcs ? "import-ics"
                       : c.kind == AlarmCommand::Kind::Sync      ? "sync"
                                                                 : "list";
    std::string line(kCommandPrefix);
    line += std::string("kind=") + kind;
    // Near the start, where the program finds it at once in a line of many megabytes.
    if (deadline)
        line += "\tdeadline=" + std::to_string(deadline->time_since_epoch().count());
    const auto field = [&line](std::string_view key, std::string_view value) {
        line += '\t';
        line += key;
        line += '=';
        line += Escaped(value);
    };
    field("title", c.title);
    field("message", c.message);
    field("at", c.at);
    field("in", c.in);
    field("periodicity", PeriodicityCode(c.periodicity));
    field("sound", c.sound ? "1" : "0");
    field("json", c.json ? "1" : "0");
    field("row", std::to_string(c.row));
    field("key", c.key);
    // Only when given, so that an older running program reads every add it can do.
    if (!c.repeat.empty())
        field("repeat", c.repeat);
    if (!c.until.empty())
        field("until", c.until);
    if (!c.language.empty())
        field("language", c.language);
    // The alarm's own options, as the alarm file keeps them after the sound field's digit.
    if (!c.options.Empty())
        field("options", SoundFieldWith(false, c.options).substr(1));
    field("calendar-file", c.calendarFile);
    field("calendar", c.calendarText);
    return line + '\n';
}

std::optional<AlarmCommand> DecodeCommand(std::string_view line)
{
    const auto fields = Fields(line);
    if (!fields || fields->empty() || (*fields)[0] + '\t' != kCommandPrefix)
        return std::nullopt;
    AlarmCommand c;
    bool hasKind = false;
    for (std::size_t i = 1; i < fields->size(); ++i) {
        const std::string& f = (*fields)[i];
        const std::size_t eq = f.find('=');
        if (eq == std::string::npos)
            return std::nullopt;
        const std::string_view key = std::string_view(f).substr(0, eq);
        const std::string value = f.substr(eq + 1);
        if (key == "kind") {
            if (value == "add")
                c.kind = AlarmCommand::Kind::Add;
            else if (value == "list")
                c.kind = AlarmCommand::Kind::List;
            else if (value == "delete")
                c.kind = AlarmCommand::Kind::Delete;
            else if (value == "skip")
                c.kind = AlarmCommand::Kind::Skip;
            else if (value == "off")
                c.kind = AlarmCommand::Kind::Off;
            else if (value == "on")
                c.kind = AlarmCommand::Kind::On;
            else if (value == "export-ics")
                c.kind = AlarmCommand::Kind::ExportIcs;
            else if (value == "import-ics")
                c.kind = AlarmCommand::Kind::ImportIcs;
            else if (value == "sync")
                c.kind = AlarmCommand::Kind::Sync;
            else
                return std::nullopt;
            hasKind = true;
        } else if (key == "title") {
            c.title = value;
        } else if (key == "message") {
            c.message = value;
        } else if (key == "at") {
            c.at = value;
        } else if (key == "in") {
            c.in = value;
        } else if (key == "repeat") {
            c.repeat = value;
        } else if (key == "until") {
            c.until = value;
        } else if (key == "periodicity") {
            const auto p = ExactPeriodicity(value);
            if (!p)
                return std::nullopt;
            c.periodicity = *p;
        } else if (key == "sound" || key == "json") {
            if (value != "0" && value != "1")
                return std::nullopt;
            (key == "sound" ? c.sound : c.json) = value == "1";
        } else if (key == "row") {
            const auto row = Number(value);
            if (!row)
                return std::nullopt;
            c.row = *row;
        } else if (key == "key") {
            c.key = value;
        } else if (key == "options") {
            c.options = ReadAlarmOptions("0" + value);
        } else if (key == "language") {
            c.language = value;
        } else if (key == "calendar-file") {
            c.calendarFile = value;
        } else if (key == "calendar") {
            c.calendarText = value;
        }
        // Other keys come from a newer command line; they are ignored.
    }
    if (!hasKind)
        return std::nullopt;
    return c;
}

std::optional<CommandDeadline> DeadlineOf(std::string_view line)
{
    // A tab inside a field is escaped, so this is a field's start.
    constexpr std::string_view key = "\tdeadline=";
    const std::size_t at = line.find(key);
    if (at == std::string_view::npos)
        return std::nullopt;
    const char* begin = line.data() + at + key.size();
    const char* end = line.data() + line.size();
    CommandDeadline::rep count = 0;
    const auto [stop, ec] = std::from_chars(begin, end, count);
    if (ec != std::errc() || stop == begin || (stop != end && *stop != '\t' && *stop != '\n'))
        return std::nullopt;
    return CommandDeadline(CommandDeadline::duration(count));
}

std::string EncodeReply(const CommandReply& reply)
{
    return std::string(kReplyPrefix) + '\t' + std::to_string(reply.status) + '\t' + Escaped(reply.out) +
           '\t' + Escaped(reply.err) + '\n';
}

std::optional<CommandReply> DecodeReply(std::string_view line)
{
    const auto fields = Fields(line);
    if (!fields || fields->size() != 4 || (*fields)[0] != kReplyPrefix)
        return std::nullopt;
    const auto status = Number((*fields)[1]);
    if (!status)
        return std::nullopt;
    return CommandReply{*status, (*fields)[2], (*fields)[3]};
}

} // namespace belvarin
