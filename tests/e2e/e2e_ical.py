#!/usr/bin/env python3
"""End-to-end cases of --export-ics and --import-ics, through the running program and without it.

    e2e_ical.py BELVARIN_EXE CASE      run one case (see CASES); exit status 0 when it passed
"""
import datetime
import os
import re
import subprocess
import sys
import time

from e2e import Desktop, Failure, alarm_record, listed, wait_for, run_case


def run_in(d, folder, *args, env=None, stdin=None):
    """One command-line run in the user's folder `folder`; its status, standard output and error."""
    r = subprocess.run([d.exe] + list(args), env=env or d.env, capture_output=True, text=True, timeout=30,
                       cwd=folder, input=stdin)
    return r.returncode, r.stdout, r.stderr


def expect(what, got, wanted):
    if got != wanted:
        raise Failure("%s: %r, not %r" % (what, got, wanted))


def export_delete_import(d, env, rows=None):
    """Two alarms go out to a file named relative to the user's folder, are deleted, and come back
    from it the same; the calendar names the system's zone. `rows` counts the running list's rows."""
    user = os.path.join(d.root, "user folder")
    os.makedirs(os.path.join(user, "out"), exist_ok=True)
    for args in (["--add", "Standup", "--message", "Room 4\nsecond floor", "--at", "2099-03-02 09:30", "--daily",
                  "--sound"],
                 ["--add", "Dentist", "--message", "Bring the card", "--at", "2099-07-01 14:15"]):
        status, out, err = run_in(d, user, *args, env=env)
        expect("--add " + args[1], (status, err), (0, ""))
    before = listed(d, env=env)
    saved = d.read_db()

    expect("--export-ics to a relative path", run_in(d, user, "--export-ics", "out/alarms.ics", env=env),
           (0, "Exported 2 alarms to out/alarms.ics.\n", ""))
    with open(os.path.join(user, "out", "alarms.ics"), "rb") as f:
        calendar = f.read()
    for wanted in (b"BEGIN:VCALENDAR\r\n", b"TZID:Europe/Berlin\r\n", b"DTSTART;TZID=Europe/Berlin:20990302T093000\r\n",
                   b"RRULE:FREQ=DAILY\r\n", b"DESCRIPTION:Room 4\\nsecond floor\r\n", b"ACTION:AUDIO\r\n"):
        if wanted not in calendar:
            raise Failure("the exported calendar lacks %r:\n%s" % (wanted, calendar.decode()))
    status, out, err = run_in(d, user, "--export-ics", "-", env=env)
    expect("--export-ics - on standard output", (status, out.encode().count(b"BEGIN:VEVENT"), err), (0, 2, ""))

    for _ in before:
        expect("--delete 1", run_in(d, user, "--delete", "1", env=env)[0], 0)
    if rows:
        wait_for("the list emptied", lambda: rows() == 0, 5)
    expect("--import-ics of the export", run_in(d, user, "--import-ics", "out/alarms.ics", env=env),
           (0, "Added 2, skipped 0, refused 0.\n", ""))
    expect("the alarms after the round trip", listed(d, env=env), before)
    expect("the alarm file after the round trip", d.read_db(), saved)
    if rows:
        wait_for("both rows back in the running list", lambda: rows() == 2, 5)

    # From standard input, again: the list holds them already.
    status, out, err = run_in(d, user, "--import-ics", "-", env=env, stdin=calendar.decode())
    expect("--import-ics - again", (status, out.splitlines()[0], err), (0, "Added 0, skipped 2, refused 0.", ""))
    status, out, err = run_in(d, user, "--import-ics", "missing.ics", env=env)
    expect("--import-ics of a missing file", (status, "missing.ics" in err), (2, True))
    expect("the alarms after the refusals", listed(d, env=env), before)

    # Several files at once, one status: 3 when some event was refused, 2 when none could be read.
    with open(os.path.join(user, "odd.ics"), "w") as f:
        f.write("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nSUMMARY:Odd\r\nDTSTART:20990105T100000\r\n"
                "RRULE:FREQ=HOURLY\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n")
    status, out, err = run_in(d, user, "--import-ics", "out/alarms.ics", "odd.ics", env=env)
    expect("--import-ics of two files, one refused", (status, out, err),
           (3, "out/alarms.ics:\nAdded 0, skipped 2, refused 0.\nSkipped \"Standup\": the list holds it already.\n"
               "Skipped \"Dentist\": the list holds it already.\nodd.ics:\nAdded 0, skipped 0, refused 1.\n"
               "Refused \"Odd\": its repeat is not supported (FREQ=HOURLY).\n", ""))
    status, out, err = run_in(d, user, "--import-ics", "missing.ics", "--import-ics", "gone.ics", env=env)
    expect("--import-ics of two missing files", (status, "missing.ics" in err and "gone.ics" in err), (2, True))
    expect("the alarms after the several files", listed(d, env=env), before)


def case_ical_running(exe, locale="en_US.UTF-8"):
    """With the program running, the commands go to it; its list follows."""
    with Desktop(exe, locale) as d:
        d.env["TZ"] = "Europe/Berlin"
        p = d.start()
        wait_for("the main window", d.main_window, 10)
        wait_for("the start-up", lambda: d.rows(p) == 0, 10)
        export_delete_import(d, d.env, rows=lambda: d.rows(p))
        # A calendar larger than any other request reaches it whole and is saved once.
        events = "".join("BEGIN:VEVENT\r\nUID:%d@e2e\r\nDTSTART:2099%02d%02dT%02d%02d00\r\nSUMMARY:Event %d\r\n"
                         "DESCRIPTION:Imported with %d others\\nfrom a big calendar\r\nEND:VEVENT\r\n"
                         % (i, 1 + i % 12, 1 + i % 28, i % 24, i % 60, i, 7999) for i in range(8000))
        big = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//e2e//EN\r\n" + events + "END:VCALENDAR\r\n"
        if len(big) < 1 << 20:
            raise Failure("the big calendar is only %d bytes" % len(big))
        status, out, err = run_in(d, d.root, "--import-ics", "-", stdin=big)
        expect("--import-ics of %d bytes" % len(big), (status, out, err), (0, "Added 8000, skipped 0, refused 0.\n", ""))
        wait_for("8002 rows in the running list", lambda: d.rows(p) == 8002, 10)
        expect("alarms in the file", d.read_db().count(b"Imported with 7999 others\x0bfrom a big calendar"), 8000)
        if p.poll() is not None:
            raise Failure("the running instance ended")


def case_ical_alone(exe, locale="de_DE.UTF-8"):
    """Not running, and without a display: the command-line process does it all itself."""
    with Desktop(exe, locale) as d:
        no_display = {k: v for k, v in d.env.items() if k != "DISPLAY"}
        no_display["TZ"] = "Europe/Berlin"
        export_delete_import(d, no_display)


def case_ical_big_import_rings_on_time(exe, locale="en_US.UTF-8"):
    """A calendar of 16 MB, one property nearly all of it, goes to the running program a moment
    before an alarm is due: the alarm is painted in its second, and both events are added."""
    with Desktop(exe, locale) as d:
        due = datetime.datetime.now().replace(microsecond=0) + datetime.timedelta(seconds=8)
        d.write_db(alarm_record("On time", "during the import", due, 2, 0, locale))
        p = d.start()
        wait_for("the main window", d.main_window, 10)
        wait_for("the start-up", lambda: d.rows(p) == 1, 10)
        head = ("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//e2e//EN\r\nBEGIN:VEVENT\r\nUID:big@e2e\r\n"
                "DTSTART:20990101T090000\r\nSUMMARY:Big\r\nX-DATA:")
        tail = ("\r\nEND:VEVENT\r\nBEGIN:VEVENT\r\nUID:small@e2e\r\nDTSTART:20990102T090000\r\n"
                "SUMMARY:Small\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n")
        big = head + "x" * ((16 << 20) - len(head) - len(tail)) + tail
        time.sleep(max(0.0, (due - datetime.datetime.now()).total_seconds() - 1))
        status, out, err = run_in(d, d.root, "--import-ics", "-", stdin=big)
        expect("--import-ics of %d bytes" % len(big), (status, out, err), (0, "Added 2, skipped 0, refused 0.\n", ""))
        painted = wait_for("the alarm painted", lambda: re.findall(
            r"alarm window painted (-?[\d.]+) ms into second ([\d:]+): On time", d.log(p)), 20)
        ms, second = float(painted[0][0]), painted[0][1]
        if second != due.strftime("%H:%M:%S") or ms > 1000:
            raise Failure("the alarm due at %s was painted %.1f ms into second %s"
                          % (due.strftime("%H:%M:%S"), ms, second))
        print("alarm painted %.1f ms into its second during the import" % ms)


CASES = {
    "ical-big-import": case_ical_big_import_rings_on_time,
    "ical-running": case_ical_running,
    "ical-alone": case_ical_alone,
}


def main():
    return run_case(CASES, __doc__)


if __name__ == "__main__":
    sys.exit(main())
