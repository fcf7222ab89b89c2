// The German texts of the terminal output.
#include "edition/tty.h"

const char* pager_prompt = "Weiter mit <Return> , <q> zum Beenden...";
const char* tc_msg_no_file = "\n`termcap' Datei wurde nicht vorgefunden";
const char* tc_msg_unknown = "\nUnbekannter Terminaltyp in $TERM eingetragen";
