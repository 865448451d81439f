"""The next occurrences of recurrence rules, by python-dateutil, for RepeatRuleTest.

Reads one case a line: TZ FREQ INTERVAL BYDAY BYMONTHDAY BYMONTH UNTIL START AFTER COUNT RULECOUNT,
lists as comma lists or "-", moments as YYYY-MM-DDTHH:MM:SS (local wall-clock time), UNTIL a date, a
local moment or "-", RULECOUNT the rule's COUNT or "-".
Writes one line a case: the COUNT next occurrences strictly after AFTER, each after the one before,
as the clock shows them (a moment in a daylight-saving gap comes the gap's length later), or
"none" where the rule has ended.
"""
import sys
from datetime import datetime, timedelta, timezone
from zoneinfo import ZoneInfo

from dateutil import rrule

FREQS = {"DAILY": rrule.DAILY, "WEEKLY": rrule.WEEKLY, "MONTHLY": rrule.MONTHLY, "YEARLY": rrule.YEARLY}
DAYS = [rrule.MO, rrule.TU, rrule.WE, rrule.TH, rrule.FR, rrule.SA, rrule.SU]


def numbers(text):
    return None if text == "-" else [int(x) for x in text.split(",")]


def on_the_clock(moment, zone):
    # fold=0 reads a moment in a gap with the offset before it, as RFC 5545 asks.
    return moment.replace(tzinfo=zone).astimezone(timezone.utc).astimezone(zone).replace(tzinfo=None)


def main():
    out = []
    for line in sys.stdin:
        tz, freq, interval, byday, bymonthday, bymonth, until, start, after, count, rulecount = line.split()
        zone = ZoneInfo(tz)
        weekdays = None
        if byday != "-":
            weekdays = []
            for item in byday.split(","):
                n, d = item.split(":")
                weekdays.append(DAYS[int(d)] if int(n) == 0 else DAYS[int(d)](int(n)))
        kwargs = dict(dtstart=datetime.fromisoformat(start), interval=int(interval), byweekday=weekdays,
                      bymonthday=numbers(bymonthday), bymonth=numbers(bymonth))
        if until != "-":
            kwargs["until"] = datetime.fromisoformat(until if "T" in until else until + "T23:59:59")
        if rulecount != "-":
            kwargs["count"] = int(rulecount)
        rule = rrule.rrule(FREQS[freq], **kwargs)
        moment = datetime.fromisoformat(after)
        found = []
        for _ in range(int(count)):
            nxt = None
            for occurrence in rule.xafter(moment - timedelta(days=1), count=100, inc=True):
                shown = on_the_clock(occurrence, zone)
                if shown > moment:
                    nxt = shown
                    break
            if nxt is None:
                found.append("none")
                break
            found.append(nxt.isoformat())
            moment = nxt
        out.append(" ".join(found))
    sys.stdout.write("\n".join(out) + "\n")


main()
