// screens: the help screens, the information box, and the version and
// licence screens.
#pragma once

#include <cstdio>

void print_help_banner(FILE* stream);
void print_short_help(FILE* stream);
void print_long_help(FILE* stream, int option_id);  // 0 = the whole screen
void print_info_box(FILE* stream);
void print_version_header(FILE* stream, const char* banner);
void print_version_screen(FILE* stream, const char* banner);
void print_license_screen(FILE* stream, const char* banner);
