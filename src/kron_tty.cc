// kron_tty: the output line writer, highlighting and terminal set-up.
#include "kron_tty.h"

#include "settings.h"

hls_slot hls1_start, hls1_end, hls2_start, hls2_end;
bool emu_hls = true;
int tty_rows = -1;
int tty_cols = -1;
bool tty_am = true;
bool tty_xn = false;

void print_text(FILE* stream, char* text, int) {
  std::fputs(text, stream);
  std::fputc('\n', stream);
  *text = '\0';
}
void init_highlighting(const char*) {}
void get_tty_size(int* rows, int* cols) {
  *rows = 24;
  *cols = 80;
}
bool init_termcap() { return false; }
