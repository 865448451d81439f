#include "alarms/table/AlarmOptions.h"

#include "alarms/table/AlarmTable.h"
#include "alarms/time/ZoneTime.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace belvarin {

namespace {
// Between the "0"/"1" and each option, and between options: a byte no typed text holds.
constexpr char kOptionSeparator = '\x1F';

// '%', the separator and the bytes that end or break a stored line are written as %XX, so that a
// path keeps any byte a file name may hold.
std::string Escaped(std::string_view value)
{
    std::string out;
    for (const char c : value) {
        const auto b = static_cast<unsigned char>(c);
        if (c == '%' || c == kOptionSeparator || c == '\r' || c == '\n' || c == '\x0B' || b < 0x20) {
            constexpr char kHex[] = "0123456789ABCDEF";
            out += '%';
            out += kHex[b >> 4];
            out += kHex[b & 15];
        } else {
            out += c;
        }
    }
    return out;
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

std::string Unescaped(std::string_view value)
{
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '%' && i + 2 < value.size() && HexDigit(value[i + 1]) >= 0 &&
            HexDigit(value[i + 2]) >= 0) {
            out += static_cast<char>(HexDigit(value[i + 1]) * 16 + HexDigit(value[i + 2]));
            i += 2;
        } else {
            out += value[i];
        }
    }
    return out;
}

std::optional<int> Integer(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

using FileStatus = struct stat;

bool StartsLikeZoneFile(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return false;
    FileStatus st{};
    char magic[4] = {};
    const bool zone = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::read(fd, magic, 4) == 4 &&
                      std::string_view(magic, 4) == "TZif";
    ::close(fd);
    return zone;
}

OptionsRefusal Refusal(OptionsRefusal::Option option, OptionsRefusal::Reason reason, std::string value,
                       int lowest = 0, int highest = 0)
{
    return {option, reason, std::move(value), lowest, highest};
}
} // namespace

AlarmOptions ReadAlarmOptions(const std::string& soundField)
{
    AlarmOptions options;
    std::string_view rest(soundField);
    const std::size_t first = rest.find(kOptionSeparator);
    if (first == std::string_view::npos)
        return options;
    rest.remove_prefix(first + 1);
    while (!rest.empty()) {
        const std::size_t end = rest.find(kOptionSeparator);
        const std::string_view item = rest.substr(0, end);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        const std::size_t equals = item.find('=');
        if (equals == std::string_view::npos)
            continue;
        const std::string_view key = item.substr(0, equals);
        const std::string value = Unescaped(item.substr(equals + 1));
        // An option this release does not know, or cannot read, is left unset.
        if (key == "sound")
            options.soundFile = value;
        else if (key == "volume")
            options.volumePercent = Integer(value);
        else if (key == "fade")
            options.fadeInSeconds = Integer(value);
        else if (key == "limit")
            options.ringLimitMinutes = Integer(value);
        else if (key == "snooze")
            options.snoozeMinutes = Integer(value);
        else if (key == "tz")
            options.timeZone = value;
        else if (key == "speak" && (value == "0" || value == "1"))
            options.speak = value == "1";
        else if (key == "uid" && !value.empty())
            options.syncId = value;
    }
    return options;
}

std::string SoundFieldWith(bool plays, const AlarmOptions& options)
{
    std::string field = AlarmTable::SoundField(plays);
    const auto add = [&field](const char* key, const std::string& value) {
        field.append(1, kOptionSeparator).append(key).append(1, '=').append(Escaped(value));
    };
    if (options.soundFile)
        add("sound", *options.soundFile);
    if (options.volumePercent)
        add("volume", std::to_string(*options.volumePercent));
    if (options.fadeInSeconds)
        add("fade", std::to_string(*options.fadeInSeconds));
    if (options.ringLimitMinutes)
        add("limit", std::to_string(*options.ringLimitMinutes));
    if (options.snoozeMinutes)
        add("snooze", std::to_string(*options.snoozeMinutes));
    if (options.timeZone)
        add("tz", *options.timeZone);
    if (options.speak)
        add("speak", *options.speak ? "1" : "0");
    if (options.syncId)
        add("uid", *options.syncId);
    return field;
}

AlarmOptions AlarmOptionsAt(const AlarmTable& table, int i)
{
    return ReadAlarmOptions(table.Field(i, AlarmTable::Sound));
}

void SetAlarmOptions(AlarmTable& table, int i, const AlarmOptions& options)
{
    table.SetField(i, AlarmTable::Sound, SoundFieldWith(table.PlaysSound(i), options));
}

bool KnownTimeZone(const std::string& name)
{
    // An IANA name: letters, digits and - _ + in parts joined by '/', none of them "." or "..";
    // never a path of its own that reaches outside the database.
    if (name.empty() || name.size() > 255 || name.front() == '/' || name.back() == '/')
        return false;
    std::size_t partStart = 0;
    for (std::size_t i = 0; i <= name.size(); ++i) {
        if (i == name.size() || name[i] == '/') {
            const std::string_view part = std::string_view(name).substr(partStart, i - partStart);
            if (part.empty() || part == "." || part == ".." || part.front() == '.')
                return false;
            partStart = i + 1;
            continue;
        }
        const char c = name[i];
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                           c == '-' || c == '_' || c == '+' || c == '.';
        if (!plain)
            return false;
    }
    const char* dir = std::getenv("TZDIR");
    const std::string folder = dir && *dir ? dir : "/usr/share/zoneinfo";
    // And one the zone arithmetic knows: a zone that only the file database has would be stored
    // and then stepped as local time.
    return StartsLikeZoneFile(folder + '/' + name) && ZoneKnown(name);
}

OptionsRefusal OptionsProblem(const AlarmOptions& o)
{
    using Option = OptionsRefusal::Option;
    using Reason = OptionsRefusal::Reason;
    if (o.soundFile) {
        const std::string& path = *o.soundFile;
        FileStatus st{};
        if (path.empty() || ::stat(path.c_str(), &st) != 0)
            // A folder on the way that the user may not enter hides whether the file is there.
            return Refusal(Option::SoundFile,
                           path.empty() || errno == ENOENT || errno == ENOTDIR ? Reason::NoSuchFile
                                                                               : Reason::NotReadable,
                           path);
        // Opened and read, not asked with access(): what a read does is what counts, and a folder
        // opens but plays nothing.
        const int fd = S_ISREG(st.st_mode) ? ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK) : -1;
        if (fd < 0)
            return Refusal(Option::SoundFile, Reason::NotReadable, path);
        char byte = 0;
        const bool reads = ::read(fd, &byte, 1) >= 0;
        ::close(fd);
        if (!reads)
            return Refusal(Option::SoundFile, Reason::NotReadable, path);
    }
    const auto range = [](Option option, const std::optional<int>& value, int lowest,
                          int highest) -> OptionsRefusal {
        if (value && (*value < lowest || *value > highest))
            return Refusal(option, Reason::OutOfRange, std::to_string(*value), lowest, highest);
        return {};
    };
    if (auto r = range(Option::Volume, o.volumePercent, 0, 100))
        return r;
    if (auto r = range(Option::FadeIn, o.fadeInSeconds, 0, kLongestFadeInSeconds))
        return r;
    if (auto r = range(Option::RingLimit, o.ringLimitMinutes, 0, kLongestRingLimitMinutes))
        return r;
    if (auto r = range(Option::Snooze, o.snoozeMinutes, 1, kLongestSnoozeMinutes))
        return r;
    if (o.timeZone && !KnownTimeZone(*o.timeZone))
        return Refusal(Option::TimeZone, Reason::UnknownZone, *o.timeZone);
    return {};
}

} // namespace belvarin
