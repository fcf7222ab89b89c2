#!/usr/bin/env python3
"""The end-to-end case tables again, under a UTF-8 locale (LC_ALL=C.UTF-8).

In UTF-8 mode kron writes its own texts and marking characters as UTF-8 and
aligns by columns, so a case whose input is plain ASCII must give exactly
its expected bytes read as code page 850 and written as UTF-8, and its
output must be valid UTF-8. A case's own check is not run: it expects code
page 850 bytes or runs the program again under the C locale.

A case whose input holds bytes beyond ASCII or gives -H sequences carries
user text, which passes unchanged; it must end as under the C locale, with
the same status and no signal or sanitizer report. Left out are the cases
that set the locale themselves and those of the allocation fault switch
(the conversion at start-up takes allocations of its own, so the n-th one
is another).

Usage as tests/e2e/run.py.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "reliability"))
from run import as_bytes, main  # noqa: E402
from e2e_util import cp850_as_utf8, sane_end  # noqa: E402


def inputs(case):
    yield from case.get("args", [])
    yield from case.get("files", {}).keys()
    yield from case.get("files", {}).values()
    yield from case.get("env", {}).values()
    yield case.get("stdin", b"")


def runs_in_utf8(case):
    env = case.get("env", {})
    return case.get("binary") != "faulty" and not any(
        k in env for k in ("LC_ALL", "LC_CTYPE", "LANG"))


def carries_over(case):
    for value in inputs(case):
        data = as_bytes(value) or b""
        if any(b >= 0x80 for b in data):
            return False
    args = [as_bytes(a) for a in case.get("args", [])]
    for i, a in enumerate(args):
        # -H with its sequences joined or in the next word; --hl... given.
        if a.startswith((b"-H", b"/H")) and a not in (b"-Hyes", b"-Hno",
                                                      b"/Hyes", b"/Hno"):
            nxt = args[i + 1] if i + 1 < len(args) else b""
            if len(a) > 2 or nxt not in (b"yes", b"no"):
                return False
        if a.startswith(b"--hi") and b"=" in a:
            return False
    return True


def valid_utf8(out, err, status, scratch):
    for name, data in (("stdout", out), ("stderr", err)):
        try:
            data.decode("utf-8")
        except UnicodeDecodeError as e:
            return "%s is no UTF-8: %s" % (name, e)
    return None


def in_utf8(case):
    """The case under C.UTF-8: its output converted, or for user text beyond
    ASCII only an orderly end with the status of the C locale."""
    if not carries_over(case):
        return dict(case, env=dict(case.get("env", {}), LC_ALL="C.UTF-8"),
                    stdout=None, stderr=None, check=sane_end)
    utf8 = dict(case, check=valid_utf8)
    utf8["env"] = dict(case.get("env", {}), LC_ALL="C.UTF-8")
    for stream in ("stdout", "stderr"):
        expected = case.get(stream, b"" if stream == "stderr" else None)
        if expected is not None:
            utf8[stream] = cp850_as_utf8(as_bytes(expected))
    return utf8


def prepare(case):
    return in_utf8(case) if runs_in_utf8(case) else None


if __name__ == "__main__":
    sys.exit(main(prepare))
