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


CASES = {
    "help-languages": case_help_follows_the_language,
    "windows-german": case_windows_in_german,
}


def main():
    return run_case(CASES, __doc__)


if __name__ == "__main__":
    sys.exit(main())
