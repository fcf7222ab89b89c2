// screens: the help screens, the information box, and the version and
// licence screens.
#pragma once

#include <cstdio>

// Each screen is written to `stream` line by line through print_text (so
// the pager and the highlighting apply) and uses line_buf as scratch.

// The program's banner line, an empty line, the usage line, an empty line.
void print_help_banner(FILE* stream);
// The banner, the short help of -h (the century from the actual date) and
// the information box.
void print_short_help(FILE* stream);
// The extended help of -hh: the whole screen with option_id 0, else the
// entry of the long option `option_id` alone.
void print_long_help(FILE* stream, int option_id);
// The information box about the kron project.
void print_info_box(FILE* stream);
// `banner`, the version notice, each followed by an empty line.
void print_version_header(FILE* stream, const char* banner);
// The version header and the build's options: the exit status of help, the
// reform and the library directories.
void print_version_screen(FILE* stream, const char* banner);
// The version header and the licence text.
void print_license_screen(FILE* stream, const char* banner);
