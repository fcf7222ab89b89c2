// console: the encoding kron speaks with the console. The program's own
// texts are code page 850; on a system whose locale uses UTF-8 the console
// expects UTF-8, so at start-up the locale decides once, and in UTF-8 mode
// the edition's texts are converted to UTF-8 in place. User text (resource
// lines, file names, the command line, -H) is never converted: it is already
// in the console's encoding. Widths here are columns on the screen, which in
// UTF-8 mode differ from byte counts.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// True when the console speaks UTF-8; false (every byte as in code page 850
// mode) under the C locale and any other codeset. Set only by
// init_console_encoding or set_utf8_mode.
extern bool utf8_mode;

// Reads the locale's codeset (LC_CTYPE) and sets the mode from it.
void init_console_encoding();

// Switches the mode: in UTF-8 mode every text of the edition tables is its
// UTF-8 form, else its code page 850 original. Can be switched back (tests).
void set_utf8_mode(bool on);

// Columns `text` takes on the screen: its byte count in code page 850 mode,
// its display width in UTF-8 mode.
std::size_t text_width(std::string_view text);

// Characters in `text`: bytes in code page 850 mode, UTF-8 characters in
// UTF-8 mode (each byte of a malformed sequence one character).
std::size_t text_chars(std::string_view text);

// Bytes of the character that starts at `pos` (pos < text.size()): 1 in code
// page 850 mode and for a byte that starts no well-formed UTF-8 character.
std::size_t char_length(std::string_view text, std::size_t pos);

// Bytes of the longest start of `text`, ending at a character boundary, that
// takes at most `columns` columns.
std::size_t columns_prefix(std::string_view text, std::size_t columns);

// Where `text` is cut to at most `limit` bytes: `limit` (or its size), in
// UTF-8 mode moved back to the start of a character the cut would split.
std::size_t cut_length(std::string_view text, std::size_t limit);

// Appends `text` cut to `columns` columns and padded with blanks to them
// ("%-*.*s" counted in columns).
void append_left(std::string& out, std::string_view text, std::size_t columns);
