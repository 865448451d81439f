#include "platform/CommandProtocol.h"

#include "alarms/LineEscape.h"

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

std::string EncodeCommand(const AlarmCommand& c)
{
    const char* kind = c.kind == AlarmCommand::Kind::Add      ? "add"
                       : c.kind == AlarmCommand::Kind::Delete ? "delete"
                       : c.kind == AlarmCommand::Kind::Skip   ? "skip"
                                                              : "list";
    std::string line(kCommandPrefix);
    line += std::string("kind=") + kind;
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
        }
        // Other keys come from a newer command line; they are ignored.
    }
    if (!hasKind)
        return std::nullopt;
    return c;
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
