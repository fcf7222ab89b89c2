// encoding: the code page 850 of the program's own texts, UTF-8 and Latin-1.
// Pure conversions; whether a run speaks UTF-8 is decided elsewhere.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Appends the UTF-8 form of the code point `cp` (at most U+10FFFF).
void append_utf8(std::string& out, char32_t cp);

// Reads one UTF-8 character of `text` at `pos`. On a well-formed, shortest
// form character below U+110000 (no surrogate) it sets `cp`, moves `pos`
// past it and returns true; otherwise it moves `pos` by one byte and returns
// false. `pos` must be below text.size().
bool decode_utf8(std::string_view text, std::size_t& pos, char32_t& cp);

// True when all of `text` is well-formed UTF-8.
bool is_valid_utf8(std::string_view text);

// The character a code page 850 byte shows. Bytes below 0x80 are ASCII,
// except 0x10 and 0x11, which show as the triangles ► and ◄ (they mark the
// actual day).
char32_t cp850_char(unsigned char byte);

// `text` (code page 850 bytes) as UTF-8.
std::string cp850_to_utf8(std::string_view text);

// `text` (Latin-1 bytes) as UTF-8.
std::string latin1_to_utf8(std::string_view text);

// `text` as UTF-8: unchanged when it is well-formed UTF-8, else read as
// Latin-1, so that no byte is ever dropped.
std::string user_text_to_utf8(std::string_view text);

// The code page 850 byte that shows `cp`, or 0 when the code page has none.
// ASCII maps to itself.
unsigned char cp850_byte(char32_t cp);

// `text` (UTF-8) in code page 850; false (out unspecified) when `text` is not
// well-formed UTF-8 or holds a character the code page lacks.
bool utf8_to_cp850(std::string_view text, std::string& out);

// Columns `text` (UTF-8) takes on a terminal: wcwidth of each character
// under the current LC_CTYPE, a character of no defined width and each byte
// of a malformed sequence counting as one column.
std::size_t utf8_display_width(std::string_view text);
