#!/usr/bin/env python3
"""Times kron side by side with the programs a user would otherwise pick.

Installs what it needs from Debian when missing (hyperfine, ncal, remind,
valgrind, time), generates resource files of 10,000, 100,000 and 1,000,000
lines with the shared generator (kron and remind syntax with the same
meaning), and prints one table: median wall time of kron and of its peer,
the ratios to the peer and to the process floor (/bin/true), the read floor
(wc -l on the same file), peak memory, instructions per line (callgrind, at
100,000 lines) and the growth 1M/100k (the two sizes timed side by side).
The actual date is 22 December 2026 for every program. Not part of CI: it
takes minutes.

The commands of one job (kron, its peer, /bin/true, wc -l) are timed in
alternating rounds, so that a change in the machine's load hits all of them
alike; the median is taken over the samples of all rounds.

Usage: bench/compare.py [--kron build/kron] [--sizes 10000,100000,1000000]
                        [--runs 20] [--rounds 4] [--no-install]
                        [--no-callgrind] [--data DIR]
"""

import argparse
import json
import os
import re
import shlex
import shutil
import statistics
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
GENERATOR = os.path.join(ROOT, "..", "shared", "bench", "gen_reminders.py")
# command -> Debian package that provides it
PACKAGES = {"hyperfine": "hyperfine", "ncal": "ncal", "remind": "remind",
            "valgrind": "valgrind", "/usr/bin/time": "time"}
DATE_KRON = "%20261222"


def ensure_tools(install):
    missing = sorted({pkg for cmd, pkg in PACKAGES.items()
                      if shutil.which(cmd) is None})
    if not missing:
        return
    if not install:
        sys.exit("compare.py: missing packages: " + ", ".join(missing))
    env = dict(os.environ, DEBIAN_FRONTEND="noninteractive")
    subprocess.run(["apt-get", "update", "-qq"], check=True, env=env)
    subprocess.run(["apt-get", "install", "-y", "-qq",
                    "--no-install-recommends"] + missing, check=True, env=env)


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
    sys.exit("compare.py: no cal that accepts -A")


def hyperfine(commands, runs, rounds, workdir):
    """Median seconds of each command over `rounds` alternating rounds."""
    out = os.path.join(workdir, "hyperfine.json")
    samples = [[] for _ in commands]
    per_round = max(1, runs // rounds)
    for _ in range(rounds):
        args = ["hyperfine", "--warmup", "3", "--runs", str(per_round), "-N",
                "--ignore-failure", "--export-json", out, "--style", "none"]
        subprocess.run(args + [shlex.join(c) for c in commands], check=True,
                       stdout=subprocess.DEVNULL)
        with open(out) as f:
            for i, r in enumerate(json.load(f)["results"]):
                samples[i].extend(r["times"])
    return [statistics.median(s) for s in samples]


def peak_kib(command):
    res = subprocess.run(["/usr/bin/time", "-f", "%M"] + command,
                         stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    return int(res.stderr.decode(errors="replace").strip().splitlines()[-1])


def output_lines(command):
    res = subprocess.run(command, stdout=subprocess.PIPE,
                         stderr=subprocess.DEVNULL)
    return res.stdout.count(b"\n")


def instructions(command, workdir):
    out = os.path.join(workdir, "callgrind.out")
    res = subprocess.run(["valgrind", "--tool=callgrind",
                          "--callgrind-out-file=" + out] + command,
                         stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    match = re.search(rb"Collected : (\d+)", res.stderr)
    return int(match.group(1)) if match else 0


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


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--kron", default=os.path.join(ROOT, "build", "kron"))
    parser.add_argument("--sizes", default="10000,100000,1000000")
    parser.add_argument("--runs", type=int, default=20)
    parser.add_argument("--rounds", type=int, default=4)
    parser.add_argument("--no-install", action="store_true")
    parser.add_argument("--no-callgrind", action="store_true")
    parser.add_argument("--data", help="directory for the generated files "
                        "(kept; reused when present)")
    opts = parser.parse_args()
    kron = os.path.abspath(opts.kron)
    if not os.access(kron, os.X_OK):
        sys.exit("compare.py: no kron program at %s (use --kron)" % kron)
    ensure_tools(not opts.no_install)
    cal = cal_program()
    sizes = [int(s) for s in opts.sizes.split(",") if s]

    work = tempfile.mkdtemp(prefix="kron-compare-")
    # Time a copy, so that a rebuild during the run does not change the
    # program halfway.
    shutil.copy2(kron, os.path.join(work, "kron"))
    shown = kron
    kron = os.path.join(work, "kron")
    data = opts.data or os.path.join(work, "data")
    needed = [os.path.join(data, "kron-%d.rc" % n) for n in sizes]
    if not all(os.path.exists(p) for p in needed):
        subprocess.run([sys.executable, GENERATOR, "--out", data, "--sizes",
                        ",".join(map(str, sizes))], check=True,
                       stdout=subprocess.DEVNULL)
    # The same clean environment for every program: no KRON defaults, and a
    # HOME without a kronrc or a .reminders of the user's.
    os.environ.update(TZ="UTC", LC_ALL="C", HOME=work)
    os.environ.pop("KRON", None)

    rows = []  # (job, kron command, peer command, lines of the file)
    rows.append(("month sheet", [kron, DATE_KRON], cal + ["12", "2026"], 0))
    rows.append(("year sheet", [kron, DATE_KRON, "2026"],
                 cal + ["-y", "2026"], 0))
    rows.append(("100 year sheets", [kron, DATE_KRON, "2000+2099"],
                 cal + ["-A", "1199", "1", "2000"], 0))
    files = {}
    for n in sizes:
        rc = os.path.join(data, "kron-%d.rc" % n)
        rem = os.path.join(data, "remind-%d.rem" % n)
        files[n] = rc
        rows.append(("today's list %d" % n, [kron, DATE_KRON, "-f" + rc, "-c"],
                     ["remind", rem, "22", "Dec", "2026"], n))
        rows.append(("year's list %d" % n, [kron, DATE_KRON, "-f" + rc, "-cy"],
                     ["remind", "-n", rem, "1", "Jan", "2026"], n))

    print("kron %s, commit %s" % (shown, commit_of_tree()))
    print()
    print("| job | kron ms | peer ms | kron/peer | kron/true | peer/true "
          "| wc -l ms | kron KiB | peer KiB | kron lines out | peer lines out "
          "| kron instr/line | peer instr/line |")
    print("|---|---|---|---|---|---|---|---|---|---|---|---|---|")
    sys.stdout.flush()
    medians = {}
    for job, kcmd, pcmd, n in rows:
        commands = [kcmd, pcmd, ["/bin/true"]]
        if n:
            commands.append(["wc", "-l", files[n]])
        times = hyperfine(commands, opts.runs, opts.rounds, work)
        k, p, t = times[0], times[1], times[2]
        readf = "%.2f" % (times[3] * 1000) if n else "-"
        medians[job] = k
        kins = pins = "-"
        if n == 100000 and not opts.no_callgrind:
            kins = "%d" % (instructions(kcmd, work) // n)
            pins = "%d" % (instructions(pcmd, work) // n)
        print("| %s | %.2f | %.2f | %.3f | %.2f | %.2f | %s | %d | %d | %d "
              "| %d | %s | %s |" %
              (job, k * 1000, p * 1000, k / p, k / t, p / t, readf,
               peak_kib(kcmd), peak_kib(pcmd), output_lines(kcmd),
               output_lines(pcmd), kins, pins))
        sys.stdout.flush()
    if 100000 in sizes and 1000000 in sizes:
        # The two sizes are timed again side by side, so that both medians
        # come from the same moments of the machine's load; the rows above
        # were timed minutes apart.
        print()
        for kind, option in (("today's list", "-c"), ("year's list", "-cy")):
            small, big = hyperfine(
                [[kron, DATE_KRON, "-f" + files[n], option]
                 for n in (100000, 1000000)], opts.runs, opts.rounds, work)
            print("growth 1M/100k, %s: %.2f (side by side; from the rows "
                  "above %.2f)" % (kind, big / small,
                                   medians["%s 1000000" % kind] /
                                   medians["%s 100000" % kind]))
    shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
