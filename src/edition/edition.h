// edition.h: the build-time constants that tell the two language editions
// apart. The core is compiled once; the English or the German table files
// are linked into it. Each area keeps the tables of its own texts in a header
// of its own beside this one (names.h, messages.h, ...), defined in
// english/*.cc and german/*.cc.
// The texts are code page 850. Their tables are writable only so that the
// console module can put their UTF-8 forms in place once at start-up when
// the locale speaks UTF-8; nothing else writes them, and a new text table
// is walked there too (console.cc, edition_text_slots).
#pragma once


// The calendar reform: Julian calendar up to it, Gregorian after it.
extern const int REFORM_YEAR;       // 1752 / 1582
extern const int REFORM_MONTH;      // 9 / 10
extern const int REFORM_FIRST_DAY;  // first dropped day: 3 / 5
extern const int REFORM_LAST_DAY;   // last dropped day: 13 / 14
extern const int REFORM_GAP;        // dropped days: 11 / 10

// Defaults the edition decides.
extern const int DEFAULT_START_DAY;         // 7 (Sunday) / 1 (Monday)
extern const bool DEFAULT_WEEKDAY_COLUMNS;  // standard sheet layout: 1 / 0
