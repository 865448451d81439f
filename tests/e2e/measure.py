#!/usr/bin/env python3
"""Measurements of the built belvarin on a virtual desktop of its own (figures, not tests).

    measure.py BELVARIN_EXE fresh [ALARMS]   alarm windows shown fresh (stopped between alarms) with
                                             ALARMS (default 100000) other alarms listed, beside a
                                             minimal program that sleeps to the second and draws
    measure.py BELVARIN_EXE burst [N]        N (default 10000) alarms due in one second, five times
    measure.py BELVARIN_EXE wakeups [SECONDS] wake-ups and CPU while hidden in the tray, nothing due
    measure.py BELVARIN_EXE sound [N]        N (default 20) alarms with a chosen OGG file: from the
                                             start of the alarm's second to its first sample on the
                                             sound server's sink
    measure.py BELVARIN_EXE chime [N]        the same with the built-in chime
    measure.py BELVARIN_EXE undecodable [N]  the same with a chosen file that does not decode, which
                                             falls back to the built-in chime
    measure.py BELVARIN_EXE missing [N]      the same with a chosen file that is not there
    measure.py BELVARIN_EXE notify [ALARMS]  how long after the start of its second each of 25 alarms
                                             reaches the notification service (a stand-in of our own,
                                             standin_notifications beside the executable, on a
                                             private bus) as a Notify call, with ALARMS (default 0)
                                             other alarms listed
    measure.py BELVARIN_EXE resume [N]       N (default 5) sleeps past an alarm, hidden in the tray:
                                             from logind's PrepareForSleep(false) (a stand-in,
                                             standin_logind beside the executable, on a private
                                             system bus) to the alarm window painted
    measure.py BELVARIN_EXE fresh-sync [N]   fresh alarm windows (N, default 15, none listed) while
                                             calendar sync rounds run all along against Radicale on
                                             this machine behind a proxy that holds each answer 1 s

The reference program is belvarin_sleep_draw_reference beside the executable.
"""
import datetime
import math
import os
import re
import shutil
import subprocess
import sys
import time

from e2e import STOP_BUTTON, Desktop, Failure, alarm_record, wait_for

LOCALE = "en_US.UTF-8"


def stats(values):
    """min, median, 99th percentile and max of a list of numbers."""
    v = sorted(values)
    p99 = v[min(len(v) - 1, int(math.ceil(0.99 * len(v))) - 1)]
    return v[0], v[len(v) // 2], p99, v[-1]


def far_alarms(count, locale):
    """Alarms that stay in the list without coming due: days from now, spread over a year."""
    base = datetime.datetime.now().replace(microsecond=0) + datetime.timedelta(days=2)
    return b"".join(alarm_record("Alarm number %d" % i, "A message of a typical length for alarm %d" % i,
                                 base + datetime.timedelta(days=i % 365, seconds=(i * 37) % 86400), str(i % 3),
                                 "0", locale) for i in range(count))


def sleep_until(moment):
    time.sleep(max(0.0, (moment - datetime.datetime.now()).total_seconds()))


def paints(d, p, prefix):
    """First paint of each shown title starting with `prefix`: {title: ms into its second}."""
    found = {}
    for ms, title in re.findall(r"painted ([\d.]+) ms into second [\d:]+: (%s\d+)" % prefix, d.log(p)):
        found.setdefault(title, float(ms))
    return found


def stop_alarm_window(d, before):
    """Presses "Stop alarm" and moves the pointer off the window; the window must be gone by `before`."""
    wid = wait_for("the alarm window", lambda: d.window_ids("^Attention$"), 1.5)[0]
    d.xdotool("mousemove", "--window", wid, str(STOP_BUTTON[0]), str(STOP_BUTTON[1]), "click", "1", "mousemove", "5",
              "5")
    wait_for("the alarm window to go", lambda: not d.window_ids("^Attention$"),
             max(0.1, (before - datetime.datetime.now()).total_seconds()))


def measure_fresh(exe, listed=100000, count=25, stride=2, locale=LOCALE, meanwhile=None):
    """The alarm window hidden before each of `count` alarms, `stride` seconds apart, with `listed`
    other alarms in the list; the reference program shows its window in the same seconds.
    meanwhile(d): set up before the start, returns a function to call once a second while they come."""
    reference = os.path.join(os.path.dirname(exe), "belvarin_sleep_draw_reference")
    if not os.access(reference, os.X_OK):
        raise Failure("no reference program at %s" % reference)
    with Desktop(exe, locale) as d:
        first = datetime.datetime.now().replace(microsecond=0) + datetime.timedelta(seconds=10)
        due = [first + datetime.timedelta(seconds=stride * i) for i in range(count)]
        d.write_db(far_alarms(listed, locale) +
                   b"".join(alarm_record("F%02d" % i, "m", t, 2, 0, locale) for i, t in enumerate(due)))
        tick = meanwhile(d) if meanwhile else (lambda: None)
        p = d.start()
        wait_for("the main window", d.main_window, 10)
        wait_for("the list", lambda: d.rows(p) == listed + count, 20)
        if datetime.datetime.now() > first - datetime.timedelta(seconds=1):
            raise Failure("the start-up took too long for the first alarm")
        ref = subprocess.Popen([reference, str(int(first.timestamp())), str(count), str(stride)], env=d.env,
                               stdout=subprocess.PIPE, text=True)
        try:
            for t in due:
                tick()
                sleep_until(t + datetime.timedelta(seconds=0.4))
                stop_alarm_window(d, t + datetime.timedelta(seconds=stride - 0.2))
            out, _ = ref.communicate(timeout=10)
        finally:
            if ref.poll() is None:
                ref.kill()
                ref.wait(5)
        own = paints(d, p, "F")
        theirs = [float(ms) for ms in re.findall(r"drawn ([\d.]+) ms", out)]
        if len(own) < count or len(theirs) < count:
            raise Failure("seen %d of %d alarm windows and %d of %d reference windows" %
                          (len(own), count, len(theirs), count))
        b, r = stats(own.values()), stats(theirs)
        print("fresh alarm window, %d listed, %d alarms: ms after the start of the second: "
              "min %.2f, median %.2f, p99 %.2f, max %.2f" % ((listed, count) + b))
        print("reference in the same seconds: min %.2f, median %.2f, p99 %.2f, max %.2f" % r)
        print("median ratio %.1f" % (b[1] / r[1]))
        return b, r


def measure_latency(exe):
    """The end-to-end latency figures: fresh alarm windows with an empty list and with 100 000
    alarms listed. Every alarm waits in a queue until the one before it is stopped, so each is
    stopped before the next one's second and every showing is a fresh one."""
    measure_fresh(exe, listed=0)
    measure_fresh(exe, listed=100000)


def main_thread_run_ns(pid):
    """Nanoseconds the program's main thread has spent on a CPU."""
    with open("/proc/%d/task/%d/schedstat" % (pid, pid)) as f:
        return int(f.read().split()[0])


def measure_burst(exe, n=10000, runs=5, locale=LOCALE):
    """`n` alarms due in the same second: how soon the window is painted, and how long the main
    thread is busy in that second (what a click waits for at most)."""
    with Desktop(exe, locale) as d:
        painted, busy = [], []
        for run in range(runs):
            due = datetime.datetime.now().replace(microsecond=0) + datetime.timedelta(seconds=5)
            d.write_db(b"".join(alarm_record("B%05d" % i, "A message of a typical length for alarm %d" % i, due,
                                             str(i % 3), "0", locale) for i in range(n)))
            p = d.start()
            wait_for("the list", lambda: d.rows(p) == n, 10)
            sleep_until(due - datetime.timedelta(seconds=0.5))
            before = main_thread_run_ns(p.pid)
            sleep_until(due + datetime.timedelta(seconds=1.5))
            after = main_thread_run_ns(p.pid)
            found = paints(d, p, "B")
            if not found:
                raise Failure("run %d: no alarm window painted" % run)
            painted.append(min(found.values()))
            busy.append((after - before) / 1e6)
            p.kill()
            p.wait(5)
            d.programs.remove(p)
        print("%d alarms due in one second, %d runs: window painted ms after the second: "
              "min %.1f, median %.1f, max %.1f" % (n, runs, min(painted), sorted(painted)[runs // 2],
                                                   max(painted)))
        print("main thread busy in those 2 s, ms: min %.1f, median %.1f, max %.1f" %
              (min(busy), sorted(busy)[runs // 2], max(busy)))
        return painted, busy


def switches(pid):
    """Voluntary context switches (each one a sleep and a wake-up) of every thread of the process,
    and of its main thread."""
    total = main = 0
    for tid in os.listdir("/proc/%d/task" % pid):
        with open("/proc/%d/task/%s/status" % (pid, tid)) as f:
            n = sum(int(line.split()[1]) for line in f if line.startswith("voluntary_ctxt_switches:"))
        total += n
        if int(tid) == pid:
            main = n
    return total, main


def cpu_ns(pid):
    total = 0
    for tid in os.listdir("/proc/%d/task" % pid):
        with open("/proc/%d/task/%s/schedstat" % (pid, tid)) as f:
            total += int(f.read().split()[0])
    return total


def measure_wakeups(exe, seconds=60, locale=LOCALE):
    """Hidden in the tray with one alarm days away: wake-ups a second (context switches, every
    thread and the main one) and CPU share over `seconds`."""
    with Desktop(exe, locale) as d:
        d.write_db(far_alarms(2, locale))
        p = d.start("-tray")
        wait_for("the start-up", lambda: d.rows(p) is not None, 10)
        # Past the start-up's own work (its first autosave, ten seconds on, and the one-off timers
        # of the desktop's libraries): what is left is what the program does while it waits.
        time.sleep(30)
        if d.main_window():
            raise Failure("the main window is on screen after -tray")
        t0, (all0, main0), c0 = time.monotonic(), switches(p.pid), cpu_ns(p.pid)
        polls = count_polls(p.pid, seconds)
        t1, (all1, main1), c1 = time.monotonic(), switches(p.pid), cpu_ns(p.pid)
        span = t1 - t0
        print("hidden in the tray for %.0f s: %.2f wake-ups a second (all threads), %.2f (main thread), "
              "CPU %.3f %% of one core" % (span, (all1 - all0) / span, (main1 - main0) / span,
                                           100.0 * (c1 - c0) / 1e9 / span))
        if polls is not None:
            # A context switch is also counted for each wait on the disk (the autosave's syncs); the
            # event loop's own wake-ups are its polls.
            print("event loop polls of the main thread: %.2f a second" % (polls / seconds))
        return (all1 - all0) / span, (main1 - main0) / span


def count_polls(tid, seconds):
    """How often thread `tid` enters poll or ppoll in `seconds`, by perf; None where perf cannot
    count system calls. Sleeps `seconds` either way."""
    if shutil.which("perf"):
        r = subprocess.run(["perf", "stat", "-x", ",", "-e", "syscalls:sys_enter_poll,syscalls:sys_enter_ppoll",
                            "-t", str(tid), "--", "sleep", str(seconds)], capture_output=True, text=True)
        counts = [int(line.split(",")[0]) for line in r.stderr.splitlines() if line.split(",")[0].isdigit()]
        if r.returncode == 0 and len(counts) == 2:
            return sum(counts)
    time.sleep(seconds)
    return None


def measure_sound(exe, count=20, stride=4, locale=LOCALE, chosen="ogg"):
    """Alarms `stride` seconds apart that play a chosen OGG file (or the built-in chime, or a chosen
    file that does not decode or is missing, which fall back to the chime), each stopped before the
    next: how long from the start of its second until the first sample is heard on the null sink's
    monitor."""
    from e2e_sound import Monitor, make_tone, message_lines, stop_alarm, write_settings
    what = {"ogg": "a chosen OGG file", "chime": "the built-in chime",
            "undecodable": "the chime after a file that does not decode",
            "missing": "the chime after a missing file"}[chosen]
    with Desktop(exe, locale, sound=True) as d:
        if chosen == "ogg":
            write_settings(d, sound_file=make_tone(d))
        elif chosen == "undecodable":
            broken = os.path.join(d.root, "broken.ogg")
            with open(broken, "wb") as f:
                f.write(b"OggS" + bytes(range(256)) * 40)
            write_settings(d, sound_file=broken)
        elif chosen == "missing":
            write_settings(d, sound_file=os.path.join(d.root, "missing.ogg"))
        first = datetime.datetime.now().replace(microsecond=0) + datetime.timedelta(seconds=8)
        due = [first + datetime.timedelta(seconds=stride * i) for i in range(count)]
        d.write_db(b"".join(alarm_record("S%02d" % i, "m", t, 2, 1, locale) for i, t in enumerate(due)))
        monitor = Monitor(d)
        p = d.start()
        wait_for("the main window", d.main_window, 10)
        latencies = []
        for t in due:
            sleep_until(t + datetime.timedelta(seconds=1.5))
            heard = monitor.first_heard(t.timestamp(), 1.5)
            if heard is None:
                raise Failure("nothing heard within 1.5 s of the alarm at %s" % t.strftime("%H:%M:%S"))
            latencies.append((heard - t.timestamp()) * 1000)
            wid = wait_for("the alarm window", lambda: d.window_ids("^Attention$"), 1)[0]
            if chosen in ("undecodable", "missing"):
                # Its line moves "Stop alarm" down once the window has made room for it.
                wait_for("the sound line", lambda: len(message_lines(d, p)) >= len(latencies), 3)
                time.sleep(0.5)
            stop_alarm(d, wid)
        s = stats(latencies)
        print("first sample of %s on the sink, %d alarms, ms after the start of the second: "
              "min %.1f, median %.1f, p99 %.1f, max %.1f" % ((what, count) + s))
        print("each: " + " ".join("%.0f" % v for v in latencies))
        return latencies


def measure_notify(exe, listed=0, count=25, stride=2, locale=LOCALE):
    """The Notify call of each of `count` alarms `stride` seconds apart, as the stand-in service
    receives it, in milliseconds after the start of the alarm's second; each is stopped through
    its notification before the next."""
    from e2e_desktop import StandInNotifications, start_private_bus
    os.environ.setdefault("BELVARIN_STANDIN_NOTIFICATIONS", os.path.join(os.path.dirname(exe), "standin_notifications"))
    with Desktop(exe, locale) as d:
        start_private_bus(d)
        server = StandInNotifications(d)
        first = datetime.datetime.now().replace(microsecond=0) + datetime.timedelta(seconds=10)
        due = [first + datetime.timedelta(seconds=stride * i) for i in range(count)]
        d.write_db((far_alarms(listed, locale) if listed else b"") +
                   b"".join(alarm_record("N%02d" % i, "m", t, 2, 0, locale) for i, t in enumerate(due)))
        p = d.start()
        wait_for("the main window", d.main_window, 10)
        wait_for("the list", lambda: d.rows(p) == listed + count, 20)
        if datetime.datetime.now() > first - datetime.timedelta(seconds=1):
            raise Failure("the start-up took too long for the first alarm")
        late = []
        for i, t in enumerate(due):
            call = server.next_notify((t - datetime.datetime.now()).total_seconds() + 3,
                                      "the notification of alarm %d" % i)
            if call["summary"] != "N%02d" % i:
                raise Failure("alarm %d's notification is %r" % (i, call))
            late.append((call["time"] - t.timestamp()) * 1000.0)
            server.invoke(call["id"], "stop")
            wait_for("the alarm window to go", lambda: not d.window_ids("^Attention$"), stride - 0.5)
        painted = paints(d, p, "N")
        if len(painted) == count:
            print("alarm window painted, ms after its second: min %.2f median %.2f p99 %.2f max %.2f" %
                  stats(list(painted.values())))
        sent = [float(ms) for ms in re.findall(r"Notify sent ([\d.]+) ms into its second: N\d+", d.log(p))]
        if len(sent) == count:
            print("Notify sent, ms after its second: min %.2f median %.2f p99 %.2f max %.2f" % stats(sent))
        low, median, p99, high = stats(late)
        print("Notify received, ms after the alarm's second (%d alarms, %d listed): min %.2f median %.2f "
              "p99 %.2f max %.2f" % (count, listed, low, median, p99, high))


def measure_resume(exe, runs=5, locale=LOCALE):
    """`runs` times: the program stopped across a sleep of logind's stand-in past an alarm, resumed
    and told; milliseconds from PrepareForSleep(false) to the alarm window painted."""
    from e2e_sleep import sleep_past_an_alarm
    os.environ.setdefault("BELVARIN_STANDIN_LOGIND", os.path.join(os.path.dirname(exe), "standin_logind"))
    took = []
    for _ in range(runs):
        with Desktop(exe, locale) as d:
            took.append(sleep_past_an_alarm(d, locale) * 1000.0)
    print("from PrepareForSleep(false) to the alarm window painted, ms (%d sleeps): min %.2f median %.2f "
          "p99 %.2f max %.2f" % ((runs,) + stats(took)))


def measure_fresh_sync(exe, count=15):
    """measure_fresh with nothing else listed, while `--sync` rounds run one after another against a
    server whose every answer comes a second late."""
    from e2e_sync import SlowProxy, set_up
    from radicale_server import RadicaleServer
    with RadicaleServer() as server:
        server.make_calendar("alarms")
        proxy = SlowProxy(server.base_url, 1.0)
        rounds = []

        def meanwhile(d):
            set_up(d, "http://127.0.0.1:%d%s" % (proxy.port, server.calendar_path("alarms")))

            def tick():
                # A round under way all along: the next one asked for as soon as the last is over.
                if not rounds or rounds[-1].poll() is not None:
                    rounds.append(subprocess.Popen([d.exe, "--sync"], env=d.env, stdout=subprocess.DEVNULL,
                                                   stderr=subprocess.DEVNULL))
            return tick
        try:
            measure_fresh(exe, listed=0, count=count, meanwhile=meanwhile)
            print("sync rounds asked for during the series: %d" % len(rounds))
        finally:
            for r in rounds:
                if r.poll() is None:
                    r.kill()
            proxy.close()


def main():
    modes = {"fresh": measure_fresh, "burst": measure_burst, "wakeups": measure_wakeups, "sound": measure_sound,
             "chime": lambda exe, count=20: measure_sound(exe, count, chosen="chime"),
             "undecodable": lambda exe, count=20: measure_sound(exe, count, chosen="undecodable"),
             "missing": lambda exe, count=20: measure_sound(exe, count, chosen="missing"), "notify": measure_notify,
             "resume": measure_resume, "fresh-sync": measure_fresh_sync}
    if len(sys.argv) not in (3, 4) or sys.argv[2] not in modes:
        print(__doc__)
        return 2
    args = [int(sys.argv[3])] if len(sys.argv) == 4 else []
    try:
        modes[sys.argv[2]](os.path.abspath(sys.argv[1]), *args)
    except Failure as e:
        print("FAILED:", e)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
