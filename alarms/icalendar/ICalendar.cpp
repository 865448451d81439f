#include "alarms/icalendar/ICalendar.h"

#include "alarms/Fnv1a.h"
#include "alarms/icalendar/IcalHandles.h"
#include "alarms/icalendar/IcalTime.h"
#include "alarms/repeats/RepeatRule.h"
#include "alarms/repeats/RuleOccurrences.h"
#include "alarms/repeats/RuleParse.h"
#include "alarms/repeats/StoredRepeat.h"
#include "alarms/table/AlarmEdit.h"
#include "alarms/table/AlarmOptions.h"
#include "alarms/table/AlarmTable.h"
#include "alarms/table/MessageText.h"
#include "alarms/table/RepeatActions.h"
#include "alarms/table/Utf8.h"
#include "alarms/time/TextFormats.h"
#include "alarms/time/ZoneTime.h"

#include <libical/ical.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <unordered_set>

namespace belvarin {

namespace {

// A date without a time of day is taken as this moment of that day.
constexpr int kDateOnlySecond = 9 * 3600;
// Our own properties, so that a paused alarm and its sound come back as they were.
constexpr const char* kOffProperty = "X-BELVARIN-OFF";
constexpr const char* kSoundProperty = "X-BELVARIN-SOUND";
// An alarm's own options beside its sound file, which is the AUDIO alarm's ATTACH (or, for an alarm
// turned off, which has no VALARM, this property's file URL).
constexpr const char* kSoundFileProperty = "X-BELVARIN-SOUND-FILE";
constexpr const char* kVolumeProperty = "X-BELVARIN-VOLUME";
constexpr const char* kFadeInProperty = "X-BELVARIN-FADE-IN";
constexpr const char* kRingLimitProperty = "X-BELVARIN-RING-LIMIT";
constexpr const char* kSnoozeProperty = "X-BELVARIN-SNOOZE";
// 1: its title and message are spoken as it rings; 0: never; absent: as in Customize.
constexpr const char* kSpeakProperty = "X-BELVARIN-SPEAK";

using Component = IcalComponent;

// The first `limit` characters of a text.
std::string FirstCharacters(std::string_view text, int limit)
{
    int n = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && n++ == limit)
            return std::string(text.substr(0, i));
    return std::string(text);
}

// An iCalendar TEXT value is UTF-8 without control characters but tab and line feed: bytes that
// are no UTF-8 become U+FFFD and other control characters blanks, so that every reader takes it.
std::string TextValue(std::string_view field)
{
    std::string out;
    out.reserve(field.size());
    for (std::size_t i = 0; i < field.size();) {
        const std::size_t n = Utf8Length(field.substr(i));
        if (n == 0) {
            out += "\xEF\xBF\xBD";
            ++i;
        } else if (n == 1) {
            const char c = field[i++];
            out += (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n') || c == 0x7F ? ' ' : c;
        } else {
            out.append(field.substr(i, n));
            i += n;
        }
    }
    return out;
}

WallSecond WallOf(int year, int month, int day, int second)
{
    return MakeWallSecond(DayNumber(year, unsigned(month), unsigned(day)), second);
}

// A date-time as this machine's local wall-clock time: one with a zone (UTC included) is
// converted, a floating one is local already, a date alone is 09:00 of that date.
WallSecond LocalWall(icaltimetype t)
{
    if (t.is_date)
        return WallOf(t.year, t.month, t.day, kDateOnlySecond);
    if (!t.zone)
        return WallSecondOf(t);
    return LocalWallSecond(icaltime_as_timet_with_zone(t, t.zone));
}

// A date-time as wall-clock time in a zone the system knows, as LocalWall does for the local one.
WallSecond ZoneWall(icaltimetype t, const std::string& zone)
{
    if (zone.empty())
        return LocalWall(t);
    if (t.is_date)
        return WallOf(t.year, t.month, t.day, kDateOnlySecond);
    if (!t.zone)
        return WallSecondOf(t);
    return ZoneWallSecond(icaltime_as_timet_with_zone(t, t.zone), zone);
}

// The zone an event's start is in, to keep as its alarm's: its TZID when the system knows the
// zone, "UTC" for a start in UTC. The local zone's own is no zone: such an alarm rings as one
// in local time does, and an export of local alarms read back finds them listed.
std::string EventZone(icalproperty* startProperty, const icaltimetype& start, const std::string& localZone)
{
    if (start.is_date || !start.zone)
        return {};
    std::string zone;
    if (icaltime_is_utc(start))
        zone = "UTC";
    else if (icalparameter* tzid = icalproperty_get_first_parameter(startProperty, ICAL_TZID_PARAMETER))
        zone = icalparameter_get_tzid(tzid);
    if (zone == localZone || !ZoneKnown(zone))
        return {};
    return zone;
}

// Every day or every week, as the codes "0" and "1" say.
RepeatRule PlainRule(Frequency frequency)
{
    RepeatRule rule;
    rule.frequency = frequency;
    return rule;
}

// What an alarm's periodicity line says, for the calendar.
struct CalendarRepeat
{
    bool understood = false;
    bool off = false;
    std::optional<RepeatRule> rule; // none: a one-off
};

// The line read as the scheduler reads it: a line that never fires there is not understood here.
CalendarRepeat ReadCalendarRepeat(std::string_view line)
{
    const StoredRepeat stored = ReadStoredRepeat(line);
    CalendarRepeat r;
    r.off = !stored.enabled;
    switch (stored.kind) {
    case StoredRepeat::Kind::Daily:
    case StoredRepeat::Kind::Weekly:
        r.rule = PlainRule(stored.kind == StoredRepeat::Kind::Daily ? Frequency::Daily : Frequency::Weekly);
        r.understood = true;
        break;
    case StoredRepeat::Kind::Once:
        r.understood = true;
        break;
    case StoredRepeat::Kind::Rule:
        r.rule = stored.rule;
        r.understood = true;
        break;
    case StoredRepeat::Kind::Unknown:
    case StoredRepeat::Kind::Other:
        break;
    }
    return r;
}

// The RRULE of a rule; its UNTIL is its own moment or the end of that local day, in UTC when the start has a
// zone, as RFC 5545 asks of a DTSTART with a TZID.
icalproperty* RruleProperty(const RepeatRule& rule, icaltimezone* zone)
{
    RepeatRule unbounded = rule;
    unbounded.until.reset();
    icalrecurrencetype r = icalrecurrencetype_from_string(RepeatRuleText(unbounded).c_str());
    if (rule.until && rule.untilUtc) {
        icaltimetype until = FloatingIcalTime(MakeWallSecond(*rule.until, *rule.untilSecond));
        r.until = icaltime_set_timezone(&until, icaltimezone_get_utc_timezone());
    } else if (rule.until) {
        icaltimetype until =
            FloatingIcalTime(MakeWallSecond(*rule.until, rule.untilSecond.value_or(kSecondsPerDay - 1)));
        if (zone)
            until = icaltime_convert_to_zone(icaltime_set_timezone(&until, zone),
                                             icaltimezone_get_utc_timezone());
        r.until = until;
    }
    return icalproperty_new_rrule(r);
}

icalcomponent* Valarm(icalproperty_action action, const std::string& description)
{
    icalcomponent* alarm = icalcomponent_new(ICAL_VALARM_COMPONENT);
    icalcomponent_add_property(alarm, icalproperty_new_action(action));
    icaltriggertype trigger{};
    trigger.time = icaltime_null_time();
    trigger.duration = icaldurationtype_null_duration();
    icalcomponent_add_property(alarm, icalproperty_new_trigger(trigger));
    if (action == ICAL_ACTION_DISPLAY)
        icalcomponent_add_property(alarm, icalproperty_new_description(description.c_str()));
    return alarm;
}

icalproperty* XProperty(const char* name, const char* value)
{
    icalproperty* p = icalproperty_new_x(value);
    icalproperty_set_x_name(p, name);
    return p;
}

bool HasXProperty(icalcomponent* event, std::string_view name)
{
    for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_X_PROPERTY); p;
         p = icalcomponent_get_next_property(event, ICAL_X_PROPERTY)) {
        const char* x = icalproperty_get_x_name(p);
        const char* value = icalproperty_get_x(p);
        if (x && name == x && value && std::string_view(value) == "TRUE")
            return true;
    }
    return false;
}

const char* XValue(icalcomponent* event, std::string_view name)
{
    for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_X_PROPERTY); p;
         p = icalcomponent_get_next_property(event, ICAL_X_PROPERTY))
        if (const char* x = icalproperty_get_x_name(p); x && name == x)
            return icalproperty_get_x(p);
    return nullptr;
}

// A file's path as a file URL, every byte but the unreserved ones and '/' as %XX: any byte a file
// name may hold survives, and the URL is plain ASCII.
std::string FileUrl(std::string_view path)
{
    std::string url = "file://";
    for (const char c : path) {
        const auto b = static_cast<unsigned char>(c);
        if (std::isalnum(b) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
            url += c;
        } else {
            constexpr char kHex[] = "0123456789ABCDEF";
            url += '%';
            url += kHex[b >> 4];
            url += kHex[b & 15];
        }
    }
    return url;
}

// The path of a file URL (file:///..., file://localhost/...) or of a plain absolute path; nullopt
// for any other URL.
std::optional<std::string> PathOfUrl(std::string_view url)
{
    if (url.starts_with("file://localhost/"))
        url.remove_prefix(16);
    else if (url.starts_with("file:///"))
        url.remove_prefix(7);
    else if (!url.starts_with('/'))
        return std::nullopt;
    const auto hex = [](char c) {
        return c >= '0' && c <= '9'   ? c - '0'
               : c >= 'A' && c <= 'F' ? c - 'A' + 10
               : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                      : -1;
    };
    std::string path;
    for (std::size_t i = 0; i < url.size(); ++i) {
        if (url[i] == '%' && i + 2 < url.size() && hex(url[i + 1]) >= 0 && hex(url[i + 2]) >= 0) {
            path += static_cast<char>(hex(url[i + 1]) * 16 + hex(url[i + 2]));
            i += 2;
        } else {
            path += url[i];
        }
    }
    return path;
}

// A whole number in [lowest, highest], or nullopt.
std::optional<int> NumberIn(const char* text, int lowest, int highest)
{
    if (!text || !*text)
        return std::nullopt;
    char* end = nullptr;
    const long n = std::strtol(text, &end, 10);
    if (*end != '\0' || n < lowest || n > highest)
        return std::nullopt;
    return int(n);
}

// The options an event names; numbers outside their ranges are left unset.
void ReadEventOptions(icalcomponent* event, AlarmOptions& o)
{
    o.volumePercent = NumberIn(XValue(event, kVolumeProperty), 0, 100);
    o.fadeInSeconds = NumberIn(XValue(event, kFadeInProperty), 0, kLongestFadeInSeconds);
    o.ringLimitMinutes = NumberIn(XValue(event, kRingLimitProperty), 0, kLongestRingLimitMinutes);
    o.snoozeMinutes = NumberIn(XValue(event, kSnoozeProperty), 1, kLongestSnoozeMinutes);
    if (const std::optional<int> speak = NumberIn(XValue(event, kSpeakProperty), 0, 1))
        o.speak = *speak == 1;
    if (const char* file = XValue(event, kSoundFileProperty))
        o.soundFile = PathOfUrl(file);
}

// The sound file of an AUDIO alarm's ATTACH, when it is a file.
std::optional<std::string> AttachedSound(icalcomponent* alarm)
{
    icalproperty* p = icalcomponent_get_first_property(alarm, ICAL_ATTACH_PROPERTY);
    icalattach* attach = p ? icalproperty_get_attach(p) : nullptr;
    if (!attach || !icalattach_get_is_url(attach))
        return std::nullopt;
    const char* url = icalattach_get_url(attach);
    return url ? PathOfUrl(url) : std::nullopt;
}

void WriteEventOptions(icalcomponent* event, const AlarmOptions& o, bool withSoundFile)
{
    const auto number = [event](const char* name, const std::optional<int>& value) {
        if (value)
            icalcomponent_add_property(event, XProperty(name, std::to_string(*value).c_str()));
    };
    if (withSoundFile && o.soundFile)
        icalcomponent_add_property(event, XProperty(kSoundFileProperty, FileUrl(*o.soundFile).c_str()));
    number(kVolumeProperty, o.volumePercent);
    number(kFadeInProperty, o.fadeInSeconds);
    number(kRingLimitProperty, o.ringLimitMinutes);
    number(kSnoozeProperty, o.snoozeMinutes);
    if (o.speak)
        number(kSpeakProperty, *o.speak ? 1 : 0);
}

std::string TextProperty(icalcomponent* event, icalproperty_kind kind)
{
    icalproperty* p = icalcomponent_get_first_property(event, kind);
    const char* text = p ? icalvalue_get_text(icalproperty_get_value(p)) : nullptr;
    return text ? text : "";
}

// The six fields, each ended by a NUL: alarms alike in all of them are the same to an import.
std::string JoinedFields(const AlarmTable::Alarm& a)
{
    std::string key;
    for (const std::string* field : {&a.title, &a.message, &a.date, &a.time, &a.periodicity, &a.sound})
        key += *field + '\0';
    return key;
}

// The next content line of the text for libical's parser, at most `size` - 1 bytes of it. Its own
// string reader looks for the line's end through the whole rest of the line at each call, which
// made a long property cost the square of its length.
struct TextRest
{
    std::string_view text;
};

char* NextLinePart(char* out, std::size_t size, void* rest)
{
    std::string_view& text = static_cast<TextRest*>(rest)->text;
    if (text.empty() || size == 0)
        return nullptr;
    std::size_t n = std::min(text.size(), size - 1);
    if (const void* end = std::memchr(text.data(), '\n', n))
        n = std::size_t(static_cast<const char*>(end) - text.data()) + 1;
    std::memcpy(out, text.data(), n);
    out[n] = '\0';
    text.remove_prefix(n);
    return out;
}

Component ParseCalendarText(std::string_view text)
{
    TextRest rest{text};
    icalparser* parser = icalparser_new();
    icalparser_set_gen_data(parser, &rest);
    const icalerrorstate was = icalerror_get_error_state(ICAL_MALFORMEDDATA_ERROR);
    icalerror_set_error_state(ICAL_MALFORMEDDATA_ERROR, ICAL_ERROR_NONFATAL);
    Component root(icalparser_parse(parser, NextLinePart));
    icalerror_set_error_state(ICAL_MALFORMEDDATA_ERROR, was);
    icalparser_free(parser);
    return root;
}

// The value of a TRIGGER that the calendar library could not read, which it leaves as the text of
// an X-LIC-ERROR in its place.
std::optional<std::string> DroppedTrigger(icalcomponent* alarm)
{
    constexpr std::string_view removed = "Removing entire property: ";
    for (icalproperty* p = icalcomponent_get_first_property(alarm, ICAL_XLICERROR_PROPERTY); p;
         p = icalcomponent_get_next_property(alarm, ICAL_XLICERROR_PROPERTY)) {
        const char* text = icalproperty_get_xlicerror(p);
        const std::string_view error = text ? text : "";
        const std::size_t at = error.find(removed);
        if (error.find("TRIGGER") != std::string_view::npos && at != std::string_view::npos)
            return std::string(error.substr(at + removed.size()));
    }
    return std::nullopt;
}

// A duration as RFC 5545 writes it ([+-]P[nW][nD][T[nH][nM][nS]]), also with hours or seconds
// without the T; a month (a bare M after P) means nothing here. In seconds, or nullopt.
std::optional<WallSecond> LenientDuration(std::string_view text)
{
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    if (i >= text.size() || text[i++] != 'P')
        return std::nullopt;
    WallSecond total = 0;
    bool inTime = false, any = false;
    std::string_view units = "WDHMS"; // each at most once, in this order
    while (i < text.size()) {
        if (text[i] == 'T' && !inTime) {
            inTime = true;
            ++i;
            continue;
        }
        WallSecond n = 0;
        const std::size_t digits = i;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) &&
               n < WallSecond{1} << 40)
            n = n * 10 + (text[i++] - '0');
        if (i == digits || i >= text.size())
            return std::nullopt;
        const char unit = text[i++];
        const std::size_t place = units.find(unit);
        if (place == std::string_view::npos || (unit == 'M' && !inTime) ||
            ((unit == 'W' || unit == 'D') && inTime))
            return std::nullopt;
        units.remove_prefix(place + 1);
        const WallSecond scale = unit == 'W'   ? 7 * 86400
                                 : unit == 'D' ? 86400
                                 : unit == 'H' ? 3600
                                 : unit == 'M' ? 60
                                               : 1;
        total += n * scale;
        any = true;
    }
    if (!any || total > WallSecond{366} * 86400 * 10)
        return std::nullopt;
    return negative ? -total : total;
}

// An event added, or the reason why not.
using EventResult = std::optional<ImportReason>;

EventResult Refuse(ImportReason::Code code, std::string value = {})
{
    ImportReason reason;
    reason.refused = true;
    reason.code = code;
    reason.value = std::move(value);
    return reason;
}

EventResult Skip(ImportReason::Code code)
{
    ImportReason reason;
    reason.code = code;
    return reason;
}

CalendarEvent NotAdded(EventResult reason)
{
    CalendarEvent read;
    read.reason = std::move(reason);
    return read;
}

// Whether a time names a day of its month and a time of day as written: libical would move 30
// February or 25:00 to another moment without a word.
bool OnTheCalendar(const icaltimetype& t)
{
    if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > icaltime_days_in_month(t.month, t.year))
        return false;
    return t.is_date || (t.hour >= 0 && t.hour <= 23 && t.minute >= 0 && t.minute <= 59 && t.second >= 0 &&
                         t.second <= 60);
}

// Whether libical could not read the RRULE: it leaves an X-LIC-ERROR that names it, and no rule.
bool RuleDidNotRead(icalcomponent* event)
{
    for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_XLICERROR_PROPERTY); p;
         p = icalcomponent_get_next_property(event, ICAL_XLICERROR_PROPERTY))
        if (const char* text = icalproperty_get_xlicerror(p); text && std::strstr(text, "RRULE"))
            return true;
    return false;
}

// The value of each VEVENT's RRULE as the text writes it, in the order of the events (empty: none).
std::vector<std::string> WrittenRules(std::string_view text)
{
    std::vector<std::string> rules;
    const auto upper = [](std::string_view s) {
        std::string out(s);
        for (char& c : out)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return out;
    };
    std::size_t at = 0;
    bool inEvent = false;
    while (at < text.size()) {
        // One content line, unfolded: a line break followed by a space or a tab goes on.
        std::string line;
        while (at < text.size()) {
            const std::size_t end = text.find('\n', at);
            std::string_view piece = text.substr(at, end == std::string_view::npos ? text.npos : end - at);
            if (piece.ends_with('\r'))
                piece.remove_suffix(1);
            line += piece;
            at = end == std::string_view::npos ? text.size() : end + 1;
            if (at >= text.size() || (text[at] != ' ' && text[at] != '\t'))
                break;
            ++at;
        }
        const std::string name = upper(line.substr(0, std::min(line.find_first_of(":;"), std::size_t{16})));
        const std::string start = upper(line.substr(0, 13));
        if (start == "BEGIN:VEVENT") {
            rules.emplace_back();
            inEvent = true;
        } else if (start == "END:VEVENT") {
            inEvent = false;
        } else if (inEvent && name == "RRULE" && rules.back().empty()) {
            const std::size_t colon = line.find(':');
            rules.back() = colon == std::string::npos ? std::string() : line.substr(colon + 1);
        }
    }
    return rules;
}

// The INTERVAL of a rule as written, when the calendar library read it as another number.
std::optional<std::string> CutInterval(std::string_view writtenRule, int readInterval)
{
    std::size_t at = 0;
    while (at <= writtenRule.size()) {
        const std::size_t end = std::min(writtenRule.find(';', at), writtenRule.size());
        const std::string_view part = writtenRule.substr(at, end - at);
        at = end + 1;
        const std::size_t equals = part.find('=');
        if (equals != 8 || !std::equal(part.begin(), part.begin() + 8, "INTERVAL", [](char a, char b) {
                return std::toupper(static_cast<unsigned char>(a)) == b;
            }))
            continue;
        const std::string_view value = part.substr(equals + 1);
        const std::string_view digits = value.substr(std::min(value.find_first_not_of('0'), value.size()));
        if (digits != std::to_string(readInterval))
            return std::string(value);
    }
    return std::nullopt;
}

CalendarEvent ReadEvent(icalcomponent* event, WallSecond now, std::string_view writtenRule,
                        const std::string& localZone)
{
    if (icalcomponent_get_status(event) == ICAL_STATUS_CANCELLED)
        return NotAdded(Skip(ImportReason::Code::Cancelled));
    if (icalcomponent_get_first_property(event, ICAL_RECURRENCEID_PROPERTY))
        return NotAdded(Refuse(ImportReason::Code::ChangesOccurrence));
    icalproperty* startProperty = icalcomponent_get_first_property(event, ICAL_DTSTART_PROPERTY);
    if (!startProperty)
        return NotAdded(Refuse(ImportReason::Code::NoStart));
    const icaltimetype start = icalcomponent_get_dtstart(event);
    if (icaltime_is_null_time(start) || !icaltime_is_valid_time(start) || !OnTheCalendar(start))
        return NotAdded(Refuse(ImportReason::Code::StartUnreadable));
    if (icalparameter* tzid = icalproperty_get_first_parameter(startProperty, ICAL_TZID_PARAMETER);
        tzid && !start.zone)
        return NotAdded(Refuse(ImportReason::Code::UnknownZone, icalparameter_get_tzid(tzid)));
    // Times in the event's zone, when it keeps one; the moment stored is local time.
    const std::string zone = EventZone(startProperty, start, localZone);
    const auto wall = [&zone](icaltimetype t) { return ZoneWall(t, zone); };
    const WallSecond startWall = wall(start);

    for (const auto& [kind, name] : {std::pair{ICAL_RDATE_PROPERTY, "RDATE"},
                                     {ICAL_EXDATE_PROPERTY, "EXDATE"},
                                     {ICAL_EXRULE_PROPERTY, "EXRULE"}})
        if (icalcomponent_get_first_property(event, kind))
            return NotAdded(Refuse(ImportReason::Code::RepeatProperty, name));
    std::optional<RepeatRule> rule;
    if (RuleDidNotRead(event))
        return NotAdded(Refuse(ImportReason::Code::RuleUnreadable));
    if (icalcomponent_count_properties(event, ICAL_RRULE_PROPERTY) > 1)
        return NotAdded(Refuse(ImportReason::Code::ManyRules));
    if (icalproperty* rrule = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY)) {
        icalrecurrencetype r = icalproperty_get_rrule(rrule);
        if (r.freq == ICAL_NO_RECURRENCE)
            return NotAdded(Refuse(ImportReason::Code::RuleUnreadable));
        if (const std::optional<std::string> cut = CutInterval(writtenRule, r.interval)) {
            EventResult refused = Refuse(ImportReason::Code::RuleNotSupported);
            refused->rule = {RuleProblem::Code::Part, "INTERVAL=" + *cut};
            return NotAdded(std::move(refused));
        }
        // An UNTIL at the last second of a local day, as exports write a date, is that date; any
        // other keeps its moment.
        if (!icaltime_is_null_time(r.until) && !r.until.is_date) {
            const WallSecond until = wall(r.until);
            if (SecondOfDay(until) == kSecondsPerDay - 1) {
                r.until = FloatingIcalTime(MakeWallSecond(DayOf(until), 0));
                r.until.is_date = 1;
            }
        }
        const RuleParse parse = ParseRepeatRule(TakenIcalText(icalrecurrencetype_as_string_r(&r)), startWall);
        if (!parse.rule) {
            EventResult refused = Refuse(ImportReason::Code::RuleNotSupported);
            refused->rule = parse.problem;
            return NotAdded(std::move(refused));
        }
        rule = parse.rule;
    }

    // The alarm rings at the first VALARM's trigger: that many seconds from the start or the end,
    // or at a moment of its own.
    WallSecond offset = 0;
    bool sound = HasXProperty(event, kSoundProperty);
    AlarmOptions options;
    ReadEventOptions(event, options);
    bool first = true;
    for (icalcomponent* alarm = icalcomponent_get_first_component(event, ICAL_VALARM_COMPONENT); alarm;
         alarm = icalcomponent_get_next_component(event, ICAL_VALARM_COMPONENT)) {
        if (icalproperty* action = icalcomponent_get_first_property(alarm, ICAL_ACTION_PROPERTY);
            action && icalproperty_get_action(action) == ICAL_ACTION_AUDIO) {
            sound = true;
            if (!options.soundFile)
                options.soundFile = AttachedSound(alarm);
        }
        icalproperty* trigger = icalcomponent_get_first_property(alarm, ICAL_TRIGGER_PROPERTY);
        if (first && !trigger)
            if (const auto dropped = DroppedTrigger(alarm)) {
                // calcurse writes seconds without the T (-P300S), which the calendar library drops.
                const auto seconds = LenientDuration(*dropped);
                if (!seconds)
                    return NotAdded(Refuse(ImportReason::Code::TriggerUnreadable, *dropped));
                offset = *seconds;
                first = false;
                continue;
            }
        if (!first || !trigger)
            continue;
        first = false;
        const icaltriggertype t = icalproperty_get_trigger(trigger);
        if (!icaltime_is_null_time(t.time)) {
            offset = wall(t.time) - startWall;
        } else {
            offset = icaldurationtype_as_int(t.duration);
            icalparameter* related = icalproperty_get_first_parameter(trigger, ICAL_RELATED_PARAMETER);
            const icaltimetype end = icalcomponent_get_dtend(event);
            if (related && icalparameter_get_related(related) == ICAL_RELATED_END &&
                !icaltime_is_null_time(end))
                offset += wall(end) - startWall;
        }
    }

    const WallSecond zoneNow = ZoneWallOfLocal(now, zone);
    WallSecond moment = startWall + offset;
    if (moment <= zoneNow) {
        const std::optional<WallSecond> next =
            rule ? NextOccurrence(*rule, startWall, zoneNow - offset) : std::nullopt;
        if (!next)
            return NotAdded(Skip(ImportReason::Code::InThePast));
        moment = *next + offset;
    }
    moment = LocalWallOfZone(moment, zone);

    const std::string summary = TextProperty(event, ICAL_SUMMARY_PROPERTY);
    const std::string description = TextProperty(event, ICAL_DESCRIPTION_PROPERTY);
    AlarmInput input;
    input.title = summary;
    input.message = description.empty() ? summary : description;
    if (CharacterCount(summary) > kTitleLimit) {
        input.title = FirstCharacters(summary, kTitleLimit);
        input.message = description.empty() ? summary : summary + "\n" + description;
    }
    input.day = DayOf(moment);
    input.secondOfDay = SecondOfDay(moment);
    input.sound = sound;
    std::string code;
    if (!rule) {
        input.periodicity = Periodicity::DeleteAfterExecute;
    } else if (*rule == PlainRule(Frequency::Daily)) {
        input.periodicity = Periodicity::Daily;
    } else if (*rule == PlainRule(Frequency::Weekly)) {
        input.periodicity = Periodicity::Weekly;
    } else {
        input.periodicity = Periodicity::DeleteAfterExecute;
        code = std::string(kRulePrefix) + RepeatRuleText(*rule);
    }
    if (HasXProperty(event, kOffProperty))
        code = std::string(kOffPrefix) + (code.empty() ? PeriodicityCode(*input.periodicity) : code);
    CalendarEvent read;
    read.input = std::move(input);
    read.periodicityLine = std::move(code);
    read.options = std::move(options);
    read.timeZone = zone;
    return read;
}

// An event read, through the editor's rules, unless the list holds it already.
EventResult AddEvent(AlarmTable& table, const CalendarEvent& event, WallSecond now,
                     const std::unordered_set<std::string>& existing)
{
    if (event.reason)
        return event.reason;
    const EditResult stored = StoreAlarmInput(table, event.input, std::nullopt, now);
    if (stored.outcome != EditOutcome::Added) {
        EventResult refused = Refuse(ImportReason::Code::Edit);
        refused->edit = stored.outcome;
        return refused;
    }
    if (!event.periodicityLine.empty())
        table.SetField(stored.index, AlarmTable::Periodicity, event.periodicityLine);
    if (!event.options.Empty())
        SetAlarmOptions(table, stored.index, event.options);
    if (!event.timeZone.empty()) {
        AlarmOptions options = AlarmOptionsAt(table, stored.index);
        options.timeZone = event.timeZone;
        SetAlarmOptions(table, stored.index, options);
    }
    if (existing.count(JoinedFields(table.AlarmAt(stored.index)))) {
        table.RemoveAlarm(stored.index);
        return Skip(ImportReason::Code::AlreadyListed);
    }
    return std::nullopt;
}

} // namespace

std::string SystemTimeZoneName()
{
    const auto fromPath = [](std::string path) {
        const std::size_t at = path.find("zoneinfo/");
        return at == std::string::npos ? path : path.substr(at + 9);
    };
    // TZ decides the C library's local time, so it decides ours too, even when it names no zone;
    // set but empty, it means UTC.
    if (const char* tz = std::getenv("TZ"))
        return *tz ? fromPath(tz[0] == ':' ? tz + 1 : tz) : "UTC";
    // Without TZ the C library reads /etc/localtime; /etc/timezone names the zone where that is a
    // copy rather than a link.
    std::error_code error;
    const std::filesystem::path target = std::filesystem::read_symlink("/etc/localtime", error);
    if (!error)
        return fromPath(target.string());
    std::ifstream file("/etc/timezone");
    std::string line;
    if (std::getline(file, line))
        line.erase(line.find_last_not_of(" \t\r") + 1);
    return line;
}

CalendarExport ExportCalendar(const AlarmTable& table, const std::string& zoneName)
{
    icalerror_set_errors_are_fatal(0);
    CalendarExport result;
    icaltimezone* zone = zoneName.empty() ? nullptr : icaltimezone_get_builtin_timezone(zoneName.c_str());
    icaltimezone* const utc = icaltimezone_get_utc_timezone();
    if (!zone)
        result.notes.push_back(
            {zoneName.empty() ? ExportNote::Code::SystemZoneUnknown : ExportNote::Code::ZoneUnknown,
             0,
             {},
             zoneName});

    Component calendar(icalcomponent_new(ICAL_VCALENDAR_COMPONENT));
    icalcomponent_add_property(calendar.get(), icalproperty_new_prodid("-//Belvarin//Belvarin alarms//EN"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    // The zone under its plain name, which every reader knows, rather than libical's prefixed one.
    if (zone && zone != utc) {
        icalcomponent* vtimezone = icalcomponent_new_clone(icaltimezone_get_component(zone));
        icalproperty_set_tzid(icalcomponent_get_first_property(vtimezone, ICAL_TZID_PROPERTY),
                              zoneName.c_str());
        icalcomponent_add_component(calendar.get(), vtimezone);
    }
    const icaltimetype stamp = icaltime_current_time_with_zone(utc);
    // The zones of alarms with a zone of their own, each VTIMEZONE written once, before the events.
    std::unordered_set<std::string> writtenZones;
    if (zone && zone != utc)
        writtenZones.insert(zoneName);
    for (int i = 0; i < table.AlarmCount(); ++i) {
        const std::string own = AlarmZone(table, i);
        if (own.empty() || own == "UTC" || !ZoneKnown(own) || !writtenZones.insert(own).second)
            continue;
        icalcomponent* vtimezone = icalcomponent_new_clone(
            icaltimezone_get_component(icaltimezone_get_builtin_timezone(own.c_str())));
        icalproperty_set_tzid(icalcomponent_get_first_property(vtimezone, ICAL_TZID_PROPERTY), own.c_str());
        icalcomponent_add_component(calendar.get(), vtimezone);
    }

    std::unordered_set<std::string> uids;
    for (int i = 0; i < table.AlarmCount(); ++i) {
        const AlarmTable::Alarm a = table.AlarmAt(i);
        int day = 0, second = 0;
        if (!TryParseDateText(a.date, day, table.Formats()) ||
            !TryParseTimeText(a.time, second, table.Formats())) {
            result.notes.push_back({ExportNote::Code::MomentUnreadable, i + 1, a.title, {}});
            continue;
        }
        const WallSecond start = MakeWallSecond(day, second);
        const CalendarRepeat repeat = ReadCalendarRepeat(a.periodicity);
        if (!repeat.understood) {
            result.notes.push_back({ExportNote::Code::RepeatNotUnderstood, i + 1, a.title, a.periodicity});
            continue;
        }

        icalcomponent* event = icalcomponent_new(ICAL_VEVENT_COMPONENT);
        // Recurring alarms move on as they fire, so their moment is no part of who they are; nor is
        // whether the alarm is on.
        Fnv1a fields;
        fields.Bytes(JoinedFields({a.title, a.message, repeat.rule ? "" : a.date, repeat.rule ? "" : a.time,
                                   repeat.rule ? WithLaterPass(WithEnabled(a.periodicity, true), false)
                                               : WithEnabled(a.periodicity, true),
                                   a.sound}));
        const std::uint64_t hash = fields.Value();
        std::string uid;
        for (int n = 0; uid.empty() || !uids.insert(uid).second; ++n) {
            char text[48];
            std::snprintf(text, sizeof text, "%016llx-%d@belvarin", static_cast<unsigned long long>(hash), n);
            uid = text;
        }
        icalcomponent_add_property(event, icalproperty_new_uid(uid.c_str()));
        icalcomponent_add_property(event, icalproperty_new_dtstamp(stamp));
        // The second pass of an hour the clocks go through twice has no local time of its own: a
        // reader takes a TZID time there as the first pass. Its instant in UTC says which; a repeat
        // starts at its next occurrence and names that one beside its rule (RDATE).
        // An alarm with a zone of its own starts at its moment on that zone's clock.
        std::string ownZone = AlarmZone(table, i);
        if (!ZoneKnown(ownZone))
            ownZone.clear();
        const bool marked = ownZone.empty() && MeansLaterPass(a.periodicity) && ReadsTwice(start);
        WallSecond first = start;
        bool laterPass = marked && !repeat.rule, writeRule = repeat.rule.has_value();
        if (marked && repeat.rule) {
            if (const auto next = NextStoredOccurrence(a.periodicity, start, start))
                first = next->moment;
            else
                writeRule = false; // its last occurrence: a one-off
            laterPass = !writeRule;
        }
        icaltimetype dtstart = FloatingIcalTime(ownZone.empty() ? first : ZoneWallOfLocal(first, ownZone));
        icaltimezone* const eventZone = ownZone.empty() ? zone
                                        : ownZone == "UTC"
                                            ? utc
                                            : icaltimezone_get_builtin_timezone(ownZone.c_str());
        const std::string& eventZoneName = ownZone.empty() ? zoneName : ownZone;
        if (laterPass)
            dtstart = icaltime_from_timet_with_zone(InstantOf({start, true}), 0, utc);
        else if (eventZone == utc)
            dtstart = icaltime_convert_to_zone(dtstart, utc);
        icalproperty* dtstartProperty = icalproperty_new_dtstart(dtstart);
        if (eventZone && eventZone != utc && !laterPass)
            icalproperty_add_parameter(dtstartProperty, icalparameter_new_tzid(eventZoneName.c_str()));
        icalcomponent_add_property(event, dtstartProperty);
        if (writeRule)
            icalcomponent_add_property(event, RruleProperty(*repeat.rule, eventZone));
        if (writeRule && marked) {
            icaldatetimeperiodtype secondPass{};
            secondPass.time = icaltime_from_timet_with_zone(InstantOf({start, true}), 0, utc);
            secondPass.period = icalperiodtype_null_period();
            icalcomponent_add_property(event, icalproperty_new_rdate(secondPass));
        }
        const std::string title = TextValue(a.title);
        icalcomponent_add_property(event, icalproperty_new_summary(title.c_str()));
        icalcomponent_add_property(
            event, icalproperty_new_description(TextValue(DisplayMessage(a.message)).c_str()));
        // A paused alarm is an event that does not ring elsewhere either.
        const bool plays = a.sound == "1" || a.sound.starts_with("1\x1F");
        const AlarmOptions options = ReadAlarmOptions(a.sound);
        // Without an AUDIO alarm, the sound file goes in a property of its own.
        WriteEventOptions(event, options, repeat.off || !plays);
        if (repeat.off) {
            icalcomponent_add_property(event, XProperty(kOffProperty, "TRUE"));
            if (plays)
                icalcomponent_add_property(event, XProperty(kSoundProperty, "TRUE"));
        } else {
            icalcomponent_add_component(event, Valarm(ICAL_ACTION_DISPLAY, title));
            if (plays) {
                icalcomponent* audio = Valarm(ICAL_ACTION_AUDIO, title);
                if (options.soundFile) {
                    icalattach* attach = icalattach_new_from_url(FileUrl(*options.soundFile).c_str());
                    icalcomponent_add_property(audio, icalproperty_new_attach(attach));
                    icalattach_unref(attach);
                }
                icalcomponent_add_component(event, audio);
            }
        }
        icalcomponent_add_component(calendar.get(), event);
        ++result.events;
    }
    result.text = TakenIcalText(icalcomponent_as_ical_string_r(calendar.get()));
    return result;
}

namespace {

// A text that begins with a UTF-16 byte-order mark, as UTF-8; any other as it is.
std::string FromUtf16(std::string_view text)
{
    const bool little = text.starts_with("\xFF\xFE"), big = text.starts_with("\xFE\xFF");
    if (!little && !big)
        return std::string(text);
    std::string out;
    const auto unit = [&](std::size_t i) {
        const unsigned a = static_cast<unsigned char>(text[i]), b = static_cast<unsigned char>(text[i + 1]);
        return little ? a | b << 8 : a << 8 | b;
    };
    for (std::size_t i = 2; i + 1 < text.size(); i += 2) {
        unsigned c = unit(i);
        if (c >= 0xD800 && c < 0xDC00 && i + 3 < text.size() && unit(i + 2) >= 0xDC00 &&
            unit(i + 2) < 0xE000) {
            c = 0x10000 + ((c - 0xD800) << 10) + (unit(i + 2) - 0xDC00);
            i += 2;
        } else if (c >= 0xD800 && c < 0xE000) {
            c = 0xFFFD; // a lone half of a pair
        }
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | c >> 6);
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | c >> 12);
            out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | c >> 18);
            out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
            out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// UTF-16 without its byte-order mark: a NUL in every other byte of the start, and the calendar's first
// line readable in the bytes between them. Any other NUL is just a NUL.
bool LooksLikeUtf16WithoutMark(std::string_view text)
{
    constexpr std::string_view kFirstLine = "BEGIN:VCALENDAR";
    if (text.size() < 2 * kFirstLine.size())
        return false;
    for (const std::size_t nul : {std::size_t{0}, std::size_t{1}}) {
        bool matches = true;
        for (std::size_t i = 0; i < kFirstLine.size() && matches; ++i) {
            const char letter = text[2 * i + 1 - nul], zero = text[2 * i + nul];
            matches = zero == '\0' && std::toupper(static_cast<unsigned char>(letter)) == kFirstLine[i];
        }
        if (matches)
            return true;
    }
    return false;
}

// A refusal names its event by the start of its summary: a whole summary may be megabytes long.
constexpr int kQuotedSummary = 60;

std::string QuotedSummary(const std::string& summary)
{
    if (CharacterCount(summary) <= kQuotedSummary)
        return summary;
    return FirstCharacters(summary, kQuotedSummary - 3) + "...";
}

} // namespace

CalendarRead ReadCalendar(std::string_view original, WallSecond now)
{
    icalerror_set_errors_are_fatal(0);
    tzset();
    const std::string decoded = FromUtf16(original);
    const std::string_view text = decoded;
    CalendarRead result;
    // The parser would stop at a NUL and drop the rest without a word.
    if (text.find('\0') != std::string_view::npos) {
        result.problem =
            LooksLikeUtf16WithoutMark(text) ? CalendarProblem::Utf16WithoutMark : CalendarProblem::NulByte;
        return result;
    }
    Component root = ParseCalendarText(text);
    std::vector<icalcomponent*> calendars;
    if (root && icalcomponent_isa(root.get()) == ICAL_VCALENDAR_COMPONENT)
        calendars.push_back(root.get());
    else if (root && icalcomponent_isa(root.get()) == ICAL_XROOT_COMPONENT)
        for (icalcomponent* c = icalcomponent_get_first_component(root.get(), ICAL_VCALENDAR_COMPONENT); c;
             c = icalcomponent_get_next_component(root.get(), ICAL_VCALENDAR_COMPONENT))
            calendars.push_back(c);
    if (calendars.empty()) {
        result.problem = CalendarProblem::NoCalendar;
        return result;
    }
    std::vector<icalcomponent*> events;
    for (icalcomponent* calendar : calendars)
        for (icalcomponent* event = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); event;
             event = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT))
            events.push_back(event);
    // The library cuts some numbers while it reads; the text says what was meant. Used only when its
    // events are the library's, one for one.
    std::vector<std::string> written = WrittenRules(text);
    if (written.size() != events.size())
        written.assign(events.size(), std::string());
    const std::string localZone = SystemTimeZoneName();
    int number = 0;
    for (icalcomponent* event : events) {
        CalendarEvent read = ReadEvent(event, now, written[number], localZone);
        ++number;
        if (read.reason) {
            read.reason->summary = QuotedSummary(TextProperty(event, ICAL_SUMMARY_PROPERTY));
            read.reason->number = number;
        } else {
            read.summary = TextProperty(event, ICAL_SUMMARY_PROPERTY);
            read.number = number;
        }
        result.events.push_back(std::move(read));
    }
    return result;
}

CalendarImport AddCalendarEvents(AlarmTable& table, const CalendarRead& read, WallSecond now)
{
    CalendarImport result;
    result.problem = read.problem;
    if (read.problem != CalendarProblem::None)
        return result;
    std::unordered_set<std::string> existing;
    for (int i = 0; i < table.AlarmCount(); ++i)
        existing.insert(JoinedFields(table.AlarmAt(i)));
    const AlarmTable::ChangeBatch batch(table);
    for (const CalendarEvent& event : read.events) {
        EventResult r = AddEvent(table, event, now, existing);
        if (!r) {
            ++result.added;
            continue;
        }
        (r->refused ? result.refused : result.skipped) += 1;
        if (!event.reason) {
            r->summary = QuotedSummary(event.summary);
            r->number = event.number;
        }
        result.reasons.push_back(std::move(*r));
    }
    return result;
}

CalendarImport ImportCalendar(AlarmTable& table, std::string_view text, WallSecond now)
{
    return AddCalendarEvents(table, ReadCalendar(text, now), now);
}

} // namespace belvarin
