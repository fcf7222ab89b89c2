// The line check: which resource lines hit which day of the warning period,
// the entries they produce, the invalid dates it refuses and the growth of
// the entry table.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "edition/edition.h"
#include "kron_rcc.h"
#include "kron_rcu.h"
#include "kron_state.h"
#include "kron_utl.h"
#include "settings.h"

namespace {

// Feeds resource lines to rc_match_line and compares the entries it adds to the global table
// rc_elems. Most tests set a date and period flags and then call run(), which builds the frame
// from the settings at that moment, so everything must be set beforehand. run_in() checks the
// lines in order, copies the entries out and empties the table. The derived fixture further down
// passes frames made by hand instead, to show that the check depends on the frame and not on the
// settings.
class MatchLine : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_kron_state();
    clear_entries();
  }
  void TearDown() override { clear_entries(); }

  // Frees entry by entry, so it fits only entries that were allocated alone. A test that collects
  // entries in the list's blocks must set the count to 0 before this runs.
  static void clear_entries() {
    for (int i = 0; i < rc_elems_count; ++i) {
      std::free(rc_elems[i]);
      rc_elems[i] = nullptr;
    }
    rc_elems_count = 0;
  }

  // The actual date, which is also the processed date, and week start.
  static void today(int d, int m, int y, int first_day = 1) {
    // Changes only the date, the processed month and year, the leap year flag and the week start;
    // period flags set earlier in the same test stay in force.
    set_today(d, m, y, first_day);
  }

  // Matches each line against the period of the current settings and
  // returns all entries, in the order produced.
  // "{N}" in a line stands for the edition's name of weekday N, cut to
  // three letters.
  static std::string weekdays(const char* line) {
    std::string out;
    for (const char* s = line; *s != '\0'; ++s) {
      // The tests run from left to right and stop at the first mismatch, so a brace at the end of
      // the line does not lead to a read past the terminator.
      if (s[0] == '{' && s[1] >= '1' && s[1] <= '7' && s[2] == '}') {
        out.append(weekday_name(s[1] - '0'), 3);
        // Together with the loop's own step this passes the three characters of the placeholder.
        s += 2;
      } else {
        out += *s;
      }
    }
    return out;
  }

  static std::vector<std::string> run(
      std::initializer_list<const char*> lines) {
    return run_in(make_list_frame(), lines);
  }

  // The same with a frame made by hand.
  static std::vector<std::string> run_in(
      const list_frame& frame, std::initializer_list<const char*> lines) {
    for (const char* l : lines) {
      // The check writes the expanded text back into its line buffer, so each line needs a
      // writable copy with room for TEXT_BUF characters.
      char buf[TEXT_BUF];
      std::snprintf(buf, sizeof buf, "%s", weekdays(l).c_str());
      int line_number = 1;
      rc_match_line(buf, "test", line_number, rc_elems_count, frame);
    }
    std::vector<std::string> out;
    // The texts are copied before the entries are freed; a test can thus call run() repeatedly and
    // start from an empty table each time.
    for (int i = 0; i < rc_elems_count; ++i) out.emplace_back(rc_elems[i]);
    clear_entries();
    return out;
  }

  using list = std::vector<std::string>;
};

TEST_F(MatchLine, TodayOnWednesday15March1995) {
  today(15, 3, 1995);
  // Without a period only the actual day counts. D fails on the year, E and F on the day and H on
  // the month, while G means any Wednesday in March.
  EXPECT_EQ(run({"00000315 A", "0 B", "000000{3} C", "19960315 D", "00000316 E",
                 "00000314 F", "000003{3} G", "000004{3} H"}),
            (list{"19950315 A", "19950315 B", "19950315 C", "19950315 G"}));
}

TEST_F(MatchLine, TomorrowListsOnlyTheNextDay) {
  today(15, 3, 1995);
  rc_tomorrow_flag = true;
  EXPECT_EQ(
      run({"00000315 A", "0 B", "00000316 E", "000000{4} T", "000000{3} W"}),
      (list{"19950316 B", "19950316 E", "19950316 T"}));
}

TEST_F(MatchLine, TomorrowWithTodayListsBothDays) {
  today(15, 3, 1995);
  rc_tomorrow_flag = true;
  rc_have_today_in_list = 1;
  // A line for every day gives one entry per day of the period, and both come out before the next
  // line is looked at.
  EXPECT_EQ(run({"00000315 A", "0 B", "00000316 E"}),
            (list{"19950315 A", "19950315 B", "19950316 B", "19950316 E"}));
}

TEST_F(MatchLine, TomorrowOnNewYearsEveReachesIntoTheNextYear) {
  today(31, 12, 1995);
  rc_tomorrow_flag = true;
  // A line without a year takes the year of the day it hits, here 1996. 19950101 bears the actual
  // year but lies in the past, and the Eve line hits today, which is not listed.
  EXPECT_EQ(run({"00000101 New", "19960101 X", "19950101 Old", "00001231 Eve",
                 "00000001 First"}),
            (list{"19960101 New", "19960101 X", "19960101 First"}));
}

TEST_F(MatchLine, TomorrowAtTheEndOfAMonth) {
  today(31, 3, 1995);
  rc_tomorrow_flag = true;
  EXPECT_EQ(run({"00000401 April", "00000301 March", "00000001 first"}),
            (list{"19950401 April", "19950401 first"}));
}

TEST_F(MatchLine, WeekHitsOnceOnTheNamedDay) {
  today(15, 3, 1995);  // week Monday 13 to Sunday 19 March
  rc_week_flag = true;
  // In a week, a line that names neither day nor weekday gives nothing, so "0" and "March" drop
  // out, and day 20 lies past Sunday 19. The entries follow the order of the lines, not of the
  // dates.
  EXPECT_EQ(
      run({"0 every day", "00000015 day 15", "00000020 day 20", "000000{5} F",
           "000000{1} M", "00000300 March", "00000319 Sun"}),
      (list{"19950315 day 15", "19950317 F", "19950313 M", "19950319 Sun"}));
}

TEST_F(MatchLine, WeekAcrossAMonthEnd) {
  today(29, 3, 1995);  // week Monday 27 March to Sunday 2 April
  rc_week_flag = true;
  // A day without a month is looked for in both months the week touches: 1 falls in April, 28 in
  // March, and 15 in neither part.
  EXPECT_EQ(
      run({"00000001 first", "00000028 day 28", "00000015 mid", "000000{7} S"}),
      (list{"19950401 first", "19950328 day 28", "19950402 S"}));
}

TEST_F(MatchLine, WeekForwardsLeavesOutThePastDays) {
  today(15, 3, 1995);
  rc_week_flag = rc_forwards_flag = true;
  // Today counts as past here: Wednesday 15 is left out along with Monday 13.
  EXPECT_EQ(run({"000000{1} M", "000000{3} W", "000000{5} F"}),
            (list{"19950317 F"}));
}

TEST_F(MatchLine, WeekBeginningInThePreviousYear) {
  today(1, 1, 2004);  // week Monday 29 December 2003 to Sunday 4 January
  rc_week_flag = true;
  // Each line without a year is placed in the year whose part of the week it fits: 30 December
  // goes to 2003 and 2 January to 2004. 20021231 has the right month and day but is a year early.
  EXPECT_EQ(run({"00001230 Dec 30", "00000102 Jan 2", "000000{1} Mon",
                 "00000030 day 30", "00000003 day 3", "00000015 day 15",
                 "20031231 dated", "20021231 too early"}),
            (list{"20031230 Dec 30", "20040102 Jan 2", "20031229 Mon",
                  "20031230 day 30", "20040103 day 3", "20031231 dated"}));
}

TEST_F(MatchLine, WeekEndingInTheNextYear) {
  today(30, 12, 2003);  // Tuesday; week to Sunday 4 January 2004
  rc_week_flag = true;
  // The 29th is before today but still belongs to the week that began on that Monday, so it is
  // listed.
  EXPECT_EQ(run({"00000102 Jan 2", "000000{7} Sun", "00000002 day 2",
                 "00001229 Dec 29", "00000025 day 25"}),
            (list{"20040102 Jan 2", "20040104 Sun", "20040102 day 2",
                  "20031229 Dec 29"}));
}

TEST_F(MatchLine, WeekNumberOneBeginningInDecember) {
  today(15, 3, 2004);
  rc_period_flag = rc_week_year_flag = true;
  // Week 1 of 2004 runs from Monday 29 December 2003 to Sunday 4 January, so lines without a year
  // may land in either year, although the actual date is in March.
  rc_period = 1;
  EXPECT_EQ(run({"00000101 Jan 1", "00001229 Dec 29", "000000{7} Sun",
                 "000000{1} Mon", "00000031 day 31"}),
            (list{"20040101 Jan 1", "20031229 Dec 29", "20040104 Sun",
                  "20031229 Mon", "20031231 day 31"}));
}

TEST_F(MatchLine, MonthPeriodNeedsADay) {
  today(15, 3, 1995);
  rc_month_flag = true;
  // A month lists only lines that fix a day; "every day" and a bare weekday would hit several
  // times and give nothing.
  EXPECT_EQ(run({"00000000 every day", "000000{1} every Monday",
                 "00000031 day 31", "00000300 March"}),
            (list{"19950331 day 31"}));
  today(15, 4, 1995);
  rc_month_flag = true;
  // April has no 31st. As the line names no month, it just misses and is not an error.
  EXPECT_EQ(run({"00000031 day 31"}), list{});
}

TEST_F(MatchLine, YearPeriodNeedsMonthAndDay) {
  today(15, 3, 1995);
  rc_year_flag = true;
  // Easter 1995 is 16 April, so @e-2 gives 14 April. The Thursdays of November fall on 2, 9, 16
  // and 23, so the fourth is the 23rd. January and February have 59 days, so day 60 is 1 March.
  // Day 15 lacks a month and the Mondays lack a number.
  EXPECT_EQ(
      run({"0000@e-2 Good Friday", "00000015 day 15", "00001224 Eve",
           "000011{4}4 Thanksgiving", "0000*d60 day 60", "000000{1} Mondays"}),
      (list{"19950414 Good Friday", "19951224 Eve", "19951123 Thanksgiving",
            "19950301 day 60"}));
}

TEST_F(MatchLine, TwentyNinthOfFebruary) {
  today(15, 3, 1995);
  rc_year_flag = true;
  // 29 February without a year is valid in some years, so in 1995 it is passed over silently.
  EXPECT_EQ(run({"00000229 leap", "00000031 any 31st"}), list{});
  today(15, 3, 1996);
  rc_year_flag = true;
  EXPECT_EQ(run({"00000229 leap"}), (list{"19960229 leap"}));
}

TEST_F(MatchLine, InvalidFixedDatesEndTheRun) {
  today(15, 3, 1995);
  // These dates cannot exist: 1951 and 1995 are no leap years, and 31 April is wrong in every
  // year. The run ends even for 1951, which lies outside the period.
  for (const char* l : {"19510229 x", "00000431 x", "19950230 x"}) {
    SCOPED_TRACE(l);
    EXPECT_EXIT(run({l}), ::testing::ExitedWithCode(ERR_INVALID_DAY), "");
  }
}

TEST_F(MatchLine, IdenticalEntriesInARowAreKeptOnce) {
  today(15, 3, 1995);
  // An entry is dropped only when it equals the one directly before it, so "same" returns after
  // "other".
  EXPECT_EQ(run({"00000315 same", "00000315 same", "0 other", "00000315 same"}),
            (list{"19950315 same", "19950315 other", "19950315 same"}));
}

TEST_F(MatchLine, DaysOfTheReformGapNeverHit) {
  // The date is built from the reform constants, so the test follows them if they change. The line
  // names year, month and day, which leaves the gap as the one reason for a miss.
  char line[64];
  std::snprintf(line, sizeof line, "%04d%02d%02d gap", REFORM_YEAR,
                REFORM_MONTH, REFORM_FIRST_DAY + 2);
  today(15, 3, REFORM_YEAR);
  rc_year_flag = true;
  EXPECT_EQ(run({line}), list{});
  today(15, 3, REFORM_YEAR);
  rc_have_cmd = true;
  month = REFORM_MONTH;
  EXPECT_EQ(run({line}), list{});
}

TEST_F(MatchLine, MonthCommandListsTheDaysOfThatMonth) {
  today(15, 3, 1995);
  rc_have_cmd = true;
  // The processed year and month must be set after today(), which fills them with the actual date.
  year = 1996;
  month = 2;
  EXPECT_EQ(run({"00000015 day 15", "00000229 leap", "000000{1} Mondays",
                 "00000315 March", "19960210 dated"}),
            (list{"19960215 day 15", "19960229 leap", "19960210 dated"}));
}

TEST_F(MatchLine, YearCommandListsDatedLinesOnly) {
  today(15, 3, 1995);
  rc_have_cmd = true;
  year = 1996;
  month = 0;
  // Month 0 selects the whole year, so a line needs a month and a day, or a form that yields them:
  // Easter 1996 is 7 April.
  EXPECT_EQ(run({"00000015 day 15", "00001224 Eve", "00000229 leap",
                 "0000@e Easter"}),
            (list{"19961224 Eve", "19960229 leap", "19960407 Easter"}));
}

TEST_F(MatchLine, YearStartingInJulyReachesIntoTheNextYear) {
  today(15, 3, 1995);
  rc_have_cmd = true;
  year = 1995;
  month = 0;
  fiscal_month = 7;
  // The span runs from July 1995 to June 1996. Lines for January to June therefore belong to 1996,
  // Easter included, and 19950101 comes before the span.
  EXPECT_EQ(run({"00000101 Jan", "00000701 Jul", "00000630 Jun",
                 "0000@e Easter", "19960101 dated next", "19950101 too early"}),
            (list{"19960101 Jan", "19950701 Jul", "19960630 Jun",
                  "19960407 Easter", "19960101 dated next"}));
}

TEST_F(MatchLine, EasterTwiceInASpanFromMarch) {
  // A span from March 1995 to February 1996 holds Ash Wednesday 1995
  // (1 March) and Ash Wednesday 1996 (21 February).
  today(15, 3, 1995);
  rc_have_cmd = true;
  month = 0;
  fiscal_month = 3;
  // Easter falls on 16 April 1995 and 7 April 1996; 46 days before each lies within the span, so a
  // single line gives two entries.
  EXPECT_EQ(run({"0000@e-46 Ash Wednesday"}),
            (list{"19950301 Ash Wednesday", "19960221 Ash Wednesday"}));
}

TEST_F(MatchLine, OriginAndWeekPad) {
  today(1, 1, 2004);
  rc_show_origin_flag = rc_week_number_flag = true;
  EXPECT_EQ(run({"0 x"}), (list{"20040101 (test) x"}));
  EXPECT_EQ(week_pad, 2);  // 1 January 2004 lies in week 0
}

// An export asks for the sources: each entry keeps its origin (as it was
// when the line was checked, though the reader reuses its name buffer), its
// line and its kind, and its text stays as it is.
TEST_F(MatchLine, EntriesKeepTheirSourcesInAListThatAsks) {
  today(15, 3, 1995);
  const list_frame frame = make_list_frame();
  // Asks for the sources to be kept, and must come before the first line is checked.
  begin_entry_list(true);
  char origin[16] = "one";
  char line[TEXT_BUF] = "0 A";
  int line_number = 3;
  // Passes no kind, which makes the entry a SOURCE_FILE one.
  rc_match_line(line, origin, line_number, rc_elems_count, frame);
  std::snprintf(origin, sizeof origin, "two");
  std::snprintf(line, sizeof line, "00000315 B");
  line_number = 7;
  rc_match_line(line, origin, line_number, rc_elems_count, frame,
                SOURCE_LEGAL_HOLIDAY);
  struct kept {
    std::string entry, origin;
    int line, kind;
  };
  std::vector<kept> entries;
  // The sources are read while the list is still open and copied into strings, so the checks below
  // need nothing from its blocks.
  for (int i = 0; i < rc_elems_count; ++i) {
    const entry_source s = stored_entry_source(rc_elems[i]);
    entries.push_back({rc_elems[i], s.origin, s.line, s.kind});
  }
  end_entry_list();
  rc_elems_count = 0;  // entries of the blocks are not freed one by one
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].entry, "19950315 A");
  EXPECT_EQ(entries[0].origin, "one");
  EXPECT_EQ(entries[0].line, 3);
  EXPECT_EQ(entries[0].kind, SOURCE_FILE);
  EXPECT_EQ(entries[1].entry, "19950315 B");
  EXPECT_EQ(entries[1].origin, "two");
  EXPECT_EQ(entries[1].line, 7);
  EXPECT_EQ(entries[1].kind, SOURCE_LEGAL_HOLIDAY);
}

// Entries are built where they stay in the blocks; one that may not fit
// the rest of a block (a long text) is built aside and stored in the next.
// Over several blocks, with and without sources, every entry comes back as
// built, with its source, and an entry equal to the one before is dropped.
TEST_F(MatchLine, EntriesBuiltInPlaceSpanTheBlocks) {
  today(15, 3, 1995);
  const list_frame frame = make_list_frame();
  for (bool keep : {false, true}) {
    SCOPED_TRACE(keep);
    begin_entry_list(keep);
    std::vector<std::string> want;
    for (int i = 0; i < 800; ++i) {
      // Lengths up to the longest text, the repeats in a row.
      const std::string text =
          std::to_string(i / 2) + std::string((i / 2 * 37) % 1010, 'x');
      char line[TEXT_BUF];
      std::snprintf(line, sizeof line, "0 %s", text.c_str());
      int line_number = i;
      rc_match_line(line, "rc", line_number, rc_elems_count, frame);
      EXPECT_EQ(line, text);  // the expanded text
      if (i % 2 == 0) want.push_back("19950315 " + text);
    }
    ASSERT_EQ(rc_elems_count, static_cast<int>(want.size()));
    for (int i = 0; i < rc_elems_count; ++i) {
      EXPECT_EQ(rc_elems[i], want[static_cast<std::size_t>(i)]);
      if (keep) {
        EXPECT_EQ(stored_entry_source(rc_elems[i]).line, 2 * i);
      }
    }
    end_entry_list();
    rc_elems_count = 0;  // entries of the blocks are not freed one by one
  }
}

TEST_F(MatchLine, TableGrowsInSteps) {
  today(15, 3, 1995);
  const list_frame frame = make_list_frame();
  for (int i = 0; i < RC_ELEMS_MAX + 10; ++i) {
    char buf[TEXT_BUF];
    std::snprintf(buf, sizeof buf, "0 entry %d", i);
    int line_number = i;
    rc_match_line(buf, "test", line_number, rc_elems_count, frame);
    if (i == 0) {
      EXPECT_STREQ(buf, "entry 0");  // the expanded text
    }
  }
  EXPECT_EQ(rc_elems_count, RC_ELEMS_MAX + 10);
  // The table grows by whole steps of RC_ELEMS_MAX, so ten entries beyond the first step require
  // at least two.
  EXPECT_EQ(rc_elems_max % RC_ELEMS_MAX, 0);
  EXPECT_GE(rc_elems_max, RC_ELEMS_MAX * 2);
  // Index RC_ELEMS_MAX + 9 holds entry 1033, which ties this text to an RC_ELEMS_MAX of 1024; it
  // must change along with the constant.
  EXPECT_STREQ(rc_elems[RC_ELEMS_MAX + 9], "19950315 entry 1033");
}

TEST_F(MatchLine, LongTextIsCutToTheLine) {
  today(15, 3, 1995);
  std::string l = "0 " + std::string(1500, 'x');
  const list_frame frame = make_list_frame();
  char buf[TEXT_BUF];
  std::snprintf(buf, sizeof buf, "%s", l.c_str());
  int line_number = 1;
  rc_match_line(buf, "test", line_number, rc_elems_count, frame);
  ASSERT_EQ(rc_elems_count, 1);
  // The limit covers the whole entry: the date and its blank take 9 characters, leaving MAX_TEXT -
  // 9 for the text.
  EXPECT_EQ(std::strlen(rc_elems[0]), static_cast<std::size_t>(MAX_TEXT));
}

// Texts without a %-sequence skip the expansion; they must come out as the
// expansion would make them.
TEST_F(MatchLine, TextsWithAndWithoutSequences) {
  today(15, 3, 1995);
  // A backslash disappears only in front of a percent sign, and an unknown sequence such as %x
  // stays as written. A line with no text still gives the date and its blank.
  constexpr struct {
    const char* line;
    const char* entry;
  } cases[] = {
      {"0   blanks before the text", "19950315 blanks before the text"},
      {"0 back\\slash stays", "19950315 back\\slash stays"},
      {"0 100\\% sure", "19950315 100% sure"},
      {"0 %x stays", "19950315 %x stays"},
      {"0", "19950315 "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(run({c.line}), (list{c.entry}));
  }
}

// The line check reads its list from the frame alone: frames made by hand,
// with settings that describe some other list entirely.
class MatchLineFrame : public MatchLine {
 protected:
  void SetUp() override {
    // Must come first, since it resets the very settings that are changed below.
    MatchLine::SetUp();
    today(20, 7, 1990);
    rc_tomorrow_flag = rc_backwards_flag = true;
    fiscal_month = 5;
  }

  // A frame of the actual date d.m.y with no period: the day itself.
  static list_frame day_frame(int d, int m, int y) {
    list_frame f{};
    f.year = y;
    f.month = m;
    f.fiscal_month = 1;
    f.is_leap_year = february_days(y) == 29;
    f.today = f.actual = f.marked = {d, m, y};
    f.today_weekday = weekday_of(d, m, y);
    f.start_day = 1;
    // The period is counted in days of the frame's year and excludes its end: 15 March 1995 is day
    // 74, so the period is 74 to 75.
    f.period_start = year_day(d, m, y);
    f.period_end = f.period_start + 1;
    return f;
  }
};

TEST_F(MatchLineFrame, WeekAcrossNewYear) {
  // Thursday 1 January 2004; the week runs from Monday 29 December 2003.
  list_frame f = day_frame(1, 1, 2004);
  f.week = true;
  // 1 January is day 1, so 31 December is day 0 and Monday 29 December is day -2. The end, 5, is
  // the day after Sunday 4 January.
  f.period_start = -2;
  f.period_end = 5;
  EXPECT_EQ(run_in(f, {"00001230 Dec 30", "00000102 Jan 2", "000000{1} Mon",
                       "00000030 day 30", "00000003 day 3", "00000015 day 15",
                       "20031231 dated", "20021231 too early"}),
            (list{"20031230 Dec 30", "20040102 Jan 2", "20031229 Mon",
                  "20031230 day 30", "20040103 day 3", "20031231 dated"}));
  // The same week from Sunday on: Sunday 28 December to Saturday 3 January.
  f.start_day = 7;
  // The start moves back to 28 December, day -3. The end is now 4, so the line for day 4 just
  // misses.
  f.period_start = -3;
  f.period_end = 4;
  EXPECT_EQ(run_in(f, {"000000{7} Sun", "000000{6} Sat", "00000004 day 4"}),
            (list{"20031228 Sun", "20040103 Sat"}));
}

TEST_F(MatchLineFrame, TomorrowWithToday) {
  list_frame f = day_frame(31, 12, 1995);
  f.tomorrow = f.with_today = true;
  // 31 December is day 365, so the period holds days 365 and 366; the latter is 1 January 1996.
  f.period_end = f.period_start + 2;
  EXPECT_EQ(run_in(f, {"00001231 Eve", "00000101 New", "0 every day"}),
            (list{"19951231 Eve", "19960101 New", "19951231 every day",
                  "19960101 every day"}));
}

TEST_F(MatchLineFrame, MonthByCommand) {
  // February 1996 selected by a command, seen from 15 March 1995.
  list_frame f = day_frame(15, 3, 1995);
  f.by_command = true;
  f.year = 1996;
  f.month = 2;
  // day_frame() worked this out for 1995, so it has to be corrected for the selected year;
  // otherwise 29 February would not fit it.
  f.is_leap_year = true;
  // 1 February is day 32, and 29 days later the exclusive end is 61, which is 1 March.
  f.period_start = 32;
  f.period_end = 61;
  EXPECT_EQ(
      run_in(f, {"00000229 leap", "00000315 March", "00000010 day 10",
                 "0000@e-46 Ash Wednesday"}),
      (list{"19960229 leap", "19960210 day 10", "19960221 Ash Wednesday"}));
}

TEST_F(MatchLineFrame, DaysAreCountedFromTheFrameActualDate) {
  list_frame f = day_frame(15, 3, 1995);
  // Only the date that %d counts from moves; the listed day stays 15 March, 5 days after the 10th.
  f.actual = {10, 3, 1995};
  EXPECT_EQ(run_in(f, {"0 in %d days"}), (list{"19950315 in 5 days"}));
}

// Week N begins on Monday whatever start_day says: %w counts its weeks so.
TEST_F(MatchLineFrame, WeeksAreCountedFromTheFrameWeekStart) {
  list_frame f = day_frame(26, 3, 1995);  // a Sunday
  f.actual = {15, 3, 1995};               // a Wednesday
  // A setting that contradicts the frame: if it were read, the first result would be 2 as well.
  start_day = 7;
  EXPECT_EQ(run_in(f, {"0 x %w"}), (list{"19950326 x 1"}));
  // With weeks from Sunday, the 15th lies in the week of 12 March and the 26th begins the second
  // week after it. Counted from Monday, the 26th still ends the week of the 20th, one week on.
  f.start_day = 7;
  EXPECT_EQ(run_in(f, {"0 x %w"}), (list{"19950326 x 2"}));
}

}  // namespace
