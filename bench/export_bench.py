#!/usr/bin/env python3
"""Times the exports against the text list: `kron -cy`, `kron -cy
--icalendar` and `kron -cy --json` over one resource file, side by side in
alternating rounds (hyperfine, as bench/compare.py times), and prints the
median times and the ratios export/text. The goal is 1.5 or less.

The file is generated here (seeded, the same on every run): N lines that
cycle through plain lines, texts with the characters iCalendar escapes,
UTF-8 and Latin-1 texts, %-sequences, Easter and weekday forms, '~' line
breaks and lines long enough to be folded. The actual date is 22 December
2026. Not part of CI.

Usage: bench/export_bench.py [--kron build/kron] [--lines 1000000]
                             [--runs 20] [--rounds 4] [--data DIR]
                             [--rc FILE]

--rc times over FILE instead, e.g. a file of bench/gen_fixed_dates.py.
"""

import argparse
import os
import random
import shutil
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from compare import DATE_KRON, Command, ensure_tools, hyperfine  # noqa: E402

WORDS = ["meeting", "call", "review", "payment", "party", "dentist",
         "renewal", "report", "lunch", "train"]


def line_of(i, rnd):
    m = rnd.randint(1, 12)
    d = rnd.randint(1, 28)
    w = rnd.choice(WORDS)
    kind = i % 8
    if kind == 0:
        return "0000%02d%02d %s #%d" % (m, d, w, i)
    if kind == 1:
        return "%04d%02d%02d %s, room %d; bring \\ notes #%d" % (
            rnd.choice((2025, 2026, 2027)), m, d, w, i % 90, i)
    if kind == 2:
        return ("000000%02d Grüße aus Köln: %s #%d" % (d, w, i)).encode()
    if kind == 3:
        return ("0000%02d%02d Gr\xfc\xdfe, %s #%d" % (m, d, w, i)).encode("latin-1")
    if kind == 4:
        return "0000%02d%02d %s's %%b%d birthday #%d" % (
            m, d, w.capitalize(), rnd.randint(1930, 2020), i)
    if kind == 5:
        return ("0000@e%+d %s, a text long enough to be folded once at the "
                "75th octet € #%d" % (rnd.randint(-40, 60), w, i)).encode()
    if kind == 6:
        return "0000%02d%s%d %s~second line #%d" % (
            m, rnd.choice(("mon", "tue", "wed", "thu", "fri")),
            rnd.randint(1, 4), w, i)
    return "0000%02d%02d %s #%d" % (m, d, w, i)


def generate(path, lines):
    rnd = random.Random(1)
    with open(path, "wb") as f:
        for i in range(lines):
            text = line_of(i, rnd)
            f.write((text if isinstance(text, bytes) else text.encode()) + b"\n")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--kron", default=os.path.join(os.path.dirname(HERE),
                                                       "build", "kron"))
    parser.add_argument("--lines", type=int, default=1000000)
    parser.add_argument("--runs", type=int, default=20)
    parser.add_argument("--rounds", type=int, default=4)
    parser.add_argument("--no-install", action="store_true")
    parser.add_argument("--data", help="directory for the generated file "
                        "(kept; reused when present)")
    parser.add_argument("--rc", help="time over this resource file instead")
    opts = parser.parse_args()
    if not os.access(opts.kron, os.X_OK):
        sys.exit("export_bench.py: no kron program at %s" % opts.kron)
    ensure_tools(not opts.no_install)
    work = tempfile.mkdtemp(prefix="kron-export-bench-")
    kron = os.path.join(work, "kron")
    shutil.copy2(opts.kron, kron)
    data = opts.data or work
    os.makedirs(data, exist_ok=True)
    rc = os.path.join(data, "export-%d.rc" % opts.lines)
    if opts.rc:
        rc = os.path.abspath(opts.rc)
    elif not os.path.exists(rc):
        generate(rc, opts.lines)
    os.environ.update(TZ="UTC", LC_ALL="C", HOME=work)
    os.environ.pop("KRON", None)
    base = [kron, DATE_KRON, "-f" + rc, "-cy"]
    commands = [Command("text list", base),
                Command("--icalendar", base + ["--icalendar"]),
                Command("--json", base + ["--json"])]
    # Each runs once first: it must succeed and print something.
    for c in commands:
        if c.verify("export", work) == 0:
            sys.exit("export_bench.py: %s printed nothing" % c.label)
    times = hyperfine(commands, opts.runs, opts.rounds, work)
    print(" ".join(base[1:]))
    print()
    print("| job | ms | / text list |")
    print("|---|---|---|")
    for c, t in zip(commands, times):
        print("| %s | %.1f | %.2f |" % (c.label, t * 1000, t / times[0]))
    shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
