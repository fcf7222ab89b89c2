// The German texts of the terminal output.
#include "edition/tty.h"

const char* const pager_prompt = "Weiter mit <Return> , <q> zum Beenden...";
const char* const tc_msg_no_file = "\n`termcap' Datei wurde nicht vorgefunden";
const char* const tc_msg_unknown =
    "\nUnbekannter Terminaltyp in $TERM eingetragen";
