"""Week numbers on the sheets (--week-numbers), in both editions.

Sheets of Gregorian years are checked against Python's isocalendar: the
check reads every week of every month off the sheet, in either layout, and
compares the number shown with the ISO week of that week's Thursday (the
week holding most of its days when the week starts on another day than
Monday). The reform years, whose weeks count from a Julian 1 January, and
the first and last weeks of years 1 and 9999, which Python cannot show,
are hand-worked texts. Oracle cases run with -H no, so that no marking
character shifts a cell; the texts keep the marks and show that the week
field keeps its column behind a marked day.
"""
import datetime

from cases_sheets import in_order, text

LABELS = ("Wk", "KW", "Week", "Woche")


def cell_value(cell, both):
    cell = cell[:3] if both else cell
    return int(cell) if cell.strip() else None


def iso_weeks(months, start, width=3, both=False, julian=False, field=None):
    """A check: every week of the months (list of (month, year) in sheet
    order) shows the ISO week of its Thursday. `start` is the first weekday
    of a week (1 = Monday), `width` the cell width. `field` is the width of
    the weekday column for weekdays as rows; None means weekdays as
    columns."""
    thursday_column = (11 - start) % 7

    def expected(month, year, first_column, value):
        if julian:
            day = datetime.date(year, 1, 1) + datetime.timedelta(days=value - 1)
        else:
            day = datetime.date(year, month, value)
        thursday = day + datetime.timedelta(days=thursday_column - first_column)
        return thursday.isocalendar()[1]

    def check_week(month, year, week_text, cells, where):
        filled = [(c, v) for c, v in enumerate(cells) if v is not None]
        if not filled:
            return None if not week_text.strip() else "%s: %r without days" % (where, week_text)
        want = expected(month, year, *filled[0])
        if not week_text.strip() or int(week_text) != want:
            return "%s: week %r, expected %d" % (where, week_text, want)
        return None

    def check(out, err, status, scratch):
        lines = out.decode("latin-1").split("\n")
        todo = list(months)
        weeks = 0
        for k, line in enumerate(lines):
            if not line.startswith(LABELS):
                continue
            if field is None:  # a header line: one week field per month
                offsets = [i for i in range(len(line)) if line.startswith(line[:2], i)]
                block, todo = todo[:len(offsets)], todo[len(offsets):]
                for r in range(6):
                    row = lines[k + 1 + r].ljust(len(line))
                    for (month, year), off in zip(block, offsets):
                        cells = [cell_value(row[off + 3 + c * width:off + 3 + (c + 1) * width], both)
                                 for c in range(7)]
                        problem = check_week(month, year, row[off:off + 2], cells,
                                             "%d/%d line %d" % (month, year, r + 1))
                        if problem:
                            return problem
                        weeks += 1
            else:  # the line of week numbers under seven day lines
                size = field
                count = (len(lines[k - 1]) - size) // (6 * width)
                block, todo = todo[:count], todo[count:]
                for j, (month, year) in enumerate(block):
                    for w in range(6):
                        off = size + (j * 6 + w) * width
                        cells = [cell_value(lines[k - 7 + r][off:off + width], both)
                                 for r in range(7)]
                        problem = check_week(month, year, line[off:off + width], cells,
                                             "%d/%d week %d" % (month, year, w + 1))
                        if problem:
                            return problem
                        weeks += 1
        if todo or weeks != 6 * len(months):
            return "read %d weeks, %d months unseen" % (weeks, len(todo))
        return None
    return check


def year_of(first_month, year):
    return [((first_month - 1 + i) % 12 + 1, year + (first_month - 1 + i) // 12)
            for i in range(12)]


# name, arguments behind the options' %DATE and -H no, months, first weekday
# (None: the edition's), cell width, -jb, -j, weekdays as rows
SHEETS = [
    ("jan_2021_week_53", ["1", "2021"], [(1, 2021)], None, 3, False, False),
    ("dec_2024_week_1", ["12", "2024"], [(12, 2024)], None, 3, False, False),
    ("dec_2026_saturday", ["-s6", "12", "2026"], [(12, 2026)], 6, 3, False, False),
    ("dec_2026_sunday", ["-s7", "12", "2026"], [(12, 2026)], 7, 3, False, False),
    ("jan_2027_thursday", ["-s4", "1", "2027"], [(1, 2027)], 4, 3, False, False),
    ("jan_2027_friday", ["-s5", "1", "2027"], [(1, 2027)], 5, 3, False, False),
    ("feb_2027_julian", ["-j", "2", "2027"], [(2, 2027)], None, 4, False, True),
    ("jan_2021_both", ["-jb", "1", "2021"], [(1, 2021)], None, 8, True, False),
    ("year_2026_53_weeks", ["2026"], year_of(1, 2026), None, 3, False, False),
    ("year_2027", ["2027"], year_of(1, 2027), None, 3, False, False),
    ("year_2027_b3", ["-b3", "2027"], year_of(1, 2027), None, 3, False, False),
    ("year_2027_b12", ["-b12", "2027"], year_of(1, 2027), None, 3, False, False),
    ("year_2027_b1_monday", ["-b1", "-s1", "2027"], year_of(1, 2027), 1, 3, False, False),
    ("year_2020_julian", ["-j", "2020"], year_of(1, 2020), None, 4, False, True),
    ("year_2020_both", ["-jb", "2020"], year_of(1, 2020), None, 8, True, False),
    ("span_from_july_2026", ["7:2026"], year_of(7, 2026), None, 3, False, False),
    ("three_months_over_new_year", ["%20241215", "."], [(11, 2024), (12, 2024), (1, 2025)],
     None, 3, False, False),
    ("year_9998_saturday", ["-s6", "9998"], year_of(1, 9998), 6, 3, False, False),
]


def oracle_cases():
    cases = []
    for ed, default_start, columns_flip, month_field in (("en", 7, [], 11), ("de", 1, ["-i"], 12)):
        for layout in ("columns", "rows"):
            flip = columns_flip if layout == "columns" else (["-i"] if ed == "en" else [])
            for name, args, months, start, width, both, julian in SHEETS:
                date = [a for a in args if a.startswith("%")] or ["%20261222"]
                rest = [a for a in args if not a.startswith("%")]
                options = [a for a in rest if a.startswith("-")]
                command = [a for a in rest if not a.startswith("-")]
                if layout == "rows":
                    field = month_field if len(command) == 2 else 4
                else:
                    field = None
                cases.append(dict(
                    name="%s_%s_%s" % (ed, layout, name), ed=ed,
                    args=date + ["-H", "no", "--week-numbers"] + flip + options + command,
                    check=iso_weeks(months, start or default_start, width, both, julian, field)))
    return cases


# --- hand-worked sheets ------------------------------------------------------

# 1 January 2021 is a Friday: its week is week 53 of 2020 (Thursday 31
# December). New Year's Day and the actual day 15 January are marked.
EN_JANUARY_2021 = text(
    "",
    "        January 2021",
    "Wk  Su Mo Tu We Th Fr Sa",
    "53                \xae 1\xaf 2",
    " 1   3  4  5  6  7  8  9",
    " 2  10 11 12 13 14\x1115\x1016",
    " 3  17 18 19 20 21 22 23",
    " 4  24 25 26 27 28 29 30",
    " 5  31                  ")

# Monday 30 December 2024 begins week 1 of 2025.
DE_DECEMBER_2024 = text(
    "",
    "Dezember 2024",
    "",
    "Montag           2  9 16 23 30",
    "Dienstag         3 10 17 24 31",
    "Mittwoch         4 11 18\xae25\xaf  ",
    "Donnerstag       5 12 19\xae26\xaf  ",
    "Freitag          6 13 20 27   ",
    "Samstag          7 14 21 28   ",
    "Sonntag       1  8\x1115\x1022 29   ",
    "Woche        48 49 50 51 52  1")

# English reform: 1752 began on Wednesday 1 January, so its first Thursday
# is 2 January. Thursday 14 September, the day after Wednesday 2 September,
# is day 247 of the year: week (247 - 2) / 7 + 1 = 36.
EN_SEPTEMBER_1752 = text(
    "",
    "       September 1752",
    "Wk  Su Mo Tu We Th Fr Sa",
    "36         1  2 14 15 16",
    "37  17\xae18\xaf19 20 21 22 23",
    "38  24 25 26 27 28 29 30",
    "                        ",
    "                        ",
    "                        ")

EN_SEPTEMBER_1752_ROWS = text(
    "",
    "September 1752",
    "",
    "Sunday         17 24         ",
    "Monday        \xae18\xaf25         ",
    "Tuesday      1 19 26         ",
    "Wednesday    2 20 27         ",
    "Thursday    14 21 28         ",
    "Friday      15 22 29         ",
    "Saturday    16 23 30         ",
    "Week        36 37 38         ")

# The English reform year has 355 days and 51 weeks: Thursday 28 December
# is day 352, week 51; Sunday 31 December begins the week of Thursday 4
# January 1753, week 1 (1 January 1753 is a Monday).
EN_DECEMBER_1752 = text(
    "",
    "       December 1752",
    "Wk  Su Mo Tu We Th Fr Sa",
    "47                  1  2",
    "48   3  4  5  6  7  8  9",
    "49  10 11 12 13 14 15 16",
    "50  17 18 19 20 21 22 23",
    "51  24\xae25\xaf26\xaf27 28 29 30",
    " 1  31                  ")

# German reform: 1582 began on Monday 1 January, its first Thursday is 4
# January. Thursday 4 October, the day before Friday 15 October, is day 277:
# week (277 - 4) / 7 + 1 = 40.
DE_OCTOBER_1582 = text(
    "",
    "Oktober 1582",
    "",
    "Montag        1 18 25         ",
    "Dienstag      2 19 26         ",
    "Mittwoch      3 20 27         ",
    "Donnerstag    4 21 28         ",
    "Freitag      15 22 29         ",
    "Samstag      16 23 30         ",
    "Sonntag      17 24 31         ",
    "Woche        40 41 42         ")

DE_OCTOBER_1582_COLUMNS = text(
    "",
    "        Oktober 1582",
    "KW  Mo Di Mi Do Fr Sa So",
    "40   1  2  3  4 15 16 17",
    "41  18 19 20 21 22 23 24",
    "42  25 26 27 28 29 30 31",
    "                        ",
    "                        ",
    "                        ")

# The German reform year: Thursday 30 December 1582 is day 354, week 51; 1
# January 1583 is a Saturday, so 1 and 2 January still belong to week 51.
DE_DECEMBER_1582 = text(
    "",
    "Dezember 1582",
    "",
    "Montag           6 13 20 27   ",
    "Dienstag         7 14 21 28   ",
    "Mittwoch      1  8 15 22 29   ",
    "Donnerstag    2  9 16 23 30   ",
    "Freitag       3 10 17 24 31   ",
    "Samstag       4 11 18\xae25\xaf     ",
    "Sonntag       5 12 19\xae26\xaf     ",
    "Woche        47 48 49 50 51   ")

# Year 0, the Julian leap year before year 1, began on a Thursday and has 53
# weeks: Saturday 1 and Sunday 2 January of year 1 lie in its week 53.
EN_JANUARY_1_MONDAY = text(
    "",
    "        January 0001",
    "Wk  Mo Tu We Th Fr Sa Su",
    "53                  1  2",
    " 1   3  4  5  6  7  8  9",
    " 2  10 11 12 13 14 15 16",
    " 3  17 18 19 20 21 22 23",
    " 4  24 25 26 27 28 29 30",
    " 5  31                  ")

DE_JANUARY_1 = text(
    "",
    "        Januar 0001",
    "KW  Mo Di Mi Do Fr Sa So",
    "53                  1  2",
    " 1   3  4  5  6  7  8  9",
    " 2  10 11 12 13 14 15 16",
    " 3  17 18 19 20 21 22 23",
    " 4  24 25 26 27 28 29 30",
    " 5  31                  ")

# Weeks from Friday: the last one, Friday 31 December 9999 alone, is the
# week of Thursday 6 January 10000, week 1.
EN_DECEMBER_9999_FRIDAY = text(
    "",
    "       December 9999",
    "Wk  Fr Sa Su Mo Tu We Th",
    "48                  1  2",
    "49   3  4  5  6  7  8  9",
    "50  10 11 12 13 14 15 16",
    "51  17 18 19 20 21 22 23",
    "52  24\xae25\xaf26\xaf27 28 29 30",
    " 1  31                  ")

# The two-month sheet of the fixed-date week 53 of 2020. Christmas (Friday)
# and the actual day 26 December (Saturday) are marked side by side at the
# end of a week line: the gap gives back the column the marks took, so
# January's week 3 stays under week 2.
EN_WEEK_53_SHEET = text(
    "",
    "",
    "                      2020/2021",
    "",
    "",
    "         December                     January",
    "Wk  Su Mo Tu We Th Fr Sa     Wk  Su Mo Tu We Th Fr Sa",
    "49         1  2  3  4  5     53                \xae 1\xaf 2",
    "50   6  7  8  9 10 11 12      1   3  4  5  6  7  8  9",
    "51  13 14 15 16 17 18 19      2  10 11 12 13 14 15 16",
    "52  20 21 22 23 24\xae25\xaf26\x10     3  17 18 19 20 21 22 23",
    "53  27 28 29 30 31            4  24 25 26 27 28 29 30",
    "                              5  31                  ")

# Weekdays as rows, one block of three months: the year sheet's line of
# week numbers is headed with the two-letter word.
DE_THREE_MONTHS = text(
    "",
    "",
    "                         2024/2025",
    "",
    "",
    "     November          Dezember          Januar",
    "",
    "Mo       4 11 18 25        2  9 16 23 30     6 13 20 27   ",
    "Di       5 12 19 26        3 10 17 24 31     7 14 21 28   ",
    "Mi       6 13 20 27        4 11 18\xae25\xaf  \xae 1\xaf 8 15 22 29   ",
    "Do       7 14 21 28        5 12 19\xae26\xaf    2  9 16 23 30   ",
    "Fr  \xae 1\xaf 8 15 22 29        6 13 20 27     3 10 17 24 31   ",
    "Sa    2  9 16 23 30        7 14 21 28     4 11 18 25      ",
    "So    3 10 17 24        1  8\x1115\x1022 29     5 12 19 26      ",
    "KW   44 45 46 47 48    48 49 50 51 52  1  1  2  3  4  5   ")

RC_DECEMBER_29 = {"kronrc": "00001229 Week 1 begins\n"}

# The sheet shows week 1 for the week that begins on Monday 29 December
# 2003; the fixed date list (-ck) keeps its own form of it, 53/1.
EN_SHEET_AND_LIST_2003 = text(
    "",
    "       December 2003",
    "Wk  Mo Tu We Th Fr Sa Su",
    "49   1  2  3  4  5  6  7",
    "50   8  9 10 11 12 13 14",
    "51  15 16 17 18 19 20 21",
    "52  22 23 24\xae25\xaf26\xaf27 28",
    " 1 \x1129\x1030 31            ",
    "                        ",
    "",
    "Fixed date list:",
    "",
    "|53/1| Mon, Dec \x1129'th\x102003: Week 1 begins")

HAND_WORKED = [
    dict(name="en_hand_january_2021", ed="en", args=["%20210115", "--week-numbers", "1", "2021"],
         stdout=EN_JANUARY_2021),
    dict(name="de_hand_december_2024", ed="de",
         args=["%20241215", "--week-numbers", "12", "2024"], stdout=DE_DECEMBER_2024),
    dict(name="en_hand_september_1752", ed="en", args=["--week-numbers", "9", "1752"],
         stdout=EN_SEPTEMBER_1752),
    dict(name="en_hand_september_1752_rows", ed="en",
         args=["--week-numbers", "-i", "9", "1752"], stdout=EN_SEPTEMBER_1752_ROWS),
    dict(name="en_hand_december_1752", ed="en", args=["--week-numbers", "12", "1752"],
         stdout=EN_DECEMBER_1752),
    dict(name="de_hand_october_1582", ed="de", args=["--week-numbers", "10", "1582"],
         stdout=DE_OCTOBER_1582),
    dict(name="de_hand_october_1582_columns", ed="de",
         args=["--week-numbers", "-i", "10", "1582"], stdout=DE_OCTOBER_1582_COLUMNS),
    dict(name="de_hand_december_1582", ed="de", args=["--week-numbers", "12", "1582"],
         stdout=DE_DECEMBER_1582),
    dict(name="en_hand_january_1", ed="en", args=["--week-numbers", "-s1", "1", "1"],
         stdout=EN_JANUARY_1_MONDAY),
    dict(name="de_hand_january_1", ed="de", args=["--week-numbers", "-i", "1", "1"],
         stdout=DE_JANUARY_1),
    dict(name="en_hand_december_9999_friday", ed="en",
         args=["--week-numbers", "-s5", "12", "9999"], stdout=EN_DECEMBER_9999_FRIDAY),
    dict(name="en_hand_week_53_sheet", ed="en",
         args=["%20201226", "--week-numbers", "-c53w", "-s7"], stdout=EN_WEEK_53_SHEET,
         status=1),
    dict(name="de_hand_three_months", ed="de", args=["%20241215", "--week-numbers", "."],
         stdout=DE_THREE_MONTHS),
    dict(name="en_hand_sheet_and_fixed_list", ed="en",
         args=["%20031229", "--week-numbers", "-s1", "-f", "kronrc", "-ck", "12", "2003"],
         files=RC_DECEMBER_29, stdout=EN_SHEET_AND_LIST_2003),
]

# The option as typed, abbreviated and as a default from KRON; as a default
# it asks for no sheet that -n would leave out.
OPTION = [
    dict(name="en_option_abbreviated", ed="en", args=["%20210115", "--w", "1", "2021"],
         stdout=EN_JANUARY_2021),
    dict(name="de_option_from_kron", ed="de", env={"KRON": "--week-numbers"},
         args=["%20241215", "12", "2024"], stdout=DE_DECEMBER_2024),
    dict(name="en_option_from_kron_with_holiday_list", ed="en", env={"KRON": "--week-numbers"},
         args=["%20241215", "-n"],
         check=in_order("Eternal holiday list:", "Christmas Day", absent=("Wk", "December 2024"))),
    dict(name="de_option_from_kron_with_holiday_list", ed="de", env={"KRON": "--week-numbers"},
         args=["%20241215", "-n"],
         check=in_order("Ewige Feiertagsliste:", absent=("KW", "Dezember 2024"))),
    dict(name="en_option_takes_no_argument", ed="en", args=["--week-numbers=yes"], status=126,
         stdout="",
         stderr="kron: option `--week-numbers=yes' doesn't allow an argument\n"
                "Usage:  kron [-|/{[h|hh|L|V]|{H R X b c f i j m n p s u v}}]  [[mm] [yyyy]]\n"
                "Try `kron --help' or `kron --usage[=ARG]' for more information.\n"),
    dict(name="en_option_suppressed_sheet", ed="en", args=["--week-numbers", "-u", "2027"],
         stdout=""),
]

CASES = oracle_cases() + HAND_WORKED + OPTION
