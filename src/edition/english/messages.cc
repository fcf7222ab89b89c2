// The English edition's fatal error messages, usage line and hint.
#include "edition/messages.h"

// Words the fatal errors as printf formats, so each text fixes the number, type and order of the
// arguments a caller must pass. msg_abort ends in a comma and a blank because the text of the
// error itself continues the line. That text is picked from error_texts by error code or is one of
// the single formats.
const char* msg_abort = "\n%s: Abort, ";
const char* msg_unmanaged = "unmanaged internal error (%d)";
const char* msg_read_error = "read error in file `%s' ";
const char* msg_var_op_bare = "illegal date variable operation (%s)\n";

// The slot is the error code minus ERR_FIRST: with 109 as the first code, 118 lands in slot 9, the
// file not found. A null slot has no format and must not reach printf.
const char* error_texts[ERR_LAST - ERR_FIRST + 1] = {
    nullptr,  // 109: msg_read_error
    nullptr,  // 110
    "sending Email to `%s' fails",
    nullptr,  // 112
    nullptr,  // 113
    "illegal date variable operation in resource file `%s'\nLine %d: %s",
    "response file `%s' can't be written",
    "missing whitespace after date part in resource file `%s'\nLine %d: %s",
    "invalid n'th weekday field(%01d) in resource file `%s'\nLine %d: %s",
    "file `%s' not found",
    "invalid sub-#include in resource file `%s'\nLine %d: %s",
    "malformed #include in resource file `%s'\nLine %d: %s",
    "invalid day field(%02d) in resource file `%s'\nLine %d: %s",
    "invalid month field(%02d) in resource file `%s'\nLine %d: %s",
    "invalid date part in resource file `%s'\nLine %d: %s",
    "`%s' line %d: virtual memory exhausted (%s=%d)",
    "invalid year for computing Easter Sunday\nYear must be in range "
    "(%d...%d)",
};

const char* usage_format =
    "Usage:  %s [-|/{[h|hh|L|V]|{H R X b c f i j m n p s u v}}]  [[mm] "
    "[yyyy]]";
// Ends in "or " so that hint_usage completes the sentence; each half takes two strings.
const char* hint_help = "Try `%s %s' or ";
const char* hint_usage = "`%s %s' for more information.";
