#!/usr/bin/env python3
"""End-to-end cases of the program's languages: the real program, its help and its windows.

    e2e_i18n.py BELVARIN_EXECUTABLE CASE
"""
import os
import subprocess
import sys

from e2e import Desktop, Failure, run_case, wait_for


def help_text(d, language):
    env = {k: v for k, v in d.env.items() if k != "DISPLAY"}
    env["LANGUAGE"] = language
    r = subprocess.run([d.exe, "--help"], env=env, capture_output=True, text=True, timeout=10)
    if r.returncode != 0:
        raise Failure("--help with LANGUAGE=%s: status %d, %s" % (language, r.returncode, r.stderr))
    return r.stdout


def case_help_follows_the_language(exe, locale="en_US.UTF-8"):
    """--help speaks the first language of LANGUAGE that has a catalogue, Qt's own lines included;
    English first, or a language without a catalogue, gives English."""
    with Desktop(exe, locale) as d:
        for language, wanted in (("de", ("Aufruf: belvarin [-tray] [Optionen]", "Zeigt Hilfe", "Beispiele:")),
                                 ("fr", ("Usage : belvarin [-tray] [options]", "Exemples :")),
                                 ("es", ("Uso: belvarin [-tray] [opciones]", "Ejemplos:")),
                                 ("xx:es", ("Uso: belvarin [-tray] [opciones]",)),
                                 ("en:de", ("Usage: belvarin [-tray] [options]", "Examples:")),
                                 ("xx", ("Usage: belvarin [-tray] [options]",))):
            text = help_text(d, language)
            for line in wanted:
                if line not in text:
                    raise Failure("LANGUAGE=%s: %r not in --help:\n%s" % (language, line, text))


def case_windows_in_german(exe, locale="de_DE.UTF-8"):
    """With LANGUAGE=de the main window's menu opens the editor under its German title."""
    with Desktop(exe, locale) as d:
        d.env["LANGUAGE"] = "de"
        d.start()
        main = wait_for("the main window", d.main_window, 10)
        menu = d.geometry(main)[3] - 256
        d.click(main, 8 + 44, menu + 7 + 17)  # "Wecker hinzufügen"
        wait_for("the editor as Wecker hinzufügen", lambda: d.window_ids("^Wecker hinzufügen$"), 5)


def command_in(d, language, *args):
    env = dict(d.env, LANGUAGE=language)
    r = subprocess.run([d.exe] + list(args), env=env, capture_output=True, text=True, timeout=30)
    return r.returncode, r.stdout, r.stderr


def case_command_answers_in_the_askers_language(exe, locale="de_DE.UTF-8"):
    """A command's answer is in the language of the process that asked, also when the running
    program, in another language, carries it out; without one running it is the same."""
    with Desktop(exe, locale) as d:
        status, out, err = command_in(d, "de", "--add", "Tee", "--message", "Kessel", "--at", "2099-03-02 09:30",
                                      "--weekly", "--sound")
        if status != 0:
            raise Failure("--add: status %d, %s" % (status, err))
        cases = (("C", ["Weekly", "sound"], "there is no alarm 9 (the list has 1 alarm)"),
                 ("de", ["Wöchentlich", "Ton"], "Es gibt keinen Wecker 9 (die Liste hat 1 Wecker)"),
                 ("fr", ["Chaque semaine", "son"], "il n'y a pas d'alarme 9 (la liste a 1 alarme)"))

        def check(where):
            for language, columns, refusal in cases:
                status, out, err = command_in(d, language, "--list")
                if status != 0 or out.split("\t")[2:4] != columns:
                    raise Failure("%s, LANGUAGE=%s --list: status %d, %r, not the columns %r (%s)"
                                  % (where, language, status, out, columns, err))
                status, out, err = command_in(d, language, "--delete", "9")
                if status != 2 or refusal not in err:
                    raise Failure("%s, LANGUAGE=%s --delete 9: status %d, %r, not %r" % (where, language, status, err,
                                                                                      refusal))

        check("with no program running")
        d.env["LANGUAGE"] = "de"
        p = d.start()
        wait_for("the main window", d.main_window, 10)
        wait_for("the start-up", lambda: d.rows(p) == 1, 10)
        check("with a German Belvarin running")
        # The running program's own words stay German: its next answer to a German asker is.
        status, out, err = command_in(d, "de", "--list")
        if out.split("\t")[2] != "Wöchentlich":
            raise Failure("the running program's own language changed: %r" % out)


CASES = {
    "help-languages": case_help_follows_the_language,
    "windows-german": case_windows_in_german,
    "command-language": case_command_answers_in_the_askers_language,
}


def main():
    return run_case(CASES, __doc__)


if __name__ == "__main__":
    sys.exit(main())
