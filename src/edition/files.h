// files.h: the texts of the file search, the response file writer and the
// mail delivery, one set per edition.
#pragma once

struct file_texts {
  const char* trace_open;     // kind word, path, start seq, result, end seq
  const char* word_resource;  // kind word of a resource file
  const char* word_include;   // kind word of an include file
  const char* trace_write;    // header word, file, start seq, result, end seq
  const char* word_success;
  const char* word_failed;
  const char* mail_subject;     // program name, year, month, day, h, min, sec
  const char* warn_unreadable;  // path, the system's reason (--debug)
};

extern file_texts FILE_TEXTS;
