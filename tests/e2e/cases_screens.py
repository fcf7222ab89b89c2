"""Help, version and licence screens: the exact lines of both editions, which
screen wins, single sections of the extended help, and headings that are
highlighted only on a highlighting terminal."""

import os
import re
import subprocess
import sys

BANNER = {
    "en": "kron:   The ZYX calendar program  (0.39)  Copyright (C) the kron project\n",
    "de": "kron:   Das ZYX Kalenderprogramm  (0.39)  Copyright (C) das kron-Projekt\n",
}
USAGE = {
    "en": "Usage:  kron [-|/{[h|hh|L|V]|{H R X b c f i j m n p s u v}}]  [[mm] [yyyy]]\n",
    "de": "Aufruf: kron [-|/{[h|hh|L|V]|{H R X b c f i j m n p s u v}}]  [[mm] [jjjj]]\n",
}
INFO_BOX = {
    "en": "\n"
          "`kron' is `free software'         (o o)  Have a good time with it!\n"
          "+--------------------------------------------------------------------+\n"
          "| kron is made by the kron project and licensed under GPL-3.0+.      |\n"
          "| Please report problems on the kron project's issue tracker.        |\n"
          "+--------------------------------------------------------------------+\n",
    "de": "\n"
          "`kron' ist `freie Software'       (o o)  Viel Freude damit!\n"
          "+--------------------------------------------------------------------+\n"
          "| kron wird vom kron-Projekt gemacht, Lizenz GPL-3.0 oder sp\x84ter.    |\n"
          "| Probleme bitte im Issue-Tracker des kron-Projekts melden.          |\n"
          "+--------------------------------------------------------------------+\n",
}


def short_help(ed, century):
    lines = {
        "en": "-h|hh   = Help screen; -L = License; -V = Version; -u = Suppress calendar sheet\n"
              "-i[-]   = Special calendar format; -p = Simple pager; -H yes = Use highlighting\n"
              "-b ARG  = Year calendar with 1|2|3|4|6|12 blocks; -H no = Disable highlighting\n"
              "-j[]    = Output of Julian dates (Modifiers: [b n nb c cb])\n"
              "-s ARG  = Starting day of week (Range: 0 | 1|Mon|2|Tue|...|7|Sun)\n"
              "--week-numbers = Show the ISO week numbers in the calendar sheet\n"
              "--html  = Calendar sheets, holidays and fixed dates as one HTML page\n"
              "-n|N[-] = Display eternal holiday list (Year in range: 464...9999)\n"
              "-c|C[]  = Fixed dates list of file `kronrc'; -f|F ARG[+ARG+...]=Use file ARG\n"
              "    ^^--> [g[] | [-adeEkloxz][N[d|w|+|-]|`mmdd'|`mmwww'N|t|[w|m|y[+|-]]]]\n"
              "--icalendar|--json = The lists as iCalendar or JSON (UTF-8), no sheet\n"
              "mm    = Month in range: 1...12                 List:  mm[/yyyy],...,mm[/yyyy]\n"
              "                    or: month name|.[.|+|-]    Range: mm[/yyyy]-mm[/yyyy]\n"
              "yyyy  = Year  in range: 1...9999               List:  [mm:]yyyy;...;[mm:]yyyy\n"
              "                                               Range: [mm:]yyyy+[mm:]yyyy\n"
              "    +++ If you specify two digits for the year I DON'T assume %dyy +++\n",
        "de": "-h|hh   = Hilfetext; -L = Lizenz; -V = Version; -u = Kalender unterdr\x81""cken\n"
              "-i[-]   = Spezial-Kalenderformat; -p = Paginierer; -H yes = Mit Hervorhebungen\n"
              "-b ARG  = Jahreskalender in 1|2|3|4|6|12 Bl\x94""cken; -H no = Ohne Hervorhebungen\n"
              "-j[]    = Ausgabe als Julianisches Datum (Modifizierer: [b n nb c cb])\n"
              "-s ARG  = Starttag der Woche (Bereich: 0 | 1|Mo|2|Di|...|7|So)\n"
              "--week-numbers = ISO-Wochennummern im Kalenderblatt anzeigen\n"
              "--html  = Kalenderbl\x84tter, Feiertage und Termine als eine HTML-Seite\n"
              "-n|N[-] = Ewige Feiertagsliste ausgeben (Jahr im Bereich: 464...9999)\n"
              "-c|C[]  = Terminliste aus Datei `kronrc'; -f|F ARG[+ARG+...]=Benutze Datei ARG\n"
              "    ^^--> [g[] | [-adeEkloxz][N[d|w|+|-]|`mmtt'|`mmwww'N|t|[w|m|y[+|-]]]]\n"
              "--icalendar|--json = Die Listen als iCalendar bzw. JSON (UTF-8), ohne Blatt\n"
              "mm   = Monat im Bereich: 1...12               Liste:   mm[/jjjj],...,mm[/jjjj]\n"
              "                   oder: Monatsname|.[.|+|-]  Bereich: mm[/jjjj]-mm[/jjjj]\n"
              "jjjj = Jahr  im Bereich: 1...9999             Liste:   [mm:]jjjj;...;[mm:]jjjj\n"
              "                                              Bereich: [mm:]jjjj+[mm:]jjjj\n"
              "   +++ Bei zweistelliger Jahresangabe wird NICHT von %djj ausgegangen +++\n",
    }[ed] % century
    return BANNER[ed] + "\n" + USAGE[ed] + "\n" + lines + INFO_BOX[ed]


VERSION_HEADER = {
    "en": "kron 0.39 1995/12/20 00:03:09\n\n"
          "Copyright (C) the kron project; licensed under GPL-3.0-or-later\n\n",
    "de": "kron 0.39 1995/12/20 00:03:09\n\n"
          "Copyright (C) das kron-Projekt; Lizenz GPL-3.0 oder sp\x84ter\n\n",
}
VERSION = {
    "en": VERSION_HEADER["en"] +
          "   Compilation options:\n"
          "      USE_CATH USE_EASC USE_HLS USE_PAGER USE_RC USE_USHDY\n"
          "      EXIT_STAT_HELP=0\n"
          "      GREG_1752 (3-13 Sep)\n"
          "      KRON_SYS_LIBDIR=/usr/lib/kron-lib\n"
          "      KRON_USR_LIBDIR=lib/kron-lib\n",
    "de": VERSION_HEADER["de"] +
          "   Kompilations-Optionen:\n"
          "      USE_CATH USE_EASC USE_GER USE_HLS USE_PAGER USE_RC\n"
          "      EXIT_STAT_HELP=0\n"
          "      GREG_1582 (5-14 Okt)\n"
          "      KRON_SYS_LIBDIR=/usr/lib/kron-lib\n"
          "      KRON_USR_LIBDIR=lib/kron-lib\n",
}


def license_screen(out, err, status, scratch):
    """The licence screen: version header, disclaimer, GPL notice."""
    text = out.decode("latin-1")
    if not (text.startswith(VERSION_HEADER["en"]) or text.startswith(VERSION_HEADER["de"])):
        return "no version header"
    if "Compilation" in text or "Kompilation" in text:
        return "version screen printed"
    if "GNU General Public License" not in text or "version 3" not in text.replace("Version 3", "version 3"):
        return "no GPL-3.0-or-later notice"
    return None


def has_line(pattern):
    def check(out, err, status, scratch):
        return None if re.search(pattern, out, re.M) else "no line %r" % pattern
    return check


def no_escape(out, err, status, scratch):
    return "escape sequence in output" if b"\x1b" in out else None


def example_accepted(out, err, status, scratch):
    """The example argument that the date variable section gives is one the
    option accepts."""
    found = re.search(rb"(?:e\.g\.|z\.B\.) (\S+)$", out, re.M)
    if not found:
        return "no example in %r" % out
    prog = sys.argv[sys.argv.index("--kron") + 1]
    env = {"PATH": "/usr/bin:/bin", "TZ": "UTC", "HOME": "/nonexistent"}
    if os.environ.get("KRON_E2E_ASAN_OPTIONS"):
        env["ASAN_OPTIONS"] = os.environ["KRON_E2E_ASAN_OPTIONS"]
    if os.environ.get("UBSAN_OPTIONS"):
        env["UBSAN_OPTIONS"] = os.environ["UBSAN_OPTIONS"]
    proc = subprocess.run([prog, "%19951224", "-u", b"-v" + found.group(1)],
                          capture_output=True, env=env)
    if proc.returncode != 0:
        return "-v%s: status %d, %r" % (found.group(1).decode("latin-1"),
                                        proc.returncode, proc.stderr)
    return None


def per_edition(name, args, texts, **kw):
    return [dict(name="%s_%s" % (name, ed), ed=ed, args=args, stdout=texts[ed], **kw)
            for ed in ("en", "de")]


BLOCKS_SECTION = {
    "en": "-b ARG    --blocks=ARG\n"
          "          Modify format of year calendar\n"
          "          ARG = 1 | 2 | 3 | 4 | 6 | 12 blocks\n",
    "de": "-b ARG    --blocks=ARG\n"
          "          Format des Jahreskalenders ver\x84ndern\n"
          "          ARG = 1 | 2 | 3 | 4 | 6 | 12 Bl\x94""cke\n",
}
TODAY_ENTRY = {
    "en": "          --include-today\n"
          "          # d            = Include today in a list of periods (l)\n",
    "de": "          --include-today\n"
          "          # d            = Heute in eine Liste von Perioden (l) aufnehmen\n",
}
NO_HLS_SECTION = {
    "en": "-H no     --disable-highlighting\n"
          "          --highlighting=no\n"
          "          Disable highlighting of text, holiday resp., actual day\n",
    "de": "-H no     --disable-highlighting\n"
          "          --highlighting=no\n"
          "          Hervorhebung von Text, Feiertag bzw. aktuellem Tag abschalten\n",
}

CASES = [
    *per_edition("short_help", ["%19951224", "-h"],
                 {ed: short_help(ed, 19) for ed in ("en", "de")}),
    *per_edition("short_help_century_2001", ["%20010301", "-h"],
                 {ed: short_help(ed, 20) for ed in ("en", "de")}),
    *per_edition("version_screen", ["-V"], VERSION),
    *per_edition("version_screen_long_option", ["--version"], VERSION),

    # Help wins over licence, licence over version, in any order.
    dict(name="license_over_version", args=["-L", "-V"], stdout=None, check=license_screen),
    dict(name="license_long_forms", args=["--copyleft"], stdout=None, check=license_screen),
    *per_edition("help_over_version", ["%19951224", "-V", "-h"],
                 {ed: short_help(ed, 19) for ed in ("en", "de")}),
    *per_edition("help_over_license", ["%19951224", "-h", "-L"],
                 {ed: short_help(ed, 19) for ed in ("en", "de")}),

    # The screens end the run before mail set-up and response files.
    dict(name="version_writes_no_response_file", args=["-V", "-Rout.rsp"], stdout=None,
         check=lambda out, err, status, scratch: "response file written"
         if __import__("os").path.exists(scratch + "/work/out.rsp") else None),
    dict(name="help_sends_no_mail", args=["-h", "-mnobody@example.invalid"],
         stdout=None, check=has_line(rb"^-h\|hh   = ")),

    # Extended help: the whole screen and single sections.
    dict(name="extended_help_whole", args=["%19951224", "-hh"], stdout=None,
         check=lambda out, err, status, scratch: None if (
             re.search(rb"^(Usage:  kron \[\[OPTION\.\.\.\] \[%DATE\] \[@FILE\.\.\.\]\] \[COMMAND\]|"
                       rb"Aufruf: kron \[\[OPTION\.\.\.\] \[%DATUM\] \[@DATEI\.\.\.\]\] \[KOMMANDO\])\n\n\nOPTION\n\n-\?        --help\n", out, re.M)
             and re.search(rb"^-b ARG    --blocks=ARG$", out, re.M)
             and re.search(rb"^          # Nw           = ", out, re.M)
             and re.search(rb"^(COMMAND|KOMMANDO)$", out, re.M)
             and out.endswith(b"+---------------------------------------------------"
                              b"-----------------+\n")) else "whole screen incomplete"),
    *per_edition("long_help_blocks", ["--long-help=blocks"], BLOCKS_SECTION),
    *per_edition("long_help_modifier_only_its_entry", ["--long-help=include-today"],
                 TODAY_ENTRY),
    *per_edition("usage_option_no_highlighting", ["--usage=disable-highlighting"],
                 NO_HLS_SECTION),
    dict(name="long_help_date_variable_example_works", args=["--long-help=assign"],
         stdout=None, check=example_accepted),
    dict(name="long_help_hidden_prints_nothing", args=["--long-help=hidden"], stdout=""),
    dict(name="long_help_unknown_name", args=["--long-help=xyz"], stdout="", stderr=None,
         status=126),

    # Headings are highlighted only on a highlighting terminal.
    dict(name="redirected_headings_plain", args=["%19951224", "-hh"], stdout=None,
         check=no_escape),
    dict(name="forced_highlighting_marks_headings", args=["%19951224", "-Hyes", "-h"],
         env={"KRONANSI": "1"}, stdout=None,
         check=has_line(rb"\A\x1b\[[0-9;]*mkron\x1b\[0m:   ")),
    dict(name="forced_highlighting_marks_version_number", args=["%19951224", "-Hyes", "-h"],
         env={"KRONANSI": "1"}, stdout=None,
         check=has_line(rb"\(\x1b\[[0-9;]*m0\.39\x1b\[0m\)")),
    dict(name="disabled_highlighting_plain_headings", args=["%19951224", "-Hno", "-hh"],
         env={"KRONANSI": "1"}, stdout=None, check=no_escape),
]
