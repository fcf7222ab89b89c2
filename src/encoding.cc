// encoding: conversions between code page 850, Latin-1 and UTF-8.
#include "encoding.h"

#include <cwchar>

namespace {

// What the bytes 0x80..0xFF of code page 850 show.
constexpr char16_t cp850_high[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA,
    0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6,
    0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6, 0x00DC,
    0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC,
    0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1,
    0x00C2, 0x00C0, 0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5,
    0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4, 0x00F0,
    0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE, 0x00CF, 0x2518,
    0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580, 0x00D3, 0x00DF, 0x00D4,
    0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE, 0x00DE, 0x00DA, 0x00DB, 0x00D9,
    0x00FD, 0x00DD, 0x00AF, 0x00B4, 0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6,
    0x00A7, 0x00F7, 0x00B8, 0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2,
    0x25A0, 0x00A0,
};

constexpr char32_t right_pointer = 0x25BA;  // ►, byte 0x10
constexpr char32_t left_pointer = 0x25C4;   // ◄, byte 0x11

}  // namespace

// The size of the code point picks one to four bytes; the lead byte holds the top bits and each
// following byte six more. U+2502 takes three: 0x2502 >> 12 gives E2, the middle six bits give 94,
// the low six 82.
void append_utf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

bool decode_utf8(std::string_view text, std::size_t& pos, char32_t& cp) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  if (lead < 0x80) {
    cp = lead;
    ++pos;
    return true;
  }
  int more;
  char32_t value;
  char32_t least;
  // C0 and C1 could only begin overlong forms of ASCII, 80 to BF are continuation bytes, and F5
  // upwards would exceed U+10FFFF, so they all fail in the last branch.
  if (lead >= 0xC2 && lead <= 0xDF) {
    more = 1, value = lead & 0x1F, least = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    more = 2, value = lead & 0x0F, least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    more = 3, value = lead & 0x07, least = 0x10000;
  } else {
    ++pos;
    return false;
  }
  // The remaining size counts the lead byte too, so it must be greater than `more`; otherwise the
  // loop below would read past the end of the view.
  if (text.size() - pos <= static_cast<std::size_t>(more)) {
    ++pos;
    return false;
  }
  for (int i = 1; i <= more; ++i) {
    const auto next = static_cast<unsigned char>(text[pos + i]);
    // Only the lead byte is skipped, because the byte that broke the sequence may start a
    // character itself: in C3 41 the first call fails and the next one reads 'A'.
    if ((next & 0xC0) != 0x80) {
      ++pos;
      return false;
    }
    value = (value << 6) | (next & 0x3F);
  }
  // `least` rejects overlong forms: E0 80 AF yields 0x2F, below 0x800. F4 90 80 80 yields 0x110000
  // and fails the upper limit.
  if (value < least || value > 0x10FFFF ||
      (value >= 0xD800 && value <= 0xDFFF)) {
    ++pos;
    return false;
  }
  cp = value;
  pos += more + 1;
  return true;
}

bool is_valid_utf8(std::string_view text) {
  std::size_t pos = 0;
  char32_t cp;
  // Every decode_utf8() call advances `pos`, so the loop ends; empty text counts as valid.
  while (pos < text.size())
    if (!decode_utf8(text, pos, cp)) return false;
  return true;
}

char32_t cp850_char(unsigned char byte) {
  if (byte >= 0x80) return cp850_high[byte - 0x80];
  if (byte == 0x10) return right_pointer;
  if (byte == 0x11) return left_pointer;
  return byte;
}

std::string cp850_to_utf8(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 4);
  for (const char c : text)
    append_utf8(out, cp850_char(static_cast<unsigned char>(c)));
  return out;
}

std::string latin1_to_utf8(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 4);
  // Latin-1 byte values equal their code points. The cast keeps a byte such as 0xE9 from becoming
  // negative where char is signed.
  for (const char c : text) append_utf8(out, static_cast<unsigned char>(c));
  return out;
}

std::string user_text_to_utf8(std::string_view text) {
  if (is_valid_utf8(text)) return std::string(text);
  return latin1_to_utf8(text);
}

unsigned char cp850_byte(char32_t cp) {
  if (cp < 0x80) return static_cast<unsigned char>(cp);
  for (int i = 0; i < 128; ++i)
    if (cp850_high[i] == cp) return static_cast<unsigned char>(0x80 + i);
  return 0;
}

bool utf8_to_cp850(std::string_view text, std::string& out) {
  out.clear();
  std::size_t pos = 0;
  char32_t cp;
  while (pos < text.size()) {
    if (!decode_utf8(text, pos, cp)) return false;
    const unsigned char byte = cp850_byte(cp);
    // 0 is the byte of NUL as well as the sign for no match, so `cp` has to tell the two apart.
    if (byte == 0 && cp != 0) return false;
    out += static_cast<char>(byte);
  }
  return true;
}

std::size_t utf8_display_width(std::string_view text) {
  std::size_t width = 0;
  std::size_t pos = 0;
  char32_t cp;
  while (pos < text.size()) {
    // decode_utf8() has already stepped over the bad byte, so continuing here cannot loop forever.
    if (!decode_utf8(text, pos, cp)) {
      ++width;
      continue;
    }
    // wcwidth() gives -1 for a character without a defined width, counted as 1 here; a combining
    // mark's 0 and a wide character's 2 are added as they are.
    const int w = wcwidth(static_cast<wchar_t>(cp));
    width += w < 0 ? 1 : static_cast<std::size_t>(w);
  }
  return width;
}
