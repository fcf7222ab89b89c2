// The German texts of the HTML page, in code page 850 as every text of the
// edition.
#include "edition/html.h"

html_texts html_page_texts = {
    "de",
    "aktueller Tag",
    "gesetzlicher Feiertag",
    "Gedenktag",
};
