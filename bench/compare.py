#!/usr/bin/env python3
"""Times both editions of kron side by side with the programs a user would
otherwise pick: cal for calendar sheets, remind for fixed date lists.

Installs what it needs from Debian when missing (hyperfine, ncal, remind,
valgrind, time, strace), writes resource files of 10,000, 100,000 and
1,000,000 lines with bench/gen_fixed_dates.py (the same meaning for kron's
English and German editions and for remind), and prints one table: median
wall time of each edition and of its peer, the ratios to the peer and to the
process floor (/bin/true), the read floor (wc -l on the same file), peak
memory, instructions per line (callgrind, at 100,000 lines) and the growth
1M/100k (the two sizes timed side by side). The actual date is 22 December
2026 for every program. Not part of CI: it takes minutes.

The sheet jobs write once to /dev/null and once into a pipe. Two jobs time
kron against itself on the largest size: the year's list of the same lines
with " %d %w %m %y" at the end of every text, with TZ unset as in a user's
own shell (peer: the lines without the sequences, TZ unset too), and
today's list of the same lines cut into 10,000 include files of 100 lines
(peer: the lines in one file), with the read calls a file counted by
strace. --big N adds the growth N/1M of the year's list, timed side by
side (kron only; N = 10000000 writes about 1 GB of files).

Before a job is timed, every command of it runs once, and its exit status
and the number of lines it printed must be what the generated files give
(the generator counts them from the meaning of its lines). A program that
fails or lists another number stops the comparison with an error: a failed
run is never a figure. The exit status of every timed run is checked too.

The commands of one job are timed in alternating rounds, so that a change
in the machine's load hits all of them alike; the median is taken over the
samples of all rounds. The temporary directory is removed however the
script ends.

Usage: bench/compare.py [--kron build/kron] [--kron-de build/de/kron]
                        [--editions en,de] [--sizes 10000,100000,1000000]
                        [--runs 20] [--rounds 4] [--no-install]
                        [--no-callgrind] [--data DIR] [--big 10000000]
"""

import argparse
import datetime
import json
import os
import re
import shlex
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, HERE)
import gen_fixed_dates  # noqa: E402

# command -> Debian package that provides it
PACKAGES = {"hyperfine": "hyperfine", "ncal": "ncal", "remind": "remind",
            "valgrind": "valgrind", "/usr/bin/time": "time",
            "strace": "strace"}
DAY = datetime.date(2026, 12, 22)
DATE_KRON = "%20261222"
EDITION_NAMES = {"en": "English", "de": "German"}
# Lines of the sheets of December 2026, of 2026 and of 1900 to 1999, as each
# edition and the cal of the ncal package print them.
SHEET_LINES = {"month sheet": {"en": 9, "de": 10, "peer": 8},
               "year sheet": {"en": 43, "de": 36, "peer": 36},
               "100 year sheets": {"en": 4300, "de": 3600, "peer": 3699}}
# Where hyperfine sends the output of a timed command.
TO_NULL, TO_PIPE = "null", "pipe"


class Failure(Exception):
    """A reason to stop without a figure."""


def ensure_tools(install):
    missing = sorted({pkg for cmd, pkg in PACKAGES.items()
                      if shutil.which(cmd) is None})
    if not missing:
        return
    if not install:
        raise Failure("missing packages: " + ", ".join(missing))
    env = dict(os.environ, DEBIAN_FRONTEND="noninteractive")
    for step in (["apt-get", "update", "-qq"],
                 ["apt-get", "install", "-y", "-qq", "--no-install-recommends"]
                 + missing):
        try:
            res = subprocess.run(step, env=env, stdout=subprocess.DEVNULL,
                                 stderr=subprocess.PIPE, text=True)
        except OSError as e:
            raise Failure("cannot install %s: %s" % (", ".join(missing), e))
        if res.returncode != 0:
            raise Failure("%s failed (status %d):\n%s" % (
                " ".join(step[:2]), res.returncode, res.stderr.strip()))
    still = sorted(cmd for cmd in PACKAGES if shutil.which(cmd) is None)
    if still:
        raise Failure("still missing after the install: " + ", ".join(still))


def cal_program():
    """The cal of the ncal package (it knows -A); `cal` may be another one."""
    for name in ("cal", "ncal"):
        path = shutil.which(name)
        if path is None:
            continue
        res = subprocess.run([path, "-A", "1", "1", "2000"],
                             stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL)
        if res.returncode == 0:
            return [path] if name == "cal" else [path, "-b"]
    raise Failure("no cal that accepts -A")


class Command:
    """One program run of a job, with the status and line count it must
    give."""

    def __init__(self, label, argv, status=0, lines=None):
        self.label, self.argv, self.status, self.lines = label, argv, status, lines

    def verify(self, job, workdir, env=None):
        res = subprocess.run(self.argv, cwd=workdir, stdout=subprocess.PIPE,
                             stderr=subprocess.PIPE, env=env)
        lines = res.stdout.count(b"\n")
        if res.returncode != self.status or (self.lines is not None
                                             and lines != self.lines):
            raise Failure(
                "%s, %s: status %d and %d lines, expected status %d and %s "
                "lines; not timed.\n  command: %s\n  stderr: %s" % (
                    job, self.label, res.returncode, lines, self.status,
                    "any" if self.lines is None else self.lines,
                    shlex.join(self.argv),
                    res.stderr.decode(errors="replace").strip()[-500:]))
        return lines


class Job:
    """One row group of the table: the kron Command of each edition, the
    peer Command, the lines of the file (0 for the sheets), the environment
    of its runs and where their output goes."""

    def __init__(self, name, kron, peer, n, env=None, output=TO_NULL):
        self.name, self.kron, self.peer, self.n = name, kron, peer, n
        self.env, self.output = env, output


def hyperfine(commands, runs, rounds, workdir, env=None, output=TO_NULL):
    """Median seconds of each Command over `rounds` alternating rounds; every
    timed run must end with the command's status."""
    out = os.path.join(workdir, "hyperfine.json")
    samples = [[] for _ in commands]
    per_round = max(1, runs // rounds)
    for _ in range(rounds):
        # Statuses other than 0 are expected of some commands (wc, an empty
        # list); they are checked below from the export, run by run.
        args = ["hyperfine", "--warmup", "3", "--runs", str(per_round), "-N",
                "--ignore-failure", "--export-json", out, "--style", "none",
                "--output", output]
        res = subprocess.run(args + [shlex.join(c.argv) for c in commands],
                             cwd=workdir, stdout=subprocess.DEVNULL,
                             stderr=subprocess.PIPE, text=True, env=env)
        if res.returncode != 0:
            raise Failure("hyperfine failed: " + res.stderr.strip())
        with open(out) as f:
            results = json.load(f)["results"]
        for i, (c, r) in enumerate(zip(commands, results)):
            bad = [s for s in r.get("exit_codes", []) if s != c.status]
            if bad:
                raise Failure("%s ended with status %d in a timed run; no "
                              "figure" % (c.label, bad[0]))
            samples[i].extend(r["times"])
    return [statistics.median(s) for s in samples]


def peak_kib(command, workdir, env=None):
    res = subprocess.run(["/usr/bin/time", "-f", "%M"] + command.argv,
                         cwd=workdir, stdout=subprocess.DEVNULL,
                         stderr=subprocess.PIPE, env=env)
    return int(res.stderr.decode(errors="replace").strip().splitlines()[-1])


def instructions(command, workdir, env=None):
    out = os.path.join(workdir, "callgrind.out")
    res = subprocess.run(["valgrind", "--tool=callgrind",
                          "--callgrind-out-file=" + out] + command.argv,
                         cwd=workdir, stdout=subprocess.DEVNULL,
                         stderr=subprocess.PIPE, env=env)
    match = re.search(rb"Collected : (\d+)", res.stderr)
    if not match:
        raise Failure("callgrind gave no count for " + command.label)
    return int(match.group(1))


def read_calls(command, workdir):
    """The read calls of one run of the command (strace)."""
    out = os.path.join(workdir, "strace.out")
    subprocess.run(["strace", "-f", "-e", "trace=read", "-o", out]
                   + command.argv, cwd=workdir, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)
    with open(out, errors="replace") as f:
        return sum(1 for line in f if re.match(r"(\d+ +)?read\(", line))


def commit_of_tree():
    try:
        rev = subprocess.run(["git", "-C", ROOT, "rev-parse", "--short",
                              "HEAD"], capture_output=True, text=True,
                             check=True).stdout.strip()
        dirty = subprocess.run(["git", "-C", ROOT, "status", "--porcelain",
                                "--untracked-files=no"], capture_output=True,
                               text=True).stdout.strip()
        return rev + (" with uncommitted changes" if dirty else "")
    except (OSError, subprocess.CalledProcessError):
        return "unknown"


def list_lines(hits, header):
    """Lines of a list of `hits` entries after `header` lines; nothing at
    all when there is no entry."""
    return header + hits if hits else 0


def without_tz():
    """The environment of the runs, with TZ unset."""
    env = dict(os.environ)
    env.pop("TZ", None)
    return env


def jobs(programs, cal, files, variants, sizes):
    """The Jobs, in the order of the table."""
    rows = []
    for output in (TO_NULL, TO_PIPE):
        for job, args, peer in (("month sheet", [], ["12", "2026"]),
                                ("year sheet", ["2026"], ["-y", "2026"]),
                                ("100 year sheets", ["1900+1999"],
                                 ["-A", "1199", "1", "1900"])):
            lines = SHEET_LINES[job]
            rows.append(Job(
                "%s, to %s" % (job, "/dev/null" if output == TO_NULL else "a pipe"),
                {ed: Command("kron (%s)" % ed, [prog, DATE_KRON] + args, 0,
                             lines[ed]) for ed, prog in programs.items()},
                Command("cal", cal + peer, 0, lines["peer"]), 0,
                output=output))
    for n in sizes:
        want = gen_fixed_dates.expected(n, DAY)
        if want["kron_today"] == 0:
            raise Failure("no line of the %d-line file falls on %s: take a "
                          "larger size" % (n, DAY))
        kron = {}
        for ed, prog in programs.items():
            rc = files[n][ed]
            kron[ed] = (Command("kron (%s)" % ed, [prog, DATE_KRON, "-f" + rc, "-c"],
                                0, list_lines(want["kron_today"], 3)),
                        Command("kron (%s)" % ed, [prog, DATE_KRON, "-f" + rc, "-cy"],
                                0, list_lines(want["kron_year"], 3)))
        rem = files[n]["remind"]
        # remind prints a heading and an empty line, then each reminder
        # followed by an empty line; with -n one line a reminder.
        rows.append(Job("today's list %d" % n, {ed: k[0] for ed, k in kron.items()},
                        Command("remind", ["remind", rem, "22", "Dec", "2026"],
                                0, 2 + 2 * want["remind_today"]), n))
        rows.append(Job("year's list %d" % n, {ed: k[1] for ed, k in kron.items()},
                        Command("remind", ["remind", "-n", rem, "1", "Jan",
                                           "2026"], 0, want["remind_next"]), n))
    # kron against itself, on the largest size: one peer a job and edition,
    # so each edition is its own job.
    n = max(sizes)
    want = gen_fixed_dates.expected(n, DAY)
    for ed, prog in programs.items():
        def run(rc, period, hits):
            return Command("kron (%s)" % ed, [prog, DATE_KRON, "-f" + rc, period],
                           0, list_lines(hits, 3))
        plain = files[n][ed]
        rows.append(Job("year's list %d with %%d %%w %%m %%y, TZ unset" % n,
                        {ed: run(variants[n]["dist"][ed], "-cy", want["kron_year"])},
                        run(plain, "-cy", want["kron_year"]), n, env=without_tz()))
        rows.append(Job("today's list %d in %d include files" % (
            n, n // gen_fixed_dates.LINES_PER_INCLUDE),
            {ed: run(variants[n]["incl"][ed], "-c", want["kron_today"])},
            run(plain, "-c", want["kron_today"]), n))
    return rows


def compare(opts, work):
    programs = {}
    # The commit of the programs, taken when they are copied: the tree may
    # move on while they are timed.
    commit = commit_of_tree()
    for ed in [e for e in opts.editions.split(",") if e]:
        if ed not in EDITION_NAMES:
            raise Failure("unknown edition %r (en, de)" % ed)
        path = os.path.abspath(opts.kron if ed == "en" else opts.kron_de)
        if not os.access(path, os.X_OK):
            raise Failure("no kron program of the %s edition at %s (use --%s)"
                          % (EDITION_NAMES[ed], path,
                             "kron" if ed == "en" else "kron-de"))
        # Time a copy, so that a rebuild during the run does not change the
        # program halfway.
        copy = os.path.join(work, "kron-" + ed)
        shutil.copy2(path, copy)
        programs[ed] = copy
    if not programs:
        raise Failure("no edition to time")
    ensure_tools(not opts.no_install)
    cal = cal_program()
    sizes = [int(s) for s in opts.sizes.split(",") if s]
    if opts.big and 1000000 not in sizes:
        raise Failure("--big times the year's list beside that of 1,000,000 "
                      "lines: --sizes must hold 1000000")

    data = os.path.abspath(opts.data) if opts.data else os.path.join(work, "data")
    files = {}
    for n in sizes + opts.big:
        files[n] = gen_fixed_dates.paths(data, n)
        if not all(os.path.exists(p) for p in files[n].values()):
            gen_fixed_dates.write(data, n)
    n = max(sizes)
    variants = {n: gen_fixed_dates.variant_paths(data, n)}
    if not all(os.path.exists(p) for v in variants[n].values()
               for p in v.values()):
        gen_fixed_dates.write_variants(data, n)
    # The same clean environment for every program: no KRON defaults, and a
    # HOME (and working directory) without a kronrc or a .reminders.
    os.environ.update(TZ="UTC", LC_ALL="C", HOME=work)
    os.environ.pop("KRON", None)

    rows = jobs(programs, cal, files, variants, sizes)
    for job in rows:
        for command in list(job.kron.values()) + [job.peer]:
            command.verify(job.name, work, job.env)

    print("kron %s, commit %s" % (", ".join(
        "%s %s" % (ed, os.path.abspath(opts.kron if ed == "en" else opts.kron_de))
        for ed in programs), commit))
    print()
    print("| job | edition | kron ms | peer ms | kron/peer | kron/true "
          "| peer/true | wc -l ms | kron KiB | peer KiB | kron lines out "
          "| peer lines out | kron instr/line | peer instr/line |")
    print("|---|---|---|---|---|---|---|---|---|---|---|---|---|---|")
    sys.stdout.flush()
    medians = {}
    notes = []
    for job in rows:
        kron, peer, n, env = job.kron, job.peer, job.n, job.env
        eds = list(kron)
        commands = [kron[ed] for ed in eds] + [peer, Command("true", ["/bin/true"])]
        if n:
            commands.append(Command("wc -l", ["wc", "-l", files[n]["en"]]))
        times = hyperfine(commands, opts.runs, opts.rounds, work, env, job.output)
        p, t = times[len(eds)], times[len(eds) + 1]
        readf = "%.2f" % (times[len(eds) + 2] * 1000) if n else "-"
        pins = "-"
        if n == 100000 and not opts.no_callgrind:
            pins = "%d" % (instructions(peer, work, env) // n)
        for i, ed in enumerate(eds):
            k = times[i]
            medians[(job.name, ed)] = k
            kins = "-"
            if n == 100000 and not opts.no_callgrind:
                kins = "%d" % (instructions(kron[ed], work, env) // n)
            print("| %s | %s | %.2f | %.2f | %.3f | %.2f | %.2f | %s | %d | %d "
                  "| %d | %d | %s | %s |" %
                  (job.name, ed, k * 1000, p * 1000, k / p, k / t, p / t, readf,
                   peak_kib(kron[ed], work, env), peak_kib(peer, work, env),
                   kron[ed].lines, peer.lines, kins, pins))
            if "include files" in job.name:
                files_read = n // gen_fixed_dates.LINES_PER_INCLUDE
                notes.append("read calls, %s, %s: %.2f a file (%d in all; the "
                             "lines in one file: %d)" % (
                                 job.name, ed,
                                 read_calls(kron[ed], work) / files_read,
                                 read_calls(kron[ed], work),
                                 read_calls(peer, work)))
        sys.stdout.flush()
    if notes:
        print()
        print("\n".join(notes))
    if 100000 in sizes and 1000000 in sizes:
        # The two sizes are timed again side by side, so that both medians
        # come from the same moments of the machine's load; the rows above
        # were timed minutes apart.
        print()
        for kind in ("today's list", "year's list"):
            pairs = [(ed, rows_of(rows, "%s %d" % (kind, n))[ed])
                     for ed in programs for n in (100000, 1000000)]
            times = hyperfine([c for _, c in pairs], opts.runs, opts.rounds, work)
            for i, ed in enumerate(programs):
                small, big = times[2 * i], times[2 * i + 1]
                print("growth 1M/100k, %s, %s: %.2f (side by side; from the "
                      "rows above %.2f)" % (
                          kind, ed, big / small,
                          medians[("%s 1000000" % kind, ed)] /
                          medians[("%s 100000" % kind, ed)]))
    for big in opts.big:
        # kron alone: the year's list of the big file beside that of 1M.
        want = gen_fixed_dates.expected(big, DAY)
        pairs = []
        for ed, prog in programs.items():
            for n in (1000000, big):
                cmd = Command("kron (%s)" % ed, [prog, DATE_KRON,
                                                 "-f" + files[n][ed], "-cy"], 0,
                              list_lines(gen_fixed_dates.expected(n, DAY)["kron_year"]
                                         if n != big else want["kron_year"], 3))
                cmd.verify("year's list %d" % n, work)
                pairs.append((ed, cmd))
        times = hyperfine([c for _, c in pairs], max(2, opts.runs // 4),
                          opts.rounds, work)
        for i, (ed, cmd) in enumerate(pairs[1::2]):
            print("growth %dM/1M, year's list, %s: %.2f (side by side); %d KiB "
                  "at %dM" % (big // 1000000, ed, times[2 * i + 1] / times[2 * i],
                              peak_kib(cmd, work), big // 1000000))


def rows_of(rows, name):
    return next(job.kron for job in rows if job.name == name)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--kron", default=os.path.join(ROOT, "build", "kron"))
    parser.add_argument("--kron-de", default=os.path.join(ROOT, "build", "de", "kron"))
    parser.add_argument("--editions", default="en,de")
    parser.add_argument("--sizes", default="10000,100000,1000000")
    parser.add_argument("--runs", type=int, default=20)
    parser.add_argument("--rounds", type=int, default=4)
    parser.add_argument("--no-install", action="store_true")
    parser.add_argument("--no-callgrind", action="store_true")
    parser.add_argument("--data", help="directory for the generated files "
                        "(kept; reused when present)")
    parser.add_argument("--big", default="", help="sizes above 1M for the "
                        "growth of the year's list, such as 10000000")
    opts = parser.parse_args()
    opts.big = [int(s) for s in opts.big.split(",") if s]
    # A termination request ends through the cleanup below too.
    signal.signal(signal.SIGTERM, lambda signum, frame: sys.exit(143))
    work = tempfile.mkdtemp(prefix="kron-compare-")
    try:
        compare(opts, work)
        return 0
    except Failure as e:
        print("compare.py: %s" % e, file=sys.stderr)
        return 1
    except OSError as e:
        print("compare.py: %s" % e, file=sys.stderr)
        return 1
    except KeyboardInterrupt:
        print("compare.py: interrupted", file=sys.stderr)
        return 130
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
