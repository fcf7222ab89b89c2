// mailer: the whole output of a run mailed to one address through the
// system's mail command.
#pragma once

#include <cstdio>

extern FILE* mail_file;  // the temporary mail file while -m is in force

void mail_setup();    // opens the mail file, clears is_tty, writes the subject
void mail_deliver();  // hands the file to the mail command and removes it
