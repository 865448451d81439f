#!/usr/bin/env python3
"""Runs a command with a display of its own: a private Xvfb, gone when the command ends.

    with_display.py COMMAND [ARGUMENT ...]    exit status: the command's

For widget tests under a platform theme that needs a display to load (the GTK theme), while the
widgets themselves stay offscreen.
"""
import os
import subprocess
import sys


def main():
    read_end, write_end = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten",
                               "tcp"], pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    try:
        with os.fdopen(read_end) as reader:
            number = reader.readline().strip()
        if not number:
            print("with_display.py: Xvfb did not start", file=sys.stderr)
            return 1
        env = dict(os.environ, DISPLAY=":" + number)
        return subprocess.run(sys.argv[1:], env=env, timeout=600).returncode
    finally:
        server.terminate()
        server.wait(timeout=10)


if __name__ == "__main__":
    sys.exit(main())
