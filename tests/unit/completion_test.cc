// The bash completion offers every long option of the table, in the form
// its argument mode allows, and no option the table lacks, so the two
// cannot drift apart.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "kron.h"

TEST(Completion, OffersEveryLongOption) {
  std::ifstream in(KRON_SOURCE_DIR "/share/kron.bash");
  ASSERT_TRUE(in) << "share/kron.bash not found";
  std::stringstream script;
  script << in.rdbuf();
  std::string text = script.str();
  // Blanks in place of the quotes free the first and last word of a quoted list; `script` keeps
  // the original text.
  for (char& c : text)
    if (c == '"') c = ' ';
  std::istringstream words(text);
  // A blank on both sides of each word makes the searches below match whole words: `--ab` is not
  // found inside `--abc`.
  std::string word, all = " ";
  while (words >> word) all += word + " ";
  for (const LONG_OPTION_ROW* row = long_option_table; row->name; ++row) {
    const std::string name = std::string("--") + row->name;
    // Mode 2 requires only the form with `=`, mode 0 only the bare one, and any other mode both.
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

TEST(Completion, OffersNoOptionTheTableLacks) {
  std::ifstream in(KRON_SOURCE_DIR "/share/kron.bash");
  ASSERT_TRUE(in) << "share/kron.bash not found";
  std::stringstream script;
  script << in.rdbuf();
  const std::string text = script.str();
  const std::size_t start = text.find("_kron_long_options=\"");
  // Going on with npos would wrap `start + 20` to 19 and cut the list out of unrelated text.
  ASSERT_NE(start, std::string::npos) << "no _kron_long_options list";
  // 20 is the length of the searched text, its opening quote included, so the list runs up to the
  // closing quote.
  const std::size_t end = text.find('"', start + 20);
  const std::string list = text.substr(start + 20, end - start - 20);
  // `--ab= ` yields the name `ab` and a second group `=`, which is empty for a bare option.
  const std::regex name("--([a-z-]+?)(=?)(\\s|$)");
  int count = 0;
  for (std::sregex_iterator it(list.begin(), list.end(), name), last;
       it != last; ++it, ++count) {
    const std::string option = (*it)[1];
    const bool with_arg = (*it)[2].length() > 0;
    const LONG_OPTION_ROW* row = long_option_table;
    while (row->name && option != row->name) ++row;
    ASSERT_NE(row->name, nullptr) << "--" << option << " is in no table row";
    EXPECT_TRUE(with_arg ? row->mode != 0 : row->mode != 2) << "--" << option;
  }
  // A list without a match would skip the loop and pass unchecked.
  EXPECT_GT(count, 0);
}
