// messages: the texts of the fatal errors of the edition, the usage line
// and the hint.
#pragma once

extern const char* msg_abort;        // "\n%s: Abort, " (program name)
extern const char* msg_unmanaged;    // "unmanaged internal error (%d)"
extern const char* msg_read_error;   // 109, before msg_unmanaged
extern const char* msg_var_op_bare;  // 114 without a file: "(%s)\n"

// The messages of the codes ERR_FIRST..ERR_LAST; null for a code that has
// none of its own (it prints msg_unmanaged). The arguments each message
// takes are the same in both editions (error_args in kron_utl).
constexpr int ERR_FIRST = 109;
constexpr int ERR_LAST = 125;
extern const char* error_texts[ERR_LAST - ERR_FIRST + 1];

extern const char* usage_format;  // "Usage:  %s [-|/...]  [[mm] [yyyy]]"
extern const char* hint_help;     // "Try `%s %s' or "
extern const char* hint_usage;    // "`%s %s' for more information."
