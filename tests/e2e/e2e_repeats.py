#!/usr/bin/env python3
"""End-to-end cases of repeat rules: the real program on a virtual display.

    e2e_repeats.py BELVARIN_EXECUTABLE CASE
"""
import datetime
import json
import os
import sys
import time

from e2e import Desktop, Failure, alarm_record, run_command, stop_alarm, wait_for, wait_for_alarm_window, run_case

WEEKDAYS = "RRULE:FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR"
WEEKENDS = "RRULE:FREQ=WEEKLY;BYDAY=SA,SU"


def next_day_in(day, weekdays):
    """The first day after `day` whose weekday (0 = Monday) is one of `weekdays`."""
    day += datetime.timedelta(days=1)
    while day.weekday() not in weekdays:
        day += datetime.timedelta(days=1)
    return day


def listed_json(d, env=None):
    status, out, err = run_command(d, "--list", "--json", env=env)
    if status != 0:
        raise Failure("--list --json: status %d, %s" % (status, err))
    return json.loads(out)


def case_weekday_alarm_moves_on(exe, locale="en_US.UTF-8"):
    """An alarm on weekdays (or, on a weekend, on weekends) fires in its second and moves in the file to
    the next such day, at the same time, keeping its rule."""
    with Desktop(exe, locale) as d:
        due = datetime.datetime.now().replace(microsecond=0) + datetime.timedelta(seconds=6)
        days, rule = ({0, 1, 2, 3, 4}, WEEKDAYS) if due.weekday() < 5 else ({5, 6}, WEEKENDS)
        d.write_db(alarm_record("Get up", "Coffee", due, rule, 0, locale))
        d.start()
        wait_for("the main window", d.main_window, 10)
        wid = wait_for_alarm_window(d, due)
        stop_alarm(d, wid)
        following = datetime.datetime.combine(next_day_in(due.date(), days), due.time())
        expected = alarm_record("Get up", "Coffee", following, rule, 0, locale)
        wait_for("the alarm moved on in the file", lambda: d.read_db() == expected, 25)
        print("moved to %s" % following)


def case_repeat_commands(exe, locale="en_US.UTF-8"):
    """--repeat without an instance writes the file itself; with the program running, --repeat, --skip,
    --off and --on go to it; skip and turn off through the list's menu too."""
    with Desktop(exe, locale) as d:
        no_display = {k: v for k, v in d.env.items() if k != "DISPLAY"}
        now = datetime.datetime.now().replace(microsecond=0)
        status, out, err = run_command(d, "--add", "Rent", "--message", "Pay it", "--at", "09:00", "--repeat",
                                       "FREQ=MONTHLY;BYMONTHDAY=-1", "--until", "2099-12-31", env=no_display)
        if status != 0:
            raise Failure("--repeat without an instance: status %d, %s" % (status, err))
        if b"RRULE:FREQ=MONTHLY;BYMONTHDAY=-1;UNTIL=20991231\r\n" not in (d.read_db() or b""):
            raise Failure("the file holds %r" % d.read_db())
        rent = listed_json(d, env=no_display)[0]
        if rent["label"] != "Monthly on the last day until 2099-12-31" or not rent["enabled"]:
            raise Failure("--list --json printed %r" % rent)
        if (datetime.date.fromisoformat(rent["date"]) + datetime.timedelta(days=1)).day != 1:
            raise Failure("the rule's first occurrence is %s, not a month's last day" % rent["date"])

        p = d.start()
        wait_for("the main window", d.main_window, 10)
        wait_for("the start-up", lambda: d.rows(p) == 1, 10)
        status, out, err = run_command(d, "--add", "Gym", "--message", "Bag", "--at", "18:00", "--repeat",
                                       "mon,wed,fri")
        if status != 0 or "\tMon, Wed, Fri\t" not in out:
            raise Failure("--repeat through the running program: status %d, %r %r" % (status, out, err))
        wait_for("the new row in the list", lambda: d.rows(p) == 2, 2)
        gym = listed_json(d)[1]
        first = datetime.datetime.strptime(gym["date"] + " " + gym["time"], "%Y-%m-%d %H:%M:%S")
        if gym["repeat"] != "RRULE:FREQ=WEEKLY;BYDAY=MO,WE,FR" or first.weekday() not in (0, 2, 4) or first < now:
            raise Failure("the new alarm: %r" % gym)

        status, out, err = run_command(d, "--skip", "2")
        following = datetime.datetime.combine(next_day_in(first.date(), {0, 2, 4}), first.time())
        if status != 0 or not out.startswith("2\t%s\tMon, Wed, Fri" % following.strftime("%Y-%m-%d %H:%M:%S")):
            raise Failure("--skip 2: status %d, %r %r" % (status, out, err))
        status, out, err = run_command(d, "--off", "2")
        if status != 0 or listed_json(d)[1]["enabled"] or listed_json(d)[1]["label"] != "Mon, Wed, Fri (off)":
            raise Failure("--off 2: status %d, %r" % (status, listed_json(d)))
        status, out, err = run_command(d, "--on", "2")
        if status != 0 or listed_json(d)[1]["repeat"] != "RRULE:FREQ=WEEKLY;BYDAY=MO,WE,FR":
            raise Failure("--on 2: status %d, %r" % (status, listed_json(d)))
        status, out, err = run_command(d, "--skip", "3")
        if status != 2 or "there is no alarm 3" not in err:
            raise Failure("--skip of a missing row: status %d, %r" % (status, err))

        # Through the list: the first row, its menu from a right click; the last two items are
        # "Skip next time" and "Turn off".
        main = d.main_window()
        d.click(main, 60, d.geometry(main)[3] - 256 + 52 + 28)
        d.xdotool("click", "3")
        time.sleep(0.5)
        d.xdotool("key", "Up", "Up", "Return")
        wait_for("the skip through the list", lambda: listed_json(d)[0]["date"] != rent["date"], 5)
        skipped = listed_json(d)[0]
        if datetime.date.fromisoformat(skipped["date"]) <= datetime.date.fromisoformat(rent["date"]):
            raise Failure("skip through the list moved the alarm to %r" % skipped)
        d.xdotool("click", "3")
        time.sleep(0.5)
        d.xdotool("key", "Up", "Return")
        wait_for("turned off through the list", lambda: not listed_json(d)[0]["enabled"], 5)
        wait_for("saved", lambda: b"off:RRULE:FREQ=MONTHLY;BYMONTHDAY=-1" in (d.read_db() or b""), 25)
        print("skipped %s to %s through the list" % (rent["date"], skipped["date"]))


CASES = {
    "repeat-weekday": case_weekday_alarm_moves_on,
    "repeat-commands": case_repeat_commands,
}


def main():
    return run_case(CASES, __doc__)


if __name__ == "__main__":
    sys.exit(main())
