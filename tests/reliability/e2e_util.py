"""Helpers of the reliability case tables (tests/e2e/cases_hostile.py and
its siblings): they run the programs again themselves, with redirections,
limits and loops that one table row cannot express.

The programs are those given to tests/e2e/run.py (--kron, --faulty,
--edition), read from its command line.
"""

import locale
import os
import re
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "e2e"))
from run import SANITIZER_ENV, substitute  # noqa: E402


def _option(name, default=None):
    argv = sys.argv
    for i, arg in enumerate(argv):
        if arg == name and i + 1 < len(argv):
            return argv[i + 1]
        if arg.startswith(name + "="):
            return arg[len(name) + 1:]
    return default


def kron():
    return os.path.abspath(_option("--kron", "kron"))


def faulty():
    f = _option("--faulty")
    return os.path.abspath(f) if f else kron()


def edition():
    return _option("--edition", "en")


def under_sanitizer():
    return bool(os.environ.get("KRON_E2E_ASAN_OPTIONS"))


def clean_env(home, extra=None):
    env = {"PATH": "/usr/bin:/bin", "HOME": home, "TZ": "UTC"}
    env.update(SANITIZER_ENV)
    for key, value in (extra or {}).items():
        if value is None:
            env.pop(key, None)
        else:
            env[key] = value
    return env


def scratch_dirs(scratch):
    """The runner's scratch HOME and working directory."""
    return os.path.join(scratch, "home"), os.path.join(scratch, "work")


# --- the console's encoding ----------------------------------------------------

def cp850_as_utf8(data):
    """What kron writes in UTF-8 mode for bytes it writes as `data` under the
    C locale, when all of them are its own texts: code page 850 read as the
    characters it shows, bytes 0x10/0x11 as the triangles they show there."""
    text = data.decode("cp850").replace("\x10", "\u25ba").replace("\x11", "\u25c4")
    return text.encode("utf-8")


def locale_available(name):
    """True when the C library has locale `name`."""
    saved = locale.setlocale(locale.LC_CTYPE)
    try:
        locale.setlocale(locale.LC_CTYPE, name)
        return True
    except locale.Error:
        return False
    finally:
        locale.setlocale(locale.LC_CTYPE, saved)


# Statuses a run may end with: success, nothing found, the fatal errors,
# a usage error, and a write error on standard output.
WRITE_STATUS = 2
ALLOWED_STATUSES = {0, 1, WRITE_STATUS} | set(range(109, 127))

SANITIZER_MARK = re.compile(rb"(AddressSanitizer|UndefinedBehaviorSanitizer|"
                            rb"LeakSanitizer|runtime error:)")


def sane_end(out, err, status, scratch=None):
    """No signal, no sanitizer report, a status kron may end with."""
    if status < 0:
        return "killed by signal %d" % -status
    if status not in ALLOWED_STATUSES:
        return "exit status %d is none of kron's" % status
    if SANITIZER_MARK.search(err):
        return "sanitizer report:\n" + err.decode("latin-1")[:2000]
    return None


MEMORY_EN = (rb"\n[a-z_.]+: Abort, `(kron|kron_fil|kron_hdy|kron_rcc|kron_rcu|"
             rb"kron_tty|kron_utl)' line (\d+): virtual memory exhausted "
             rb"\(([A-Za-z_][A-Za-z_0-9 ]*)=(-?\d+)\)\n")
MEMORY_DE = (rb"\n[a-z_.]+: Abbruch, `(kron|kron_fil|kron_hdy|kron_rcc|kron_rcu|"
             rb"kron_tty|kron_utl)' Zeile (\d+): Virtueller Speicher "
             rb"ersch\x94pft \(([A-Za-z_][A-Za-z_0-9 ]*)=(-?\d+)\)\n")


def memory_message():
    return re.compile(MEMORY_DE if edition() == "de" else MEMORY_EN)


def run(prog, args, scratch, env=None, stdin=b"", timeout=20, **popen):
    home, cwd = scratch_dirs(scratch)
    args = [substitute(a, home, cwd) for a in args]
    env = {k: substitute(v, home, cwd) for k, v in (env or {}).items()}
    return subprocess.run([prog] + args, cwd=cwd,
                          env=clean_env(home, env), input=stdin,
                          capture_output="stdout" not in popen, timeout=timeout,
                          **popen)


def with_dirs(body):
    """Runs body(scratch) in a fresh scratch tree laid out like the runner's."""
    with tempfile.TemporaryDirectory(prefix="kron-rel-") as scratch:
        home, cwd = scratch_dirs(scratch)
        os.makedirs(home)
        os.makedirs(cwd)
        return body(scratch)


def mail_double(script_body='cat > /dev/null\n'):
    """A directory (removed at exit) holding an executable `mail` test double
    that runs `script_body` under /bin/sh; put it first on PATH."""
    import atexit
    import shutil
    directory = tempfile.mkdtemp(prefix="kron-rel-mail-")
    atexit.register(shutil.rmtree, directory, True)
    path = os.path.join(directory, "mail")
    with open(path, "w") as f:
        f.write("#!/bin/sh\n" + script_body)
    os.chmod(path, 0o755)
    return directory


UNPRIVILEGED_UID = 65534  # nobody


def unprivileged(scratch):
    """The command prefix that runs a program as an unprivileged user (empty
    when the tests already run as one), with the scratch tree opened to that
    user; or None with a line on stdout saying why the check is skipped.
    Permission checks mean nothing to root, so its runs go through setpriv."""
    if os.geteuid() != 0:
        return []
    import shutil
    setpriv = shutil.which("setpriv")
    if setpriv is None:
        print("SKIP: running as root and setpriv is missing: "
              "no unprivileged run for the permission check")
        return None
    for d in (scratch,) + scratch_dirs(scratch):
        os.chmod(d, 0o755)
    return [setpriv, "--reuid=%d" % UNPRIVILEGED_UID,
            "--regid=%d" % UNPRIVILEGED_UID, "--clear-groups"]


def run_prefixed(prefix, args, scratch, env=None, stdin=b"", timeout=20):
    """As run() with kron, started through the command `prefix`."""
    home, cwd = scratch_dirs(scratch)
    args = [substitute(a, home, cwd) for a in args]
    env = {k: substitute(v, home, cwd) for k, v in (env or {}).items()}
    return subprocess.run(prefix + [kron()] + args, cwd=cwd,
                          env=clean_env(home, env), input=stdin,
                          capture_output=True, timeout=timeout)
