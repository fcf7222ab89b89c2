// The German edition's fatal error messages, usage line and hint (CP850).
#include "edition/messages.h"

// Gives the fatal errors their German wording as printf formats, with umlauts as CP850 bytes. The
// conversions match the English edition in type and order, so the same call fits both; a new
// wording must keep them. The special letters are literals of their own, which the compiler joins
// to their neighbours.
const char* msg_abort = "\n%s: Abbruch, ";
const char* msg_unmanaged = "unbehandelter interner Fehler (%d)";
const char* msg_read_error = "Lesefehler in Datei `%s' ";
const char* msg_var_op_bare = "illegale Datumvariablen-Operation (%s)\n";

// Slots count from ERR_FIRST: with 109 as the first code, 125 is slot 16, the last one. The null
// slots only keep the later texts in place.
const char* error_texts[ERR_LAST - ERR_FIRST + 1] = {
    nullptr,  // 109: msg_read_error
    nullptr,  // 110
    "versenden der Email an `%s' hat versagt",
    nullptr,  // 112
    nullptr,  // 113
    "illegale Datumvariablen-Operation in Resourcen-Datei `%s'\nZeile %d: %s",
    "kann Antwortdatei `%s' nicht schreiben",
    "fehlendes Leerzeichen nach Datumteil in Resourcen-Datei `%s'\nZeile %d: "
    "%s",
    "ung"
    "\x81"
    "ltiges n'ter Wochentagfeld(%01d) in Resourcen-Datei "
    "`%s'\nZeile %d: %s",
    "Datei `%s' nicht gefunden",
    "unzul"
    "\x84"
    "ssiges Sub-#include in Resourcen-Datei `%s'\nZeile %d: %s",
    "mi"
    "\xE1"
    "gebildetes #include in Resourcen-Datei `%s'\nZeile %d: %s",
    "ung"
    "\x81"
    "ltiger Tag(%02d) in Resourcen-Datei `%s'\nZeile %d: %s",
    "ung"
    "\x81"
    "ltiger Monat(%02d) in Resourcen-Datei `%s'\nZeile %d: %s",
    "unzul"
    "\x84"
    "ssiger Datumeintrag in Resourcen-Datei `%s'\nZeile %d: %s",
    "`%s' Zeile %d: Virtueller Speicher ersch"
    "\x94"
    "pft (%s=%d)",
    "unzul"
    "\x84"
    "ssiges Jahr f"
    "\x81"
    "r Ostertagsberechnung\nJahr mu"
    "\xE1"
    " im Bereich (%d...%d) sein",
};

const char* usage_format =
    "Aufruf: %s [-|/{[h|hh|L|V]|{H R X b c f i j m n p s u v}}]  [[mm] "
    "[jjjj]]";
const char* hint_help = "Versuche `%s %s' oder ";
const char* hint_usage =
    "`%s %s' f"
    "\x81"
    "r mehr Information.";
