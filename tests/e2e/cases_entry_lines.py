"""The lines of a long fixed date list as they are printed: each entry is
its date's columns and its text, the text cut where the line reaches 1024
bytes and continued under its first character after each '~', and an
entry equal to the one before it is printed once.

The texts of one date have every length around 16 and 32 bytes, where the
line is copied in pieces, a '~' at each place of some of them, lengths on
both sides of a full line, and neighbours of one length that differ only
in their first or last byte, or not at all. The expected lines are
computed here from the texts and the columns."""

DATE = "%20260701"
ENTRY_DATE = "20260702"
MAX_TEXT = 1024

# The columns of 2 July 2026, the blank before the text not included.
COLUMNS = {
    ("en", False): "Thu, Jul   2'nd 2026:",
    ("de", False): "Do,   2 Jul 2026:",
    ("en", True): "|27| Thu, Jul   2'nd(183) 2026:",
    ("de", True): "|27| Do,   2(183) Jul 2026:",
}


def texts():
    """The texts after the date, each with the blank that follows it."""
    out = []
    for n in range(1, 50):
        out.append(" " + "".join(chr(ord("a") + k % 26) for k in range(n)))
    for n in (15, 16, 17, 31, 32, 33, 40):
        for at in range(n):
            t = ["x"] * n
            t[at] = "~"
            out.append(" " + "".join(t))
    # Lines of 1024 bytes and around, with the columns of either width.
    for n in range(985, 1010):
        out.append(" " + "w" * n)
    # Neighbours of one length: the last byte, the first byte, nothing.
    for t in (" same length 000001", " same length 000002",
              " same length 000002", " Same length 000002",
              " same length 000003"):
        out.append(t)
    return out


def expected_lines(columns):
    entries = sorted(set(texts()), key=lambda t: t.encode("latin-1"))
    lines = []
    for text in entries:
        line = (columns + text)[:MAX_TEXT]
        if "~" in line:
            indent = " " * (len(columns) + 1)
            line = ("\n" + indent).join(line.split("~"))
        lines.append(line)
    return "\n".join(lines) + "\n"


def in_lines(columns):
    want = expected_lines(columns).encode("latin-1")

    def check(out, err, status, scratch):
        body = b"\n".join(out.split(b"\n")[3:])
        if body == want:
            return None
        got, exp = body.split(b"\n"), want.split(b"\n")
        for place, (g, e) in enumerate(zip(got, exp)):
            if g != e:
                return "line %d: %r, expected %r" % (place, g, e)
        return "%d lines, expected %d" % (len(got), len(exp))

    return check


def resource():
    # Shuffled by a fixed step, so that the sort has something to do.
    lines = ["%s%s\n" % (ENTRY_DATE, t) for t in texts()]
    order = sorted(range(len(lines)), key=lambda k: (k * 7919) % len(lines))
    return "".join(lines[k] for k in order)


CASES = [
    dict(name="plain_entry_lines_" + ed + ("_wide" if wide else ""), ed=ed,
         args=[DATE, "-cky", "-jcb"] if wide else [DATE, "-cy"],
         files={"kronrc": resource()}, stdout=None,
         check=in_lines(COLUMNS[(ed, wide)]))
    for ed in ("en", "de") for wide in (False, True)
]
