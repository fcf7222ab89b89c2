// kron_utl: the month and weekday names of the edition, the ordinal
// suffixes, and the matching of a user's text against the full names.
#include "edition/names.h"

#include <cstddef>
#include <string_view>

#include "console.h"
#include "edition/date_style.h"
#include "encoding.h"
#include "kron_utl.h"
#include "settings.h"

namespace {

const char* pick(const char* const* table, int size, int index) {
  return index >= 1 && index < size ? table[index] : table[0];
}

// The byte folded for comparing: A-Z lowered, each umlaut pair of the
// code page made one.
unsigned char fold(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
  switch (c) {
    case 0x8E:
      return 0x84;  // Ä -> ä
    case 0x99:
      return 0x94;  // Ö -> ö
    case 0x9A:
      return 0x81;  // Ü -> ü
    default:
      return c;
  }
}

bool name_matches(const char* text, const char* name) {
  std::size_t i = 0;
  while (text[i] != '\0' && name[i] != '\0' &&
         fold(static_cast<unsigned char>(text[i])) ==
             fold(static_cast<unsigned char>(name[i])))
    ++i;
  if (text[i] == '\0' || name[i] == '\0') return true;
  return i > 0 && text[i] >= '0' && text[i] <= '9';
}

// The character at `pos` of a UTF-8 text, and `pos` moved past it. A byte
// that starts no UTF-8 character is read as code page 850, so that a name
// written in a resource file of code page 850 days still matches.
char32_t next_char(std::string_view text, std::size_t& pos) {
  char32_t cp;
  const std::size_t at = pos;
  if (decode_utf8(text, pos, cp)) return cp;
  return cp850_char(static_cast<unsigned char>(text[at]));
}

// A character folded for comparing, as fold() does with the bytes.
char32_t fold_char(char32_t c) {
  if (c >= 'A' && c <= 'Z') return c + 32;
  if (c == U'\u00C4' || c == U'\u00D6' || c == U'\u00DC') return c + 32;
  return c;
}

// name_matches for the UTF-8 names of UTF-8 mode, character by character.
bool utf8_name_matches(std::string_view text, std::string_view name) {
  std::size_t t = 0;
  std::size_t n = 0;
  bool equal_seen = false;
  while (t < text.size() && n < name.size()) {
    std::size_t t_next = t;
    std::size_t n_next = n;
    if (fold_char(next_char(text, t_next)) !=
        fold_char(next_char(name, n_next)))
      break;
    t = t_next;
    n = n_next;
    equal_seen = true;
  }
  if (t == text.size() || n == name.size()) return true;
  return equal_seen && text[t] >= '0' && text[t] <= '9';
}

}  // namespace

const char* weekday_name(int weekday) {
  return pick(weekday_names, 8, weekday);
}
const char* weekday_name2(int weekday) {
  return pick(weekday_names2, 8, weekday);
}
const char* weekday_name3(int weekday) {
  return pick(weekday_names3, 8, weekday);
}
const char* month_name(int month) {
  return pick(month_names, 13, month);
}
const char* month_name3(int month) {
  return pick(month_names3, 13, month);
}

const char* day_suffix(int number) {
  if (number > 100) number %= 100;
  if (number >= 11 && number <= 13) return day_suffixes[0];
  const int last = number % 10;
  return last >= 1 && last <= 3 ? day_suffixes[last] : day_suffixes[0];
}

const char* style_weekday(int weekday) {
  return edition_date_style.two_letter_weekdays ? weekday_name2(weekday)
                                                : weekday_name3(weekday);
}

const char* style_day_suffix(int number) {
  return edition_date_style.day_first ? "" : day_suffix(number);
}

int match_name(const char* text, int kind) {
  if (text == nullptr || *text == '\0') return 0;
  const bool weekdays = kind == MATCH_WEEKDAY;
  const int count = weekdays ? 7 : 12;
  for (int i = 1; i <= count; ++i) {
    const char* name = weekdays ? weekday_names[i] : month_names[i];
    if (utf8_mode ? utf8_name_matches(text, name) : name_matches(text, name))
      return i;
  }
  return 0;
}

int umlaut_length(const char* text) {
  const auto byte = static_cast<unsigned char>(text[0]);
  if (utf8_mode && byte == 0xC3) {
    switch (static_cast<unsigned char>(text[1])) {
      case 0xA4:  // ä
      case 0xB6:  // ö
      case 0xBC:  // ü
      case 0x84:  // Ä
      case 0x96:  // Ö
      case 0x9C:  // Ü
        return 2;
      default:
        return 0;
    }
  }
  switch (byte) {
    case 0x84:
    case 0x94:
    case 0x81:
    case 0x8E:
    case 0x99:
    case 0x9A:
      return 1;
    default:
      return 0;
  }
}
