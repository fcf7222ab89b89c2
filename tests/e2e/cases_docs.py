"""What the README and the comments of the sample resource files tell a user
to type, run as shown, with the effect they claim. The commands are read
from the README's "First steps" and from the samples' comments, so that a
command added there without a check here is a failure, and so is a check
whose command is gone. The actual date is Tuesday 22 December 2026 unless
a claim needs another day.
"""

import os
import re

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
DATE = "%20261222"


def read(path):
    with open(os.path.join(ROOT, path), "rb") as f:
        return f.read().decode("latin-1")


README = read("README.md")
SAMPLE = {"en": "share/kronrc.sample", "de": "share/kronrc.de.sample"}

MONTHS = {
    "en": ["January", "February", "March", "April", "May", "June", "July",
           "August", "September", "October", "November", "December"],
    "de": ["Januar", "Februar", "M\x84rz", "April", "Mai", "Juni", "Juli",
           "August", "September", "Oktober", "November", "Dezember"],
}
LIST_TITLE = {"en": "Fixed date list:", "de": "Terminliste:"}
HOLIDAY_TITLE = {"en": "Eternal holiday list:", "de": "Ewige Feiertagsliste:"}
WEEK_LABEL = {"en": "Wk ", "de": "Woche "}


# --- checks on the output text ------------------------------------------------

def holds(*texts):
    return lambda out: next(("output lacks %r" % t for t in texts
                             if t not in out), None)


def lacks(*texts):
    return lambda out: next(("output holds %r" % t for t in texts
                             if t in out), None)


def in_order(*texts):
    def check(out):
        at = 0
        for t in texts:
            found = out.find(t, at)
            if found < 0:
                return "%r missing or out of order" % t
            at = found + len(t)
        return None
    return check


def same_row(*texts):
    """One output row holds all of texts (months side by side)."""
    def check(out):
        if any(all(t in row for t in texts) for row in out.split("\n")):
            return None
        return "no row holds all of %r" % (texts,)
    return check


def all_of(*checks):
    return lambda out: next((m for m in (c(out) for c in checks) if m), None)


def run_check(text_check, status=0):
    def check(out, err, got, scratch):
        if got != status:
            return "status %d, expected %d" % (got, status)
        return text_check(out.decode("latin-1"))
    return check


# --- the README's first steps -------------------------------------------------

def first_steps():
    """(command, description) of each row of the README's first steps."""
    section = README.split("## First steps", 1)[1].split("\n## ", 1)[0]
    rows = []
    for line in section.split("\n"):
        m = re.match(r"    (kron(?: \S+)*)  +(\S.*)$", line)
        if m:
            rows.append((m.group(1), m.group(2)))
    return rows


# Lines of the resource files that the fixed date steps read.
HOME_RC = ("00001221 Monday line\n00001222 Today's line\n"
           "00001223 Tomorrow's line\n00001225 Friday line\n"
           "00001219 Last Saturday's line\n00001228 Next Monday's line\n")
FILE_RC = "00000105 January line of FILE\n00001230 December line of FILE\n"


def first_step_checks(ed):
    m = MONTHS[ed]
    return {
        "kron": all_of(holds(m[11] + " 2026"), lacks(m[10], m[0])),
        "kron 2027": all_of(in_order(*m), holds("2027"), lacks("2026")),
        "kron -b2 7:2026": all_of(in_order(*(m[6:] + m[:6])),
                                  holds("2026/2027"), same_row(*m[6:]),
                                  same_row(*m[:6])),
        "kron .": all_of(in_order(m[10], m[11], m[0]), lacks(m[9], m[1])),
        # December 2026 spans the ISO weeks 49 to 53.
        "kron --week-numbers": all_of(holds(m[11] + " 2026", WEEK_LABEL[ed]),
                                      in_order("49", "50", "51", "52", "53")),
        "kron -n": holds(HOLIDAY_TITLE[ed], "2026"),
        "kron -c": all_of(holds(LIST_TITLE[ed], "Today's line"),
                          lacks("Tomorrow's", "Monday line")),
        "kron -cw": all_of(holds("Monday line", "Today's line", "Friday line"),
                           lacks("Last Saturday's", "Next Monday's")),
        "kron -f FILE -cy": all_of(holds("January line of FILE",
                                         "December line of FILE"),
                                   lacks("Today's line")),
    }


def first_step_cases(ed):
    checks = first_step_checks(ed)
    cases = []
    for command, description in first_steps():
        check = checks.get(command)
        if check is None:
            continue
        words = command.split()[1:]
        words = [w.replace("FILE", "file.rc") for w in words]
        cases.append(dict(
            name="README first step %s (%s)" % (command, description), ed=ed,
            args=[DATE] + words, stdout=None,
            files={"~/kronrc": HOME_RC, "file.rc": FILE_RC},
            check=run_check(check)))
    return cases


def first_steps_all_checked(out, err, status, scratch):
    shown = {command for command, _ in first_steps()}
    checked = set(first_step_checks("en"))
    if not shown:
        return "no commands found in the README's first steps"
    if shown != checked:
        return "first steps without a check: %s; checks without a step: %s" % (
            sorted(shown - checked), sorted(checked - shown))
    return None


# The README: the sample copied to ~/kronrc and listed for the year shows the
# line it quotes, as it quotes it.
def readme_sample_example(ed):
    m = re.search(r"A line of it such as `([^`]+)` shows, in 2026, as\n\n    (.+)\n",
                  README)
    assert m, "the README's sample example is gone"
    line, shown = m.group(1), m.group(2)
    sample = read(SAMPLE["en"])
    shown = {"en": shown, "de": "So,  15 M\x84r 2026: Adas 46 Geburtstag"}[ed]

    def check(out, err, status, scratch):
        if line not in sample.split("\n"):
            return "the sample lacks the README's line %r" % line
        return run_check(holds("\n" + shown + "\n"))(out, err, status, scratch)
    return dict(name="README sample copied and listed for the year", ed=ed,
                args=[DATE, "-cy"], stdout=None,
                files={"~/kronrc": read(SAMPLE[ed])}, check=check)


# The README: a missing -f file lists nothing, --debug=abort says why; usage
# errors end with 126.
README_CLAIMS = [
    dict(name="README missing -f file: nothing, status 1",
         args=[DATE, "-f", "missing.rc", "-c"], files={"~/kronrc": HOME_RC},
         stdout="", status=1),
    dict(name="README missing -f file with --debug=abort",
         args=[DATE, "--debug=abort", "-f", "missing.rc", "-c"], stdout="",
         stderr=None, status=118,
         check=lambda out, err, status, scratch:
             None if b"missing.rc" in err else "no reason given: %r" % err),
    dict(name="README usage error ends with 126", args=["--no-such-option"],
         stdout="", stderr=None, status=126),
]


# --- the samples' comments ----------------------------------------------------

TEXTS = {
    "en": dict(rent="Pay the rent", report="Send the monthly report",
               weekly="Weekly review", trip="Book the New Year's trip",
               age="Ada's 46'th birthday", easter="Good Friday",
               nth="Memorial Day", yday="The hundredth day of the year",
               week="Monday of week 2", var="A week after St. Patrick's Day",
               local="Line of kronrc.local"),
    "de": dict(rent="Miete zahlen", report="Monatsbericht senden",
               weekly="Wochenbericht", trip="Silvesterreise buchen",
               age="Adas 46 Geburtstag", easter="Karfreitag", nth="Muttertag",
               yday="Der hundertste Tag des Jahres", week="Montag der 2. Woche",
               var="Eine Woche nach dem Namenstag", local="Line of kronrc.local"),
}

# (command, actual date, texts listed, texts not listed): what each comment
# says a period lists.
SAMPLE_CLAIMS = [
    ("kron -c", "%20261225", ["weekly"], ["rent", "trip"]),
    ("kron -ct", "%20261224", ["weekly"], ["rent", "trip"]),
    ("kron -cw", DATE, ["weekly"], ["rent", "report", "trip"]),
    ("kron -cw", "%20261229", ["weekly", "report", "rent", "trip"], []),
    ("kron -cm", DATE, ["rent", "report", "trip"], ["weekly"]),
    ("kron -cy", DATE, ["trip", "age", "easter", "nth", "yday", "week", "var"],
     ["rent", "report", "weekly"]),
]


def sample_commands(ed):
    """The commands the comments of a sample show."""
    comments = [line for line in read(SAMPLE[ed]).split("\n")
                if line.startswith(";")]
    return set(re.findall(r"kron -[A-Za-z]+", " ".join(comments)))


def sample_cases(ed):
    texts = TEXTS[ed]
    cases = []
    for command, date, listed, unlisted in SAMPLE_CLAIMS:
        cases.append(dict(
            name="sample %s on %s" % (command, date), ed=ed,
            args=[date] + command.split()[1:], stdout=None,
            files={"~/kronrc": read(SAMPLE[ed])},
            check=run_check(all_of(holds(*[texts[k] for k in listed]),
                                   lacks(*[texts[k] for k in unlisted])))))

    def all_checked(out, err, status, scratch):
        shown = sample_commands(ed)
        checked = {claim[0] for claim in SAMPLE_CLAIMS}
        if not shown or shown - checked:
            return "sample commands without a check: %s" % sorted(shown - checked)
        return None
    cases.append(dict(name="sample commands all checked", ed=ed,
                      args=[DATE, "-u"], stdout=None, check=all_checked))
    # "#include "kronrc.local"": read beside the file, skipped when missing.
    cases.append(dict(name="sample includes kronrc.local", ed=ed,
                      args=[DATE, "-c"], stdout=None,
                      files={"~/kronrc": read(SAMPLE[ed]),
                             "~/kronrc.local": "00001222 Line of kronrc.local\n"},
                      check=run_check(holds(texts["local"]))))
    return cases


CASES = [dict(name="README first steps all checked", args=[DATE, "-u"],
              stdout=None, check=first_steps_all_checked)] + README_CLAIMS
for _ed in ("en", "de"):
    for _case in (first_step_cases(_ed) + [readme_sample_example(_ed)]
                  + sample_cases(_ed)):
        _case["name"] += " [%s]" % _ed
        CASES.append(_case)
