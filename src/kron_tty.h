// kron_tty: the one output line writer with its simple pager, highlighting
// (terminal sequences, ANSI sequences or marking characters) and the terminal
// set-up through termcap.
#pragma once

#include <cstddef>
#include <cstdio>

// One highlighting slot: the sequence and its length without leading
// padding digits. Length 1 means a marking character.
struct hls_slot {
  const char* seq;
  int len;
};

extern hls_slot hls1_start, hls1_end;  // pair 1: the actual day
extern hls_slot hls2_start, hls2_end;  // pair 2: holidays
extern bool emu_hls;                   // marking characters, not sequences

extern int tty_rows;  // usable screen rows (the terminal's rows less one)
extern int tty_cols;
extern bool tty_am;
extern bool tty_xn;

// Writes `text` and a newline to `stream` (or the mail file), converting
// highlighting sequences and paging; empties `text`. Sheet lines
// (OUT_SHEET) are dropped under -u.
void print_text(FILE* stream, char* text, int mode);

// Where print_text writes the texts for `stream` as they are, in one write
// each: the mail file under -m (for any stream but standard error), else
// `stream`; none when they take the terminal path, where sequences are
// converted and lines counted for the pager. A writer that gathers many
// lines may write them there at once.
FILE* plain_stream(FILE* stream);

// Writes `len` bytes to the plain stream `stream` after what it holds, as
// one piece. A block for standard output goes straight to its file: copying
// it into the stream's buffer first would only move it twice. A write that
// fails leaves the rest to the stream, which meets the same failure and
// keeps it for the exit status.
void write_block(FILE* stream, const char* data, std::size_t len);

// Decides the four slots and emu_hls from the -H text (or none).
void init_highlighting(const char* hl_seq);

// Screen size into *rows, *cols (environment, console, termcap, 25x80).
void get_tty_size(int* rows, int* cols);

// Loads the terminal's termcap entry once; later calls return the result.
bool init_termcap();

// --- pieces open to the tests --------------------------------------------

// Where the pager reads its answers; none means standard input.
extern FILE* pager_input;

// Reads one pager answer from `in`: true to go on, false to quit (a q before
// the end of the answer line, or the end of input).
bool pager_answer(FILE* in);

// Parses a -H argument into the slots of the pairs it gives validly and that
// fit the mode (it may switch on marking characters); reports which pairs
// it took.
void parse_hl_seq(const char* arg, bool& pair1, bool& pair2);

// Back to the state before the first line: no screen lines counted, termcap
// not yet tried, screen size unknown, marking characters in the slots.
void reset_tty_state();
