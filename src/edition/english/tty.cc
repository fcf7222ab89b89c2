// The English texts of the terminal output.
#include "edition/tty.h"

const char* pager_prompt = "<Return> for more , <q> to quit...";
const char* tc_msg_no_file = "\n`termcap' file not found";
const char* tc_msg_unknown = "\nUnknown terminal type defined in $TERM";
