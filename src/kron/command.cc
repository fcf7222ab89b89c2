// kron: the command, the words after the options. It selects the month,
// months or years that the sheets show: a month (number or name) with an
// optional year, a lone year, the dot forms of three months and of a
// quarter, and lists and ranges of months or years, with `:` for a year that
// starts at a given month.
// month_list holds the selected months in order, ended by 0; for year lists
// and year ranges without `:` it holds the years instead. year_list holds the
// year of each month_list entry, 0 when none was given.
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "kron.h"
#include "kron_utl.h"
#include "settings.h"

namespace {

constexpr int LIST_MAX = 12;  // entries of month_list without its terminator

// The C library's plain decimal conversion (sign, then leading digits),
// held within the range of int.
int plain_decimal(const char* text) {
  long value = std::strtol(text, nullptr, 10);
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

// A month given as 1..12 or as a month name; 0 otherwise.
int month_value(const std::string& text) {
  int value = read_number(text.c_str());
  if (value >= 1 && value <= 12) return value;
  return match_name(text.c_str(), MATCH_MONTH);
}

int list_length() {
  int n = 0;
  while (n < LIST_MAX && month_list[n] != 0) ++n;
  return n;
}

void clear_lists() {
  for (int& m : month_list) m = 0;
  for (int& y : year_list) y = 0;
}

// The three-month commands and the quarter: `.`, `.+`, `.-`, `..`.
void eval_dot_form(const char* word, const char* next_word) {
  if (std::strlen(word) > 2) return;
  if (std::strcmp(word, "..") == 0)
    is_3month_mode2 = true;
  else
    is_3month_mode = true;
  is_fiscal_year = true;
  blocks_flag = false;
  month = act_month;
  int next_year = next_word != nullptr ? plain_decimal(next_word) : 0;
  year = next_year != 0 ? next_year : act_year;
  if (is_3month_mode2) {
    month -= (month - 1) % 3;
    return;
  }
  switch (word[1]) {
    case '\0':
      if (--month < 1) {
        month += 12;
        --year;
      }
      break;
    case '-':
      month -= 2;
      if (month < 1) {
        month += 12;
        --year;
      }
      break;
    case '+':
      break;
    default:
      is_fiscal_year = false;
      month = act_month;
      year = act_year;
      break;
  }
  if (year < 1) {
    year = 1;
    month = act_month;
  }
}

}  // namespace

void parse_month_list(const char* word) {
  const char* sep = std::strpbrk(word, ",;-+");
  bool is_list = sep != nullptr && (*sep == ',' || *sep == ';');
  bool is_range = sep != nullptr && (*sep == '-' || *sep == '+');
  if (sep != nullptr && *sep == ';') is_ext_year = is_ext_list = true;
  if (sep != nullptr && *sep == '+') is_ext_year = is_ext_range = true;
  const char* slash = std::strchr(word, '/');
  bool has_slash = slash != nullptr && (sep == nullptr || slash < sep);
  const bool years = is_ext_year;

  bool parse = has_slash || ((is_list || is_range) && !is_fiscal_year) ||
               (is_fiscal_year && !is_list && !is_range) ||
               (is_fiscal_year && (is_ext_list || is_ext_year));
  if (!parse) return;

  // Split into elements, keeping the position of each for the end points of
  // a month range; empty elements give no entry.
  const char* separators = is_list ? ",;" : (is_range ? "-+" : "");
  std::vector<std::string> elements;
  std::string current;
  for (const char* p = word;; ++p) {
    if (*p == '\0' || (*separators != '\0' && std::strchr(separators, *p))) {
      elements.push_back(current);
      current.clear();
      if (*p == '\0') break;
    } else {
      current += *p;
    }
  }
  int last_filled = -1;
  for (int e = 0; e < static_cast<int>(elements.size()); ++e)
    if (!elements[e].empty()) last_filled = e;

  int range_end[2] = {0, 0};  // month range end points by position
  int i = 0;
  int taken = 0;
  for (int e = 0; e < static_cast<int>(elements.size()) && taken < LIST_MAX;
       ++e) {
    const std::string& element = elements[e];
    if (element.empty()) continue;
    ++taken;
    std::size_t split = element.find_first_of("/:");
    bool has_tail = split != std::string::npos;
    std::string head = element.substr(0, split);
    std::string tail = has_tail ? element.substr(split + 1) : std::string();

    if (!years) {
      int m = month_value(head);
      if (m == 0) continue;
      if (e < 2) range_end[e] = m;
      month_list[i] = m;
      year_list[i] = 0;
      if (has_tail) {
        int y = read_number(tail.c_str());
        if (y != 0) {
          year_list[i] = y;
          if (is_list && !is_ext_range) is_ext_list = true;
          if (is_range && !is_ext_list) is_ext_range = true;
        } else if (is_fiscal_year) {
          year_list[i] = act_year;
        }
      }
    } else if (!is_fiscal_year) {
      bool slashed = has_tail && element[split] == '/';
      int y = read_number(slashed ? tail.c_str() : element.c_str());
      if (y == 0) {
        if (is_range) continue;
        y = act_year;
      }
      month_list[i] = y;
      year_list[i] = 0;
    } else if (has_tail) {
      month_list[i] = month_value(head);
      year_list[i] = read_number(tail.c_str());
      if (month_list[i] == 0) continue;
    } else {
      // A bare year ending a range keeps the month of the entry before.
      int m = 1;
      if (is_range && e == last_filled) m = i > 0 ? month_list[i - 1] : 0;
      month_list[i] = m;
      year_list[i] = read_number(element.c_str());
      if (m == 0) continue;
    }
    if (is_fiscal_year && year_list[i] == 0) {
      year_list[i] = month_list[i];
      month_list[i] = 1;
    }
    ++i;
  }
  month_list[i] = 0;

  if (is_range && *sep == '-' && !is_ext_range && !is_fiscal_year) {
    int first = range_end[0];
    int second = range_end[1];
    clear_lists();
    if (first == 0 && second == 0) {
      month_list[0] = act_month;
    } else {
      if (first == 0) first = 1;
      if (second == 0) second = 12;
      int step = first <= second ? 1 : -1;
      int n = 0;
      for (int m = first;; m += step) {
        month_list[n++] = m;
        if (m == second) break;
      }
    }
  } else if (is_range && *sep == '-' && is_fiscal_year) {
    is_ext_year = true;
  }
  // A range has two end points; a third entry makes it no range at all.
  if (is_ext_range && list_length() >= 3) {
    for (int n = 1; n < 13; ++n) month_list[n] = 0;
    for (int n = 1; n < 12; ++n) year_list[n] = 0;
  }
  if (list_length() <= 1 && (is_ext_year || is_ext_list || is_ext_range)) {
    is_ext_year = is_ext_list = is_ext_range = false;
    clear_lists();
    month_list[0] = act_month;
    year_list[0] = act_year;
  }
}

void eval_command(int count, char* words[]) {
  if (count <= 0) return;
  const char* word = words[0];
  if (word[0] == '.') {
    eval_dot_form(word, count > 1 ? words[1] : nullptr);
    return;
  }
  bool marks = std::strpbrk(word, ",;-+/") != nullptr;
  if (std::strchr(word, ':') != nullptr) {
    is_fiscal_year = true;
    marks = true;
  }
  bool list_or_range = std::strpbrk(word, ",;-+") != nullptr;
  bool name_given = false;
  int m = 0;
  if (!marks && read_number(word) == 0) m = match_name(word, MATCH_MONTH);
  if (m != 0) {
    month = m;
    name_given = true;
  } else {
    parse_month_list(word);
    month = month_list[0] != 0 ? month_list[0] : plain_decimal(word);
    if (month < 1 || month > 12) {
      if (!is_fiscal_year) year = month;
      month = 0;
      return;
    }
  }
  if (count > 1 && year == 0) {
    if (list_or_range && year_list[0] != 0)
      year = year_list[0];
    else
      year = read_number(words[1]);
  }
  if (month != 0 && year == 0 && !name_given && month_list[0] == 0 &&
      !is_fiscal_year) {
    year = month;
    month = 0;
  }
}
