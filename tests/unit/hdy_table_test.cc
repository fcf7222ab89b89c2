// The holiday table: every holiday of both editions over all years of the
// holiday range, checked against a computation of its own (Easter by the
// published algorithms, weekday rules by plain day counting), the holiday
// marks, spans from a later month, the year range, the list limit, and each
// holiday listed once however often the year is computed.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <span>
#include <sstream>
#include <string>

#include "edition/edition.h"
#include "kron_hdy.h"
#include "kron_state.h"
#include "kron_tty.h"
#include "settings.h"
#include "test_edition.h"

namespace {

// --- an independent calendar: Julian day numbers -------------------------

struct date {
  int d, m, y;
  bool operator==(const date&) const = default;
};

// A date up to and including REFORM_LAST_DAY of the reform month counts as Julian, the next day as
// Gregorian. jdn and from_jdn both decide by this one test, so they change calendars at the same
// point.
bool is_gregorian(int d, int m, int y) {
  return y > REFORM_YEAR ||
         (y == REFORM_YEAR &&
          (m > REFORM_MONTH || (m == REFORM_MONTH && d > REFORM_LAST_DAY)));
}

// Counts years from March, so the leap day falls at the end of the year and (153 * m + 2) / 5
// gives the days before month m. For 1 January 1995 a is 1, y 6794 and m 10; base is 2481815, and
// the Gregorian correction makes it 2449719.
long jdn(const date& t) {
  const long a = (14 - t.m) / 12;
  const long y = t.y + 4800 - a;
  const long m = t.m + 12 * a - 3;
  const long base = t.d + (153 * m + 2) / 5 + 365 * y + y / 4;
  return is_gregorian(t.d, t.m, t.y) ? base - y / 100 + y / 400 - 32045
                                     : base - 32083;
}

// Inverse of jdn. The day number alone does not tell the calendar, so the conversion is written
// once and run with the Gregorian or the Julian cycles.
date from_jdn(long j) {
  auto convert = [j](bool gregorian) {
    long b = 0, c = j + 32082;
    if (gregorian) {
      // 146097 days make 400 Gregorian years. b takes out the whole centuries and c keeps the day
      // within the century; the Julian path leaves b at 0 and handles all years by the 1461-day
      // cycle below.
      const long a = j + 32044;
      b = (4 * a + 3) / 146097;
      c = a - 146097 * b / 4;
    }
    const long d = (4 * c + 3) / 1461;
    const long e = c - 1461 * d / 4;
    // m counts from March as 0, so January and February are 10 and 11. For these two m / 10 is 1,
    // which takes 12 off the month and adds one to the year.
    const long m = (5 * e + 2) / 153;
    return date{static_cast<int>(e - (153 * m + 2) / 5 + 1),
                static_cast<int>(m + 3 - 12 * (m / 10)),
                static_cast<int>(100 * b + d - 4800 + m / 10)};
  };
  // The Gregorian reading is kept if it lies behind the reform; otherwise the same day number is
  // read again as Julian.
  const date g = convert(true);
  return is_gregorian(g.d, g.m, g.y) ? g : convert(false);
}

// Going through the day number carries a step over month ends, leap days and the dropped days of
// the reform without a case for them.
date add_days(const date& t, int k) {
  return from_jdn(jdn(t) + k);
}
// Monday is 1 and Sunday 7, since day numbers divisible by 7 are Mondays. 1 January 1995 is
// 2449719, which leaves 6 and gives 7, a Sunday.
int weekday(const date& t) {
  return static_cast<int>(jdn(t) % 7) + 1;
}
// A date that is not in the calendar comes back from the round trip as another one: 31 April
// returns as 1 May, and 3 September 1752, read as Julian, as 14 September.
bool exists(const date& t) {
  return from_jdn(jdn(t)) == t;
}
// Checks the upper end of the month only, so d must be at least 1. The leap rule is that of the
// calendar in force on 1 March: 1700 has a 29 February where the reform came in 1752, but not
// where it came in 1582.
bool exists_outside_reform(const date& t) {
  static const int length[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = is_gregorian(1, 3, t.y)
                        ? (t.y % 4 == 0 && t.y % 100 != 0) || t.y % 400 == 0
                        : t.y % 4 == 0;
  return t.d <= length[t.m - 1] + (t.m == 2 && leap ? 1 : 0);
}

// Easter Sunday: the Julian computus up to 1582, the Gregorian one after,
// as a date of the year's own calendar.
date easter(int y) {
  if (y <= 1582) {
    const int a = y % 4, b = y % 7, c = y % 19;
    const int d = (19 * c + 15) % 30;
    const int e = (2 * a + 4 * b - d + 34) % 7;
    // The offset 114 is 3 * 31 + 21, so d + e = 0 stands for 22 March, the earliest Easter, and
    // larger sums run on into April.
    return {(d + e + 114) % 31 + 1, (d + e + 114) / 31, y};
  }
  // For 1995: a = 0, b = 19, c = 95, d = 4, e = 3, then f = 1, g = 6, h = 24, i = 23, k = 3, l = 1
  // and m = 0. h + l + 114 is 139, and 139 / 31 = 4 with 15 left over gives 16 April.
  const int a = y % 19, b = y / 100, c = y % 100, d = b / 4, e = b % 4;
  const int f = (b + 8) / 25, g = (b - f + 1) / 3;
  const int h = (19 * a + b - d - g + 15) % 30;
  const int i = c / 4, k = c % 4;
  const int l = (32 + 2 * e + 2 * i - h - k) % 7;
  const int m = (a + 11 * h + 22 * l) / 451;
  return {(h + l - 7 * m + 114) % 31 + 1, (h + l - 7 * m + 114) / 31, y};
}

// The n'th `wd` of a month among its real days; day 0 when there is none.
date nth_weekday(int n, int wd, int m, int y) {
  // In the reform month the day of the month jumps while the weekday runs on, so there each day
  // gets its weekday from its own day number. In other months counting on from the 1st is enough.
  const bool reform = y == REFORM_YEAR && m == REFORM_MONTH;
  const int first = weekday(date{1, m, y});
  int found = 0;
  for (int d = 1; d <= 31; ++d) {
    const date t{d, m, y};
    const bool real = reform ? exists(t) : exists_outside_reform(t);
    // first + d - 2 makes day 1 fall on first itself. 1 May 1995 is a Monday, so day 7 gives (1 +
    // 7 - 2) % 7 + 1 = 7, a Sunday, and the second Sunday is the 14th.
    const int wd_t = reform ? weekday(t) : (first + d - 2) % 7 + 1;
    // The order of the conditions matters: found may grow only for a real day of the wanted
    // weekday, otherwise dropped days would be counted too.
    if (real && wd_t == wd && ++found == n) return t;
  }
  return {0, m, y};
}

// The given day itself counts, and at most six steps back are needed. For Sundays until 24
// December this gives the 24th in 1995, and the 18th in 1994, when the 24th is a Saturday.
date last_weekday_until(int wd, int d, int m, int y) {
  date t{d, m, y};
  while (weekday(t) != wd) t = add_days(t, -1);
  return t;
}

// These are the values weekday() returns; the two must keep the same numbering.
constexpr int MON = 1, TUE = 2, WED = 3, THU = 4, FRI = 5, SAT = 6, SUN = 7;

struct holiday {
  date when;
  // '#' and ' ' both stand for days that are marked in the calendar sheet; a '*' entry appears in
  // the list without adding a mark to the sheet.
  char mark;
};

// Every holiday of the edition in year y, by name.
std::map<std::string, holiday> expected_holidays(int y) {
  std::map<std::string, holiday> h;
  const date e = easter(y);
  // The fourth Advent, between 18 and 24 December. The other Advent Sundays and, in the German
  // table, the days of mourning and repentance before them are counted back from here.
  const date a4 = last_weekday_until(SUN, 24, 12, y);
  // Day 0 from nth_weekday means the holiday does not occur in that year, so it gets no entry. The
  // name is the key: a second put under the same name would replace the first.
  auto put = [&h](const char* name, const date& t, char mark) {
    if (t.d != 0) h[name] = {t, mark};
  };
  if (!EDITION_GERMAN) {
    put("New Year's Day", {1, 1, y}, ' ');
    // The 46 days are forty weekdays of Lent and six Sundays. From 16 April 1995 they lead back to
    // 1 March.
    put("Ash Wednesday", add_days(e, -46), '*');
    put("All Fool's Day", {1, 4, y}, '*');
    put("Good Friday", add_days(e, -2), ' ');
    put("Easter Sunday", e, ' ');
    put("Easter Monday", add_days(e, 1), ' ');
    put("Mother's Day", nth_weekday(2, SUN, 5, y), '*');
    put("Whitsunday", add_days(e, 49), ' ');
    put("Whit Monday", add_days(e, 50), ' ');
    // Sixty days after a Sunday is a Thursday: 15 June for Easter on 16 April 1995.
    put("Feast of Corpus Christi", add_days(e, 60), '#');
    put("Father's Day", nth_weekday(3, SUN, 6, y), '*');
    put("Reformation Day", {31, 10, y}, '*');
    put("All Saints' Day", {1, 11, y}, '#');
    put("St. Nicholas' Day", {6, 12, y}, '*');
    put("Christmas Eve", {24, 12, y}, '*');
    put("Christmas Day", {25, 12, y}, ' ');
    put("Boxing Day", {26, 12, y}, ' ');
    put("Sylvester", {31, 12, y}, '*');
    put("Three King's Day", {6, 1, y}, '*');
    put("Palm Sunday", add_days(e, -7), '*');
    put("Green Thursday", add_days(e, -3), '*');
    put("4'th Advent", a4, '*');
    put("3'rd Advent", add_days(a4, -7), '*');
    put("2'nd Advent", add_days(a4, -14), '*');
    put("1'st Advent", add_days(a4, -21), '*');
    put("Martin L. King's Day", nth_weekday(3, MON, 1, y), '*');
    put("St. Valentine's Day", {14, 2, y}, '*');
    put("President's Day", nth_weekday(3, MON, 2, y), '#');
    put("St. Patrick's Day", {17, 3, y}, '#');
    put("Armed Forces' Day", nth_weekday(3, SAT, 5, y), '*');
    // Counted back from the end of May, since the month may have four or five Mondays; the last
    // one falls between the 25th and the 31st.
    put("Memorial Day", last_weekday_until(MON, 31, 5, y), '#');
    put("Flag Day", {14, 6, y}, '*');
    put("Independence Day", {4, 7, y}, '#');
    put("Labour Day", nth_weekday(1, MON, 9, y), '#');
    put("American Indian Day", nth_weekday(4, FRI, 9, y), '*');
    put("Columbus Day", nth_weekday(2, MON, 10, y), '*');
    put("Halloween", {31, 10, y}, '*');
    // The Tuesday after the first Monday, which is not the same as the first Tuesday. In November
    // 1994 the 1st is a Tuesday, but the first Monday is the 7th, so the day is the 8th.
    put("Election Day", add_days(nth_weekday(1, MON, 11, y), 1), '#');
    put("Veterans' Day", {11, 11, y}, '*');
    put("Thanksgiving", nth_weekday(4, THU, 11, y), '*');
    EXPECT_EQ(weekday(h["Election Day"].when), TUE);
    return h;
  }
  put("Neujahr", {1, 1, y}, ' ');
  put("St. Valentinstag", {14, 2, y}, '*');
  put("Rosenmontag", add_days(e, -48), '*');
  put("Fasching/Fastnacht", add_days(e, -47), '*');
  put("Aschermittwoch", add_days(e, -46), '*');
  put("1'ter April", {1, 4, y}, '*');
  put("Karfreitag", add_days(e, -2), ' ');
  put("Ostersonntag", e, ' ');
  put("Ostermontag", add_days(e, 1), ' ');
  put("Maifeiertag (Tag der Arbeit)", {1, 5, y}, '#');
  put("Muttertag", nth_weekday(2, SUN, 5, y), '*');
  put("Christi Himmelfahrt/Vatertag", add_days(e, 39), '#');
  put("Pfingstsonntag", add_days(e, 49), ' ');
  put("Pfingstmontag", add_days(e, 50), ' ');
  put("Fronleichnam", add_days(e, 60), '#');
  // Both dates share one name, so the year ranges must not overlap: nothing before 1954, 17 June
  // from 1954 to 1989, 3 October from 1990.
  if (y >= 1990) put("Tag der Deutschen Einheit", {3, 10, y}, '#');
  if (y >= 1954 && y < 1990) put("Tag der Deutschen Einheit", {17, 6, y}, '#');
  put("Erntedankfest", nth_weekday(1, SUN, 10, y), '*');
  put("Reformationstag", {31, 10, y}, '*');
  put("Allerheiligen", {1, 11, y}, '#');
  // The Wednesday before Totensonntag.
  put("Bu\xE1"
      "- und Bettag",
      add_days(a4, -32), y < 1995 ? '#' : '*');
  put("St. Nikolaustag", {6, 12, y}, '*');
  put("Heiligabend", {24, 12, y}, '*');
  put("1'ter Weihnachtstag", {25, 12, y}, ' ');
  put("2'ter Weihnachtstag", {26, 12, y}, ' ');
  put("Silvester", {31, 12, y}, '*');
  put("Mari\x84"
      " Himmelfahrt",
      {15, 8, y}, '*');
  put("Heilige Drei K\x94"
      "nige",
      {6, 1, y}, '*');
  put("Palmsonntag", add_days(e, -7), '*');
  put("Gr\x81"
      "ndonnerstag",
      add_days(e, -3), '*');
  put("4'ter Advent", a4, '*');
  put("3'ter Advent", add_days(a4, -7), '*');
  put("2'ter Advent", add_days(a4, -14), '*');
  put("1'ter Advent", add_days(a4, -21), '*');
  // Seven days before the first Advent, which is itself 21 days before the fourth. For 24 December
  // 1995 that is 26 November.
  put("Totensonntag", add_days(a4, -28), '*');
  put("Volkstrauertag", add_days(a4, -35), '*');
  // Guards the offset -32 used above: it lies four days before the Sunday at -28, so it must be a
  // Wednesday, in 1995 22 November.
  EXPECT_EQ(weekday(h["Bu\xE1"
                      "- und Bettag"]
                        .when),
            WED);
  return h;
}

// --- reading the results ----------------------------------------------------

// The list entries by name: date and mark from the fixed-position part.
std::map<std::string, holiday> listed_holidays() {
  std::map<std::string, holiday> h;
  // A full list may have no null entry behind it, so the loop also stops at HD_ELEMS_MAX.
  for (int i = 0; i < HD_ELEMS_MAX && hd_list[i] != nullptr; ++i) {
    const std::string e = hd_list[i];
    // An entry starts with the date as eight digits, yyyymmdd, and the name begins at position 9
    // in a field padded with blanks to HD_NAME_LEN.
    std::string name = e.substr(9, HD_NAME_LEN);
    name.erase(name.find_last_not_of(' ') + 1);
    // Must come before the assignment, because the map would silently replace a second entry of
    // the same name and hide the duplicate.
    EXPECT_EQ(h.count(name), 0u) << "listed twice: " << name;
    h[name] = {{std::stoi(e.substr(6, 2)), std::stoi(e.substr(4, 2)),
                std::stoi(e.substr(0, 4))},
               e[4 + HD_MARK_OFFSET]};
  }
  return h;
}

// Takes the month as 1 to 12. A row ends at the first 0 or after twelve slots. The set drops order
// and repetition, so a day marked twice does not show here; tests that care compare hd_mark_count
// as well.
std::set<int> marks_of(int month) {
  std::set<int> days;
  for (int slot = 0; slot < 12 && hd_marks[month - 1][slot] != 0; ++slot)
    days.insert(hd_marks[month - 1][slot]);
  return days;
}

// Maps are compared through this text because holiday has no comparison of its own, and a failure
// then prints readable lines. The map sorts by name, so equal contents give equal text.
std::string describe(const std::map<std::string, holiday>& h) {
  std::string s;
  for (const auto& [name, x] : h)
    s += name + " " + std::to_string(x.when.y) + "-" +
         std::to_string(x.when.m) + "-" + std::to_string(x.when.d) + " " +
         x.mark + "\n";
  return s;
}

class HolidayTable : public ::testing::Test {
 protected:
  void SetUp() override {
    // The reset comes first so that it cannot undo the actual date set below.
    reset_kron_state();
    act_day = 4;
    act_month = 8;
    act_year = 1995;
    reset_tty_state();  // marking characters, as in a pipe
  }
  void TearDown() override { free_holiday_list(); }

  // Computes the twelve months from start_month of year y. holiday_flag is what asks for list
  // entries. Tests call this repeatedly without freeing the list, so they rely on
  // holiday_table(true, true) starting a new one.
  void compute(int y, int start_month = 1) {
    year = y;
    fiscal_month = start_month;
    holiday_flag = true;
    holiday_table(true, true);
  }
};

TEST_F(HolidayTable, EveryYearAgreesWithAnIndependentComputation) {
  for (int y = HOLIDAY_YEAR_FIRST; y <= YEAR_LAST; ++y) {
    SCOPED_TRACE(y);
    compute(y);
    std::map<std::string, holiday> want;
    for (const auto& [name, h] : expected_holidays(y)) {
      const date& t = h.when;
      if (t.y == y) want[name] = h;
    }
    const auto got = listed_holidays();
    ASSERT_EQ(describe(got), describe(want));
    for (int m = 1; m <= 12; ++m) {
      std::set<int> legal;
      // Days with '*' are left out of the expected marks. A month without other holidays expects
      // an empty set, so a stray mark is found too.
      for (const auto& [name, h] : want)
        if (h.when.m == m && h.mark != '*') legal.insert(h.when.d);
      ASSERT_EQ(marks_of(m), legal) << "month " << m;
    }
  }
}

// With day 0 the test looks up the name alone and leaves month and mark unread.
struct named_case {
  int year;
  const char* name;  // as listed
  int day, month;    // day 0: not listed that year
  char mark;
};

// The 2096 row puts an Easter offset on a leap day: 15 April less 46 days is 29 February. In 1752
// September runs from the 2nd to the 14th, so its Mondays start at the 18th and its Fridays are
// the 15th, 22nd and 29th.
const named_case english_cases[] = {
    {1995, "Easter Sunday", 16, 4, ' '},
    {1995, "Good Friday", 14, 4, ' '},
    {1995, "Ash Wednesday", 1, 3, '*'},
    {1995, "Whitsunday", 4, 6, ' '},
    {1995, "Feast of Corpus Christi", 15, 6, '#'},
    {1995, "Mother's Day", 14, 5, '*'},
    {1995, "Father's Day", 18, 6, '*'},
    {1995, "Memorial Day", 29, 5, '#'},
    {1995, "Labour Day", 4, 9, '#'},
    {1995, "Election Day", 7, 11, '#'},
    {1995, "Thanksgiving", 23, 11, '*'},
    {1995, "4'th Advent", 24, 12, '*'},
    {1995, "1'st Advent", 3, 12, '*'},
    {1994, "Election Day", 8, 11, '#'},  // 1 November is a Tuesday
    {1994, "1'st Advent", 27, 11, '*'},  // 4'th Advent on 18 December
    {1996, "1'st Advent", 1, 12, '*'},   // 4'th Advent on 22 December
    {2003, "1'st Advent", 30, 11, '*'},  // 4'th Advent on 21 December
    {2096, "Ash Wednesday", 29, 2, '*'},
    {1752, "Labour Day", 18, 9, '#'},          // after the reform gap
    {1752, "American Indian Day", 0, 9, '*'},  // September has 3 Fridays
};

// The pairs 1989 and 1990, and 1994 and 1995, stand on both sides of a change of date or mark. In
// October 1582 the 4th, a Thursday, is followed by Friday the 15th, so the first Sunday is the
// 17th.
const named_case german_cases[] = {
    {1995, "Ostersonntag", 16, 4, ' '},
    {1995, "Rosenmontag", 27, 2, '*'},
    {1995, "Christi Himmelfahrt/Vatertag", 25, 5, '#'},
    {1995, "Totensonntag", 26, 11, '*'},
    {1995, "Volkstrauertag", 19, 11, '*'},
    {1989, "Tag der Deutschen Einheit", 17, 6, '#'},
    {1990, "Tag der Deutschen Einheit", 3, 10, '#'},
    {1953, "Tag der Deutschen Einheit", 0, 0, '#'},
    {1994,
     "Bu\xE1"
     "- und Bettag",
     16, 11, '#'},
    {1995,
     "Bu\xE1"
     "- und Bettag",
     22, 11, '*'},
    {2096, "Aschermittwoch", 29, 2, '*'},
    {1582, "Erntedankfest", 17, 10, '*'},  // after the reform gap
};

TEST_F(HolidayTable, NamedExamples) {
  // The two tables differ in length and so in type; the span gives both branches of the choice one
  // type.
  for (const named_case& c : EDITION_GERMAN
                                 ? std::span<const named_case>(german_cases)
                                 : std::span<const named_case>(english_cases)) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.year));
    compute(c.year);
    const auto got = listed_holidays();
    if (c.day == 0) {
      EXPECT_EQ(got.count(c.name), 0u);
      continue;
    }
    // Has to stop the test on failure, since at() below throws for a missing name.
    ASSERT_EQ(got.count(c.name), 1u);
    const holiday& h = got.at(c.name);
    EXPECT_EQ(h.when, (date{c.day, c.month, c.year}));
    EXPECT_EQ(h.mark, c.mark);
    EXPECT_EQ(marks_of(c.month).count(c.day), c.mark == '*' ? 0u : 1u);
  }
}

TEST_F(HolidayTable, SpanFromALaterMonthCoversTwelveMonths) {
  const char* easter = EDITION_GERMAN ? "Ostersonntag" : "Easter Sunday";
  const char* new_year = EDITION_GERMAN ? "Neujahr" : "New Year's Day";
  // The span runs from April 2023 to March 2024 and so takes holidays from two years.
  compute(2023, 4);
  int easters = 0, new_years = 0;
  for (int i = 0; i < HD_ELEMS_MAX && hd_list[i] != nullptr; ++i) {
    const std::string e = hd_list[i];
    // Year and month as one number, yyyymm, keep calendar order across the year end: 202312 is
    // below 202401.
    const int ym = std::stoi(e.substr(0, 6));
    EXPECT_GE(ym, 202304) << e;
    EXPECT_LE(ym, 202403) << e;
    if (e.find(easter) != std::string::npos) ++easters;
    if (e.find(new_year) != std::string::npos) {
      ++new_years;
      EXPECT_EQ(e.substr(0, 8), "20240101");
    }
  }
  EXPECT_EQ(easters, 2);  // 9 April 2023 and 31 March 2024
  EXPECT_EQ(new_years, 1);
  // Marks are kept by month of the year, not by place in the span: row 4 belongs to April 2023 and
  // row 3 to March 2024.
  EXPECT_EQ(marks_of(4).count(9), 1u);
  EXPECT_EQ(marks_of(3).count(31), 1u);
  EXPECT_EQ(year, 2023);  // the year of the command is left as it was
}

TEST_F(HolidayTable, YearRange) {
  // Year 463 lies just before the first year with holidays, so a span from January finds none.
  compute(463);
  EXPECT_EQ(holiday_list_count(), 0);
  compute(463, 2);  // February 463 to January 464: only January 464
  ASSERT_GT(holiday_list_count(), 0);
  for (int i = 0; i < holiday_list_count(); ++i)
    EXPECT_EQ(std::string(hd_list[i]).substr(0, 6), "046401") << hd_list[i];
  compute(9999, 11);  // November and December 9999 only
  ASSERT_GT(holiday_list_count(), 0);
  for (int i = 0; i < holiday_list_count(); ++i)
    EXPECT_EQ(std::string(hd_list[i]).substr(0, 4), "9999") << hd_list[i];
  // Beyond the last year the computation yields an empty list, and it must also remove the entries
  // left by the span before.
  compute(10000);
  EXPECT_EQ(holiday_list_count(), 0);
}

TEST_F(HolidayTable, MarksHoldDaysOfTheYearUnderJulianSheets) {
  cal_julian_flag = true;
  compute(1995);
  // In a common year 25 and 26 December are days 359 and 360. The other December holidays carry
  // '*' and add no mark.
  EXPECT_EQ(marks_of(12), (std::set<int>{359, 360}));
}

TEST_F(HolidayTable, ClearFalseAddsToTheMarksOfTheSheet) {
  compute(1995);
  const std::set<int> december = marks_of(12);
  year = 1995;
  holiday_table(false, false);  // the driver's computation for the list
  EXPECT_EQ(marks_of(12), december);
  // The set comparison above cannot see a day entered twice; the count of December, row 11, can.
  EXPECT_EQ(hd_mark_count[11], static_cast<int>(december.size()));
}

TEST_F(HolidayTable, NoEntriesUnlessAListWantsThem) {
  // Sets the year by hand because compute() would switch on holiday_flag. The marks for the sheet
  // must be filled even when no list is wanted.
  year = 1995;
  holiday_table(true, true);
  EXPECT_EQ(holiday_list_count(), 0);
  EXPECT_FALSE(marks_of(12).empty());
}

TEST_F(HolidayTable, FixedDateListGetsTheEntriesInTableOrder) {
  year = 1995;
  rc_enable_hda_flag = true;
  holiday_table(true, true);
  ASSERT_GE(holiday_list_count(), 2);
  EXPECT_EQ(std::string(hd_list[0]).substr(0, 8), "19950101");
  // Shows that the entries are unsorted: in date order 6 January would come second in both
  // editions.
  EXPECT_EQ(std::string(hd_list[1]).substr(0, 8),
            EDITION_GERMAN ? "19950214" : "19950301");
}

TEST_F(HolidayTable, SortedAscendingOrDescending) {
  compute(1995);
  // Entries begin with yyyymmdd, so comparing them as text compares dates first. The strict
  // comparison also fails if two neighbours are identical.
  for (int i = 1; i < holiday_list_count(); ++i)
    EXPECT_LT(std::string(hd_list[i - 1]), std::string(hd_list[i]));
  hd_sort_des_flag = true;
  compute(1995);
  EXPECT_EQ(std::string(hd_list[0]).substr(0, 8), "19951231");
  for (int i = 1; i < holiday_list_count(); ++i)
    EXPECT_GT(std::string(hd_list[i - 1]), std::string(hd_list[i]));
}

// The driver computes the year silently and again before printing; the sheet
// printer computes it before the driver's computation. Either way the list
// must hold each holiday once.
TEST_F(HolidayTable, EveryPathListsEachHolidayOnce) {
  const std::size_t per_year = expected_holidays(1995).size();
  // first_clear is the first argument of the first computation; the second call is the same on
  // both paths.
  struct path {
    const char* name;
    bool first_clear;
  } paths[] = {{"no sheet", false}, {"one sheet", true}};
  for (const path& p : paths) {
    SCOPED_TRACE(p.name);
    year = 1995;
    holiday_flag = true;
    rc_enable_hda_flag = true;  // -ce leaves the entries for the list
    holiday_table(p.first_clear, true);
    holiday_table(false, false);
    // Both checks are needed: the map counts distinct names, the list count also sees repeated
    // entries.
    EXPECT_EQ(listed_holidays().size(), per_year);
    EXPECT_EQ(static_cast<std::size_t>(holiday_list_count()), per_year);
    testing::internal::CaptureStdout();
    print_holiday_list();
    std::istringstream out(testing::internal::GetCapturedStdout());
    std::map<std::string, int> seen;
    std::size_t lines = 0;
    // Output lines are counted under their first HD_NAME_LEN characters, so the expected names
    // below are padded with blanks to the same width.
    for (std::string line; std::getline(out, line); ++lines)
      seen[line.substr(0, HD_NAME_LEN)]++;
    EXPECT_EQ(lines, 3 + per_year);  // empty line, title, empty line
    for (const auto& [name, h] : expected_holidays(1995)) {
      std::string padded = name;
      padded.resize(HD_NAME_LEN, ' ');
      EXPECT_EQ(seen[padded], 1) << name;
    }
    // Printing uses up the list, which also lets the next path start with an empty one.
    EXPECT_EQ(holiday_list_count(), 0);
  }
}

TEST_F(HolidayTable, ListHoldsAtMostOneHundredEntries) {
  debug_level = DEB_INTERNAL;
  testing::internal::CaptureStderr();
  // One call more than the list can hold: the first HD_ELEMS_MAX calls return true and the last
  // one false.
  for (int i = 0; i < HD_ELEMS_MAX + 1; ++i)
    EXPECT_EQ(append_holiday_entry("entry"), i < HD_ELEMS_MAX);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(holiday_list_count(), HD_ELEMS_MAX);
  const std::string warning =
      EDITION_GERMAN
          ? "Ewige Feiertagsliste hat nun 100 Maximaleintr\x84"
            "ge!\n"
          : "Eternal holiday list contains 100 maximum entries now!\n";
  EXPECT_EQ(err, warning + warning);  // on reaching the limit and after it

  // The second round needs an empty list to pass the limit again, this time with messages off,
  // when it must stay silent.
  free_holiday_list();
  debug_level = DEB_OFF;
  testing::internal::CaptureStderr();
  for (int i = 0; i < HD_ELEMS_MAX + 1; ++i) append_holiday_entry("entry");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace
