#!/usr/bin/env python3
"""check_packages.py on copies of packages.txt that each leave one package out: every run fails and
names the files the build or the tests take from that package, one kind of use for each case.

    packages_left_out.py BUILD_DIR SOURCE_DIR
"""
import os
import re
import subprocess
import sys
import tempfile

# The package left out, and lines the check must print for it.
CASES = [
    # The fault of a new machine: CMake could not find LinguistTools.
    ("qt6-tools-dev", [r"/cmake/Qt6LinguistTools/Qt6LinguistToolsConfig\.cmake: from package qt6-tools-dev,"]),
    # Headers the compiler read, the pkg-config file, the library on the link line and the one loaded.
    ("libical-dev", [r"^/usr/include/libical/ical\.h: from package libical-dev,",
                     r"/pkgconfig/libical\.pc: from package libical-dev,",
                     r"/libical\.so: from package libical-dev,",
                     r"/libical\.so\.3[\d.]*: from package libical3, .*\(loaded by a built program\)"]),
    # A program that the end-to-end tests start.
    ("xdotool", [r"^/usr/bin/xdotool: from package xdotool, .*\(started by tests/e2e/"]),
    # A module that the Python script of a C++ test imports.
    ("python3-icalendar", [r"/icalendar/__init__\.py: from package python3-icalendar, .*\(python3 module icalendar\)"]),
    # A module that an end-to-end script imports: the screen reader's view of the program.
    ("python3-pyatspi", [r"/pyatspi/__init__\.py: from package python3-pyatspi, .*\(python3 module pyatspi\)"]),
]


def main():
    build, source = sys.argv[1], sys.argv[2]
    check = os.path.join(os.path.dirname(os.path.abspath(__file__)), "check_packages.py")
    listed = open(os.path.join(source, "packages.txt"), encoding="utf-8").read().splitlines()
    failures = []
    with tempfile.TemporaryDirectory() as folder:
        for package, expected in CASES:
            kept = [line for line in listed if line.split("#")[0].split() != [package]]
            if len(kept) == len(listed):
                failures.append("%s: not in packages.txt, nothing to leave out" % package)
                continue
            copy = os.path.join(folder, "without-" + package)
            with open(copy, "w", encoding="utf-8") as f:
                f.write("\n".join(kept) + "\n")
            r = subprocess.run([sys.executable, check, build, source, "--packages", copy],
                               capture_output=True, text=True, timeout=120)
            lines = r.stdout.splitlines()
            missing = [e for e in expected if not any(re.search(e, line) for line in lines)]
            if r.returncode != 1 or missing or r.stderr:
                failures.append("without %s: exit %d, no line like %s\n%s%s" % (
                    package, r.returncode, missing, r.stdout, r.stderr))
            else:
                print("without %s: %d lines, the first: %s" % (package, len(lines), lines[0]))
    for f in failures:
        print("FAILED:", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
