"""The fixed-date options end to end: rejected forms end with the option
message and status 126 in both editions; accepted period forms select the
resource lines of their day (actual date 15 March 1995)."""

MESSAGES = {
    # error number: (English, German); %s is the element as reported
    2: ("kron: invalid option -- %s", "kron: Option ist ung\x81ltig -- %s"),
    4: ("kron: option requires an argument -- %s",
        "kron: Option ben\x94tigt ein Argument -- %s"),
    5: ("kron: option with invalid argument -- %s",
        "kron: Option mit unzul\x84ssigem Argument -- %s"),
}

# element, error number; errors 2 and 4 name the element without its
# switch character, error 5 the whole element.
REJECTED = [
    ("-d", 2),          # a modifier without -c
    ("-ct5", 2),        # t must end the element
    ("-cw+x", 2),       # a qualifier must end the element
    ("-c1+2", 2),
    ("-M", 4),          # the month period without -c
    ("-f", 4),          # no file name
    ("-c0+", 5),
    ("-c5+-", 5),
    ("-c54w", 5),
    ("-c366d", 5),      # 1995 is a common year
    ("-c1399", 5),
    ("-c02mon5", 5),    # February 1995 has four Mondays
    ("-c@e+400", 5),    # leaves the year
]


def first_line(expected):
    def check(out, err, status, scratch):
        got = err.split(b"\n")[0]
        if got != expected.encode("latin-1"):
            return "first line %r, expected %r" % (got, expected)
        return None
    return check


CASES = []
for element, error in REJECTED:
    shown = element if error == 5 else element[1:]
    for index, ed in enumerate(("en", "de")):
        CASES.append(dict(
            name="rejects_%s_%s" % (element.lstrip("-").replace("+", "plus")
                                    .replace("@", "at"), ed),
            ed=ed, args=["%19950315", element], stdout="", stderr=None,
            status=126, check=first_line(MESSAGES[error][index] % shown)))

RC = ("19950310 ten march\n"
      "19950315 fifteen march\n"
      "19950320 twenty march\n"
      "19950416 easter sunday\n")


def selects(wanted):
    def check(out, err, status, scratch):
        for text in ("ten march", "fifteen march", "twenty march",
                     "easter sunday"):
            if (text.encode() in out) != (text == wanted):
                return "%r %s" % (text, "missing" if text == wanted else "listed")
        return None
    return check


for element, wanted in (("-c0310", "ten march"), ("-c0320", "twenty march"),
                        ("-c0315", "fifteen march"), ("-c5-", "ten march"),
                        ("-c5+", "twenty march"), ("-c@e", "easter sunday")):
    CASES.append(dict(name="period_%s" % element.lstrip("-").replace("@", "at")
                      .replace("+", "plus").replace("-", "minus"),
                      args=["%19950315", element], files={"kronrc": RC},
                      stdout=None, check=selects(wanted)))
