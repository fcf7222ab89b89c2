#!/usr/bin/env python3
"""End-to-end runner: runs kron as a user would, from tables of cases.

A case file is a Python module with a list CASES of dicts:

  name     unique name of the case (required)
  args     list of arguments (str or bytes)
  ed       'en', 'de' or None (both editions; the default)
  env      extra environment variables ({name: value}; value None removes)
  files    {path: content} created before the run; a path beginning with
           '~/' lies in the scratch HOME, any other in the scratch working
           directory; content is str (written as latin-1 bytes) or bytes
  dirs     list of directories to create (same path rules)
  stdin    bytes or str fed to standard input (default: empty)
  stdout   expected standard output (str/bytes), or None to skip the check
  stderr   expected standard error, or None to skip (default b'')
  status   expected exit status (default 0)
  binary   'faulty' to run the build with the allocation fault switch
  check    optional callable(out, err, status, scratch) -> message or None
  timeout  seconds (default 10)

Texts are compared as bytes; str values are encoded as latin-1, so CP850
bytes can be written as '\\x84' and ESC as '\\x1b'. Every run gets a clean
environment: no inherited KRON, TZ=UTC, a scratch HOME and working directory,
PATH=/usr/bin:/bin, output to pipes. The placeholder {HOME} in args, env
values and expected texts stands for the scratch HOME, {CWD} for the
scratch working directory.

Usage: run.py --kron PATH [--faulty PATH] --edition en|de CASEFILE...
"""

import argparse
import difflib
import os
import runpy
import subprocess
import sys
import tempfile


def as_bytes(value):
    if value is None:
        return None
    if isinstance(value, bytes):
        return value
    return value.encode("latin-1")


def readable(data):
    """One line per output line, with control and high bytes escaped."""
    lines = []
    for raw in data.split(b"\n"):
        text = []
        for b in raw:
            if b == 0x1B:
                text.append("\\e")
            elif b == 0x5C:
                text.append("\\\\")
            elif b < 0x20 or b >= 0x7F:
                text.append("\\x%02x" % b)
            else:
                text.append(chr(b))
        lines.append("".join(text))
    return lines


def diff(expected, actual):
    return "\n".join(
        difflib.unified_diff(readable(expected), readable(actual),
                             "expected", "actual", lineterm=""))


def substitute(value, home, cwd):
    if isinstance(value, bytes):
        return value.replace(b"{HOME}", home.encode()).replace(b"{CWD}", cwd.encode())
    if isinstance(value, str):
        return value.replace("{HOME}", home).replace("{CWD}", cwd)
    return value


def place(path, home, cwd):
    if path.startswith("~/"):
        return os.path.join(home, path[2:])
    if os.path.isabs(path):
        return path
    return os.path.join(cwd, path)


# Sanitizer settings reach the program; leak checking is off end to end,
# since kron ends through exit() from deep frames by design.
SANITIZER_ENV = {}
if os.environ.get("KRON_E2E_ASAN_OPTIONS"):
    SANITIZER_ENV["ASAN_OPTIONS"] = os.environ["KRON_E2E_ASAN_OPTIONS"]
if os.environ.get("UBSAN_OPTIONS"):
    SANITIZER_ENV["UBSAN_OPTIONS"] = os.environ["UBSAN_OPTIONS"]


def run_case(case, programs, edition):
    with tempfile.TemporaryDirectory(prefix="kron-e2e-") as scratch:
        home = os.path.join(scratch, "home")
        cwd = os.path.join(scratch, "work")
        os.makedirs(home)
        os.makedirs(cwd)
        for d in case.get("dirs", []):
            os.makedirs(place(substitute(d, home, cwd), home, cwd), exist_ok=True)
        for path, content in case.get("files", {}).items():
            full = place(substitute(path, home, cwd), home, cwd)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "wb") as f:
                f.write(as_bytes(substitute(content, home, cwd)))
        env = {"PATH": "/usr/bin:/bin", "HOME": home, "TZ": "UTC"}
        env.update(SANITIZER_ENV)
        for key, value in case.get("env", {}).items():
            if value is None:
                env.pop(key, None)
            else:
                env[key] = substitute(value, home, cwd)
        prog = programs[case.get("binary", "plain")]
        args = [as_bytes(substitute(a, home, cwd)) for a in case.get("args", [])]
        try:
            proc = subprocess.run([prog] + args, cwd=cwd, env=env,
                                  input=as_bytes(case.get("stdin", b"")),
                                  capture_output=True,
                                  timeout=case.get("timeout", 10))
        except subprocess.TimeoutExpired:
            return ["timed out"]
        problems = []
        want_status = case.get("status", 0)
        if proc.returncode != want_status:
            problems.append("exit status %d, expected %d" % (proc.returncode, want_status))
        for stream, actual in (("stdout", proc.stdout), ("stderr", proc.stderr)):
            default = b"" if stream == "stderr" else None
            expected = as_bytes(substitute(case.get(stream, default), home, cwd))
            if expected is not None and expected != actual:
                problems.append("%s differs:\n%s" % (stream, diff(expected, actual)))
        check = case.get("check")
        if check is not None:
            message = check(proc.stdout, proc.stderr, proc.returncode, scratch)
            if message:
                problems.append(message)
        if problems and not any(p.startswith("stderr") for p in problems) and proc.stderr:
            problems.append("stderr was:\n" + "\n".join(readable(proc.stderr)))
        return problems


def load_cases(path):
    sys.path.insert(0, os.path.dirname(os.path.abspath(path)))
    name = os.path.splitext(os.path.basename(path))[0]
    return runpy.run_path(path, run_name=name)["CASES"]


def main(prepare=None):
    """Runs the case files of the command line. `prepare`, when given, maps
    each case to the case to run, or to None to leave it out."""
    parser = argparse.ArgumentParser()
    parser.add_argument("--kron", required=True)
    parser.add_argument("--faulty")
    parser.add_argument("--edition", choices=("en", "de"), required=True)
    parser.add_argument("--only", help="run only cases whose name contains this")
    parser.add_argument("files", nargs="+")
    opts = parser.parse_args()
    programs = {"plain": opts.kron, "faulty": opts.faulty or opts.kron}
    passed = failed = 0
    for path in opts.files:
        names = set()
        for case in load_cases(path):
            name = case["name"]
            if name in names:
                print("duplicate case name: %s" % name)
                failed += 1
                continue
            names.add(name)
            if case.get("ed") not in (None, opts.edition):
                continue
            if opts.only and opts.only not in name:
                continue
            if prepare is not None:
                case = prepare(case)
                if case is None:
                    continue
            problems = run_case(case, programs, opts.edition)
            if problems:
                failed += 1
                print("FAIL %s [%s]" % (name, opts.edition))
                for p in problems:
                    print("  " + p.replace("\n", "\n  "))
            else:
                passed += 1
    print("%d passed, %d failed" % (passed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
