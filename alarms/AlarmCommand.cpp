#include "alarms/AlarmCommand.h"

#include "alarms/AlarmEdit.h"
#include "alarms/AlarmTable.h"
#include "alarms/Errors.h"
#include "alarms/MessageText.h"
#include "alarms/TextFormats.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <vector>

namespace belvarin {

namespace {

constexpr WallSecond kLongestDuration = WallSecond{100} * 366 * kSecondsPerDay;

// Reads exactly `width` digits (or 1..width when `atLeast` is 1) at `pos`; advances it.
std::optional<int> Digits(std::string_view text, std::size_t& pos, std::size_t atLeast, std::size_t width)
{
    std::size_t n = 0;
    while (pos + n < text.size() && n < width && text[pos + n] >= '0' && text[pos + n] <= '9')
        ++n;
    if (n < atLeast)
        return std::nullopt;
    int value = 0;
    std::from_chars(text.data() + pos, text.data() + pos + n, value);
    pos += n;
    return value;
}

bool Expect(std::string_view text, std::size_t& pos, char c)
{
    if (pos >= text.size() || text[pos] != c)
        return false;
    ++pos;
    return true;
}

// "HH:MM[:SS]" from `pos` to the end of the text.
std::optional<int> TimeOfDay(std::string_view text, std::size_t pos)
{
    const auto h = Digits(text, pos, 1, 2);
    if (!h || !Expect(text, pos, ':'))
        return std::nullopt;
    const auto m = Digits(text, pos, 2, 2);
    if (!m)
        return std::nullopt;
    int s = 0;
    if (pos < text.size()) {
        if (!Expect(text, pos, ':'))
            return std::nullopt;
        const auto sec = Digits(text, pos, 2, 2);
        if (!sec)
            return std::nullopt;
        s = *sec;
    }
    if (pos != text.size() || *h > 23 || *m > 59 || s > 59)
        return std::nullopt;
    return *h * 3600 + *m * 60 + s;
}

std::string IsoText(WallSecond moment)
{
    const auto date = CivilDate(DayOf(moment));
    const int s = SecondOfDay(moment);
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d:%02d", int(date.year()),
                  unsigned(date.month()), unsigned(date.day()), s / 3600, s / 60 % 60, s % 60);
    return text;
}

// The characters of a text as the editor counts them (a UTF-8 sequence is one).
int CharacterCount(std::string_view text)
{
    int n = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++n;
    return n;
}

// The stored date and time texts as the list prints them: ISO when they read back, else as stored.
struct ListedMoment
{
    std::string date, time;
};
ListedMoment ListedMomentOf(const AlarmTable& table, int i)
{
    const std::string& dateText = table.Field(i, AlarmTable::Date);
    const std::string& timeText = table.Field(i, AlarmTable::Time);
    int day = 0, second = 0;
    if (!TryParseDateText(dateText, day) || !TryParseTimeText(timeText, second))
        return {dateText, timeText};
    const std::string iso = IsoText(MakeWallSecond(day, second));
    return {iso.substr(0, 10), iso.substr(11)};
}

std::string Escaped(std::string_view text);

// A field on one tab-separated line: escaped as the protocol escapes it, with the stored line break
// shown as one too.
std::string LineField(std::string_view text)
{
    std::string shown(text);
    std::replace(shown.begin(), shown.end(), kStoredLineBreak, '\n');
    return Escaped(shown);
}

std::string ListLine(const AlarmTable& table, int i)
{
    const ListedMoment m = ListedMomentOf(table, i);
    return std::to_string(i + 1) + '\t' + LineField(m.date + ' ' + m.time) + '\t' +
           PeriodicityLabel(table.Field(i, AlarmTable::Periodicity)) + '\t' +
           (table.Field(i, AlarmTable::Sound) == "1" ? "sound" : "silent") + '\t' +
           LineField(table.Field(i, AlarmTable::Title)) + '\t' +
           LineField(table.Field(i, AlarmTable::Message)) + '\n';
}

// Length of the valid UTF-8 sequence at the start of `s`, or 0.
std::size_t Utf8Length(std::string_view s)
{
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char c = b(0);
    std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (n == 0 || n > s.size())
        return 0;
    for (std::size_t i = 1; i < n; ++i)
        if ((b(i) & 0xC0) != 0x80)
            return 0;
    // Overlong forms, surrogates and values past U+10FFFF are not text.
    if ((n == 2 && c < 0xC2) || (n == 3 && c == 0xE0 && b(1) < 0xA0) ||
        (n == 3 && c == 0xED && b(1) >= 0xA0) || (n == 4 && c == 0xF0 && b(1) < 0x90) ||
        (n == 4 && (c > 0xF4 || (c == 0xF4 && b(1) >= 0x90))))
        return 0;
    return n;
}

// A JSON string; bytes that are no UTF-8 become U+FFFD, so that the output is always valid JSON.
std::string JsonString(std::string_view text)
{
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        const std::size_t n = Utf8Length(text.substr(i));
        if (n == 0) {
            out += "\xEF\xBF\xBD";
            ++i;
            continue;
        }
        if (n > 1) {
            out.append(text.substr(i, n));
            i += n;
            continue;
        }
        ++i;
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case kStoredLineBreak:
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char esc[8];
                std::snprintf(esc, sizeof esc, "\\u%04x", static_cast<unsigned char>(c));
                out += esc;
            } else {
                out += c;
            }
        }
    }
    return out + '"';
}

std::string JsonObject(const AlarmTable& table, int i)
{
    const ListedMoment m = ListedMomentOf(table, i);
    return "{\"row\": " + std::to_string(i + 1) + ", \"date\": " + JsonString(m.date) +
           ", \"time\": " + JsonString(m.time) +
           ", \"periodicity\": " + JsonString(PeriodicityLabel(table.Field(i, AlarmTable::Periodicity))) +
           ", \"sound\": " + (table.Field(i, AlarmTable::Sound) == "1" ? "true" : "false") +
           ", \"title\": " + JsonString(table.Field(i, AlarmTable::Title)) +
           ", \"message\": " + JsonString(table.Field(i, AlarmTable::Message)) + "}";
}

CommandReply Refused(std::string text)
{
    return {kCommandUsage, {}, "belvarin: " + text + "\n"};
}

// Saves a change and answers with `out`, or with the failure.
CommandReply Saved(const std::function<void()>& save, std::string out)
{
    try {
        save();
    } catch (const std::exception& e) {
        return {
            kCommandFailed, {}, std::string("belvarin: the change could not be saved: ") + e.what() + "\n"};
    }
    return {kCommandDone, std::move(out), {}};
}

CommandReply Add(AlarmTable& table, const AlarmCommand& c, WallSecond now, const std::function<void()>& save)
{
    if (const std::string problem = UsageProblem(c); !problem.empty())
        return Refused(problem);
    const std::optional<WallSecond> moment = c.at.empty() ? now + *ParseDuration(c.in) : ParseWhen(c.at, now);

    AlarmInput input;
    input.title = c.title;
    input.message = c.message;
    input.day = DayOf(*moment);
    input.secondOfDay = SecondOfDay(*moment);
    input.periodicity = c.periodicity;
    input.sound = c.sound;
    const EditResult r = StoreAlarmInput(table, input, std::nullopt, now);
    if (r.outcome != EditOutcome::Added)
        return Refused(RefusalText(r.outcome));
    return Saved(save, ListLine(table, r.index));
}

CommandReply Delete(AlarmTable& table, const AlarmCommand& c, const std::function<void()>& save)
{
    if (const std::string problem = UsageProblem(c); !problem.empty())
        return Refused(problem);
    const int count = table.AlarmCount();
    if (c.row > count)
        return Refused("there is no alarm " + std::to_string(c.row) + " (the list has " +
                       std::to_string(count) + (count == 1 ? " alarm)" : " alarms)"));
    const std::string line = ListLine(table, c.row - 1);
    table.RemoveAlarm(c.row - 1);
    return Saved(save, line);
}

// The protocol's escapes: a field holds no tab or line end of its own.
std::string Escaped(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::optional<std::string> Unescaped(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        if (++i == text.size())
            return std::nullopt;
        switch (text[i]) {
        case '\\':
            out += '\\';
            break;
        case 't':
            out += '\t';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        default:
            return std::nullopt;
        }
    }
    return out;
}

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

std::string UsageProblem(const AlarmCommand& c)
{
    switch (c.kind) {
    case AlarmCommand::Kind::Add:
        // The moment's form does not depend on when it is read.
        if (!c.at.empty() && !ParseWhen(c.at, 0))
            return "'" + c.at + "' is no moment: WHEN is YYYY-MM-DD HH:MM[:SS] or HH:MM[:SS]";
        if (c.at.empty() && !ParseDuration(c.in))
            return "'" + c.in + "' is no duration: DURATION is like 90s, 10m or 1h30m";
        if (CharacterCount(c.title) > kTitleLimit)
            return "the title is longer than " + std::to_string(kTitleLimit) + " characters";
        if (CharacterCount(c.message) > kMessageLimit)
            return "the message is longer than " + std::to_string(kMessageLimit) + " characters";
        return {};
    case AlarmCommand::Kind::Delete:
        if (c.row < 1)
            return "there is no alarm " + std::to_string(c.row) + ": the rows of --list count from 1";
        return {};
    case AlarmCommand::Kind::List:
        break;
    }
    return {};
}

std::optional<WallSecond> ParseDuration(std::string_view text)
{
    constexpr std::string_view kUnits = "hms";
    constexpr WallSecond kUnitSeconds[] = {3600, 60, 1};
    WallSecond total = 0;
    std::size_t pos = 0;
    std::size_t nextUnit = 0;
    if (text.empty())
        return std::nullopt;
    while (pos < text.size()) {
        const auto n = Digits(text, pos, 1, 9);
        if (!n || pos == text.size())
            return std::nullopt;
        const std::size_t unit = kUnits.find(text[pos++]);
        // Each unit at most once, hours before minutes before seconds.
        if (unit == std::string_view::npos || unit < nextUnit)
            return std::nullopt;
        nextUnit = unit + 1;
        total += *n * kUnitSeconds[unit];
    }
    if (total < 1 || total > kLongestDuration)
        return std::nullopt;
    return total;
}

std::optional<WallSecond> ParseWhen(std::string_view text, WallSecond now)
{
    if (text.find(' ') == std::string_view::npos) {
        const auto second = TimeOfDay(text, 0);
        if (!second)
            return std::nullopt;
        const WallSecond today = MakeWallSecond(DayOf(now), *second);
        return today > now ? today : today + kSecondsPerDay;
    }
    std::size_t pos = 0;
    const auto y = Digits(text, pos, 4, 4);
    if (!y || !Expect(text, pos, '-'))
        return std::nullopt;
    const auto mo = Digits(text, pos, 2, 2);
    if (!mo || !Expect(text, pos, '-'))
        return std::nullopt;
    const auto d = Digits(text, pos, 2, 2);
    if (!d || !Expect(text, pos, ' '))
        return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year{*y}, std::chrono::month(unsigned(*mo)),
                                           std::chrono::day(unsigned(*d))};
    if (!date.ok())
        return std::nullopt;
    const auto second = TimeOfDay(text, pos);
    if (!second)
        return std::nullopt;
    return MakeWallSecond(DayNumber(date), *second);
}

CommandReply RunAlarmCommand(AlarmTable& table, const AlarmCommand& command, WallSecond now,
                             const std::function<void()>& save)
{
    switch (command.kind) {
    case AlarmCommand::Kind::Add:
        return Add(table, command, now, save);
    case AlarmCommand::Kind::Delete:
        return Delete(table, command, save);
    case AlarmCommand::Kind::List:
        break;
    }
    return {kCommandDone, ListAlarms(table, command.json), {}};
}

std::string ListAlarms(const AlarmTable& table, bool json)
{
    std::string out;
    const int n = table.AlarmCount();
    if (!json) {
        for (int i = 0; i < n; ++i)
            out += ListLine(table, i);
        return out;
    }
    out = "[";
    for (int i = 0; i < n; ++i)
        out += (i == 0 ? "\n  " : ",\n  ") + JsonObject(table, i);
    return out + (n == 0 ? "]\n" : "\n]\n");
}

std::string EncodeCommand(const AlarmCommand& c)
{
    const char* kind = c.kind == AlarmCommand::Kind::Add      ? "add"
                       : c.kind == AlarmCommand::Kind::Delete ? "delete"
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
