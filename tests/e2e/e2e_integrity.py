#!/usr/bin/env python3
"""End-to-end cases for commands that keep the user's data whole and starts that never fail on a
stray word.

    e2e_integrity.py BELVARIN_EXE CASE      run one case (see CASES); exit status 0 when it passed
"""
import configparser
import datetime
import os
import signal
import subprocess
import sys
import time

from e2e import Desktop, Failure, LOCALES, alarm_record, listed, run_command, wait_for, run_case


def case_start_words(exe, locale="en_US.UTF-8"):
    """A word the program does not know is named on standard error and the program starts; only the
    exact first -tray hides the window; a misspelt long option is still an error, with a hint."""
    with Desktop(exe, locale) as d:
        r = subprocess.run([d.exe, "--tray"], env=d.env, capture_output=True, text=True, timeout=10)
        if r.returncode != 2 or "Unknown option '--tray'. Did you mean '-tray'?" not in r.stderr:
            raise Failure("--tray: status %d, said %r" % (r.returncode, r.stdout + r.stderr))

        shown = d.start("-Tray", "foo")
        wait_for("the main window after -Tray foo", d.main_window, 10)
        log = d.log(shown)
        for word in ("-Tray", "foo"):
            if "'%s' is no option of Belvarin; it is ignored." % word not in log:
                raise Failure("%s is not named as ignored: %r" % (word, log))
        shown.send_signal(signal.SIGTERM)
        if shown.wait(10) != 0:
            raise Failure("SIGTERM did not end the program cleanly")

        hidden = d.start("-tray", "extra")
        wait_for("the start-up after -tray extra", lambda: d.rows(hidden) is not None, 10)
        time.sleep(1)
        if d.main_window():
            raise Failure("-tray as the first argument did not keep the window hidden")
        if hidden.poll() is not None:
            raise Failure("-tray extra ended with status %s" % hidden.returncode)
        if "'extra' is no option of Belvarin; it is ignored." not in d.log(hidden):
            raise Failure("the word after -tray is not named: %r" % d.log(hidden))


def case_commands_alone_formats(exe):
    """A file and preferences written under en_US, a command with no program running under de_DE:
    the file is read with the remembered formats, written in the current ones, and the preferences
    say so; an alarm deleted by its key is the one that has it."""
    us, de = "en_US.UTF-8", "de_DE.UTF-8"
    # This side writes the en_US texts (with AM and PM), the program runs under de_DE.
    with Desktop(exe, us) as d:
        d.env.update(LC_ALL=de, LANG=de)
        no_display = {k: v for k, v in d.env.items() if k != "DISPLAY"}
        old = datetime.datetime(2027, 7, 3, 9, 0, 0)
        gym = datetime.datetime(2027, 7, 4, 18, 0, 0)
        d.write_db(alarm_record("Old", "m", old, 0, 0, us) + alarm_record("Gym", "Shoes", gym, 1, 0, us))
        os.makedirs(os.path.dirname(d.settings_path()), exist_ok=True)
        with open(d.settings_path(), "w") as f:
            f.write("[General]\nalarm_date_format=%s\nalarm_time_format=%s\n" % LOCALES[us])

        status, out, err = run_command(d, "--add", "New", "--message", "m", "--at", "2027-07-03 09:00",
                                       env=no_display)
        if status != 0:
            raise Failure("--add: status %d, %s" % (status, err))
        expected = alarm_record("Old", "m", old, 0, 0, de) + alarm_record("Gym", "Shoes", gym, 1, 0, de) + \
            alarm_record("New", "m", old, 2, 0, de)
        if d.read_db() != expected:
            raise Failure("the file after --add holds %r, not %r" % (d.read_db(), expected))
        parser = configparser.RawConfigParser(interpolation=None)
        parser.read(d.settings_path())
        remembered = (parser.get("General", "alarm_date_format", fallback=None),
                      parser.get("General", "alarm_time_format", fallback=None))
        # The C library names the German time format %T, which is %H:%M:%S.
        if remembered[0] != LOCALES[de][0] or remembered[1] not in ("%T", LOCALES[de][1]):
            raise Failure("the preferences remember %r, not the de_DE formats" % (remembered,))

        rows = listed(d, env=no_display)
        if [r[1] for r in rows] != ["2027-07-03 09:00:00", "2027-07-04 18:00:00", "2027-07-03 09:00:00"]:
            raise Failure("--list: %r" % rows)
        gym_key = rows[1][-1]
        status, out, err = run_command(d, "--delete", gym_key, env=no_display)
        if status != 0 or "\tGym\t" not in out:
            raise Failure("--delete %s: status %d, %r %r" % (gym_key, status, out, err))
        if [r[4] for r in listed(d, env=no_display)] != ["Old", "New"]:
            raise Failure("--delete by key left %r" % listed(d, env=no_display))
        status, out, err = run_command(d, "--delete", gym_key, env=no_display)
        if status != 2 or ("no alarm has the key " + gym_key) not in err:
            raise Failure("a key no alarm has: status %d, %r" % (status, err))


CASES = {
    "start-words": case_start_words,
    "commands-alone-formats": case_commands_alone_formats,
}


def main():
    return run_case(CASES, __doc__)


if __name__ == "__main__":
    sys.exit(main())
