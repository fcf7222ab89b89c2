"""Fatal errors and the actual date end to end: the %DATE forms (checked
through a resource file whose lines name the dates they stand for), invalid
dates with the usage line and hint, and fatal errors with their messages and
statuses, among them exhausted memory through the fault switch."""

import re

# One line per date form; the text says which day the line stands for.
DATES_RC = (
    "00000024 the-24th-of-the-month\n"
    "00000099 the-last-day-of-the-month\n"
    "00001224 christmas-eve\n"
    "000000mo2 the-second-monday\n"
    "000000fr9 the-last-friday\n"
    "000000mo a-monday\n"
    "0000@e-2 good-friday\n"
    "0000*d1 new-year\n"
    "19951224 christmas-eve-1995\n"
    "1995 a-day-of-1995\n"
)

TAIL = {
    "en": "Usage:  kron [-|/{[h|hh|L|V]|{H R X b c f i j m n p s u v}}]  [[mm] [yyyy]]\n"
          "Try `kron --help' or `kron --usage[=ARG]' for more information.\n",
    "de": "Aufruf: kron [-|/{[h|hh|L|V]|{H R X b c f i j m n p s u v}}]  [[mm] [jjjj]]\n"
          "Versuche `kron --help' oder `kron --usage[=ARG]' f\x81r mehr Information.\n",
}
INVALID = {
    "en": "kron: invalid date given -- %%%s\n",
    "de": "kron: Ung\x81ltiges Datum angegeben -- %%%s\n",
}


def listed(out):
    return sorted(re.findall(rb": ([a-z0-9-]+)$", out, re.M))


def lists_exactly(*texts):
    """The fixed date list holds exactly the lines with these texts."""
    def check(out, err, status, scratch):
        want = sorted(t.encode() for t in texts)
        return None if listed(out) == want else "listed %r, want %r" % (listed(out), want)
    return check


def lists_at_least(*texts):
    """The fixed date list holds these lines (and those of other forms that
    the system date happens to meet as well)."""
    def check(out, err, status, scratch):
        missing = [t for t in texts if t.encode() not in listed(out)]
        return "not listed: %r" % missing if missing else None
    return check


def actual_date(name, form, *texts):
    return dict(name="date_" + name, args=["-fdates.rc", "%" + form],
                files={"dates.rc": DATES_RC}, stdout=None, check=lists_at_least(*texts))


def invalid_date(name, form):
    return [dict(name="invalid_date_%s_%s" % (name, ed), ed=ed, args=["-u", "%" + form],
                 stdout="", stderr=INVALID[ed] % form + TAIL[ed], status=126)
            for ed in ("en", "de")]


# The reports of faulty resource lines, by fault and edition.
RC_FAULTS = {
    "day": {"en": "invalid day field(30) in resource file `%s'\nLine %d: %s\n",
            "de": "ung\x81ltiger Tag(30) in Resourcen-Datei `%s'\nZeile %d: %s\n"},
    "month": {"en": "invalid month field(13) in resource file `%s'\nLine %d: %s\n",
              "de": "ung\x81ltiger Monat(13) in Resourcen-Datei `%s'\nZeile %d: %s\n"},
    "blank": {"en": "missing whitespace after date part in resource file `%s'\nLine %d: %s\n",
              "de": "fehlendes Leerzeichen nach Datumteil in Resourcen-Datei `%s'\n"
                    "Zeile %d: %s\n"},
    "nth": {"en": "invalid n'th weekday field(7) in resource file `%s'\nLine %d: %s\n",
            "de": "ung\x81ltiges n'ter Wochentagfeld(7) in Resourcen-Datei `%s'\n"
                  "Zeile %d: %s\n"},
}


def abort(ed):
    return "\nkron: Abort, " if ed == "en" else "\nkron: Abbruch, "


def memory_message(module, variable):
    """Standard error ends with the memory message of `module` for
    `variable`, with any source line."""
    pattern = (rb"\nkron: (Abort|Abbruch), `" + module.encode() + rb"' (line|Zeile) \d+: "
               rb"(virtual memory exhausted|Virtueller Speicher ersch\x94pft) \("
               + re.escape(variable.encode()) + rb"\)\n\Z")

    def check(out, err, status, scratch):
        return None if re.search(pattern, err) else "stderr %r" % err
    return check


CASES = [
    # --- the actual date ------------------------------------------------------
    dict(name="date_full", args=["-fdates.rc", "%19951224"], files={"dates.rc": DATES_RC},
         stdout=None, check=lists_exactly("christmas-eve", "christmas-eve-1995",
                                          "the-24th-of-the-month", "a-day-of-1995")),
    actual_date("day_of_the_actual_month", "24", "the-24th-of-the-month"),
    actual_date("last_day_of_the_actual_month", "99", "the-last-day-of-the-month"),
    actual_date("month_name_and_day", "de24", "christmas-eve", "the-24th-of-the-month"),
    actual_date("second_monday", "mo2", "the-second-monday", "a-monday"),
    actual_date("easter_relative", "0000@e-2", "good-friday"),
    actual_date("day_of_the_year", "0000*d1", "new-year"),
    actual_date("last_friday", "fr9", "the-last-friday"),
    actual_date("weekday_of_the_actual_week", "mo", "a-monday"),
    actual_date("year_keeps_day_and_month", "1995", "a-day-of-1995"),

    *invalid_date("day_zero", "0"),
    *invalid_date("day_zero_two_digits", "00"),
    *invalid_date("at_sign", "@a"),
    *invalid_date("nth_zero", "mo0"),
    *invalid_date("nth_six", "mo6"),
    *invalid_date("name_prefix_with_letter", "monx"),
    *invalid_date("february_30", "fe30"),
    *invalid_date("no_such_day", "19951232"),
    *invalid_date("easter_out_of_year", "1995@e+300"),
    # Every Monday of a month is no single date.
    *invalid_date("weekday_without_n", "199512mo"),
    # The days dropped by the calendar reform do not exist.
    dict(name="invalid_date_reform_gap_en", ed="en", args=["-u", "%17520905"], stdout="",
         stderr=INVALID["en"] % "17520905" + TAIL["en"], status=126),
    dict(name="invalid_date_reform_gap_de", ed="de", args=["-u", "%15821010"], stdout="",
         stderr=INVALID["de"] % "15821010" + TAIL["de"], status=126),
    dict(name="reform_day_after_gap_is_a_date_en", ed="en", args=["-u", "%17520914"],
         stdout=""),

    # --- fatal errors -----------------------------------------------------------
    *[dict(name="file_not_found_at_abort_level_" + ed, ed=ed,
           args=["%19951224", "--debug=abort", "-fmissing.rc"], stdout="",
           stderr=None, status=118,
           check=(lambda ed: lambda out, err, status, scratch: None if err.endswith(
               (abort(ed) + ("file `missing.rc' not found\n" if ed == "en"
                             else "Datei `missing.rc' nicht gefunden\n")).encode("latin-1"))
               else "stderr %r" % err)(ed))
      for ed in ("en", "de")],
    *[dict(name="missing_whitespace_after_date_part_" + ed, ed=ed,
           args=["%19951224", "-fbad.rc"], files={"bad.rc": "00001127text\n"},
           stdout="", status=116,
           stderr=abort(ed) + ("missing whitespace after date part in resource file "
                               "`bad.rc'\nLine 1: 00001127text\n" if ed == "en" else
                               "fehlendes Leerzeichen nach Datumteil in Resourcen-Datei "
                               "`bad.rc'\nZeile 1: 00001127text\n"))
      for ed in ("en", "de")],

    # Faulty lines behind lines that cannot hit the period: each is still
    # reported, with its own line number. Behind weekday lines too, in each
    # edition's names (of three letters in English, two in German): letters
    # behind N (which the filter once passed over in silence), an N of 6..8,
    # no blank behind N.
    *[dict(name="faulty_line_%s_%s" % (case, ed), ed=ed,
           args=["%19951224", "-fbad.rc", "-c" + letter],
           files={"bad.rc": content.format(*names)}, stdout="", status=status,
           stderr=abort(ed) + RC_FAULTS[fault][ed] % ("bad.rc", line, text.format(*names)))
      for ed, names in (("en", ("tue", "fri")), ("de", ("di", "fr")))
      for case, letter, content, status, line, text, fault in (
          ("in_day", "", "19951225 tomorrow\n00000101 new year\n0000@e+50 whit monday\n"
           "00000230 not a day\n", 121, 4, "00000230 not a day", "day"),
          ("in_week", "w", "00000101 new year\n19950101 x\n00001301 no month\n", 122, 3,
           "00001301 no month", "month"),
          ("in_month", "m", "00000101 new year\n0000@e+ lone sign\n", 116, 2,
           "0000@e+ lone sign", "blank"),
          ("behind_weekdays_day", "", "000008{0}3 x\n000001{1}1 x\n"
           "000001M1x letters behind n\n", 116, 3, "000001M1x letters behind n", "blank"),
          ("behind_weekdays_week", "w", "000008{0}3 x\n000001{1}1 x\n"
           "000001mon7 no such n\n", 117, 3, "000001mon7 no such n", "nth"),
          ("behind_weekdays_month", "m", "000008{0}3 x\n000001{1}1 x\n"
           "000012{0}2x no blank\n", 116, 3, "000012{0}2x no blank", "blank"))],

    # Exhausted memory: the first allocations of a run, and the argument
    # vector growing to 128 slots.
    dict(name="memory_first_allocation", binary="faulty", args=["%19951224", "-u"],
         env={"KRON_FAIL_ALLOC": "1"}, stdout="", stderr=None, status=124,
         check=memory_message("kron", "my_argc=64")),
    dict(name="memory_program_name", binary="faulty", args=["%19951224", "-u"],
         env={"KRON_FAIL_ALLOC": "2"}, stdout="", stderr=None, status=124,
         check=memory_message("kron", "prgr_name=0")),
    dict(name="memory_vector_growth", binary="faulty",
         args=["%19951224"] + ["-u"] * 130, env={"KRON_FAIL_ALLOC": "66"},
         stdout="", stderr=None, status=124, check=memory_message("kron", "my_argc=128")),
    dict(name="memory_usage_line", binary="faulty", args=["-u", "%mo0"],
         env={"KRON_FAIL_ALLOC": "5"}, stdout="", stderr=None, status=124,
         check=memory_message("kron_utl", "usg_txt=0")),
]
