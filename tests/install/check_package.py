#!/usr/bin/env python3
"""The Debian package round trip: cpack builds belvarin_<version>_<arch>.deb, lintian finds no error,
apt installs it, the installed /usr/bin/belvarin passes the end-to-end case of an installed
program, and the package is purged again, leaving the machine as it was.

    check_package.py BUILD_DIR APP_ID E2E_SCRIPT
"""
import glob
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_install import Failure, run, run_installed_case  # noqa: E402

APT = ["apt-get", "-y", "-q", "-o", "DPkg::Lock::Timeout=120", "-o", "Dpkg::Use-Pty=0"]


def installed():
    r = subprocess.run(["dpkg-query", "-W", "-f=${Status}", "belvarin"], capture_output=True, text=True)
    return "install ok installed" in r.stdout


def build_package(build, out):
    run(["cpack", "--config", os.path.join(build, "CPackConfig.cmake"), "-G", "DEB", "-B", out], "cpack")
    debs = glob.glob(os.path.join(out, "belvarin_*_*.deb"))
    if len(debs) != 1:
        raise Failure("cpack made %r" % debs)
    deb = debs[0]
    version = run(["dpkg-deb", "-f", deb, "Version"], "dpkg-deb")
    arch = run(["dpkg", "--print-architecture"], "dpkg")
    if os.path.basename(deb) != "belvarin_%s_%s.deb" % (version, arch):
        raise Failure("the package is named %s" % os.path.basename(deb))
    depends = run(["dpkg-deb", "-f", deb, "Depends"], "dpkg-deb")
    if "libqt6core6" not in depends or "libc6" not in depends:
        raise Failure("the dependencies were not worked out from the binary: %s" % depends)
    # Without the Wayland platform plugin a native Wayland start aborts.
    recommends = run(["dpkg-deb", "-f", deb, "Recommends"], "dpkg-deb")
    for wanted in ("qt6-wayland", "qt6-speech-speechd-plugin", "speech-dispatcher-espeak-ng"):
        if wanted not in recommends:
            raise Failure("the package does not recommend %s: %r" % (wanted, recommends))
    contents = run(["dpkg-deb", "--contents", deb], "dpkg-deb")
    for path in ("./usr/bin/belvarin", "./usr/share/doc/belvarin/copyright", "./usr/share/belvarin/sound.wav"):
        if path not in contents:
            raise Failure("the package lacks %s" % path)
    lint = subprocess.run(["lintian", "--no-tag-display-limit", deb], capture_output=True, text=True, timeout=300)
    errors = [line for line in lint.stdout.splitlines() if line.startswith("E:")]
    print("lintian:", lint.stdout.strip() or "no tags")
    if errors or lint.returncode not in (0, 1):
        raise Failure("lintian reports errors:\n" + lint.stdout + lint.stderr)
    return deb


def main():
    build, app_id, e2e = sys.argv[1], sys.argv[2], sys.argv[3]
    if os.getuid() != 0:
        print("installing a package needs root")
        return 77
    if installed():
        print("FAILED: a belvarin package is installed already; this test would replace it. Remove it first.")
        return 1
    out = tempfile.mkdtemp(prefix="belvarin-deb-")
    try:
        deb = build_package(build, out)
        try:
            run(APT + ["install", "--no-install-recommends", os.path.abspath(deb)], "apt-get install")
            if not installed():
                raise Failure("apt did not install the package")
            run_installed_case(e2e, "/usr/bin/belvarin", app_id)
        finally:
            if installed():
                run(APT + ["purge", "belvarin"], "apt-get purge")
        if installed() or os.path.exists("/usr/bin/belvarin") or os.path.exists("/usr/share/belvarin"):
            raise Failure("the package left files behind")
    except Failure as e:
        print("FAILED:", e)
        return 1
    finally:
        shutil.rmtree(out, ignore_errors=True)
    print("passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
