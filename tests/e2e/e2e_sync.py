#!/usr/bin/env python3
"""End-to-end cases for the calendar sync: two Belvarin instances, each with its own alarm file and
preferences, syncing one collection of Debian's Radicale on 127.0.0.1 (never the network).

    e2e_sync.py BELVARIN_EXE CASE      run one case (see CASES); exit status 0 when it passed

BELVARIN_STORE_PASSWORD names the helper that puts a password into the secret service as the sync
page does.
"""
import datetime
import glob
import http.server
import os
import re
import socketserver
import subprocess
import sys
import threading
import time
import urllib.request

from e2e import Desktop, Failure, listed, run_case, run_command, start_session_bus, stop_alarm, wait_for
from e2e import wait_for_alarm_window
from radicale_server import RadicaleServer, free_port

LOCALE = "en_US.UTF-8"
PASSWORD = "pw-of-the-e2e-3f9a"


def set_up(d, url, user=None, interval=1):
    os.makedirs(os.path.dirname(d.settings_path()), exist_ok=True)
    with open(d.settings_path(), "w") as f:
        f.write("[General]\nsync_url=%s\nsync_interval=%d\n" % (url, interval))
        if user:
            f.write("sync_user=%s\n" % user)


def started(d):
    p = d.start("-tray")
    wait_for("the start-up", lambda: d.rows(p) is not None, 15)
    return p


def sync(d, expect=0):
    status, out, err = run_command(d, "--sync")
    if expect is not None and status != expect:
        raise Failure("--sync: status %d (not %d), out %r, err %r" % (status, expect, out, err))
    return status, out, err


def command(d, *args):
    status, out, err = run_command(d, *args)
    if status != 0:
        raise Failure("%s: status %d, %s" % (" ".join(args), status, err))
    return out


def titles(d):
    return [fields[4] for fields in listed(d)]


def case_two_computers(exe):
    """An add, a modify and a delete on one computer are each seen on the other."""
    with RadicaleServer() as server, Desktop(exe, LOCALE) as a, Desktop(exe, LOCALE) as b:
        url = server.make_calendar("alarms")
        for d in (a, b):
            set_up(d, url)
            started(d)
        command(a, "--add", "Tea", "--message", "Kettle", "--in", "2h", "--daily")
        sync(a)
        sync(b)
        if titles(b) != ["Tea"]:
            raise Failure("the add is not on the other computer: %r" % listed(b))
        command(a, "--skip", "1")
        moved = listed(a)[0][1]
        sync(a)
        sync(b)
        if listed(b)[0][1] != moved:
            raise Failure("the modify is not on the other computer: %r, not %r" % (listed(b), moved))
        command(a, "--delete", "1")
        sync(a)
        sync(b)
        if listed(b):
            raise Failure("the delete is not on the other computer: %r" % listed(b))


def case_stopped_everywhere(exe):
    """The same daily alarm rings on both computers; stopped on one, the other's window goes quiet and
    says "Stopped on another computer"."""
    with RadicaleServer() as server, Desktop(exe, LOCALE) as a, Desktop(exe, LOCALE) as b:
        url = server.make_calendar("alarms")
        programs = {}
        for d in (a, b):
            set_up(d, url)
            programs[d] = started(d)
        due = datetime.datetime.now().replace(microsecond=0) + datetime.timedelta(seconds=20)
        command(a, "--add", "Standup", "--message", "Room 4", "--at", due.strftime("%H:%M:%S"), "--daily")
        sync(a)
        sync(b)
        if titles(b) != ["Standup"]:
            raise Failure("the alarm did not reach the other computer: %r" % listed(b))
        on_a = wait_for_alarm_window(a, due)
        wait_for_alarm_window(b, due)
        stop_alarm(a, on_a)
        sync(a)
        sync(b)
        words = "alarm window stopped elsewhere: Stopped on another computer"
        wait_for("the other window to say it", lambda: words in b.log(programs[b]), 5)
        if not b.window_ids("^Attention$"):
            raise Failure("the other window went without being dealt with")
        if words in a.log(programs[a]):
            raise Failure("the computer that stopped it says it was stopped elsewhere")


def resources(server, name):
    """The .ics resources the collection holds."""
    status, _, body = server.request("PROPFIND", server.calendar_path(name), headers={"Depth": "1"})
    if status != 207:
        raise Failure("PROPFIND of the collection: %d" % status)
    return re.findall(r"<[^>]*href>([^<]*\.ics)</", body.decode())


def case_stopped_everywhere_once(exe):
    """The same one-off ("Delete after execute") rings on both computers and leaves both lists as
    it fires; stopped on one, the other's window goes quiet and says so, the alarm comes back on
    neither, and the resource then goes from the server."""
    with RadicaleServer() as server, Desktop(exe, LOCALE) as a, Desktop(exe, LOCALE) as b:
        url = server.make_calendar("alarms")
        programs = {}
        for d in (a, b):
            set_up(d, url)
            programs[d] = started(d)
        due = datetime.datetime.now().replace(microsecond=0) + datetime.timedelta(seconds=15)
        command(a, "--add", "Dentist", "--message", "Room 2", "--at", due.strftime("%H:%M:%S"))
        sync(a)
        sync(b)
        if titles(b) != ["Dentist"]:
            raise Failure("the alarm did not reach the other computer: %r" % listed(b))
        on_a = wait_for_alarm_window(a, due)
        wait_for_alarm_window(b, due)
        # The rounds after the firing, which took it out of both lists, while it rings on both.
        for d in (a, b):
            sync(d)
        if len(resources(server, "alarms")) != 1:
            raise Failure("deleted on the server while it rings: %r" % resources(server, "alarms"))
        stop_alarm(a, on_a)
        sync(a)
        sync(b)
        words = "alarm window stopped elsewhere: Stopped on another computer"
        wait_for("the other window to say it", lambda: words in b.log(programs[b]), 5)
        if not b.window_ids("^Attention$"):
            raise Failure("the other window went without being dealt with")
        sync(a)
        sync(b)
        for d in (a, b):
            if titles(d):
                raise Failure("the one-off came back: %r" % listed(d))
        if resources(server, "alarms"):
            raise Failure("the server keeps the one-off: %r" % resources(server, "alarms"))
        if words in a.log(programs[a]):
            raise Failure("the computer that stopped it says it was stopped elsewhere")


def vevent(uid, summary, start):
    stamp = datetime.datetime.now(datetime.timezone.utc).strftime("%Y%m%dT%H%M%SZ")
    return ("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//a phone//EN\r\nBEGIN:VEVENT\r\nUID:%s\r\n"
            "DTSTAMP:%s\r\nDTSTART:%s\r\nDURATION:PT15M\r\nSUMMARY:%s\r\nBEGIN:VALARM\r\nACTION:DISPLAY\r\n"
            "DESCRIPTION:%s\r\nTRIGGER:PT0S\r\nEND:VALARM\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n"
            % (uid, stamp, start.strftime("%Y%m%dT%H%M%SZ"), summary, summary))


def case_event_from_another_client(exe):
    """An event a phone's calendar PUTs into the collection comes down and rings on its second."""
    with RadicaleServer() as server, Desktop(exe, LOCALE) as a:
        url = server.make_calendar("alarms")
        set_up(a, url)
        p = started(a)
        due = datetime.datetime.now().replace(microsecond=0) + datetime.timedelta(seconds=12)
        status, _, body = server.put_event("alarms", "phone-1.ics", vevent(
            "phone-1@example", "Dentist", due.astimezone(datetime.timezone.utc)))
        if status not in (201, 204):
            raise Failure("the PUT answered %d %r" % (status, body))
        sync(a)
        if titles(a) != ["Dentist"]:
            raise Failure("the event did not come down: %r" % listed(a))
        wait_for_alarm_window(a, due)
        wait_for("its title painted", lambda: "Dentist" in "".join(re.findall(r"painted .*", a.log(p))), 3)


def case_server_restarted(exe):
    """The server stopped in the middle of a round and started again: the next round puts everything
    up, the other computer gets all of it, and nothing here is lost."""
    with RadicaleServer() as server, Desktop(exe, LOCALE) as a, Desktop(exe, LOCALE) as b:
        url = server.make_calendar("alarms")
        for d in (a, b):
            set_up(d, url)
            started(d)
        events = "".join(vevent("many-%d@example" % i, "Alarm %d" % i,
                                datetime.datetime(2030, 1, 1, 8, 0) + datetime.timedelta(hours=i))
                         .split("BEGIN:VEVENT", 1)[1].rsplit("END:VCALENDAR", 1)[0].join(["BEGIN:VEVENT", ""])
                         for i in range(300))
        calendar = os.path.join(a.root, "many.ics")
        with open(calendar, "w") as f:
            f.write("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//e2e//EN\r\n" + events + "END:VCALENDAR\r\n")
        command(a, "--import-ics", calendar)
        if len(listed(a)) != 300:
            raise Failure("the import gave %d alarms" % len(listed(a)))
        running = subprocess.Popen([a.exe, "--sync"], env=a.env, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        time.sleep(0.3)
        server.stop()
        out, err = running.communicate(timeout=60)
        if running.returncode not in (0, 3):
            raise Failure("--sync with the server stopped: status %d, %r" % (running.returncode, err))
        server.start()
        sync(a)
        sync(b)
        if len(listed(a)) != 300 or len(listed(b)) != 300:
            raise Failure("after the restart: %d here, %d there" % (len(listed(a)), len(listed(b))))


class SlowProxy:
    """Forwards to the server, holding each answer back `delay` seconds: a slow server."""

    def __init__(self, target, delay):
        proxy = self

        class Handler(http.server.BaseHTTPRequestHandler):
            def log_message(self, *args):
                pass

            def forward(self):
                length = int(self.headers.get("Content-Length") or 0)
                body = self.rfile.read(length) if length else None
                request = urllib.request.Request(target + self.path, data=body, method=self.command,
                                                 headers={k: v for k, v in self.headers.items()
                                                          if k.lower() not in ("host", "content-length")})
                try:
                    answer = urllib.request.urlopen(request, timeout=30)
                    status, headers, data = answer.status, answer.getheaders(), answer.read()
                except urllib.error.HTTPError as e:
                    status, headers, data = e.code, e.headers.items(), e.read()
                time.sleep(proxy.delay)
                self.send_response(status)
                for k, v in headers:
                    if k.lower() not in ("content-length", "transfer-encoding", "connection"):
                        self.send_header(k, v)
                self.send_header("Content-Length", str(len(data)))
                self.end_headers()
                self.wfile.write(data)

            do_GET = do_PUT = do_DELETE = do_PROPFIND = do_REPORT = do_OPTIONS = do_HEAD = forward
            do_MKCALENDAR = do_PROPPATCH = do_POST = forward

        class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
            daemon_threads = True

        self.delay = delay
        self.port = free_port()
        self.server = Server(("127.0.0.1", self.port), Handler)
        threading.Thread(target=self.server.serve_forever, daemon=True).start()

    def close(self):
        self.server.shutdown()


def painted_ms(d, p):
    return [float(ms) for ms in re.findall(r"alarm window painted (-?[\d.]+) ms into second", d.log(p))]


def case_slow_server(exe):
    """A round against a server that holds each answer back 6 s runs while an alarm is due: the alarm
    rings on its second, and its window is painted as quickly as without a sync."""
    with RadicaleServer() as server, Desktop(exe, LOCALE) as a:
        server.make_calendar("alarms")
        proxy = SlowProxy(server.base_url, 6.0)
        try:
            set_up(a, "http://127.0.0.1:%d%s" % (proxy.port, server.calendar_path("alarms")))
            p = started(a)
            command(a, "--add", "Later", "--message", "m", "--in", "1h")
            due = datetime.datetime.now().replace(microsecond=0) + datetime.timedelta(seconds=8)
            command(a, "--add", "Due", "--message", "now", "--at", due.strftime("%H:%M:%S"))
            round_ = subprocess.Popen([a.exe, "--sync"], env=a.env, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
            wait_for_alarm_window(a, due)
            if round_.poll() is not None:
                raise Failure("the round was over before the alarm's second: no sync ran meanwhile")
            out, err = round_.communicate(timeout=120)
            if round_.returncode != 0:
                raise Failure("the slow round: status %d, %r" % (round_.returncode, err))
            ms = painted_ms(a, p)
            print("paint delay during a sync: %s ms into the second" % ", ".join("%.1f" % m for m in ms))
            if not ms or ms[-1] > 50:
                raise Failure("the window was painted %r ms into its second during the sync" % ms)
        finally:
            proxy.close()


def start_keyring(d):
    """A secret service of the case's own on its own session bus, its keyrings under the case's home."""
    start_session_bus(d)
    p = subprocess.Popen(["gnome-keyring-daemon", "--unlock", "--components=secrets", "--foreground"],
                         env=d.env, stdin=subprocess.PIPE, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                         start_new_session=True)
    d.services.append(p)
    p.stdin.write(b"keyring of the e2e")
    p.stdin.close()
    wait_for("the secret service", lambda: b"boolean true" in subprocess.run(
        ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
         "org.freedesktop.DBus.NameHasOwner", "string:org.freedesktop.secrets"], env=d.env,
        capture_output=True).stdout, 10)


def case_password_in_the_secret_service_only(exe):
    """With a login: the password from the secret service lets the round through, and it is in no
    file of the home or the program folder, no log, and not in the process's arguments or environment."""
    with RadicaleServer(user="ann", password=PASSWORD) as server, Desktop(exe, LOCALE) as a:
        url = server.make_calendar("alarms")
        start_keyring(a)
        set_up(a, url, user="ann")
        helper = os.environ["BELVARIN_STORE_PASSWORD"]
        stored = subprocess.run([helper, url, "ann"], env=a.env, input=PASSWORD + "\n", text=True,
                                capture_output=True, timeout=20)
        if stored.returncode != 0:
            raise Failure("the password could not be stored: %r" % stored.stderr)
        p = started(a)
        command(a, "--add", "Tea", "--message", "Kettle", "--in", "2h")
        _, out, _ = sync(a)
        status, _, body = server.request("PROPFIND", server.calendar_path("alarms"), headers={"Depth": "1"})
        if body.count(b".ics") < 1:
            raise Failure("nothing reached the server: %d %r" % (status, body))
        secret = PASSWORD.encode()
        holding = [f for f in glob.glob(os.path.join(a.root, "**"), recursive=True)
                   if os.path.isfile(f) and secret in open(f, "rb").read()]
        if holding:
            raise Failure("the password is in %r" % holding)
        for name in ("cmdline", "environ"):
            with open("/proc/%d/%s" % (p.pid, name), "rb") as f:
                if secret in f.read():
                    raise Failure("the password is in the process's %s" % name)
        if PASSWORD in a.log(p) or PASSWORD in out:
            raise Failure("the password is in what the program said")


def case_change_seen_on_the_other(exe):
    """Measured: one change up from one computer and seen by the other with no --sync, by the rounds
    alone (a few seconds after the change, then the other's interval of a minute)."""
    with RadicaleServer() as server, Desktop(exe, LOCALE) as a, Desktop(exe, LOCALE) as b:
        url = server.make_calendar("alarms")
        for d in (a, b):
            set_up(d, url, interval=1)
            started(d)
        time.sleep(2)  # both past their first round
        changed = time.monotonic()
        command(a, "--add", "Tea", "--message", "Kettle", "--in", "2h")
        wait_for("the change on the other computer", lambda: titles(b) == ["Tea"], 90)
        print("one change up and seen by the other: %.1f s (interval 60 s)" % (time.monotonic() - changed))


CASES = {
    "sync-two-computers": case_two_computers,
    "sync-stopped-everywhere": case_stopped_everywhere,
    "sync-stopped-everywhere-once": case_stopped_everywhere_once,
    "sync-event-from-another-client": case_event_from_another_client,
    "sync-server-restarted": case_server_restarted,
    "sync-slow-server": case_slow_server,
    "sync-password": case_password_in_the_secret_service_only,
    "sync-change-seen": case_change_seen_on_the_other,
}

if __name__ == "__main__":
    sys.exit(run_case(CASES, __doc__))
