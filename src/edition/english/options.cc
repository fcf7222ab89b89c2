// The English edition's option error messages and driver texts.
#include "edition/options.h"

// Holds the wording for rejected options as pairs of printf formats, with the messages at index 1
// to 6. Both texts of a pair take two strings, so either can be chosen with the same arguments.
// They end without a newline, which the msg_ formats further down bring along.
option_error_text option_error_texts[7] = {
    {"", ""},
    {"%s: option `%s' is ambiguous", "%s: option `%s' is ambiguous"},
    {"%s: unrecognized option `%s'", "%s: invalid option -- %s"},
    {"%s: option `%s' doesn't allow an argument",
     "%s: option `%s' doesn't allow an argument"},
    {"%s: option `%s' requires an argument",
     "%s: option requires an argument -- %s"},
    {"%s: option with invalid argument -- %s",
     "%s: option with invalid argument -- %s"},
    {"%s: option with ambiguous argument -- %s",
     "%s: option with ambiguous argument -- %s"},
};

const char* msg_kron_command =
    "%s: command in environment variable `KRON' found -- %s\n";
const char* msg_too_many_arguments = "%s: too many arguments -- more than %d\n";
const char* msg_invalid_date = "%s: invalid date given -- %c%s\n";
const char* msg_write_error = "%s: write error on standard output: %s\n";
// For a failure without a reason text to fill the second %s of msg_write_error.
const char* msg_write_error_plain = "%s: write error on standard output\n";

const char* txt_internal_origin = "Internal";
const char* txt_response_file = "response file";
