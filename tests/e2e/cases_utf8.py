"""The console's encoding: under a UTF-8 locale kron writes its own texts
and marking characters as UTF-8, lines up by columns on the screen, and
understands month names typed in UTF-8; user text passes unchanged in both
modes; under the C locale every byte is as before.

15 March 1995 is a Wednesday. Each table row runs once under the C locale
and once under C.UTF-8 (names ending in _c and _utf8).
"""

import os
import sys
import unicodedata

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "reliability"))
import e2e_util as rel  # noqa: E402

C = {"LC_ALL": "C"}
UTF8 = {"LC_ALL": "C.UTF-8"}

# Marking characters: the actual day, holidays.
L1, R1, L2, R2 = "\u25c4", "\u25ba", "\u00ab", "\u00bb"


def u(text):
    return text.encode("utf-8")


def width(text):
    """Columns of `text` on a terminal (no control characters in it)."""
    w = 0
    for ch in text:
        if unicodedata.combining(ch):
            continue
        w += 2 if unicodedata.east_asian_width(ch) in "WF" else 1
    return w


def lines_of(out, utf8):
    text = out.decode("utf-8") if utf8 else out.decode("cp850")
    return text.split("\n")


CASES = []

# --- the locale decides -------------------------------------------------------

MARCH_DE = ("\nM\x84rz 1995\n\n"
            "Montag           6 13 20 27   \n"
            "Dienstag         7 14 21 28   \n"
            "Mittwoch      1  8\x1115\x1022 29   \n"
            "Donnerstag    2  9 16 23 30   \n"
            "Freitag       3 10 17 24 31   \n"
            "Samstag       4 11 18 25      \n"
            "Sonntag       5 12 19 26      \n").encode("latin-1")

for label, env, utf8 in [
        ("lc_all_c", {"LC_ALL": "C"}, False),
        ("posix", {"LC_ALL": "POSIX"}, False),
        ("unset", {}, False),
        ("lc_all_utf8", {"LC_ALL": "C.UTF-8"}, True),
        ("lang_utf8", {"LANG": "C.UTF-8"}, True),
        ("lc_ctype_utf8", {"LC_CTYPE": "C.UTF-8"}, True),
        ("lc_all_c_wins_over_lang", {"LC_ALL": "C", "LANG": "C.UTF-8"}, False),
        ("missing_locale_is_c", {"LC_ALL": "xx_XX.UTF-8"}, False)]:
    CASES.append(dict(
        name="locale_" + label, ed="de", env=env,
        args=["%19950315", "3", "1995"],
        stdout=rel.cp850_as_utf8(MARCH_DE) if utf8 else MARCH_DE))

# --- user text passes unchanged -------------------------------------------------

# A UTF-8 line, a Latin-1 line and invalid sequences: the same bytes in
# either mode; only the program's own date columns change.
USER_RC = (b"00000315 J\xc3\xbcrgens Geburtstag\n"
           b"00000315 M\xfcller (Latin-1)\n"
           b"00000315 kaputt \xc3\x28 und \xff\n")
USER_TEXTS = [b"J\xc3\xbcrgens Geburtstag", b"M\xfcller (Latin-1)",
              b"kaputt \xc3\x28 und \xff"]


def user_list(title, columns):
    return (b"\n" + title + b":\n\n" +
            b"".join(columns + b" " + t + b"\n" for t in USER_TEXTS))


for mode, env in (("c", C), ("utf8", UTF8)):
    utf8 = env is UTF8
    de_cols = u("Mi, %s15%sM\u00e4r 1995:" % (L1, R1)) if utf8 else \
        b"Mi, \x1115\x10M\x84r 1995:"
    en_cols = u("Wed, Mar %s15'th%s1995:" % (L1, R1)) if utf8 else \
        b"Wed, Mar \x1115'th\x101995:"
    CASES += [
        dict(name="user_text_unchanged_de_" + mode, ed="de", env=env,
             args=["%19950315", "-c", "-frc"], files={"rc": USER_RC},
             stdout=user_list(b"Terminliste", de_cols)),
        dict(name="user_text_unchanged_en_" + mode, ed="en", env=env,
             args=["%19950315", "-c", "-frc"], files={"rc": USER_RC},
             stdout=user_list(b"Fixed date list", en_cols)),
        # -H marking characters are the user's: written as given, and in
        # UTF-8 mode one UTF-8 character is one marking character.
        dict(name="hl_marking_characters_of_the_user_" + mode, ed="de",
             env=env, args=["%19950315", "-H", "\u2039:\u203a:*:*".encode(),
                            "3", "1995"],
             stdout=MARCH_DE.replace(b"\x11", "\u2039".encode())
             .replace(b"\x10", "\u203a".encode()).replace(b"M\x84rz", u("M\u00e4rz"))
             if utf8 else MARCH_DE),
    ]

# --- alignment by columns -------------------------------------------------------


def same_columns(args):
    """The UTF-8 output has, line by line, the columns of the C output (one
    column per code page 850 byte), and is that output in UTF-8."""
    def check(out, err, status, scratch):
        c = rel.run(rel.kron(), args, scratch, C)
        if status != c.returncode:
            return "status %d, under C %d" % (status, c.returncode)
        if out != rel.cp850_as_utf8(c.stdout):
            return "UTF-8 output is not the C output in UTF-8"
        for i, (a, b) in enumerate(zip(lines_of(out, True),
                                       lines_of(c.stdout, False))):
            if width(a) != len(b):
                return "line %d: %d columns, under C %d: %r" % (
                    i + 1, width(a), len(b), a)
        return None
    return check


RC_WEEK = (b"00000313 Montag\n00000315 Mittwoch~zweite Zeile\n"
           b"00000319 Sonntag\n")
for label, args, files in [
        ("month_sheet_rows", ["%19950315", "3", "1995"], None),
        ("month_sheet_columns", ["%19950315", "-i", "3", "1995"], None),
        ("year_sheet_rows", ["%19950315", "1995"], None),
        ("year_sheet_columns", ["%19950315", "-i", "1995"], None),
        ("year_sheet_rows_6_blocks", ["%19950315", "-b6", "1995"], None),
        ("year_sheet_columns_2_blocks", ["%19950315", "-i", "-b2", "1995"],
         None),
        ("julian_year_sheet", ["%19950315", "-jb", "1995"], None),
        ("week_numbers_rows", ["%19950315", "--week-numbers", "1995"], None),
        ("week_numbers_columns",
         ["%19950315", "--week-numbers", "-i", "3", "1995"], None),
        ("holiday_list", ["%19950315", "-n"], None),
        ("holiday_list_both_dates", ["%19950106", "-jnb", "-n"], None),
        ("fixed_list_week_numbers_origin_holidays",
         ["%19950315", "-cakez", "-cw", "-frc"], {"rc": RC_WEEK}),
        ("short_help", ["%19950315", "-h"], None),
        ("extended_help", ["%19950315", "-hh"], None),
        ("licence", ["%19950315", "-L"], None)]:
    CASES.append(dict(name="columns_" + label, ed="de", env=UTF8, args=args,
                      files=files or {}, stdout=None,
                      check=same_columns(args)))


def holiday_columns(out, err, status, scratch):
    """Every holiday line has its weekday at the same column."""
    starts = {width(line.split(" ist ")[0])
              for line in lines_of(out, True) if ", der " in line}
    return None if len(starts) == 1 else "weekday columns %r" % starts


def continuation_under_text(out, err, status, scratch):
    """A '~' line starts under the first character of the text, behind the
    UTF-8 columns of the date and the UTF-8 file name."""
    lines = lines_of(out, True)
    for i, line in enumerate(lines):
        if "Erste Zeile" in line:
            text_at = width(line[:line.index("Erste Zeile")])
            nxt = lines[i + 1]
            indent = len(nxt) - len(nxt.lstrip(" "))
            if indent != text_at or not nxt.lstrip().startswith("zweite"):
                return "continuation at %d, text at %d" % (indent, text_at)
            return None
    return "no entry in %r" % lines


CASES += [
    dict(name="holiday_list_lines_up_in_utf8", ed="de", env=UTF8,
         args=["%19950106", "-n"], stdout=None, check=holiday_columns),
    dict(name="continuation_lines_up_after_utf8_name", ed="de", env=UTF8,
         args=["%19950315", "-ca", u("-fT\u00e9rmine-\u65e5")],
         files={"T\u00e9rmine-\u65e5":
                u("00000315 Erste Zeile \u00fc~zweite Zeile\n")},
         stdout=None, check=continuation_under_text),
]

# --- UTF-8 names as input -------------------------------------------------------


def first_title(want):
    def check(out, err, status, scratch):
        got = out.split(b"\n")[1] if out.count(b"\n") > 1 else out
        return None if got == want else "title %r, expected %r" % (got, want)
    return check


MAERZ_TITLE = u("M\u00e4rz 1995")
for label, word in [("full", "M\u00e4rz"), ("upper", "M\u00c4RZ"),
                    ("lower_prefix", "m\u00e4r"), ("short", "M\u00e4")]:
    CASES.append(dict(name="command_month_name_utf8_" + label, ed="de",
                      env=UTF8, args=["%19950315", u(word), "1995"],
                      stdout=None, check=first_title(MAERZ_TITLE)))

# "Ma" is Mai: a plain a does not match the ä of März.
CASES.append(dict(name="command_ma_is_mai_utf8", ed="de", env=UTF8,
                  args=["%19950315", "Ma", "1995"], stdout=None,
                  check=first_title(b"Mai 1995")))

NAMED_RC = (b"0000M\xc3\xa420 typed in UTF-8\n"
            b"0000M\x8421 from a code page 850 file\n"
            b"0000M\xc3\x8422 upper case\n")
CASES += [
    # Date parts in a resource file; a file of code page 850 still works.
    dict(name="resource_month_names_utf8", ed="de", env=UTF8,
         args=["%19950315", "-cm+", "-frc"], files={"rc": NAMED_RC},
         stdout=u("\nTerminliste:\n\n"
                  "Mo,  20 M\u00e4r 1995: typed in UTF-8\n"
                  "Di,  21 M\u00e4r 1995: from a code page 850 file\n"
                  "Mi,  22 M\u00e4r 1995: upper case\n")),
    # %DATE with a UTF-8 month name and day.
    dict(name="pct_date_month_name_utf8", ed="de", env=UTF8,
         args=[u("%m\u00e4r20"), "-c", "-frc"], files={"rc": NAMED_RC},
         stdout=None,
         check=lambda out, err, status, scratch:
         None if u("typed in UTF-8") in out and status == 0
         else "not 20 March: %r" % out),
    # Under the C locale a UTF-8 name is no name, as before.
    dict(name="resource_month_names_c", ed="de", env=C,
         args=["%19950315", "-cm+", "-frc"], files={"rc": NAMED_RC},
         stdout="", status=122,
         stderr="\nkron: Abbruch, ung\x81ltiger Monat(00) in Resourcen-Datei "
                "`rc'\nZeile 1: " + "0000M\xc3\xa420 typed in UTF-8\n"),
]

# --- a long line is cut before a character, not inside it ---------------------

# The printed line holds at most 1024 bytes; "ab" puts an ü across the cut.
LONG_RC = b"00000315 ab" + u("\u00fc") * 700 + b"\n"


def cut_line(utf8):
    def check(out, err, status, scratch):
        line = out.split(b"\n")[3]
        if not utf8:
            return None if len(line) == 1024 else "%d bytes" % len(line)
        try:
            line.decode("utf-8")
        except UnicodeDecodeError as e:
            return "cut inside a character: %s" % e
        return None if len(line) == 1023 else "%d bytes" % len(line)
    return check


CASES += [
    dict(name="long_line_cut_" + mode, ed="de", env=env,
         args=["%19950315", "-c", "-frc"], files={"rc": LONG_RC},
         stdout=None, check=cut_line(env is UTF8))
    for mode, env in (("c", C), ("utf8", UTF8))]
