#!/usr/bin/env python3
"""End-to-end cases of a sleep and the resume, with logind as a stand-in (standin_logind, named by
BELVARIN_STANDIN_LOGIND) on a private system bus (DBUS_SYSTEM_BUS_ADDRESS). A sleep is the program
stopped (SIGSTOP) between PrepareForSleep(true) and (false).

    e2e_sleep.py BELVARIN_EXE CASE
"""
import datetime
import glob
import json
import os
import re
import signal
import subprocess
import sys
import time

from e2e import LOCALES, Desktop, Failure, alarm_record, message_box_texts, painted_titles, read_line, run_case, \
    stop_alarm, wait_for
from e2e_desktop import StandInNotifications, start_private_bus


def start_system_bus(d):
    """A bus of this case's own as the system bus, where the program looks for logind."""
    address = start_private_bus(d)
    del d.env["DBUS_SESSION_BUS_ADDRESS"]
    d.env["DBUS_SYSTEM_BUS_ADDRESS"] = address
    return address


class StandInLogind:
    """The stand-in logind: PrepareForSleep on demand, and whether the program holds its inhibitor."""

    def __init__(self, d, address):
        self.p = subprocess.Popen([os.environ["BELVARIN_STANDIN_LOGIND"], address], stdin=subprocess.PIPE,
                                  stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=d.env,
                                  start_new_session=True)
        d.services.append(self.p)
        self.out = self.p.stdout.fileno()
        if read_line(self.out, 10, "the stand-in logind") != "ready":
            raise Failure("the stand-in logind did not start")

    def ask(self, command):
        self.p.stdin.write(command.encode() + b"\n")
        self.p.stdin.flush()
        return json.loads(read_line(self.out, 10, "the stand-in logind's answer to " + command))

    def held(self):
        return self.ask("held")["held"]

    def inhibits(self):
        return self.ask("held")["inhibits"]

    def prepare_for_sleep(self, start):
        """Sends PrepareForSleep; the wall-clock time it was sent."""
        return self.ask("sleep" if start else "resume")["time"]


def painted_at(d, p, title):
    """The wall-clock time the alarm window first painted `title`, from the program's log."""
    found = re.search(r"alarm window painted ([\d.]+) ms into second (\d\d):(\d\d):(\d\d): %s\n" % re.escape(title),
                      d.log(p))
    if not found:
        return None
    ms, hour, minute, second = float(found.group(1)), *map(int, found.group(2, 3, 4))
    moment = datetime.datetime.combine(datetime.date.today(), datetime.time(hour, minute, second))
    return moment.timestamp() + ms / 1000.0


def sleep_past_an_alarm(d, locale, title="Due in the sleep", lead=8, asleep=4):
    """The program hidden in the tray with an alarm `lead` seconds ahead, put to sleep before it and
    stopped until `asleep` seconds after it, then resumed: its inhibitor let go before the sleep and
    taken again after it, the alarm window on screen. Seconds from PrepareForSleep(false) to the
    alarm window painted."""
    address = start_system_bus(d)
    logind = StandInLogind(d, address)
    due = datetime.datetime.now().replace(microsecond=0) + datetime.timedelta(seconds=lead)
    d.write_db(alarm_record(title, "m", due, 2, 0, locale))
    p = d.start("-tray")
    wait_for("the start-up", lambda: d.rows(p) is not None, 10)
    wait_for("the inhibitor taken", logind.held, 10)
    taken = logind.inhibits()
    logind.prepare_for_sleep(True)
    wait_for("the inhibitor let go before the sleep", lambda: not logind.held(), 5)
    if datetime.datetime.now() > due - datetime.timedelta(seconds=1):
        raise Failure("the start-up took too long for the alarm to come due in the sleep")
    os.kill(p.pid, signal.SIGSTOP)
    try:
        time.sleep(max(0.0, (due - datetime.datetime.now()).total_seconds() + asleep))
    finally:
        os.kill(p.pid, signal.SIGCONT)
    resumed = logind.prepare_for_sleep(False)
    wid = wait_for("the alarm window after the resume", lambda: d.window_ids("^Attention$"), 5)[0]
    painted = wait_for("the alarm window painted", lambda: painted_at(d, p, title), 5)
    wait_for("the inhibitor taken again after the resume", logind.held, 5)
    if logind.inhibits() != taken + 1:
        raise Failure("%d inhibitors asked for after the resume, not one more than %d" % (logind.inhibits(), taken))
    stop_alarm(d, wid)
    if p.poll() is not None:
        raise Failure("the program ended")
    return painted - resumed


def case_resume(exe, locale="en_US.UTF-8"):
    """An alarm due during a sleep rings after the resume, and the inhibitor is taken again."""
    with Desktop(exe, locale) as d:
        seconds = sleep_past_an_alarm(d, locale)
        print("from PrepareForSleep(false) to the alarm window painted: %.0f ms" % (seconds * 1000.0))


def start_with_a_movable_clock(d, *args):
    """The program alone with a wall clock that the file it returns moves (libfaketime: an offset in
    seconds, read at every look at the clock) while its monotonic clock goes on as it was."""
    found = sorted(glob.glob("/usr/lib/*/faketime/libfaketimeMT.so.1"))
    if not found:
        raise Failure("libfaketime is not installed")
    offset = os.path.join(d.root, "clock offset")
    with open(offset, "w") as f:
        f.write("+0\n")
    plain = d.env
    d.env = dict(plain, LD_PRELOAD=found[0], FAKETIME_TIMESTAMP_FILE=offset, FAKETIME_NO_CACHE="1",
                 FAKETIME_DONT_FAKE_MONOTONIC="1")
    try:
        return d.start(*args), offset
    finally:
        d.env = plain


def case_long_sleep(exe, locale="en_US.UTF-8"):
    """A sleep of three hours past two alarms: the one due two hours before the resume is listed in
    the notice as come due while the computer was asleep and moved on, not rung; the one due about a
    minute before the resume rings at once, and its notification says how late it is."""
    with Desktop(exe, locale) as d:
        logind = StandInLogind(d, start_system_bus(d))
        start_private_bus(d)
        server = StandInNotifications(d)
        start = datetime.datetime.now().replace(microsecond=0)
        hours = datetime.timedelta(hours=3)
        stale = start + datetime.timedelta(hours=1)
        # Seen about 12 s after the start plus the three hours: 80-odd seconds late.
        recent = start + hours - datetime.timedelta(seconds=75)
        d.write_db(alarm_record("Stale", "s", stale, 0, 0, locale) + alarm_record("Recent", "r", recent, 2, 0, locale))
        p, offset = start_with_a_movable_clock(d, "-tray")
        wait_for("the start-up", lambda: d.rows(p) is not None, 10)
        wait_for("the inhibitor taken", logind.held, 10)
        time.sleep(max(0.0, (start + datetime.timedelta(seconds=10) - datetime.datetime.now()).total_seconds()))
        logind.prepare_for_sleep(True)
        wait_for("the inhibitor let go before the sleep", lambda: not logind.held(), 5)
        os.kill(p.pid, signal.SIGSTOP)
        try:
            with open(offset, "w") as f:
                f.write("+%d\n" % hours.total_seconds())
            time.sleep(1)
        finally:
            os.kill(p.pid, signal.SIGCONT)
        resumed = logind.prepare_for_sleep(False)
        call = server.next_notify(5, "the notification of the recent alarm")
        if call["summary"] != "Recent" or call["body"] != "1 minute late\nr":
            raise Failure("the notification after the resume was %r" % call)
        if call["time"] - resumed > 1.0:
            raise Failure("the recent alarm was notified %.2f s after the resume" % (call["time"] - resumed))
        date_fmt, time_fmt = LOCALES[locale]
        line = "%s %s  %s" % (stale.strftime(date_fmt), stale.strftime(time_fmt), "Stale")
        texts = wait_for("the notice", lambda: message_box_texts(d, p), 5)
        if len(texts) != 1 or "This alarm came due while the computer was asleep or its clock jumped:" not in texts[0] \
                or line not in texts[0] or "Recent" in texts[0]:
            raise Failure("the notice %r does not list %r alone as come due while asleep" % (texts, line))
        wait_for("the alarm window painted", lambda: painted_titles(d, p), 5)
        if painted_titles(d, p) != ["Recent"]:
            raise Failure("the alarm window showed %r, not the recent alarm alone" % painted_titles(d, p))
        moved = alarm_record("Stale", "s", stale + datetime.timedelta(days=1), 0, 0, locale)
        wait_for("the stale alarm moved on in the file", lambda: (d.read_db() or b"").startswith(moved), 25)
        wait_for("the inhibitor taken again after the resume", logind.held, 5)
        print("the recent alarm notified %.0f ms after the resume" % ((call["time"] - resumed) * 1000.0))


CASES = {"resume": case_resume, "long-sleep": case_long_sleep}

if __name__ == "__main__":
    sys.exit(run_case(CASES, __doc__))
