"""Runs that cross modules: the fixed date list of the standard resource
file, the lists after each sheet of a multi-sheet command, the sheets made
for a fixed-date week or day period, each holiday listed exactly once on
every path, and a response file written and then replayed.
"""

import os
import subprocess
import sys

KRONRC = "00001224 Christmas shopping\n"


def in_order(*texts, counts=None):
    """Every text occurs in the output, in this order; `counts` maps texts
    to the number of times they must occur in all."""
    def check(out, err, status, scratch):
        pos = 0
        for text in texts:
            found = out.find(text.encode("latin-1"), pos)
            if found < 0:
                return "%r missing after offset %d" % (text, pos)
            pos = found + len(text)
        for text, n in (counts or {}).items():
            got = out.count(text.encode("latin-1"))
            if got != n:
                return "%r occurs %d times, expected %d" % (text, got, n)
        return None
    return check


def replay_matches(*args):
    """Runs kron again in the scratch working directory with `args` (the
    written response file) and compares its output with the first run's."""
    def check(out, err, status, scratch):
        prog = sys.argv[sys.argv.index("--kron") + 1]
        work = os.path.join(scratch, "work")
        before = os.path.getmtime(os.path.join(work, "my.rsp"))
        env = {"PATH": "/usr/bin:/bin", "HOME": os.path.join(scratch, "home"),
               "TZ": "UTC"}
        proc = subprocess.run([prog] + list(args), cwd=work, env=env,
                              capture_output=True)
        if (proc.returncode, proc.stdout, proc.stderr) != (status, out, err):
            return "replay gave status %d, stdout %r, stderr %r" % (
                proc.returncode, proc.stdout[:200], proc.stderr)
        if os.path.getmtime(os.path.join(work, "my.rsp")) != before:
            return "the replay wrote the response file again"
        return None
    return check


JANUARY_1995 = ("\n     January 1995\n Su Mo Tu We Th Fr Sa\n"
                "\xae 1\xaf 2  3  4  5  6  7\n  8  9 10 11 12 13 14\n"
                "\x1115\x1016 17 18 19 20 21\n 22 23 24 25 26 27 28\n"
                " 29 30 31            \n                     \n")
MAY_1995 = ("\n       May 1995\n Su Mo Tu We Th Fr Sa\n     1  2  3  4  5  6\n"
            "  7  8  9 10 11 12 13\n 14 15 16 17 18 19 20\n"
            " 21 22 23 24 25 26 27\n 28\xae29\xaf30 31         \n"
            "                     \n")
DECEMBER_1995_MON = ("\n    December 1995\n Mo Tu We Th Fr Sa Su\n"
                     "              1  2  3\n  4  5  6  7  8  9 10\n"
                     " 11 12 13 14 15 16 17\n 18 19 20 21 22 23 24\n"
                     "\x1125\x1026\xaf27 28 29 30 31\n                     \n")
WEEK_1_1997 = ("\n\n                   1996/1997\n\n\n"
               "      December                  January\n"
               " Mo Tu We Th Fr Sa Su      Mo Tu We Th Fr Sa Su\n"
               "                    1           \xae 1\xaf 2  3  4  5\n"
               "  2  3  4  5  6  7  8       6  7  8  9 10 11 12\n"
               "  9 10 11 12 13 14 15      13 14 15 16 17 18 19\n"
               " 16 17 18 19 20 21 22      20 21 22 23 24 25 26\n"
               " 23 24\xae25\xaf26\xaf27 28 29      27 28 29 30 31      \n"
               " 30 31                                         \n")
WEEK_RC = ("19961229 Sunday before\n19961230 Monday of week 1\n"
           "19970105 Sunday of week 1\n19970106 Monday after\n")

CASES = [
    # The typical run: kronrc found in HOME, the actual day's entry listed.
    dict(name="typical_run_en", ed="en", args=["-c", "%19951224"],
         files={"~/kronrc": KRONRC},
         stdout="\nFixed date list:\n\n"
                "Sun, Dec \x1124'th\x101995: Christmas shopping\n"),
    dict(name="typical_run_de", ed="de", args=["-c", "%19951224"],
         files={"~/kronrc": KRONRC},
         stdout="\nTerminliste:\n\nSo, \x1124\x10Dez 1995: Christmas shopping\n"),
    dict(name="typical_run_without_match_ends_1", args=["-c", "%19951225"],
         files={"~/kronrc": KRONRC}, stdout="", status=1),

    # Several sheets: each sheet is followed by its own lists.
    dict(name="fixed_date_list_after_each_month_sheet", ed="en",
         args=["%19950115", "-c", "1,5", "1995"],
         files={"~/kronrc": "00000110 January line\n00000510 May line\n"},
         stdout=JANUARY_1995 + "\nFixed date list:\n\n"
                "Tue, Jan  10'th 1995: January line\n"
                + MAY_1995 + "\nFixed date list:\n\n"
                "Wed, May  10'th 1995: May line\n"),
    dict(name="holidays_after_each_month_sheet", ed="en",
         args=["%19950115", "-n", "1,5", "1995"], stdout=None,
         check=in_order("January 1995", "Eternal holiday list:",
                        "New Year's Day", "Martin L. King's Day", "May 1995",
                        "Eternal holiday list:", "Mother's Day",
                        "Memorial Day",
                        counts={"New Year's Day": 1, "Memorial Day": 1,
                                "Independence Day": 0,
                                "Eternal holiday list": 2})),
    dict(name="holidays_after_each_year_sheet", ed="en",
         args=["%19950115", "-n", "1995;1996"], stdout=None,
         check=in_order("1995\n", "The year 1995 is NO leap year",
                        "New Year's Day", "Christmas Day", "1996\n",
                        "The year 1996 is A leap year", "New Year's Day",
                        "Christmas Day",
                        counts={"New Year's Day": 2, "Christmas Day": 2})),
    dict(name="holidays_after_each_year_of_a_range", ed="de",
         args=["%19950115", "-n", "1995+1997"], stdout=None,
         check=in_order("Das Jahr 1995", "Neujahr", "Das Jahr 1996",
                        "Neujahr", "Das Jahr 1997", "Neujahr",
                        counts={"Neujahr": 3})),
    # Holidays taken into the fixed date list come from the same table.
    dict(name="holidays_in_both_lists_once_each", ed="en",
         args=["%19950115", "-n", "-ce", "1,5", "1995"], stdout=None,
         check=in_order("January 1995", "Fixed date list:",
                        ": New Year's Day", "Eternal holiday list:",
                        "New Year's Day", "May 1995", "Fixed date list:",
                        ": Memorial Day", "Eternal holiday list:",
                        "Memorial Day",
                        counts={"New Year's Day": 2, "Memorial Day": 2})),
    dict(name="holidays_once_without_sheet", ed="en",
         args=["%19950101", "-n", "-ce"], stdout=None,
         check=in_order("Fixed date list:", ": New Year's Day",
                        "Eternal holiday list:", "New Year's Day",
                        counts={"New Year's Day": 2, "Christmas Day": 1})),
    dict(name="holidays_once_with_one_sheet", ed="en",
         args=["%19950115", "-n", "1995"], stdout=None,
         check=in_order("1995\n", "Eternal holiday list:", "New Year's Day",
                        counts={"New Year's Day": 1, "Christmas Day": 1})),
    # Three months across the year end: the holidays of all three, once.
    dict(name="three_months_with_holidays", ed="en",
         args=["%19950115", "-n", "."], stdout=None,
         check=in_order("1994/1995", "Eternal holiday list:",
                        "Christmas Day", "New Year's Day", "President's Day",
                        counts={"Christmas Day": 1, "New Year's Day": 1,
                                "Thanksgiving": 0})),
    dict(name="quarter_with_holidays", ed="en",
         args=["%19951215", "-n", ".."], stdout=None,
         check=in_order("The year 1995 is NO leap year", "Election Day",
                        "Thanksgiving", "Christmas Day",
                        counts={"Christmas Day": 1, "New Year's Day": 0,
                                "Independence Day": 0})),

    # A fixed-date week period reshapes the sheet: week 1 of 1997 begins on
    # Monday, 30 December 1996, so the sheet spans December and January.
    dict(name="week_sheet_spanning_the_year_end", ed="en",
         args=["%19970315", "-c1w", "-s1"], files={"~/kronrc": WEEK_RC},
         stdout=WEEK_1_1997 + "\nFixed date list:\n\n"
                "Mon, Dec  30'th 1996: Monday of week 1\n"
                "Sun, Jan   5'th 1997: Sunday of week 1\n"),
    # The holiday list after that sheet is the one of December 1996 and
    # January 1997, not of the actual year's December.
    dict(name="week_sheet_holidays_of_the_shown_months", ed="en",
         args=["%19970315", "-c1w", "-s1", "-n"], files={"~/kronrc": WEEK_RC},
         stdout=None,
         check=in_order("Fixed date list:", "Eternal holiday list:",
                        "Christmas Day                    is Wed, Dec",
                        "1996  =   -80 days", "New Year's Day", "1997",
                        counts={"Christmas Day": 1, "New Year's Day": 1,
                                "Dec   6'th 1997": 0, "1998": 0})),
    dict(name="week_sheet_within_one_month", ed="en",
         args=["%19960315", "-c2w", "-s1", "-n"],
         files={"~/kronrc": "19960110 in week 2\n19960115 in week 3\n"},
         stdout=None,
         check=in_order("     January 1996\n", "Fixed date list:",
                        "Wed, Jan  10'th 1996: in week 2",
                        "Eternal holiday list:", "New Year's Day",
                        "Martin L. King's Day",
                        counts={"in week 3": 0, "February": 0,
                                "Valentine": 0})),
    # A period of days forwards: the sheet shows the far end as the actual
    # day; a far end in the next year moves nothing.
    dict(name="day_period_marks_its_far_end", ed="en",
         args=["%19951215", "-c10+", "-s1"],
         files={"~/kronrc": "00001225 far end\n00001215 today\n"},
         stdout=DECEMBER_1995_MON + "\nFixed date list:\n\n"
                "Mon, Dec \xae25'th\xaf1995: far end\n"),
    dict(name="day_period_beyond_the_year_moves_nothing", ed="en",
         args=["%19951225", "-c10+", "-s1"],
         files={"~/kronrc": "00000104 far end\n"},
         stdout=DECEMBER_1995_MON, status=1),

    # A response file written by one run repeats that run.
    dict(name="response_file_written_then_replayed",
         args=["-R", "my.rsp", "-n", "-b", "3", "%19951224", "1996"],
         stdout=None, check=replay_matches("@my.rsp")),
]
