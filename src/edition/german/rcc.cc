// The German edition's texts of date variables and text expansion (CP850).
#include "edition/rcc.h"

const char* RCC_WARN_INVALID =
    "Datumwert ung\x81"
    "ltig (Variable `%c') in Datei `%s'.";
const char* RCC_WARN_UNDEFINED =
    "Datumvariable `%c' undefiniert in Datei `%s'.";
const char* RCC_WARN_ARG_IGNORED = "Argument `%s' in Kommandozeile ignoriert";
const char* RCC_WARN_LINE_IGNORED = "Zeile %d ignoriert: %s";
const char* RCC_WARN_ABORT = "Abbruch!";
