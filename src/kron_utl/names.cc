// kron_utl: the month and weekday names of the edition, the ordinal
// suffixes, and the matching of a user's text against the full names.
#include "edition/names.h"

#include <cstddef>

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

int match_name(const char* text, int kind) {
  if (text == nullptr || *text == '\0') return 0;
  const bool weekdays = kind == MATCH_WEEKDAY;
  const int count = weekdays ? 7 : 12;
  for (int i = 1; i <= count; ++i)
    if (name_matches(text, weekdays ? weekday_names[i] : month_names[i]))
      return i;
  return 0;
}
