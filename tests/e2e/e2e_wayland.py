#!/usr/bin/env python3
"""End-to-end case of a native Wayland session: the program on Weston's headless compositor
(QT_QPA_PLATFORM=wayland, no X server at all), with PulseAudio's null sink and the stand-in
notification service on a private session bus. What is on screen is what the compositor says is
mapped: Weston's scene graph, read through its debug protocol (weston --debug, weston-debug).

    e2e_wayland.py BELVARIN_EXE CASE    run one case (see CASES); exit status 0 when it passed
"""
import datetime
import os
import re
import subprocess
import sys
import time

from e2e import Desktop, Failure, alarm_record, listed, listen_for_sound, painted_titles, run_case, wait_for
from e2e_desktop import APP_ID, StandInNotifications, start_private_bus

SOCKET = "belvarin-e2e"


class WaylandDesktop(Desktop):
    """Weston headless on a socket of its own in the case's own XDG_RUNTIME_DIR, in place of Xvfb, the
    tray host and the X compositor; PulseAudio with a null sink as before."""

    def _start_desktop(self, sound):
        self.env = dict(os.environ, HOME=self.home, XDG_CONFIG_HOME=self.config, XDG_RUNTIME_DIR=self.runtime,
                        XDG_DATA_HOME=os.path.join(self.home, ".local", "share"),
                        XDG_CACHE_HOME=os.path.join(self.home, ".cache"),
                        WAYLAND_DISPLAY=SOCKET, LC_ALL=self.locale, LANG=self.locale, QT_QPA_PLATFORM="wayland",
                        QT_LOGGING_RULES="belvarin.*.debug=true", NO_AT_BRIDGE="1", LANGUAGE="en")
        for key in ("DISPLAY", "XAUTHORITY", "QT_QPA_PLATFORMTHEME", "DBUS_SESSION_BUS_ADDRESS"):
            self.env.pop(key, None)
        self.weston_log = os.path.join(self.root, "weston.txt")
        log = open(self.weston_log, "wb")
        # --debug offers the debug protocol, on this socket only, through which the scene graph is read.
        p = subprocess.Popen(["weston", "--backend=headless-backend.so", "--socket=" + SOCKET, "--idle-time=0",
                              "--no-config", "--debug"], stdout=log, stderr=subprocess.STDOUT, env=self.env,
                             start_new_session=True)
        self.services.append(p)
        wait_for("Weston's socket", lambda: p.poll() is None and self.scene_graph() is not None, 15)
        if sound:
            self._start_pulse()

    def scene_graph(self):
        """What Weston has mapped, as its scene graph says; None while it does not answer."""
        try:
            r = subprocess.run(["weston-debug", "scene-graph"], env=self.env, capture_output=True, text=True,
                               timeout=10)
        except subprocess.TimeoutExpired:
            return None
        if r.returncode != 0 or "scene graph" not in r.stdout:
            return None
        return r.stdout

    def toplevels(self, p):
        """The titles of the program's top-level windows that the compositor has mapped."""
        graph = self.scene_graph() or ""
        return re.findall(r"role xdg_toplevel, PID %d, surface ID \d+, top-level window '([^']*)' of %s"
                          % (p.pid, re.escape(APP_ID)), graph)

    def main_window(self):
        raise Failure("no X server to look at: the compositor's scene graph says what is on screen")


def resident_alarm_notification(call, title, body):
    """The firing notification where the window may not stay above: critical, never expiring,
    resident, with Stop and Snooze."""
    wanted = {"call": "Notify", "summary": title, "body": body, "expire": 0,
              "actions": ["stop", "Stop alarm", "snooze", "Snooze"]}
    got = {k: call.get(k) for k in wanted}
    hints = {k: call["hints"].get(k) for k in ("urgency", "resident", "category")}
    if got != wanted or hints != {"urgency": 2, "resident": True, "category": "x-belvarin.alarm"} or \
            call["hint_types"].get("resident") != "bool":
        raise Failure("on Wayland the alarm's notification was %r, not %r with urgency 2, resident" % (call, wanted))


def case_native(exe, locale="en_US.UTF-8"):
    """Started natively on Wayland, the main window is mapped; two alarms of one second ring with their
    window and sound and a resident critical notification; its Snooze snoozes the first, which hands the
    same notification to the second; its Stop ends the second's window and sound, and the program
    closes the notification itself, as a resident one is not closed by the server."""
    with WaylandDesktop(exe, locale, sound=True) as d:
        if "DISPLAY" in d.env:
            raise Failure("an X display is there: the case would not be native")
        start_private_bus(d)
        server = StandInNotifications(d)
        due = datetime.datetime.now().replace(microsecond=0) + datetime.timedelta(seconds=8)
        d.write_db(alarm_record("Stretch", "Stand up", due, 2, 1, locale) +
                   alarm_record("Tea", "The kettle", due, 2, 1, locale))
        p = d.start()
        wait_for("the main window mapped by the compositor", lambda: "Belvarin" in d.toplevels(p), 15)
        if d.rows(p) != 2:
            wait_for("two rows", lambda: d.rows(p) == 2, 5)

        wait_for("the alarm window mapped by the compositor", lambda: "Attention" in d.toplevels(p),
                 (due - datetime.datetime.now()).total_seconds() + 5)
        late = (datetime.datetime.now() - due).total_seconds()
        print("the alarm window mapped %.2f s after its second" % late)
        if late > 2:
            raise Failure("the alarm window was mapped %.2f s after its second" % late)
        wait_for("the first alarm painted", lambda: painted_titles(d, p)[:1] == ["Stretch"], 5)
        first = server.next_notify(5, "the first alarm's notification")
        resident_alarm_notification(first, "Stretch", "Stand up")
        playing = listen_for_sound(d)
        if playing < 200:
            raise Failure("no sound from the alarm on Wayland within 8 s (RMS %.0f)" % playing)

        # Snooze through the notification: the next alarm takes the notification over.
        server.invoke(first["id"], "snooze")
        second = server.next_notify(5, "the second alarm's notification")
        resident_alarm_notification(second, "Tea", "The kettle")
        if second["replaces"] != first["id"]:
            raise Failure("the second alarm's notification replaces %d, not %d" % (second["replaces"], first["id"]))
        wait_for("the second alarm painted", lambda: painted_titles(d, p)[-1:] == ["Tea"], 5)
        rows = listed(d)
        if [r[2:6] for r in rows] != [["Delete after execute", "sound", "Stretch", "Stand up"]]:
            raise Failure("after Snooze in the notification the list is %r" % rows)

        # Stop through the notification: the window goes, the sound stops, the notification is closed.
        server.invoke(second["id"], "stop")
        closed = server.next_call(5, "the notification's close after Stop")
        if closed != {"call": "CloseNotification", "id": second["id"]}:
            raise Failure("after Stop in the notification the service got %r" % closed)
        wait_for("the alarm window unmapped after Stop", lambda: "Attention" not in d.toplevels(p), 5)
        if "Belvarin" not in d.toplevels(p):
            raise Failure("the main window is gone after Stop: %r" % d.toplevels(p))
        time.sleep(0.5)
        silent = d.record_rms(1.0)
        if silent > 20:
            raise Failure("the sound goes on after Stop in the notification (RMS %.0f)" % silent)
        if p.poll() is not None:
            raise Failure("the program ended: %s" % d.log(p))


CASES = {
    "native": case_native,
}


def main():
    return run_case(CASES, __doc__)


if __name__ == "__main__":
    sys.exit(main())
