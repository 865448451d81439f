#!/usr/bin/env python3
"""End-to-end cases of a sleep and the resume, with logind as a stand-in (standin_logind, named by
BELVARIN_STANDIN_LOGIND) on a private system bus (DBUS_SYSTEM_BUS_ADDRESS). A sleep is the program
stopped (SIGSTOP) between PrepareForSleep(true) and (false).

    e2e_sleep.py BELVARIN_EXE CASE
"""
import datetime
import json
import os
import re
import signal
import subprocess
import sys
import time

from e2e import Desktop, Failure, alarm_record, read_line, run_case, stop_alarm, wait_for
from e2e_desktop import start_private_bus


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


CASES = {"resume": case_resume}

if __name__ == "__main__":
    sys.exit(run_case(CASES, __doc__))
