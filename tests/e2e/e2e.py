#!/usr/bin/env python3
"""End-to-end cases: the built belvarin as a user meets it, on a virtual display with a tray host, a
compositor and a sound server of its own, watched from outside (files, windows, sound, exit status).

    e2e.py BELVARIN_EXE CASE      run one case (see CASES); exit status 0 when it passed
    e2e.py BELVARIN_EXE latency   measure how soon alarm windows appear (prints figures): each one
                                  stopped before the next, with no alarm and with 100 000 alarms
                                  listed, beside a minimal reference program (measure.py)
"""
import array
import configparser
import datetime
import math
import os
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

LOCALES = {"en_US.UTF-8": ("%m/%d/%Y", "%I:%M:%S %p"), "de_DE.UTF-8": ("%d.%m.%Y", "%H:%M:%S")}


class Failure(Exception):
    pass


class Skipped(Exception):
    """A case that cannot show what it checks where it runs; CTest reports it as skipped."""


# The exit status of a skipped case (SKIP_RETURN_CODE in CMakeLists.txt).
SKIPPED_STATUS = 77


def wait_for(what, condition, timeout):
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure("timed out after %.0f s waiting for %s" % (timeout, what))
        time.sleep(0.05)


class Desktop:
    """Xvfb, trayer, xcompmgr and PulseAudio with a null sink, all stopped at the end, and a fresh
    program folder (with a blank in its path), HOME, XDG_CONFIG_HOME and XDG_RUNTIME_DIR."""

    def __init__(self, exe, locale="en_US.UTF-8", sound=False, installed=False):
        import locale as pylocale
        pylocale.setlocale(pylocale.LC_TIME, locale)  # the texts this side writes, as the program does
        self.root = tempfile.mkdtemp(prefix="belvarin e2e ")
        self.home = os.path.join(self.root, "home")
        if installed:
            # The installed program where it is; its alarms are the user's.
            self.exe = exe
            self.data = os.path.join(self.home, ".local", "share", "Belvarin")
        else:
            self.prog = os.path.join(self.root, "prog dir")
            self.data = os.path.join(self.prog, "Data")
            os.makedirs(self.data)
            self.exe = os.path.join(self.prog, "belvarin")
            shutil.copy2(exe, self.exe)
            shutil.copy2(os.path.join(os.path.dirname(exe), "Data", "sound.wav"), self.data)
        self.config = os.path.join(self.home, ".config")
        self.runtime = os.path.join(self.root, "run")
        os.makedirs(self.config)
        os.makedirs(self.runtime, mode=0o700)
        self.locale = locale
        self.services = []
        self.programs = []
        self.extra_dirs = []
        try:
            self._start_desktop(sound)
        except BaseException:
            self.stop(failed=True)
            raise

    def _start_desktop(self, sound):
        locale = self.locale
        self.display = self._start_x()
        self.env = dict(os.environ, HOME=self.home, XDG_CONFIG_HOME=self.config, XDG_RUNTIME_DIR=self.runtime,
                        XDG_DATA_HOME=os.path.join(self.home, ".local", "share"),
                        XDG_CACHE_HOME=os.path.join(self.home, ".cache"),
                        DISPLAY=self.display, LC_ALL=locale, LANG=locale, QT_QPA_PLATFORM="xcb",
                        QT_LOGGING_RULES="belvarin.*.debug=true", NO_AT_BRIDGE="1",
                        # The cases read the English texts; the locale sets the formats only.
                        LANGUAGE="en")
        for key in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORMTHEME", "DBUS_SESSION_BUS_ADDRESS"):
            self.env.pop(key, None)
        self._service(["trayer", "--edge", "bottom", "--align", "right", "--widthtype", "pixel", "--width", "120",
                       "--height", "28", "--SetDockType", "true"])
        self._service(["xcompmgr"])
        # Under a heavily loaded machine the tray host once took longer than 10 s to map its window.
        wait_for("the tray host", self.tray_host_up, 20)
        if sound:
            self._start_pulse()

    def _start_x(self):
        # Xvfb picks a free display itself and says which, so parallel cases never share one.
        read_end, write_end = os.pipe()
        # A larger screen for pictures at twice the scale (BELVARIN_XVFB_SCREEN=1600x1200x24).
        screen = os.environ.get("BELVARIN_XVFB_SCREEN", "1024x768x24")
        p = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", screen, "-nolisten", "tcp"],
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, pass_fds=(write_end,))
        self.services.append(p)
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + 15
        while not number.endswith(b"\n") and time.monotonic() < deadline:
            if not select.select([read_end], [], [], max(0.0, deadline - time.monotonic()))[0]:
                break
            chunk = os.read(read_end, 16)
            if not chunk:
                break
            number += chunk
        os.close(read_end)
        if not number.strip().isdigit():
            raise Failure("Xvfb did not start")
        display = ":" + number.strip().decode()
        wait_for("Xvfb", lambda: subprocess.run(["xdpyinfo", "-display", display], capture_output=True)
                 .returncode == 0, 10)
        return display

    def _service(self, argv, env=None):
        p = subprocess.Popen(argv, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env or self.env,
                             start_new_session=True)
        self.services.append(p)
        return p

    def _start_pulse(self):
        # Its own folder, without blanks: server addresses and module arguments are split at them.
        pulse_dir = tempfile.mkdtemp(prefix="belvarin-pulse-")
        self.extra_dirs.append(pulse_dir)
        self.pulse_socket = os.path.join(pulse_dir, "native")
        env = dict(self.env, PULSE_RUNTIME_PATH=pulse_dir, PULSE_STATE_PATH=os.path.join(pulse_dir, "state"),
                   HOME=pulse_dir)
        self._service(["pulseaudio", "--daemonize=no", "--exit-idle-time=-1", "-n", "--disallow-exit",
                       "--use-pid-file=no", "--log-target=stderr",
                       "--load=module-null-sink sink_name=e2e",
                       "--load=module-native-protocol-unix socket=%s auth-anonymous=1" % self.pulse_socket], env=env)
        self.env["PULSE_SERVER"] = "unix:" + self.pulse_socket
        wait_for("PulseAudio", lambda: subprocess.run(["pactl", "info"], env=self.env, capture_output=True)
                 .returncode == 0, 10)
        subprocess.run(["pactl", "set-default-sink", "e2e"], env=self.env, check=True)

    # The program.
    def start(self, *args):
        log = open(os.path.join(self.root, "stderr-%d.txt" % len(self.programs)), "wb")
        p = subprocess.Popen([self.exe] + list(args), env=self.env, stdout=log, stderr=subprocess.STDOUT,
                             cwd=self.root)
        p.log_path = log.name
        self.programs.append(p)
        return p

    def start_on_a_slow_disk(self, ms, *args):
        """The program alone (not the tools beside it) sees every flush to the disk wait `ms`: a module
        preloaded into it (BELVARIN_SLOW_DISK) slows each fsync and fdatasync."""
        plain = self.env
        self.env = dict(plain, LD_PRELOAD=os.environ["BELVARIN_SLOW_DISK"], SLOW_DISK_MS=str(ms))
        try:
            return self.start(*args)
        finally:
            self.env = plain

    def log(self, p):
        with open(p.log_path, "rb") as f:
            return f.read().decode("utf-8", "replace")

    def rows(self, p):
        counts = re.findall(r"rows: (\d+)", self.log(p))
        return int(counts[-1]) if counts else None

    def screenshot(self, path):
        subprocess.run(["import", "-window", "root", path], env=self.env, capture_output=True)

    def __enter__(self):
        return self

    def __exit__(self, kind, value, traceback):
        self.stop(failed=kind is not None)
        return False

    def stop(self, failed=False):
        shots = os.environ.get("BELVARIN_E2E_SHOTS")
        if shots and failed and hasattr(self, "env"):
            os.makedirs(shots, exist_ok=True)
            self.screenshot(os.path.join(shots, "%s.png" % sys.argv[2]))
        for p in self.programs:
            if p.poll() is None:
                p.kill()
                p.wait(5)
        for p in reversed(self.services):
            if p.poll() is None:
                try:
                    os.killpg(p.pid, signal.SIGTERM)
                except (ProcessLookupError, PermissionError):
                    p.terminate()
                try:
                    p.wait(5)
                except subprocess.TimeoutExpired:
                    p.kill()
        for folder in [self.root] + self.extra_dirs:
            shutil.rmtree(folder, ignore_errors=True)

    # Files.
    def db_path(self):
        return os.path.join(self.data, "alarm.blv")

    def write_db(self, data):
        os.makedirs(self.data, exist_ok=True)
        with open(self.db_path(), "wb") as f:
            f.write(data)

    def read_db(self):
        try:
            with open(self.db_path(), "rb") as f:
                return f.read()
        except FileNotFoundError:
            return None

    def settings_path(self):
        return os.path.join(self.config, "Belvarin", "Belvarin.ini")

    # Windows, through the X server.
    def xdotool(self, *args):
        r = subprocess.run(["xdotool"] + list(args), env=self.env, capture_output=True, text=True)
        return r.stdout.split()

    def window_ids(self, name, visible=True, cls=False):
        args = ["search"] + (["--onlyvisible"] if visible else []) + (["--class"] if cls else ["--name"]) + [name]
        return self.xdotool(*args)

    def geometry(self, wid):
        out = subprocess.run(["xwininfo", "-id", wid], env=self.env, capture_output=True, text=True).stdout
        x = int(re.search(r"Absolute upper-left X:\s+(-?\d+)", out).group(1))
        y = int(re.search(r"Absolute upper-left Y:\s+(-?\d+)", out).group(1))
        w = int(re.search(r"Width:\s+(\d+)", out).group(1))
        h = int(re.search(r"Height:\s+(\d+)", out).group(1))
        return x, y, w, h

    def click(self, wid, x, y):
        self.xdotool("mousemove", "--window", wid, str(x), str(y))
        time.sleep(0.1)
        self.xdotool("click", "1")
        time.sleep(0.2)

    def keys(self, wid, *keys):
        self.xdotool("windowfocus", "--sync", wid)
        for k in keys:
            self.xdotool("key", "--clearmodifiers", k)
            time.sleep(0.05)

    def type(self, wid, text):
        self.xdotool("windowfocus", "--sync", wid)
        self.xdotool("type", "--delay", "20", text)

    def main_window(self):
        for wid in self.window_ids("^Belvarin$"):
            if self.geometry(wid)[2] >= 585:
                return wid
        return None

    def tray_host_up(self):
        out = subprocess.run(["xwininfo", "-root", "-tree"], env=self.env, capture_output=True, text=True).stdout
        return "trayer" in out.lower()

    # Sound: what the null sink plays, as RMS of 16-bit samples.
    def record_rms(self, seconds):
        raw = os.path.join(self.root, "monitor.raw")
        with open(raw, "wb") as out:
            p = subprocess.Popen(["parecord", "--device=e2e.monitor", "--raw", "--format=s16le", "--rate=22050",
                                  "--channels=1"], env=self.env, stdout=out, stderr=subprocess.DEVNULL)
            time.sleep(seconds)
            p.terminate()
            p.wait(5)
        samples = array.array("h")
        with open(raw, "rb") as f:
            data = f.read()
        samples.frombytes(data[: len(data) // 2 * 2])
        if not samples:
            return 0.0
        return math.sqrt(sum(s * s for s in samples) / len(samples))


def alarm_record(title, message, when, code, sound, locale):
    date_fmt, time_fmt = LOCALES[locale]
    return ("%s\r\n%s\r\n%s\r\n%s\r\n%s\r\n%s\r\n" % (title, message, when.strftime(date_fmt),
                                                      when.strftime(time_fmt), code, sound)).encode()


def wait_autosave(condition, what):
    """Autosaves come every ten seconds; two of them, with room to spare."""
    return wait_for(what, condition, 25)


# The cases.

def case_start_shows_alarms(exe, locale):
    with Desktop(exe, locale) as d:
        later = datetime.datetime.now().replace(microsecond=0) + datetime.timedelta(days=3)
        db = b"".join(alarm_record("Alarm %d" % i, "Message %d" % i,
                                   later + datetime.timedelta(hours=i), str(i % 3), str(i % 2), locale)
                      for i in range(4))
        d.write_db(db)
        before = os.stat(d.db_path()).st_mtime_ns
        p = d.start()
        wait_for("the main window", d.main_window, 10)
        wait_for("four rows", lambda: d.rows(p) == 4, 10)
        # The first autosave writes the new preferences; the alarm file, unchanged, is left alone.
        wait_autosave(lambda: os.path.exists(d.settings_path()), "the first autosave")
        if os.stat(d.db_path()).st_mtime_ns != before:
            raise Failure("the first autosave wrote the unchanged alarm file again")
        saved = d.read_db()
        if saved != db:
            raise Failure("the autosaved file differs from what was loaded:\n%r\n%r" % (db, saved))


def case_overdue_at_start(exe, locale="de_DE.UTF-8"):
    with Desktop(exe, locale) as d:
        now = datetime.datetime.now().replace(microsecond=0)
        past = now - datetime.timedelta(days=2, hours=1)
        d.write_db(alarm_record("Daily", "d", past, 0, 0, locale) + alarm_record("Weekly", "w", past, 1, 0, locale) +
                   alarm_record("Once", "o", past, 2, 0, locale))
        p = d.start()
        wait_for("the main window", d.main_window, 10)
        wait_for("two rows", lambda: d.rows(p) == 2, 10)
        expected = alarm_record("Daily", "d", past + datetime.timedelta(days=3), 0, 0, locale) + \
            alarm_record("Weekly", "w", past + datetime.timedelta(days=7), 1, 0, locale)
        wait_autosave(lambda: d.read_db() == expected, "the caught-up alarms in the file")
        if d.window_ids("^Attention$"):
            raise Failure("an alarm window was shown for an overdue alarm")


# The alarm window's buttons, in its own coordinates: "Stop alarm", and "Snooze" left of its menu arrow.
STOP_BUTTON = (8 + 60, 114 + 10)
ALARM_WINDOW_HEIGHT = 138  # as the form gives it, the Stop button 14 pixels above its bottom
SNOOZE_BUTTON = (132 + 30, 114 + 10)


def wait_for_alarm_window(d, due):
    """The alarm window, which must appear within a second of its alarm's second."""
    wid = wait_for("the alarm window", lambda: d.window_ids("^Attention$"), (due - datetime.datetime.now())
                   .total_seconds() + 3)
    appeared = datetime.datetime.now()
    if appeared > due + datetime.timedelta(seconds=1):
        raise Failure("the window came %.2f s after its second" % (appeared - due).total_seconds())
    return wid[0]


def case_alarm_with_sound(exe, locale="en_US.UTF-8"):
    with Desktop(exe, locale, sound=True) as d:
        due = datetime.datetime.now().replace(microsecond=0) + datetime.timedelta(seconds=6)
        d.write_db(alarm_record("Tea time", "Kettle", due, 0, 1, locale))
        p = d.start()
        wait_for("the main window", d.main_window, 10)
        wid = wait_for_alarm_window(d, due)
        # The sound starts once the effect has loaded and the stream is up, which takes longer on
        # a busy machine: listen for it a second at a time.
        playing = listen_for_sound(d)
        if playing < 200:
            raise Failure("no sound from the alarm within 8 s (RMS %.0f)" % playing)
        stop_alarm(d, wid)
        time.sleep(0.5)
        silent = d.record_rms(1.0)
        if silent > 20:
            raise Failure("sound goes on after Stop alarm (RMS %.0f)" % silent)
        expected = alarm_record("Tea time", "Kettle", due + datetime.timedelta(days=1), 0, 1, locale)
        wait_autosave(lambda: d.read_db() == expected, "the alarm moved on in the file")
        print("sound RMS while playing %.0f, after stop %.0f" % (playing, silent))


def case_stopped_across_the_second(exe, locale="en_US.UTF-8"):
    with Desktop(exe, locale) as d:
        due = datetime.datetime.now().replace(microsecond=0) + datetime.timedelta(seconds=6)
        d.write_db(alarm_record("Late", "m", due, 2, 0, locale))
        p = d.start()
        wait_for("the main window", d.main_window, 10)
        time.sleep(max(0.0, (due - datetime.datetime.now()).total_seconds() - 2))
        os.kill(p.pid, signal.SIGSTOP)
        time.sleep(4)
        os.kill(p.pid, signal.SIGCONT)
        wait_for("the alarm window after the stop", lambda: d.window_ids("^Attention$"), 5)
        wait_autosave(lambda: d.read_db() == b"", "the alarm removed from the file")


def case_hidden_in_the_tray_alarms_ring_in_their_second(exe, locale="en_US.UTF-8"):
    """Hidden in the tray the program sleeps until its next alarm: one from the file, one added by
    a command while it sleeps (earlier than the one it sleeps for), and one written into the file
    by another program each still come in their second."""
    with Desktop(exe, locale) as d:
        start = datetime.datetime.now().replace(microsecond=0)
        d.write_db(alarm_record("From the file", "m", start + datetime.timedelta(seconds=40), 2, 0, locale))
        p = d.start("-tray")
        wait_for("the start-up", lambda: d.rows(p) is not None, 10)
        if d.main_window():
            raise Failure("the main window is on screen after -tray")
        status, out, err = run_command(d, "--add", "By command", "--message", "m", "--in", "8s")
        if status != 0:
            raise Failure("--add: status %d, %s" % (status, err))
        due = datetime.datetime.strptime(out.split("\t")[1], "%Y-%m-%d %H:%M:%S")
        stop_alarm(d, wait_for_alarm_window(d, due))
        # Written from outside, to come before the one from the file.
        outside = datetime.datetime.now().replace(microsecond=0) + datetime.timedelta(seconds=8)
        d.write_db(d.read_db() + alarm_record("From outside", "m", outside, 2, 0, locale))
        stop_alarm(d, wait_for_alarm_window(d, outside))
        stop_alarm(d, wait_for_alarm_window(d, start + datetime.timedelta(seconds=40)))
        if p.poll() is not None:
            raise Failure("the program ended")


def case_damaged_database(exe, locale="en_US.UTF-8"):
    with Desktop(exe, locale) as d:
        damaged = b"one\r\ntwo\r\nthree\r\n"
        d.write_db(damaged)
        p = d.start()

        def message_box():
            for wid in d.window_ids("^Belvarin$"):
                if d.geometry(wid)[2] < 585:
                    return wid
            return None
        box = wait_for("the damaged-database message", message_box, 10)
        if p.poll() is not None:
            raise Failure("the program ended before the message was confirmed")
        d.keys(box, "Return")
        p.wait(10)
        if d.read_db() != b"":
            raise Failure("the damaged file was not emptied")
        copies = [f for f in os.listdir(d.data) if f.startswith("alarm.blv.damaged-")]
        if len(copies) != 1:
            raise Failure("expected one copy of the damaged file, found %r" % copies)
        with open(os.path.join(d.data, copies[0]), "rb") as f:
            if f.read() != damaged:
                raise Failure("the copy does not hold the old bytes")


def case_tray_and_second_start(exe, locale="en_US.UTF-8"):
    with Desktop(exe, locale) as d:
        p = d.start("-tray")
        wait_for("the start-up", lambda: d.rows(p) is not None, 10)
        time.sleep(1)
        if d.main_window():
            raise Failure("the main window is on screen after -tray")
        if p.poll() is not None:
            raise Failure("the program ended")
        second = d.start()
        if second.wait(10) != 0:
            raise Failure("the second start exited with %s" % second.returncode)
        wait_for("the main window back on screen", d.main_window, 5)
        if p.poll() is not None:
            raise Failure("the first instance ended")


def case_add_through_the_editor(exe, locale="de_DE.UTF-8"):
    with Desktop(exe, locale) as d:
        p = d.start()
        main = wait_for("the main window", d.main_window, 10)
        wait_for("the start-up", lambda: d.rows(p) == 0, 10)
        menu = d.geometry(main)[3] - 256
        d.click(main, 8 + 44, menu + 7 + 17)  # "Add alarm"
        editor = wait_for("the editor", lambda: d.window_ids("^Add alarm$"), 5)[0]
        d.type(editor, "Dentist")
        d.keys(editor, "Tab", "Tab", "End", "Up")  # past the message to the date picker, its year: a year later
        d.click(editor, 8 + 90, 72 + 40)  # into the message
        d.type(editor, "Call first")
        d.click(editor, 120 + 88, d.geometry(editor)[3] - 28 + 12)  # OK, 3 pixels above the bottom
        wait_for("the editor to close", lambda: not d.window_ids("^Add alarm$"), 5)
        wait_autosave(lambda: (d.read_db() or b"").startswith(b"Dentist\r\nCall first\r\n"), "the new alarm in the file")
        d.keys(main, "ctrl+e")
        if p.wait(10) != 0:
            raise Failure("Ctrl+E did not end the program cleanly")
        again = d.start()
        wait_for("the alarm listed after a restart", lambda: d.rows(again) == 1, 10)


def case_start_at_login(exe, locale="en_US.UTF-8"):
    with Desktop(exe, locale) as d:
        os.makedirs(os.path.dirname(d.settings_path()))
        with open(d.settings_path(), "w") as f:
            f.write("[General]\nstart=1\n")
        entry = os.path.join(d.config, "autostart", "Belvarin.desktop")
        p = d.start()
        wait_for("the main window", d.main_window, 10)
        wait_autosave(lambda: os.path.exists(entry), "the autostart entry")
        parser = configparser.RawConfigParser(interpolation=None)
        parser.optionxform = str
        parser.read(entry)
        exec_value = parser.get("Desktop Entry", "Exec")
        args = parse_exec(exec_value)
        if args != [d.exe, "-tray"]:
            raise Failure("the entry runs %r, not %r" % (args, [d.exe, "-tray"]))


def case_formats_changed(exe):
    """Alarms written under en_US, the program restarted under de_DE: the remembered formats read the
    file, the alarm fires in its second, and the file then holds de_DE texts."""
    us, de = "en_US.UTF-8", "de_DE.UTF-8"
    with Desktop(exe, us) as d:
        due = datetime.datetime.now().replace(microsecond=0) + datetime.timedelta(seconds=16)
        later = due + datetime.timedelta(days=3, hours=2)
        d.write_db(alarm_record("Tea", "Kettle", due, 0, 0, us) + alarm_record("Call", "Mum", later, 1, 0, us))
        first = d.start()
        wait_for("the main window", d.main_window, 10)
        wait_for("two rows", lambda: d.rows(first) == 2, 10)
        first.send_signal(signal.SIGTERM)  # a log-out: both stores are saved
        if first.wait(10) != 0:
            raise Failure("SIGTERM did not end the program cleanly")
        parser = configparser.RawConfigParser(interpolation=None)
        parser.read(d.settings_path())
        remembered = (parser.get("General", "alarm_date_format", fallback=None),
                      parser.get("General", "alarm_time_format", fallback=None))
        if remembered != LOCALES[us]:
            raise Failure("the preferences remember %r, not the en_US formats" % (remembered,))

        d.env.update(LC_ALL=de, LANG=de)
        second = d.start()
        wait_for("the main window under de_DE", d.main_window, 10)
        wait_for("two rows under de_DE", lambda: d.rows(second) == 2, 10)
        wait_for_alarm_window(d, due)
        expected = alarm_record("Tea", "Kettle", due + datetime.timedelta(days=1), 0, 0, de) + \
            alarm_record("Call", "Mum", later, 1, 0, de)
        wait_autosave(lambda: d.read_db() == expected, "the file in de_DE texts")


def parse_exec(value):
    """The Exec key's arguments, as the desktop-entry format reads them."""
    unescaped = re.sub(r"\\(.)", lambda m: {"s": " ", "n": "\n", "t": "\t", "r": "\r"}.get(m.group(1), m.group(1)),
                       value)
    args, current, i, inside = [], "", 0, False
    while i < len(unescaped):
        c = unescaped[i]
        if c == '"':
            inside = True
            i += 1
            while unescaped[i] != '"':
                if unescaped[i] == "\\":
                    i += 1
                current += unescaped[i]
                i += 1
        elif c == " ":
            if inside or current:
                args.append(current)
            current, inside = "", False
        else:
            current += c
        i += 1
    if inside or current:
        args.append(current)
    return [a.replace("%%", "%") for a in args]


# A tray host that speaks StatusNotifierItem: a private session bus with a stand-in watcher.

def start_session_bus(d):
    """A D-Bus session bus of this case's own, stopped with the desktop."""
    read_end, write_end = os.pipe()
    p = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--nopidfile", "--print-address=%d" % write_end],
                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, pass_fds=(write_end,),
                         start_new_session=True)
    d.services.append(p)
    os.close(write_end)
    try:
        address = read_line(read_end, 10, "the session bus address")
    finally:
        os.close(read_end)
    d.env["DBUS_SESSION_BUS_ADDRESS"] = address


def read_line(fd, timeout, what):
    """One line from a pipe, within the time."""
    line = b""
    deadline = time.monotonic() + timeout
    while not line.endswith(b"\n"):
        left = deadline - time.monotonic()
        if left <= 0 or not select.select([fd], [], [], left)[0]:
            raise Failure("timed out after %.0f s waiting for %s" % (timeout, what))
        chunk = os.read(fd, 1)
        if not chunk:
            raise Failure("the pipe closed before %s" % what)
        line += chunk
    return line.decode().strip()


def case_status_notifier_activation(exe, locale="en_US.UTF-8"):
    """Such hosts send one activation and never a double click: it must bring the window back."""
    with Desktop(exe, locale) as d:
        start_session_bus(d)
        watcher = subprocess.Popen([os.environ["BELVARIN_STANDIN_WATCHER"]], stdin=subprocess.PIPE,
                                   stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=d.env,
                                   start_new_session=True)
        d.services.append(watcher)
        out = watcher.stdout.fileno()
        if read_line(out, 10, "the watcher") != "ready":
            raise Failure("the stand-in watcher did not start")
        p = d.start("-tray")
        item = read_line(out, 15, "the program's StatusNotifierItem")
        if not item.startswith("item "):
            raise Failure("the watcher said %r" % item)
        wait_for("the start-up", lambda: d.rows(p) is not None, 10)
        time.sleep(0.5)
        if d.main_window():
            raise Failure("the main window is on screen after -tray")
        watcher.stdin.write(b"activate\n")
        watcher.stdin.flush()
        answer = read_line(out, 10, "the activation")
        if answer != "activated":
            raise Failure("the item did not take the activation: %s" % answer)
        wait_for("the main window back after a single activation", d.main_window, 5)


def case_command_line(exe, locale="en_US.UTF-8"):
    """--help and --version need no display and never reach the running instance; an unknown option
    is an error; Qt's own options still work beside -tray."""
    with Desktop(exe, locale) as d:
        first = d.start("-tray", "-name", "belvarin-e2e")
        wait_for("the start-up", lambda: d.rows(first) is not None, 10)
        no_display = {k: v for k, v in d.env.items() if k != "DISPLAY"}
        for args, env, status, wanted in ((["--help"], no_display, 0, "Usage: belvarin [-tray] [options]"),
                                          (["--version"], no_display, 0, "Belvarin "),
                                          (["--bogus"], d.env, 2, "Unknown option 'bogus'")):
            r = subprocess.run([d.exe] + args, env=env, capture_output=True, text=True, timeout=10)
            said = r.stdout if status == 0 else r.stderr
            if r.returncode != status or wanted not in said:
                raise Failure("%s: status %d, said %r" % (" ".join(args), r.returncode, r.stdout + r.stderr))
        time.sleep(1)
        if d.main_window():
            raise Failure("an option that ends at once asked the running instance to come back")
        if first.poll() is not None:
            raise Failure("the running instance ended")
        if d.start().wait(10) != 0:
            raise Failure("the second start did not hand over")
        main = wait_for("the main window back on screen", d.main_window, 5)
        if wm_class(d, main)[:1] != ["belvarin-e2e"]:
            raise Failure("Qt's -name did not reach the window: %r" % wm_class(d, main))


# The alarm commands of the command line, and Snooze.

def run_command(d, *args, env=None):
    """One command-line run of the program; its status, standard output and standard error."""
    r = subprocess.run([d.exe] + list(args), env=env or d.env, capture_output=True, text=True, timeout=30)
    return r.returncode, r.stdout, r.stderr


def listed(d, env=None):
    """The alarms as --list prints them: one list of fields per alarm."""
    status, out, err = run_command(d, "--list", env=env)
    if status != 0:
        raise Failure("--list: status %d, %s" % (status, err))
    return [line.split("\t") for line in out.splitlines()]


def two_at_once(d, first, second, env=None):
    """Two --add commands started together, as from two shells; both must succeed."""
    procs = [subprocess.Popen([d.exe, "--add", title, "--message", "at once", "--in", "2h"], env=env or d.env,
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True) for title in (first, second)]
    for p in procs:
        out, err = p.communicate(timeout=30)
        if p.returncode != 0:
            raise Failure("an --add started beside another: status %d, %s" % (p.returncode, err))


def case_commands_while_running(exe, locale="en_US.UTF-8"):
    """With the program running, --add ... --in 3s --sound fires in its second with sound and shows in the
    list at once; --list prints it; two --add at once both land."""
    with Desktop(exe, locale, sound=True) as d:
        p = d.start()
        wait_for("the main window", d.main_window, 10)
        wait_for("the start-up", lambda: d.rows(p) == 0, 10)
        status, out, err = run_command(d, "--add", "Kettle", "--message", "Tea\nis ready", "--in", "3s", "--sound")
        if status != 0:
            raise Failure("--add: status %d, %s" % (status, err))
        fields = out.rstrip("\n").split("\t")
        due = datetime.datetime.strptime(fields[1], "%Y-%m-%d %H:%M:%S")
        if fields[2:6] != ["Delete after execute", "sound", "Kettle", "Tea\\nis ready"]:
            raise Failure("--add printed %r" % out)
        wait_for("the new row in the main window's list", lambda: d.rows(p) == 1, 2)
        if [f[2:] for f in listed(d)] != [fields[2:]]:
            raise Failure("--list does not print the new alarm: %r" % listed(d))
        # Saved at once, in the user's formats.
        if d.read_db() != alarm_record("Kettle", "Tea\x0bis ready", due, 2, 1, locale):
            raise Failure("the file after --add holds %r" % d.read_db())

        time.sleep(max(0.0, (due - datetime.datetime.now()).total_seconds() - 0.3))
        if d.window_ids("^Attention$"):
            raise Failure("the alarm window came before its second")
        wid = wait_for_alarm_window(d, due)
        playing = listen_for_sound(d)
        if playing < 200:
            raise Failure("no sound from the added alarm within 8 s (RMS %.0f)" % playing)
        stop_alarm(d, wid)
        if listed(d):
            raise Failure("the fired alarm is still listed: %r" % listed(d))

        two_at_once(d, "First", "Second")
        titles = sorted(f[4] for f in listed(d))
        if titles != ["First", "Second"]:
            raise Failure("two --add at once left %r" % titles)
        wait_for("both rows in the list", lambda: d.rows(p) == 2, 2)
        data = d.read_db() or b""
        if b"First\r\n" not in data or b"Second\r\n" not in data:
            raise Failure("two --add at once: the file holds %r" % data)
        status, out, err = run_command(d, "--add", "Late", "--message", "m", "--at", "2001-01-01 08:00")
        if status != 2 or err != "belvarin: Ocassion passed!\n":
            raise Failure("a moment in the past: status %d, %r" % (status, err))
        print("added alarm heard (RMS %.0f)" % playing)


def case_commands_without_instance(exe, locale="de_DE.UTF-8"):
    """Not running: --add writes the file itself (in the user's formats), two at once both land, and
    the next start lists them. No display is needed."""
    with Desktop(exe, locale) as d:
        no_display = {k: v for k, v in d.env.items() if k != "DISPLAY"}
        tomorrow = datetime.datetime.now().replace(microsecond=0, second=0) + datetime.timedelta(days=1)
        at = tomorrow.strftime("%Y-%m-%d %H:%M")
        status, out, err = run_command(d, "--add", "Dentist", "--message", "Bring the card", "--at", at,
                                       "--weekly", env=no_display)
        if status != 0:
            raise Failure("--add without an instance: status %d, %s" % (status, err))
        if d.read_db() != alarm_record("Dentist", "Bring the card", tomorrow, 1, 0, locale):
            raise Failure("the file holds %r" % d.read_db())
        two_at_once(d, "One", "Two", env=no_display)
        rows = listed(d, env=no_display)
        if sorted(r[4] for r in rows) != ["Dentist", "One", "Two"]:
            raise Failure("--list without an instance: %r" % rows)
        if rows[0][1:4] != [tomorrow.strftime("%Y-%m-%d %H:%M:%S"), "Weekly", "silent"]:
            raise Failure("--list printed %r" % rows[0])
        status, out, err = run_command(d, "--delete", "9", env=no_display)
        if status != 2 or "there is no alarm 9" not in err:
            raise Failure("--delete of a missing row: status %d, %r" % (status, err))
        p = d.start()
        wait_for("the main window", d.main_window, 10)
        wait_for("the three alarms listed after the start", lambda: d.rows(p) == 3, 10)


def case_snooze(exe, locale="en_US.UTF-8"):
    """Snoozing a firing alarm stops it and puts a Delete after execute copy, due ten minutes later, in
    the list and in the file."""
    with Desktop(exe, locale, sound=True) as d:
        due = datetime.datetime.now().replace(microsecond=0) + datetime.timedelta(seconds=6)
        d.write_db(alarm_record("Stretch", "Stand up", due, 0, 1, locale))
        p = d.start()
        wait_for("the main window", d.main_window, 10)
        wid = wait_for_alarm_window(d, due)
        time.sleep(1)
        before = datetime.datetime.now()
        d.click(wid, *SNOOZE_BUTTON)
        after = datetime.datetime.now()
        wait_for("the alarm window to go", lambda: not d.window_ids("^Attention$"), 5)
        time.sleep(0.5)
        if d.record_rms(1.0) > 20:
            raise Failure("the sound goes on after Snooze")
        rows = listed(d)
        snoozed = [r for r in rows if r[2] == "Delete after execute"]
        if len(rows) != 2 or len(snoozed) != 1 or snoozed[0][3:6] != ["sound", "Stretch", "Stand up"]:
            raise Failure("after Snooze the list is %r" % rows)
        moment = datetime.datetime.strptime(snoozed[0][1], "%Y-%m-%d %H:%M:%S")
        low = before.replace(microsecond=0) + datetime.timedelta(minutes=10)
        if not low <= moment <= after + datetime.timedelta(minutes=10):
            raise Failure("snoozed to %s, clicked between %s and %s" % (moment, before, after))
        wait_for("two rows in the main window's list", lambda: d.rows(p) == 2, 2)
        expected = alarm_record("Stretch", "Stand up", due + datetime.timedelta(days=1), 0, 1, locale) + \
            alarm_record("Stretch", "Stand up", moment, 2, 1, locale)
        wait_autosave(lambda: d.read_db() == expected, "the snoozed alarm in the file")
        settings = configparser.RawConfigParser()
        wait_autosave(lambda: settings.read(d.settings_path()) and settings.get("General", "snooze") == "10",
                      "the snooze duration in the settings file")


# The installed program (from a package, or `cmake --install` into a prefix).

def written_since(folder, since_ns):
    """Paths under folder that were created, changed or written after the given time."""
    found = []
    for top, dirs, files in os.walk(folder):
        for name in dirs + files:
            path = os.path.join(top, name)
            try:
                st = os.lstat(path)
            except OSError:
                continue
            if st.st_mtime_ns > since_ns or st.st_ctime_ns > since_ns:
                found.append(path)
    return found


def wm_class(d, wid):
    out = subprocess.run(["xprop", "-id", wid, "WM_CLASS"], env=d.env, capture_output=True, text=True).stdout
    return re.findall(r'"([^"]*)"', out)


def case_installed_program(exe, locale="en_US.UTF-8"):
    """Started from its install prefix: the alarms are kept under $XDG_DATA_HOME, an alarm fires with the
    installed sound, the windows match the launcher, and nothing is written in the prefix."""
    prefix = os.path.dirname(os.path.dirname(exe))
    app_id = os.environ["BELVARIN_APP_ID"]
    launcher = configparser.RawConfigParser(interpolation=None)
    launcher.optionxform = str
    launcher.read(os.path.join(prefix, "share", "applications", app_id + ".desktop"))
    since = time.time_ns()
    with Desktop(exe, locale, sound=True, installed=True) as d:
        # A new user: the first autosave makes the folder and the file.
        p = d.start()
        main = wait_for("the main window", d.main_window, 10)
        classes = wm_class(d, main)
        if launcher.get("Desktop Entry", "StartupWMClass") not in classes[1:]:
            raise Failure("the window's class %r is not the launcher's StartupWMClass" % classes)
        wait_autosave(lambda: d.read_db() == b"", "an empty alarm file under $XDG_DATA_HOME")
        p.terminate()
        if p.wait(10) != 0:
            raise Failure("SIGTERM did not end the program cleanly")

        os.makedirs(os.path.dirname(d.settings_path()), exist_ok=True)
        with open(d.settings_path(), "w") as f:
            f.write("[General]\nstart=1\n")
        due = datetime.datetime.now().replace(microsecond=0) + datetime.timedelta(seconds=6)
        d.write_db(alarm_record("Installed", "Sound from the prefix", due, 2, 1, locale))
        p = d.start()
        wait_for("the main window", d.main_window, 10)
        wait_for_alarm_window(d, due)
        playing = listen_for_sound(d)
        if playing < 200:
            raise Failure("no sound from the installed program within 8 s (RMS %.0f)" % playing)
        wait_autosave(lambda: d.read_db() == b"", "the fired alarm removed from the file")

        entry = os.path.join(d.config, "autostart", "Belvarin.desktop")
        wait_autosave(lambda: os.path.exists(entry), "the autostart entry")
        parser = configparser.RawConfigParser(interpolation=None)
        parser.optionxform = str
        parser.read(entry)
        if parse_exec(parser.get("Desktop Entry", "Exec")) != [exe, "-tray"]:
            raise Failure("the autostart entry runs %r" % parser.get("Desktop Entry", "Exec"))
        if parser.get("Desktop Entry", "Icon", fallback="") != app_id:
            raise Failure("the autostart entry has no Icon=%s" % app_id)
    written = written_since(prefix, since)
    if written:
        raise Failure("the program wrote in its prefix: %r" % written[:10])
    print("installed program: sound RMS %.0f; alarms under $XDG_DATA_HOME; nothing written in %s" % (playing, prefix))


# Every alarm seen: focus, the queue, the position, missed alarms, boxes and the end of the program.

def painted_titles(d, p):
    """The titles the alarm window put on screen, in order (the belvarin.alarmwindow category)."""
    return re.findall(r"alarm window painted -?[\d.]+ ms into second [\d:]+: (.*)", d.log(p))


def message_box_texts(d, p):
    """Each message box's text, as the belvarin.messages category logs it (line breaks as ' / ')."""
    return re.findall(r"message box: (.*)", d.log(p))


def other_belvarin_window(d):
    """A window captioned "Belvarin" that is not the main window: a message box."""
    for wid in d.window_ids("^Belvarin$"):
        if d.geometry(wid)[2] < 585:
            return wid
    return None


def stop_alarm(d, wid, what="the alarm window to go"):
    """Clicks "Stop alarm" and waits for the alarm window to leave the screen. The window grows
    downwards for a long message or a sound line, and the buttons stay at its bottom."""
    def settled_height():
        # A sound line that has just appeared may still be growing the window: the button is where
        # two looks 0.2 s apart agree.
        before = d.geometry(wid)[3]
        time.sleep(0.2)
        after = d.geometry(wid)[3]
        return after if after == before else None

    gone = lambda: not d.window_ids("^Attention$")
    deadline = time.monotonic() + 5
    while not gone():
        height = wait_for("the alarm window to keep its size", settled_height, 5)
        d.click(wid, STOP_BUTTON[0], height - (ALARM_WINDOW_HEIGHT - STOP_BUTTON[1]))
        try:
            wait_for(what, gone, min(1.5, max(0.1, deadline - time.monotonic())))
            return
        except Failure:
            # Missed while the window changed under the pointer: look again and click once more, as a
            # person would, until the time runs out.
            if time.monotonic() >= deadline or wid not in d.window_ids("^Attention$"):
                wait_for(what, gone, 0.1)
                return


def listen_for_sound(d, seconds=8):
    """Listens a second at a time for up to `seconds`, until one second is heard playing (RMS 200 or
    more); gives that second's RMS, or the last one's. The sound starts once the effect has loaded
    and the stream is up, which takes longer on a busy machine."""
    playing, waited = 0.0, 0
    while playing < 200 and waited < seconds:
        playing = d.record_rms(1.0)
        waited += 1
    return playing


def case_typing_elsewhere_does_not_stop_an_alarm(exe, locale="en_US.UTF-8"):
    with Desktop(exe, locale, sound=True) as d:
        due = datetime.datetime.now().replace(microsecond=0) + datetime.timedelta(seconds=8)
        d.write_db(alarm_record("Typing", "across", due, 2, 1, locale))
        p = d.start()
        main = wait_for("the main window", d.main_window, 10)
        wait_for("the start-up", lambda: d.rows(p) == 1, 10)
        menu = d.geometry(main)[3] - 256
        d.click(main, 8 + 44, menu + 7 + 17)  # "Add alarm"
        editor = wait_for("the editor", lambda: d.window_ids("^Add alarm$"), 5)[0]
        d.xdotool("windowfocus", "--sync", editor)
        time.sleep(max(0.0, (due - datetime.datetime.now()).total_seconds() - 2))
        typing_from = datetime.datetime.now()
        # About four seconds of typing, with blanks, across the alarm's second.
        d.xdotool("type", "--delay", "200", "one two three four five six seven eight")
        typing_to = datetime.datetime.now()
        if typing_from > due or typing_to < due + datetime.timedelta(seconds=1):
            raise Failure("the typing (%s to %s) did not last across the alarm's second %s" %
                          (typing_from, typing_to, due))
        wid = wait_for("the alarm window", lambda: d.window_ids("^Attention$"), 3)[0]
        focus = d.xdotool("getwindowfocus")
        if focus and int(focus[0]) == int(wid):
            raise Failure("the alarm window took the keyboard focus")
        playing = listen_for_sound(d)
        if playing < 200:
            raise Failure("no sound after typing across the alarm (RMS %.0f)" % playing)
        if not d.window_ids("^Attention$"):
            raise Failure("the alarm window went while another window was typed into")
        stop_alarm(d, wid)
        time.sleep(0.5)
        silent = d.record_rms(1.0)
        if silent > 20:
            raise Failure("sound goes on after Stop alarm (RMS %.0f)" % silent)


def case_alarms_wait_their_turn(exe, locale="de_DE.UTF-8"):
    with Desktop(exe, locale) as d:
        due = datetime.datetime.now().replace(microsecond=0) + datetime.timedelta(seconds=6)
        d.write_db(alarm_record("First", "1", due, 2, 0, locale) + alarm_record("Second", "2", due, 2, 0, locale) +
                   alarm_record("Third", "3", due + datetime.timedelta(seconds=2), 2, 0, locale))
        p = d.start()
        wait_for("the main window", d.main_window, 10)
        wait_for("the start-up", lambda: d.rows(p) == 3, 10)
        wid = wait_for_alarm_window(d, due)
        wait_for("the first title on screen", lambda: painted_titles(d, p), 3)
        # The third fires while the first is on screen; the table moves each on as it fires.
        wait_for("all three fired", lambda: d.rows(p) == 0, (due - datetime.datetime.now()).total_seconds() + 5)
        time.sleep(0.5)
        if painted_titles(d, p) != ["First"]:
            raise Failure("the first alarm was replaced before it was stopped: %r" % painted_titles(d, p))
        seen = ["First"]
        for title in ("Second", "Third"):
            d.click(wid, *STOP_BUTTON)
            seen.append(title)
            wait_for("%s after Stop alarm" % title, lambda: painted_titles(d, p) == seen, 3)
            if not d.window_ids("^Attention$"):
                raise Failure("the alarm window hid with %s still waiting" % title)
        stop_alarm(d, wid, "the alarm window to go after the last")
        wait_autosave(lambda: d.read_db() == b"", "all three removed from the file")
        if message_box_texts(d, p):
            raise Failure("a notice came with nothing overdue: %r" % message_box_texts(d, p))


def case_off_screen_position(exe, locale="en_US.UTF-8"):
    with Desktop(exe, locale) as d:
        os.makedirs(os.path.dirname(d.settings_path()))
        for x, y in ((3000, 2000), (2147483647, -2147483648)):
            with open(d.settings_path(), "w") as f:
                f.write("[General]\npoz=1\nX=%d\nY=%d\n" % (x, y))
            due = datetime.datetime.now().replace(microsecond=0) + datetime.timedelta(seconds=5)
            d.write_db(alarm_record("Where", "m", due, 2, 0, locale))
            p = d.start()
            wait_for("the main window", d.main_window, 10)
            wid = wait_for_alarm_window(d, due)
            time.sleep(0.3)
            left, top, width, height = d.geometry(wid)
            if (left, top) != ((1024 - width) // 2, (768 - height) // 2):
                raise Failure("remembered at %d, %d, shown at %d, %d, not centred" % (x, y, left, top))
            wait_autosave(lambda: d.read_db() == b"", "the next save")
            stored = configparser.RawConfigParser()
            stored.read(d.settings_path())
            if (stored.get("General", "X"), stored.get("General", "Y")) != (str(x), str(y)):
                raise Failure("the stored position changed without a move: %r" % dict(stored["General"]))
            p.terminate()
            if p.wait(5) != 0:
                raise Failure("exit status %s" % p.returncode)


def case_missed_alarms_are_noticed(exe, locale="de_DE.UTF-8"):
    with Desktop(exe, locale) as d:
        now = datetime.datetime.now().replace(microsecond=0)
        dentist = now - datetime.timedelta(days=2, hours=1)
        mum = now - datetime.timedelta(hours=3)
        due = now + datetime.timedelta(seconds=8)
        d.write_db(alarm_record("Dentist", "d", dentist, 0, 1, locale) +
                   alarm_record("Call mum", "m", mum, 2, 1, locale) + alarm_record("Soon", "s", due, 2, 0, locale))
        p = d.start()
        wait_for("the main window", d.main_window, 10)
        box = wait_for("the notice", lambda: other_belvarin_window(d), 10)
        texts = message_box_texts(d, p)
        date_fmt, time_fmt = LOCALES[locale]
        for title, when in (("Dentist", dentist), ("Call mum", mum)):
            line = "%s %s  %s" % (when.strftime(date_fmt), when.strftime(time_fmt), title)
            if len(texts) != 1 or line not in texts[0]:
                raise Failure("the notice %r does not list %r" % (texts, line))
        # The scheduler goes on under the open notice.
        wait_for_alarm_window(d, due)
        if not d.window_ids("^Belvarin$") or other_belvarin_window(d) != box:
            raise Failure("the notice went away by itself")
        if len(message_box_texts(d, p)) != 1:
            raise Failure("more than one notice: %r" % message_box_texts(d, p))


def case_save_error_box_stops_no_timer(exe, locale="en_US.UTF-8"):
    with Desktop(exe, locale) as d:
        past = datetime.datetime.now().replace(microsecond=0) - datetime.timedelta(hours=1)
        original = alarm_record("Kept", "k", past, 0, 0, locale)
        d.write_db(original)
        os.chmod(d.db_path(), 0o444)  # refused by the save, also for root
        p = d.start()
        wait_for("the main window", d.main_window, 10)
        wait_for("the save-error box", lambda: any("Cannot create file" in t for t in message_box_texts(d, p)), 25)
        box = wait_for("the box on screen", lambda: other_belvarin_window(d), 5)
        os.chmod(d.db_path(), 0o644)
        expected = alarm_record("Kept", "k", past + datetime.timedelta(days=1), 0, 0, locale)
        wait_autosave(lambda: d.read_db() == expected, "an autosave with the error box still open")
        if other_belvarin_window(d) != box:
            raise Failure("the box went away by itself")


def case_signals_always_end_the_program(exe, locale="en_US.UTF-8"):
    with Desktop(exe, locale) as d:
        os.makedirs(os.path.dirname(d.settings_path()))
        with open(d.settings_path(), "w") as f:
            f.write("[General]\nhide=1\n")
        past = datetime.datetime.now().replace(microsecond=0) - datetime.timedelta(hours=1)
        for sig, open_first in ((signal.SIGTERM, "warning"), (signal.SIGINT, "read-only file"),
                                (signal.SIGHUP, "editor")):
            original = alarm_record("Daily", "d", past, 0, 0, locale)
            moved = alarm_record("Daily", "d", past + datetime.timedelta(days=1), 0, 0, locale)
            if os.path.exists(d.db_path()):
                os.chmod(d.db_path(), 0o644)
            d.write_db(original)
            if open_first == "read-only file":
                os.chmod(d.db_path(), 0o444)
            p = d.start()
            main = wait_for("the main window", d.main_window, 10)
            wait_for("the start-up", lambda: d.rows(p) == 1, 10)
            menu = d.geometry(main)[3] - 256
            if open_first == "warning":
                d.click(main, 195 + 44, menu + 7 + 17)  # Delete with no row selected
                wait_for("the warning", lambda: "Select a belvarin to delete!" in message_box_texts(d, p), 5)
            elif open_first == "editor":
                d.click(main, 8 + 44, menu + 7 + 17)
                wait_for("the editor", lambda: d.window_ids("^Add alarm$"), 5)
            started = time.monotonic()
            os.kill(p.pid, sig)
            try:
                status = p.wait(2.0)
            except subprocess.TimeoutExpired:
                raise Failure("%s with `hide` ticked and the %s open: still running after 2 s" %
                              (signal.Signals(sig).name, open_first))
            if status != 0:
                raise Failure("%s: exit status %d" % (signal.Signals(sig).name, status))
            if "the way out took too long" in d.log(p):
                raise Failure("%s: ended only by the net" % signal.Signals(sig).name)
            if open_first == "read-only file":
                if d.read_db() != original:
                    raise Failure("the read-only file changed")
            elif d.read_db() != moved:
                raise Failure("%s: the alarms were not saved at the end" % signal.Signals(sig).name)
            if sig == signal.SIGTERM:
                stored = configparser.RawConfigParser()
                stored.read(d.settings_path())
                if not stored.has_option("General", "alpha") or stored.get("General", "hide") != "1":
                    raise Failure("the settings were not saved at the end: %r" % dict(stored["General"]))
            print("%s with the %s open: gone in %.2f s" % (signal.Signals(sig).name, open_first,
                                                           time.monotonic() - started))


def case_terminated_while_ringing(exe, locale="en_US.UTF-8"):
    with Desktop(exe, locale, sound=True) as d:
        due = datetime.datetime.now().replace(microsecond=0) + datetime.timedelta(seconds=6)
        d.write_db(alarm_record("Ringing", "r", due, 0, 1, locale))
        p = d.start()
        wait_for("the main window", d.main_window, 10)
        wait_for_alarm_window(d, due)
        if listen_for_sound(d) < 200:
            raise Failure("the alarm did not ring")
        os.kill(p.pid, signal.SIGTERM)
        try:
            status = p.wait(2.0)
        except subprocess.TimeoutExpired:
            raise Failure("still running 2 s after SIGTERM")
        if status != 0:
            raise Failure("exit status %d after SIGTERM while ringing:\n%s" % (status, d.log(p)[-2000:]))
        if "the way out took too long" in d.log(p):
            raise Failure("SIGTERM while ringing ended only by the net:\n%s" % d.log(p)[-2000:])
        expected = alarm_record("Ringing", "r", due + datetime.timedelta(days=1), 0, 1, locale)
        if d.read_db() != expected:
            raise Failure("the moved alarm was not saved at the end")


CASES_EVERY_ALARM_SEEN = {
    "focus": case_typing_elsewhere_does_not_stop_an_alarm,
    "queue": case_alarms_wait_their_turn,
    "offscreen": case_off_screen_position,
    "missed": case_missed_alarms_are_noticed,
    "save-error-box": case_save_error_box_stops_no_timer,
    "signals": case_signals_always_end_the_program,
    "ring-sigterm": case_terminated_while_ringing,
}


CASES = {
    "start-en": lambda exe: case_start_shows_alarms(exe, "en_US.UTF-8"),
    "start-de": lambda exe: case_start_shows_alarms(exe, "de_DE.UTF-8"),
    "overdue": case_overdue_at_start,
    "sound": case_alarm_with_sound,
    "sigstop": case_stopped_across_the_second,
    "damaged": case_damaged_database,
    "tray": case_tray_and_second_start,
    "tray-sleep": case_hidden_in_the_tray_alarms_ring_in_their_second,
    "editor": case_add_through_the_editor,
    "autostart": case_start_at_login,
    "status-notifier": case_status_notifier_activation,
    "installed": case_installed_program,
    "command-line": case_command_line,
    "commands-running": case_commands_while_running,
    "commands-alone": case_commands_without_instance,
    "snooze": case_snooze,
    "formats": case_formats_changed,
    "latency": lambda exe: __import__("measure").measure_latency(exe),
}
CASES.update(CASES_EVERY_ALARM_SEEN)


def run_case(cases, doc):
    """Runs the case the command line names, from `cases`; the exit status of the run."""
    if len(sys.argv) != 3 or sys.argv[2] not in cases:
        print(doc)
        print("cases:", " ".join(cases))
        return 2
    try:
        cases[sys.argv[2]](os.path.abspath(sys.argv[1]))
    except Failure as e:
        print("FAILED:", e)
        return 1
    except Skipped as e:
        print("skipped:", e)
        return SKIPPED_STATUS
    print("passed")
    return 0


def main():
    return run_case(CASES, __doc__)


if __name__ == "__main__":
    sys.exit(main())
