#pragma once

#include "alarms/table/AlarmTable.h"
#include "alarms/time/Calendar.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace belvarin {

// An alarm's six fields as two computers compare them: the date and time in ISO form ("2027-01-05",
// "07:00:00") instead of each table's own formats, and for an alarm with a time zone of its own, on
// that zone's clock; everything else byte for byte. A date or time that does not read is kept as it
// was written.
struct SyncedAlarm
{
    std::string title, message, date, time, periodicity, sound;
    bool operator==(const SyncedAlarm&) const = default;
};

SyncedAlarm SyncedAlarmOf(const AlarmTable::Alarm& alarm, const TextFormats& formats);
AlarmTable::Alarm TableAlarmOf(const SyncedAlarm& alarm, const TextFormats& formats);

// The alarm's AlarmOptions::syncId; empty when it has none.
std::string SyncIdOf(const SyncedAlarm& alarm);
// The same alarm under another sync id (none: empty).
SyncedAlarm WithSyncId(SyncedAlarm alarm, const std::string& syncId);

// An occurrence stopped, snoozed or skipped: when (RFC 9074 ACKNOWLEDGED) and which occurrence, in
// seconds since 1970 UTC.
struct Acknowledgement
{
    std::int64_t stoppedAt = 0;
    std::int64_t occurrence = 0;
    bool operator==(const Acknowledgement&) const = default;
};

// The calendar resource of one alarm: the export's VCALENDAR for it alone (its VEVENT with the
// VALARMs, repeat rule, zone and options), UID the alarm's sync id, the acknowledgement on each
// VALARM, and the six fields themselves so that another Belvarin gets exactly this alarm back.
// Floating times are written in `localZone`, as the export does. Nothing when the export leaves the
// alarm out (its moment or its repeat does not read).
std::optional<std::string> ResourceText(const SyncedAlarm& alarm,
                                        const std::optional<Acknowledgement>& acknowledged,
                                        const std::string& localZone);

// What a resource of the collection holds.
struct ResourceContent
{
    bool calendar = false;            // false: no VCALENDAR with a VEVENT could be read
    std::string uid;                  // the VEVENT's UID
    std::optional<SyncedAlarm> alarm; // none: an event that makes no alarm (past, refused)
    std::optional<Acknowledgement> acknowledged;
};

// Reads a resource: one written by Belvarin gives back its six fields, unless another client has
// changed the event since; any other event (a phone's calendar) becomes the alarm an import makes of
// it at `now`. The alarm's sync id is the UID.
ResourceContent ReadResource(std::string_view text, WallSecond now);

} // namespace belvarin
