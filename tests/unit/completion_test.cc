// The bash completion offers every long option of the table, in the form
// its argument mode allows, so the two cannot drift apart.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "kron.h"

TEST(Completion, OffersEveryLongOption) {
  std::ifstream in(KRON_SOURCE_DIR "/share/kron.bash");
  ASSERT_TRUE(in) << "share/kron.bash not found";
  std::stringstream script;
  script << in.rdbuf();
  std::string text = script.str();
  for (char& c : text)
    if (c == '"') c = ' ';
  std::istringstream words(text);
  std::string word, all = " ";
  while (words >> word) all += word + " ";
  for (const LONG_OPTION_ROW* row = long_option_table; row->name; ++row) {
    const std::string name = std::string("--") + row->name;
    if (row->mode != 2) {
      EXPECT_NE(all.find(" " + name + " "), std::string::npos) << name;
    }
    if (row->mode != 0) {
      EXPECT_NE(all.find(" " + name + "= "), std::string::npos) << name;
    }
    for (const char* const* w = row->words; *w; ++w)
      EXPECT_NE(script.str().find(*w), std::string::npos) << name << " " << *w;
  }
}
