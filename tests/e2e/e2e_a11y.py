#!/usr/bin/env python3
"""End-to-end cases for screen readers: the program's accessibility tree read as a screen reader reads
it, through AT-SPI (pyatspi) on a session bus and an accessibility bus of the case's own.

    e2e_a11y.py BELVARIN_EXE CASE      run one case (see CASES); exit status 0 when it passed
    e2e_a11y.py --tree                 print the running Belvarin's tree as JSON (the reader)
    e2e_a11y.py --listen SECONDS       print, as JSON lines, the showing of each alert of Belvarin
"""
import datetime
import json
import os
import subprocess
import sys
import time

from e2e import Desktop, Failure, alarm_record, run_case, run_command, start_session_bus, wait_for

# The reader: pyatspi comes with Debian's own Python.
READER_PYTHON = "/usr/bin/python3"
# at-spi2-core's bus launcher, where Debian puts it.
BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"

# The roles of the controls every one of which must have a name, as AT-SPI calls them.
CONTROL_ROLES = {"push button", "check box", "toggle button", "radio button", "combo box", "spin button", "text",
                 "slider", "tree", "tree table", "table"}

# What a screen reader must find in each window, in English and in German: each control's role and
# the words it is known by. For a combo box these are the label beside it or its description, since
# Qt's bridge on Linux gives a combo box its current value as its name.
WINDOWS = {
    "main": {"role": "frame", "title": ("Belvarin", "Belvarin"), "controls": [
        ("push button", "Add alarm", "Wecker hinzufügen"),
        ("push button", "Modify", "Ändern"),
        ("push button", "Delete", "Löschen"),
        ("push button", "Belvarin", "Belvarin"),  # where the focus rests at activation
        ("tree", "Alarms", "Wecker"),
    ]},
    "about": {"role": "dialog", "title": ("About", "Über"), "controls": [
        ("label", "Belvarin", "Belvarin"),
        ("label", "If you have found any bugs please let me know. Thank you!",
         "Wenn Sie Fehler gefunden haben, sagen Sie mir bitte Bescheid. Danke!"),
    ]},
    "customize": {"role": "dialog", "title": ("Customize", "Anpassen"), "controls": [
        ("check box", 'Start "Belvarin" at log-in', "„Belvarin“ bei der Anmeldung starten"),
        ("check box", "Hide main window when Close button is pressed", "Hauptfenster beim Schließen nur ausblenden"),
        ("combo box", "Choose font style:", "Schriftart:"),
        ("combo box", "Choose font color:", "Schriftfarbe:"),
        ("combo box", "Choose window color:", "Fensterfarbe:"),
        ("slider", "Window alpha blending", "Fenstertransparenz"),
        ("check box", "Remember alarm window position", "Fensterposition merken"),
        ("push button", "Open sample alarm window", "Beispielfenster öffnen"),
        ("check box", "Also show a desktop notification", "Auch eine Desktop-Benachrichtigung zeigen"),
        ("combo box", "Remind me before an alarm:", "Vor einem Wecker erinnern:"),
        ("check box", "Wake the computer for alarms", "Den Computer für Wecker aufwecken"),
        ("combo box", "Sound:", "Ton:"),
        ("slider", "Volume", "Lautstärke"),
        ("combo box", "Fade in", "Einblenden"),
        ("combo box", "Stop ringing after", "Klingeln beenden nach"),
        ("check box", "Pause media players while an alarm rings", "Medien pausieren, während es klingelt"),
        ("push button", "Test the sound", "Ton testen"),
        ("check box", "Skip alarms later than (minutes):", "Wecker auslassen, später als (Minuten):"),
        ("spin button", "Late limit in minutes", "Verspätungsgrenze in Minuten"),
        ("push button", "Close", "Schließen"),
    ]},
    "editor": {"role": "dialog", "title": ("Add alarm", "Wecker hinzufügen"), "controls": [
        ("text", "Alarm title", "Titel des Weckers"),
        ("text", "Message", "Nachricht"),
        ("spin button", "Alarm date", "Datum des Weckers"),
        ("spin button", "Alarm time", "Uhrzeit des Weckers"),
        ("check box", "Play sound", "Ton abspielen"),
        ("radio button", "Daily", "Täglich"),
        ("radio button", "Weekly", "Wöchentlich"),
        ("radio button", "Delete after execute", "Danach löschen"),
        ("radio button", "Custom…", "Eigene…"),
        ("push button", "OK", "OK"),
        ("push button", "Cancel", "Abbrechen"),
        # Unfolded: the button says what a press does now, and the section's controls are shown.
        ("check box", "Fewer options", "Weniger Optionen"),
        ("text", "Sound file", "Tondatei"),
        ("push button", "Choose a sound file", "Tondatei wählen"),
        ("check box", "Sound file as in Customize", "Tondatei wie in Anpassen"),
        ("spin button", "Volume", "Lautstärke"),
        ("check box", "Volume as in Customize", "Lautstärke wie in Anpassen"),
        ("spin button", "Fade-in", "Einblenden"),
        ("check box", "Fade-in as in Customize", "Einblenden wie in Anpassen"),
        ("spin button", "Ring limit", "Klingeldauer"),
        ("check box", "Ring limit as in Customize", "Klingeldauer wie in Anpassen"),
        ("spin button", "Snooze length", "Schlummerdauer"),
        ("check box", "Snooze length as in Customize", "Schlummerdauer wie in Anpassen"),
        ("combo box", "Time zone:", "Zeitzone:"),
        ("text", "Time zone", "Zeitzone"),  # the combo box's own edit, typed into
        ("push button", "Test this alarm's sound", "Ton dieses Weckers testen"),
    ]},
    "repeat": {"role": "dialog", "title": ("Custom repeat", "Eigene Wiederholung"), "controls": [
        ("spin button", "Repeat every", "Wiederholen alle"),
        ("combo box", "Whether the repeat counts days, weeks, months or years",
         "Ob die Wiederholung Tage, Wochen, Monate oder Jahre zählt"),
        ("check box", "Monday", "Montag"),
        ("check box", "Tuesday", "Dienstag"),
        ("check box", "Wednesday", "Mittwoch"),
        ("check box", "Thursday", "Donnerstag"),
        ("check box", "Friday", "Freitag"),
        ("check box", "Saturday", "Samstag"),
        ("check box", "Sunday", "Sonntag"),
        ("push button", "Weekdays", "Werktage"),
        ("push button", "Weekends", "Wochenenden"),
        ("radio button", "On a day of the month", "An einem Tag des Monats"),
        ("spin button", "Day of the month", "Tag des Monats"),
        ("radio button", "On the last day of the month", "Am letzten Tag des Monats"),
        ("radio button", "On a weekday of the month", "An einem Wochentag des Monats"),
        ("combo box", "The first, second, third, fourth, fifth or last one",
         "Der erste, zweite, dritte, vierte, fünfte oder letzte"),
        ("combo box", "The day of the week it falls on", "Der Wochentag, auf den er fällt"),
        ("radio button", "Never ends", "Endet nie"),
        ("radio button", "Ends on a date", "Endet an einem Datum"),
        ("spin button", "End date", "Enddatum"),
        ("radio button", "Ends after a number of times", "Endet nach einer Anzahl von Malen"),
        ("spin button", "Number of times", "Anzahl der Male"),
        ("push button", "OK", "OK"),
        ("push button", "Cancel", "Abbrechen"),
    ]},
    "alarm": {"role": "alert", "title": None, "controls": [
        ("push button", "Stop alarm", "Wecker aus"),
        ("push button", "Snooze", "Schlummern"),
        ("text", "Message", "Nachricht"),
        ("check box", "Play sound", "Ton abspielen"),  # the mark of a sound asked for, never shown
    ]},
}

# Each language's column of the table's entries, and the words of its windows the case works with.
LANGUAGES = {
    "en": dict(locale="en_US.UTF-8", column=1, daily="Daily", alarm=("Tea time", "Kettle on"),
               window="Attention", menu="Options", more="More options", list="Alarms", custom="Custom…"),
    "de": dict(locale="de_DE.UTF-8", column=2, daily="Täglich", alarm=("Teezeit", "Wasser kochen"),
               window="Achtung", menu="Optionen", more="Mehr Optionen", list="Wecker", custom="Eigene…"),
}


# The reader, run by READER_PYTHON on the case's buses: a fresh process for each look, so that no
# cache of an earlier look answers for the program.

def read_tree():
    import pyatspi

    def node(o, depth):
        try:
            states = o.getState()
            entry = {"role": o.getRoleName(), "name": o.name or "", "description": o.description or "",
                     "showing": states.contains(pyatspi.STATE_SHOWING),
                     "active": states.contains(pyatspi.STATE_ACTIVE),
                     "focused": states.contains(pyatspi.STATE_FOCUSED), "labelled_by": [], "children": []}
            for relation in o.getRelationSet():
                if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
                    entry["labelled_by"] += [relation.getTarget(i).name or ""
                                             for i in range(relation.getNTargets())]
            try:
                text = o.queryText()
                entry["text"] = text.getText(0, -1)
            except NotImplementedError:
                pass
            try:
                x, y, w, h = o.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                entry["box"] = [x, y, w, h]
            except NotImplementedError:
                pass
            if depth < 12:
                entry["children"] = [node(o.getChildAtIndex(i), depth + 1) for i in range(min(o.childCount, 400))]
            return entry
        except Exception as e:  # an object gone while it was read
            return {"role": "gone", "name": str(e), "children": []}

    desktop = pyatspi.Registry.getDesktop(0)
    apps = [desktop.getChildAtIndex(i) for i in range(desktop.childCount)]
    found = [node(a, 0) for a in apps if a is not None and a.name == "Belvarin"]
    print(json.dumps(found[0] if found else None))


def listen(seconds):
    import pyatspi
    from gi.repository import GLib

    def shown(event):
        source = event.source
        try:
            if source.getApplication().name != "Belvarin":
                return
            print(json.dumps({"type": event.type, "role": source.getRoleName(), "name": source.name,
                              "detail1": event.detail1}), flush=True)
        except Exception:
            pass

    # Qt's bridge sends nothing for an alert event itself; what it sends as the alert comes on screen
    # is the showing, which is what screen readers announce an alert on.
    pyatspi.Registry.registerEventListener(shown, "object:state-changed:showing")
    print(json.dumps({"type": "ready"}), flush=True)
    GLib.timeout_add(int(seconds * 1000), pyatspi.Registry.stop)
    pyatspi.Registry.start()


# The cases.

def start_accessibility(d):
    """A session bus and, on it, an accessibility bus of the case's own (with its registry), and the
    program's bridge on whether or not a screen reader is said to run."""
    start_session_bus(d)
    d._service([BUS_LAUNCHER, "--launch-immediately", "--a11y=1"])
    d.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
    d.env.pop("NO_AT_BRIDGE", None)

    def bus_up():
        r = subprocess.run(["gdbus", "call", "--session", "--dest", "org.a11y.Bus", "--object-path", "/org/a11y/bus",
                            "--method", "org.a11y.Bus.GetAddress"], env=d.env, capture_output=True, text=True)
        return r.returncode == 0 and "unix:" in r.stdout
    wait_for("the accessibility bus", bus_up, 10)
    if not os.access(READER_PYTHON, os.X_OK):
        raise Failure("no %s to read the tree with" % READER_PYTHON)


def tree(d):
    r = subprocess.run([READER_PYTHON, os.path.abspath(__file__), "--tree"], env=d.env, capture_output=True,
                       text=True, timeout=60)
    if r.returncode != 0:
        raise Failure("the reader failed: %s" % r.stderr[-2000:])
    return json.loads(r.stdout) or {"children": []}


def descendants(n):
    for c in n.get("children", []):
        yield c
        yield from descendants(c)


def window(d, key, language, title=None):
    """The top-level object of that window, once the tree holds it shown."""
    expected = WINDOWS[key]
    title = title or expected["title"][LANGUAGES[language]["column"] - 1]

    def found():
        for w in tree(d)["children"]:
            if w["role"] == expected["role"] and w["name"] == title and w.get("showing"):
                return w
        return None
    return wait_for("the %s window as %s %r in the accessibility tree" % (key, expected["role"], title), found, 10)


def words_of(n):
    """The words a screen reader knows a control by: its name, or for a combo box its label or
    description."""
    if n["role"] == "combo box":
        return [w.strip() for w in n["labelled_by"] + [n["description"]] if w.strip()]
    return [n["name"]]


def check_window(key, w, language):
    """Every control has a name; each control of the table is there with its words."""
    column = LANGUAGES[language]["column"]
    problems = []
    for n in descendants(w):
        if n["role"] in CONTROL_ROLES and not n["name"].strip():
            problems.append("a %s without a name (description %r)" % (n["role"], n["description"]))
    for entry in WINDOWS[key]["controls"]:
        role, words = entry[0], entry[column]
        if not any(n["role"] == role and words in words_of(n) for n in descendants(w)):
            present = sorted({"/".join(words_of(n)) for n in descendants(w) if n["role"] == role})
            problems.append("no %s %r among %r" % (role, words, present))
    controls = sum(1 for n in descendants(w) if n["role"] in CONTROL_ROLES)
    print("%s window: %d controls, %d of them as the table says" % (key, controls, len(WINDOWS[key]["controls"])))
    return ["%s window: %s" % (key, p) for p in problems]


def click_on(d, n):
    x, y, w, h = n["box"]
    d.xdotool("mousemove", str(x + w // 2), str(y + h // 2))
    time.sleep(0.1)
    d.xdotool("click", "1")


def find(w, role, name):
    for n in descendants(w):
        if n["role"] == role and n["name"] == name:
            return n
    raise Failure("no %s %r in the tree" % (role, name))


def check_rows(w, language):
    """The list reads its row as "title, date time, repeat", the message as the row's description."""
    cells = [n for n in descendants(find(w, "tree", LANGUAGES[language]["list"])) if n["role"] == "table cell"]
    if len(cells) < 5:
        raise Failure("the list shows %d cells, not one row of five" % len(cells))
    title, message = LANGUAGES[language]["alarm"]
    row = "%s, %s %s, %s" % (title, cells[2]["name"], cells[3]["name"], LANGUAGES[language]["daily"])
    if cells[0]["name"] != row or cells[0]["description"] != message:
        raise Failure("the row's first cell reads %r (%r), not %r (%r)" % (cells[0]["name"], cells[0]["description"],
                                                                          row, message))
    if cells[4]["name"] != LANGUAGES[language]["daily"] or cells[2]["description"] != row:
        raise Failure("the date cell is described as %r, the repeat cell reads %r" % (cells[2]["description"],
                                                                                     cells[4]["name"]))


def case_read_as_a_screen_reader(exe, language):
    """Each window opened as a user opens it, read from the accessibility bus: every control named,
    each as the table says in the language; the alarm window an alert, announced as it shows, its
    message readable, and the keyboard left where it was."""
    lang = LANGUAGES[language]
    with Desktop(exe, lang["locale"]) as d:
        d.env["LANGUAGE"] = language
        start_accessibility(d)
        later = datetime.datetime.now().replace(microsecond=0) + datetime.timedelta(days=2)
        d.write_db(alarm_record(lang["alarm"][0], lang["alarm"][1], later, 0, 0, lang["locale"]))
        p = d.start()
        main = wait_for("the main window", d.main_window, 10)
        wait_for("the start-up", lambda: d.rows(p) == 1, 10)
        problems = []

        w = window(d, "main", language)
        problems += check_window("main", w, language)
        check_rows(w, language)

        d.keys(main, "F1")
        w = window(d, "about", language)
        problems += check_window("about", w, language)
        d.keys(wait_for("the About box", lambda: d.window_ids("^%s$" % w["name"]), 5)[0], "Escape")

        click_on(d, find(window(d, "main", language), "menu item", lang["menu"]))
        time.sleep(0.5)
        d.xdotool("key", "Down", "Down", "Return")  # Add alarm, Customize
        w = window(d, "customize", language)
        problems += check_window("customize", w, language)
        d.keys(wait_for("Customize", lambda: d.window_ids("^%s$" % w["name"]), 5)[0], "Escape")

        d.keys(main, "ctrl+n")
        w = window(d, "editor", language)
        editor = wait_for("the editor", lambda: d.window_ids("^%s$" % w["name"]), 5)[0]
        click_on(d, find(w, "check box", lang["more"]))
        time.sleep(0.5)
        w = window(d, "editor", language)
        problems += check_window("editor", w, language)
        click_on(d, find(w, "radio button", lang["custom"]))
        w = window(d, "repeat", language)
        problems += check_window("repeat", w, language)
        d.keys(wait_for("the repeat dialog", lambda: d.window_ids("^%s$" % w["name"]), 5)[0], "Escape")
        wait_for("the repeat dialog to close", lambda: not d.window_ids("^%s$" % w["name"]), 5)
        d.keys(editor, "Escape")
        title = WINDOWS["editor"]["title"][lang["column"] - 1]
        wait_for("the editor to close", lambda: not d.window_ids("^%s$" % title), 5)

        # The alarm: heard of as it shows, while the keyboard stays in the main window.
        d.keys(main, "Tab")  # the keyboard in the main window
        listener = subprocess.Popen([READER_PYTHON, os.path.abspath(__file__), "--listen", "20"], env=d.env,
                                    stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        d.services.append(listener)
        if json.loads(listener.stdout.readline() or "{}").get("type") != "ready":
            raise Failure("the listener on the accessibility bus did not start")
        time.sleep(1)  # the program's bridge learns of the listener
        title, message = lang["alarm"]
        status, _, err = run_command(d, "--add", title, "--message", message, "--in", "3s")
        if status != 0:
            raise Failure("--add: status %d, %s" % (status, err))
        announced = None
        deadline = time.monotonic() + 15
        while announced is None and time.monotonic() < deadline:
            line = listener.stdout.readline()
            if not line:
                break
            event = json.loads(line)
            if event["role"] == "alert" and event["name"] == title and event["detail1"] == 1:
                announced = event
        listener.kill()
        listener.wait(5)
        if announced is None:
            raise Failure("no alert %r came to be shown on the accessibility bus" % title)
        w = window(d, "alarm", language, title=title)
        problems += check_window("alarm", w, language)
        texts = [n.get("text") for n in descendants(w) if n["role"] == "text"]
        if message not in texts or w["description"] != message:
            raise Failure("the alert's message %r is not its text (%r) and description (%r)" % (message, texts,
                                                                                           w["description"]))
        alarm = wait_for("the alarm window", lambda: d.window_ids("^%s$" % lang["window"]), 5)[0]
        if w["active"] or d.xdotool("getwindowfocus") == [alarm]:
            raise Failure("the alarm window took the focus")
        for problem in problems:
            print(problem)
        if problems:
            raise Failure("%d problems, the first: %s" % (len(problems), problems[0]))


CASES = {
    "a11y-en": lambda exe: case_read_as_a_screen_reader(exe, "en"),
    "a11y-de": lambda exe: case_read_as_a_screen_reader(exe, "de"),
}


def main():
    if sys.argv[1:2] == ["--tree"]:
        read_tree()
        return 0
    if sys.argv[1:2] == ["--listen"]:
        listen(float(sys.argv[2]))
        return 0
    return run_case(CASES, __doc__)


if __name__ == "__main__":
    sys.exit(main())
