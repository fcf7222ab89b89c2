// html: texts made safe for the page. Everything the user wrote is escaped,
// and every byte of it is shown: text that is not UTF-8 is read as Latin-1,
// and characters that HTML does not allow in a document (control
// characters) are shown as symbols in their place.
#include <cstring>

#include "console.h"
#include "edition/holidays.h"
#include "encoding.h"
#include "html/html.h"

namespace {

constexpr char32_t CONTROL_PICTURES = 0x2400;  // U+2400 SYMBOL FOR NULL ..
constexpr char32_t DELETE_PICTURE = 0x2421;
constexpr char32_t REPLACEMENT = 0xFFFD;

// True when `text` is one of the edition's holiday names: the fixed date
// list took it from the holiday table, so it is the program's own text.
bool is_holiday_name(std::string_view text) {
  for (int i = 0; i < holiday_rule_count; ++i)
    if (text == holiday_rules[i].name) return true;
  return false;
}

void append_char(std::string& out, char32_t cp) {
  switch (cp) {
    case '&':
      out += "&amp;";
      return;
    case '<':
      out += "&lt;";
      return;
    case '>':
      out += "&gt;";
      return;
    case '"':
      out += "&quot;";
      return;
    case '\'':
      out += "&#39;";
      return;
    case '\t':
    case '\n':
      out += static_cast<char>(cp);
      return;
    default:
      break;
  }
  if (cp < 0x20)
    append_utf8(out, CONTROL_PICTURES + cp);
  else if (cp == 0x7F)
    append_utf8(out, DELETE_PICTURE);
  else if (cp >= 0x80 && cp < 0xA0)  // C1 controls, from Latin-1 bytes
    append_utf8(out, REPLACEMENT);
  else
    append_utf8(out, cp);
}

}  // namespace

void html_escape(std::string_view text, std::string& out) {
  std::size_t pos = 0;
  while (pos < text.size()) {
    const unsigned char byte = static_cast<unsigned char>(text[pos]);
    if (byte >= 0x20 && byte < 0x7F && byte != '&' && byte != '<' &&
        byte != '>' && byte != '"' && byte != '\'') {
      out += static_cast<char>(byte);
      ++pos;
      continue;
    }
    char32_t cp = 0;
    if (!decode_utf8(text, pos, cp)) cp = REPLACEMENT;
    append_char(out, cp);
  }
}

std::string html_own_text(std::string_view text) {
  // In UTF-8 mode the edition's texts are UTF-8 already.
  return utf8_mode ? std::string(text) : cp850_to_utf8(text);
}

void html_entry_text(std::string_view text, std::string& out) {
  const std::string utf8 =
      is_holiday_name(text) ? html_own_text(text) : user_text_to_utf8(text);
  std::size_t from = 0;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    if (utf8[i] != '~') continue;
    const bool literal = i > from && utf8[i - 1] == '\\';
    html_escape(std::string_view(utf8).substr(from, i - from - literal), out);
    out += literal ? "~" : "<br>";
    from = i + 1;
  }
  html_escape(std::string_view(utf8).substr(from), out);
}
