// export: the document of an export run. The entries arrive from the fixed
// date list and the eternal holiday list; this part converts their texts to
// UTF-8, gives each event its UID and hands them to the writer of the format
// asked for (icalendar.cc, json.cc). The document grows in a buffer that is
// written out whenever it holds a few pages, so a list of millions of
// entries never stands in memory as a whole.
#include "export/export.h"

#include <cstdio>
#include <cstring>
#include <ctime>
#include <unordered_map>
#include <vector>

#include "chars.h"
#include "console.h"
#include "encoding.h"
#include "kron_rcu/entries.h"
#include "kron_utl.h"
#include "mailer.h"
#include "settings.h"

namespace {

constexpr std::size_t FLUSH_AT = 64 * 1024;  // bytes buffered before a write

std::string document;  // the part of the document not yet written
char stamp[20];        // DTSTAMP: yyyymmddThhmmssZ

// Entries with the same date and text get distinct UIDs: how often each
// text came so far on each date, counted over every list of the run (a
// command may list the same month twice). The texts of one date come one
// after the other, so each date has a table of its own that stays in the
// cache while they come: an open table of the texts' hashes, their upper
// 48 bits with a 16-bit count below them.
struct key_counts {
  std::vector<std::uint64_t> slots;  // 0 is a free slot
  std::size_t used = 0;

  static std::size_t home(std::uint64_t high, std::size_t mask) {
    return static_cast<std::size_t>((high * 0x9e3779b97f4a7c15ULL) >> 32) &
           mask;
  }
  // The count of `key` before this call, which adds one to it.
  int add(std::uint64_t key) {
    if (2 * (used + 1) > slots.size()) grow();
    std::uint64_t high = key & ~0xFFFFULL;
    if (high == 0) high = 1ULL << 63;
    const std::size_t mask = slots.size() - 1;
    for (std::size_t i = home(high, mask);; i = (i + 1) & mask) {
      std::uint64_t& slot = slots[i];
      if (slot == 0) {
        slot = high;
        ++used;
        return 0;
      }
      if ((slot & ~0xFFFFULL) == high) {
        const int count = static_cast<int>(slot & 0xFFFF) + 1;
        if (count < 0xFFFF) ++slot;
        return count;
      }
    }
  }
  void grow() {
    std::vector<std::uint64_t> old;
    old.swap(slots);
    slots.assign(old.empty() ? 16 : 2 * old.size(), 0);
    const std::size_t mask = slots.size() - 1;
    for (std::uint64_t slot : old) {
      if (slot == 0) continue;
      std::size_t i = home(slot & ~0xFFFFULL, mask);
      while (slots[i] != 0) i = (i + 1) & mask;
      slots[i] = slot;
    }
  }
};
struct seen_texts {
  std::unordered_map<std::uint64_t, key_counts> by_date;  // list and date
  std::uint64_t date = 0;
  key_counts* counts = nullptr;  // the table of `date`

  int add(char list, int day, int month, int year, std::uint64_t hash) {
    const std::uint64_t key =
        static_cast<std::uint64_t>(list) << 32 |
        static_cast<std::uint64_t>(year * 10000 + month * 100 + day);
    if (counts == nullptr || key != date) {
      date = key;
      counts = &by_date[key];
    }
    return counts->add(hash);
  }
};
seen_texts seen;

// Reused for every entry's converted text.
std::string text_utf8;

FILE* target() {
  return mail_file != nullptr ? mail_file : stdout;
}

void write_out() {
  if (document.empty()) return;
  std::fwrite(document.data(), 1, document.size(), target());
  document.clear();
}

void maybe_write_out() {
  if (document.size() >= FLUSH_AT) write_out();
}

// The time the document is made: under %DATE the actual date at midnight,
// so that the output does not change from run to run; otherwise the clock's
// local time of the run, in UTC.
void make_stamp() {
  int y = act_year, mo = act_month, d = act_day, h = 0, mi = 0, s = 0;
  if (pct_date == nullptr) {
    std::tm local{};
    local.tm_year = sys_year - 1900;
    local.tm_mon = sys_month - 1;
    local.tm_mday = sys_day;
    local.tm_hour = sys_hour;
    local.tm_min = sys_min;
    local.tm_sec = sys_sec;
    local.tm_isdst = -1;
    const std::time_t t = std::mktime(&local);
    std::tm utc{};
    if (t != static_cast<std::time_t>(-1) && gmtime_r(&t, &utc) != nullptr) {
      y = utc.tm_year + 1900;
      mo = utc.tm_mon + 1;
      d = utc.tm_mday;
      h = utc.tm_hour;
      mi = utc.tm_min;
      s = utc.tm_sec;
    }
  }
  std::snprintf(stamp, sizeof stamp, "%04d%02d%02dT%02d%02d%02dZ", y % 10000,
                mo, d, h, mi, s);
}

// An event of the list `list` ('c' fixed dates, 'n' holidays).
void add_event(char list, int day, int month, int year, std::string_view raw,
               std::string_view summary, int kind) {
  const std::uint64_t hash = entry_hash(list, raw);
  const int occurrence = seen.add(list, day, month, year, hash);
  char uid[UID_SIZE];
  ics::event(document, export_uid(uid, day, month, year, hash, occurrence), day,
             month, year, summary, kind);
}

// The hash of the UIDs: eight bytes at a time, read as a little-endian
// number on every machine, each block mixed in by a multiplication and a
// rotation. Fixed for good, as UIDs must be.
std::uint64_t mix(std::uint64_t h, std::uint64_t block) {
  h ^= block * 0x87c37b91114253d5ULL;
  h = (h << 31 | h >> 33) * 0x4cf5ad432745937fULL;
  return h;
}

std::uint64_t hash_bytes(std::string_view bytes, std::uint64_t h) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  std::size_t n = bytes.size();
  for (; n >= 8; n -= 8, p += 8) {
    std::uint64_t block = 0;
    for (int i = 7; i >= 0; --i) block = block << 8 | p[i];
    h = mix(h, block);
  }
  std::uint64_t tail = 0;
  for (std::size_t i = n; i > 0; --i) tail = tail << 8 | p[i - 1];
  h = mix(h, tail ^ (static_cast<std::uint64_t>(bytes.size()) << 56));
  h ^= h >> 33;
  h *= 0xff51afd7ed558ccdULL;
  h ^= h >> 33;
  return h;
}

// True when no byte of `text` is 0x80 or above; eight bytes at a time.
bool is_ascii(std::string_view text) {
  std::size_t i = 0;
  for (; i + 8 <= text.size(); i += 8) {
    std::uint64_t word;
    std::memcpy(&word, text.data() + i, 8);
    if ((word & 0x8080808080808080ULL) != 0) return false;
  }
  for (; i < text.size(); ++i)
    if (static_cast<unsigned char>(text[i]) >= 0x80) return false;
  return true;
}

}  // namespace

void entry_text_utf8(std::string_view text, int kind, std::string& out) {
  if (is_ascii(text) && std::memchr(text.data(), '~', text.size()) == nullptr) {
    out.assign(text);  // the same in every code page and in UTF-8
    return;
  }
  out.clear();
  std::string_view plain = text;
  std::string lines;
  if (text.find('~') != std::string_view::npos) {
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == '~') {
        lines += '~';
        ++i;
      } else {
        lines += text[i] == '~' ? '\n' : text[i];
      }
    }
    plain = lines;
  }
  // The program's texts are UTF-8 already in UTF-8 mode.
  if ((kind == SOURCE_HOLIDAY || kind == SOURCE_LEGAL_HOLIDAY) && !utf8_mode)
    out = cp850_to_utf8(plain);
  else if (is_valid_utf8(plain))
    out.assign(plain);
  else
    out = latin1_to_utf8(plain);
}

std::uint64_t entry_hash(char list, std::string_view text) {
  return hash_bytes(text,
                    0x9e3779b97f4a7c15ULL ^ static_cast<unsigned char>(list));
}

std::string_view export_uid(char (&out)[UID_SIZE], int day, int month, int year,
                            std::uint64_t hash, int occurrence) {
  static constexpr char hex[] = "0123456789abcdef";
  char* p = put_date(out, day, month, year);
  *p++ = '-';
  for (int shift = 56; shift >= 0; shift -= 8) {
    const unsigned byte = static_cast<unsigned>(hash >> shift) & 0xFF;
    *p++ = hex[byte >> 4];
    *p++ = hex[byte & 0xF];
  }
  if (occurrence > 0) {
    *p++ = '-';
    p += std::snprintf(p, 12, "%d", occurrence);
  }
  std::memcpy(p, "@kron", 5);
  return std::string_view(out, static_cast<std::size_t>(p + 5 - out));
}

std::size_t copy_plain(std::string_view text, std::size_t from,
                       const bool (&special)[256], std::string& out) {
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  std::size_t i = from;
  while (i < text.size() && !special[p[i]]) ++i;
  out.append(text.data() + from, i - from);
  return i;
}

char* put_date(char* out, int day, int month, int year) {
  auto pair = [&out](int v) {
    std::memcpy(out, DIGIT_PAIRS.text + 2 * v, 2);
    out += 2;
  };
  pair(year / 100 % 100);
  pair(year % 100);
  pair(month % 100);
  pair(day % 100);
  return out;
}

void export_begin() {
  document.clear();
  seen = seen_texts{};
  make_stamp();
  if (export_format == EXPORT_ICALENDAR)
    ics::begin(document, stamp);
  else
    json::begin(document);
}

void export_fixed_date(const export_entry& entry) {
  entry_text_utf8(entry.text, entry.kind, text_utf8);
  if (export_format == EXPORT_ICALENDAR)
    add_event('c', entry.day, entry.month, entry.year, entry.text, text_utf8,
              entry.kind);
  else
    json::fixed_date(document, entry, text_utf8);
  maybe_write_out();
}

void export_holiday_entry(const export_holiday& holiday) {
  const std::string name =
      utf8_mode ? user_text_to_utf8(holiday.name) : cp850_to_utf8(holiday.name);
  if (export_format == EXPORT_ICALENDAR)
    add_event('n', holiday.day, holiday.month, holiday.year, holiday.name, name,
              holiday.legal ? SOURCE_LEGAL_HOLIDAY : SOURCE_HOLIDAY);
  else
    json::holiday(document, holiday, name);
  maybe_write_out();
}

void export_end() {
  if (export_format == EXPORT_ICALENDAR)
    ics::end(document);
  else
    json::end(document);
  write_out();
}
