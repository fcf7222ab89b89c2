// options.h: the edition texts of the driver and of option evaluation: the
// option error messages, the start-up messages and a few words the driver
// hands to other modules.
#pragma once

// Message formats of the option error numbers 1..6 ("%s" program name, then
// the offending element). Numbers 2 and 4 have a form for long options and
// one for short options; the others use one text for both.
struct option_error_text {
  const char* long_form;
  const char* short_form;
};
extern option_error_text option_error_texts[7];  // index 1..6

// "%s: ... -- %s\n": a command word found in the KRON variable.
extern const char* msg_kron_command;
// "%s: ... -- %d\n": more arguments than the limit (program name, limit).
extern const char* msg_too_many_arguments;
// "%s: ... -- %c%s\n": the %DATE argument is no valid date.
extern const char* msg_invalid_date;
// "%s: ...: %s\n": standard output could not be written (program name,
// the system's reason).
extern const char* msg_write_error;
// "%s: ...\n": as msg_write_error, when the system gives no reason.
extern const char* msg_write_error_plain;

extern const char* txt_internal_origin;  // origin of -v definitions
extern const char* txt_response_file;    // header word of -R files
