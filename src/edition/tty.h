// The texts of the terminal output in each edition: the pager prompt and the
// messages of the termcap start-up.
#pragma once

extern const char* pager_prompt;    // written without a newline
extern const char* tc_msg_no_file;  // no termcap database opened
extern const char* tc_msg_unknown;  // TERM names no known entry
