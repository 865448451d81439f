#!/usr/bin/env python3
"""End-to-end cases under a window manager (openbox): a ringing alarm stays in front of Belvarin's
own windows, asks for attention without taking the focus, comes back on a second start, and goes
with Esc once the user gave it the focus.

    e2e_keyboard.py BELVARIN_EXE CASE      run one case (see CASES); exit status 0 when it passed
"""
import datetime
import os
import re
import subprocess
import sys
import time

from e2e import Desktop, Failure, alarm_record, run_case, run_command, wait_for

LOCALE = "en_US.UTF-8"


def processed(d):
    """A sync point: the X server has handled the input sent so far, and the program has come round its
    event loop to answer a command after it, so whatever the input made it do is done."""
    d.xdotool("getmouselocation")
    status, _, err = run_command(d, "--list")
    if status != 0:
        raise Failure("--list: status %d, %s" % (status, err))
    d.xdotool("getmouselocation")


def start_window_manager(d):
    d._service(["openbox", "--sm-disable"])
    wait_for("the window manager", lambda: root_property(d, "_NET_SUPPORTING_WM_CHECK"), 10)


def root_property(d, name):
    out = subprocess.run(["xprop", "-root", name], env=d.env, capture_output=True, text=True).stdout
    return None if "not found" in out or "no such atom" in out else out


def stacking(d):
    """The managed windows from the bottom up, as the window manager stacks them."""
    out = root_property(d, "_NET_CLIENT_LIST_STACKING") or ""
    return [int(w, 16) for w in re.findall(r"0x[0-9a-fA-F]+", out)]


def net_wm_state(d, wid):
    out = subprocess.run(["xprop", "-id", str(wid), "_NET_WM_STATE"], env=d.env, capture_output=True,
                         text=True).stdout
    return set(re.findall(r"_NET_WM_STATE_\w+", out))


def focused(d):
    out = d.xdotool("getwindowfocus")
    return int(out[0]) if out else None


def above(d, top, *others):
    """Fails unless `top` is stacked above every one of `others`."""
    order = stacking(d)
    missing = [w for w in (top,) + others if int(w) not in order]
    if missing:
        raise Failure("not in _NET_CLIENT_LIST_STACKING: %r (list %r)" % (missing, order))
    for other in others:
        if order.index(int(top)) < order.index(int(other)):
            raise Failure("the alarm window is under window %s: %r" % (other, order))


def alarm_window(d, due):
    ids = wait_for("the alarm window", lambda: d.window_ids("^Attention$"),
                   (due - datetime.datetime.now()).total_seconds() + 4)
    return ids[0]


def demands_attention(d, wid):
    return "_NET_WM_STATE_DEMANDS_ATTENTION" in net_wm_state(d, wid)


def case_alarm_stays_in_front(exe):
    """An alarm fires while the editor is open: it is shown above the editor and the main window,
    marked as asking for attention, and the keyboard stays in the editor. A dialog opened while it
    rings opens under it. A click on the main window
    does not bury it; a second start, which raises the main window, leaves it above. A click on it
    and Esc stop it; the next alarm asks for attention again."""
    with Desktop(exe, LOCALE) as d:
        start_window_manager(d)
        now = datetime.datetime.now().replace(microsecond=0)
        first = now + datetime.timedelta(seconds=9)
        second = first + datetime.timedelta(seconds=14)
        d.write_db(alarm_record("In front", "while the editor is open", first, 2, 0, LOCALE) +
                   alarm_record("Again", "the next one", second, 2, 0, LOCALE))
        p = d.start()
        main = wait_for("the main window", d.main_window, 10)
        wait_for("the start-up", lambda: d.rows(p) == 2, 10)
        d.keys(main, "ctrl+n")
        editor = wait_for("the editor", lambda: d.window_ids("^Add alarm$"), 5)[0]
        wid = alarm_window(d, first)
        wait_for("the alarm window managed", lambda: int(wid) in stacking(d), 3)
        time.sleep(0.5)
        above(d, wid, editor, main)
        if not wait_for("the urgency hint", lambda: demands_attention(d, wid), 3):
            raise Failure("no _NET_WM_STATE_DEMANDS_ATTENTION on the alarm window")
        if "_NET_WM_STATE_ABOVE" not in net_wm_state(d, wid):
            raise Failure("the alarm window is not kept above: %r" % net_wm_state(d, wid))
        if focused(d) == int(wid):
            raise Failure("the alarm window took the focus from the editor")
        d.type(editor, "kept")  # the typing still reaches the editor

        d.keys(editor, "Escape")
        wait_for("the editor to close", lambda: not d.window_ids("^Add alarm$"), 5)
        d.keys(main, "F1")  # a dialog opened while it rings
        about = wait_for("the About box", lambda: d.window_ids("^About$"), 5)[0]
        time.sleep(0.5)
        above(d, wid, about, main)
        d.keys(about, "Escape")
        wait_for("the About box to close", lambda: not d.window_ids("^About$"), 5)
        x, y, w, h = d.geometry(main)
        d.click(main, 40, h - 20)  # on the list, below its rows
        processed(d)
        if not d.window_ids("^Attention$"):
            raise Failure("a click on the main window ended the alarm")
        above(d, wid, main)

        again = d.start()
        if again.wait(10) != 0:
            raise Failure("the second start did not hand over")
        processed(d)
        above(d, wid, main)
        if focused(d) == int(wid):
            raise Failure("the second start gave the alarm window the focus")

        d.click(wid, 4, 60)  # the user comes to it
        wait_for("the alarm window to have the focus", lambda: focused(d) == int(wid), 3)
        d.xdotool("key", "Escape")
        wait_for("Esc to stop the alarm", lambda: not d.window_ids("^Attention$"), 3)
        wait_for("the alarm moved on", lambda: d.rows(p) == 1, 3)

        wid = alarm_window(d, second)
        if not wait_for("the urgency hint on the next alarm", lambda: demands_attention(d, wid), 3):
            raise Failure("the next alarm does not ask for attention")
        above(d, wid, main)


def case_escape_reaches_only_a_focused_alarm(exe):
    """Esc typed into the main window while an alarm rings leaves the alarm on screen."""
    with Desktop(exe, LOCALE) as d:
        start_window_manager(d)
        due = datetime.datetime.now().replace(microsecond=0) + datetime.timedelta(seconds=7)
        d.write_db(alarm_record("Not by Esc", "elsewhere", due, 2, 0, LOCALE))
        p = d.start()
        main = wait_for("the main window", d.main_window, 10)
        wait_for("the start-up", lambda: d.rows(p) == 1, 10)
        wid = alarm_window(d, due)
        time.sleep(0.5)
        d.keys(main, "Escape", "Escape")
        time.sleep(0.5)
        if not d.window_ids("^Attention$"):
            raise Failure("Esc typed into the main window stopped the alarm")


def case_fixed_windows_at_twice_the_scale(exe):
    """At QT_SCALE_FACTOR=2 the main window, the editor and the About box keep one size, and the
    window manager offers neither resizing nor maximizing them."""
    with Desktop(exe, LOCALE) as d:
        start_window_manager(d)
        d.env["QT_SCALE_FACTOR"] = "2"
        p = d.start()
        main = wait_for("the main window", d.main_window, 10)
        wait_for("the start-up", lambda: d.rows(p) == 0, 10)
        windows = {"the main window": main}
        for keys, caption in (("ctrl+n", "Add alarm"), ("F1", "About")):
            d.keys(main, keys)
            windows[caption] = wait_for(caption, lambda: d.window_ids("^%s$" % caption), 5)[0]
            time.sleep(0.5)
            for name, wid in windows.items():
                out = subprocess.run(["xprop", "-id", wid, "_NET_WM_ALLOWED_ACTIONS", "WM_NORMAL_HINTS"],
                                     env=d.env, capture_output=True, text=True).stdout
                offered = set(re.findall(r"_NET_WM_ACTION_\w+", out))
                if not offered or offered & {"_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ",
                                             "_NET_WM_ACTION_MAXIMIZE_VERT"}:
                    raise Failure("%s can be resized or maximized: %r" % (name, sorted(offered)))
                sizes = re.findall(r"(minimum|maximum) size: (\d+ by \d+)", out)
                if len(sizes) != 2 or sizes[0][1] != sizes[1][1]:
                    raise Failure("%s has no fixed size: %r" % (name, sizes))
            d.keys(windows[caption], "Escape")
            wait_for("%s to close" % caption, lambda: not d.window_ids("^%s$" % caption), 5)
            del windows[caption]


CASES = {
    "alarm-in-front": case_alarm_stays_in_front,
    "escape-elsewhere": case_escape_reaches_only_a_focused_alarm,
    "fixed-at-scale-2": case_fixed_windows_at_twice_the_scale,
}


def main():
    return run_case(CASES, __doc__)


if __name__ == "__main__":
    sys.exit(main())
