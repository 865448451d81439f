#!/usr/bin/env python3
"""End-to-end cases of how alarms sound: a chosen file at a volume, a fade-in, a ringing limit, a
file that does not play, a sound server that is gone or dies while an alarm rings and comes back,
media players paused while it rings, and alarms with sounds and snooze lengths of their own.
Each listens to its own PulseAudio null sink.

    e2e_sound.py BELVARIN_EXE CASE      run one case (see CASES); exit status 0 when it passed
"""
import array
import datetime
import math
import os
import re
import select
import subprocess
import sys
import threading
import time

from e2e import LOCALES, Desktop, Failure, alarm_record, start_session_bus, read_line, wait_for, wait_for_alarm_window, run_case

LOCALE = "en_US.UTF-8"
RATE = 22050
LOUD = 200  # RMS of a second that is heard playing


def make_tone(d, name="tone.ogg", seconds=3, frequency=440):
    """A steady OGG/Vorbis tone of our own, so that levels compare second by second."""
    wav = os.path.join(d.root, "tone.wav")
    subprocess.run(["sox", "-n", "-r", "44100", "-c", "2", "-b", "16", wav, "synth", str(seconds), "sine",
                    str(frequency), "vol", "0.5"], check=True)
    path = os.path.join(d.root, name)
    subprocess.run(["oggenc", "-Q", "-o", path, wav], check=True)
    return path


def write_settings(d, **values):
    os.makedirs(os.path.dirname(d.settings_path()), exist_ok=True)
    with open(d.settings_path(), "w") as f:
        f.write("[General]\n" + "".join("%s=%s\n" % kv for kv in values.items()))


def alarm_in(d, seconds, title="Wake up", code=2):
    due = datetime.datetime.now().replace(microsecond=0) + datetime.timedelta(seconds=seconds)
    d.write_db(alarm_record(title, "Sound check", due, code, 1, LOCALE))
    return due


class Monitor:
    """Records the null sink's monitor the whole time, each small piece stamped as it arrives, so that
    a level can be asked for any stretch of wall-clock time afterwards."""

    def __init__(self, d):
        self.pieces = []
        self.p = subprocess.Popen(["parec", "--device=e2e.monitor", "--raw", "--format=s16le", "--rate=%d" % RATE,
                                   "--channels=1", "--latency-msec=10"], env=d.env, stdout=subprocess.PIPE,
                                  stderr=subprocess.DEVNULL)
        d.services.append(self.p)
        self.thread = threading.Thread(target=self._read, daemon=True)
        self.thread.start()

    def _read(self):
        fd = self.p.stdout.fileno()
        left = b""
        while True:
            chunk = os.read(fd, 4096)
            if not chunk:
                return
            now = time.time()
            data = left + chunk
            whole = len(data) // 2 * 2
            left = data[whole:]
            samples = array.array("h")
            samples.frombytes(data[:whole])
            self.pieces.append((now, samples))

    def samples(self, start, end):
        """Samples whose time (the arrival of their piece, less what came after them) is in [start, end)."""
        out = []
        for arrived, samples in list(self.pieces):
            first = arrived - len(samples) / RATE
            if arrived < start or first >= end:
                continue
            for i, s in enumerate(samples):
                t = first + i / RATE
                if start <= t < end:
                    out.append((t, s))
        return out

    def rms(self, start, end):
        wait_for("the monitor to pass %.1f" % end, lambda: self.pieces and self.pieces[-1][0] >= end + 0.05,
                 end - time.time() + 5)
        values = [s for _, s in self.samples(start, end)]
        return math.sqrt(sum(s * s for s in values) / len(values)) if values else 0.0

    def first_heard(self, after, within, threshold=300):
        """The time of the first sample after `after` louder than the threshold, or None."""
        wait_for("the monitor to pass", lambda: self.pieces and self.pieces[-1][0] >= after + within,
                 after + within - time.time() + 5)
        for t, s in self.samples(after, after + within):
            if abs(s) > threshold:
                return t
        return None


def stop_alarm(d, wid):
    """Clicks "Stop alarm", which a line under the message moves down, and waits for the window to go."""
    height = d.geometry(wid)[3]
    d.click(wid, 68, height - 14)
    wait_for("the alarm window to go", lambda: not d.window_ids("^Attention$"), 5)


def ts(moment):
    return moment.timestamp()


def heard_within(monitor, start, seconds):
    """Waits until one second from `start` on is heard playing; gives its RMS, or the last one's."""
    level = 0.0
    for i in range(seconds):
        level = monitor.rms(start + i, start + i + 1)
        if level >= LOUD:
            return level, start + i
    return level, None


def message_lines(d, p):
    return re.findall(r"message line: (.*)", d.log(p))


def ringing_level(exe, volume):
    """RMS of a steady tone at a volume, one second of it, once it is playing."""
    with Desktop(exe, LOCALE, sound=True) as d:
        write_settings(d, sound_file=make_tone(d), volume=volume)
        due = alarm_in(d, 5)
        monitor = Monitor(d)
        d.start()
        wait_for("the main window", d.main_window, 10)
        wait_for_alarm_window(d, due)
        _, at = heard_within(monitor, ts(due), 6)
        if at is None:
            raise Failure("no sound at volume %d" % volume)
        return monitor.rms(at + 1, at + 3)


def case_volume(exe):
    full = ringing_level(exe, 100)
    half = ringing_level(exe, 50)
    # The scale of desktop sliders: half way is -ln(0.5)/ln(100) of the full amplitude, -16.4 dB.
    expected = 20 * math.log10(-math.log(1 - 0.5) / math.log(100))
    measured = 20 * math.log10(half / full)
    print("RMS at 100 %%: %.0f, at 50 %%: %.0f; %.1f dB, the scale says %.1f dB" % (full, half, measured, expected))
    if abs(measured - expected) > 3:
        raise Failure("50 %% is %.1f dB against 100 %%, not %.1f dB within 3 dB" % (measured, expected))


def case_fade(exe):
    with Desktop(exe, LOCALE, sound=True) as d:
        write_settings(d, sound_file=make_tone(d), fade_in=10)
        due = alarm_in(d, 5)
        monitor = Monitor(d)
        d.start()
        wait_for("the main window", d.main_window, 10)
        wait_for_alarm_window(d, due)
        first = monitor.rms(ts(due), ts(due) + 1)
        middle = monitor.rms(ts(due) + 4.5, ts(due) + 5.5)
        full = monitor.rms(ts(due) + 10, ts(due) + 11)
        print("RMS in the first second %.0f, at 5 s %.0f, at 10 s %.0f" % (first, middle, full))
        if full < LOUD:
            raise Failure("the tone is not heard at 10 s (RMS %.0f)" % full)
        if not first < full / 10 or not first < middle < full:
            raise Failure("no rise from silence: %.0f, %.0f, %.0f" % (first, middle, full))


def case_loop(exe):
    """A one-second file looped for six seconds: no stretch of quiet a user hears between rounds."""
    with Desktop(exe, LOCALE, sound=True) as d:
        write_settings(d, sound_file=make_tone(d, seconds=1))
        due = alarm_in(d, 5)
        monitor = Monitor(d)
        d.start()
        wait_for("the main window", d.main_window, 10)
        wid = wait_for_alarm_window(d, due)
        _, at = heard_within(monitor, ts(due), 6)
        if at is None:
            raise Failure("the file is not heard")
        monitor.rms(at + 0.5, at + 6.5)
        quiet, longest = 0, 0
        for _, s in monitor.samples(at + 0.5, at + 6.5):
            quiet = quiet + 1 if abs(s) < LOUD else 0
            longest = max(longest, quiet)
        print("longest quiet stretch over five rounds: %.1f ms" % (longest * 1000 / RATE))
        # The backend's own looping leaves 130 ms or more; a few milliseconds are not heard as a break.
        if longest * 1000 / RATE > 40:
            raise Failure("a gap of %.0f ms between rounds" % (longest * 1000 / RATE))
        stop_alarm(d, wid)


def case_ring_limit(exe):
    """The real minute: the sound stops after it, the window stays."""
    with Desktop(exe, LOCALE, sound=True) as d:
        write_settings(d, ring_limit=1)
        due = alarm_in(d, 5)
        monitor = Monitor(d)
        d.start()
        wait_for("the main window", d.main_window, 10)
        wid = wait_for_alarm_window(d, due)
        level, _ = heard_within(monitor, ts(due), 6)
        if level < LOUD:
            raise Failure("no sound from the alarm (RMS %.0f)" % level)
        before = monitor.rms(ts(due) + 55, ts(due) + 58)
        after = monitor.rms(ts(due) + 62, ts(due) + 65)
        print("RMS before the minute %.0f, after it %.0f" % (before, after))
        if before < LOUD:
            raise Failure("the sound stopped before the minute (RMS %.0f)" % before)
        if after > 20:
            raise Failure("still ringing after the minute (RMS %.0f)" % after)
        if wid not in d.window_ids("^Attention$"):
            raise Failure("the alarm window went with the sound")
        stop_alarm(d, wid)


def case_corrupt_file(exe):
    with Desktop(exe, LOCALE, sound=True) as d:
        broken = os.path.join(d.root, "broken song.ogg")
        with open(broken, "wb") as f:
            f.write(b"OggS" + bytes(range(256)) * 40)
        write_settings(d, sound_file=broken)
        due = alarm_in(d, 5)
        monitor = Monitor(d)
        p = d.start()
        wait_for("the main window", d.main_window, 10)
        wid = wait_for_alarm_window(d, due)
        level, _ = heard_within(monitor, ts(due), 8)
        if level < LOUD:
            raise Failure("the built-in chime is not heard (RMS %.0f)" % level)
        lines = wait_for("the line under the message", lambda: message_lines(d, p), 5)
        print("heard RMS %.0f; line: %s" % (level, lines[0]))
        if not re.fullmatch(r"Could not play broken song\.ogg: .+\. Playing the built-in sound\.", lines[0]):
            raise Failure("the line reads %r" % lines[0])
        height = d.geometry(wid)[3]
        if height <= 138:
            raise Failure("the window has no room for the line (height %d)" % height)
        if os.environ.get("BELVARIN_E2E_SHOTS"):
            d.screenshot(os.path.join(os.environ["BELVARIN_E2E_SHOTS"], "sound-corrupt-file.png"))
        stop_alarm(d, wid)


def pixel(d, x, y):
    out = subprocess.run(["import", "-window", "root", "-crop", "1x1+%d+%d" % (x, y), "txt:-"], env=d.env,
                         capture_output=True, text=True).stdout
    found = re.search(r"#([0-9A-Fa-f]{6})", out)
    return found.group(1).upper() if found else None


def flashes(d, wid):
    """The colours of the window's corner over three seconds: more than one while it flashes."""
    x, y, w, h = d.geometry(wid)
    seen = set()
    for _ in range(6):
        seen.add(pixel(d, x + 3, y + h - 3))
        time.sleep(0.5)
    return len(seen - {None}) >= 2


def add_alarm(d, title, seconds):
    """An alarm with sound through the running program's command line; its second."""
    due = datetime.datetime.now().replace(microsecond=0) + datetime.timedelta(seconds=seconds)
    r = subprocess.run([d.exe, "--add", title, "--message", "Sound check", "--at", due.strftime("%H:%M:%S"),
                        "--sound"], env=d.env, capture_output=True, text=True, timeout=20)
    if r.returncode != 0:
        raise Failure("%s was not added: %s" % (title, r.stdout + r.stderr))
    return due


def steady_level(monitor, due, what):
    """The RMS of two seconds once the alarm is heard."""
    _, at = heard_within(monitor, ts(due), 4)
    if at is None:
        raise Failure("%s is not heard (RMS %.0f)" % (what, monitor.rms(ts(due), ts(due) + 4)))
    return monitor.rms(at + 0.5, at + 2.5)


def server_lost_while_ringing(exe, source):
    """The server dies while an alarm rings: the window says so and flashes. It comes back: the next
    two alarms are heard at the level the first rang at, with nothing said. `source` is "chime",
    "cached file" (the file decoded ahead) or "file" (played by the media player: no cache folder
    can be made, since its parent is a file)."""
    with Desktop(exe, LOCALE, sound=True) as d:
        settings = {"volume": 70}
        if source != "chime":
            settings["sound_file"] = make_tone(d, seconds=5)
        if source == "file":
            d.env["XDG_CACHE_HOME"] = os.path.join(d.root, "not a folder")
            open(d.env["XDG_CACHE_HOME"], "w").close()
        write_settings(d, **settings)
        due = alarm_in(d, 7)
        monitor = Monitor(d)
        p = d.start()
        wait_for("the main window", d.main_window, 10)
        wid = wait_for_alarm_window(d, due)
        level = steady_level(monitor, due, "the first alarm")
        pulse = [s for s in d.services if s.args and s.args[0] == "pulseaudio"][-1]
        os.killpg(pulse.pid, 9)
        pulse.wait(5)
        lost = time.monotonic()
        lines = wait_for("the line under the message", lambda: message_lines(d, p), 5)
        print("rang at RMS %.0f; %.1f s after the server died the line reads: %s" %
              (level, time.monotonic() - lost, lines[0]))
        if not lines[0].startswith("No sound could be played: "):
            raise Failure("the line reads %r" % lines[0])
        if not flashes(d, wid):
            raise Failure("the window does not flash after the server was lost")
        stop_alarm(d, wid)

        start_pulse_again(d)
        # The lost alarm may have said it more than once while the server was gone (each attempt
        # says why); what counts is that nothing is said once it is back.
        said = len(message_lines(d, p))
        monitor = Monitor(d)
        for i in range(2):
            due = add_alarm(d, "Back %d" % i, 5)
            wid = wait_for_alarm_window(d, due)
            again = steady_level(monitor, due, "alarm %d after the server came back" % i)
            print("alarm %d after the server came back: RMS %.0f" % (i, again))
            if abs(20 * math.log10(again / level)) > 3:
                raise Failure("alarm %d rang at RMS %.0f, not near %.0f" % (i, again, level))
            stop_alarm(d, wid)
        if len(message_lines(d, p)) != said:
            raise Failure("lines after the server came back: %s (before: %s)" %
                          (message_lines(d, p)[said:], message_lines(d, p)[:said]))


def case_server_lost_chime(exe):
    server_lost_while_ringing(exe, "chime")


def case_server_lost_cached_file(exe):
    server_lost_while_ringing(exe, "cached file")


def case_server_lost_file(exe):
    server_lost_while_ringing(exe, "file")


def case_no_sound_server(exe):
    """The server goes before the alarm: the window says so and flashes. It comes back: the next alarm
    is heard, without a restart."""
    with Desktop(exe, LOCALE, sound=True) as d:
        p = d.start()
        wait_for("the main window", d.main_window, 10)
        pulse = [s for s in d.services if s.args and s.args[0] == "pulseaudio"][0]
        os.killpg(pulse.pid, 15)
        pulse.wait(5)
        time.sleep(1)
        # The running program takes the new alarm through its own command line (a file written
        # now would be read by the running program too, as a change from outside).
        due = datetime.datetime.now().replace(microsecond=0) + datetime.timedelta(seconds=5)
        when = due.strftime("%H:%M:%S")
        r = subprocess.run([d.exe, "--add", "Silent", "--message", "No server", "--at", when, "--sound"], env=d.env, capture_output=True,
                           text=True, timeout=20)
        if r.returncode != 0:
            raise Failure("the alarm was not added: %s" % (r.stdout + r.stderr))
        wid = wait_for_alarm_window(d, due)
        lines = wait_for("the line under the message", lambda: message_lines(d, p), 5)
        print("line: %s" % lines[0])
        if not lines[0].startswith("No sound could be played: "):
            raise Failure("the line reads %r" % lines[0])
        if not flashes(d, wid):
            raise Failure("the window does not flash")
        if os.environ.get("BELVARIN_E2E_SHOTS"):
            d.screenshot(os.path.join(os.environ["BELVARIN_E2E_SHOTS"], "sound-no-server.png"))
        stop_alarm(d, wid)

        start_pulse_again(d)
        monitor = Monitor(d)
        due = datetime.datetime.now().replace(microsecond=0) + datetime.timedelta(seconds=5)
        r = subprocess.run([d.exe, "--add", "Back", "--message", "Server back", "--at", due.strftime("%H:%M:%S"), "--sound"], env=d.env,
                           capture_output=True, text=True, timeout=20)
        if r.returncode != 0:
            raise Failure("the second alarm was not added: %s" % (r.stdout + r.stderr))
        wid = wait_for_alarm_window(d, due)
        level, _ = heard_within(monitor, ts(due), 8)
        print("after the server came back: RMS %.0f" % level)
        if level < LOUD:
            raise Failure("the sound server that came back is not used (RMS %.0f; %s)" % (level, message_lines(d, p)))
        stop_alarm(d, wid)


def start_pulse_again(d):
    """The sound server back where it was, at the address the running program knows."""
    pulse_dir = os.path.dirname(d.pulse_socket)
    env = dict(d.env, PULSE_RUNTIME_PATH=pulse_dir, PULSE_STATE_PATH=os.path.join(pulse_dir, "state"), HOME=pulse_dir)
    if os.path.exists(d.pulse_socket):
        os.unlink(d.pulse_socket)
    d._service(["pulseaudio", "--daemonize=no", "--exit-idle-time=-1", "-n", "--disallow-exit", "--use-pid-file=no",
                "--load=module-null-sink sink_name=e2e",
                "--load=module-native-protocol-unix socket=%s auth-anonymous=1" % d.pulse_socket], env=env)
    wait_for("PulseAudio again", lambda: subprocess.run(["pactl", "info"], env=d.env, capture_output=True)
             .returncode == 0, 10)
    subprocess.run(["pactl", "set-default-sink", "e2e"], env=d.env, check=True)


def start_player(d, name, status):
    p = subprocess.Popen([os.environ["BELVARIN_STANDIN_PLAYER"], name, status], env=d.env, stdout=subprocess.PIPE,
                         stderr=subprocess.DEVNULL, start_new_session=True)
    d.services.append(p)
    if read_line(p.stdout.fileno(), 10, "the stand-in player %s" % name) != "ready":
        raise Failure("the stand-in player %s did not start" % name)
    return p


def calls(p, seconds):
    """The lines a stand-in player printed within the time."""
    lines = []
    deadline = time.monotonic() + seconds
    fd = p.stdout.fileno()
    while time.monotonic() < deadline:
        try:
            lines.append(read_line(fd, deadline - time.monotonic(), "a call"))
        except Failure:
            break
    return lines


def case_pause_media(exe):
    with Desktop(exe, LOCALE, sound=True) as d:
        start_session_bus(d)
        playing = start_player(d, "standin_playing", "Playing")
        paused = start_player(d, "standin_paused", "Paused")
        write_settings(d, pause_media=1)
        due = alarm_in(d, 6)
        d.start()
        wait_for("the main window", d.main_window, 10)
        wid = wait_for_alarm_window(d, due)
        got = calls(playing, 3)
        if got != ["Pause Paused"]:
            raise Failure("the playing player was told %r, not to pause" % got)
        stop_alarm(d, wid)
        got = calls(playing, 3)
        if got != ["Play Playing"]:
            raise Failure("the paused player was told %r, not to play again" % got)
        other = calls(paused, 0.5)
        if other:
            raise Failure("a player that was not playing was told %r" % other)
        print("paused while ringing and resumed after Stop alarm; the other player left alone")


def frequency(monitor, start, end):
    """The tone's frequency over [start, end), from how often the samples cross zero."""
    monitor.rms(start, end)  # waits until the monitor has passed `end`
    values = [v for _, v in monitor.samples(start, end)]
    crossings = sum(1 for a, b in zip(values, values[1:]) if (a < 0) != (b < 0))
    return crossings / 2 / (len(values) / RATE) if values else 0.0


def alarm_with_options(title, due, options):
    """An alarm record whose sound field carries its own options, as the program stores them."""
    record = alarm_record(title, "Sound check", due, 2, 1, LOCALE)
    field = "1" + "".join("\x1f%s=%s" % kv for kv in options)
    return record[: -len(b"1\r\n")] + field.encode() + b"\r\n"


def case_own_sounds(exe):
    """Two alarms in one second, each with a sound file of its own, ring each with its own tone, not
    Customize's; Snooze without a choice snoozes the second for its own length."""
    with Desktop(exe, LOCALE, sound=True) as d:
        write_settings(d, sound_file=make_tone(d, "customize.ogg", frequency=440), snooze=10)
        low = make_tone(d, "low.ogg", frequency=330)
        high = make_tone(d, "high.ogg", frequency=880)
        due = datetime.datetime.now().replace(microsecond=0) + datetime.timedelta(seconds=5)
        d.write_db(alarm_with_options("High", due, [("sound", high), ("volume", "100")]) +
                   alarm_with_options("Low", due, [("sound", low), ("snooze", "3")]))
        monitor = Monitor(d)
        p = d.start()
        wait_for("the main window", d.main_window, 10)
        wid = wait_for_alarm_window(d, due)
        _, at = heard_within(monitor, ts(due), 6)
        if at is None:
            raise Failure("the first alarm is not heard")
        first = frequency(monitor, at + 1, at + 2)
        stop_alarm_keeping(d, wid)
        second_start = time.time()
        _, at = heard_within(monitor, second_start + 0.5, 6)
        if at is None:
            raise Failure("the second alarm is not heard")
        second = frequency(monitor, at + 1, at + 2)
        print("first alarm rang at %.0f Hz, the second at %.0f Hz" % (first, second))
        if abs(first - 880) > 40:
            raise Failure("the first alarm rang at %.0f Hz, not its own 880 Hz" % first)
        if abs(second - 330) > 40:
            raise Failure("the second alarm rang at %.0f Hz, not its own 330 Hz" % second)
        # Snooze, clicked without a choice from its menu.
        snoozed_at = datetime.datetime.now()
        d.click(wid, 160, d.geometry(wid)[3] - 14)
        wait_for("the alarm window to go", lambda: not d.window_ids("^Attention$"), 5)
        time_format = LOCALES[LOCALE][1]
        expected = [(snoozed_at + datetime.timedelta(minutes=3, seconds=s)).strftime(time_format)
                    for s in (0, 1)]
        wait_for("the snoozed copy saved", lambda: b"Low\r\n" in d.read_db(), 25)
        saved = d.read_db().decode()
        if not any(t in saved for t in expected):
            raise Failure("the copy is not due 3 minutes on (%s): %r" % (" or ".join(expected), saved))
        if "\x1fsound=" + low not in saved:
            raise Failure("the copy does not keep its own sound: %r" % saved)
        print("snoozed for the alarm's own 3 minutes, its sound kept")


def stop_alarm_keeping(d, wid):
    """Clicks "Stop alarm" while another alarm waits: the window stays, with the next one."""
    height = d.geometry(wid)[3]
    before = d.window_ids("^Attention$")
    d.click(wid, 68, height - 14)
    time.sleep(0.5)
    if d.window_ids("^Attention$") != before:
        raise Failure("the window went though an alarm waited")


CASES = {
    "volume": case_volume,
    "fade": case_fade,
    "loop": case_loop,
    "ring-limit": case_ring_limit,
    "corrupt-file": case_corrupt_file,
    "no-sound-server": case_no_sound_server,
    "server-lost-chime": case_server_lost_chime,
    "server-lost-cached-file": case_server_lost_cached_file,
    "server-lost-file": case_server_lost_file,
    "pause-media": case_pause_media,
    "own-sounds": case_own_sounds,
}


def main():
    return run_case(CASES, __doc__)


if __name__ == "__main__":
    sys.exit(main())
