#!/usr/bin/env python3
"""scripts/setup run by a user who is neither root nor allowed sudo: it names what is missing and the
command that installs it, and exits non-zero (it used to print only "sudo: command not found").

    check_setup.py SOURCE_DIR
"""
import os
import shutil
import subprocess
import sys
import tempfile

MISSING = "belvarin-no-such-package"


def main():
    source = sys.argv[1]
    if os.getuid() != 0:
        print("needs root to run the script as another, unprivileged user")
        return 77
    top = tempfile.mkdtemp(prefix="belvarin-setup-")
    try:
        os.chmod(top, 0o755)
        os.makedirs(os.path.join(top, "scripts"))
        shutil.copy2(os.path.join(source, "scripts", "setup"), os.path.join(top, "scripts", "setup"))
        with open(os.path.join(top, "packages.txt"), "w") as f:
            f.write("# one installed, one missing\nbash\n%s\n" % MISSING)
        r = subprocess.run(["setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups", "--reset-env",
                            "bash", os.path.join(top, "scripts", "setup")],
                           stdin=subprocess.DEVNULL, capture_output=True, text=True, timeout=60)
    finally:
        shutil.rmtree(top, ignore_errors=True)
    print(r.stderr)
    problems = []
    if r.returncode == 0:
        problems.append("exited 0")
    if "apt-get install -y %s" % MISSING not in r.stderr:
        problems.append("does not give the command that installs the missing package")
    if "bash" in r.stderr.split("Missing Debian packages:")[-1].split("\n")[0]:
        problems.append("lists an installed package as missing")
    if "command not found" in r.stderr:
        problems.append("still fails on a missing command")
    if problems:
        print("FAILED:", "; ".join(problems))
        return 1
    print("passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
