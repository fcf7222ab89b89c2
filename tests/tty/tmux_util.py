"""Helpers for the terminal tests: kron in a real pseudo-terminal under tmux,
and what the termcap interface itself gives for a terminal type.

The case files are tables for tests/e2e/run.py. Each terminal case runs a
cheap redirected command through run.py (to keep the table format) and does
its real work in a `check` callable built here: it starts a private tmux
server (its own socket, no configuration), runs kron in a pane of a chosen
size with a clean environment, records the raw bytes kron writes to the
terminal (pipe-pane) besides the screen (capture-pane), and kills the server
at the end.
"""

import ctypes
import ctypes.util
import os
import shlex
import subprocess
import sys
import time

_counter = [0]

# The sanitizer settings of the test run reach kron, as in run.py.
SANITIZER_ENV = {}
if os.environ.get("KRON_E2E_ASAN_OPTIONS"):
    SANITIZER_ENV["ASAN_OPTIONS"] = os.environ["KRON_E2E_ASAN_OPTIONS"]
if os.environ.get("UBSAN_OPTIONS"):
    SANITIZER_ENV["UBSAN_OPTIONS"] = os.environ["UBSAN_OPTIONS"]


def _option(name):
    argv = sys.argv
    return argv[argv.index(name) + 1] if name in argv else None


def kron_path():
    """The program under test, as run.py was told."""
    return os.path.abspath(_option("--kron"))


def edition():
    return _option("--edition")


def prompt():
    if edition() == "de":
        return "Weiter mit <Return> , <q> zum Beenden..."
    return "<Return> for more , <q> to quit..."


# --- termcap -----------------------------------------------------------------

def _tinfo():
    for name in ("tinfo", "ncursesw", "ncurses"):
        path = ctypes.util.find_library(name)
        if path:
            lib = ctypes.CDLL(path)
            if hasattr(lib, "tgetent"):
                lib.tgetstr.restype = ctypes.c_char_p
                lib.tgetstr.argtypes = [ctypes.c_char_p, ctypes.c_void_p]
                return lib
    raise RuntimeError("no termcap interface found")


def termcap(term, caps=("mr", "me", "md")):
    """{cap: bytes or None} of `term` as tgetstr gives them, or None when the
    type is unknown."""
    lib = _tinfo()
    buf = ctypes.create_string_buffer(4096)
    if lib.tgetent(buf, term.encode()) != 1:
        return None
    return {cap: lib.tgetstr(cap.encode(), None) for cap in caps}


def strip_padding(seq):
    """What tputs sends for a terminfo string: the $<..> delays left out."""
    out = b""
    i = 0
    while i < len(seq):
        if seq[i:i + 2] == b"$<" and b">" in seq[i:]:
            i = seq.index(b">", i) + 1
        else:
            out += seq[i:i + 1]
            i += 1
    return out


# --- tmux ------------------------------------------------------------------

class Pane:
    """kron running in a tmux pane of cols x rows."""

    def __init__(self, scratch, args, cols=80, rows=24, env=None,
                 redirect_stderr=False, stdin_file=None, utf8=False):
        # tmux -u: the pane's terminal takes UTF-8, whatever the locale of
        # the test run.
        self.flags = ["-u"] if utf8 else []
        _counter[0] += 1
        self.sock = "kron-tty-%d-%d" % (os.getpid(), _counter[0])
        self.dir = os.path.join(scratch, "tmux%d" % _counter[0])
        os.makedirs(self.dir)
        self.raw_path = os.path.join(self.dir, "raw")
        self.status_path = os.path.join(self.dir, "status")
        home = os.path.join(scratch, "home")
        cwd = os.path.join(scratch, "work")
        full_env = {"PATH": "/usr/bin:/bin", "HOME": home, "TZ": "UTC"}
        full_env.update(SANITIZER_ENV)
        full_env.update(env or {})
        words = ["env", "-i"] + ["%s=%s" % kv for kv in full_env.items()]
        words += [kron_path()] + list(args)
        command = " ".join(shlex.quote(w) for w in words)
        if redirect_stderr:
            command += " 2>" + shlex.quote(os.path.join(self.dir, "stderr"))
        if stdin_file is not None:
            command += " <" + shlex.quote(stdin_file)
        script = os.path.join(self.dir, "run.sh")
        with open(script, "w") as f:
            # Wait, without echo, until the raw recording is in place.
            f.write("stty -echo; read go; stty echo\n")
            f.write("cd %s\n" % shlex.quote(cwd))
            f.write("%s\necho $? > %s\nexec sleep 600\n"
                    % (command, shlex.quote(self.status_path)))
        self.tmux("new-session", "-d", "-x", str(cols), "-y", str(rows),
                  "--", "/bin/sh", script)
        try:
            self.tmux("pipe-pane", "-o",
                      "cat >> " + shlex.quote(self.raw_path))
            time.sleep(0.2)
            self.tmux("send-keys", "Enter")
        except Exception:
            self.close()
            raise

    def tmux(self, *args):
        # Shell borrows this method; it has no flags of its own.
        return subprocess.run(["tmux"] + getattr(self, "flags", []) +
                              ["-L", self.sock, "-f", "/dev/null"]
                              + list(args), capture_output=True, check=True,
                              timeout=10).stdout

    def close(self):
        subprocess.run(["tmux", "-L", self.sock, "kill-server"],
                       capture_output=True, timeout=10)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def send(self, *keys):
        self.tmux("send-keys", *keys)

    def screen(self):
        """The visible rows, trailing blanks kept."""
        text = self.tmux("capture-pane", "-p", "-N").decode("utf-8", "replace")
        return text.split("\n")[:-1]

    def transcript(self):
        """History and screen as logical lines (wrapped rows joined), with
        trailing empty lines left out."""
        text = self.tmux("capture-pane", "-p", "-J", "-N", "-S", "-")
        lines = text.decode("utf-8", "replace").split("\n")
        while lines and lines[-1].strip() == "":
            lines.pop()
        return [line.rstrip() for line in lines]

    def raw(self):
        try:
            with open(self.raw_path, "rb") as f:
                return f.read().replace(b"\r\n", b"\n")
        except FileNotFoundError:
            return b""

    def status(self):
        try:
            with open(self.status_path) as f:
                text = f.read().strip()
                return int(text) if text else None
        except FileNotFoundError:
            return None

    def wait(self, predicate, what, timeout=15):
        """Polls until predicate(self) holds; returns None or a message."""
        end = time.time() + timeout
        while time.time() < end:
            if predicate(self):
                return None
            time.sleep(0.05)
        return "timed out waiting for %s; screen:\n%s" % (
            what, "\n".join(self.screen()))

    def wait_prompts(self, count, timeout=15):
        return self.wait(lambda p: p.raw().count(prompt().encode()) >= count,
                         "%d prompt(s)" % count, timeout)

    def wait_exit(self, timeout=15):
        """Waits for kron to end and for the recording of its output to
        come to rest."""
        msg = self.wait(lambda p: p.status() is not None, "kron to end",
                        timeout)
        if msg:
            return msg
        size = -1
        while size != len(self.raw()):
            size = len(self.raw())
            time.sleep(0.2)
        return None


def redirected(args, env=None):
    """Output of kron with output to a pipe: the reference text."""
    full_env = {"PATH": "/usr/bin:/bin", "TZ": "UTC", "HOME": "/nonexistent"}
    full_env.update(SANITIZER_ENV)
    full_env.update(env or {})
    proc = subprocess.run([kron_path()] + list(args), env=full_env,
                          capture_output=True, timeout=10)
    return proc.stdout.decode("latin-1")


def page_breaks(lines, rows, cols, am=True, xn=False):
    """Indices of the lines after which the pager prompts, for a terminal of
    `rows` usable rows: each line counts 1 plus its extra wrapped rows."""
    breaks = []
    count = 0
    for i, line in enumerate(lines):
        extra = len(line) // cols if am else 0
        if extra > 0 and xn and len(line) % cols == 0:
            extra -= 1
        if count + extra < rows - 1:
            count += 1 + extra
        else:
            breaks.append(i)
            count = 0
    return breaks


def tmux_check(body):
    """A run.py check that runs body(scratch) and reports its message; a
    failing assertion inside body is a message too."""
    def check(out, err, status, scratch):
        try:
            return body(scratch)
        except AssertionError as e:
            return "assertion failed: %s" % e
    return check


def tmux_case(name, body, **extra):
    """A table row: a cheap redirected run for run.py, the work in `body`."""
    case = dict(name=name, args=["%19951220", "-u"], stdout=None,
                check=tmux_check(body), timeout=60)
    case.update(extra)
    return case


# --- an interactive shell ----------------------------------------------------

BASH_COMPLETION = "/usr/share/bash-completion/bash_completion"


class Shell:
    """An interactive bash in a tmux pane, set up as a user has it after the
    install: bash-completion loaded by its own script, kron in ~/.local/bin
    and its completion in ~/.local/share/bash-completion/completions, where
    bash-completion looks the first time kron is completed. The working
    directory is scratch/work; the prompt is `$ '."""

    def __init__(self, scratch, completion, cols=100, rows=30):
        if not os.path.isfile(BASH_COMPLETION):
            raise AssertionError("%s is missing: install bash-completion"
                                 % BASH_COMPLETION)
        _counter[0] += 1
        self.sock = "kron-sh-%d-%d" % (os.getpid(), _counter[0])
        home = os.path.join(scratch, "home")
        local = os.path.join(home, ".local")
        os.makedirs(os.path.join(local, "bin"), exist_ok=True)
        compdir = os.path.join(local, "share", "bash-completion", "completions")
        os.makedirs(compdir, exist_ok=True)
        os.symlink(kron_path(), os.path.join(local, "bin", "kron"))
        with open(completion, "rb") as src, \
                open(os.path.join(compdir, "kron"), "wb") as dst:
            dst.write(src.read())
        rc = os.path.join(scratch, "bashrc")
        with open(rc, "w") as f:
            f.write("PS1='$ '\nunset HISTFILE\n. %s\n" % shlex.quote(BASH_COMPLETION))
        env = {"PATH": os.path.join(local, "bin") + ":/usr/bin:/bin",
               "HOME": home, "TZ": "UTC", "TERM": "screen", "LANG": "C",
               "INPUTRC": "/dev/null"}
        env.update(SANITIZER_ENV)
        words = ["env", "-i"] + ["%s=%s" % kv for kv in env.items()]
        words += ["bash", "--noprofile", "--rcfile", rc, "-i"]
        self.tmux("new-session", "-d", "-x", str(cols), "-y", str(rows),
                  "-c", os.path.join(scratch, "work"), "--",
                  " ".join(shlex.quote(w) for w in words))
        msg = self.wait(lambda s: s.screen()[0] == "$",
                        "the first prompt")
        if msg:
            self.close()
            raise AssertionError(msg)

    tmux = Pane.tmux
    close = Pane.close
    __enter__ = Pane.__enter__
    __exit__ = Pane.__exit__
    send = Pane.send
    wait = Pane.wait

    def screen(self):
        """The visible rows, trailing blanks and empty rows left out."""
        text = self.tmux("capture-pane", "-p").decode("utf-8", "replace")
        rows = [row.rstrip() for row in text.split("\n")]
        while rows and rows[-1] == "":
            rows.pop()
        return rows or [""]

    def settle(self):
        """The screen once it has stopped changing."""
        last = None
        for _ in range(100):
            time.sleep(0.1)
            now = self.screen()
            if now == last:
                return now
            last = now
        return last
