"""Where the occurrences of an alarm with a time zone of its own fall on the local clock, by
python-dateutil with zones, for ZoneRepeatTest.

Reads one case a line: LOCALZONE ALARMZONE RRULE START COUNT, START the first occurrence as the
alarm's zone's wall-clock time (YYYY-MM-DDTHH:MM:SS), ALARMZONE "-" for the local zone.
Writes one line a case: the COUNT first occurrences as local wall-clock times, blank-separated.
"""
import sys
from datetime import datetime
from zoneinfo import ZoneInfo

from dateutil import rrule


def main():
    out = []
    for line in sys.stdin:
        local_name, zone_name, rule, start, count = line.split()
        local = ZoneInfo(local_name)
        zone = local if zone_name == "-" else ZoneInfo(zone_name)
        # An aware start: dateutil steps the zone's wall clock and keeps the zone on each occurrence.
        first = datetime.fromisoformat(start).replace(tzinfo=zone)
        occurrences = rrule.rrulestr(rule, dtstart=first)
        shown = [o.astimezone(local).replace(tzinfo=None).isoformat() for o in occurrences[: int(count)]]
        out.append(" ".join(shown))
    sys.stdout.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
