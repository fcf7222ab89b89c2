// The texts of the HTML page (--html) in each edition: the page's language,
// and the legend of the marks.
#pragma once

struct html_texts {
  const char* lang;             // the page's language tag
  const char* legend_actual;    // the actual day
  const char* legend_legal;     // a legal holiday
  const char* legend_memorial;  // a memorial day, named in small text
};

extern html_texts html_page_texts;
