"""The eternal holiday list end to end: the whole list of a year in both
editions, the title forms, -X, -N, -n-, -jn, -jnb, the month filter of a
month sheet, the marks in a sheet, the year range, and each holiday listed
once whether no sheet, one sheet or several sheets are printed, also
together with a fixed date list that takes holidays in (-ce)."""

# The marking characters frame a legal day (0xAE 0xAF) and the actual day
# (0x11 0x10) when the output is not a terminal.

LIST_1995_EN = (
    "\n"
    "Eternal holiday list:            The year 1995 is NO leap year\n"
    "\n"
    "New Year's Day                   is Sun, Jan \xae 1'st\xaf1995  =  -215 days\n"
    "Three King's Day              *  is Fri, Jan   6'th 1995  =  -210 days\n"
    "Martin L. King's Day          *  is Mon, Jan  16'th 1995  =  -200 days\n"
    "St. Valentine's Day           *  is Tue, Feb  14'th 1995  =  -171 days\n"
    "President's Day               #  is Mon, Feb \xae20'th\xaf1995  =  -165 days\n"
    "Ash Wednesday                 *  is Wed, Mar   1'st 1995  =  -156 days\n"
    "St. Patrick's Day             #  is Fri, Mar \xae17'th\xaf1995  =  -140 days\n"
    "All Fool's Day                *  is Sat, Apr   1'st 1995  =  -125 days\n"
    "Palm Sunday                   *  is Sun, Apr   9'th 1995  =  -117 days\n"
    "Green Thursday                *  is Thu, Apr  13'th 1995  =  -113 days\n"
    "Good Friday                      is Fri, Apr \xae14'th\xaf1995  =  -112 days\n"
    "Easter Sunday                    is Sun, Apr \xae16'th\xaf1995  =  -110 days\n"
    "Easter Monday                    is Mon, Apr \xae17'th\xaf1995  =  -109 days\n"
    "Mother's Day                  *  is Sun, May  14'th 1995  =   -82 days\n"
    "Armed Forces' Day             *  is Sat, May  20'th 1995  =   -76 days\n"
    "Memorial Day                  #  is Mon, May \xae29'th\xaf1995  =   -67 days\n"
    "Whitsunday                       is Sun, Jun \xae 4'th\xaf1995  =   -61 days\n"
    "Whit Monday                      is Mon, Jun \xae 5'th\xaf1995  =   -60 days\n"
    "Flag Day                      *  is Wed, Jun  14'th 1995  =   -51 days\n"
    "Feast of Corpus Christi       #  is Thu, Jun \xae15'th\xaf1995  =   -50 days\n"
    "Father's Day                  *  is Sun, Jun  18'th 1995  =   -47 days\n"
    "Independence Day              #  is Tue, Jul \xae 4'th\xaf1995  =   -31 days\n"
    "Labour Day                    #  is Mon, Sep \xae 4'th\xaf1995  =   +31 days\n"
    "American Indian Day           *  is Fri, Sep  22'nd 1995  =   +49 days\n"
    "Columbus Day                  *  is Mon, Oct   9'th 1995  =   +66 days\n"
    "Halloween                     *  is Tue, Oct  31'st 1995  =   +88 days\n"
    "Reformation Day               *  is Tue, Oct  31'st 1995  =   +88 days\n"
    "All Saints' Day               #  is Wed, Nov \xae 1'st\xaf1995  =   +89 days\n"
    "Election Day                  #  is Tue, Nov \xae 7'th\xaf1995  =   +95 days\n"
    "Veterans' Day                 *  is Sat, Nov  11'th 1995  =   +99 days\n"
    "Thanksgiving                  *  is Thu, Nov  23'rd 1995  =  +111 days\n"
    "1'st Advent                   *  is Sun, Dec   3'rd 1995  =  +121 days\n"
    "St. Nicholas' Day             *  is Wed, Dec   6'th 1995  =  +124 days\n"
    "2'nd Advent                   *  is Sun, Dec  10'th 1995  =  +128 days\n"
    "3'rd Advent                   *  is Sun, Dec  17'th 1995  =  +135 days\n"
    "4'th Advent                   *  is Sun, Dec  24'th 1995  =  +142 days\n"
    "Christmas Eve                 *  is Sun, Dec  24'th 1995  =  +142 days\n"
    "Christmas Day                    is Mon, Dec \xae25'th\xaf1995  =  +143 days\n"
    "Boxing Day                       is Tue, Dec \xae26'th\xaf1995  =  +144 days\n"
    "Sylvester                     *  is Sun, Dec  31'st 1995  =  +149 days\n"
)

LIST_1995_DE = (
    "\n"
    "Ewige Feiertagsliste:            Das Jahr 1995 ist KEIN Schaltjahr\n"
    "\n"
    "Neujahr                          ist So, der \xae 1\xafJan 1995  =  -215 Tage\n"
    "Heilige Drei K\x94nige           *  ist Fr, der   6 Jan 1995  =  -210 Tage\n"
    "St. Valentinstag              *  ist Di, der  14 Feb 1995  =  -171 Tage\n"
    "Rosenmontag                   *  ist Mo, der  27 Feb 1995  =  -158 Tage\n"
    "Fasching/Fastnacht            *  ist Di, der  28 Feb 1995  =  -157 Tage\n"
    "Aschermittwoch                *  ist Mi, der   1 M\x84r 1995  =  -156 Tage\n"
    "1'ter April                   *  ist Sa, der   1 Apr 1995  =  -125 Tage\n"
    "Palmsonntag                   *  ist So, der   9 Apr 1995  =  -117 Tage\n"
    "Gr\x81ndonnerstag                *  ist Do, der  13 Apr 1995  =  -113 Tage\n"
    "Karfreitag                       ist Fr, der \xae14\xafApr 1995  =  -112 Tage\n"
    "Ostersonntag                     ist So, der \xae16\xafApr 1995  =  -110 Tage\n"
    "Ostermontag                      ist Mo, der \xae17\xafApr 1995  =  -109 Tage\n"
    "Maifeiertag (Tag der Arbeit)  #  ist Mo, der \xae 1\xafMai 1995  =   -95 Tage\n"
    "Muttertag                     *  ist So, der  14 Mai 1995  =   -82 Tage\n"
    "Christi Himmelfahrt/Vatertag  #  ist Do, der \xae25\xafMai 1995  =   -71 Tage\n"
    "Pfingstsonntag                   ist So, der \xae 4\xafJun 1995  =   -61 Tage\n"
    "Pfingstmontag                    ist Mo, der \xae 5\xafJun 1995  =   -60 Tage\n"
    "Fronleichnam                  #  ist Do, der \xae15\xafJun 1995  =   -50 Tage\n"
    "Mari\x84 Himmelfahrt             *  ist Di, der  15 Aug 1995  =   +11 Tage\n"
    "Erntedankfest                 *  ist So, der   1 Okt 1995  =   +58 Tage\n"
    "Tag der Deutschen Einheit     #  ist Di, der \xae 3\xafOkt 1995  =   +60 Tage\n"
    "Reformationstag               *  ist Di, der  31 Okt 1995  =   +88 Tage\n"
    "Allerheiligen                 #  ist Mi, der \xae 1\xafNov 1995  =   +89 Tage\n"
    "Volkstrauertag                *  ist So, der  19 Nov 1995  =  +107 Tage\n"
    "Bu\xe1- und Bettag               *  ist Mi, der  22 Nov 1995  =  +110 Tage\n"
    "Totensonntag                  *  ist So, der  26 Nov 1995  =  +114 Tage\n"
    "1'ter Advent                  *  ist So, der   3 Dez 1995  =  +121 Tage\n"
    "St. Nikolaustag               *  ist Mi, der   6 Dez 1995  =  +124 Tage\n"
    "2'ter Advent                  *  ist So, der  10 Dez 1995  =  +128 Tage\n"
    "3'ter Advent                  *  ist So, der  17 Dez 1995  =  +135 Tage\n"
    "4'ter Advent                  *  ist So, der  24 Dez 1995  =  +142 Tage\n"
    "Heiligabend                   *  ist So, der  24 Dez 1995  =  +142 Tage\n"
    "1'ter Weihnachtstag              ist Mo, der \xae25\xafDez 1995  =  +143 Tage\n"
    "2'ter Weihnachtstag              ist Di, der \xae26\xafDez 1995  =  +144 Tage\n"
    "Silvester                     *  ist So, der  31 Dez 1995  =  +149 Tage\n"
)


def lines(out):
    return out.decode("latin-1").split("\n")


def holiday_lines(out, name):
    """Holiday list lines of `name` (the name padded to its 28 columns)."""
    padded = name.ljust(28)
    return [l for l in lines(out) if l.startswith(padded) and l[28:30] == "  "]


def each_once(names, titles):
    """Each name once in the holiday list, and `titles` list titles."""
    def check(out, err, status, scratch):
        for name in names:
            found = len(holiday_lines(out, name))
            if found != titles:
                return "%s listed %d times, not %d" % (name, found, titles)
        return None
    return check


def has_line(text):
    def check(out, err, status, scratch):
        if text.encode("latin-1") not in out.split(b"\n"):
            return "no line %r" % text
        return None
    return check


def no_text(text):
    def check(out, err, status, scratch):
        return "unexpected %r" % text if text.encode("latin-1") in out else None
    return check


def ends_with(expected):
    def check(out, err, status, scratch):
        got = lines(out)[-len(expected) - 1:]
        if got != expected + [""]:
            return "last lines differ: %r" % got
        return None
    return check


def first_holiday(name):
    def check(out, err, status, scratch):
        entries = [l for l in lines(out)[3:] if l]
        if not entries or not entries[0].startswith(name):
            return "first entry is %r" % (entries[:1],)
        return None
    return check


EN_NAMES = ["New Year's Day", "Good Friday", "Christmas Day", "Sylvester"]
DE_NAMES = ["Neujahr", "Karfreitag", "1'ter Weihnachtstag", "Silvester"]

CASES = [
    dict(name="whole_year_en", ed="en", args=["%19950804", "-n"],
         stdout=LIST_1995_EN),
    dict(name="whole_year_de", ed="de", args=["%19950804", "-n"],
         stdout=LIST_1995_DE),

    # Each holiday once: no sheet, one sheet, several sheets, with -ce.
    dict(name="once_without_sheet_en", ed="en", args=["%19951224", "-n"],
         stdout=None, check=each_once(EN_NAMES, 1)),
    dict(name="once_with_year_sheet_en", ed="en", args=["%19951224", "-n", "1995"],
         stdout=None, check=each_once(EN_NAMES, 1)),
    dict(name="once_per_sheet_en", ed="en",
         args=["%19951224", "-n", "1995+1997"],
         stdout=None, check=each_once(EN_NAMES, 3)),
    dict(name="once_with_fixed_date_holidays_en", ed="en",
         args=["%19951224", "-cey", "-n"],
         stdout=None, check=each_once(EN_NAMES, 1)),
    dict(name="once_per_sheet_with_fixed_date_holidays_en", ed="en",
         args=["%19951224", "-cey", "-n", "1995+1996"],
         stdout=None, check=each_once(EN_NAMES, 2)),
    dict(name="once_without_sheet_de", ed="de", args=["%19951224", "-n"],
         stdout=None, check=each_once(DE_NAMES, 1)),
    dict(name="once_with_fixed_date_holidays_de", ed="de",
         args=["%19951224", "-cEy", "-n", "1995"],
         stdout=None, check=each_once(DE_NAMES, 1)),

    # A month sheet lists the holidays of its month under the short title.
    dict(name="month_sheet_en", ed="en", args=["%19951224", "-n", "12", "1995"],
         stdout=None, check=ends_with([
             "",
             "Eternal holiday list:",
             "",
             "1'st Advent                   *  is Sun, Dec   3'rd 1995  =   -21 days",
             "St. Nicholas' Day             *  is Wed, Dec   6'th 1995  =   -18 days",
             "2'nd Advent                   *  is Sun, Dec  10'th 1995  =   -14 days",
             "3'rd Advent                   *  is Sun, Dec  17'th 1995  =    -7 days",
             "4'th Advent                   *  is Sun, Dec \x1124'th\x101995",
             "Christmas Eve                 *  is Sun, Dec \x1124'th\x101995",
             "Christmas Day                    is Mon, Dec \xae25'th\xaf1995  =    +1 day",
             "Boxing Day                       is Tue, Dec \xae26'th\xaf1995  =    +2 days",
             "Sylvester                     *  is Sun, Dec  31'st 1995  =    +7 days",
         ])),

    # `.x` shows the actual month alone, and its list is that month's, not
    # the three months of a dot command.
    dict(name="dot_with_other_character_lists_its_month_en", ed="en",
         args=["%19950515", "-n", ".x"],
         stdout=None, check=ends_with([
             "",
             "Eternal holiday list:",
             "",
             "Mother's Day                  *  is Sun, May  14'th 1995  =    -1 day",
             "Armed Forces' Day             *  is Sat, May  20'th 1995  =    +5 days",
             "Memorial Day                  #  is Mon, May \xae29'th\xaf1995  =   +14 days",
         ])),
    dict(name="dot_with_other_character_lists_its_month_de", ed="de",
         args=["%19950515", "-n", ".x"],
         stdout=None, check=ends_with([
             "",
             "Ewige Feiertagsliste:",
             "",
             "Maifeiertag (Tag der Arbeit)  #  ist Mo, der \xae 1\xafMai 1995  =   -14 Tage",
             "Muttertag                     *  ist So, der  14 Mai 1995  =    -1 Tag",
             "Christi Himmelfahrt/Vatertag  #  ist Do, der \xae25\xafMai 1995  =   +10 Tage",
         ])),

    # The sheet marks legal days only: All Saints' Day and Election Day,
    # not Veterans' Day (11th) nor Thanksgiving (23rd).
    dict(name="marks_in_sheet_en", ed="en", args=["%19950804", "11", "1995"],
         stdout=None, check=lambda out, err, status, scratch: None if (
             b"\xae 1\xaf 2  3  4" in out and b"  6\xae 7\xaf 8  9 10 11" in out
             and b" 19 20 21 22 23 24 25" in out) else "marks differ"),
    # The Buss- und Bettag of 1994 is a legal day, that of 1995 (the 22nd)
    # is not; 1 November is Allerheiligen.
    dict(name="marks_in_sheet_de", ed="de", args=["%19950804", "11", "1994"],
         stdout=None, check=lambda out, err, status, scratch: None if (
             b"Mittwoch      2  9\xae16\xaf23 30" in out) else "marks differ"),
    dict(name="no_mark_after_1994_de", ed="de", args=["%19950804", "11", "1995"],
         stdout=None, check=lambda out, err, status, scratch: None if (
             b"Mittwoch    \xae 1\xaf 8 15 22 29" in out) else "marks differ"),

    # -X: one empty line and no title; -N: legal days only.
    dict(name="no_title_legal_only_en", ed="en", args=["%19950804", "-N", "-X"],
         stdout="\n" + "".join(l + "\n" for l in LIST_1995_EN.split("\n")[3:-1]
                              if l[30] != "*")),
    dict(name="legal_only_memorial_month_en", ed="en",
         args=["%19951224", "-N", "10", "1995"],
         stdout=None, check=no_text("Eternal holiday list")),
    dict(name="legal_only_memorial_month_de", ed="de",
         args=["%19951224", "-N", "2", "1995"],
         stdout=None, check=no_text("Ewige Feiertagsliste")),
    dict(name="descending_en", ed="en", args=["%19950804", "-n-"],
         stdout=None, check=first_holiday("Sylvester")),
    dict(name="descending_de", ed="de", args=["%19950804", "-n-"],
         stdout=None, check=first_holiday("Silvester")),

    # Day of the year in the sheet (-j) changes no distance, with or
    # without a printed sheet.
    dict(name="julian_sheet_keeps_distances_en", ed="en",
         args=["%19950804", "-j", "-n"], stdout=LIST_1995_EN),
    dict(name="julian_sheet_keeps_distances_de", ed="de",
         args=["%19950804", "-j", "-n"], stdout=LIST_1995_DE),
    dict(name="julian_year_sheet_keeps_distances_en", ed="en",
         args=["%19950804", "-j", "-n", "1995"], stdout=None,
         check=has_line("Good Friday                      is Fri, Apr \xae14'th\xaf1995  =  -112 days")),

    # Day of the year, and both notations.
    dict(name="julian_en", ed="en", args=["%19950804", "-n", "-jn", "-Hno"],
         stdout=None,
         check=has_line("Christmas Day                    is Mon,  359'th day 1995  =  +143 days")),
    dict(name="julian_de", ed="de", args=["%19950804", "-n", "-jn", "-Hno"],
         stdout=None,
         check=has_line("1'ter Weihnachtstag              ist Mo, der  359 Tag 1995  =  +143 Tage")),
    dict(name="both_dates_en", ed="en", args=["%19950804", "-n", "-jnb"],
         stdout=None,
         check=has_line("Christmas Day                    is Mon, Dec \xae25'th(359)\xaf1995  =  +143 days")),
    dict(name="both_dates_de", ed="de", args=["%19950804", "-n", "-jnb"],
         stdout=None,
         check=has_line("1'ter Weihnachtstag              ist Mo, der \xae25(359)\xafDez 1995  =  +143 Tage")),

    # A leap year; the Buss- und Bettag was a legal day up to 1994.
    dict(name="leap_year_title_en", ed="en", args=["%19960101", "-n"],
         stdout=None,
         check=has_line("Eternal holiday list:            The year 1996 is A leap year")),
    dict(name="repentance_day_1994_de", ed="de", args=["%19941101", "-n"],
         stdout=None,
         check=has_line("Bu\xe1- und Bettag               #  ist Mi, der \xae16\xafNov 1994  =   +15 Tage")),
    dict(name="leap_year_title_de", ed="de", args=["%19960101", "-n"],
         stdout=None,
         check=has_line("Ewige Feiertagsliste:            Das Jahr 1996 ist EIN Schaltjahr")),

    # A year sheet from April 2023 lists April 2023 to March 2024, with
    # distances into the next year too.
    dict(name="span_from_april_en", ed="en", args=["%20230804", "-n", "4:2023"],
         stdout=None, check=lambda out, err, status, scratch: None if (
             b"Easter Sunday                    is Sun, Apr \xae 9'th\xaf2023  =  -117 days\n" in out
             and b"Easter Sunday                    is Sun, Mar \xae31'st\xaf2024  =  +240 days\n" in out
             and b"New Year's Day                   is Mon, Jan \xae 1'st\xaf2024  =  +150 days\n" in out
             and b"2023  =  -215 days" not in out) else "span list differs"),

    # Years outside 464..9999 have no holiday list.
    dict(name="year_out_of_range_en", ed="en", args=["%19950804", "-n", "400"],
         stdout=None, status=125,
         stderr="\nkron: Abort, invalid year for computing Easter Sunday\n"
                "Year must be in range (464...9999)\n"),
]
