// screens: help, version and licence screens.
#include "screens.h"

// Gives each screen function an empty body, so a call writes nothing and leaves line_buf alone.
void print_help_banner(FILE*) {}
void print_short_help(FILE*) {}
void print_long_help(FILE*, int) {}
void print_info_box(FILE*) {}
void print_version_header(FILE*, const char*) {}
void print_version_screen(FILE*, const char*) {}
void print_license_screen(FILE*, const char*) {}
