// English texts of the file search, the response file writer and the mail.
#include "edition/files.h"

file_texts FILE_TEXTS = {
    "Try to open %s file `%s'... %s%s%s",
    "resource",
    "include",
    "Try to write %s `%s'... %s%s%s",
    "success",
    "failed",
    "Subject: Mail from %s (%04d/%02d/%02d %02d:%02d:%02d)\n\n",
    "File `%s' found, but it cannot be read (%s).",
};
