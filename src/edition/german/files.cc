// German texts (CP850) of the file search, the response file writer and the
// mail.
#include "edition/files.h"

file_texts FILE_TEXTS = {
    "Versuche %s-Datei `%s' zu \x94"
    "ffnen... %s%s%s",
    "Resourcen",
    "Include",
    "Versuche %s `%s' zu schreiben... %s%s%s",
    "Erfolg",
    "Versagt",
    "Subject: Post von %s (%04d/%02d/%02d %02d:%02d:%02d)\n\n",
    "Datei `%s' gefunden, aber nicht lesbar (%s).",
};
