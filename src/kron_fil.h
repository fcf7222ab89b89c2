// kron_fil: the file search and the line reader shared by resource, include
// and response files, and the response files themselves (@FILE, -R).
#pragma once

#include <cstdio>

#include "settings.h"

// Search kinds.
enum { FILE_RSP = 1, FILE_INCL_USR = 2, FILE_INCL_SYS = 3, FILE_RC = 4 };

constexpr int READ_BLOCK = 16384;  // bytes per read into a file's buffer

// Opens `name` along the search path of `kind`; `name` (TEXT_BUF bytes)
// receives the path actually opened. Null when not found.
file_ptr search_file(char* name, int kind);

// Reads the next logical line into `line`; null at end of file. `pool` is
// the file's read buffer (READ_BLOCK + 1 bytes); `in_pool`, `ptr_pool` and
// `line_number` carry the reader's state between calls.
char* read_line(FILE* fp, char* line, int* in_pool, char* pool, char* ptr_pool,
                const char* filename, int* line_number, int kind,
                bool* is_include, bool* is_dvar);

// Builds directory + name into line_buf.
void join_path(const char* dir, const char* name);

// Appends the arguments of response file `filename` to the vector.
void read_response_file(char* filename, const char* opt_letters, char*** vec,
                        int* count, int* count_max);

// Writes elements 1 .. count-1 of `vec` into response file `filename`.
void write_response_file(const char* filename, const char* header_word,
                         int count, char** vec);
