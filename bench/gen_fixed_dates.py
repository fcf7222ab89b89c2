#!/usr/bin/env python3
"""Writes resource files of N lines for bench/compare.py, with the same
meaning for each program: a kron resource file for the English edition, one
for the German edition (German weekday names in the date parts) and a
remind file. It also tells how many lines each program must list for the
days compare.py asks about, so that a run that lists another number is
caught before it is timed.

Six kinds of line take turns (each is N/6 of a file); dates, weekdays,
distances and texts come from a seeded generator, so that the files are the
same on every run with the same seed:

  kind  meaning                       kron (en / de)          remind
  year  every year on mm-dd           0000mmdd T              REM d Mon MSG T
  once  once, on yyyy-mm-dd           yyyymmdd T              REM d Mon yyyy MSG T
  mday  day dd of every month         000000dd T              REM d MSG T
  nth   the N'th weekday W in month   0000mm<W>N T            REM W d0 Mon MSG T
  easter  Easter Sunday + k days      0000@e+k T              REM [easterdate($Uy)+k] MSG T
  age   a birthday with the age       0000mmdd T %byyyy       REM d Mon MSG T [$Uy-yyyy]

Two variants of the kron files serve the jobs that time kron against
itself: the same lines with the distance sequences " %d %w %m %y" at the
end of every text (kron-dist-N.rc, kron-de-dist-N.rc), and the same lines
cut into include files of 100 lines each, read through one file of
#include lines (kron-incl-N.rc, kron-de-incl-N.rc, the pieces in
incl-N-en/ and incl-N-de/).

A day is at most 28 in February and 30 in a 30-day month, so that every
date is valid in every year; N is 1..4, so that every month has the N'th
weekday; k is -46..60, so that the day lies in the year of its Easter.

Usage: bench/gen_fixed_dates.py [--out DIR] [--sizes 10000,100000] [--seed 1]
                                [--variants]
"""

import argparse
import datetime
import os
import random

MONTHS = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep",
          "Oct", "Nov", "Dec"]
DAYS_IN = [31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31]
# Weekdays Monday first, as each program writes them in a date.
WEEKDAYS = {"en": ["mon", "tue", "wed", "thu", "fri", "sat", "sun"],
            "de": ["mo", "di", "mi", "do", "fr", "sa", "so"],
            "remind": ["Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"]}
DISTANCES = " %d %w %m %y"
LINES_PER_INCLUDE = 100
KINDS = ["year", "once", "mday", "nth", "easter", "age"]
WORDS = ["dentist", "review", "call", "payment", "backup", "renewal",
         "dinner", "report", "visit", "class", "deadline", "service"]


def entries(n, seed=1):
    """The meaning of each of the n lines: (kind, fields, text)."""
    rnd = random.Random(seed)
    for i in range(n):
        kind = KINDS[i % len(KINDS)]
        month = rnd.randint(1, 12)
        day = rnd.randint(1, DAYS_IN[month - 1])
        text = "%s %s %d" % (rnd.choice(WORDS), rnd.choice(WORDS), i)
        if kind == "once":
            fields = dict(year=rnd.randint(1990, 2035), month=month, day=day)
        elif kind == "mday":
            fields = dict(day=rnd.randint(1, 28))
        elif kind == "nth":
            fields = dict(month=month, weekday=rnd.randint(0, 6),
                          nth=rnd.randint(1, 4))
        elif kind == "easter":
            fields = dict(offset=rnd.randint(-46, 60))
        elif kind == "age":
            fields = dict(month=month, day=day, born=rnd.randint(1930, 2020))
        else:
            fields = dict(month=month, day=day)
        yield kind, fields, text


def kron_line(kind, f, text, edition):
    if kind == "year":
        return "0000%02d%02d %s" % (f["month"], f["day"], text)
    if kind == "once":
        return "%04d%02d%02d %s" % (f["year"], f["month"], f["day"], text)
    if kind == "mday":
        return "000000%02d %s" % (f["day"], text)
    if kind == "nth":
        return "0000%02d%s%d %s" % (f["month"], WEEKDAYS[edition][f["weekday"]],
                                    f["nth"], text)
    if kind == "easter":
        return "0000@e%+d %s" % (f["offset"], text)
    return "0000%02d%02d %s %%b%d" % (f["month"], f["day"], text, f["born"])


def remind_line(kind, f, text):
    if kind == "year":
        return "REM %d %s MSG %s" % (f["day"], MONTHS[f["month"] - 1], text)
    if kind == "once":
        return "REM %d %s %d MSG %s" % (f["day"], MONTHS[f["month"] - 1],
                                        f["year"], text)
    if kind == "mday":
        return "REM %d MSG %s" % (f["day"], text)
    if kind == "nth":
        # The first such weekday on or after day 7(N-1)+1.
        return "REM %s %d %s MSG %s" % (WEEKDAYS["remind"][f["weekday"]],
                                        7 * (f["nth"] - 1) + 1,
                                        MONTHS[f["month"] - 1], text)
    if kind == "easter":
        return "REM [easterdate($Uy)%+d] MSG %s" % (f["offset"], text)
    return "REM %d %s MSG %s [$Uy-%d]" % (f["day"], MONTHS[f["month"] - 1],
                                          text, f["born"])


def easter(year):
    """Easter Sunday of a Gregorian year."""
    a, b, c = year % 19, year // 100, year % 100
    d, e = b // 4, b % 4
    g = (8 * b + 13) // 25
    h = (19 * a + b - d - g + 15) % 30
    i, k = c // 4, c % 4
    l = (32 + 2 * e + 2 * i - h - k) % 7
    m = (a + 11 * h + 22 * l) // 451
    month = (h + l - 7 * m + 114) // 31
    day = (h + l - 7 * m + 114) % 31 + 1
    return datetime.date(year, month, day)


def dates_in(kind, f, year):
    """The days of `year` on which the line falls."""
    if kind in ("year", "age"):
        return [datetime.date(year, f["month"], f["day"])]
    if kind == "once":
        return [datetime.date(year, f["month"], f["day"])] if f["year"] == year else []
    if kind == "mday":
        return [datetime.date(year, m, f["day"]) for m in range(1, 13)]
    if kind == "nth":
        first = datetime.date(year, f["month"], 1)
        shift = (f["weekday"] - first.weekday()) % 7
        return [first + datetime.timedelta(days=shift + 7 * (f["nth"] - 1))]
    return [easter(year) + datetime.timedelta(days=f["offset"])]


def expected(n, day, seed=1):
    """How many lines the runs of compare.py list on `day` (a date):
    kron_today (kron -c), kron_year (kron -cy: every line with a month and
    a day in that year; a day of every month names no month),
    remind_today (remind FILE day), remind_next (remind -n FILE from 1
    January of the year: each line with a day on or after it)."""
    counts = dict(kron_today=0, kron_year=0, remind_today=0, remind_next=0)
    for kind, f, _ in entries(n, seed):
        days = dates_in(kind, f, day.year)
        counts["kron_today"] += day in days
        counts["remind_today"] += day in days
        if kind != "mday":
            counts["kron_year"] += len(days)
        later = kind != "once" or f["year"] >= day.year
        counts["remind_next"] += later
    return counts


def paths(out, n):
    return {"en": os.path.join(out, "kron-%d.rc" % n),
            "de": os.path.join(out, "kron-de-%d.rc" % n),
            "remind": os.path.join(out, "remind-%d.rem" % n)}


def variant_paths(out, n):
    """The kron files of the two variants, by edition."""
    return {"dist": {"en": os.path.join(out, "kron-dist-%d.rc" % n),
                     "de": os.path.join(out, "kron-de-dist-%d.rc" % n)},
            "incl": {"en": os.path.join(out, "kron-incl-%d.rc" % n),
                     "de": os.path.join(out, "kron-de-incl-%d.rc" % n)}}


def write_variants(out, n, seed=1):
    """Writes the distance and include variants of the n-line kron files;
    their paths (variant_paths)."""
    os.makedirs(out, exist_ok=True)
    files = variant_paths(out, n)
    for ed in ("en", "de"):
        pieces = os.path.join(os.path.abspath(out), "incl-%d-%s" % (n, ed))
        os.makedirs(pieces, exist_ok=True)
        with open(files["dist"][ed], "w", encoding="ascii", newline="\n") as dist, \
                open(files["incl"][ed], "w", encoding="ascii", newline="\n") as incl:
            piece = None
            try:
                for i, (kind, f, text) in enumerate(entries(n, seed)):
                    line = kron_line(kind, f, text, ed)
                    dist.write(line + DISTANCES + "\n")
                    if i % LINES_PER_INCLUDE == 0:
                        if piece is not None:
                            piece.close()
                        name = os.path.join(pieces, "%05d.rc" % (i // LINES_PER_INCLUDE))
                        incl.write('#include "%s"\n' % name)
                        piece = open(name, "w", encoding="ascii", newline="\n")
                    piece.write(line + "\n")
            finally:
                if piece is not None:
                    piece.close()
    return files


def write(out, n, seed=1):
    """Writes the three files of n lines into out; their paths."""
    os.makedirs(out, exist_ok=True)
    files = paths(out, n)
    handles = {k: open(p, "w", encoding="ascii", newline="\n")
               for k, p in files.items()}
    try:
        for kind, f, text in entries(n, seed):
            handles["en"].write(kron_line(kind, f, text, "en") + "\n")
            handles["de"].write(kron_line(kind, f, text, "de") + "\n")
            handles["remind"].write(remind_line(kind, f, text) + "\n")
    finally:
        for h in handles.values():
            h.close()
    return files


def main():
    parser = argparse.ArgumentParser(
        description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", default=".")
    parser.add_argument("--sizes", default="10000,100000,1000000")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--variants", action="store_true",
                        help="also write the distance and include variants")
    opts = parser.parse_args()
    for n in [int(s) for s in opts.sizes.split(",") if s]:
        paths_written = list(write(opts.out, n, opts.seed).values())
        if opts.variants:
            for by_edition in write_variants(opts.out, n, opts.seed).values():
                paths_written += by_edition.values()
        for path in paths_written:
            print("%-40s %10d bytes" % (path, os.path.getsize(path)))


if __name__ == "__main__":
    main()
