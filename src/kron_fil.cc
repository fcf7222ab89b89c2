// kron_fil: file search, line reader, response files.
#include "kron_fil.h"

file_ptr search_file(char*, int) { return nullptr; }
char* read_line(FILE*, char*, int*, char*, char*, const char*, int*, int,
                bool*, bool*) {
  return nullptr;
}
void join_path(const char*, const char*) {}
void read_response_file(char*, const char*, char***, int*, int*) {}
void write_response_file(const char*, const char*, int, char**) {}
