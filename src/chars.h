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

// The two digits of each number 0..99, "00" .. "99": numbers are written
// two digits at a time from it, without the formatter.
inline constexpr struct digit_pair_table {
  char text[200];
  constexpr digit_pair_table() : text() {
    for (int i = 0; i < 100; ++i) {
      text[2 * i] = static_cast<char>('0' + i / 10);
      text[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
  }
} DIGIT_PAIRS;

// The decimal digits of `value`, written backwards so that they end just
// before `end`; returns where they begin.
inline char* put_decimal_before(char* end, unsigned long value) {
  char* p = end;
  for (; value >= 100; value /= 100) {
    p -= 2;
    p[0] = DIGIT_PAIRS.text[2 * (value % 100)];
    p[1] = DIGIT_PAIRS.text[2 * (value % 100) + 1];
  }
  if (value >= 10) {
    p -= 2;
    p[0] = DIGIT_PAIRS.text[2 * value];
    p[1] = DIGIT_PAIRS.text[2 * value + 1];
  } else {
    *--p = static_cast<char>('0' + value);
  }
  return p;
}
