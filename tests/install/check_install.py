#!/usr/bin/env python3
"""The installed tree: `cmake --install` into a fresh prefix lays out what the desktop reads, and the
freedesktop validators accept it, and the program run from there works as installed.

    check_install.py BUILD_DIR APP_ID E2E_SCRIPT
"""
import configparser
import gzip
import os
import shutil
import struct
import subprocess
import sys
import tempfile

ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)


class Failure(Exception):
    pass


def run(argv, what):
    r = subprocess.run(argv, capture_output=True, text=True, timeout=120)
    output = (r.stdout + r.stderr).strip()
    if r.returncode != 0:
        raise Failure("%s failed (%d):\n%s" % (what, r.returncode, output))
    return output


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        raise Failure("%s is not a PNG" % path)
    return struct.unpack(">II", head[16:24])


def expected_files(app_id):
    files = ["bin/belvarin", "share/belvarin/sound.wav",
             "share/applications/%s.desktop" % app_id,
             "share/metainfo/%s.metainfo.xml" % app_id,
             "share/icons/hicolor/scalable/apps/%s.svg" % app_id,
             "share/man/man1/belvarin.1.gz",
             "share/doc/belvarin/copyright", "share/doc/belvarin/changelog.gz",
             "share/dbus-1/interfaces/%s.Alarms.xml" % app_id]
    files += ["share/icons/hicolor/%dx%d/apps/%s.png" % (s, s, app_id) for s in ICON_SIZES]
    return sorted(files)


def check_tree(prefix, app_id):
    """Every file in its place, nothing else; returns the desktop entry."""
    found = sorted(os.path.relpath(os.path.join(top, f), prefix)
                   for top, _, names in os.walk(prefix) for f in names)
    wanted = expected_files(app_id)
    if found != wanted:
        raise Failure("installed tree differs:\n missing %r\n extra %r" %
                      (sorted(set(wanted) - set(found)), sorted(set(found) - set(wanted))))
    if not os.access(os.path.join(prefix, "bin/belvarin"), os.X_OK):
        raise Failure("bin/belvarin is not executable")
    for s in ICON_SIZES:
        size = png_size(os.path.join(prefix, "share/icons/hicolor/%dx%d/apps/%s.png" % (s, s, app_id)))
        if size != (s, s):
            raise Failure("the %d px icon is %dx%d" % (s, size[0], size[1]))
    with open(os.path.join(prefix, "share/belvarin/sound.wav"), "rb") as f:
        if f.read(4) != b"RIFF":
            raise Failure("sound.wav is not a WAV file")

    # The interface description is well-formed XML naming the interface of this id.
    import xml.etree.ElementTree as ElementTree
    interface = ElementTree.parse(os.path.join(prefix, "share/dbus-1/interfaces/%s.Alarms.xml" % app_id))
    if [i.get("name") for i in interface.getroot().iter("interface")] != [app_id + ".Alarms"]:
        raise Failure("the D-Bus interface file describes %r" % [i.get("name") for i in interface.getroot()])

    desktop = os.path.join(prefix, "share/applications/%s.desktop" % app_id)
    run(["desktop-file-validate", desktop], "desktop-file-validate")
    run(["appstreamcli", "validate", "--no-net", os.path.join(prefix, "share/metainfo/%s.metainfo.xml" % app_id)],
        "appstreamcli validate")
    parser = configparser.RawConfigParser(interpolation=None)
    parser.optionxform = str
    parser.read(desktop)
    entry = dict(parser["Desktop Entry"])
    for key in ("Name", "Comment", "Icon", "Categories", "Keywords", "StartupWMClass", "Exec"):
        if not entry.get(key):
            raise Failure("the desktop entry has no %s" % key)
    if entry["Icon"] != app_id:
        raise Failure("Icon=%s names no installed icon" % entry["Icon"])
    if entry["Exec"].split()[0] != "belvarin":
        raise Failure("Exec=%s does not run belvarin" % entry["Exec"])

    # The man page: no groff warnings, and it names every option and both kinds of file.
    with gzip.open(os.path.join(prefix, "share/man/man1/belvarin.1.gz"), "rt") as f:
        page = f.read()
    lint = subprocess.run(["groff", "-man", "-ww", "-z", "-Tutf8"], input=page, capture_output=True, text=True)
    if lint.returncode != 0 or lint.stderr.strip():
        raise Failure("groff warns about the man page:\n" + lint.stderr)
    for word in (r"\-tray", r"\-\-help", r"\-\-version", "XDG_DATA_HOME", "alarm.blv", "QT_QPA_PLATFORM",
                 r"\-\-add", r"\-\-message", r"\-\-at", r"\-\-in", r"\-\-daily", r"\-\-weekly", r"\-\-sound",
                 r"\-\-list", r"\-\-json", r"\-\-delete", "Snooze", "EXAMPLES", r"\-\-help\-all", ".SH SEE ALSO",
                 ".SH AUTHORS",
                 "gdbus call", app_id + ".Alarms"):
        if word not in page:
            raise Failure("the man page does not mention %s" % word)
    return entry


def run_installed_case(e2e, exe, app_id):
    """The end-to-end case of the installed program, against exe."""
    r = subprocess.run([sys.executable, e2e, exe, "installed"], env=dict(os.environ, BELVARIN_APP_ID=app_id),
                       capture_output=True, text=True, timeout=240)
    print(r.stdout.strip())
    if r.returncode != 0:
        raise Failure("the installed program's case failed:\n" + r.stdout + r.stderr)


def main():
    build, app_id, e2e = sys.argv[1], sys.argv[2], sys.argv[3]
    prefix = tempfile.mkdtemp(prefix="belvarin-prefix-")
    try:
        run(["cmake", "--install", build, "--prefix", prefix], "cmake --install")
        check_tree(prefix, app_id)
        run_installed_case(e2e, os.path.join(prefix, "bin", "belvarin"), app_id)
    except Failure as e:
        print("FAILED:", e)
        return 1
    finally:
        shutil.rmtree(prefix, ignore_errors=True)
    print("passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
