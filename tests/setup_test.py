#!/usr/bin/env python3
"""The README's set-up on a fresh Debian: its package list against the tools
the build and the tests use, and the first command's promise that the
program builds without the test dependencies.

The tools: every program the test scripts start (found in their sources),
every CMake package the build looks for, and the files the tests read are
in the tables below, each with the Debian package that holds it and the
package of the README's list that brings it (none for the packages every
Debian system has: Essential or of priority required). The README's list
must be exactly the packages the tables name; where dpkg knows a tool's
file, it must belong to the package the table says.
"""

import argparse
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile

from share_test import check, report


# program: (package holding it, README package bringing it or None)
PROGRAMS = {
    "g++": ("g++", "g++"),
    "make": ("make", "make"),
    "cmake": ("cmake", "cmake"),
    "python3": ("python3-minimal", "python3"),
    "tmux": ("tmux", "tmux"),
    "groff": ("groff-base", "groff-base"),
    "man": ("man-db", "man-db"),
    "git": ("git", "git"),
    "chromium": ("chromium", "chromium"),
    "readelf": ("binutils", "g++"),
    "nm": ("binutils", "g++"),
    "bash": ("bash", None),
    "/bin/sh": ("dash", None),
    "env": ("coreutils", None),
    "prlimit": ("util-linux", None),
    "setpriv": ("util-linux", None),
    "taskset": ("util-linux", None),
    "yes": ("coreutils", None),
    "awk": ("mawk", None),
    "grep": ("grep", None),
}
# Programs that only bench/compare.py and the fuzz run use; they install or
# skip themselves.
OPTIONAL_PROGRAMS = {"clang++", "apt-get", "hyperfine", "valgrind",
                     "/usr/bin/time", "remind", "cal", "ncal", "wc",
                     "strace"}
# CMake package: (a file of it, package holding it, README package)
CMAKE_PACKAGES = {
    "Curses": ("/usr/include/curses.h", "libncurses-dev", "libncurses-dev"),
    "GTest": ("/usr/include/gtest/gtest.h", "libgtest-dev", "libgtest-dev"),
    "benchmark": ("/usr/include/benchmark/benchmark.h", "libbenchmark-dev",
                  "libbenchmark-dev"),
    "Python3": (None, "python3", "python3"),
    "nlohmann_json": ("/usr/include/nlohmann/json.hpp", "nlohmann-json3-dev",
                      "nlohmann-json3-dev"),
    "PkgConfig": ("/usr/bin/pkg-config", "pkgconf", "pkgconf"),
    "Threads": ("/usr/include/pthread.h", "libc6-dev", "g++"),
}
# file: (package holding it, README package)
FILES = {
    "/usr/share/bash-completion/bash_completion":
        ("bash-completion", "bash-completion"),
    "/usr/lib/python3/dist-packages/icalendar/__init__.py":
        ("python3-icalendar", "python3-icalendar"),
    "/usr/include/libical/ical.h": ("libical-dev", "libical-dev"),
    "/usr/lib/python3/dist-packages/html5lib/__init__.py":
        ("python3-html5lib", "python3-html5lib"),
}


def readme_packages(source):
    with open(os.path.join(source, "README.md")) as f:
        lines = [l for l in f if l.strip().startswith("apt-get install")]
    check(len(lines) == 1, "the README has %d apt-get install lines" % len(lines))
    return set(lines[0].split()[2:]) if lines else set()


def used_programs(source):
    """Programs started by the test scripts, CI and the build files."""
    found = set()
    patterns = [r'subprocess\.\w+\(\s*\[\s*"([^"]+)"', r'which\("([^"]+)"\)',
                r'command -v ([\w+.-]+)']
    files = (glob.glob(os.path.join(source, "tests", "**", "*.py"), recursive=True)
             + glob.glob(os.path.join(source, "tests", "**", "*.sh"), recursive=True)
             + glob.glob(os.path.join(source, "bench", "*.py"))
             + [os.path.join(source, ".ci", "run")])
    for path in files:
        with open(path, encoding="utf-8", errors="replace") as f:
            text = f.read()
        for pattern in patterns:
            found.update(re.findall(pattern, text))
        if path.endswith(".sh") or path.endswith("run"):
            # Shell scripts: the first word of each pipeline stage.
            for m in re.finditer(r'(?:^|\$\(|\|)\s*([a-z][\w+.-]*)\s', text,
                                 re.MULTILINE):
                found.add(m.group(1))
    return found


SHELL_WORDS = {"set", "cd", "for", "do", "done", "if", "then", "else", "fi",
               "exit", "echo", "printf", "local", "export", "shift", "trap",
               "return", "wait", "while", "case", "esac", "read", "command",
               "true", "false", "kill", "mkdir", "sort", "cat", "rm", "mv",
               "cp", "tail", "head", "ls", "basename", "dirname", "sleep",
               "timeout", "seq", "wc", "tr", "cut", "find", "xargs", "test",
               "in", "run_target", "pids", "sed", "realpath", "nproc",
               "dpkg-query", "tee", "mktemp", "date", "uname", "touch"}


def used_cmake_packages(source):
    found = set()
    for path in glob.glob(os.path.join(source, "**", "CMakeLists.txt"), recursive=True):
        if "/build" in os.path.relpath(path, source).replace(os.sep, "/")[:7]:
            continue
        with open(path) as f:
            found.update(re.findall(r"find_package\((\w+)", f.read()))
    return found


def owner(path):
    """The Debian package holding path, or None when dpkg does not know it."""
    if shutil.which("dpkg-query") is None or path is None:
        return None
    for candidate in (path, path.replace("/usr/bin/", "/bin/")):
        res = subprocess.run(["dpkg-query", "-S", candidate], capture_output=True,
                             text=True)
        owners = [line.split(":")[0] for line in res.stdout.splitlines()
                  if not line.startswith("diversion ")]
        if res.returncode == 0 and owners:
            return owners[0].strip()
    return None


def everywhere(package):
    """Whether package is on every Debian system (Essential or required)."""
    res = subprocess.run(["dpkg-query", "-W", "-f", "${Essential} ${Priority}",
                          package], capture_output=True, text=True)
    return res.returncode != 0 or res.stdout.split()[:1] == ["yes"] or \
        res.stdout.endswith("required")


def tools(source):
    listed = readme_packages(source)
    named = set()
    for program in sorted(used_programs(source)):
        if program in PROGRAMS or program in OPTIONAL_PROGRAMS:
            continue
        check(program in SHELL_WORDS,
              "a test runs %r, which the tool table lacks" % program)
    for program, (package, brought) in PROGRAMS.items():
        path = shutil.which(program)
        held = owner(os.path.realpath(path) if program == "python3" else path) \
            if path else None
        if held and program != "python3":
            check(held == package, "%s belongs to %s, the table says %s"
                  % (program, held, package))
        if brought is None:
            if shutil.which("dpkg-query"):
                check(everywhere(package), "%s (%s) is not on every Debian "
                      "system: name it in the README" % (package, program))
        else:
            named.add(brought)
    for name in sorted(used_cmake_packages(source)):
        check(name in CMAKE_PACKAGES, "the build looks for %s, which the "
              "tool table lacks" % name)
    for name, (path, package, brought) in CMAKE_PACKAGES.items():
        held = owner(path) if path and os.path.exists(path) else None
        if held:
            check(held == package, "%s belongs to %s, the table says %s"
                  % (path, held, package))
        named.add(brought)
    for path, (package, brought) in FILES.items():
        held = owner(path) if os.path.exists(path) else None
        if held:
            check(held == package, "%s belongs to %s, the table says %s"
                  % (path, held, package))
        named.add(brought)
    check(listed - named == set(), "the README names packages no tool needs: %s"
          % sorted(listed - named))
    check(named - listed == set(), "the README's list lacks %s"
          % sorted(named - listed))


def configure(source, *options):
    with tempfile.TemporaryDirectory(prefix="kron-configure-") as build:
        res = subprocess.run(["cmake", "-S", source, "-B", build] + list(options),
                             capture_output=True, text=True)
        has_tests = os.path.exists(os.path.join(build, "CTestTestfile.cmake"))
        return res.returncode, res.stdout + res.stderr, has_tests


def build_without_tests(source):
    """The first README command configures without GoogleTest; the test
    presets' KRON_TESTS=ON stops with a clear message instead."""
    no_gtest = "-DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON"
    status, out, has_tests = configure(source, no_gtest, "-DKRON_BENCH=OFF")
    check(status == 0, "configuring without GoogleTest failed:\n" + out)
    check(not has_tests, "tests configured without GoogleTest")
    check("Tests left out" in out, "no word that the tests are left out:\n" + out)
    status, out, _ = configure(source, no_gtest, "-DKRON_BENCH=OFF", "-DKRON_TESTS=ON")
    check(status != 0, "KRON_TESTS=ON configured without GoogleTest")
    check("libgtest-dev" in out, "the KRON_TESTS=ON error names no package:\n" + out)
    status, out, has_tests = configure(source, "-DKRON_BENCH=OFF")
    check(status == 0 and has_tests, "tests not configured with GoogleTest:\n" + out)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--source", required=True)
    opts = parser.parse_args()
    tools(opts.source)
    build_without_tests(opts.source)
    return report()


if __name__ == "__main__":
    sys.exit(main())
