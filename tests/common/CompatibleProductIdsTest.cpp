// The firmware product table of the installation settings: entries of single product IDs and
// ranges per image product ID; a bad or repeated entry is left out and named, the rest kept.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "common/InstallationSettings.h"
#include "InstallationFileFixture.h"

namespace {

class CompatibleProductIdsSetting : public commontest::InstallationFileTest {
 protected:
  // Each case is written into an installation file whose only section is [Installation].
  CompatibleProductIdsSetting() : InstallationFileTest("helvion-products", "[Installation]\n") {}
};

using Range = std::pair<uint32_t, uint32_t>;
// One expected entry, made of the image product ID, its single IDs in listed order and its
// inclusive ranges.
struct Entry {
  uint32_t Image;
  std::vector<uint32_t> Ids;
  std::vector<Range> Ranges;
};

TEST_F(CompatibleProductIdsSetting, EntriesAreReadAndBadOnesNamed) {
  struct Case {
    const char* Name;
    std::string File;
    std::vector<Entry> Expected;
    std::vector<std::string> Named;  // the entries the messages name, in order
  };
  // Entries are split by ';', and items inside an entry by ',' or ' '. Hex takes "0x" or "$", and
  // 0x30100-0x30163 covers 100 IDs. The bad entries lack a colon, hold a non-number, run
  // backwards, leave a range open, exceed 32 bits or are negative.
  const Case cases[] = {
      {"not set: empty table", "", {}, {}},
      {"single IDs, decimal and hexadecimal",
       "CompatibleProductIds=0x00012345:0x00012346, 77 ;4096:$1001\n",
       {{0x12345, {0x12346, 77}, {}}, {4096, {0x1001}, {}}},
       {}},
      {"two ranges of 100 and the largest ID",
       "CompatibleProductIds=0x30000:0x30100-0x30163,0x30200-0x30263;0xFFFFFFFF:1\n",
       {{0x30000, {}, {{0x30100, 0x30163}, {0x30200, 0x30263}}}, {0xFFFFFFFF, {1}, {}}},
       {}},
      {"bad entries left out, good ones kept",
       "CompatibleProductIds=5:6;7;8:x;9:20-10;10:1-;11:0x100000000;12:-3;13:14\n",
       {{5, {6}, {}}, {13, {14}, {}}},
       {"7", "8:x", "9:20-10", "10:1-", "11:0x100000000", "12:-3"}},
      {"an image product ID given twice: the first entry holds", "CompatibleProductIds=5:6;5:7\n",
       {{5, {6}, {}}}, {"5:7"}},
      {"empty items between separators are nothing", "CompatibleProductIds=;5:6;;\n", {{5, {6}, {}}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    InstallationSettings s;
    // Load returns one message for each entry it left out, in file order.
    const std::vector<std::string> errors = s.Load(Write(c.File));
    ASSERT_EQ(s.CompatibleProductIds.size(), c.Expected.size());
    for (size_t i = 0; i < c.Expected.size(); ++i) {
      EXPECT_EQ(s.CompatibleProductIds[i].ImageProductId, c.Expected[i].Image);
      EXPECT_EQ(s.CompatibleProductIds[i].Ids, c.Expected[i].Ids);
      EXPECT_EQ(s.CompatibleProductIds[i].Ranges, c.Expected[i].Ranges);
    }
    ASSERT_EQ(errors.size(), c.Named.size());
    for (size_t i = 0; i < errors.size(); ++i) {
      // Each message must begin with the setting name and the entry text exactly as written.
      EXPECT_EQ(errors[i].find("Installation setting CompatibleProductIds: the entry \"" + c.Named[i] + "\" "), 0u)
          << errors[i];
      EXPECT_NE(errors[i].find("left out"), std::string::npos) << errors[i];
    }
  }
}

}  // namespace
