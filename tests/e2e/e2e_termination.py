#!/usr/bin/env python3
"""End-to-end cases of the way out on a terminate signal. Started with -tray and `hide` ticked, the
missed-alarms notice open, and around it an error box closed just before or still open, the editor,
Customize or the alarm window on screen, with a window manager and without, with a notification area
and without: each signal ends the program by the normal way, after the save, with no new box,
status 0, and well before the 1.8 s net says it had to end it.

    e2e_termination.py BELVARIN_EXE CASE      run one case (see CASES); exit status 0 when it passed
"""
import datetime
import os
import signal
import subprocess
import sys
import time

from e2e import Desktop, Failure, alarm_record, message_box_texts, run_case, wait_for
from e2e_keyboard import start_window_manager

LOCALE = "en_US.UTF-8"
NET_SAID = "the way out took too long"
# Well under the net's 1.8 s: the normal way takes some hundredths of a second.
QUICK_END = 1.0
SETTINGS = "[General]\nhide=1\n"
# A record whose date does not read: the start-up reports it in the error box and keeps it as it is.
UNREADABLE = b"Bad\r\nb\r\nyesterday\r\n10:00:00 AM\r\n0\r\n0\r\n"

# How the program stands when the signal comes: the error box closed just before, still open or never
# shown; a window opened on top; a window manager or none.
STATES = {
    "term-error-closed": dict(error="closed"),
    "term-error-closed-wm": dict(error="closed", wm=True),
    "term-error-open": dict(error="open", sig=signal.SIGINT),
    "term-error-open-wm": dict(error="open", wm=True),
    "term-notice-only": dict(error=None, sig=signal.SIGHUP),
    "term-editor-wm": dict(error="closed", wm=True, on_top="editor"),
    "term-customize-wm": dict(error="closed", wm=True, on_top="customize", sig=signal.SIGHUP),
    "term-alarm-window": dict(error="closed", on_top="alarm window"),
    # No notification area: -tray and the close rule minimize to the taskbar instead.
    "term-no-tray-host-wm": dict(error="closed", wm=True, tray_host=False),
    # A busy disk (a machine that builds, a synced folder): each flush waits 0.4 s. The first save of
    # the run falls to the way out, and flushes the alarm file and the preferences.
    "term-slow-disk": dict(error="closed", slow_disk_ms=400),
    # A busier one: at 0.6 s a flush the save alone takes longer than the 1.8 s the rest of the way out
    # gets, and stays well within the 3 s the save gets.
    "term-slower-disk": dict(error="closed", slow_disk_ms=600),
}


def belvarin_windows(d):
    """The windows captioned "Belvarin" on screen, oldest first (X gives a client rising ids)."""
    return sorted(d.window_ids("^Belvarin$"), key=int)


def bring_back_main_window(d):
    """A second start hands over to the running program, which comes back on screen."""
    if d.start().wait(10) != 0:
        raise Failure("the second start did not hand over")
    main = wait_for("the main window back on screen", d.main_window, 5)
    time.sleep(0.3)
    return main


def open_on_top(d, what):
    if what == "editor":
        d.keys(bring_back_main_window(d), "ctrl+n")
        wait_for("the editor", lambda: d.window_ids("^Add alarm$"), 5)
    elif what == "customize":
        d.click(bring_back_main_window(d), 25, 10)  # the Options menu
        time.sleep(0.5)
        d.xdotool("key", "Down", "Down", "Return")  # Add alarm, Customize
        wait_for("Customize", lambda: d.window_ids("^Customize$"), 5)
    elif what == "alarm window":
        wait_for("the alarm window", lambda: d.window_ids("^Attention$"), 10)
    time.sleep(0.3)


def stop_tray_host(d):
    for service in d.services:
        if service.args[0] == "trayer":
            os.killpg(service.pid, signal.SIGTERM)
            service.wait(5)
    wait_for("the tray host to go", lambda: not d.tray_host_up(), 5)


def terminated_in(error, wm=False, on_top=None, sig=signal.SIGTERM, tray_host=True, slow_disk_ms=0):
    def case(exe):
        with Desktop(exe, LOCALE) as d:
            if not tray_host:
                stop_tray_host(d)
            if wm:
                start_window_manager(d)
            os.makedirs(os.path.dirname(d.settings_path()))
            with open(d.settings_path(), "w") as f:
                f.write(SETTINGS)
            now = datetime.datetime.now().replace(microsecond=0)
            missed = now - datetime.timedelta(hours=2)
            later = now + datetime.timedelta(days=2)
            kept = UNREADABLE if error else b""
            ring = alarm_record("Ring", "r", now + datetime.timedelta(seconds=6), 2, 0, LOCALE) \
                if on_top == "alarm window" else b""
            d.write_db(alarm_record("Missed", "m", missed, 0, 0, LOCALE) + kept + ring +
                       alarm_record("Later", "l", later, 0, 0, LOCALE))
            original = d.read_db()
            expected = alarm_record("Missed", "m", missed + datetime.timedelta(days=1), 0, 0, LOCALE) + kept + \
                alarm_record("Later", "l", later, 0, 0, LOCALE)

            p = d.start_on_a_slow_disk(slow_disk_ms, "-tray") if slow_disk_ms else d.start("-tray")
            boxes = 2 if error else 1
            wait_for("the notice%s" % (" and the error box" if error else ""),
                     lambda: len(message_box_texts(d, p)) == boxes, 10)
            texts = message_box_texts(d, p)
            if not texts[0].startswith("This alarm came due while Belvarin was not running"):
                raise Failure("the first box is not the notice: %r" % texts)
            if error and "not a valid date" not in texts[1]:
                raise Failure("the second box is not the error: %r" % texts)
            shown = wait_for("the boxes on screen", lambda: len(belvarin_windows(d)) == boxes and belvarin_windows(d), 5)
            if error == "closed":
                d.keys(shown[-1], "Return")
                wait_for("the error box to close", lambda: belvarin_windows(d) == shown[:1], 5)
            if on_top:
                open_on_top(d, on_top)
            if d.main_window() is None and on_top in ("editor", "customize"):
                raise Failure("the main window is not on screen under the %s" % on_top)
            if on_top != "alarm window":
                # Nothing has saved yet (the first autosave comes ten seconds after the start): what
                # the file holds at the end, the way out wrote.
                if d.read_db() != original:
                    raise Failure("a save came before the signal; the case shows nothing")
                with open(d.settings_path()) as f:
                    if f.read() != SETTINGS:
                        raise Failure("the preferences were saved before the signal")
            said = len(message_box_texts(d, p))

            started = time.monotonic()
            os.kill(p.pid, sig)
            try:
                status = p.wait(5)
            except subprocess.TimeoutExpired:
                raise Failure("%s: still running 5 s after it" % sig.name)
            took = time.monotonic() - started
            log = d.log(p)
            if NET_SAID in log:
                raise Failure("%s: ended only by the net after %.2f s:\n%s" % (sig.name, took, log[-1500:]))
            if status != 0:
                raise Failure("%s: exit status %d" % (sig.name, status))
            # The save's own flushes (the alarm file and its folder, the preferences and their lock)
            # take what the disk takes; the rest is quick.
            if took > QUICK_END + 4 * slow_disk_ms / 1000:
                raise Failure("%s: gone only after %.2f s" % (sig.name, took))
            if len(message_box_texts(d, p)) != said:
                raise Failure("%s: a box on the way out: %r" % (sig.name, message_box_texts(d, p)[said:]))
            if d.read_db() != expected:
                raise Failure("%s: the alarms were not saved at the end: %r" % (sig.name, d.read_db()))
            with open(d.settings_path()) as f:
                stored = f.read()
            if "hide=1" not in stored or "alarm_date_format=" not in stored:
                raise Failure("%s: the preferences were not saved at the end: %r" % (sig.name, stored))
            print("%s: gone in %.2f s" % (sig.name, took))
    return case


CASES = {name: terminated_in(**state) for name, state in STATES.items()}


def main():
    return run_case(CASES, __doc__)


if __name__ == "__main__":
    sys.exit(main())
