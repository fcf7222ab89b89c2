// export: the JSON writer. The document is one object:
//   {"fixed_dates": [entry, ...], "holidays": [holiday, ...]}
// with each list present when it was asked for (-c/-C, -n/-N), one object
// per line. The shape is documented in the manual pages. Strings that need
// escaping are serialised by nlohmann/json; plain printable ASCII, most of
// what a resource file holds, is written as it stands.
#include <charconv>
#include <cstdio>
#include <cstring>
#include <nlohmann/json.hpp>

#include "export/export.h"
#include "kron_rcu/entries.h"
#include "kron_utl.h"
#include "settings.h"

namespace {

bool fixed_open = false;  // "fixed_dates" was begun
long fixed_count = 0;     // its objects so far
std::string holidays;     // the holiday objects after fixed dates: held back
long holiday_count = 0;

// The file of the entries met last, as a JSON string: a list reads few files.
std::string_view cached_file;
std::string cached_file_json;

// "date", "weekday": the members every object begins with.
void append_date(std::string& out, int day, int month, int year) {
  char text[64] = "{\"date\": \"yyyy-mm-dd\", \"weekday\": w";
  char date[8];
  put_date(date, day, month, year);
  std::memcpy(text + 10, date, 4);
  std::memcpy(text + 15, date + 4, 2);
  std::memcpy(text + 18, date + 6, 2);
  text[34] = static_cast<char>('0' + weekday_of(day, month, year));
  out.append(text, 35);
}

void append_separator(std::string& out, long count) {
  out += count == 0 ? "\n    " : ",\n    ";
}

}  // namespace

void json_append_string(std::string_view text, std::string& out) {
  // The bytes a JSON string escapes: quote, backslash, control characters.
  struct escaped_bytes {
    bool is[256] = {};
    constexpr escaped_bytes() {
      for (int c = 0; c < 0x20; ++c) is[c] = true;
      is[static_cast<unsigned char>('"')] = true;
      is[static_cast<unsigned char>('\\')] = true;
    }
  };
  static constexpr escaped_bytes ESCAPED;
  out += '"';
  for (std::size_t i = copy_plain(text, 0, ESCAPED.is, out); i < text.size();
       i = copy_plain(text, i + 1, ESCAPED.is, out)) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\r':
        out += "\\r";
        break;
      default: {
        char hex[8];
        std::snprintf(hex, sizeof hex, "\\u%04x", c);
        out += hex;
      }
    }
  }
  out += '"';
}

namespace json {

void begin(std::string& out) {
  fixed_open = rc_use_flag;
  fixed_count = 0;
  holidays.clear();
  holiday_count = 0;
  cached_file = {};
  out += "{";
  // Without fixed dates the holidays come first and need not wait.
  if (fixed_open)
    out += "\n  \"fixed_dates\": [";
  else if (holiday_flag)
    out += "\n  \"holidays\": [";
}

void fixed_date(std::string& out, const export_entry& entry,
                std::string_view text) {
  append_separator(out, fixed_count++);
  append_date(out, entry.day, entry.month, entry.year);
  out.append(", \"text\": ", 10);
  json_append_string(text, out);
  // The members after the text, by the kind of the entry.
  static constexpr std::string_view after_text[] = {
      ", \"holiday\": false, \"legal_holiday\": false, \"source\": \"file\", "
      "\"file\": ",
      ", \"holiday\": true, \"legal_holiday\": false, \"source\": "
      "\"holidays\", \"file\": null, \"line\": null}",
      ", \"holiday\": true, \"legal_holiday\": true, \"source\": "
      "\"holidays\", \"file\": null, \"line\": null}",
      ", \"holiday\": false, \"legal_holiday\": false, \"source\": "
      "\"completion\", \"file\": null, \"line\": null}",
  };
  const int kind = entry.kind >= SOURCE_FILE && entry.kind <= SOURCE_INTERNAL
                       ? entry.kind
                       : SOURCE_FILE;
  out.append(after_text[kind]);
  if (kind != SOURCE_FILE) return;
  if (entry.file.data() != cached_file.data() ||
      entry.file.size() != cached_file.size()) {
    cached_file = entry.file;
    cached_file_json.clear();
    std::string name;
    entry_text_utf8(entry.file, SOURCE_FILE, name);
    json_append_string(name, cached_file_json);
  }
  out += cached_file_json;
  char line[32] = ", \"line\": ";
  char* end = std::to_chars(line + 10, line + sizeof line - 1, entry.line).ptr;
  *end++ = '}';
  out.append(line, static_cast<std::size_t>(end - line));
}

void holiday(std::string& out, const export_holiday& h, std::string_view name) {
  std::string& to = fixed_open ? holidays : out;
  append_separator(to, holiday_count++);
  append_date(to, h.day, h.month, h.year);
  to += ", \"name\": ";
  json_append_string(name, to);
  to += h.legal ? ", \"legal_holiday\": true" : ", \"legal_holiday\": false";
  if (h.has_distance) {
    char text[32];
    const int n =
        std::snprintf(text, sizeof text, ", \"distance\": %d}", h.distance);
    to.append(text, static_cast<std::size_t>(n));
  } else {
    to += ", \"distance\": null}";
  }
}

void end(std::string& out) {
  if (fixed_open) {
    out += fixed_count > 0 ? "\n  ]" : "]";
    if (holiday_flag) {
      out += ",\n  \"holidays\": [";
      out += holidays;
    }
  }
  if (holiday_flag) out += holiday_count > 0 ? "\n  ]" : "]";
  out += "\n}\n";
}

}  // namespace json
