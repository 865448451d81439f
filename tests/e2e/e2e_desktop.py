#!/usr/bin/env python3
"""End-to-end cases of the desktop: the notification of a firing alarm (a stand-in notification
service of our own, and dunst once), the alarms on the session bus (gdbus), heads-ups. Each case has
a private session bus that activates nothing, so no service of this machine answers in its place.

    e2e_desktop.py BELVARIN_EXE CASE    run one case (see CASES); exit status 0 when it passed
"""
import ast
import datetime
import json
import os
import re
import signal
import subprocess
import sys
import tempfile
import time
from xml.etree import ElementTree

from e2e import (Desktop, Failure, STOP_BUTTON, Skipped, alarm_record, listed, listen_for_sound, read_line,
                 run_command, stop_alarm, wait_autosave, wait_for, wait_for_alarm_window, run_case)

APP_ID = "org.example.Belvarin"
OBJECT = "/org/example/Belvarin"
INTERFACE = APP_ID + ".Alarms"

BUS_CONFIG = """<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=%s</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
"""


# A session bus that lets every user in, as a bus configured carelessly or shared would.
OPEN_BUS_CONFIG = BUS_CONFIG.replace('<policy context="default">', '<policy context="default">\n    <allow user="*"/>')


def start_private_bus(d, config_text=BUS_CONFIG):
    """A session bus of this case's own, with no service folders: nothing is started on demand."""
    folder = tempfile.mkdtemp(prefix="belvarin-bus-")
    os.chmod(folder, 0o755)  # another user may knock: the bus, not the folder, turns it away
    d.extra_dirs.append(folder)
    config = os.path.join(folder, "bus.conf")
    with open(config, "w") as f:
        f.write(config_text % os.path.join(folder, "socket"))
    read_end, write_end = os.pipe()
    p = subprocess.Popen(["dbus-daemon", "--config-file=" + config, "--nofork", "--nopidfile",
                          "--print-address=%d" % write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                         pass_fds=(write_end,), start_new_session=True)
    d.services.append(p)
    os.close(write_end)
    try:
        address = read_line(read_end, 10, "the session bus address")
    finally:
        os.close(read_end)
    d.env["DBUS_SESSION_BUS_ADDRESS"] = address
    return address


class StandInNotifications:
    """The stand-in notification service: the calls it received, and actions to invoke."""

    def __init__(self, d, *args):
        self.p = subprocess.Popen([os.environ["BELVARIN_STANDIN_NOTIFICATIONS"]] + list(args), stdin=subprocess.PIPE,
                                  stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=d.env,
                                  start_new_session=True)
        d.services.append(self.p)
        self.out = self.p.stdout.fileno()
        if read_line(self.out, 10, "the stand-in notification service") != "ready":
            raise Failure("the stand-in notification service did not start")
        self.calls = []

    def next_call(self, timeout, what):
        call = json.loads(read_line(self.out, timeout, what))
        self.calls.append(call)
        return call

    def next_notify(self, timeout, what):
        """The next Notify call; closes on the way are passed over."""
        deadline = time.monotonic() + timeout
        while True:
            call = self.next_call(max(0.1, deadline - time.monotonic()), what)
            if call["call"] == "Notify":
                return call

    def no_call_within(self, seconds):
        try:
            call = self.next_call(seconds, "no call")
        except Failure:
            return
        raise Failure("an unexpected call to the notification service: %r" % call)

    def invoke(self, notification_id, key):
        self.p.stdin.write(b"invoke %d %s\n" % (notification_id, key.encode()))
        self.p.stdin.flush()

    def inhibit(self, on):
        """Sets the Inhibited property (do not disturb), which PropertiesChanged tells."""
        self.p.stdin.write(b"inhibit %d\n" % on)
        self.p.stdin.flush()
        while True:
            call = self.next_call(5, "the stand-in's Inhibited")
            if call["call"] == "Inhibited":
                if call["value"] != bool(on):
                    raise Failure("the stand-in's Inhibited is %r" % call)
                return


def gdbus(d, method, *args, env=None):
    """One call of the alarms' interface; its status and what gdbus printed."""
    r = subprocess.run(["gdbus", "call", "--session", "--dest", APP_ID, "--object-path", OBJECT,
                        "--method", INTERFACE + "." + method] + list(args), env=env or d.env,
                       capture_output=True, text=True, timeout=30)
    return r.returncode, r.stdout.strip(), r.stderr.strip()


def gdbus_ok(d, method, *args):
    status, out, err = gdbus(d, method, *args)
    if status != 0:
        raise Failure("%s: %s" % (method, err))
    return out


def check_alarm_notification(call, title, body):
    wanted = {"app": "Belvarin", "icon": APP_ID, "summary": title, "body": body,
              "actions": ["stop", "Stop alarm", "snooze", "Snooze"], "expire": 0}
    got = {k: call.get(k) for k in wanted}
    if call.get("call") != "Notify" or got != wanted:
        raise Failure("the notification was %r, not %r" % (call, wanted))
    hints = call["hints"], call["hint_types"]
    if hints[0] != {"urgency": 2, "desktop-entry": APP_ID, "category": "x-belvarin.alarm"} or \
            hints[1]["urgency"] != "uchar":
        raise Failure("the notification's hints were %r, of the types %r" % hints)


def started(d, *args):
    p = d.start(*args)
    wait_for("the start-up", lambda: d.rows(p) is not None, 10)
    return p


# The cases.

def case_notification_actions(exe, locale="en_US.UTF-8"):
    """Two alarms in one second: the first's notification carries its texts, the actions and the
    urgency; its Snooze snoozes it and the second then takes the same notification over; Stop there
    stops the sound and the window."""
    with Desktop(exe, locale, sound=True) as d:
        start_private_bus(d)
        server = StandInNotifications(d)
        due = datetime.datetime.now().replace(microsecond=0) + datetime.timedelta(seconds=6)
        d.write_db(alarm_record("Stretch", "Stand up", due, 2, 1, locale) +
                   alarm_record("Tea & <cake>", "Milk & <sugar>\x0bplease", due, 2, 1, locale))
        started(d)
        wait_for_alarm_window(d, due)
        first = server.next_call(5, "the first alarm's notification")
        check_alarm_notification(first, "Stretch", "Stand up")
        if first["replaces"] != 0:
            raise Failure("the first notification replaces %d" % first["replaces"])

        # The stand-in closes a notification after its action, as servers do: the next alarm's is a new one.
        server.invoke(first["id"], "snooze")
        second = server.next_notify(5, "the second alarm's notification")
        check_alarm_notification(second, "Tea & <cake>", "Milk &amp; &lt;sugar&gt;\nplease")
        rows = listed(d)
        if [r[2:6] for r in rows] != [["Delete after execute", "sound", "Stretch", "Stand up"]]:
            raise Failure("after Snooze in the notification the list is %r" % rows)
        if not d.window_ids("^Attention$"):
            raise Failure("the second alarm is not on screen")

        server.invoke(second["id"], "stop")
        wait_for("the alarm window to go after Stop in the notification", lambda: not d.window_ids("^Attention$"), 5)
        time.sleep(0.5)
        silent = d.record_rms(1.0)
        if silent > 20:
            raise Failure("the sound goes on after Stop in the notification (RMS %.0f)" % silent)


def case_notification_window_stop(exe, locale="de_DE.UTF-8"):
    """"Stop alarm" in the window hands the notification to the next alarm (replaced), and closes it
    with the last; with the preference off none is sent."""
    with Desktop(exe, locale) as d:
        start_private_bus(d)
        server = StandInNotifications(d)
        due = datetime.datetime.now().replace(microsecond=0) + datetime.timedelta(seconds=6)
        d.write_db(alarm_record("Meeting", "Room 4", due, 2, 0, locale) +
                   alarm_record("Lunch", "Canteen", due, 2, 0, locale))
        p = started(d)
        wid = wait_for_alarm_window(d, due)
        first = server.next_call(5, "the notification")
        check_alarm_notification(first, "Meeting", "Room 4")
        d.click(wid, *STOP_BUTTON)
        shown = server.next_call(5, "the next alarm's notification")
        check_alarm_notification(shown, "Lunch", "Canteen")
        if (shown["replaces"], shown["id"]) != (first["id"], first["id"]):
            raise Failure("the next alarm's notification replaces %d, not %d" % (shown["replaces"], first["id"]))
        stop_alarm(d, wid)
        closed = server.next_call(5, "the notification's close")
        if closed != {"call": "CloseNotification", "id": shown["id"]}:
            raise Failure("after Stop in the window the service got %r" % closed)

        p.terminate()
        p.wait(10)
        with open(d.settings_path()) as f:
            settings = f.read()
        if "notify=1" not in settings:
            raise Failure("the preference is not saved on: %r" % settings)
        with open(d.settings_path(), "w") as f:
            f.write(settings.replace("notify=1", "notify=0"))
        due = datetime.datetime.now().replace(microsecond=0) + datetime.timedelta(seconds=5)
        d.write_db(alarm_record("Quiet", "desk", due, 2, 0, locale))
        started(d)
        wid = wait_for_alarm_window(d, due)
        server.no_call_within(2)
        stop_alarm(d, wid)


def case_notification_none(exe, locale="en_US.UTF-8"):
    """With no notification service on the bus the alarm shows in its second, nothing is said, and
    Stop works."""
    with Desktop(exe, locale, sound=True) as d:
        start_private_bus(d)
        due = datetime.datetime.now().replace(microsecond=0) + datetime.timedelta(seconds=6)
        d.write_db(alarm_record("Alone", "no service", due, 2, 1, locale))
        p = started(d)
        wid = wait_for_alarm_window(d, due)
        if listen_for_sound(d) < 200:
            raise Failure("no sound without a notification service")
        stop_alarm(d, wid)
        said = [line for line in d.log(p).splitlines()
                if not line.startswith("belvarin.") and "alarm window painted" not in line and "rows:" not in line
                and line.strip()]
        if said:
            raise Failure("without a notification service the program said %r" % said)


def case_notification_dunst(exe, locale="en_US.UTF-8"):
    """A real notification service, Debian's dunst, on the test display: the alarm's notification is
    on screen while the alarm is, and in dunst's history once it is stopped."""
    with Desktop(exe, locale) as d:
        start_private_bus(d)
        dunst_home = os.path.join(d.root, "dunst home")
        os.makedirs(os.path.join(dunst_home, ".config"))
        d._service(["dunst"], env=dict(d.env, HOME=dunst_home, XDG_CONFIG_HOME=os.path.join(dunst_home, ".config")))
        wait_for("dunst on the bus", lambda: subprocess.run(["dunstctl", "is-paused"], env=d.env,
                                                            capture_output=True).returncode == 0, 10)
        due = datetime.datetime.now().replace(microsecond=0) + datetime.timedelta(seconds=6)
        d.write_db(alarm_record("Dunst sees", "this alarm", due, 2, 0, locale))
        started(d)
        wid = wait_for_alarm_window(d, due)
        wait_for("the notification on screen", lambda: subprocess.run(
            ["dunstctl", "count", "displayed"], env=d.env, capture_output=True, text=True).stdout.strip() == "1", 5)
        stop_alarm(d, wid)

        def in_history():
            r = subprocess.run(["dunstctl", "history"], env=d.env, capture_output=True, text=True)
            if r.returncode != 0:
                return None
            entries = json.loads(r.stdout)["data"][0]
            return [e for e in entries if e["summary"]["data"] == "Dunst sees"]
        entry = wait_for("the notification in dunst's history", in_history, 5)[0]
        print("dunst's history: %r" % entry)
        if entry["appname"]["data"] != "Belvarin" or entry["body"]["data"] != "this alarm" or \
                entry.get("urgency", {}).get("data", "CRITICAL") != "CRITICAL":
            raise Failure("dunst's history holds %r" % entry)


def case_bus_commands(exe, locale="en_US.UTF-8"):
    """Add, List, Delete, Skip, StopRinging and the NextAlarm property with gdbus, as the command line's
    options do, saved as they are; refusals are D-Bus errors with the command line's messages;
    AlarmFired is signalled."""
    with Desktop(exe, locale, sound=True) as d:
        start_private_bus(d)
        p = started(d)
        monitor = subprocess.Popen(["gdbus", "monitor", "--session", "--dest", APP_ID], env=d.env,
                                   stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, start_new_session=True)
        d.services.append(monitor)
        heard = []

        def hear(text, what):
            """Waits for a line of the monitor holding `text`."""
            deadline = time.monotonic() + 5
            while not any(text in line for line in heard):
                heard.append(read_line(monitor.stdout.fileno(), max(0.1, deadline - time.monotonic()), what))
        time.sleep(0.5)
        xml = subprocess.run(["gdbus", "introspect", "--session", "--dest", APP_ID, "--object-path", OBJECT,
                              "--xml"], env=d.env, capture_output=True, text=True, timeout=30).stdout
        # Read as XML: the order of an element's attributes is the bus library's.
        ours = [i for i in ElementTree.fromstring(xml) if i.tag == "interface" and i.get("name") == INTERFACE]
        for tag, name, attributes in (("method", "Add", {}), ("property", "NextAlarm", {"type": "s"}),
                                      ("signal", "AlarmFired", {})):
            found = [e for e in (ours[0] if ours else []) if e.tag == tag and e.get("name") == name and
                     all(e.get(k) == v for k, v in attributes.items())]
            if not found:
                raise Failure("the introspection lacks the %s %s of %s: %s" % (tag, name, INTERFACE, xml))

        out = gdbus_ok(d, "Add", "Tea", "The kettle", "10m", "", "true")
        # The listed line ends in the alarm's key.
        m = re.fullmatch(r"\(1, '1\\t(\S+ \S+)\\tDelete after execute\\tsound\\tTea\\tThe kettle\\t([a-z]{8})'\)", out)
        if not m:
            raise Failure("Add answered %r" % out)
        out = gdbus_ok(d, "Add", "Standup", "Room 4", "23:59:58", "daily", "false")
        if not re.fullmatch(r"\(2, '2\\t\S+ 23:59:58\\tDaily\\tsilent\\tStandup\\tRoom 4\\t[a-z]{8}'\)", out):
            raise Failure("the daily Add answered %r" % out)
        wait_for("two rows in the main window's list", lambda: d.rows(p) == 2, 2)
        hear("org.freedesktop.DBus.Properties.PropertiesChanged ('%s', {'NextAlarm': <'1\\t%s\\tDelete after "
             "execute\\tsound\\tTea\\tThe kettle\\t%s'>}, @as [])" % (INTERFACE, m.group(1), m.group(2)), "NextAlarm's change")

        for args, error in ((["", "m", "10m", "", "false"], "Refused: Complete the \"Alarm title\" field"),
                            (["t", "m", "2001-01-01 08:00", "", "false"], "Refused: Ocassion passed!"),
                            (["t", "m", "10m", "sometimes", "false"],
                             "Refused: 'sometimes' is no repeat")):
            status, out, err = gdbus(d, "Add", *args)
            if status == 0 or "GDBus.Error:%s.Error.%s" % (APP_ID, error) not in err:
                raise Failure("Add %r: status %d, %r" % (args, status, err))

        status, cli_json, _ = run_command(d, "--list", "--json")
        listing = ast.literal_eval(gdbus_ok(d, "List"))[0]  # gdbus prints a tuple of one string
        if listing != cli_json:
            raise Failure("List gave %r, --list --json %r" % (listing, cli_json))
        if [a["title"] for a in json.loads(listing)] != ["Tea", "Standup"]:
            raise Failure("List holds %r" % listing)

        r = subprocess.run(["gdbus", "call", "--session", "--dest", APP_ID, "--object-path", OBJECT, "--method",
                            "org.freedesktop.DBus.Properties.Get", INTERFACE, "NextAlarm"], env=d.env,
                           capture_output=True, text=True, timeout=30)
        if "Standup" not in r.stdout and "Tea" not in r.stdout:
            raise Failure("NextAlarm is %r %r" % (r.stdout, r.stderr))

        before = listed(d)
        gdbus_ok(d, "Skip", "2")
        after = listed(d)
        moved = datetime.datetime.strptime(after[1][1], "%Y-%m-%d %H:%M:%S") - \
            datetime.datetime.strptime(before[1][1], "%Y-%m-%d %H:%M:%S")
        if moved != datetime.timedelta(days=1):
            raise Failure("Skip moved the daily alarm by %s" % moved)
        status, out, err = gdbus(d, "Skip", "1")
        if status == 0 or "Refused: alarm 1 does not repeat" not in err:
            raise Failure("Skip of a one-off alarm: %r" % err)
        gdbus_ok(d, "Delete", "1")
        if [r[4] for r in listed(d)] != ["Standup"]:
            raise Failure("after Delete the list is %r" % listed(d))
        if b"Tea\r\n" in (d.read_db() or b"") or b"Standup\r\n" not in (d.read_db() or b""):
            raise Failure("Delete is not saved: %r" % d.read_db())
        status, out, err = gdbus(d, "Delete", "5")
        if status == 0 or "Refused: there is no alarm 5 (the list has 1 alarm)" not in err:
            raise Failure("Delete of a missing row: %r" % err)
        status, out, err = gdbus(d, "StopRinging")
        if status == 0 or "Refused: no alarm is on screen" not in err:
            raise Failure("StopRinging with nothing on screen: %r" % err)

        out = gdbus_ok(d, "Add", "Ring", "now & then", "3s", "", "true")
        due = datetime.datetime.strptime(out.split("\\t")[1], "%Y-%m-%d %H:%M:%S")
        wait_for_alarm_window(d, due)
        hear("%s.AlarmFired ('Ring', 'now & then')" % INTERFACE, "AlarmFired")
        if listen_for_sound(d) < 200:
            raise Failure("no sound from the alarm added over the bus")
        gdbus_ok(d, "StopRinging")
        wait_for("the alarm window to go after StopRinging", lambda: not d.window_ids("^Attention$"), 5)
        time.sleep(0.5)
        if d.record_rms(1.0) > 20:
            raise Failure("the sound goes on after StopRinging")

        # By key: a one-off before Yoga fires and the rows shift under a caller that read them before.
        # The answer's title is the alarm's own, not the listing's escaped text; gdbus reads the title
        # as a quoted string, in which a backslash is doubled.
        yoga = "Yoga \\ mat"
        for args in (["Soon", "first", "3s", "", "false"], ["'%s'" % yoga.replace("\\", "\\\\"), "mat", "23:59:30", "daily", "false"],
                     ["Zumba", "hall", "23:59:40", "", "false"]):
            gdbus_ok(d, "Add", *args)
        keys = {a["title"]: a["key"] for a in json.loads(ast.literal_eval(gdbus_ok(d, "List"))[0])}
        listed_yoga = yoga.replace("\\", "\\\\")
        if [r[4] for r in listed(d)] != ["Standup", "Soon", listed_yoga, "Zumba"]:
            raise Failure("before Soon fires the list is %r" % listed(d))
        wait_for("Soon to fire and go", lambda: [r[4] for r in listed(d)] == ["Standup", listed_yoga, "Zumba"], 10)
        gdbus_ok(d, "StopRinging")
        out = gdbus_ok(d, "DeleteAlarm", keys[yoga])
        if ast.literal_eval(out) != (keys[yoga], yoga):
            raise Failure("DeleteAlarm of Yoga answered %r" % out)
        if [r[4] for r in listed(d)] != ["Standup", "Zumba"]:
            raise Failure("DeleteAlarm of Yoga left %r" % listed(d))
        before = listed(d)[0][1]
        out = gdbus_ok(d, "SkipAlarm", keys["Standup"])
        if out != "('%s', 'Standup')" % keys["Standup"]:
            raise Failure("SkipAlarm of Standup answered %r" % out)
        if datetime.datetime.strptime(listed(d)[0][1], "%Y-%m-%d %H:%M:%S") - \
                datetime.datetime.strptime(before, "%Y-%m-%d %H:%M:%S") != datetime.timedelta(days=1):
            raise Failure("SkipAlarm moved Standup from %s to %s" % (before, listed(d)[0][1]))
        for method, key, error in (("DeleteAlarm", keys[yoga], "no alarm has the key %s" % keys[yoga]),
                                   ("DeleteAlarm", "", "no alarm has the key"),
                                   ("SkipAlarm", keys["Zumba"], "alarm 2 does not repeat")):
            status, out, err = gdbus(d, method, key)
            if status == 0 or "GDBus.Error:%s.Error.Refused: %s" % (APP_ID, error) not in err:
                raise Failure("%s(%r): status %d, %r" % (method, key, status, err))
        if [r[4] for r in listed(d)] != ["Standup", "Zumba"]:
            raise Failure("the refusals changed the list: %r" % listed(d))


def typed(out):
    """What gdbus printed for a typed answer, as Python values."""
    return ast.literal_eval(re.sub(r"\b(true|false)\b", lambda m: m.group(1).capitalize(), out))


def case_bus_typed(exe, locale="en_US.UTF-8"):
    """The typed methods of the real program: their signatures in the introspection, ListAlarms and
    GetNextAlarm as structures, errors named by kind in words without command-line options, and the
    next alarm still set while it rings; the text methods answer beside them."""
    with Desktop(exe, locale, sound=True) as d:
        start_private_bus(d)
        due = datetime.datetime.now().replace(microsecond=0) + datetime.timedelta(seconds=5)
        d.write_db(alarm_record("Standup", "Room 4", due, 0, 0, locale))
        started(d)
        monitor = subprocess.Popen(["gdbus", "monitor", "--session", "--dest", APP_ID], env=d.env,
                                   stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
                                   start_new_session=True)
        d.services.append(monitor)
        xml = subprocess.run(["gdbus", "introspect", "--session", "--dest", APP_ID, "--object-path", OBJECT,
                              "--xml"], env=d.env, capture_output=True, text=True, timeout=30).stdout
        ours = [i for i in ElementTree.fromstring(xml) if i.tag == "interface" and i.get("name") == INTERFACE]
        signatures = {m.get("name"): [a.get("type") for a in m if a.tag == "arg" and a.get("direction") == "out"]
                      for m in (ours[0] if ours else []) if m.tag == "method"}
        for method, out in (("ListAlarms", ["a(ssssssbb)"]), ("GetNextAlarm", ["(ssssssbb)"]),
                            ("AddAlarm", ["s"]), ("RemoveAlarm", ["(ssssssbb)"]),
                            ("SkipOccurrence", ["(ssssssbb)"]), ("StopAlarm", []), ("SnoozeAlarm", []),
                            ("List", ["s"]), ("Add", ["i", "s"])):
            if signatures.get(method) != out:
                raise Failure("%s answers %r, not %r: %s" % (method, signatures.get(method), out, xml))

        listing = typed(gdbus_ok(d, "ListAlarms"))[0]
        key = json.loads(ast.literal_eval(gdbus_ok(d, "List"))[0])[0]["key"]
        wanted = (key, "Standup", "Room 4", due.strftime("%Y-%m-%dT%H:%M:%S"), "0", "Daily", False, True)
        if listing != [wanted]:
            raise Failure("ListAlarms answered %r, not %r" % (listing, [wanted]))
        if typed(gdbus_ok(d, "GetNextAlarm")) != (wanted,):
            raise Failure("GetNextAlarm answered %r" % gdbus_ok(d, "GetNextAlarm"))

        for method, args, error in (("RemoveAlarm", ["nokey"], "NoSuchAlarm: no alarm has the key nokey"),
                                    ("SkipOccurrence", ["nokey"], "NoSuchAlarm: no alarm has the key nokey"),
                                    ("AddAlarm", ["t", "m", "soon", "", "@a{sv} {}"], "InvalidArgument: 'soon' is no "
                                     "moment: say a duration such as 90s"),
                                    ("AddAlarm", ["t", "m", "10m", "sometimes", "@a{sv} {}"],
                                     "InvalidArgument: 'sometimes' is no repeat: say daily"),
                                    ("StopAlarm", [], "NothingRinging: no alarm is on screen"),
                                    ("SnoozeAlarm", ["0"], "InvalidArgument: a snooze lasts from 1 to 1440 minutes")):
            status, out, err = gdbus(d, method, *args)
            if status == 0 or "GDBus.Error:%s.Error.%s" % (APP_ID, error) not in err or "--" in err.split(error)[1]:
                raise Failure("%s %r: status %d, %r" % (method, args, status, err))

        wait_for_alarm_window(d, due)
        # Ringing, and until it has moved on, the alarm is still the next one; then its next time is.
        for _ in range(5):
            if typed(gdbus_ok(d, "GetNextAlarm"))[0][1] != "Standup":
                raise Failure("while Standup rings GetNextAlarm is %r" % gdbus_ok(d, "GetNextAlarm"))
            time.sleep(0.2)
        gdbus_ok(d, "StopAlarm")
        wait_for("the alarm window to go after StopAlarm", lambda: not d.window_ids("^Attention$"), 5)
        tomorrow = (due + datetime.timedelta(days=1)).strftime("%Y-%m-%dT%H:%M:%S")
        wait_for("GetNextAlarm to name tomorrow's Standup",
                 lambda: typed(gdbus_ok(d, "GetNextAlarm"))[0][3] == tomorrow, 5)
        monitor.terminate()
        heard = monitor.communicate(timeout=10)[0]
        if "'NextAlarm': <''>" in heard:
            raise Failure("NextAlarm went empty while the alarm rang: %s" % heard)


def case_bus_other_user(exe, locale="en_US.UTF-8"):
    """The interface is on the user's own session bus: the same call that reaches it as this user is
    turned away by the bus for another user."""
    if os.geteuid() != 0:
        raise Skipped("another user can only be played as root; as this user the case proves nothing")
    with Desktop(exe, locale) as d:
        start_private_bus(d)
        started(d)
        status, out, err = gdbus(d, "List")
        if status != 0:
            raise Failure("as the bus's own user, List failed: %s" % err)
        other = subprocess.run(["setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "gdbus", "call",
                                "--session", "--dest", APP_ID, "--object-path", OBJECT, "--method",
                                INTERFACE + ".List"], env=dict(d.env, HOME="/nonexistent"), capture_output=True,
                               text=True, timeout=30)
        if other.returncode == 0:
            raise Failure("another user reached the interface: %r" % other.stdout)
        # Turned away by the bus after the handshake, not by the file system before it.
        if "Permission denied" in other.stderr or "No such file" in other.stderr or \
                ("connection is closed" not in other.stderr and "uthenticat" not in other.stderr):
            raise Failure("another user was turned away for another reason: %r" % other.stderr)
        print("another user: %s" % other.stderr.strip())


def next_alarm(d):
    r = subprocess.run(["gdbus", "call", "--session", "--dest", APP_ID, "--object-path", OBJECT, "--method",
                        "org.freedesktop.DBus.Properties.Get", INTERFACE, "NextAlarm"], env=d.env,
                       capture_output=True, text=True, timeout=30)
    if r.returncode != 0:
        raise Failure("NextAlarm: %s" % r.stderr)
    return r.stdout.strip()


def case_bus_next_alarm(exe, locale="en_US.UTF-8"):
    """NextAlarm passes over the alarms that will not fire (a paused daily one, one whose repeat does
    not read) and names the one that will; once the paused one is turned on, it is the next."""
    with Desktop(exe, locale) as d:
        start_private_bus(d)
        now = datetime.datetime.now().replace(microsecond=0)
        d.write_db(alarm_record("Paused", "daily", now + datetime.timedelta(hours=1), "off:0", 0, locale) +
                   alarm_record("Unreadable", "rule", now + datetime.timedelta(hours=1, minutes=10),
                                "RRULE:FREQ=SOMETIMES", 0, locale) +
                   alarm_record("Will ring", "once", now + datetime.timedelta(hours=2), 2, 0, locale))
        started(d)
        wait_for("NextAlarm to name an alarm", lambda: "\\t" in next_alarm(d), 5)
        if "\\tWill ring\\t" not in next_alarm(d):
            raise Failure("NextAlarm is %r, not the alarm that will ring" % next_alarm(d))
        status, out, err = run_command(d, "--on", "1")
        if status != 0:
            raise Failure("--on 1: %s" % err)
        wait_for("NextAlarm to name the alarm turned on", lambda: "\\tPaused\\t" in next_alarm(d), 5)


def as_other_user(d, *args):
    """A gdbus command run as the user nobody (65534), and what came of it."""
    return subprocess.run(["setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "gdbus"] + list(args),
                          env=dict(d.env, HOME="/nonexistent"), capture_output=True, text=True, timeout=30)


def case_bus_open_to_others(exe, locale="en_US.UTF-8"):
    """On a session bus that lets other users in, another user reaches the bus but not the alarms:
    every method and the NextAlarm property answer it AccessDenied, and nothing changes; the user's own
    calls go on working."""
    if os.geteuid() != 0:
        raise Skipped("another user can only be played as root; as this user the case proves nothing")
    with Desktop(exe, locale) as d:
        start_private_bus(d, OPEN_BUS_CONFIG)
        started(d)
        gdbus_ok(d, "Add", "Mine", "private", "2h", "daily", "false")
        mine = gdbus_ok(d, "List")
        key = json.loads(ast.literal_eval(mine)[0])[0]["key"]
        # The bus itself answers the other user: it is let in.
        names = as_other_user(d, "call", "--session", "--dest", "org.freedesktop.DBus", "--object-path",
                              "/org/freedesktop/DBus", "--method", "org.freedesktop.DBus.ListNames")
        if names.returncode != 0 or APP_ID not in names.stdout:
            raise Failure("the open bus did not let the other user in: %r %r" % (names.stdout, names.stderr))
        call = ["call", "--session", "--dest", APP_ID, "--object-path", OBJECT, "--method"]
        for args in ([INTERFACE + ".List"], [INTERFACE + ".Add", "Theirs", "m", "10m", "", "false"],
                     [INTERFACE + ".Delete", "1"], [INTERFACE + ".Skip", "1"], [INTERFACE + ".DeleteAlarm", key],
                     [INTERFACE + ".SkipAlarm", key], [INTERFACE + ".StopRinging"], [INTERFACE + ".Snooze", "5"],
                     [INTERFACE + ".ListAlarms"], [INTERFACE + ".GetNextAlarm"],
                     [INTERFACE + ".AddAlarm", "Theirs", "m", "10m", "", "@a{sv} {}"],
                     [INTERFACE + ".RemoveAlarm", key], [INTERFACE + ".SkipOccurrence", key],
                     [INTERFACE + ".StopAlarm"], [INTERFACE + ".SnoozeAlarm", "5"],
                     ["org.freedesktop.DBus.Properties.Get", INTERFACE, "NextAlarm"],
                     ["org.freedesktop.DBus.Properties.GetAll", INTERFACE]):
            other = as_other_user(d, *(call + args))
            if other.returncode == 0 or "GDBus.Error:org.freedesktop.DBus.Error.AccessDenied: the alarms answer " \
                    "only the user they belong to" not in other.stderr:
                raise Failure("another user's %s: status %d, %r %r" % (args[0], other.returncode, other.stdout,
                                                                        other.stderr))
        if gdbus_ok(d, "List") != mine:
            raise Failure("after the other user's calls the alarms are %r, not %r" % (gdbus_ok(d, "List"), mine))
        status, out, err = gdbus(d, "Skip", "1")
        if status != 0:
            raise Failure("the user's own Skip after the other user's calls: %r" % err)


def case_heads_up(exe, locale="en_US.UTF-8"):
    """With "Remind me before an alarm" at 5 minutes: a daily alarm and a workday rule get a heads-up
    with "Skip this time", which moves each on to its next time; a one-off gets "Cancel alarm", which
    deletes it; an alarm already inside the five minutes and one turned off get none."""
    with Desktop(exe, locale) as d:
        start_private_bus(d)
        server = StandInNotifications(d)
        os.makedirs(os.path.dirname(d.settings_path()), exist_ok=True)
        with open(d.settings_path(), "w") as f:
            f.write("[General]\nheads_up=5\n")
        now = datetime.datetime.now().replace(microsecond=0)
        paused = now + datetime.timedelta(minutes=5, seconds=6)
        daily = now + datetime.timedelta(minutes=5, seconds=8)
        workday = now + datetime.timedelta(minutes=5, seconds=9)
        once = now + datetime.timedelta(minutes=5, seconds=10)
        next_workday = workday + datetime.timedelta(days=1)
        while next_workday.weekday() >= 5:
            next_workday += datetime.timedelta(days=1)
        d.write_db(alarm_record("Inside", "already", now + datetime.timedelta(minutes=2), 2, 0, locale) +
                   alarm_record("Paused", "turned off", paused, "off:0", 0, locale) +
                   alarm_record("Daily one", "every day", daily, 0, 0, locale) +
                   alarm_record("Workday", "Monday to Friday", workday, "RRULE:FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR", 0,
                                locale) +
                   alarm_record("Once", "only once", once, 2, 0, locale))
        started(d)
        time_format = "%I:%M:%S %p"
        for when, title, actions in ((daily, "Daily one", ["skip", "Skip this time"]),
                                     (workday, "Workday", ["skip", "Skip this time"]),
                                     (once, "Once", ["cancel", "Cancel alarm"])):
            call = server.next_notify(20, "the heads-up of %s" % title)
            heard = datetime.datetime.now()
            wanted = {"summary": "%s at %s" % (title, when.strftime(time_format)), "actions": actions,
                      "app": "Belvarin"}
            if {k: call[k] for k in wanted} != wanted or call["hints"].get("urgency") != 1:
                raise Failure("the heads-up was %r, not %r with urgency 1" % (call, wanted))
            lead = when - heard
            if not datetime.timedelta(minutes=4, seconds=58) <= lead <= datetime.timedelta(minutes=5):
                raise Failure("the heads-up of %s came %s before it" % (title, lead))
            server.invoke(call["id"], actions[0])
        stamp = "%Y-%m-%d %H:%M:%S"
        wanted_rows = [((now + datetime.timedelta(minutes=2)).strftime(stamp), "Inside"),
                       (paused.strftime(stamp), "Paused"),
                       ((daily + datetime.timedelta(days=1)).strftime(stamp), "Daily one"),
                       (next_workday.strftime(stamp), "Workday")]
        try:
            wait_for("the repeating alarms moved on and the one-off gone",
                     lambda: [(r[1], r[4]) for r in listed(d)] == wanted_rows, 5)
        except Failure:
            raise Failure("after the heads-ups' actions the list is %r, not %r" % (listed(d), wanted_rows))
        try:
            extra = server.next_notify(2, "no other heads-up")
        except Failure:
            extra = None
        if extra:
            raise Failure("a heads-up for an alarm inside the lead: %r" % extra)
        wait_autosave(lambda: b"Once\r\n" not in (d.read_db() or b"Once\r\n"), "the cancelled alarm gone from the file")


def case_do_not_disturb(exe, locale="en_US.UTF-8"):
    """While the notification service is inhibited (Plasma's do-not-disturb, from before the start) a
    heads-up is held back and the alarm that fires still notifies, critical; once the service lets
    notifications through the held one does not come later and the next heads-up does; GNOME's
    show-banners turned off while the program runs holds the heads-up after it."""
    with Desktop(exe, locale) as d:
        start_private_bus(d)
        keyfile = os.path.join(d.config, "glib-2.0", "settings", "keyfile")
        os.makedirs(os.path.dirname(keyfile))

        def show_banners(shown):
            with open(keyfile + ".new", "w") as f:
                f.write("[org/gnome/desktop/notifications]\nshow-banners=%s\n" % ("true" if shown else "false"))
            os.rename(keyfile + ".new", keyfile)
        show_banners(True)
        d.env["GSETTINGS_BACKEND"] = "keyfile"
        server = StandInNotifications(d, "--inhibited")
        os.makedirs(os.path.dirname(d.settings_path()), exist_ok=True)
        with open(d.settings_path(), "w") as f:
            f.write("[General]\nheads_up=5\n")
        now = datetime.datetime.now().replace(microsecond=0)
        ring = now + datetime.timedelta(seconds=8)
        d.write_db(alarm_record("Held", "while inhibited", now + datetime.timedelta(minutes=5, seconds=6), 2, 0,
                                locale) +
                   alarm_record("Ring", "all the same", ring, 2, 0, locale) +
                   alarm_record("Shown", "after", now + datetime.timedelta(minutes=5, seconds=16), 2, 0, locale) +
                   alarm_record("No banners", "GNOME", now + datetime.timedelta(minutes=5, seconds=25), 2, 0,
                                locale))
        started(d)
        wid = wait_for_alarm_window(d, ring)
        first = server.next_notify(5, "the firing alarm's notification")
        if first["summary"] != "Ring":
            raise Failure("while inhibited the first notification was %r, not the firing alarm's" % first)
        check_alarm_notification(first, "Ring", "all the same")
        stop_alarm(d, wid)

        server.inhibit(False)
        shown = server.next_notify(15, "the heads-up once the service lets notifications through")
        if shown["summary"] != "Shown at %s" % (now + datetime.timedelta(minutes=5, seconds=16)).strftime(
                "%I:%M:%S %p") or shown["hints"].get("urgency") != 1:
            raise Failure("after the quiet the heads-up was %r" % shown)

        show_banners(False)
        until = now + datetime.timedelta(seconds=28)
        while datetime.datetime.now() < until:
            try:
                call = server.next_call(max(0.1, (until - datetime.datetime.now()).total_seconds()), "no heads-up")
            except Failure:
                break
            if call["call"] == "Notify":
                raise Failure("a heads-up while GNOME shows no banners: %r" % call)


def case_bus_stopped(exe, locale="en_US.UTF-8"):
    """A bus call to a stopped program whose caller gave up and left is not carried out later."""
    with Desktop(exe, locale) as d:
        start_private_bus(d)
        p = started(d)
        wait_for("the bus face", lambda: gdbus(d, "List")[0] == 0, 10)
        os.kill(p.pid, signal.SIGSTOP)
        r = subprocess.run(["gdbus", "call", "--session", "--timeout", "2", "--dest", APP_ID, "--object-path",
                            OBJECT, "--method", INTERFACE + ".Add", "Late", "m", "10m", "", "false"], env=d.env,
                           capture_output=True, text=True, timeout=30)
        os.kill(p.pid, signal.SIGCONT)
        if r.returncode == 0:
            raise Failure("the call to the stopped program was answered: %s" % r.stdout)
        listing = gdbus_ok(d, "List")
        if "Late" in listing or b"Late" in (d.read_db() or b""):
            raise Failure("the call its caller gave up on was carried out later: %s" % listing)


CASES = {
    "bus-stopped": case_bus_stopped,
    "notification-actions": case_notification_actions,
    "notification-window-stop": case_notification_window_stop,
    "notification-none": case_notification_none,
    "notification-dunst": case_notification_dunst,
    "bus-commands": case_bus_commands,
    "bus-other-user": case_bus_other_user,
    "bus-open-to-others": case_bus_open_to_others,
    "bus-next-alarm": case_bus_next_alarm,
    "bus-typed": case_bus_typed,
    "heads-up": case_heads_up,
    "do-not-disturb": case_do_not_disturb,
}


def main():
    return run_case(CASES, __doc__)


if __name__ == "__main__":
    sys.exit(main())
