#!/usr/bin/env python3
"""End-to-end cases of the chosen sound decoded ahead into the user's cache: the entry is made at
the start, only its owner reads it, a changed file is heard as it is now and decoded again, an
entry that does not play leaves the file itself to ring, and a corrupt file still falls back to the
built-in chime with its line, at once at every alarm, as a missing file does. Each listens to its
own PulseAudio null sink.

    e2e_sound_cache.py BELVARIN_EXE CASE      run one case (see CASES); exit status 0 when it passed
"""
import datetime
import glob
import os
import re
import stat
import sys
import time

from e2e import Desktop, Failure, alarm_record, run_case, wait_for, wait_for_alarm_window
from e2e_sound import LOUD, RATE, Monitor, heard_within, make_tone, message_lines, stop_alarm, ts, write_settings

LOCALE = "en_US.UTF-8"


def cache_folder(d):
    return os.path.join(d.env["XDG_CACHE_HOME"], "Belvarin")


def entries(d):
    return sorted(glob.glob(os.path.join(cache_folder(d), "sound-*.wav")))


def alarms_at(d, seconds):
    """Alarms with sound at each of the given seconds from now."""
    now = datetime.datetime.now().replace(microsecond=0)
    due = [now + datetime.timedelta(seconds=s) for s in seconds]
    d.write_db(b"".join(alarm_record("Cache %d" % i, "Sound check", t, 2, 1, LOCALE) for i, t in enumerate(due)))
    return due


def frequency(monitor, start):
    """The tone's frequency in the half second from `start`, by its rising zero crossings."""
    monitor.rms(start, start + 0.5)
    samples = [s for _, s in monitor.samples(start, start + 0.5)]
    rising = sum(1 for a, b in zip(samples, samples[1:]) if a < 0 <= b)
    return rising / (len(samples) / RATE) if samples else 0.0


def heard_tone(monitor, due, what):
    level, at = heard_within(monitor, ts(due), 4)
    if at is None:
        raise Failure("%s is not heard (RMS %.0f)" % (what, level))
    first = monitor.first_heard(at, 1.0) or at
    return frequency(monitor, first + 0.3)


def replace_tone(d, path, frequency_hz):
    """The chosen file replaced by another tone, as an editor saves: a new file renamed over it."""
    fresh = make_tone(d, name="fresh.ogg", frequency=frequency_hz)
    os.rename(fresh, path)


def case_cache_changed(exe):
    with Desktop(exe, LOCALE, sound=True) as d:
        tone = make_tone(d, frequency=440)
        write_settings(d, sound_file=tone)
        due = alarms_at(d, [7, 14, 21])
        monitor = Monitor(d)
        p = d.start()
        wait_for("the main window", d.main_window, 10)
        first = wait_for("the decoded entry", lambda: entries(d), 5)
        for path, mode in ((cache_folder(d), 0o700), (first[0], 0o600)):
            if stat.S_IMODE(os.stat(path).st_mode) != mode:
                raise Failure("%s has mode %o, not %o" % (path, stat.S_IMODE(os.stat(path).st_mode), mode))

        heard = []
        for i, t in enumerate(due):
            wid = wait_for_alarm_window(d, t)
            heard.append(heard_tone(monitor, t, "alarm %d" % i))
            stop_alarm(d, wid)
            if i == 0:
                replace_tone(d, tone, 880)
            if i == 1:
                wait_for("the entry of the changed file", lambda: entries(d) and entries(d) != first, 5)
        print("heard %s Hz; entries before %s, after %s" % (" ".join("%.0f" % f for f in heard),
                                                               [os.path.basename(e) for e in first],
                                                               [os.path.basename(e) for e in entries(d)]))
        expected = [440, 880, 880]
        if any(abs(f - e) > 30 for f, e in zip(heard, expected)):
            raise Failure("the alarms played %s Hz, not %s: the changed file is not what rings" % (heard, expected))
        if len(entries(d)) != 1 or entries(d) == first:
            raise Failure("the cache holds %s after the change" % entries(d))
        if message_lines(d, p):
            raise Failure("a sound line was shown: %s" % message_lines(d, p))


def case_cache_damaged(exe):
    """An entry that does not play (damaged behind the program's back): the file itself rings, and
    nothing is said, since nothing is wrong with the file."""
    with Desktop(exe, LOCALE, sound=True) as d:
        write_settings(d, sound_file=make_tone(d))
        due = alarms_at(d, [7])
        monitor = Monitor(d)
        p = d.start()
        wait_for("the main window", d.main_window, 10)
        entry = wait_for("the decoded entry", lambda: entries(d), 5)[0]
        with open(entry, "r+b") as f:
            f.write(b"RIFX" + b"\x00" * 60)
        wid = wait_for_alarm_window(d, due[0])
        level, _ = heard_within(monitor, ts(due[0]), 6)
        print("heard RMS %.0f with a damaged entry; cache now %s" % (level, entries(d)))
        if level < LOUD:
            raise Failure("nothing is heard with a damaged entry (RMS %.0f)" % level)
        if message_lines(d, p):
            raise Failure("a sound line was shown: %s" % message_lines(d, p))
        stop_alarm(d, wid)


def case_cache_corrupt_file(exe):
    """A file that does not decode makes no entry, and each of its alarms still falls back to the
    built-in chime with the line."""
    with Desktop(exe, LOCALE, sound=True) as d:
        broken = os.path.join(d.root, "broken song.ogg")
        with open(broken, "wb") as f:
            f.write(b"OggS" + bytes(range(256)) * 40)
        write_settings(d, sound_file=broken)
        due = alarms_at(d, [7, 15])
        monitor = Monitor(d)
        p = d.start()
        wait_for("the main window", d.main_window, 10)
        for i, t in enumerate(due):
            wid = wait_for_alarm_window(d, t)
            level, _ = heard_within(monitor, ts(t), 6)
            if level < LOUD:
                raise Failure("alarm %d: the built-in chime is not heard (RMS %.0f)" % (i, level))
            wait_for("the line of alarm %d" % i, lambda: len(message_lines(d, p)) > i, 5)
            line = message_lines(d, p)[i]
            if not re.fullmatch(r"Could not play broken song\.ogg: .+\. Playing the built-in sound\.", line):
                raise Failure("alarm %d's line reads %r" % (i, line))
            stop_alarm(d, wid)
        print("both alarms fell back: %s" % message_lines(d, p))
        if entries(d):
            raise Failure("a file that does not decode has an entry: %s" % entries(d))


def fallback_at_once(exe, broken, cache=True):
    """A chosen file that does not play falls back to the built-in chime at once, at every alarm,
    whether it is missing or does not decode; put right, it is what the next alarm plays. Without a
    cache folder (its parent is a file) nothing decodes ahead: the media player's verdict on the
    first alarm holds for the next."""
    with Desktop(exe, LOCALE, sound=True) as d:
        if not cache:
            d.env["XDG_CACHE_HOME"] = os.path.join(d.root, "not a folder")
            open(d.env["XDG_CACHE_HOME"], "w").close()
        path = os.path.join(d.root, "broken song.ogg")
        if broken:
            with open(path, "wb") as f:
                f.write(b"OggS" + bytes(range(256)) * 40)
        write_settings(d, sound_file=path)
        due = alarms_at(d, [7, 13, 19])
        monitor = Monitor(d)
        p = d.start()
        wait_for("the main window", d.main_window, 10)
        late = []
        for i, t in enumerate(due[:2]):
            wid = wait_for_alarm_window(d, t)
            heard = monitor.first_heard(ts(t), 2.0)
            if heard is None:
                raise Failure("alarm %d: the built-in chime is not heard within 2 s" % i)
            late.append(heard - ts(t))
            wait_for("the line of alarm %d" % i, lambda: len(message_lines(d, p)) > i, 3)
            time.sleep(0.5)  # the window makes room for the line, which moves "Stop alarm" down
            stop_alarm(d, wid)
        lines = message_lines(d, p)
        print("the chime heard %s ms after each second; lines: %s" %
              (" ".join("%.0f" % (seconds * 1000) for seconds in late), lines))
        # A missing file falls back within some 30 ms; a wait on the media player takes a second.
        judged = late if cache else late[1:]
        if max(judged) > 0.4:
            raise Failure("the chime began %.0f ms after its second" % (max(judged) * 1000))
        if not all(re.fullmatch(r"Could not play broken song\.ogg: .+\. Playing the built-in sound\.", line)
                   for line in lines):
            raise Failure("the lines read %r" % lines)
        replace_tone(d, path, 880)
        heard = heard_tone(monitor, due[2], "the file put right")
        print("the file put right is heard at %.0f Hz" % heard)
        if abs(heard - 880) > 30:
            raise Failure("the file put right is not what rings (%.0f Hz)" % heard)
        if len(message_lines(d, p)) != len(lines):
            raise Failure("a line for the file put right: %s" % message_lines(d, p)[len(lines):])


def case_fallback_missing(exe):
    fallback_at_once(exe, broken=False)


def case_fallback_undecodable(exe):
    fallback_at_once(exe, broken=True)


def case_fallback_undecodable_no_cache(exe):
    fallback_at_once(exe, broken=True, cache=False)


CASES = {
    "cache-changed": case_cache_changed,
    "cache-damaged": case_cache_damaged,
    "cache-corrupt-file": case_cache_corrupt_file,
    "fallback-missing": case_fallback_missing,
    "fallback-undecodable": case_fallback_undecodable,
    "fallback-undecodable-no-cache": case_fallback_undecodable_no_cache,
}


def main():
    return run_case(CASES, __doc__)


if __name__ == "__main__":
    sys.exit(main())
