#!/usr/bin/env python3
"""Every file of the system that the build or the tests use comes from a Debian package that
packages.txt brings: one it names, one of their dependencies (Depends and Pre-Depends, followed all
the way), or one that every Debian system has (priority required or important, essential, and
build-essential). A machine that happens to have a package from before can otherwise pass where a
new one fails.

    check_packages.py BUILD_DIR SOURCE_DIR [--packages FILE]

The files: the headers the compilers read (their dependency files), the CMake files read while
configuring, the programs and the libraries on the build's command and link lines, the shared
libraries the built programs load (ldd), the pkg-config files of the modules CMake asked for, the
programs the tests and scripts start, and the Python modules they import. Each offending file is
named with its package; the exit status is 1 then.
"""
import argparse
import ast
import glob
import json
import os
import re
import shutil
import subprocess
import sys

DPKG = "/var/lib/dpkg"
# Spellings of one file on a merged-/usr system.
MERGED = (("/bin/", "/usr/bin/"), ("/sbin/", "/usr/sbin/"), ("/lib/", "/usr/lib/"), ("/lib64/", "/usr/lib64/"))
# Programs that run the program named after their options.
WRAPPERS = {"setpriv", "env", "prlimit", "sudo", "nice", "timeout", "nohup", "exec", "command", "xvfb-run",
            "dbus-run-session", "unshare", "stdbuf"}
SHELL_WORDS = {
    "if", "then", "else", "elif", "fi", "for", "in", "do", "done", "while", "until", "case", "esac", "function",
    "select", "time", "coproc", "!", "{", "}", "[[", "]]", "[", "alias", "bg", "bind", "break", "builtin", "caller",
    "cd", "compgen", "complete", "continue", "declare", "dirs", "disown", "echo", "enable", "eval", "exit", "export",
    "false", "fc", "fg", "getopts", "hash", "help", "history", "jobs", "kill", "let", "local", "logout", "mapfile",
    "popd", "printf", "pushd", "pwd", "read", "readarray", "readonly", "return", "set", "shift", "shopt", "source",
    ".", "suspend", "test", "trap", "true", "type", "typeset", "ulimit", "umask", "unalias", "unset", "wait", ":",
}
PYTHON_RUNNERS = {"run", "Popen", "call", "check_call", "check_output", "_service", "execvp", "execv", "execlp"}


class Dpkg:
    """The installed packages of the status file, and which package owns which file."""

    def __init__(self, root=DPKG):
        self.root = root
        self.packages = {}  # name -> fields
        self.providers = {}  # virtual name -> packages that provide it
        for block in open(os.path.join(root, "status"), encoding="utf-8", errors="replace").read().split("\n\n"):
            fields, key = {}, None
            for line in block.splitlines():
                if line[:1] in (" ", "\t") and key:
                    fields[key] += " " + line.strip()
                elif ":" in line:
                    key, _, value = line.partition(":")
                    fields[key] = value.strip()
            name = fields.get("Package")
            if not name or not fields.get("Status", "").endswith(" installed"):
                continue
            self.packages[name] = fields
            for virtual in self.alternatives(fields.get("Provides", "")):
                for v in virtual:
                    self.providers.setdefault(v, set()).add(name)

    @staticmethod
    def alternatives(field):
        """'a (>= 1) | b:any, c' as [['a', 'b'], ['c']]."""
        out = []
        for clause in field.split(","):
            names = [re.sub(r"[\s(\[<].*", "", alt.strip()).split(":")[0] for alt in clause.split("|")]
            names = [n for n in names if n]
            if names:
                out.append(names)
        return out

    def satisfying(self, name):
        found = set(self.providers.get(name, ()))
        if name in self.packages:
            found.add(name)
        return found

    def closure(self, roots):
        """The packages and everything they depend on or pre-depend on; any installed alternative counts."""
        seen, todo = set(), list(roots)
        while todo:
            name = todo.pop()
            for p in self.satisfying(name):
                if p in seen:
                    continue
                seen.add(p)
                fields = self.packages[p]
                for clause in self.alternatives(fields.get("Depends", "")) + \
                        self.alternatives(fields.get("Pre-Depends", "")):
                    todo.extend(clause)
        return seen

    def base(self):
        """What every Debian system has, and the toolchain that every build may take for granted."""
        return {n for n, f in self.packages.items()
                if f.get("Priority") in ("required", "important") or f.get("Essential") == "yes"} | \
            {"build-essential"}

    def owners(self, paths):
        """path -> the packages whose file lists hold it, for the paths asked about."""
        wanted = set(paths)
        found = {}
        for listing in glob.glob(os.path.join(self.root, "info", "*.list")):
            package = os.path.basename(listing)[:-len(".list")].split(":")[0]
            with open(listing, encoding="utf-8", errors="surrogateescape") as f:
                for line in f:
                    line = line.rstrip("\n")
                    if line in wanted:
                        found.setdefault(line, set()).add(package)
        return found


def spellings(path):
    """The names one file is known by: itself, each link on the way to it, the file it ends at, each
    also in its other merged-/usr spelling."""
    names, seen = [], set()
    step = os.path.abspath(path)
    for _ in range(40):
        if step in seen:
            break
        seen.add(step)
        names.append(step)
        if not os.path.islink(step):
            break
        step = os.path.normpath(os.path.join(os.path.dirname(step), os.readlink(step)))
    names.append(os.path.realpath(path))
    out = []
    for n in names:
        out.append(n)
        # The folder may be a link of its own (/lib -> usr/lib): the file's name through its real folder.
        out.append(os.path.join(os.path.realpath(os.path.dirname(n)), os.path.basename(n)))
    more = []
    for n in out:
        for short, long in MERGED:
            if n.startswith(short):
                more.append(long + n[len(short):])
            elif n.startswith(long):
                more.append(short + n[len(long):])
    return list(dict.fromkeys(out + more))


# --- what the build used -------------------------------------------------------------------------

def make_words(text):
    """The words of a Makefile-style dependency list, with its escapes undone."""
    text = text.replace("\\\n", " ")
    return [w.replace("\\ ", " ") for w in re.findall(r"(?:\\ |[^\s])+", text)]


def absolute_paths(words):
    for w in words:
        w = w.strip('"\'').rstrip(":")
        for piece in re.split(r"[=,]", w):
            piece = piece.strip('"\'\\')
            if piece.startswith("/") and os.path.isfile(piece):
                yield piece


def library_by_name(name):
    for folder in sorted(glob.glob("/usr/lib/*-linux-gnu*")) + ["/usr/lib"]:
        for suffix in (".so", ".a"):
            candidate = os.path.join(folder, "lib%s%s" % (name, suffix))
            if os.path.exists(candidate):
                return candidate
    return None


def from_build(build, used):
    """Dependency files, CMake's configure inputs, command and link lines, the CTest commands and
    the CMake caches of every build under BUILD_DIR (the fuzz and sanitizer builds are inside it)."""
    for top, dirs, files in os.walk(build):
        for name in files:
            path = os.path.join(top, name)
            if name.endswith(".d") or name in ("compiler_depend.make", "depend.make") or \
                    (name == "deps" and top.endswith("_autogen")):
                what = "read by the compiler"
            elif name == "Makefile.cmake" and os.path.basename(top) == "CMakeFiles":
                what = "read by CMake"
            elif name in ("link.txt", "build.make", "flags.make"):
                what = "on a build command or link line"
            elif name == "CTestTestfile.cmake":
                what = "started by a test"
            elif name == "CMakeCache.txt":
                from_cache(path, used)
                continue
            else:
                continue
            try:
                text = open(path, encoding="utf-8", errors="surrogateescape").read()
            except OSError:
                continue
            words = make_words(text)
            for p in absolute_paths(words):
                used.setdefault(p, what)
            if name == "link.txt":
                for w in words:
                    if w.startswith("-l") and len(w) > 2 and not w.startswith("-l:"):
                        lib = library_by_name(w[2:])
                        if lib:
                            used.setdefault(lib, "linked")


def cache_entries(path):
    entries = {}
    for line in open(path, encoding="utf-8", errors="surrogateescape"):
        m = re.match(r"([^#/][^:=]*):([A-Z]+)=(.*)$", line.rstrip("\n"))
        if m:
            entries[m.group(1)] = (m.group(2), m.group(3))
    return entries


def from_cache(path, used):
    """The programs CMake found (FILEPATH entries), the package folders (*_DIR) with their config
    files, and the pkg-config modules asked for. Libraries found but never linked are left to the
    link lines."""
    entries = cache_entries(path)
    for key, (kind, value) in entries.items():
        # CMake's own probes for the compiler's companions (llvm-ar beside clang where it is there,
        # binutils' otherwise) are its choice among what is installed, not the project's.
        if kind == "FILEPATH" and value.startswith("/") and os.path.isfile(value) and \
                not key.startswith("CMAKE_") and not re.search(r"\.(so(\.[\d.]+)?|a)$", value):
            used.setdefault(value, "found by CMake as %s" % key)
        if key.endswith("_DIR") and kind == "PATH" and value.startswith("/") and os.path.isdir(value):
            name = key[:-len("_DIR")]
            for config in (name + "Config.cmake", name.lower() + "-config.cmake"):
                if os.path.isfile(os.path.join(value, config)):
                    used.setdefault(os.path.join(value, config), "CMake package %s" % name)
    python = entries.get("_Python3_EXECUTABLE", ("", ""))[1]
    if python.startswith("/") and os.path.exists(python):
        used.setdefault(python, "the tests' Python interpreter")
    modules = []
    for key, (kind, value) in entries.items():
        # A module asked for QUIET is a probe (FindX11 looks for Xft's fontconfig): it counts
        # only through the libraries and headers the build then takes from it.
        if key.startswith("__pkg_config_arguments_") and "REQUIRED" in value.split(";"):
            modules += [re.split(r"[<>=!\s]", m)[0] for m in value.split(";")
                        if m and not m.isupper()]
    pkg_config = entries.get("PKG_CONFIG_EXECUTABLE", ("", ""))[1]
    if modules and pkg_config:
        from_pkg_config(pkg_config, modules, used)


def from_pkg_config(pkg_config, modules, used):
    seen, todo = set(), list(modules)
    while todo:
        module = todo.pop()
        if module in seen:
            continue
        seen.add(module)
        r = subprocess.run([pkg_config, "--path", module], capture_output=True, text=True)
        pc = r.stdout.strip()
        if r.returncode != 0 or not pc:
            continue
        used.setdefault(pc, "pkg-config module %s" % module)
        for flag in ("--print-requires", "--print-requires-private"):
            r = subprocess.run([pkg_config, flag, module], capture_output=True, text=True)
            todo += [line.split()[0] for line in r.stdout.splitlines() if line.split()]


def elf_files(build):
    for top, dirs, files in os.walk(build):
        for name in files:
            path = os.path.join(top, name)
            if os.path.islink(path) or not (os.access(path, os.X_OK) or ".so" in name):
                continue
            try:
                with open(path, "rb") as f:
                    if f.read(4) == b"\x7fELF":
                        yield path
            except OSError:
                pass


def from_ldd(build, used):
    files = list(elf_files(build))
    for start in range(0, len(files), 200):
        r = subprocess.run(["ldd"] + files[start:start + 200], capture_output=True, text=True)
        for line in r.stdout.splitlines():
            m = re.search(r"(?:=>\s*)?(/\S+)\s+\(0x", line)
            if m and os.path.exists(m.group(1)):
                used.setdefault(m.group(1), "loaded by a built program")


# --- what the tests and scripts start and import ---------------------------------------------------

def scripts(source):
    """The test and script sources: Python, shell and C++, by name or first line."""
    found = []
    for folder in ("tests", "scripts", ".ci", "bench", "fuzz", "cmake"):
        for top, dirs, files in os.walk(os.path.join(source, folder)):
            dirs[:] = [d for d in dirs if d != "__pycache__"]
            for name in files:
                path = os.path.join(top, name)
                if name.endswith(".py"):
                    found.append(("python", path))
                elif name.endswith((".cpp", ".h")):
                    found.append(("c++", path))
                elif "." not in name:
                    try:
                        first = open(path, encoding="utf-8", errors="replace").readline()
                    except OSError:
                        continue
                    if first.startswith("#!") and "python" in first:
                        found.append(("python", path))
                    elif first.startswith("#!") and re.search(r"\b(ba)?sh\b", first):
                        found.append(("shell", path))
    return found


def program_after_wrappers(words):
    """The program a command line runs: the first word, or the one after setpriv, env and the like."""
    for i, w in enumerate(words):
        if w is None:
            return None
        if w.startswith("-") or re.match(r"^[A-Za-z_][A-Za-z0-9_]*=", w):
            continue
        if os.path.basename(w) in WRAPPERS and i + 1 < len(words):
            rest = program_after_wrappers(words[i + 1:])
            return [w] + (rest or [])
        return [w]
    return None


def python_programs_and_modules(path):
    tree = ast.parse(open(path, encoding="utf-8").read(), path)
    programs, probed, modules = set(), set(), set()
    for node in ast.walk(tree):
        if isinstance(node, ast.Import):
            modules.update(a.name for a in node.names)
        elif isinstance(node, ast.ImportFrom) and node.level == 0 and node.module:
            modules.add(node.module)
        elif isinstance(node, ast.Call) and node.args:
            func = node.func.attr if isinstance(node.func, ast.Attribute) else getattr(node.func, "id", "")
            first = node.args[0]
            while isinstance(first, ast.BinOp):
                first = first.left
            if func == "which" and isinstance(first, ast.Constant) and isinstance(first.value, str):
                probed.add(first.value)
            elif func in PYTHON_RUNNERS and isinstance(first, ast.List) and first.elts:
                words = [e.value if isinstance(e, ast.Constant) and isinstance(e.value, str) else None
                         for e in first.elts]
                programs.update(program_after_wrappers(words) or ())
    return programs, probed, modules


def strip_shell_quotes(line):
    """The line with quoted text blanked, keeping the command substitutions inside double quotes."""
    out, i, quote, depth = [], 0, None, 0
    while i < len(line):
        c = line[i]
        if quote == "'":
            if c == "'":
                quote = None
                out.append("''")
            i += 1
            continue
        if c == "\\":
            i += 2
            continue
        if quote == '"' and depth == 0:
            if line.startswith("$(", i):
                depth = 1
                out.append(" $( ")
                i += 2
                continue
            if c == '"':
                quote = None
                out.append('""')
            i += 1
            continue
        if quote == '"' and depth:
            if c == "(":
                depth += 1
            elif c == ")":
                depth -= 1
                if depth == 0:
                    out.append(" ) ")
                    i += 1
                    continue
            elif c == '"':  # a quoted word inside the substitution
                j = line.find('"', i + 1)
                out.append('""')
                i = len(line) if j < 0 else j + 1
                continue
            out.append(c)
            i += 1
            continue
        if c in "'\"":
            quote = c
        elif c == "#" and (not out or out[-1][-1:] in (" ", "\t", ";")):
            break
        else:
            out.append(c)
        i += 1
    return "".join(out)


def shell_programs(path):
    text = open(path, encoding="utf-8").read()
    functions = set(re.findall(r"^\s*(?:function\s+)?([A-Za-z_][\w-]*)\s*\(\)", text, re.M))
    programs, probed = set(), set()
    for line in text.replace("\\\n", " ").splitlines():
        line = re.sub(r"\$\(\(.*?\)\)", " ", strip_shell_quotes(line))  # arithmetic, no command
        line = re.sub(r"\d*[<>]&-?\d*", " ", line)  # 2>&1, >&2: no file follows
        line = re.sub(r"\d*(?:>>|&>|>|<(?!\())", " > ", line)  # a file follows
        line = re.sub(r"(\$\(|<\(|&&|\|\||[;|&(){}!])", r" \1 ", line)
        words = line.split()
        starts = True
        pending = []
        skip = False
        for i, w in enumerate(words):
            if skip or w == ">":
                skip = w == ">"
                continue
            if w in ("$(", "<(", "&&", "||", ";", "|", "&", "(", "{", "!", "then", "do", "else", "elif",
                     "if", "while", "until", "time"):
                starts = True
                continue
            if not starts:
                if w in (")", "}"):
                    starts = False
                continue
            if re.match(r"^[A-Za-z_][A-Za-z0-9_]*=", w) or w.startswith("-"):
                continue  # an assignment before the command, or a wrapper's option
            if w in ('""', "''") or w.startswith("$"):
                continue  # a command kept in a variable (the sudo prefix): the next word runs
            if w in ("command",) and i + 2 < len(words) and words[i + 1] == "-v":
                probed.add(words[i + 2])
                starts = False
                continue
            if w in WRAPPERS:
                if w not in SHELL_WORDS and w not in ("exec", "command"):
                    programs.add(w)
                continue
            if w in ("for", "case", "select", "function"):
                starts = False
                continue
            if w not in SHELL_WORDS and w not in functions and re.match(r"^[\w./+-]+$", w):
                pending.append(w)
            starts = False
        programs.update(pending)
    return programs, probed


def cpp_programs(path):
    text = open(path, encoding="utf-8", errors="replace").read()
    found = set(re.findall(r"\.start\(\s*(?:QStringLiteral\()?\"([\w.+-]+)\"", text))
    found |= set(re.findall(r"\{\s*\"([A-Za-z_][\w.+-]*)\"\s*,\s*\"-", text))
    found |= set(re.findall(r"\bexec[lv]p\(\s*\"([\w.+-]+)\"", text))
    # A command line run through the shell (popen, system, or kept in a variable named so): its
    # first word.
    found |= set(re.findall(r"\b(?:popen|system)\(\s*\"([\w.+-]+)[\s\"]", text))
    found |= set(re.findall(r"\b(?:command|cmd)\w*\s*=\s*\"([\w.+-]+)[\s\"]", text))
    return found


def local_modules(source):
    names = set()
    for top, dirs, files in os.walk(source):
        dirs[:] = [d for d in dirs if not d.startswith(".") and d != "__pycache__"]
        names.update(f[:-3] for f in files if f.endswith(".py"))
        if "__init__.py" in files:
            names.add(os.path.basename(top))
    return names


def module_files(python, modules):
    """module -> the file it is loaded from, as the tests' interpreter finds it (None: not found)."""
    code = ("import importlib.util, json, sys\n"
            "out = {}\n"
            "for m in sys.argv[1:]:\n"
            "    try:\n"
            "        found = importlib.util.find_spec(m)\n"
            "    except Exception:\n"
            "        found = None\n"
            "    origin = found.origin if found else None\n"
            "    out[m] = sys.executable if origin in ('built-in', 'frozen') else origin\n"
            "print(json.dumps(out))\n")
    r = subprocess.run([python, "-c", code] + sorted(modules), capture_output=True, text=True, check=True)
    return json.loads(r.stdout)


def from_sources(source, build, python, used, problems):
    programs, probed, modules = {}, set(), {}
    # The build's own programs (belvarin), never the copy an installed package may have put on PATH.
    made = {os.path.basename(p) for p in elf_files(build)}
    for kind, path in scripts(source):
        rel = os.path.relpath(path, source)
        if kind == "python":
            p, q, m = python_programs_and_modules(path)
            for name in m:
                modules.setdefault(name, rel)
        elif kind == "shell":
            p, q = shell_programs(path)
        else:
            p, q = cpp_programs(path), set()
        probed |= q
        for name in p:
            programs.setdefault(name, rel)
    local = local_modules(source)
    for name, rel in sorted(programs.items()):
        if name in probed or name in made or "/" in name:
            continue  # looked for before use, made by the build, or a path of the tree or the build
        # A name that no program on PATH has is one the build makes (belvarin) or an argument
        # list that only looks like a command line.
        found = shutil.which(name)
        if found:
            used.setdefault(found, "started by %s" % rel)
    wanted = {m: rel for m, rel in modules.items() if m.split(".")[0] not in local}
    for name, origin in sorted(module_files(python, wanted).items()):
        if origin is None:
            problems.append("python3 module %s (imported by %s): not found" % (name, wanted[name]))
        elif os.path.isfile(origin) and not origin.startswith(source + os.sep):
            used.setdefault(origin, "python3 module %s" % name)
    return len(programs), len(wanted)


def read_package_list(path):
    names = []
    for line in open(path, encoding="utf-8"):
        line = line.split("#")[0].strip()
        if line:
            names.append(line.split()[0])
    return names


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("source")
    parser.add_argument("--packages")
    parser.add_argument("--verbose", action="store_true", help="name every file used and its package")
    args = parser.parse_args()
    build, source = os.path.realpath(args.build), os.path.realpath(args.source)
    listed = read_package_list(args.packages or os.path.join(source, "packages.txt"))

    dpkg = Dpkg()
    problems = ["%s: in packages.txt but not installed" % p for p in listed if not dpkg.satisfying(p)]
    allowed = dpkg.closure(listed) | dpkg.closure(dpkg.base())

    used = {}
    from_build(build, used)
    from_ldd(build, used)
    python = cache_entries(os.path.join(build, "CMakeCache.txt")).get("_Python3_EXECUTABLE", ("", sys.executable))[1]
    programs, modules = from_sources(source, build, python, used, problems)
    # The tree's own files and what the build made are not the system's.
    system = {p: why for p, why in used.items()
              if not os.path.realpath(p).startswith((source + os.sep, build + os.sep))}

    names = {p: spellings(p) for p in system}
    owners = dpkg.owners(n for ns in names.values() for n in ns)
    packages = set()
    for path, why in sorted(system.items()):
        mine = set().union(*(owners.get(n, set()) for n in names[path]))
        if not mine:
            problems.append("%s: from no Debian package (%s)" % (path, why))
        for package in sorted(mine - allowed):
            problems.append("%s: from package %s, which packages.txt does not bring (%s)" % (path, package, why))
        packages |= mine
        if args.verbose:
            print("used: %s (%s): %s" % (path, why, " ".join(sorted(mine))))
    for line in problems:
        print(line)
    if problems:
        return 1
    print("%d files of the system used (%d programs started, %d python3 modules imported) come from %d packages, "
          "all brought by packages.txt" % (len(system), programs, modules, len(packages)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
