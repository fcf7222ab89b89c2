#!/usr/bin/env python3
"""Times kron side by side with the programs a user would otherwise pick.

Installs what it needs from Debian when missing (hyperfine, ncal, remind,
valgrind), generates resource files of 10,000, 100,000 and 1,000,000 lines
with the shared generator (kron and remind syntax with the same meaning),
and prints one table: median wall time, ratio to the peer, ratio to the
process floor, peak memory, instructions per line (callgrind, at 100,000
lines) and growth 1M/100k. The actual date is 22 December 2026 for every
program. Not part of CI: it takes minutes.

Usage: bench/compare.py [--kron build/kron] [--sizes 10000,100000,1000000]
                        [--runs 10] [--no-install]
"""

import argparse
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
GENERATOR = os.path.join(ROOT, "..", "shared", "bench", "gen_reminders.py")
PACKAGES = {"hyperfine": "hyperfine", "cal": "ncal", "remind": "remind",
            "valgrind": "valgrind", "/usr/bin/time": "time"}


def ensure_tools(install):
    missing = sorted({pkg for cmd, pkg in PACKAGES.items()
                      if shutil.which(cmd) is None and not os.path.exists(cmd)})
    if not missing:
        return
    if not install:
        sys.exit("missing: " + ", ".join(missing))
    subprocess.run(["apt-get", "update", "-qq"], check=True)
    subprocess.run(["apt-get", "install", "-y", "-qq"] + missing, check=True)


def hyperfine(commands, runs, workdir):
    """Median seconds of each command, measured alternately in one run."""
    out = os.path.join(workdir, "hyperfine.json")
    args = ["hyperfine", "--warmup", "3", "--runs", str(runs), "-N",
            "--export-json", out, "--style", "none"]
    subprocess.run(args + commands, check=True, stdout=subprocess.DEVNULL)
    with open(out) as f:
        return [r["median"] for r in json.load(f)["results"]]


def peak_kib(command):
    res = subprocess.run(["/usr/bin/time", "-f", "%M"] + command,
                         stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    return int(res.stderr.decode().strip().splitlines()[-1])


def instructions(command, workdir):
    out = os.path.join(workdir, "callgrind.out")
    res = subprocess.run(["valgrind", "--tool=callgrind",
                          "--callgrind-out-file=" + out] + command,
                         stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    match = re.search(rb"Collected : (\d+)", res.stderr)
    return int(match.group(1)) if match else 0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--kron", default=os.path.join(ROOT, "build", "kron"))
    parser.add_argument("--sizes", default="10000,100000,1000000")
    parser.add_argument("--runs", type=int, default=10)
    parser.add_argument("--no-install", action="store_true")
    opts = parser.parse_args()
    ensure_tools(not opts.no_install)
    kron = os.path.abspath(opts.kron)
    sizes = [int(s) for s in opts.sizes.split(",")]
    env = dict(os.environ, TZ="UTC", LC_ALL="C")
    env.pop("KRON", None)
    os.environ.update(env)
    work = tempfile.mkdtemp(prefix="kron-compare-")
    data = os.path.join(work, "data")
    subprocess.run([sys.executable, GENERATOR, "--out", data, "--sizes",
                    ",".join(map(str, sizes))], check=True,
                   stdout=subprocess.DEVNULL)
    # remind needs an empty HOME-independent run; kron a HOME without kronrc.
    os.environ["HOME"] = work

    rows = []  # (job, kron cmd, peer cmd, lines)
    rows.append(("month sheet", [kron, "%20261222"], ["cal", "12", "2026"], 0))
    rows.append(("year sheet", [kron, "%20261222", "2026"],
                 ["cal", "-y", "2026"], 0))
    rows.append(("100 year sheets", [kron, "%20261222", "2000+2099"],
                 ["cal", "-A", "1199", "1", "2000"], 0))
    for n in sizes:
        rc = os.path.join(data, "kron-%d.rc" % n)
        rem = os.path.join(data, "remind-%d.rem" % n)
        rows.append(("today's list %d" % n, [kron, "%20261222", "-f" + rc, "-c"],
                     ["remind", rem, "22", "Dec", "2026"], n))
        rows.append(("year's list %d" % n, [kron, "%20261222", "-f" + rc, "-cy"],
                     ["remind", "-n", rem, "1", "Jan", "2026"], n))

    floor = ["/bin/true"]
    print("| job | kron (ms) | peer (ms) | kron/peer | kron/true | read floor (ms) "
          "| kron KiB | peer KiB | kron instr/line | peer instr/line |")
    print("|---|---|---|---|---|---|---|---|---|---|")
    medians = {}
    for job, kcmd, pcmd, n in rows:
        commands = [" ".join(kcmd), " ".join(pcmd), "/bin/true"]
        if n:
            commands.append("wc -l " + kcmd[2][2:])
        times = hyperfine(commands, opts.runs, work)
        k, p, t = times[0], times[1], times[2]
        readf = "%.2f" % (times[3] * 1000) if n else "-"
        medians[job] = k
        kmem, pmem = peak_kib(kcmd), peak_kib(pcmd)
        kins = pins = "-"
        if n == 100000:
            kins = "%d" % (instructions(kcmd, work) // n)
            pins = "%d" % (instructions(pcmd, work) // n)
        print("| %s | %.2f | %.2f | %.2f | %.2f | %s | %d | %d | %s | %s |" %
              (job, k * 1000, p * 1000, k / p, k / t, readf, kmem, pmem, kins, pins))
    if 100000 in sizes and 1000000 in sizes:
        for kind in ("today's list", "year's list"):
            big = medians["%s 1000000" % kind]
            small = medians["%s 100000" % kind]
            print("growth 1M/100k, %s: %.2f" % (kind, big / small))
    shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
