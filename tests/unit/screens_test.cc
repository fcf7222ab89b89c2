// The extended help knows every long option: each one but hidden has a
// section or entry that shows its own long name, and the whole screen shows
// them all.
#include "screens.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "kron.h"
#include "settings.h"

namespace {

std::string captured(void (*print)(FILE*, int), int id) {
  FILE* stream = std::tmpfile();
  if (stream == nullptr) return "";
  print(stream, id);
  std::fflush(stream);
  std::rewind(stream);
  std::string text;
  for (int c; (c = std::fgetc(stream)) != EOF;)
    text.push_back(static_cast<char>(c));
  std::fclose(stream);
  return text;
}

class Screens : public ::testing::Test {
 protected:
  void SetUp() override {
    init_settings();
    prgr_name = name;
    len_prgr_name = 4;
    act_year = 1995;
  }
  char name[5] = "kron";
};

TEST_F(Screens, EveryLongOptionHasItsOwnHelp) {
  int rows = 0;
  for (const LONG_OPTION_ROW* row = long_option_table; row->name != nullptr;
       ++row) {
    ++rows;
    SCOPED_TRACE(row->name);
    const std::string text = captured(print_long_help, row->id);
    if (row->id == LONGOPT_HIDDEN) {
      EXPECT_EQ(text, "");
      continue;
    }
    EXPECT_NE(text.find("--" + std::string(row->name)), std::string::npos)
        << text;
    EXPECT_NE(text.find("\n   "), std::string::npos) << "no description line";
  }
  EXPECT_EQ(rows, 40);
}

TEST_F(Screens, WholeScreenShowsEveryOption) {
  const std::string text = captured(print_long_help, 0);
  for (const LONG_OPTION_ROW* row = long_option_table; row->name != nullptr;
       ++row) {
    if (row->id == LONGOPT_HIDDEN) continue;
    SCOPED_TRACE(row->name);
    EXPECT_NE(text.find("--" + std::string(row->name)), std::string::npos);
  }
  EXPECT_EQ(captured(print_long_help, 9999), "");  // an id without a section
}

}  // namespace
