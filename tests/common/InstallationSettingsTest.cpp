// The installation settings file: guard words that clash are refused one key at a time, named in
// the message, and every other word the file sets is kept.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/InstallationSettings.h"
#include "InstallationFileFixture.h"

namespace {

// Each test writes its settings under an "[Installation]" header line.
class InstallationGuardWords : public commontest::InstallationFileTest {
 protected:
  InstallationGuardWords() : InstallationFileTest("helvion-install", "[Installation]\n") {}
};

// Gathers the six guard words so one EXPECT_EQ compares them all, and operator<< prints them in
// hex when it fails.
struct Words {
  uint16_t DayOpen, DayClose, MonthOpen, MonthClose, Commit, KeySerial;
  bool operator==(const Words&) const = default;
};

std::ostream& operator<<(std::ostream& o, const Words& w) {
  return o << std::hex << "{" << w.DayOpen << " " << w.DayClose << " " << w.MonthOpen << " " << w.MonthClose << " "
           << w.Commit << " " << w.KeySerial << "}";
}

Words WordsOf(const InstallationSettings& s) {
  return {s.DayHistoryOpenWord, s.DayHistoryCloseWord, s.MonthHistoryOpenWord, s.MonthHistoryCloseWord, s.CommitWord,
          s.KeySerialCommitWord};
}

// The defaults are 0x5A01, 0x5A02, 0x5A03, 0x5A04, 0xA55A and 0x5AA5. A file word equal to another
// key's word is refused, and so is each of two equal file words. A refused key falls back to its
// default, which can then clash with a further file word. In the fifth case, the two 0x7777 words
// fall back, and DayOpen's 0x5A01 then meets MonthOpen's 0x5A01. A value that does not parse, such
// as zz, is named too.
TEST_F(InstallationGuardWords, ClashingGuardWordsAreRefusedAloneAndTheRestKept) {
  struct Case {
    const char* Name;
    std::string File;
    Words Expected;
    std::vector<std::string> Refused;  // the keys named, in message order
  };
  const Case cases[] = {
      {"no clash", "DayHistoryOpenWord=0x1001\nDayHistoryCloseWord=0x1002\nMonthHistoryOpenWord=0x1003\n"
                   "MonthHistoryCloseWord=0x1004\nCommitWord=0x1005\nKeySerialCommitWord=0x1006\n",
       {0x1001, 0x1002, 0x1003, 0x1004, 0x1005, 0x1006}, {}},
      {"the commit word takes a default guard word", "CommitWord=0x5A01\nKeySerialCommitWord=0x1234\n",
       {0x5A01, 0x5A02, 0x5A03, 0x5A04, 0xA55A, 0x1234}, {"CommitWord"}},
      {"two file words alike, the commit word kept",
       "DayHistoryCloseWord=0x1111\nMonthHistoryCloseWord=0x1111\nCommitWord=0x2222\n",
       {0x5A01, 0x5A02, 0x5A03, 0x5A04, 0x2222, 0x5AA5}, {"DayHistoryCloseWord", "MonthHistoryCloseWord"}},
      {"two words swapped still differ", "DayHistoryOpenWord=0x5A03\nMonthHistoryOpenWord=0x5A01\n",
       {0x5A03, 0x5A02, 0x5A01, 0x5A04, 0xA55A, 0x5AA5}, {}},
      {"a default brought back meets another file word",
       "DayHistoryOpenWord=0x7777\nDayHistoryCloseWord=0x7777\nMonthHistoryOpenWord=0x5A01\nCommitWord=0x3333\n",
       {0x5A01, 0x5A02, 0x5A03, 0x5A04, 0x3333, 0x5AA5},
       {"DayHistoryOpenWord", "DayHistoryCloseWord", "MonthHistoryOpenWord"}},
      {"a word that is no word keeps its default, which a file word then meets", "CommitWord=zz\nDayHistoryOpenWord=0xA55A\n",
       {0x5A01, 0x5A02, 0x5A03, 0x5A04, 0xA55A, 0x5AA5}, {"CommitWord", "DayHistoryOpenWord"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    InstallationSettings s;
    // Write puts the head line before the case's lines, and Load returns the messages.
    const std::vector<std::string> errors = s.Load(Write(c.File));
    EXPECT_EQ(WordsOf(s), c.Expected);
    // The count is asserted first so the loop below never indexes past the messages.
    ASSERT_EQ(errors.size(), c.Refused.size());
    for (size_t i = 0; i < errors.size(); ++i) {
      // Each message starts with "Installation setting", the refused key and a space, in refusal
      // order, and mentions the default.
      EXPECT_EQ(errors[i].find("Installation setting " + c.Refused[i] + " "), 0u) << errors[i];
      EXPECT_NE(errors[i].find("default"), std::string::npos) << errors[i];
    }
  }
}

TEST_F(InstallationGuardWords, TheClashMessageNamesTheOtherKey) {
  InstallationSettings s;
  // 0xA55A is CommitWord's default, so a MonthHistoryCloseWord of that value clashes with it.
  const auto errors = s.Load(Write("MonthHistoryCloseWord=0xA55A\n"));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0],
            "Installation setting MonthHistoryCloseWord = 0xA55A is also the word of CommitWord; the guard words must "
            "all differ, so the default of MonthHistoryCloseWord is used");
}

}  // namespace
