// The German edition's option error messages and driver texts (CP850).
#include "edition/options.h"

// Words the option errors in German, as pairs of printf formats at index 1 to 6. Both texts of a
// pair take two strings, so a caller can pick either one without changing its arguments. The
// wording differs within a pair only at index 2 and 4; the other messages repeat one text.
option_error_text option_error_texts[7] = {
    {"", ""},
    {"%s: Option `%s' ist nicht eindeutig",
     "%s: Option `%s' ist nicht eindeutig"},
    {"%s: Option ist unbekannt `%s'",
     "%s: Option ist ung"
     "\x81"
     "ltig -- %s"},
    {"%s: Option `%s' erlaubt kein Argument",
     "%s: Option `%s' erlaubt kein Argument"},
    {"%s: Option `%s' ben"
     "\x94"
     "tigt ein Argument",
     "%s: Option ben"
     "\x94"
     "tigt ein Argument -- %s"},
    {"%s: Option mit unzul"
     "\x84"
     "ssigem Argument -- %s",
     "%s: Option mit unzul"
     "\x84"
     "ssigem Argument -- %s"},
    {"%s: Option mit nicht eindeutigem Argument -- %s",
     "%s: Option mit nicht eindeutigem Argument -- %s"},
};

const char* msg_kron_command =
    "%s: Kommando in Umgebungsvariable `KRON' angegeben -- %s\n";
const char* msg_too_many_arguments = "%s: zu viele Argumente -- mehr als %d\n";
// %c and %s print side by side, the prefix first and then the rejected text.
const char* msg_invalid_date =
    "%s: Ung"
    "\x81"
    "ltiges Datum angegeben -- %c%s\n";
const char* msg_write_error = "%s: Schreibfehler auf der Standardausgabe: %s\n";
const char* msg_write_error_plain =
    "%s: Schreibfehler auf der Standardausgabe\n";

const char* txt_internal_origin = "Intern";
const char* txt_response_file = "Antwortdatei";
