#include "alarms/sync/SyncedAlarm.h"

#include "alarms/Fnv1a.h"
#include "alarms/icalendar/ICalendar.h"
#include "alarms/icalendar/IcalHandles.h"
#include "alarms/table/AlarmOptions.h"
#include "alarms/time/TextFormats.h"
#include "alarms/time/ZoneTime.h"

#include <libical/ical.h>

#include <memory>

namespace belvarin {

namespace {

// The six fields as written by Belvarin, and a fingerprint of what a calendar shows of the event,
// so that a change by another client is read from the event rather than from stale fields.
constexpr const char* kFieldsProperty = "X-BELVARIN-FIELDS";
constexpr const char* kCheckProperty = "X-BELVARIN-CHECK";
// The occurrence an ACKNOWLEDGED stopped, on the same VALARM.
constexpr const char* kOccurrenceProperty = "X-BELVARIN-OCCURRENCE";

using Component = IcalComponent;

std::optional<std::string> ZoneOf(const std::string& sound)
{
    std::optional<std::string> zone = ReadAlarmOptions(sound).timeZone;
    if (zone && !ZoneKnown(*zone))
        return std::nullopt;
    return zone;
}

constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string Base64(std::string_view bytes)
{
    std::string out;
    std::size_t i = 0;
    const auto at = [&](std::size_t k) {
        return static_cast<unsigned>(static_cast<unsigned char>(bytes[k]));
    };
    for (; i + 2 < bytes.size(); i += 3) {
        const unsigned n = at(i) << 16 | at(i + 1) << 8 | at(i + 2);
        out += {kDigits[n >> 18 & 63], kDigits[n >> 12 & 63], kDigits[n >> 6 & 63], kDigits[n & 63]};
    }
    if (i + 1 == bytes.size()) {
        const unsigned n = at(i) << 16;
        out += {kDigits[n >> 18 & 63], kDigits[n >> 12 & 63], '=', '='};
    } else if (i + 2 == bytes.size()) {
        const unsigned n = at(i) << 16 | at(i + 1) << 8;
        out += {kDigits[n >> 18 & 63], kDigits[n >> 12 & 63], kDigits[n >> 6 & 63], '='};
    }
    return out;
}

std::optional<std::string> FromBase64(std::string_view text)
{
    std::string out;
    unsigned buffer = 0;
    int bits = 0;
    for (const char c : text) {
        if (c == '=')
            break;
        const char* place = std::char_traits<char>::find(kDigits, 64, c);
        if (!place)
            return std::nullopt;
        buffer = buffer << 6 | unsigned(place - kDigits);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>(buffer >> bits & 0xFF);
        }
    }
    return out;
}

std::string JoinedFields(const SyncedAlarm& a)
{
    std::string joined;
    for (const std::string* field : {&a.title, &a.message, &a.date, &a.time, &a.periodicity, &a.sound})
        joined += *field + '\0';
    return joined;
}

std::optional<SyncedAlarm> SplitFields(std::string_view joined)
{
    SyncedAlarm a;
    for (std::string* field : {&a.title, &a.message, &a.date, &a.time, &a.periodicity, &a.sound}) {
        const std::size_t end = joined.find('\0');
        if (end == std::string_view::npos)
            return std::nullopt;
        *field = std::string(joined.substr(0, end));
        joined.remove_prefix(end + 1);
    }
    if (!joined.empty())
        return std::nullopt;
    return a;
}

const char* XValue(icalcomponent* c, std::string_view name)
{
    for (icalproperty* p = icalcomponent_get_first_property(c, ICAL_X_PROPERTY); p;
         p = icalcomponent_get_next_property(c, ICAL_X_PROPERTY))
        if (const char* x = icalproperty_get_x_name(p); x && name == x)
            return icalproperty_get_x(p);
    return nullptr;
}

icalproperty* XProperty(const char* name, const std::string& value)
{
    icalproperty* p = icalproperty_new_x(value.c_str());
    icalproperty_set_x_name(p, name);
    return p;
}

// What a calendar program shows and edits of an event, as the calendar library writes it back.
std::string CheckOf(icalcomponent* event)
{
    Fnv1a hash;
    // The start as the moment it names: a server may write the same moment in another form (Radicale
    // turns TZID=Etc/UTC into a UTC time), which is no change by another client.
    const icaltimetype start = icalcomponent_get_dtstart(event);
    if (!icaltime_is_null_time(start)) {
        const bool zoned = !icaltime_is_date(start) && (icaltime_is_utc(start) || start.zone);
        const std::string moment =
            (zoned ? "U" : "F") +
            std::string(icaltime_as_ical_string(
                zoned ? icaltime_convert_to_zone(start, icaltimezone_get_utc_timezone()) : start));
        hash.Bytes(moment);
        hash.Length(moment.size(), 4);
    }
    for (const icalproperty_kind kind : {ICAL_SUMMARY_PROPERTY, ICAL_DESCRIPTION_PROPERTY,
                                         ICAL_RRULE_PROPERTY, ICAL_RDATE_PROPERTY, ICAL_EXDATE_PROPERTY}) {
        for (icalproperty* p = icalcomponent_get_first_property(event, kind); p;
             p = icalcomponent_get_next_property(event, kind)) {
            const std::string text = TakenIcalText(icalproperty_as_ical_string_r(p));
            hash.Bytes(text);
            hash.Length(text.size(), 4);
        }
    }
    int alarms = 0;
    for (icalcomponent* a = icalcomponent_get_first_component(event, ICAL_VALARM_COMPONENT); a;
         a = icalcomponent_get_next_component(event, ICAL_VALARM_COMPONENT))
        ++alarms;
    hash.Length(std::size_t(alarms), 2);
    char text[24];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash.Value()));
    return text;
}

icalcomponent* FirstEvent(icalcomponent* root)
{
    if (!root)
        return nullptr;
    if (icalcomponent_isa(root) == ICAL_VEVENT_COMPONENT)
        return root;
    for (icalcomponent* c = icalcomponent_get_first_component(root, ICAL_VEVENT_COMPONENT); c;
         c = icalcomponent_get_next_component(root, ICAL_VEVENT_COMPONENT))
        if (!icalcomponent_get_first_property(c, ICAL_RECURRENCEID_PROPERTY))
            return c;
    return nullptr;
}

icaltimetype UtcTime(std::int64_t seconds)
{
    return icaltime_from_timet_with_zone(static_cast<time_t>(seconds), 0, icaltimezone_get_utc_timezone());
}

std::int64_t SecondsOf(icaltimetype t)
{
    return static_cast<std::int64_t>(
        icaltime_as_timet_with_zone(t, t.zone ? t.zone : icaltimezone_get_utc_timezone()));
}

} // namespace

SyncedAlarm SyncedAlarmOf(const AlarmTable::Alarm& a, const TextFormats& formats)
{
    SyncedAlarm s{a.title, a.message, a.date, a.time, a.periodicity, a.sound};
    int day = 0, second = 0;
    if (!TryParseDateText(a.date, day, formats) || !TryParseTimeText(a.time, second, formats))
        return s;
    WallSecond moment = MakeWallSecond(day, second);
    if (const auto zone = ZoneOf(a.sound))
        moment = ZoneWallOfLocal(moment, *zone);
    const TextFormats iso;
    s.date = DateText(DayOf(moment), iso);
    s.time = TimeText(SecondOfDay(moment), iso);
    return s;
}

AlarmTable::Alarm TableAlarmOf(const SyncedAlarm& s, const TextFormats& formats)
{
    AlarmTable::Alarm a{s.title, s.message, s.date, s.time, s.periodicity, s.sound};
    const TextFormats iso;
    int day = 0, second = 0;
    if (!TryParseDateText(s.date, day, iso) || !TryParseTimeText(s.time, second, iso))
        return a;
    WallSecond moment = MakeWallSecond(day, second);
    if (const auto zone = ZoneOf(s.sound))
        moment = LocalWallOfZone(moment, *zone);
    a.date = DateText(DayOf(moment), formats);
    a.time = TimeText(SecondOfDay(moment), formats);
    return a;
}

std::string SyncIdOf(const SyncedAlarm& alarm)
{
    return ReadAlarmOptions(alarm.sound).syncId.value_or(std::string());
}

SyncedAlarm WithSyncId(SyncedAlarm alarm, const std::string& syncId)
{
    AlarmOptions options = ReadAlarmOptions(alarm.sound);
    if (syncId.empty())
        options.syncId.reset();
    else
        options.syncId = syncId;
    const bool plays = alarm.sound == "1" || alarm.sound.starts_with("1\x1F");
    alarm.sound = SoundFieldWith(plays, options);
    return alarm;
}

std::optional<std::string> ResourceText(const SyncedAlarm& alarm,
                                        const std::optional<Acknowledgement>& acknowledged,
                                        const std::string& localZone)
{
    const TextFormats iso;
    AlarmTable table(iso);
    const AlarmTable::Alarm a = TableAlarmOf(alarm, iso);
    table.AppendAlarm(a.title, a.message, a.date, a.time, a.periodicity, a.sound);
    const CalendarExport exported = ExportCalendar(table, localZone);
    if (exported.events != 1)
        return std::nullopt;
    Component root(icalparser_parse_string(exported.text.c_str()));
    icalcomponent* event = FirstEvent(root.get());
    if (!event)
        return std::nullopt;
    icalcomponent_set_uid(event, SyncIdOf(alarm).c_str());
    if (acknowledged)
        for (icalcomponent* v = icalcomponent_get_first_component(event, ICAL_VALARM_COMPONENT); v;
             v = icalcomponent_get_next_component(event, ICAL_VALARM_COMPONENT)) {
            icalcomponent_add_property(v, icalproperty_new_acknowledged(UtcTime(acknowledged->stoppedAt)));
            icalcomponent_add_property(
                v,
                XProperty(kOccurrenceProperty, icaltime_as_ical_string(UtcTime(acknowledged->occurrence))));
        }
    icalcomponent_add_property(event, XProperty(kFieldsProperty, Base64(JoinedFields(alarm))));
    icalcomponent_add_property(event, XProperty(kCheckProperty, CheckOf(event)));
    return TakenIcalText(icalcomponent_as_ical_string_r(root.get()));
}

ResourceContent ReadResource(std::string_view text, WallSecond now)
{
    icalerror_set_errors_are_fatal(0);
    ResourceContent content;
    const std::string copy(text);
    Component root(icalparser_parse_string(copy.c_str()));
    icalcomponent* event = FirstEvent(root.get());
    if (!event)
        return content;
    content.calendar = true;
    if (const char* uid = icalcomponent_get_uid(event))
        content.uid = uid;
    // The newest acknowledgement on any of its VALARMs.
    for (icalcomponent* v = icalcomponent_get_first_component(event, ICAL_VALARM_COMPONENT); v;
         v = icalcomponent_get_next_component(event, ICAL_VALARM_COMPONENT)) {
        icalproperty* ack = icalcomponent_get_first_property(v, ICAL_ACKNOWLEDGED_PROPERTY);
        if (!ack)
            continue;
        const icaltimetype t = icalproperty_get_acknowledged(ack);
        if (icaltime_is_null_time(t) || !icaltime_is_valid_time(t))
            continue;
        Acknowledgement a;
        a.stoppedAt = SecondsOf(t);
        // Without our own mark (another calendar program's), the latest occurrence before the stop.
        a.occurrence = a.stoppedAt;
        if (const char* occurrence = XValue(v, kOccurrenceProperty)) {
            icaltimetype o = icaltime_from_string(occurrence);
            if (!o.zone)
                o = icaltime_set_timezone(&o, icaltimezone_get_utc_timezone());
            if (!icaltime_is_null_time(o) && icaltime_is_valid_time(o))
                a.occurrence = SecondsOf(o);
        }
        if (!content.acknowledged || a.stoppedAt > content.acknowledged->stoppedAt)
            content.acknowledged = a;
    }
    const char* fields = XValue(event, kFieldsProperty);
    const char* check = XValue(event, kCheckProperty);
    if (fields && check && CheckOf(event) == check)
        if (const auto joined = FromBase64(fields))
            if (auto alarm = SplitFields(*joined)) {
                content.alarm = WithSyncId(std::move(*alarm), content.uid);
                return content;
            }
    // Another client's event, or ours changed by one: what an import makes of it.
    AlarmTable scratch{TextFormats()};
    AddCalendarEvents(scratch, ReadCalendar(text, now), now);
    if (scratch.AlarmCount() > 0)
        content.alarm = WithSyncId(SyncedAlarmOf(scratch.AlarmAt(0), scratch.Formats()), content.uid);
    return content;
}

} // namespace belvarin
