"""Option evaluation: every option error with its exact message in both
editions and status 126, the forms that are accepted, long options standing
for short ones, and the help, licence and version dispatch."""

import os
import re

from cases_driver import tail

# Message formats by error number; "L" marks the long forms of 2 and 4.
MESSAGES = {
    "en": {
        1: "kron: option `%s' is ambiguous",
        "2L": "kron: unrecognized option `%s'",
        2: "kron: invalid option -- %s",
        3: "kron: option `%s' doesn't allow an argument",
        "4L": "kron: option `%s' requires an argument",
        4: "kron: option requires an argument -- %s",
        5: "kron: option with invalid argument -- %s",
        6: "kron: option with ambiguous argument -- %s",
    },
    "de": {
        1: "kron: Option `%s' ist nicht eindeutig",
        "2L": "kron: Option ist unbekannt `%s'",
        2: "kron: Option ist ung\x81ltig -- %s",
        3: "kron: Option `%s' erlaubt kein Argument",
        "4L": "kron: Option `%s' ben\x94tigt ein Argument",
        4: "kron: Option ben\x94tigt ein Argument -- %s",
        5: "kron: Option mit unzul\x84ssigem Argument -- %s",
        6: "kron: Option mit nicht eindeutigem Argument -- %s",
    },
}

# args, error number, the text the message names.
ERRORS = [
    (["--c"], 1, "--c"),
    (["--co"], 1, "--co"),
    (["--d"], 1, "--d"),
    (["--des"], 1, "--des"),
    (["--zzz"], "2L", "--zzz"),
    (["-u--zzz=1"], 2, "u--zzz=1"),
    (["-Lx"], 2, "Lx"),
    (["/Lx"], 2, "Lx"),
    (["-q"], 2, "q"),
    (["-hx"], 2, "hx"),
    (["-hhx"], 2, "hhx"),
    (["-V1"], 2, "V1"),
    (["-d"], 2, "d"),
    (["--help=x"], 3, "--help=x"),
    (["--HID=1"], 3, "--HID=1"),
    (["--blocks"], "4L", "--blocks"),
    (["--blocks="], "4L", "--blocks="),
    (["--a"], "4L", "--a"),
    (["-b"], 4, "b"),
    (["-s"], 4, "s"),
    (["-R"], 4, "R"),
    (["-H"], 4, "H"),
    (["-u", "-v"], 4, "v"),
    (["-f"], 4, "f"),
    (["-m"], 4, "m"),
    (["--resource-file="], "4L", "--resource-file="),
    (["-b5"], 5, "-b5"),
    (["-b0"], 5, "-b0"),
    (["-b12345"], 5, "-b12345"),
    (["-bx"], 5, "-bx"),
    (["-s8"], 5, "-s8"),
    (["-sxyz"], 5, "-sxyz"),
    (["-ix"], 5, "-ix"),
    (["-i-x"], 5, "-i-x"),
    (["-nX"], 5, "-nX"),
    (["-jx"], 5, "-jx"),
    (["-jbc"], 5, "-jbc"),
    (["--type=x"], 5, "--type=x"),
    (["--long-help=xyz"], 5, "--long-help=xyz"),
    (["--usage=c"], 5, "--usage=c"),
    (["--type=S"], 6, "--type=S"),
    (["--debug=a"], 6, "--debug=a"),
    (["--holiday-list=x"], 5, "--holiday-list=x"),
    # an error ends the run before any screen is shown
    (["-h", "-Lx"], 2, "Lx"),
]


def error_cases():
    cases = []
    for i, (args, number, shown) in enumerate(ERRORS):
        for ed in ("en", "de"):
            name = "error_%02d_%s_%s" % (i, re.sub(r"\W", "_", " ".join(args)), ed)
            cases.append(dict(name=name, ed=ed, args=["%19951224"] + args,
                              stdout="", status=126,
                              stderr=MESSAGES[ed][number] % shown + "\n" + tail(ed)))
    return cases


# Forms that are accepted (the sheet they give belongs to the sheet tests).
ACCEPTED = [
    ["-b3x"], ["-b012"], ["-b0004"], ["-s0"], ["-s7"], ["-s0x"], ["-HYes"],
    ["-Hyes"], ["-Hy"], ["-H", "no"], ["-n-xyz"], ["-jcb"], ["-jc", "-jcb"],
    ["-jnb"], ["-i-"], ["/u"], ["-X"], ["-p"], ["--copyl"], ["--deb"],
    ["--debug=al"], ["--descending-h"], ["--blocks=6"], ["--type=st"],
    ["--type=SP"], ["--holiday-list=s"], ["--HIDDEN"], ["--disable"],
    ["--force"], ["--Starting-Day=0"], ["--suppress"], ["--pager"],
    ["--calendar-dates=BOTH"], ["--holiday-dates=j"],
]


def accepted_cases():
    return [dict(name="accepted_" + re.sub(r"\W", "_", " ".join(args)),
                 args=["%19951224"] + args, stdout=None)
            for args in ACCEPTED]


def no_file(path):
    def check(out, err, status, scratch):
        if os.path.exists(os.path.join(scratch, "work", path)):
            return "%s was written" % path
        return None
    return check


def same_as(*words):
    """The output begins like that of one of the screens (by their first
    line, which names the screen)."""
    def check(out, err, status, scratch):
        first = out.split(b"\n", 2)[:2]
        if not any(w in b"\n".join(first) for w in words):
            return "unexpected screen: %r" % first
        return None
    return check


def sheet_header(pattern):
    def check(out, err, status, scratch):
        if not re.search(pattern, out):
            return "no line matching %r" % pattern
        return None
    return check


CASES = error_cases() + accepted_cases() + [
    # help wins over licence, licence over version; they end with 0 and
    # before any response file is written
    dict(name="help_wins", args=["-V", "-L", "-h", "-Rout.rsp"], stdout=None,
         check=no_file("out.rsp")),
    dict(name="help_long_form", args=["--HELP"], stdout=None),
    dict(name="extended_help", args=["-??"], stdout=None),
    dict(name="extended_help_of_hidden", args=["--long-help=hidden"], stdout=None),
    dict(name="licence_wins_over_version", args=["-V", "--copyright", "-Rout.rsp"],
         stdout=None, check=no_file("out.rsp")),
    dict(name="version", args=["/V", "-mnobody"], stdout=None,
         check=same_as(b"kron 0.39 1995/12/20 00:03:09")),
    # starting day and layout options reach the sheet
    dict(name="start_day_name", ed="en", args=["%19951224", "-sMon"], stdout=None,
         check=sheet_header(rb"(?m)^ Mo Tu We Th Fr Sa Su *$")),
    dict(name="start_day_long_name", ed="en", args=["%19951224", "--starting=fri"],
         stdout=None, check=sheet_header(rb"(?m)^ Fr Sa Su Mo Tu We Th *$")),
    dict(name="start_day_actual_weekday", ed="en", args=["%19951227", "-s0"],
         stdout=None, check=sheet_header(rb"(?m)^ We Th Fr Sa Su Mo Tu *$")),
    dict(name="start_day_name_de", ed="de", args=["%19951224", "-sDi", "-i"],
         stdout=None, check=sheet_header(rb"(?m)^ Di Mi Do Fr Sa So Mo *$")),
    dict(name="standard_layout_de", ed="de", args=["%19951224"], stdout=None,
         check=sheet_header(rb"(?m)^Montag ")),
    dict(name="special_layout_de", ed="de", args=["%19951224", "-i"], stdout=None,
         check=sheet_header(rb"(?m)^ Mo Di Mi Do Fr Sa So *$")),
    dict(name="special_layout_en", ed="en", args=["%19951224", "-i"], stdout=None,
         check=sheet_header(rb"(?m)^Sunday ")),
    dict(name="two_blocks_of_the_actual_year", ed="en", args=["%19951224", "-b2"],
         stdout=None,
         check=sheet_header(rb"(?m)^ +January +February +March +April +May +June *$")),
]
