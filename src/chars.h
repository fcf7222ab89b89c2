// chars: the character classes of kron's parsers, all of them ASCII (bytes
// from 0x80 on are neither blanks, digits nor letters here).
#pragma once

// Space and the codes 9 to 13 ('\t', '\n', '\v', '\f', '\r').
inline bool is_blank_char(char c) {
  return c == ' ' || static_cast<unsigned char>(c - '\t') <= '\r' - '\t';
}

inline bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

inline bool is_letter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

inline char to_lower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
}

inline char to_upper(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
}
