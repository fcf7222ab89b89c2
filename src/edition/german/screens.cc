// The German edition's help, information, version and licence screens
// (CP850 bytes).
#include "edition/screens.h"

namespace {
// Holds the German help, information, version and licence screens as lines in CP850. LINES turns a
// list of literals into a file-local array closed by a null pointer, which marks the end for
// whoever prints it. The tables and pointers below the anonymous namespace make these arrays
// reachable, and their positions must agree with the English edition because the same index has to
// reach the same text. Conversions such as %c and %d have to keep their number and order as well.
#define LINES(name, ...) const char* name[] = {__VA_ARGS__, nullptr}

LINES(help, "          Hilfetext ausgeben und Programm beenden");
LINES(ext_help, "          Erweiterten Hilfetext ausgeben und Programm beenden",
      "          ARG = der lange Name einer Option: nur ihr Hilfetext");
LINES(license, "          Software-Lizenz ausgeben und Programm beenden");
LINES(version, "          Versionsnummer ausgeben und Programm beenden");
// Literals without a comma between them form one line: the three pieces up to "erzeugen" are the
// first line and the rest are the second. The umlauts stand alone because a hex escape takes in
// every hex digit that follows it. The %c wants one character, the prefix of DATEI.
LINES(response,
      "          Antwortdatei f"
      "\x81"
      "r die `%cDATEI' Option erzeugen",
      "          ARG = Name der Datei; sie erh"
      "\x84"
      "lt die Optionen und "
      "Kommandos");
LINES(date_vars,
      "          Globale Datumvariable(n) definieren \"dvar->a|b|c|d|f|...|z\"",
      "          ARG = dvar=mmtt[:dvar=mmtt...], z.B. a=1127:b=0101");
LINES(
    debug, "          Einige Informationen zur Fehlersuche ausgeben",
    "          internal  = Warnungen bei internen Maxima und zweifelhaften "
    "Zeilen",
    "          handled   = Wie internal, und ge"
    "\x94"
    "ffnete Dateien melden",
    "          unhandled = Wie internal, und nicht gefundene Dateien melden",
    "          all       = Wie handled und unhandled zusammen",
    "          abort     = Wie all, und fehlende Dateien beenden das Programm");
// Here special means weekdays in columns and standard means rows, the reverse of the English
// texts. This fits the edition's DEFAULT_WEEKDAY_COLUMNS, which is false, so the two layouts must
// not be copied over from English.
LINES(format,
      "          Spezial-Format f"
      "\x81"
      "r Kalenderblatt benutzen",
      "          special   = Wochentage in Spalten (-i)",
      "          standard  = Wochentage in Zeilen (-i-)");
// The split after \x81 is needed here: c is a hex digit, so in one literal the escape would read
// on as \x81c, a value too large for a char.
LINES(suppress,
      "          Ausgabe des Kalenderblatts ausdr"
      "\x81"
      "cklich unterdr"
      "\x81"
      "cken");
LINES(pager, "          Ausgabe durch einfachen, internen Paginierer leiten");
LINES(no_hls,
      "          Hervorhebung von Text, Feiertag bzw. aktuellem Tag "
      "abschalten");
LINES(force_hls,
      "          Hervorhebungen erzwingen, wenn die Ausgabe umgelenkt wird");
LINES(
    hls,
    "          Hervorhebungspaare 1 (=aktueller Tag) und 2 (=Feiertag) "
    "setzen",
    "          ARG = seq1_start:seq1_end:seq2_start:seq2_end",
    "                jede Sequenz als ESC-Sequenz oder ein Markierungszeichen");
LINES(blocks,
      "          Format des Jahreskalenders ver"
      "\x84"
      "ndern",
      "          ARG = 1 | 2 | 3 | 4 | 6 | 12 Bl"
      "\x94"
      "cke");
// Days of the year are running numbers: 1 March is 60, or 61 in a leap year.
LINES(julian_sheet, "          Julianische Daten im Kalenderblatt benutzen",
      "          julian    = Nur Tage des Jahres (-j)",
      "          both      = Datum und Tag des Jahres (-jb)");
// The letters tell which output the numbers go to: n is the holiday list, c the fixed date list,
// and an added b keeps the date beside the number.
LINES(julian_holidays,
      "          Julianische Daten in ewiger Feiertagsliste benutzen",
      "          julian    = Nur Tage des Jahres (-jn)",
      "          both      = Datum und Tag des Jahres (-jnb)");
LINES(julian_fixed, "          Julianische Daten in der Terminliste benutzen",
      "          julian    = Nur Tage des Jahres (-jc)",
      "          both      = Datum und Tag des Jahres (-jcb)");
// The middle line is a format for three pairs of number and name, six arguments in all. 0 is not a
// weekday number but a request for the weekday of the actual date.
LINES(starting, "          Starttag der Woche setzen",
      "   ARG    = 0 | %d|%s|%d|%s|...|%d|%s",
      "            0 = der Wochentag des aktuellen Datums");
// A row that does not start on Monday covers parts of two ISO weeks, and its Thursday decides.
// With Saturday as the first day, two days belong to the earlier week and five, among them the
// Thursday, to the later one.
LINES(
    week_numbers,
    "          ISO-8601-Wochennummern in den Kalenderbl"
    "\x84"
    "ttern anzeigen",
    "          Wochentage in Spalten: eine Spalte der Wochen vor jedem Monat",
    "          Wochentage in Zeilen: eine Zeile der Wochen unter den Tagen",
    "          Beginnt die Woche nicht am Montag: die Woche ihres Donnerstags");
LINES(html,
      "          Kalenderbl"
      "\x84"
      "tter als eine druckbare HTML-Seite ausgeben",
      "          Feiertage und Termine stehen in den Feldern ihrer Tage",
      "          Termine nicht gezeigter Tage stehen darunter in einer Liste");
LINES(mail, "          Ausgabe mit dem `mail' Programm an Benutzer senden",
      "          ARG = Email-Adresse");
LINES(holidays,
      "          Ewige Feiertagsliste ausgeben (Jahr im Bereich: %d...%d)",
      "          n = Alle Feier- und Gedenktage, N = nur gesetzliche "
      "Feiertage",
      "          - = Absteigende Reihenfolge");
LINES(holiday_title, "          Titel der ewigen Feiertagsliste weglassen");
LINES(export_lists,
      "          Terminliste und ewige Feiertagsliste als ein iCalendar-Objekt",
      "          (RFC 5545) bzw. ein JSON-Dokument in UTF-8 ausgeben,",
      "          ohne Kalenderblatt und Hervorhebung");
LINES(fixed,
      "          Standard-Resourcendatei `kronrc' f"
      "\x81"
      "r Terminliste "
      "benutzen",
      "          Impliziert Warnperiode:  Heute",
      "          c = Nur die Tage, die Termine haben",
      "          C = Alle Tage der Periode, auch die ohne Termine");
// ARG joins several files with +. F refers to the text on C for days without entries, so the two
// have to be changed together.
LINES(resource,
      "          Andere Datei(en) statt Standard-Resourcendatei benutzen",
      "          ARG = DATEI[+DATEI+...]; F listet alle Tage wie C");

LINES(
    mod_grouping,
    "          # g[MOD]       = Termine tageweise mit Text MOD gruppieren",
    "                           Ohne Text: eine Leerzeile zwischen den Tagen");
LINES(mod_descending, "          # -            = Absteigende Sortierung");
LINES(mod_origin,
      "          # a            = Namen der Resourcendatei jeder Zeile zeigen");
// e and E split as n and N do for the holiday list: the small letter takes in memorial days, the
// capital only legal holidays.
LINES(mod_holidays,
      "          # e            = Feier- und Gedenktage einschlie"
      "\xE1"
      "en",
      "          # E            = Nur gesetzliche Feiertage einschlie"
      "\xE1"
      "en");
LINES(mod_week_number, "          # k            = ISO-Wochennummer zeigen");
LINES(mod_omit_date,
      "          # o            = Datumteil wiederholter Daten weglassen");
LINES(mod_no_title,
      "          # x            = Titel der Terminliste weglassen");
LINES(mod_count_lines, "          # z            = Zeilen numerieren");
LINES(mod_today,
      "          # d            = Heute in eine Liste von Perioden (l) "
      "aufnehmen");
LINES(mod_list_mode,
      "          # l            = Liste von Perioden statt einer Periode");
// The sign after the number changes what it counts. On 20 January, 5d is 5 January, 5+ is 25
// January and 5- is 15 January, while 5w is the whole of week 5.
LINES(
    mod_period, "          # t            = Morgen",
    "          # w[+|-]       = Woche (+ = Rest, - = bisheriger Teil)",
    "          # m[+|-]       = Monat (+ = Rest, - = bisheriger Teil)",
    "          # y[+|-]       = Jahr (+ = Rest, - = bisheriger Teil)",
    "          # Nd           = Einzelner Tag N des aktuellen Jahres",
    "                           N = 1...366  Tag des Jahres",
    "                           N = 999      Letzter Tag des Jahres",
    "          # N+ | N-      = Einzelner Tag N Tage nach | vor heute",
    "                           N = 1...366  Abstand in Tagen",
    "          # Nw           = Komplette Woche N",
    "                           N = 0        Woche 1 im letzten Jahr begonnen",
    "                           N = 1...53   Woche des Jahres",
    "                           N = 99       Letzte Woche",
    "          # mmtt         = Einzelner Tag tt des Monats mm",
    "                           mm = 00      Aktueller Monat",
    "                           tt = 00      Aktueller Tag",
    "                           tt = 99      Letzter Tag des Monats",
    "          # mmwwwN       = Einzelner N'ter Wochentag www des Monats mm",
    "                           N = 1...5    N'ter Wochentag",
    "                           N = 9        Letzter Wochentag",
    "          # *dN[www]     = Einzelner N'ter Tag (N'ter Wochentag www) des "
    "Jahres",
    "                           N = 1...53   N'ter Wochentag www",
    "                           N = 99       Letzter Wochentag www",
    "          # *wN[www]     = Einzelner Wochentag www der Woche N",
    "                           N = 0...53   Woche des Jahres",
    "                           N = 99       Letzte Woche",
    "          # @e[[+|-]N[www]]    = Tag relativ zum Ostersonntag",
    "          # @dvar[[+|-]N[www]] = Tag relativ zur Datumvariablen dvar",
    "                           N = 0...366  Abstand in Tagen (N'ter www)");

// The form with *d counts days from the start of the year: 2024*d60 is 29 February, while 2023*d60
// is 1 March.
LINES(date, "Benutze gegebenes `DATUM' statt heutigem Datum",
      "Datumformat:  jjjj[mm[tt|www[N]]] | jjjj*d|wN[www] | "
      "jjjj@e|dvar[[+|-]N[www]]",
      "Datumformat:  tt | www[N] | mmm[tt]  (im aktuellen Monat oder Jahr)");
LINES(file, "Optionen und Kommandos aus `DATEI' vorladen");
// The lines are indented to stand below command_months, which is a separate format because it
// takes the month limits.
LINES(command_more,
      "                        oder: Monatsname | . | .. | .+ | .-",
      "                 Liste:      mm[/jjjj],...,mm[/jjjj]",
      "                 Bereich:    mm[/jjjj]-mm[/jjjj]",
      "                 Jahre:      [mm:]jjjj;...;[mm:]jjjj  "
      "[mm:]jjjj+[mm:]jjjj");

// The commas set the line breaks, so rewrapping means moving them too. \x84 before "den" and \x94
// before "ffentlicht" have to stay separate literals, since d, e and f are hex digits.
LINES(license_text,
      "Das Programm wird in der Hoffnung verbreitet, da"
      "\xE1"
      " es n"
      "\x81"
      "tzlich ist,",
      "jedoch OHNE JEDE GEW"
      "\x8E"
      "HR f"
      "\x81"
      "r Vollst"
      "\x84"
      "ndigkeit, Richtigkeit oder Brauchbarkeit.",
      "Die Autoren und Rechteinhaber haften nicht f"
      "\x81"
      "r Sch"
      "\x84"
      "den, die aus",
      "seiner Benutzung entstehen. Wer das Programm benutzt, erkl"
      "\x84"
      "rt sich mit",
      "diesen Bedingungen einverstanden.", "",
      "Dieses Programm ist freie Software: Sie k"
      "\x94"
      "nnen es unter den "
      "Bedingungen",
      "der GNU General Public License, wie von der Free Software Foundation",
      "ver"
      "\x94"
      "ffentlicht, weitergeben und/oder ver"
      "\x84"
      "ndern, "
      "entweder gem"
      "\x84"
      "\xE1"
      " Version 3",
      "der Lizenz oder (nach Ihrer Wahl) jeder sp"
      "\x84"
      "teren Version.",
      "",
      "Sie sollten eine Kopie der GNU General Public License zusammen mit "
      "diesem",
      "Programm erhalten haben. Wenn nicht, siehe "
      "<https://www.gnu.org/licenses/>.",
      "The Free Software Foundation, Inc., 51 Franklin Street, Fifth Floor,",
      "Boston, MA 02110-1301, USA.");
#undef LINES
}  // namespace

const char* banner_title = ":%*s Das ZYX Kalenderprogramm  (";
const char* banner_notice = "  Copyright (C) das kron-Projekt";

// The position decides which arguments a line gets: the jjjj line, for example, needs two years, a
// width and a string. In the --html line \x84 can stay inside the literal, as the t after it is
// not a hex digit. The carets point at the [] in the line above them.
const char* short_help_lines[SH_COUNT] = {
    "-h|hh   = Hilfetext; -L = Lizenz; -V = Version; -u = Kalender unterdr"
    "\x81"
    "cken",
    "-i[-]   = Spezial-Kalenderformat; -p = Paginierer; -H yes = Mit "
    "Hervorhebungen",
    "-b ARG  = Jahreskalender in 1|2|3|4|6|12 Bl"
    "\x94"
    "cken; -H no = Ohne "
    "Hervorhebungen",
    "-j[]    = Ausgabe als Julianisches Datum (Modifizierer: [b n nb c cb])",
    "-s ARG  = Starttag der Woche (Bereich: 0 | %d|%s|%d|%s|...|%d|%s)",
    "--week-numbers = ISO-Wochennummern im Kalenderblatt anzeigen",
    "--html  = Kalenderbl\x84tter, Feiertage und Termine als eine HTML-Seite",
    "-n|N[-] = Ewige Feiertagsliste ausgeben (Jahr im Bereich: %d...%d)",
    "-c|C[]  = Terminliste aus Datei `kronrc'; -f|F ARG[+ARG+...]=Benutze "
    "Datei ARG",
    "    ^^--> [g[] | [-adeEkloxz][N[d|w|+|-]|`mmtt'|`mmwww'N|t|[w|m|y[+|-]]]]",
    "--icalendar|--json = Die Listen als iCalendar bzw. JSON (UTF-8), ohne "
    "Blatt",
    "mm   = Monat im Bereich: %d...%d               Liste:   "
    "mm[/jjjj],...,mm[/jjjj]",
    "                   oder: Monatsname|.[.|+|-]  Bereich: "
    "mm[/jjjj]-mm[/jjjj]",
    "jjjj = Jahr  im Bereich: %d...%d%*s       Liste:   "
    "[mm:]jjjj;...;[mm:]jjjj",
    "                                              Bereich: "
    "[mm:]jjjj+[mm:]jjjj",
    "   +++ Bei zweistelliger Jahresangabe wird NICHT von %2djj ausgegangen "
    "+++",
};

const char* long_usage_format =
    "Aufruf: %s [[OPTION...] [%cDATUM] [%cDATEI...]] [KOMMANDO]";
const char* heading_option = "OPTION";
const char* heading_fixed_dates = "+++ TERMINWARNUNGEN +++";
const char* heading_date = "%cDATUM";
const char* heading_file = "%cDATEI";
const char* heading_command = "KOMMANDO";

// Keeps the order of the English table, with export_lists last although it is defined before
// fixed. The arrays are local to this file, so this table is the way to reach them from outside.
const char** const long_help_lines[LH_COUNT] = {
    help,         ext_help,     license,       version,
    response,     date_vars,    debug,         format,
    suppress,     pager,        no_hls,        force_hls,
    hls,          blocks,       julian_sheet,  julian_holidays,
    julian_fixed, starting,     week_numbers,  html,
    mail,         holidays,     holiday_title, fixed,
    resource,     export_lists,
};
const char* fixed_mods_intro =
    "    [MOD] = Einer oder mehrere der folgenden, mit # markierten "
    "Modifizierer";

// A modifier added here needs MOD_COUNT raised and the same slot in the other edition; a slot left
// out at the end would be a null pointer.
const char** const modifier_lines[MOD_COUNT] = {
    mod_grouping,    mod_descending, mod_origin,   mod_holidays,
    mod_week_number, mod_omit_date,  mod_no_title, mod_count_lines,
    mod_today,       mod_list_mode,  mod_period,
};
// Each heading carries its own number, so text and position have to change together.
const char* modifier_groups[3] = {
    "          1. Sortierfolge des Textes",
    "          2. Darstellung des Textes",
    "          3. Ber"
    "\x81"
    "cksichtigte Warnperiode",
};

// A const pointer at namespace scope has internal linkage unless an extern declaration comes
// first, so other files can only see this name if edition/screens.h declares it that way.
const char** const date_lines = date;
const char** const file_lines = file;
const char* command_months = "mm        = Monat im Bereich:  %d...%d";
const char** const command_more_lines = command_more;
const char* command_years = "jjjj      = Jahr  im Bereich:  %d...%d";
// %2d prints the century directly before the letters jj, so 19 gives 19jj.
const char* command_century =
    "    +++ Bei zweistelliger Jahresangabe wird NICHT von %2djj AUSGEGANGEN "
    "+++";

const char* info_first = "`%s' ist `freie Software'     %*s";
const char* info_drawing = "(o o)";
const char* info_greeting = "  Viel Freude damit!";
// In CP850 the umlaut is one byte and one column, so it counts once when working out the blanks
// before the right border.
const char* info_frame[4] = {
    "+--------------------------------------------------------------------+",
    "| kron wird vom kron-Projekt gemacht, Lizenz GPL-3.0 oder sp"
    "\x84"
    "ter.    |",
    "| Probleme bitte im Issue-Tracker des kron-Projekts melden.          |",
    "+--------------------------------------------------------------------+",
};

const char* version_notice =
    "Copyright (C) das kron-Projekt; Lizenz GPL-3.0 oder sp"
    "\x84"
    "ter";
const char* compile_options_title = "   Kompilations-Optionen:";
// A literal list, so it changes only by hand; USE_GER appears here and USE_USHDY in the English
// one.
const char* compile_options =
    " USE_CATH USE_EASC USE_GER USE_HLS USE_PAGER USE_RC";
const char** const license_lines = license_text;
