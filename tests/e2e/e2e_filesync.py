#!/usr/bin/env python3
"""End-to-end cases for the alarm file shared with others: changes from outside, one instance per
alarm file, answers when the instance or the lock is busy, and the way out on SIGTERM.

    e2e_filesync.py BELVARIN_EXE CASE      run one case (see CASES); exit status 0 when it passed
"""
import datetime
import os
import signal
import subprocess
import sys
import time

from e2e import (Desktop, Failure, alarm_record, listed, message_box_texts, other_belvarin_window, run_command,
                 run_case, wait_for)


def write_from_outside(d, data):
    """As a sync tool or a text editor saves: a new file renamed over the old one."""
    incoming = d.db_path() + ".incoming"
    with open(incoming, "wb") as f:
        f.write(data)
    os.rename(incoming, d.db_path())


def case_changes_from_outside_are_kept(exe, locale="en_US.UTF-8"):
    """An alarm appended to the file while the program runs shows in the list at once and is still there
    after the next add through the running program; one written in place too."""
    with Desktop(exe, locale) as d:
        later = datetime.datetime.now().replace(microsecond=0) + datetime.timedelta(days=3)
        first = alarm_record("First", "f", later, 0, 0, locale)
        d.write_db(first)
        p = d.start()
        wait_for("the main window", d.main_window, 10)
        wait_for("the start-up", lambda: d.rows(p) == 1, 10)

        synced = alarm_record("From the other machine", "s", later + datetime.timedelta(hours=1), 1, 0, locale)
        write_from_outside(d, first + synced)
        wait_for("the list to show the alarm from outside", lambda: d.rows(p) == 2, 5)
        status, out, err = run_command(d, "--add", "Added here", "--message", "a", "--in", "2h")
        if status != 0:
            raise Failure("--add: status %d, %s" % (status, err))
        data = d.read_db()
        if not data.startswith(first + synced) or b"Added here\r\n" not in data:
            raise Failure("after the add the file holds %r" % data)

        edited = alarm_record("Typed in an editor", "e", later + datetime.timedelta(hours=2), 2, 0, locale)
        with open(d.db_path(), "ab") as f:
            f.write(edited)
        wait_for("the list to show the alarm typed in", lambda: d.rows(p) == 4, 5)
        titles = [f[4] for f in listed(d)]
        if titles != ["First", "From the other machine", "Added here", "Typed in an editor"]:
            raise Failure("--list after the changes from outside: %r" % titles)
        if message_box_texts(d, p):
            raise Failure("a box for changes that joined: %r" % message_box_texts(d, p))


def case_start_meeting_a_silent_instance(exe, locale="en_US.UTF-8"):
    """A start from the menu that meets a running instance which does not answer says so in a box as
    well as on standard error, and ends with status 1 once the box is closed; a terminate signal at
    the box ends it with status 0."""
    with Desktop(exe, locale) as d:
        first = d.start()
        wait_for("the main window", d.main_window, 10)
        wait_for("the start-up", lambda: d.rows(first) == 0, 10)
        os.kill(first.pid, signal.SIGSTOP)
        try:
            second = d.start()
            text = "Belvarin is already running, but did not answer."
            wait_for("the box of the second start", lambda: text in message_box_texts(d, second), 15)
            box = wait_for("the box on screen", lambda: other_belvarin_window(d), 5)
            if second.poll() is not None:
                raise Failure("the second start ended before its box was read")
            if text + "\n" not in d.log(second):
                raise Failure("standard error does not say it: %r" % d.log(second))
            d.keys(box, "Return")
            if second.wait(10) != 1:
                raise Failure("the second start ended with status %d" % second.returncode)
            # The session's end while such a box is up ends that start quietly: nothing was loaded.
            third = d.start()
            wait_for("the box of the third start", lambda: text in message_box_texts(d, third), 15)
            third.send_signal(signal.SIGTERM)
            if third.wait(5) != 0:
                raise Failure("a terminate signal at the box ended with status %d" % third.returncode)
        finally:
            os.kill(first.pid, signal.SIGCONT)


# A busy disk, where each flush waits 0.6 s: the first save of the run, which falls to the way out,
# takes longer than the 1.8 s the net gives the rest of it.
SLOW_DISK_MS = 600


def case_terminated_in_the_tray_with_the_notice_open(exe, locale="en_US.UTF-8"):
    """Started with -tray and close-to-tray ticked, the missed-alarms notice open and an error box closed
    just before, on a busy disk: SIGTERM ends the program by the normal way, not by its 1.8 s net, with
    status 0, the alarms and the preferences saved."""
    with Desktop(exe, locale) as d:
        os.makedirs(os.path.dirname(d.settings_path()))
        with open(d.settings_path(), "w") as f:
            f.write("[General]\nhide=1\n")
        now = datetime.datetime.now().replace(microsecond=0)
        missed = now - datetime.timedelta(hours=2)
        bad = b"Bad\r\nb\r\nyesterday\r\n10:00:00 AM\r\n0\r\n0\r\n"
        d.write_db(alarm_record("Missed", "m", missed, 0, 0, locale) + bad)
        p = d.start_on_a_slow_disk(SLOW_DISK_MS, "-tray")
        wait_for("the notice and the error box", lambda: len(message_box_texts(d, p)) == 2, 10)
        if "not a valid date" not in message_box_texts(d, p)[1]:
            raise Failure("the second box is not the error: %r" % message_box_texts(d, p))
        boxes = wait_for("both boxes on screen", lambda: len(d.window_ids("^Belvarin$")) == 2 and
                         d.window_ids("^Belvarin$"), 5)
        d.keys(boxes[-1], "Return")
        wait_for("the error box to close", lambda: len(d.window_ids("^Belvarin$")) == 1, 5)
        os.kill(p.pid, signal.SIGTERM)
        try:
            status = p.wait(5)
        except subprocess.TimeoutExpired:
            raise Failure("still running 5 s after SIGTERM")
        if status != 0:
            raise Failure("exit status %d after SIGTERM" % status)
        if "the way out took too long" in d.log(p):
            raise Failure("ended only by the net: %s" % d.log(p)[-1000:])
        if d.read_db() != alarm_record("Missed", "m", missed + datetime.timedelta(days=1), 0, 0, locale) + bad:
            raise Failure("the alarms were not saved at the end: %r" % d.read_db())
        with open(d.settings_path()) as f:
            stored = f.read()
        if "hide=1" not in stored or "alarm_date_format=" not in stored:
            raise Failure("the preferences were not saved at the end: %r" % stored)


def case_damaged_from_outside(exe, locale="en_US.UTF-8"):
    """A copy of the file cut short, renamed over it from outside while the program runs: once still,
    it is kept beside the file, one box says so, and the program's alarms (an added one too) go back
    into the file, with a terminate signal and with a kill after it."""
    for ending in ("sigterm", "sigkill"):
        with Desktop(exe, locale) as d:
            later = datetime.datetime.now().replace(microsecond=0) + datetime.timedelta(days=3)
            abc = b"".join(alarm_record(t, "m", later, 0, 0, locale) for t in ("A", "B", "C"))
            d.write_db(abc)
            p = d.start()
            wait_for("the start-up", lambda: d.rows(p) == 3, 10)
            status, out, err = run_command(d, "--add", "D", "--message", "m", "--in", "2h")
            if status != 0:
                raise Failure("--add: status %d, %s" % (status, err))
            with_d = d.read_db()
            damaged = abc[:-9]
            write_from_outside(d, damaged)
            wait_for("the box about the damaged version",
                     lambda: any("not a list of alarms" in t for t in message_box_texts(d, p)), 10)
            wait_for("the alarms written back", lambda: d.read_db() == with_d, 5)
            time.sleep(1)
            p.send_signal(signal.SIGTERM if ending == "sigterm" else signal.SIGKILL)
            p.wait(10)
            if d.read_db() != with_d:
                raise Failure("%s: the file holds %r" % (ending, d.read_db()))
            copies = [n for n in os.listdir(os.path.dirname(d.db_path())) if n.startswith("alarm.blv.conflict-")]
            if len(copies) != 1:
                raise Failure("%s: copies beside the file: %r" % (ending, copies))
            with open(os.path.join(os.path.dirname(d.db_path()), copies[0]), "rb") as f:
                if f.read() != damaged:
                    raise Failure("%s: the copy does not hold the damaged version" % ending)
            if len([t for t in message_box_texts(d, p) if "not a list of alarms" in t]) != 1:
                raise Failure("%s: boxes %r" % (ending, message_box_texts(d, p)))


CASES = {
    "outside-changes": case_changes_from_outside_are_kept,
    "damaged-from-outside": case_damaged_from_outside,
    "silent-instance": case_start_meeting_a_silent_instance,
    "tray-notice-sigterm": case_terminated_in_the_tray_with_the_notice_open,
}


def main():
    return run_case(CASES, __doc__)


if __name__ == "__main__":
    sys.exit(main())
