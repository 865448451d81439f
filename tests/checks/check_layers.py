#!/usr/bin/env python3
"""Fails when a file of a lower layer includes Qt or a header of a layer above it.

alarms/ may include only alarms/; timekeeping/ alarms/ and itself; neither may include Qt. settings/
must not include a window or the timekeeping layer. platform/ may use the logic but no window and
not the shell; desktop/ (beside platform/) may use the logic but no window, platform/ nor the
shell; ui/ may use platform/ and the logic but not the shell; tests/ never include a window's
generated form. Standard headers are always
allowed. CMake enforces the same: each folder's target puts only its own folder on the include path
of what links it.
"""
import pathlib
import re
import sys

ALLOWED = {
    "alarms": {"alarms"},
    "timekeeping": {"alarms", "timekeeping"},
    "settings": {"alarms", "settings"},
    "platform": {"alarms", "timekeeping", "settings", "platform"},
    "desktop": {"alarms", "timekeeping", "settings", "desktop"},
    "ui": {"alarms", "timekeeping", "settings", "platform", "ui"},
}
NO_QT = {"alarms", "timekeeping"}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
QT_HEADER = re.compile(r"^(Q[A-Za-z]|Qt[A-Z]|qt|q[a-z]+\.h$)")
GENERATED_FORM = re.compile(r"^ui_\w+\.h$")  # what uic makes of a window's .ui file
LAYER_DIRS = {"alarms", "timekeeping", "settings", "platform", "desktop", "ui", "app", "tests", "bench", "fuzz", "resources"}


def problems(root):
    for layer, allowed in ALLOWED.items():
        for path in sorted((root / layer).rglob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
                m = INCLUDE.match(line)
                if not m:
                    continue
                header = m.group(2)
                where = "%s:%d: %s" % (path.relative_to(root), number, line.strip())
                if layer in NO_QT and QT_HEADER.match(header.split("/")[0]):
                    yield where + "  (no Qt in %s/)" % layer
                    continue
                top = header.split("/")[0] if "/" in header else None
                if top in LAYER_DIRS and top not in allowed:
                    yield where + "  (%s/ may not include %s/)" % (layer, top)
                elif m.group(1) == '"' and top is None and not GENERATED_FORM.match(header):
                    yield where + "  (include project headers by their folder)"
    # A window's form is its own: tests find its controls by their object names.
    for path in sorted((root / "tests").rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
            m = INCLUDE.match(line)
            if m and GENERATED_FORM.match(m.group(2)):
                yield "%s:%d: %s  (a test includes a window's form)" % (path.relative_to(root), number, line.strip())


def main():
    root = pathlib.Path(sys.argv[1]).resolve()
    found = list(problems(root))
    for p in found:
        print(p)
    if found:
        print("%d include(s) break the layers" % len(found))
        return 1
    print("layers hold")
    return 0


if __name__ == "__main__":
    sys.exit(main())
