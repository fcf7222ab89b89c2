// The shortcuts of the line check hold to the general rules they stand in
// for: the plain date part against the field-by-field reading, the kept
// weekday names against the name matcher, the weekday search against a
// walk day by day, the date-byte filter against the line check itself, the
// plain days of a span list against the full steps, the kept days from
// Easter and N'th weekdays against their resolution, and the expansion of
// counts against the full expansion, over the edge cases of each.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "console.h"
#include "edition/edition.h"
#include "kron_fil.h"
#include "kron_rcc.h"
#include "kron_state.h"
#include "kron_utl.h"
#include "settings.h"

namespace {

bool same_record(const date_part& a, const date_part& b) {
  return a.year == b.year && a.month == b.month && a.day == b.day &&
         a.day_is_weekday == b.day_is_weekday && a.nth == b.nth &&
         a.part_len == b.part_len && a.rel_mode == b.rel_mode &&
         a.rel_offset == b.rel_offset && a.rel_weekday == b.rel_weekday;
}

// `text` in a line buffer of TEXT_BUF bytes, digits behind its terminator.
std::vector<char> in_line_buffer(const std::string& text) {
  std::vector<char> buf(TEXT_BUF, '7');
  std::memcpy(buf.data(), text.c_str(), text.size() + 1);
  return buf;
}

class Shortcuts : public ::testing::Test {
 protected:
  void SetUp() override { reset_kron_state(); }
};

// Every text the shortcut takes gives the record and position the fields
// give; every text it declines is one the fields read differently (another
// form, or a fault).
TEST_F(Shortcuts, PlainDatePartAgreesWithTheFields) {
  std::vector<std::string> texts = {
      "19951127 x", "00001224",  "00000000",   "00000099 last", "00009999",
      "00001299",   "00001300",  "00009800",   "99991231\t",    "00010101\n",
      "00000229 x", "00000431",  "19951127x",  "1995112 x",     "199511270 x",
      "0000112a x", "00001127;", "0000+112 x", "00001127\v",    "00001127\r",
      "",           "0",         "1995",       "00000-10 x",    "0000 127 x",
  };
  // Every month field with a few days, and every day field of one month.
  for (int m = 0; m <= 99; ++m)
    for (const char* d : {"00", "01", "29", "31", "32", "99"})
      texts.push_back("2024" + std::string(1, char('0' + m / 10)) +
                      char('0' + m % 10) + d + " t");
  for (int d = 0; d <= 99; ++d)
    texts.push_back("000002" + std::string(1, char('0' + d / 10)) +
                    char('0' + d % 10));

  // The bytes around the digits, and bytes with the high bit set.
  for (const char* t :
       {"1995112/ x", "1995112: x", "/9951127 x", ":9951127", "\2000001127",
        "0000112\377", "\2600001127", "0000\271127"})
    texts.push_back(t);

  int taken = 0;
  for (const std::string& t : texts) {
    SCOPED_TRACE(t);
    date_part quick{};
    // The line buffer's version reads eight bytes at once: digits behind a
    // short line's terminator change nothing.
    date_part from_line{};
    const bool line_taken =
        parse_plain_line_date_part(in_line_buffer(t).data(), from_line);
    EXPECT_EQ(line_taken, parse_plain_date_part(t.c_str(), quick));
    if (!line_taken) continue;
    EXPECT_TRUE(same_record(quick, from_line));
    ++taken;
    date_part fields{};
    const char* end =
        parse_date_part_by_fields(t.c_str(), fields, "rc", 1, t.c_str(), false);
    EXPECT_TRUE(same_record(quick, fields));
    EXPECT_EQ(t.c_str() + quick.part_len, end);
    // With reports on, the taken texts are no faults either.
    date_part reported{};
    parse_date_part(t.c_str(), reported, "rc", 1, t.c_str(), true);
    EXPECT_TRUE(same_record(quick, reported));
  }
  EXPECT_GT(taken, 150);  // months 00..12 and 99, and the day fields
  date_part r{};
  for (const char* t : {"19951127x", "1995112 x", "00001300", "00009800",
                        "0000@e-2", "000011mon9", "00001127;", "0000+112 x"})
    EXPECT_FALSE(parse_plain_date_part(t, r)) << t;
}

// The prefixes of the edition's weekday names from `shortest` to three
// characters, as written and in capitals.
void add_weekday_prefixes(std::vector<std::string>& out, std::size_t shortest) {
  for (int w = 1; w <= 7; ++w) {
    const std::string name = weekday_name(w);
    for (std::size_t len = shortest; len <= 3 && len <= name.size(); ++len) {
      std::string prefix = name.substr(0, len);
      out.push_back(prefix);
      for (char& c : prefix)
        if (c >= 'a' && c <= 'z') c = char(c - 32);
      out.push_back(prefix);
    }
  }
}

// The date parts the frequent forms' shortcut is tried on: a year alone,
// the weekday forms of a month with names, prefixes and misspellings of
// the edition's weekdays and every N, and days from Easter, each before
// the ends a field may meet.
std::vector<std::string> frequent_form_texts() {
  std::vector<std::string> parts;
  for (const char* y : {"1933", "0000", "9999", "193", "19331", "1933x",
                        "1933@", "1933*d", "1933-"})
    parts.push_back(y);
  std::vector<std::string> days = {"xx", "xyz", "frx", "m", "q2", "a1b"};
  add_weekday_prefixes(days, 2);
  for (const char* y : {"0000", "2026", "9999"})
    for (const char* m : {"00", "01", "09", "12", "13", "20", "98", "99"})
      for (const std::string& d : days)
        for (const char* n : {"", "0", "1", "5", "6", "8", "9", "12", "1x"})
          parts.push_back(std::string(y) + m + d + n);
  for (const char* form :
       {"0000@e", "0000@E", "2026@e", "0000@f", "0000*e", "0001@e", "000@e"})
    for (const char* n :
         {"",        "+",       "-",        "0",        "+0",
          "-0",      "56",      "+56",      "-9",       "+123456",
          "-123456", "1234567", "+1234567", "12345678", "+99999999999",
          "+1sun",   "+1su",    "5x",       "+-1",      "--1"})
      parts.push_back(std::string(form) + n);
  std::vector<std::string> texts;
  for (const std::string& part : parts)
    for (const char* end : {"", " ", " text", "\ttext", "x", "\n", ";"})
      texts.push_back(part + end);
  return texts;
}

// Reads each text the shortcut takes field by field with reports on, in
// both byte modes, and ends the run with 0 when none of them was a fault.
void read_taken_with_reports(const std::vector<std::string>& texts) {
  for (bool utf8 : {false, true}) {
    set_utf8_mode(utf8);
    for (const std::string& t : texts) {
      date_part quick{};
      date_part fields{};
      if (parse_frequent_date_part(t.c_str(), quick) != nullptr)
        parse_date_part_by_fields(t.c_str(), fields, "rc", 1, t.c_str(), true);
    }
  }
  std::exit(0);
}

// Every text the frequent forms' shortcut takes gives the record and the
// position the fields give, and is no fault for them; in both byte modes.
TEST_F(Shortcuts, FrequentFormsAgreeWithTheFields) {
  const std::vector<std::string> texts = frequent_form_texts();
  for (bool utf8 : {false, true}) {
    set_utf8_mode(utf8);
    int taken = 0;
    for (const std::string& t : texts) {
      SCOPED_TRACE(t);
      date_part quick{};
      const char* rest = parse_frequent_date_part(t.c_str(), quick);
      std::vector<char> buf = in_line_buffer(t);
      date_part from_line{};
      const char* line_rest =
          parse_frequent_line_date_part(buf.data(), from_line);
      EXPECT_EQ(line_rest == nullptr, rest == nullptr);
      if (rest == nullptr) continue;
      EXPECT_TRUE(same_record(quick, from_line));
      EXPECT_EQ(line_rest - buf.data(), rest - t.c_str());
      ++taken;
      date_part fields{};
      const char* end = parse_date_part_by_fields(t.c_str(), fields, "rc", 1,
                                                  t.c_str(), false);
      EXPECT_TRUE(same_record(quick, fields));
      EXPECT_EQ(rest, end);
    }
    EXPECT_GT(taken, 2000);
  }
  // A fault the fields report ends the run, also one that leaves the record
  // as it is (a missing blank): the taken texts, read with reports, let the
  // run go on.
  EXPECT_EXIT(read_taken_with_reports(texts), ::testing::ExitedWithCode(0), "");
  date_part r{};
  for (const char* t : {"0000@e+1sun", "000001fri12", "000013fri1", "00000 fri",
                        "0000@e+", "0000@e+1234567", "19331"})
    EXPECT_EQ(parse_frequent_date_part(t, r), nullptr) << t;
}

// The parser keeps the names it has matched; a kept answer must be the
// matcher's, whatever came before it.
TEST_F(Shortcuts, KeptNamesAreTheMatchersAnswers) {
  std::vector<std::string> fields;
  add_weekday_prefixes(fields, 1);
  for (const char* odd : {"xyz", "q", "zz", "m2", "s"}) fields.push_back(odd);
  // Twice, the second time backwards, so that each answer is asked for
  // again after others have been kept.
  for (int round = 0; round < 2; ++round) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
      const std::string& f = fields[round == 0 ? i : fields.size() - 1 - i];
      SCOPED_TRACE(f);
      const std::string text = "000000" + f;
      date_part r{};
      parse_date_part(text.c_str(), r, "rc", 1, text.c_str(), false);
      const int want = match_name(f.c_str(), MATCH_WEEKDAY);
      if (want == 0) {
        EXPECT_EQ(r.year, -1);
      } else {
        EXPECT_EQ(r.day, want);
        EXPECT_TRUE(r.day_is_weekday);
      }
      const std::string rel = "0000@e+1" + f;
      date_part q{};
      parse_date_part(rel.c_str(), q, "rc", 1, rel.c_str(), false);
      if (want != 0) {
        EXPECT_EQ(q.rel_weekday, want);
      }
    }
  }
}

// The first `weekday` on or after (before) `day`, one day at a time.
int walk_to_weekday(int day, int month, int year, int weekday, bool forwards) {
  while (weekday_of(day, month, year) != weekday) day += forwards ? 1 : -1;
  return day;
}

// Outside the reform month the search takes the weekday of the month's
// first day; the reform month is still walked, and is left out here.
TEST_F(Shortcuts, WeekdaySearchAgreesWithTheWalk) {
  // The years around both reforms and the ends of the calendar, asked in an
  // order that changes month and year from one call to the next.
  for (int year : {1, 4, 1582, 1583, 1700, 1751, 1752, 1753, 1900, 2000, 2024,
                   2026, 9999}) {
    for (int month = 1; month <= 12; ++month) {
      if (year == REFORM_YEAR && month == REFORM_MONTH) continue;
      for (int day : {0, 1, 2, 7, 8, 28, 29, 31, 32}) {
        for (int weekday = 0; weekday <= 8; ++weekday) {
          for (bool forwards : {true, false}) {
            SCOPED_TRACE(::testing::Message()
                         << day << "." << month << "." << year << " w"
                         << weekday << (forwards ? " fwd" : " back"));
            const int want =
                weekday >= 1 && weekday <= 7
                    ? walk_to_weekday(day, month, year, weekday, forwards)
                    : day;
            EXPECT_EQ(find_weekday(day, month, year, weekday, forwards), want);
            // Another month in between, then the same question again.
            find_weekday(1, month % 12 + 1, year, 1, true);
            EXPECT_EQ(find_weekday(day, month, year, weekday, forwards), want);
          }
        }
      }
    }
  }
}

// The periods the date-byte filter serves, set as the options set them.
struct filter_period {
  const char* name;
  bool tomorrow, week, month, forwards, backwards, with_today;
};
constexpr filter_period FILTER_PERIODS[] = {
    {"today", false, false, false, false, false, false},
    {"tomorrow", true, false, false, false, false, false},
    {"tomorrow and today", true, false, false, false, false, true},
    {"week", false, true, false, false, false, false},
    {"week+", false, true, false, true, false, false},
    {"week- with today", false, true, false, false, true, true},
    {"month", false, false, true, false, false, false},
    {"month+", false, false, true, true, false, false},
    {"month- with today", false, false, true, false, true, true},
};

list_frame filter_frame(const filter_period& p, int d, int m, int y,
                        int first_day) {
  reset_kron_state();
  set_today(d, m, y, first_day);
  rc_tomorrow_flag = p.tomorrow;
  rc_week_flag = p.week;
  rc_month_flag = p.month;
  rc_forwards_flag = p.forwards;
  rc_backwards_flag = p.backwards;
  rc_have_today_in_list = p.with_today ? 1 : 0;
  return make_list_frame();
}

std::string two(int n) {
  return std::string(1, char('0' + n / 10)) + char('0' + n % 10);
}

// A line the filter turns away is one the line check lists nowhere and
// reports nothing of (a report would end this test); lines that are faulty
// or of other forms always reach the line check.
TEST(DateFilter, TurnsAwayOnlyLinesTheLineCheckDoesNotList) {
  const int dates[][3] = {
      {15, 3, 1995},
      {31, 12, 1995},
      {1, 1, 2004},
      {28, 2, 1996},
      {29, 2, 1996},
      {30, 11, 1995},
      {1, 3, 1995},
      {31, 1, 2026},
      {REFORM_FIRST_DAY - 1, REFORM_MONTH, REFORM_YEAR},
      {REFORM_LAST_DAY + 1, REFORM_MONTH, REFORM_YEAR},
      {30, 12, 9999},
      {2, 1, 1},
  };
  // Faulty lines, and forms the filter leaves to the line check.
  const char* const passed_on[] = {
      "00001332 x",   "00000230 x",     "19950229 x",   "00000032 x",
      "00000431 x",   "00001224x",      "0000@e+ x",    "0000@ee x",
      "0000@e+1x",    "0000@e+12345 x", "0000@e+1mon",  "1995@e+1 x",
      "000012mon6 x", "000012monx x",   "000013mon1 x", "0000 1224 x",
      "000012"};
  for (const auto& date : dates) {
    const int d = date[0], m = date[1], y = date[2];
    for (const filter_period& p : FILTER_PERIODS) {
      for (int first_day : {1, 7}) {
        SCOPED_TRACE(::testing::Message()
                     << p.name << " on " << d << "." << m << "." << y
                     << ", week from " << first_day);
        const list_frame f = filter_frame(p, d, m, y, first_day);
        const date_filter filter = make_date_filter(f);
        if (y == 9999 || y == 1) {
          // The periods over an end of the calendar are the line check's.
          if (!filter.active) continue;
        } else {
          ASSERT_TRUE(filter.active);
        }
        for (const char* line : passed_on)
          EXPECT_FALSE(line_cannot_hit(filter, line, std::strlen(line)))
              << line;
        int lines = 0, turned_away = 0;
        // Lines of the forms the filter leaves to the line check in any
        // period are not counted for the share it turns away.
        auto check = [&](const std::string& line, bool counted = true) {
          if (counted) ++lines;
          if (!line_cannot_hit(filter, line.c_str(), line.size())) return;
          ++turned_away;
          char buf[TEXT_BUF];
          std::snprintf(buf, sizeof buf, "%s", line.c_str());
          int line_number = 1;
          rc_match_line(buf, "rc", line_number, rc_elems_count, f);
          EXPECT_EQ(rc_elems_count, 0) << line;
          for (int i = 0; i < rc_elems_count; ++i) std::free(rc_elems[i]);
          rc_elems_count = 0;
        };
        // Easter Sunday of every year with offsets that reach every day of
        // the years around it.
        for (int n = -400; n <= 400; ++n) {
          const std::string number = std::to_string(n < 0 ? -n : n);
          check("0000@e" + std::string(n < 0 ? "-" : "+") + number + " x");
          if (n >= 0) check("0000@E" + number);
        }
        // Weekdays of each month, as names of one to three letters in
        // any letter case, with every N and a few faults (N 6 to 8, letters
        // behind the name), in the period's years and around them.
        for (int lm = 0; lm <= 13; ++lm) {
          for (int w = 1; w <= 7; ++w) {
            const std::string name = weekday_name(w);
            for (std::size_t cut = 1; cut <= 3 && cut <= name.size(); ++cut) {
              std::string field = name.substr(0, cut);
              for (std::size_t i = 0; i < field.size(); ++i)
                if (lm % 3 == 1 || (lm % 3 == 2 && i % 2 == 1))
                  field[i] = to_upper(field[i]);
              for (const char* n :
                   {"", "0", "1", "2", "3", "4", "5", "6", "9", "x", "1x"}) {
                for (int ly : {0, y - 1, y, y + 1}) {
                  char year_field[8];
                  std::snprintf(year_field, sizeof year_field, "%04d", ly);
                  check(year_field + two(lm) + field + n + " x", cut >= 2);
                }
              }
            }
          }
        }
        check("0000@e");
        check("0000@e\tx");
        for (int ly : {0, y - 1, y, y + 1, 1999}) {
          char year_field[8];
          std::snprintf(year_field, sizeof year_field, "%04d", ly);
          for (int lm = 0; lm <= 99; lm = lm == 13 ? 99 : lm + 1) {
            for (int ld = 0; ld <= 99; ld = ld == 32 ? 99 : ld + 1) {
              check(year_field + two(lm) + two(ld) +
                    (ld % 3 == 0 ? "" : " x %d"));
            }
          }
        }
        EXPECT_GT(turned_away, lines / 3);
      }
    }
  }
  // A year period, or a month named by a command, is the line check's.
  reset_kron_state();
  set_today(15, 3, 1995);
  rc_year_flag = true;
  EXPECT_FALSE(make_date_filter(make_list_frame()).active);
  rc_year_flag = false;
  rc_have_cmd = true;
  EXPECT_FALSE(make_date_filter(make_list_frame()).active);
}

// The lines pass_lines_that_cannot_hit passes over in a read buffer,
// one call after another as the reader makes them: those of asking
// line_cannot_hit for each plain line in turn. Lines of every length
// around the 64 bytes looked at together, continued and unfinished lines,
// and a slack behind the block full of newlines and dates check that only
// the block's own bytes decide.
TEST(DateFilter, PassesOverTheLinesOfABufferItTurnsAway) {
  const list_frame f = filter_frame(FILTER_PERIODS[0], 22, 12, 2026, 1);
  const date_filter filter = make_date_filter(f);
  ASSERT_TRUE(filter.active);
  const char* const parts[] = {
      "00000319",    "20261222",   "00001222", "0000@e+56", "0000@E-9",
      "000001fri1",  "000012tue4", "000012Tu", "00001399",  "0000@e+123456",
      "; a comment", "#include",   "x=0",      ""};
  std::mt19937 random(24);
  auto pick = [&](std::size_t n) {
    return static_cast<std::size_t>(random() % n);
  };
  for (int round = 0; round < 300; ++round) {
    std::string content;
    while (content.size() < static_cast<std::size_t>(READ_BLOCK) - 1200) {
      content += parts[pick(std::size(parts))];
      const std::size_t text = pick(4) == 0 ? pick(MAX_TEXT + 40) : pick(70);
      if (text > 0) content += ' ' + std::string(text - 1, 'a' + pick(26));
      content += pick(12) == 0 ? "\\\n" : "\n";
    }
    if (round % 2 == 1) content += "00000319 unfinished";
    std::vector<char> pool(POOL_SIZE);
    for (std::size_t i = 0; i < pool.size(); ++i)
      pool[i] = "0\n00000319\n"[i % 11];
    std::memcpy(pool.data(), content.data(), content.size());
    pool[content.size()] = '\0';
    char* ptr = pool.data();
    int in_pool = static_cast<int>(content.size());
    int line_number = 0;
    while (in_pool > 0) {
      char* want = ptr;
      int want_left = in_pool;
      int want_number = line_number;
      std::size_t len = 0;
      while (plain_line_at(want_left, want, len) != nullptr &&
             line_cannot_hit(filter, want, len))
        want = pass_plain_line(&want_left, want, len, &want_number);
      ptr = pass_lines_that_cannot_hit(filter, ptr, in_pool, line_number);
      ASSERT_EQ(ptr - pool.data(), want - pool.data()) << "round " << round;
      ASSERT_EQ(in_pool, want_left);
      ASSERT_EQ(line_number, want_number);
      // The line check's line, as the reader would pass it.
      const char* nl =
          static_cast<const char*>(std::memchr(ptr, '\n', in_pool));
      if (nl == nullptr) break;
      in_pool -= static_cast<int>(nl + 1 - ptr);
      ptr += nl + 1 - ptr;
      ++line_number;
    }
  }
}

}  // namespace

// The entries of `line` (in a line buffer) in the list `f`.
std::vector<std::string> entries_of(const std::string& line,
                                    const list_frame& f) {
  char buf[TEXT_BUF];
  std::snprintf(buf, sizeof buf, "%s", line.c_str());
  int line_number = 1;
  rc_match_line(buf, "rc", line_number, rc_elems_count, f);
  std::vector<std::string> out;
  for (int i = 0; i < rc_elems_count; ++i) {
    out.emplace_back(rc_elems[i]);
    std::free(rc_elems[i]);
  }
  rc_elems_count = 0;
  return out;
}

// A plain yyyymmdd line of a day that exists is listed as the same date
// written yyyymm0dd, which the fields read and the full steps match, in
// every kind of list, and so is a day of every month: the periods of a
// month, a year and N days, around
// New Year, in the reform year and at the ends of the calendar, with a
// fiscal year, three months, week N and a command.
TEST_F(Shortcuts, PlainDaysAreListedAsTheFullStepsListThem) {
  struct today_case {
    int day, month, year;
  };
  const today_case todays[] = {
      {15, 3, 1995},  {29, 2, 1996},
      {1, 1, 2026},   {20, 1, 2026},
      {31, 12, 2026}, {REFORM_LAST_DAY + 1, REFORM_MONTH, REFORM_YEAR},
      {30, 12, 9999}, {2, 1, 1}};
  // Each list as its settings make it, then changed by hand.
  auto frames_for = [](const today_case& t) {
    std::vector<list_frame> frames;
    // Year, year+, year- with today, month, month+, N days listed
    // forwards and backwards, week N, week N listed, a week.
    for (int kind = 0; kind < 10; ++kind) {
      reset_kron_state();
      set_today(t.day, t.month, t.year, 1);
      rc_year_flag = kind <= 2;
      rc_month_flag = kind == 3 || kind == 4;
      rc_period_flag = kind >= 5 && kind <= 8;
      rc_period_list = kind == 5 || kind == 6 || kind == 8;
      rc_week_year_flag = kind == 7 || kind == 8;
      rc_week_flag = kind == 9;
      rc_forwards_flag = kind == 1 || kind == 4 || kind == 5;
      rc_backwards_flag = kind == 2 || kind == 6;
      rc_have_today_in_list = kind == 2 ? 1 : 0;
      rc_period = kind >= 7 && kind <= 8 ? 1 : 40;
      frames.push_back(make_list_frame());
    }
    list_frame f = frames[0];
    f.fiscal_month = 11;
    frames.push_back(f);
    f.three_month_list = true;
    frames.push_back(f);
    // Week N's flag on a span that reaches into the years around it.
    for (int days : {5, 6}) {
      f = frames[days];
      f.week_n = true;
      f.period_start -= 30;
      f.period_end += 30;
      frames.push_back(f);
    }
    f = frames[0];
    f.by_command = true;
    frames.push_back(f);
    f.listed = true;
    f.by_command = false;
    frames.push_back(f);
    return frames;
  };
  int listed = 0;
  for (const today_case& t : todays) {
    for (const list_frame& f : frames_for(t)) {
      for (int y : {0, t.year - 1, t.year, t.year + 1}) {
        if (y < 0 || y > 9999) continue;
        for (int m = 0; m <= 12; ++m) {
          for (int d : {1, 2, 14, 28, 29, 30, 31}) {
            // A day beyond its month's end is the full steps' to report; 29
            // February of every year is taken, as they take it. The days of
            // the reform gap are no such fault: they are listed nowhere.
            const int in = y == 0 ? f.year : y;
            if (m != 0 && d > month_length(m, in) &&
                !(y == 0 && m == 2 && d == 29))
              continue;
            char plain[32], by_fields[32];
            std::snprintf(plain, sizeof plain, "%04d%02d%02d x", y, m, d);
            std::snprintf(by_fields, sizeof by_fields, "%04d%02d0%02d  x", y, m,
                          d);
            SCOPED_TRACE(::testing::Message()
                         << plain << " on " << t.day << "." << t.month << "."
                         << t.year << " from " << f.period_start << " to "
                         << f.period_end);
            const std::vector<std::string> want = entries_of(by_fields, f);
            EXPECT_EQ(entries_of(plain, f), want);
            listed += static_cast<int>(want.size());
          }
        }
      }
    }
  }
  EXPECT_GT(listed, 1000);
}

// The expansion of `text` for the entry d.m.y in `f`, or "<cancelled>".
std::string expanded(const list_frame& f, const std::string& text, int max_len,
                     int d, int m, int y) {
  char out[TEXT_BUF];
  date_part fields{};
  if (expand_text_part(f, text.c_str(), out, max_len, d, m, y, 0, fields, "rc",
                       1, text.c_str()))
    return "<cancelled>";
  return out;
}

// Entry dates around the actual date 10 March 1995 and far from it, and
// at the ends of the calendar.
constexpr int EXPANDED_DATES[][3] = {
    {15, 3, 1995}, {10, 3, 1995}, {1, 1, 1994},  {31, 12, 2026},
    {29, 2, 1996}, {1, 1, 1},     {31, 12, 9999}};

// A year alone behind %b or %y counts as the same year with month and day
// 00 behind it, which the date part's fields read.
TEST_F(Shortcuts, YearAloneCountsAsTheYearWithOpenMonthAndDay) {
  set_today(10, 3, 1995);
  const list_frame f = make_list_frame();
  for (const auto& date : EXPANDED_DATES) {
    for (const char* kind : {"%b", "%B", "%y", "%Y"}) {
      for (const char* y :
           {"0000", "0001", "1933", "1994", "1995", "1996", "2026", "9999"}) {
        for (const char* end : {"", " x", "\tx", "  x"}) {
          const std::string alone = std::string("a ") + kind + y + end;
          const std::string by_fields =
              std::string("a ") + kind + y + "0000" + end;
          SCOPED_TRACE(::testing::Message() << alone << " on " << date[0] << "."
                                            << date[1] << "." << date[2]);
          EXPECT_EQ(expanded(f, alone, 1015, date[0], date[1], date[2]),
                    expanded(f, by_fields, 1015, date[0], date[1], date[2]));
        }
      }
    }
  }
}

// Texts of counts alone, distances and the counts of a year alone, expand
// as the full expansion expands them, at every limit near their length;
// the texts with other sequences, escapes or another date behind %b or %y
// are declined.
TEST_F(Shortcuts, CountsAloneExpandAsTheFullExpansion) {
  set_today(10, 3, 1995);
  const list_frame f = make_list_frame();
  const std::vector<std::string> declined = {
      "x \\%d %w",  "x %d %",    "x %d %n+1",     "x %m %e2030",
      "x %q %d",    "x %d %t",   "x %d % y",      "x %d%%w",
      "x %b0000 y", "x %y0000",  "x %b19330101",  "x %b193 y",
      "x %b1933x",  "x %y1933x", "x %d %b@e+1 y", "x %B1933;"};
  std::vector<std::string> texts = {"x %d %w %m %y",
                                    "x %D %W %M %Y",
                                    "%d",
                                    "x%dy%w",
                                    "x %d  %w\t%m",
                                    "x %y",
                                    "x %b1933",
                                    "x %B1933 %d %w %m %y",
                                    "x %b2030 y",
                                    "x %b1995  y",
                                    "x %b2030\ty",
                                    "%b1960",
                                    "x %y1933 %d",
                                    "x %Y2030",
                                    "x %b0001 %b9999 y",
                                    "x %b1995 %y1995",
                                    "x %d %b1994 %y",
                                    "x %b1933 "};
  texts.insert(texts.end(), declined.begin(), declined.end());
  int taken = 0;
  for (const auto& date : EXPANDED_DATES) {
    for (const std::string& text : texts) {
      const std::size_t copied = std::strcspn(text.c_str(), "%");
      for (int max_len : {0, 1, 3, 10, 20, 30, 40, 1015, 2000}) {
        SCOPED_TRACE(::testing::Message()
                     << text << " within " << max_len << " on " << date[0]
                     << "." << date[1] << "." << date[2]);
        char out[TEXT_BUF];
        std::memcpy(out, text.c_str(), copied);
        std::size_t len = 0;
        if (!expand_counts(f, text.c_str(), copied, out, max_len, date[0],
                           date[1], date[2], len))
          continue;
        ++taken;
        for (const std::string& d : declined) EXPECT_NE(text, d);
        const std::string want =
            expanded(f, text, max_len, date[0], date[1], date[2]);
        EXPECT_EQ(std::string(out), want);
        EXPECT_EQ(len, want.size());
      }
    }
  }
  EXPECT_GT(taken, 100);
}

// The line check keeps the days it found from Easter Sunday: in year lists
// of several years, with offsets that share a kept slot (N and N + 256)
// asked in turn, every line lists the day resolve_relative finds, or none.
TEST_F(Shortcuts, KeptDaysFromEasterAreThoseOfTheResolution) {
  const int offsets[] = {1,  257, -46,  210, 0,    256, -9,  247,
                         39, 56,  -300, 300, -128, 128, 384, -400};
  int listed = 0;
  for (int round = 0; round < 2; ++round) {
    for (int y : {1995, 2026, 1995, 2027, 9999}) {
      reset_kron_state();
      set_today(1, 6, y);
      rc_year_flag = true;
      const list_frame f = make_list_frame();
      for (int n : offsets) {
        char line[32];
        std::snprintf(line, sizeof line, "0000@e%+d x", n);
        SCOPED_TRACE(::testing::Message() << line << " in " << y);
        int d = 0, m = 0;
        std::vector<std::string> want;
        if (resolve_relative(n, 0, d, m, y, REL_BASE_EASTER)) {
          char entry[32];
          std::snprintf(entry, sizeof entry, "%04d%02d%02d x", y, m, d);
          want.emplace_back(entry);
        }
        EXPECT_EQ(entries_of(line, f), want);
        listed += static_cast<int>(want.size());
      }
    }
  }
  EXPECT_GT(listed, 50);
}

// The line check keeps the N'th weekdays it found: in year lists of several
// years, one after the other and back, every N'th weekday of every month,
// of every year and of a year named, lists the day resolve_nth_weekday
// finds, or none.
TEST_F(Shortcuts, KeptNthWeekdaysAreThoseOfTheResolution) {
  int listed = 0;
  for (int y : {1995, 2026, 1995, REFORM_YEAR, 9999, 2026}) {
    reset_kron_state();
    set_today(1, 6, y);
    rc_year_flag = true;
    const list_frame f = make_list_frame();
    for (int line_year : {0, y, y == 9999 ? 1 : y + 1}) {
      for (int m = 1; m <= 12; ++m) {
        for (int w = 1; w <= 7; ++w) {
          for (int n : {1, 2, 4, 5, 9}) {
            char line[32];
            std::snprintf(line, sizeof line, "%04d%02d%.2s%d x", line_year, m,
                          weekday_name(w), n);
            SCOPED_TRACE(::testing::Message() << line << " in " << y);
            int day = w, month = m, year = line_year, nth = n;
            bool is_weekday = true;
            resolve_nth_weekday(f, day, month, year, nth, is_weekday);
            std::vector<std::string> want;
            const bool in_gap = year == REFORM_YEAR && month == REFORM_MONTH &&
                                day >= REFORM_FIRST_DAY &&
                                day <= REFORM_LAST_DAY;
            if (year == y && !in_gap) {
              char entry[32];
              std::snprintf(entry, sizeof entry, "%04d%02d%02d x", y, month,
                            day);
              want.emplace_back(entry);
            }
            EXPECT_EQ(entries_of(line, f), want);
            listed += static_cast<int>(want.size());
          }
        }
      }
    }
  }
  EXPECT_GT(listed, 2000);
}
