#!/usr/bin/env python3
"""Reads an iCalendar file with python3-icalendar, a reader of its own, and prints what it found:
the calendar's VERSION, then one JSON array per VEVENT (summary, description, start as an aware
moment, its TZID, the RRULE, the alarms as [action, trigger], X-BELVARIN-OFF). The UIDs follow on one
line, as a JSON array."""
import json
import sys

import icalendar

with open(sys.argv[1], "rb") as f:
    calendar = icalendar.Calendar.from_ical(f.read())
print(calendar["VERSION"])
uids = []
for event in calendar.walk("VEVENT"):
    uids.append(str(event["UID"]))
    print(json.dumps([
        str(event["SUMMARY"]),
        str(event["DESCRIPTION"]),
        event.decoded("DTSTART").isoformat(),
        event["DTSTART"].params.get("TZID"),
        event["RRULE"].to_ical().decode() if "RRULE" in event else None,
        [[str(a["ACTION"]), str(a.decoded("TRIGGER"))] for a in event.walk("VALARM")],
        str(event.get("X-BELVARIN-OFF", "")),
    ]))
print(json.dumps(uids))
