"""Allocation failure torture: every allocation of a run fails in turn.

Each case is run once as usual; its check then runs the program with the
test-only fault switch (KRON_FAIL_ALLOC=N fails the N'th allocation through
the wrappers) for N = 1, 2, ... until a run gets through without a fault.
Every faulted run must end with status 124 and exactly the memory message
(never an abort, 134, nor any other end), and the first run past the last
allocation must equal the plain run. The allocation sites reached are
appended to the file named by KRON_ALLOC_SITES, when that is set.
"""

import os
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "reliability"))
import e2e_util as rel  # noqa: E402

N_LIMIT = 20000  # no run of these cases allocates nearly as often
BATCH = 8


def torture(args, env=None, stdin=b""):
    def check(out, err, status, scratch):
        pattern = rel.memory_message()
        sites = set()
        problems = []

        def one(n):
            extra = dict(env or {})
            extra["KRON_FAIL_ALLOC"] = str(n)
            try:
                p = rel.run(rel.faulty(), args, scratch, extra, stdin, timeout=30)
            except subprocess.TimeoutExpired:
                return n, None, b"", b"timed out"
            return n, p.returncode, p.stdout, p.stderr

        n = 1
        done = False
        with ThreadPoolExecutor(max_workers=4) as pool:
            while not done and n < N_LIMIT:
                for k, code, o, e in pool.map(one, range(n, n + BATCH)):
                    if done:
                        break
                    match = pattern.fullmatch(e)
                    if code == 124 and match:
                        sites.add(b"%s:%s:%s" % (match.group(1), match.group(2),
                                                  match.group(3)))
                        continue
                    if code == 124 or code is None or code < 0 or code == 134:
                        problems.append("N=%d: status %s, stderr %r"
                                        % (k, code, e[-300:]))
                        continue
                    # Past the last allocation: the plain result.
                    if (code, o, e) != (status, out, err):
                        problems.append("N=%d: no fault, but the result differs "
                                        "from the plain run (status %d)" % (k, code))
                    done = True
                n += BATCH
        if not done:
            problems.append("no fault-free run up to N=%d" % N_LIMIT)
        if not sites:
            problems.append("no allocation failed")
        target = os.environ.get("KRON_ALLOC_SITES")
        if target:
            with open(target, "ab") as f:
                for s in sorted(sites):
                    f.write(s + b"\n")
        return "; ".join(problems[:5]) or None

    return check


def list_lines(count):
    return "".join("00001224 entry %05d\n" % i for i in range(count))


MAIL_DOUBLE = rel.mail_double()
HL = "\\x1b[1m:\\x1b[0m:\\x1b[4m:\\x1b[0m"

CASES = [
    # More than 64 elements: the vector grows.
    {"name": "torture_vector_growth", "args": ["%19951224"] + ["-u"] * 130,
     "binary": "faulty", "stdout": None},
    {"name": "torture_kron_variable", "args": ["%19951224"],
     "env": {"KRON": " ".join(["-u"] * 70) + " -H no"},
     "binary": "faulty", "stdout": None},
    {"name": "torture_response_file", "args": ["%19951224", "@resp"],
     "files": {"resp": "-u\n-c\n-fmine\n" + "-u\n" * 70, "mine": "0 a\n"},
     "binary": "faulty", "stdout": None},
    {"name": "torture_write_response", "args": ["%19951224", "-Rout", "-u", "-n"],
     "binary": "faulty", "stdout": None},
    {"name": "torture_highlight", "args": ["%19951224", "-H" + HL],
     "binary": "faulty", "stdout": None},
    {"name": "torture_termcap", "args": ["%19951224", "-Hyes"],
     "env": {"TERM": "vt100"}, "binary": "faulty", "stdout": None},
    {"name": "torture_include", "args": ["%19951224", "-c", "-frc"],
     "files": {"rc": "a=1224\n#include \"inc\"\n0000@a x\n",
               "inc": "00001224 included\n"},
     "binary": "faulty", "stdout": None},
    {"name": "torture_holidays", "args": ["%19951224", "-n"],
     "binary": "faulty", "stdout": None},
    {"name": "torture_mail_and_sheet", "args": ["%19951224", "-mnobody"],
     "env": {"PATH": MAIL_DOUBLE + ":/usr/bin:/bin", "TMPDIR": "{CWD}/tmp"},
     "dirs": ["tmp"], "binary": "faulty", "stdout": None},
    # Allocations after the mail file is made: none of them leaves it.
    {"name": "torture_mail_and_list", "args": ["%19951224", "-mnobody", "-cy",
                                                "-frc", "-n"],
     "files": {"rc": "00001224 one\n00001225 two\n"},
     "env": {"PATH": MAIL_DOUBLE + ":/usr/bin:/bin", "TMPDIR": "{CWD}/tmp"},
     "dirs": ["tmp"], "binary": "faulty", "stdout": None},
    # More than 1024 entries: the entry table grows.
    {"name": "torture_long_list", "args": ["%19951224", "-cy", "-frc"],
     "files": {"rc": list_lines(1100)}, "binary": "faulty", "stdout": None,
     "timeout": 30},
]

def and_nothing_left(check):
    """After every faulted run, the mail's temporary directory is empty."""
    def both(out, err, status, scratch):
        problem = check(out, err, status, scratch)
        left = os.listdir(os.path.join(scratch, "work", "tmp"))
        if not problem and left:
            problem = "%d temporary files left" % len(left)
        return problem
    return both


for case in CASES:
    case["check"] = torture(case["args"], case.get("env"))
    if "TMPDIR" in case.get("env", {}):
        case["check"] = and_nothing_left(case["check"])


def address_space_limits(args, limits_mb):
    """Under each real address-space limit the run either gets through as
    the plain one did or ends with 124 and the memory message."""
    def check(out, err, status, scratch):
        if rel.under_sanitizer():
            return None  # the sanitizers reserve far more than any limit here
        import shutil
        prlimit = shutil.which("prlimit")
        if prlimit is None:
            return None
        pattern = rel.memory_message()
        failed_once = False
        for mb in limits_mb:
            p = rel.run(prlimit, ["--as=%d" % (mb << 20), "--", rel.kron()] + args,
                        scratch, timeout=60)
            if p.returncode == 124 and pattern.fullmatch(p.stderr):
                failed_once = True
            elif (p.returncode, p.stdout, p.stderr) != (status, out, err):
                return "limit %d MiB: status %d, stderr %r" % (
                    mb, p.returncode, p.stderr[-300:])
        if not failed_once:
            return "no limit made the run fail; the input is not large enough"
        return None
    return check


def huge_lines(count):
    return "".join("00001224 %06d %s\n" % (i, "x" * 1000) for i in range(count))


CASES.append(
    # About 8 MB of entries: the lower limits cut the list short.
    {"name": "address_space_limit_huge_list", "args": ["%19951224", "-cy", "-frc"],
     "files": {"rc": huge_lines(8000)}, "stdout": None, "timeout": 60,
     "check": address_space_limits(["%19951224", "-cy", "-frc"],
                                   [8, 9, 10, 11, 12, 14, 16, 20, 64])})
