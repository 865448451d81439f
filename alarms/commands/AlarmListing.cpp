#include "alarms/commands/AlarmListing.h"

#include "alarms/table/AlarmOptions.h"

#include "alarms/commands/CommandMoment.h"
#include "alarms/database/LineEscape.h"
#include "alarms/repeats/Periodicity.h"
#include "alarms/repeats/RuleOccurrences.h"
#include "alarms/repeats/StoredRepeat.h"
#include "alarms/table/AlarmKey.h"
#include "alarms/table/AlarmTable.h"
#include "alarms/table/MessageText.h"
#include "alarms/table/Utf8.h"
#include "alarms/time/TextFormats.h"

#include <algorithm>
#include <cstdio>

namespace belvarin {

namespace {

// The stored date and time texts as the list prints them: ISO when they read back, else as stored.
struct ListedMoment
{
    std::string date, time;
    // The UTC offset ("+01:00") of a moment the clocks read twice, which pass it is; else empty.
    std::string offset;
    // The stored moment, when it reads.
    std::optional<WallSecond> stored;
};

std::string OffsetText(long seconds)
{
    const int minutes = static_cast<int>((seconds < 0 ? -seconds : seconds) / 60 % (24 * 60));
    char text[16];
    std::snprintf(text, sizeof text, "%c%02d:%02d", seconds < 0 ? '-' : '+', minutes / 60, minutes % 60);
    return text;
}

ListedMoment ListedMomentOf(const AlarmTable& table, int i, ClockChangeDays& changes)
{
    const std::string& dateText = table.Field(i, AlarmTable::Date);
    const std::string& timeText = table.Field(i, AlarmTable::Time);
    int day = 0, second = 0;
    if (!TryParseDateText(dateText, day, table.Formats()) ||
        !TryParseTimeText(timeText, second, table.Formats()))
        return {dateText, timeText, {}, {}};
    const std::string& line = table.Field(i, AlarmTable::Periodicity);
    const WallSecond stored = MakeWallSecond(day, second);
    WallSecond moment = stored;
    // A daily or weekly code at a time the clocks skip that day rings past the gap, as the program
    // moves it when it reads the file.
    if (changes.Near(day))
        if (const auto shown = StoredCodeAt(line, moment))
            moment = shown->moment;
    const std::string iso = IsoText(moment);
    std::string offset;
    if (changes.Near(day) && ReadsTwice(moment))
        offset = OffsetText(UtcOffsetAt(InstantOf({moment, MeansLaterPass(line)})));
    return {iso.substr(0, 10), iso.substr(11), std::move(offset), stored};
}

// A field on one tab-separated line: escaped as the protocol escapes it, with the stored line break
// shown as one too, and every other control character escaped as well (a NUL from a file edited by
// hand as \0, an Esc as \x1b), so that no reader stops at one and printing the list never steers the
// terminal; the escapes still give back the field's exact bytes.
std::string LineField(std::string_view text)
{
    std::string shown(text);
    std::replace(shown.begin(), shown.end(), kStoredLineBreak, '\n');
    return ControlsEscaped(Escaped(shown));
}

// A JSON string; bytes that are no UTF-8 become U+FFFD, so that the output is always valid JSON.
// A title's or message's 0x0B is its stored line break; in a path it is a byte of its own.
std::string JsonString(std::string_view text, bool storedBreaks = true)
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
            // A C1 control (U+0080-U+009F) is a command to a terminal too.
            if (ControlCharacterLength(text.substr(i, n)) == n) {
                char esc[8];
                std::snprintf(esc, sizeof esc, "\\u%04x", static_cast<unsigned char>(text[i + 1]));
                out += esc;
            } else {
                out.append(text.substr(i, n));
            }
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
            if (c == kStoredLineBreak && storedBreaks) {
                out += "\\n";
            } else if (ControlCharacterLength(text.substr(i - 1, 1)) == 1) {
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

// The stored periodicity line, its label and whether the alarm is on.
std::string RepeatFields(const AlarmTable& table, int i, const ListingWords& words,
                         std::optional<WallSecond> stored)
{
    const std::string& line = table.Field(i, AlarmTable::Periodicity);
    return ", \"repeat\": " + JsonString(line) +
           ", \"label\": " + JsonString(words.repeatLabel(line, stored)) +
           ", \"enabled\": " + (ReadStoredRepeat(line).enabled ? "true" : "false");
}

// The alarm's own options as keys, each only when set.
std::string OptionFields(const AlarmTable& table, int i)
{
    if (table.Field(i, AlarmTable::Sound).size() <= 1)
        return {};
    const AlarmOptions o = AlarmOptionsAt(table, i);
    std::string out;
    const auto number = [&out](const char* key, const std::optional<int>& value) {
        if (value)
            out += std::string(", \"") + key + "\": " + std::to_string(*value);
    };
    if (o.soundFile)
        out += ", \"sound_file\": " + JsonString(*o.soundFile, false);
    number("volume", o.volumePercent);
    number("fade_in", o.fadeInSeconds);
    number("ring_limit", o.ringLimitMinutes);
    number("snooze", o.snoozeMinutes);
    if (o.speak)
        out += std::string(", \"speak\": ") + (*o.speak ? "true" : "false");
    if (o.timeZone)
        out += ", \"tz\": " + JsonString(*o.timeZone);
    return out;
}

std::string JsonObject(const AlarmTable& table, int i, const ListingWords& words, ClockChangeDays& changes,
                       std::optional<LocalMoment> now)
{
    const ListedMoment m = ListedMomentOf(table, i, changes);
    const std::string missed =
        now ? std::string(", \"missed\": ") + (AlarmMissed(table, i, *now) ? "true" : "false")
            : std::string();
    return "{\"row\": " + std::to_string(i + 1) + ", \"key\": " + JsonString(AlarmKey(table, i)) +
           ", \"date\": " + JsonString(m.date) + ", \"time\": " + JsonString(m.time) +
           (m.offset.empty() ? std::string() : ", \"offset\": " + JsonString(m.offset)) +
           ", \"periodicity\": " + JsonString(PeriodicityLabel(table.Field(i, AlarmTable::Periodicity))) +
           ", \"sound\": " + (table.PlaysSound(i) ? "true" : "false") +
           ", \"title\": " + JsonString(table.Field(i, AlarmTable::Title)) +
           ", \"message\": " + JsonString(table.Field(i, AlarmTable::Message)) +
           RepeatFields(table, i, words, m.stored) + OptionFields(table, i) + missed + "}";
}

std::string ListLineOf(const AlarmTable& table, int i, const ListingWords& words, ClockChangeDays& changes,
                       std::optional<LocalMoment> now)
{
    const ListedMoment m = ListedMomentOf(table, i, changes);
    // After the key, so that the columns before it stay where scripts read them.
    const std::string missed =
        now && AlarmMissed(table, i, *now) ? '\t' + LineField(words.missed) : std::string();
    return std::to_string(i + 1) + '\t' +
           LineField(m.date + ' ' + m.time + (m.offset.empty() ? "" : ' ' + m.offset)) + '\t' +
           LineField(words.repeatLabel(table.Field(i, AlarmTable::Periodicity), m.stored)) + '\t' +
           LineField(table.PlaysSound(i) ? words.sound : words.silent) + '\t' +
           LineField(table.Field(i, AlarmTable::Title)) + '\t' +
           LineField(table.Field(i, AlarmTable::Message)) + '\t' + AlarmKey(table, i) + missed + '\n';
}

} // namespace

bool AlarmMissed(const AlarmTable& table, int i, LocalMoment now)
{
    const std::string& line = table.Field(i, AlarmTable::Periodicity);
    int day = 0, second = 0;
    if (!TryParseDateText(table.Field(i, AlarmTable::Date), day, table.Formats()) ||
        !TryParseTimeText(table.Field(i, AlarmTable::Time), second, table.Formats()))
        return false;
    // Only a moment within a day of now can be in the hour the clocks read twice, which the local
    // clock's rules decide (and cost to ask); the rule is read only for a moment that has passed.
    const WallSecond moment = MakeWallSecond(day, second);
    const bool passed = moment < now.second - kSecondsPerDay ? true
                        : moment > now.second + kSecondsPerDay
                            ? false
                            : !Before(now, LocalMoment{moment, MeansLaterPass(line)});
    return passed && StoredRepeatFires(line);
}

std::string ListLine(const AlarmTable& table, int i, const ListingWords& words,
                     std::optional<LocalMoment> now)
{
    ClockChangeDays changes;
    return ListLineOf(table, i, words, changes, now);
}

ListedAlarm ListedAlarmOf(const AlarmTable& table, int i, const ListingWords& words)
{
    ClockChangeDays changes;
    const ListedMoment m = ListedMomentOf(table, i, changes);
    const std::string& line = table.Field(i, AlarmTable::Periodicity);
    std::string message = table.Field(i, AlarmTable::Message);
    std::replace(message.begin(), message.end(), kStoredLineBreak, '\n');
    return {AlarmKey(table, i),
            table.Field(i, AlarmTable::Title),
            std::move(message),
            m.date + (m.stored ? 'T' : ' ') + m.time + m.offset,
            line,
            words.repeatLabel(line, m.stored),
            table.PlaysSound(i),
            ReadStoredRepeat(line).enabled};
}

std::vector<ListedAlarm> ListedAlarms(const AlarmTable& table, const ListingWords& words)
{
    std::vector<ListedAlarm> alarms;
    alarms.reserve(static_cast<std::size_t>(table.AlarmCount()));
    for (int i = 0; i < table.AlarmCount(); ++i)
        alarms.push_back(ListedAlarmOf(table, i, words));
    return alarms;
}

std::string ListAlarms(const AlarmTable& table, bool json, const ListingWords& words,
                       std::optional<LocalMoment> now)
{
    std::string out;
    const int n = table.AlarmCount();
    ClockChangeDays changes;
    if (!json) {
        for (int i = 0; i < n; ++i)
            out += ListLineOf(table, i, words, changes, now);
        return out;
    }
    out = "[";
    for (int i = 0; i < n; ++i)
        out += (i == 0 ? "\n  " : ",\n  ") + JsonObject(table, i, words, changes, now);
    return out + (n == 0 ? "]\n" : "\n]\n");
}

} // namespace belvarin
