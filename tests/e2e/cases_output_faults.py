"""Output faults: standard output full, closed or a pipe whose reader has
gone, standard error full, and a response file that cannot be written.

Each row is run once as usual (the plain result); its check then runs the
same arguments again with the fault and compares. A write error on standard
output (a closed one included) ends with the write-error status and one
line naming it; a reader
that has gone ends the run quietly (by SIGPIPE, or with the write-error
status and no message when SIGPIPE is ignored); every run ends within
seconds.
"""

import os
import resource
import signal
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "reliability"))
import e2e_util as rel  # noqa: E402

FAULT_TIMEOUT = 10


def write_error_head():
    if rel.edition() == "de":
        return b"kron: Schreibfehler auf der Standardausgabe"
    return b"kron: write error on standard output"


def write_error_lines():
    """The line naming the error, with the system's reason or, when the
    failed write lies further back than the final flush, without it."""
    head = write_error_head()
    return (head + b": No space left on device\n", head + b"\n")


def spawn(args, scratch, stdout, stderr=subprocess.PIPE, env=None,
          ignore_sigpipe=False):
    home, cwd = rel.scratch_dirs(scratch)
    args = [rel.substitute(a, home, cwd) for a in args]
    pre = None
    if ignore_sigpipe:
        def pre():
            signal.signal(signal.SIGPIPE, signal.SIG_IGN)
    else:
        def pre():
            signal.signal(signal.SIGPIPE, signal.SIG_DFL)
    return subprocess.Popen([rel.kron()] + args, cwd=cwd,
                            env=rel.clean_env(home, env), stdin=subprocess.DEVNULL,
                            stdout=stdout, stderr=stderr, preexec_fn=pre)


def full_stdout(args):
    def check(out, err, status, scratch):
        with open("/dev/full", "wb") as full:
            p = spawn(args, scratch, full)
            _, e = p.communicate(timeout=FAULT_TIMEOUT)
        if p.returncode != rel.WRITE_STATUS:
            return ">/dev/full: status %d, expected %d" % (p.returncode, rel.WRITE_STATUS)
        if e not in [err + line for line in write_error_lines()]:
            return ">/dev/full: stderr %r" % e
        return None
    return check


def closed_stdout(args):
    def check(out, err, status, scratch):
        home, cwd = rel.scratch_dirs(scratch)
        q = subprocess.run(
            ["/bin/sh", "-c", 'exec "$0" "$@" >&-', rel.kron()] +
            [rel.substitute(a, home, cwd) for a in args],
            cwd=cwd, env=rel.clean_env(home), capture_output=True,
            timeout=FAULT_TIMEOUT)
        want = (status, err)
        if out:
            want = (rel.WRITE_STATUS,
                    err + write_error_head() + b": Bad file descriptor\n")
        if (q.returncode, q.stderr) != want:
            return ">&-: status %d, stderr %r; expected %d, %r" % (
                (q.returncode, q.stderr) + want)
        return None
    return check


def gone_reader(args, ignore_sigpipe):
    def check(out, err, status, scratch):
        p = spawn(args, scratch, subprocess.PIPE, ignore_sigpipe=ignore_sigpipe)
        p.stdout.read(1)
        p.stdout.close()
        try:
            e = p.stderr.read()
            p.wait(timeout=FAULT_TIMEOUT)
        except subprocess.TimeoutExpired:
            p.kill()
            return "| head -c1: still running after %ds" % FAULT_TIMEOUT
        want = rel.WRITE_STATUS if ignore_sigpipe else -signal.SIGPIPE
        if p.returncode != want or e != err:
            return "| head -c1 (SIGPIPE %s): status %d, stderr %r; expected %d, %r" % (
                "ignored" if ignore_sigpipe else "default", p.returncode, e, want, err)
        return None
    return check


def full_stderr(args):
    def check(out, err, status, scratch):
        with open("/dev/full", "wb") as full:
            p = spawn(args, scratch, subprocess.PIPE, stderr=full)
            o, _ = p.communicate(timeout=FAULT_TIMEOUT)
        if (p.returncode, o) != (status, out):
            return "2>/dev/full: status %d, expected %d (or stdout differs)" % (
                p.returncode, status)
        return None
    return check


def all_of(*checks):
    def check(out, err, status, scratch):
        for c in checks:
            problem = c(out, err, status, scratch)
            if problem:
                return problem
        return None
    return check


# A list long enough (some 300 KB) that a reader gone after one byte is met
# by a failing write.
BIG_RC = "".join("00001224 entry number %05d of a long list\n" % i
                 for i in range(8000))

SCREENS = [("help", ["-h"]), ("ext_help", ["-hh"]), ("license", ["-L"]),
           ("version", ["-V"]), ("usage", ["--usage"]),
           ("long_help", ["--long-help=debug"])]

CASES = []
for name, args in [("sheet", ["%19951224"]),
                   ("year_sheet", ["%19951224", "1995"]),
                   ("holiday_list", ["%19951224", "-n"]),
                   ("fixed_list", ["%19951224", "-c", "-frc"])] + [
                       ("screen_" + n, a) for n, a in SCREENS]:
    CASES.append({"name": "faults_" + name, "args": args, "stdout": None,
                  "files": {"rc": "00001224 one entry\n"},
                  "check": all_of(full_stdout(args), closed_stdout(args),
                                  full_stderr(args))})

BIG = ["%19951224", "-cy", "-fbig"]
CASES.append({"name": "faults_big_list_gone_reader", "args": BIG, "stdout": None,
              "files": {"big": BIG_RC},
              "check": all_of(gone_reader(BIG, False), gone_reader(BIG, True),
                              full_stdout(BIG))})
BIG_SHEETS = ["%19951224", "1995+2050"]
CASES.append({"name": "faults_many_sheets_gone_reader", "args": BIG_SHEETS,
              "stdout": None, "check": all_of(gone_reader(BIG_SHEETS, True),
                                               full_stdout(BIG_SHEETS))})

def limited_stdout(args):
    """Standard output into a file under a file size limit: a write error
    like any other, not the end of the run by SIGXFSZ."""
    def check(out, err, status, scratch):
        home, cwd = rel.scratch_dirs(scratch)

        def limit():
            resource.setrlimit(resource.RLIMIT_FSIZE, (100, 100))
        with open(os.path.join(scratch, "out"), "wb") as f:
            q = subprocess.run([rel.kron()] + args, cwd=cwd, env=rel.clean_env(home),
                               stdin=subprocess.DEVNULL, stdout=f,
                               stderr=subprocess.PIPE, preexec_fn=limit,
                               timeout=FAULT_TIMEOUT)
        want = (rel.WRITE_STATUS, write_error_head() + b": File too large\n")
        if (q.returncode, q.stderr) != want:
            return "under a file size limit: status %d, stderr %r" % (
                q.returncode, q.stderr)
        return None
    return check


CASES.append({"name": "faults_file_size_limit", "args": ["%19951224", "1995"],
              "stdout": None, "check": limited_stdout(["%19951224", "1995"])})

# An error message with standard error full still ends with the error's
# status.
CASES.append({"name": "faults_usage_error_stderr_full", "args": ["%0"],
              "status": 126, "stderr": None, "check": full_stderr(["%0"])})
CASES.append({"name": "faults_fatal_error_stdout_closed",
              "args": ["%19951224", "-c", "-frc"], "files": {"rc": "00001299x\n"},
              "status": 116, "stderr": None,
              "check": closed_stdout(["%19951224", "-c", "-frc"])})

# -R into a file that cannot be written: error 115 at every debug level,
# after the trace from "unhandled" on.
RSP_FAILED = {"en": "Try to write response file `/dev/full'... failed\n",
              "de": "Versuche Antwortdatei `/dev/full' zu schreiben... Versagt\n"}
RSP_ABORT = {"en": "\nkron: Abort, response file `/dev/full' can't be written\n",
             "de": "\nkron: Abbruch, kann Antwortdatei `/dev/full' nicht"
                   " schreiben\n"}
for ed in ("en", "de"):
    CASES += [
        {"name": "rsp_write_full_reported_" + ed, "ed": ed,
         "args": ["%19951224", "-R/dev/full", "-n"],
         "stdout": "", "status": 115, "stderr": RSP_ABORT[ed]},
        {"name": "rsp_write_full_trace_" + ed, "ed": ed,
         "args": ["%19951224", "--debug=unhandled", "-R/dev/full", "-n"],
         "stdout": "", "status": 115, "stderr": RSP_FAILED[ed] + RSP_ABORT[ed]},
    ]
CASES.append(
    {"name": "rsp_write_full_abort_en", "ed": "en",
     "args": ["%19951224", "--debug=abort", "-R/dev/full", "-n"],
     "stdout": None, "status": 115,
     "stderr": RSP_FAILED["en"] + RSP_ABORT["en"]})
