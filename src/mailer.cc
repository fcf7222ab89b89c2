// mailer: mail delivery of the output.
#include "mailer.h"

FILE* mail_file = nullptr;

void mail_setup() {}
void mail_deliver() {}
