// console: the locale's choice between code page 850 and UTF-8, the edition
// texts in that encoding, and the columns a text takes on the screen.
#include "console.h"

#include <langinfo.h>
#include <strings.h>

#include <clocale>
#include <vector>

#include "edition/files.h"
#include "edition/holidays.h"
#include "edition/html.h"
#include "edition/messages.h"
#include "edition/names.h"
#include "edition/options.h"
#include "edition/rcc.h"
#include "edition/rcu.h"
#include "edition/screens.h"
#include "edition/tty.h"
#include "encoding.h"

bool utf8_mode = false;

namespace {

// Every text slot of the edition tables. A text added to a table that is
// not walked here stays in code page 850 in UTF-8 mode.
std::vector<const char**> edition_text_slots() {
  std::vector<const char**> slots;
  auto add = [&slots](const char*& text) { slots.push_back(&text); };
  auto add_all = [&add](auto& table) {
    for (const char*& text : table) add(text);
  };
  auto add_list = [&add](const char** list) {
    for (; *list != nullptr; ++list) add(*list);
  };

  add_all(weekday_names);
  add_all(weekday_names2);
  add_all(weekday_names3);
  add_all(month_names);
  add_all(month_names3);
  add_all(day_suffixes);
  add(week_name);
  add(week_name2);

  for (const char** text :
       {&msg_abort, &msg_unmanaged, &msg_read_error, &msg_var_op_bare,
        &usage_format, &hint_help, &hint_usage})
    add(*text);
  add_all(error_texts);

  for (option_error_text& text : option_error_texts) {
    add(text.long_form);
    add(text.short_form);
  }
  for (const char** text :
       {&msg_kron_command, &msg_too_many_arguments, &msg_invalid_date,
        &msg_write_error, &msg_write_error_plain, &txt_internal_origin,
        &txt_response_file, &RCC_WARN_INVALID, &RCC_WARN_UNDEFINED,
        &RCC_WARN_ARG_IGNORED, &RCC_WARN_LINE_IGNORED, &RCC_WARN_ABORT,
        &RCU_TITLE, &RCU_ORIGIN_HOLIDAYS, &RCU_ORIGIN_INTERNAL,
        &RCU_JULIAN_WORD, &pager_prompt, &tc_msg_no_file, &tc_msg_unknown})
    add(*text);

  for (const char** text :
       {&FILE_TEXTS.trace_open, &FILE_TEXTS.word_resource,
        &FILE_TEXTS.word_include, &FILE_TEXTS.trace_write,
        &FILE_TEXTS.word_success, &FILE_TEXTS.word_failed,
        &FILE_TEXTS.mail_subject, &FILE_TEXTS.warn_unreadable})
    add(*text);

  for (int i = 0; i < holiday_rule_count; ++i) add(holiday_rules[i].name);
  for (const char** text :
       {&hd_texts.full_title, &hd_texts.leap_yes, &hd_texts.leap_no,
        &hd_texts.title, &hd_texts.max_warning, &hd_texts.is_word,
        &hd_texts.after_weekday, &hd_texts.julian_word, &hd_texts.day_word,
        &hd_texts.plural})
    add(*text);
  for (const char** text :
       {&html_page_texts.legend_actual, &html_page_texts.legend_legal,
        &html_page_texts.legend_memorial})
    add(*text);

  for (const char** text :
       {&banner_title, &banner_notice, &long_usage_format, &heading_option,
        &heading_fixed_dates, &heading_date, &heading_file, &heading_command,
        &fixed_mods_intro, &command_months, &command_years, &command_century,
        &info_first, &info_drawing, &info_greeting, &version_notice,
        &compile_options_title, &compile_options})
    add(*text);
  add_all(short_help_lines);
  add_all(modifier_groups);
  add_all(info_frame);
  for (const char** list : long_help_lines) add_list(list);
  for (const char** list : modifier_lines) add_list(list);
  for (const char** list :
       {date_lines, file_lines, command_more_lines, license_lines})
    add_list(list);
  return slots;
}

// A text of the tables whose UTF-8 form differs from its original.
struct converted_text {
  const char** slot;
  const char* original;
  std::string utf8;
};

bool needs_conversion(const char* text) {
  for (; *text != '\0'; ++text) {
    const auto byte = static_cast<unsigned char>(*text);
    if (byte >= 0x80 || cp850_char(byte) != byte) return true;
  }
  return false;
}

// Taken from the tables on the first switch to UTF-8, while they hold the
// originals; none before it, so code page 850 mode costs nothing. Kept for
// the whole run: messages are still written from exit handlers.
std::vector<converted_text>* converted_texts;

void convert_edition_texts() {
  converted_texts = new std::vector<converted_text>;
  for (const char** slot : edition_text_slots())
    if (*slot != nullptr && needs_conversion(*slot))
      converted_texts->push_back({slot, *slot, cp850_to_utf8(*slot)});
}

bool is_utf8_codeset(const char* codeset) {
  return codeset != nullptr && (strcasecmp(codeset, "UTF-8") == 0 ||
                                strcasecmp(codeset, "UTF8") == 0);
}

}  // namespace

void init_console_encoding() {
  const bool utf8 = std::setlocale(LC_CTYPE, "") != nullptr &&
                    is_utf8_codeset(nl_langinfo(CODESET));
  // Letters, digits and case stay those of the C locale everywhere; a UTF-8
  // locale serves only for the widths of characters, and C.UTF-8, where it
  // exists, has the C locale's classes for every single byte.
  if (!utf8)
    std::setlocale(LC_CTYPE, "C");
  else
    std::setlocale(LC_CTYPE, "C.UTF-8");
  set_utf8_mode(utf8);
}

void set_utf8_mode(bool on) {
  if (on && converted_texts == nullptr) convert_edition_texts();
  if (converted_texts != nullptr)
    for (converted_text& text : *converted_texts)
      *text.slot = on ? text.utf8.c_str() : text.original;
  utf8_mode = on;
}

std::size_t text_width(std::string_view text) {
  return utf8_mode ? utf8_display_width(text) : text.size();
}

std::size_t text_chars(std::string_view text) {
  if (!utf8_mode) return text.size();
  std::size_t count = 0;
  for (std::size_t pos = 0; pos < text.size(); pos += char_length(text, pos))
    ++count;
  return count;
}

std::size_t char_length(std::string_view text, std::size_t pos) {
  if (!utf8_mode) return 1;
  std::size_t next = pos;
  char32_t cp;
  decode_utf8(text, next, cp);
  return next - pos;
}

std::size_t columns_prefix(std::string_view text, std::size_t columns) {
  if (!utf8_mode) return text.size() < columns ? text.size() : columns;
  std::size_t pos = 0;
  std::size_t used = 0;
  while (pos < text.size()) {
    const std::size_t len = char_length(text, pos);
    const std::size_t w = utf8_display_width(text.substr(pos, len));
    if (used + w > columns) break;
    used += w;
    pos += len;
  }
  return pos;
}

std::size_t cut_length(std::string_view text, std::size_t limit) {
  if (limit >= text.size()) return text.size();
  if (!utf8_mode) return limit;
  for (std::size_t back = 1; back <= 3 && back <= limit; ++back) {
    const std::size_t start = limit - back;
    if (char_length(text, start) > back) return start;
    if ((static_cast<unsigned char>(text[start]) & 0xC0) != 0x80) break;
  }
  return limit;
}

void append_left(std::string& out, std::string_view text, std::size_t columns) {
  const std::string_view shown = text.substr(0, columns_prefix(text, columns));
  out += shown;
  const std::size_t width = text_width(shown);
  if (width < columns) out.append(columns - width, ' ');
}
