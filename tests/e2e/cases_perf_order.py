"""The order of long fixed date lists: the entries of a list come out in
the byte order of their texts "yyyymmdd text", whatever order the resource
file has, an entry equal to the one before it once, and with -c- the whole
order reversed. The lists are long and their texts share long beginnings,
differ only in bytes above 0x7F, or end early, so that every way the list
is ordered (by date, then by the beginning of the text, then by the whole
text) decides some of the places; a few short lists and a week across New
Year take the other way, by date and text beginning at once.

The expected order is computed here from the lines themselves, and each
printed line is checked to carry the text of its place."""

import random

# 1 July 2026 is a Wednesday; the week of 30 December 2026 (English weeks
# from Sunday, German ones from Monday) holds 1 and 2 January 2027.
DATE = "%20260701"

TEXTS = [
    "a", "b", "ab", "a b", "z", "\xe1", "\x84x", "zz\x84", "A", "0",
    "the same beginning of sixteen bytes, then 1",
    "the same beginning of sixteen bytes, then 2",
    "the same beginning of sixteen bytes, then 10",
    "the same beginning of sixteen bytes",
    "the same beginning of sixte",
    "the same begin",
    "twelve bytes", "twelve bytes!", "twelve byte", "twelve bytes\xe1",
    "entry 10", "entry 9", "entry 09", "entry 1", "entry 100",
]


def year_lines(count, seed, year=2026):
    """`count` lines over a few dates of `year`, with repeats, shuffled."""
    rnd = random.Random(seed)
    dates = ["%04d%02d%02d" % (year, m, d)
             for m, d in ((1, 1), (2, 28), (7, 1), (7, 2), (12, 31))]
    lines = []
    for i in range(count):
        text = rnd.choice(TEXTS)
        if i % 3 == 0:
            text = "%s %d" % (text, rnd.randrange(50))
        lines.append((rnd.choice(dates), text))
    lines += lines[:count // 10]  # equal entries, far apart in the file
    rnd.shuffle(lines)
    return lines


def expected_texts(lines, descending=False):
    entries = sorted(("%s %s" % (d, t)).encode("latin-1") for d, t in lines)
    if descending:
        entries.reverse()
    texts = []
    previous = None
    for e in entries:
        if e != previous:
            texts.append(e[9:])
        previous = e
    return texts


def in_order(lines, descending=False):
    want = expected_texts(lines, descending)

    def check(out, err, status, scratch):
        printed = out.split(b"\n")
        # An empty line, the title, an empty line, the entries, the end.
        body = printed[3:-1]
        if len(body) != len(want):
            return "%d entries printed, %d expected" % (len(body), len(want))
        for place, (line, text) in enumerate(zip(body, want)):
            # The text follows the colon after the year, and one blank.
            got = line.split(b": ", 1)[1] if b": " in line else None
            if got != text:
                return "entry %d: %r, expected the text %r" % (place, line, text)
        return None

    return check


def resource(lines):
    return "".join("%s %s\n" % (d, t) for d, t in lines)


def case(name, args, lines, descending=False):
    return dict(name=name, args=args, files={"kronrc": resource(lines)},
                stdout=None, check=in_order(lines, descending))


LONG = year_lines(3000, 1)
SHORT = year_lines(12, 2)
# A week across New Year, with enough entries for every way of ordering.
NEW_YEAR = [(d, t) for d, t in year_lines(400, 3, 2026) if d.endswith("1231")]
NEW_YEAR += [(d, t) for d, t in year_lines(400, 4, 2027) if d[4:] in ("0101", "0102")]
random.Random(5).shuffle(NEW_YEAR)

CASES = [
    case("long_year_list_in_byte_order", [DATE, "-cy"], LONG),
    case("long_year_list_descending", [DATE, "-c-y"], LONG, descending=True),
    case("short_year_list_in_byte_order", [DATE, "-cy"], SHORT),
    case("short_year_list_descending", [DATE, "-c-y"], SHORT, descending=True),
    case("week_across_new_year_in_byte_order", ["%20261230", "-cw"], NEW_YEAR),
    case("month_list_by_command", [DATE, "-c", "-u", "7", "2026"],
         [(d, t) for d, t in LONG if d[4:6] == "07"]),
]
