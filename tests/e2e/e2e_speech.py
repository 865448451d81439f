#!/usr/bin/env python3
"""End-to-end cases of the spoken message: an alarm without sound whose title and message are heard
on the PulseAudio null sink through a speech-dispatcher of the test's own (espeak-ng), again after a
pause, and silent after "Stop alarm"; and an alarm whose speech engine cannot be reached, whose
window says so.

    e2e_speech.py BELVARIN_EXE CASE      run one case (see CASES); exit status 0 when it passed
"""
import datetime
import os
import re
import subprocess
import sys
import tempfile
import time

from e2e import Desktop, Failure, alarm_record, run_case, wait_for, wait_for_alarm_window
from e2e_sound import LOUD, Monitor, message_lines, stop_alarm, ts

LOCALE = "en_US.UTF-8"

SPEECHD_CONF = """\
AudioOutputMethod "pulse"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
DefaultLanguage "en"
"""


def speaking_alarm(due):
    """An alarm that plays no sound and speaks, whatever Customize says."""
    record = alarm_record("Tea time", "Take the leaves out", due, 2, 0, LOCALE)
    return record[: -len(b"0\r\n")] + b"0\x1fspeak=1\r\n"


def start_speech_dispatcher(d):
    """speech-dispatcher with a configuration of this case's own, its socket in a folder without blanks,
    talking to this case's sound server; the program finds it through SPEECHD_ADDRESS. It is stopped
    with the case's other services."""
    folder = tempfile.mkdtemp(prefix="belvarin-speechd-")
    d.extra_dirs.append(folder)
    conf = os.path.join(folder, "conf")
    os.makedirs(os.path.join(conf, "modules"))
    with open(os.path.join(conf, "speechd.conf"), "w") as f:
        f.write(SPEECHD_CONF)
    open(os.path.join(conf, "modules", "espeak-ng.conf"), "w").close()
    socket = os.path.join(folder, "speechd.sock")
    p = subprocess.Popen(["speech-dispatcher", "--run-single", "--timeout", "60", "--config-dir", conf,
                          "--socket-path", socket, "--log-dir", folder], env=d.env, stdout=subprocess.DEVNULL,
                         stderr=subprocess.DEVNULL, start_new_session=True)
    d.services.append(p)
    wait_for("speech-dispatcher's socket", lambda: os.path.exists(socket), 10)
    d.env["SPEECHD_ADDRESS"] = "unix_socket:" + socket


def no_speech_dispatcher(d):
    """No dispatcher at the address the program is given, and none that may be started for it."""
    folder = os.path.join(d.config, "speech-dispatcher")
    os.makedirs(folder)
    with open(os.path.join(folder, "speechd.conf"), "w") as f:
        f.write("DisableAutoSpawn\n")
    d.env["SPEECHD_ADDRESS"] = "unix_socket:" + os.path.join(d.runtime, "nobody-listens.sock")


def heard_between(monitor, start, end):
    """The first second in [start, end) that is heard, or None; whole seconds, as they are recorded."""
    t = start
    while t + 1 <= end:
        if monitor.rms(t, t + 1) >= LOUD:
            return t
        t += 0.5
    return None


def quiet_from(monitor, start, end):
    """The first second in [start, end) with nothing heard, or None."""
    t = start
    while t + 1 <= end:
        if monitor.rms(t, t + 1) < LOUD / 4:
            return t
        t += 0.5
    return None


def case_heard(exe):
    with Desktop(exe, LOCALE, sound=True) as d:
        start_speech_dispatcher(d)
        due = datetime.datetime.now().replace(microsecond=0) + datetime.timedelta(seconds=6)
        d.write_db(speaking_alarm(due))
        monitor = Monitor(d)
        p = d.start()
        wait_for("the main window", d.main_window, 10)
        wid = wait_for_alarm_window(d, due)
        # No sound file plays: what the sink hears is the voice.
        first = heard_between(monitor, ts(due), ts(due) + 8)
        if first is None:
            raise Failure("the message was not heard within 8 s of its alarm (%s)" % message_lines(d, p))
        quiet = quiet_from(monitor, first, first + 10)
        if quiet is None:
            raise Failure("the voice did not end within 10 s")
        # Said again once the pause after the saying has passed, not before.
        again = heard_between(monitor, quiet + 1, quiet + 16)
        if again is None:
            raise Failure("the message was not said again within 16 s of the first saying's end")
        if again - quiet < 7:
            raise Failure("said again only %.1f s after the first saying ended" % (again - quiet))
        stop_alarm(d, wid)
        after = time.time()
        time.sleep(0.5)
        level = monitor.rms(after + 0.5, after + 2.5)
        if level > LOUD / 4:
            raise Failure("the voice goes on after Stop alarm (RMS %.0f)" % level)
        if message_lines(d, p):
            raise Failure("a trouble line: %s" % message_lines(d, p))
        print("heard %.1f s after its second, quiet %.1f s later, again after %.1f s; after Stop RMS %.0f"
              % (first - ts(due), quiet - first, again - quiet, level))


def case_no_engine(exe):
    with Desktop(exe, LOCALE, sound=True) as d:
        no_speech_dispatcher(d)
        due = datetime.datetime.now().replace(microsecond=0) + datetime.timedelta(seconds=6)
        d.write_db(speaking_alarm(due))
        p = d.start()
        wait_for("the main window", d.main_window, 10)
        wid = wait_for_alarm_window(d, due)
        lines = wait_for("the line under the message", lambda: message_lines(d, p), 15)
        print("line: %s" % lines[0])
        if not re.match(r"The message could not be spoken: there is no speech engine", lines[0]):
            raise Failure("the line reads %r" % lines[0])
        if os.environ.get("BELVARIN_E2E_SHOTS"):
            d.screenshot(os.path.join(os.environ["BELVARIN_E2E_SHOTS"], "speech-no-engine.png"))
        stop_alarm(d, wid)


CASES = {
    "heard": case_heard,
    "no-engine": case_no_engine,
}


if __name__ == "__main__":
    sys.exit(run_case(CASES, __doc__))
