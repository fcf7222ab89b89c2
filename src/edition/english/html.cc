// The English texts of the HTML page.
#include "edition/html.h"

html_texts html_page_texts = {"en", "actual day", "legal holiday",
                              "memorial day"};
