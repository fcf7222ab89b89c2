// mailer: the whole output of a run mailed to one address through the
// system's mail command.
#pragma once

#include <cstdio>

extern FILE* mail_file;  // the temporary mail file while -m is in force

// Opens the mail file (removed by every ending of the run, see
// temp_file_create), clears is_tty and writes the subject. Error 111 for an
// address that begins with '-' or holds a control character (before any
// file exists), or when the file cannot be made.
void mail_setup();
// Hands the file to the mail command and removes it. Error 111 when a write
// into the file failed, when it cannot be closed or when mail fails.
void mail_deliver();
