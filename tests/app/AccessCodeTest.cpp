// Access codes: salted hashes only, the documented defaults, and the installer's way to set a code.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "AppFixture.h"
#include "app/AccessCodes.h"
#include "common/InstallationSettings.h"
#include "vcl/IniFiles.h"

namespace {

class AccessCode : public ::testing::Test {
 protected:
  void SetUp() override { Installation() = InstallationSettings{}; }
  void TearDown() override { Installation() = InstallationSettings{}; }
  std::string Ini() const { return folder_.Path() + "/profile/Installation.ini"; }
  std::string ReadAll() const {
    std::ifstream in(Ini());
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  apptest::TempFolder folder_;
};

TEST_F(AccessCode, DefaultLevelTable) {
  struct Case {
    const char* Code;
    int Level;
  };
  const Case cases[] = {{"1357", 1}, {"2468", 2}, {"9753", 3}, {"", 0},        {"Password", 0},
                        {"135", 0},  {"13570", 0}, {" 1357", 0}, {"1357\n", 0}, {"7531", 0}};
  for (const auto& c : cases) EXPECT_EQ(AccessLevelOfCode(c.Code), c.Level) << "'" << c.Code << "'";
}

TEST_F(AccessCode, HashIsSaltedAndChecked) {
  const std::string a = HashAccessCode("4711", "00aa");
  EXPECT_EQ(a.rfind("00aa$", 0), 0u);
  EXPECT_TRUE(IsAccessCodeHash(a));
  EXPECT_TRUE(AccessCodeMatchesHash("4711", a));
  EXPECT_FALSE(AccessCodeMatchesHash("4712", a));
  // With a fixed salt the text is fixed, so this check is exact: the code is not in it.
  EXPECT_EQ(a.find("4711"), std::string::npos);
  // Another salt gives another hash for the same code. A random salt and hash are hex and may hold
  // the digits of a code by chance, so the check is of their form: 16 hex digits of salt, "$" and
  // 64 of hash, nothing else.
  const std::string b = HashAccessCode("4711", NewAccessCodeSalt());
  EXPECT_NE(a, b);
  EXPECT_TRUE(AccessCodeMatchesHash("4711", b));
  EXPECT_TRUE(IsAccessCodeHash(b));
  EXPECT_EQ(b.size(), 16u + 1u + 64u);
  EXPECT_EQ(b.find('$'), 16u);
  for (const char* bad : {"", "4711", "$abc", "salt$", "salt$xyz", "salt$0123"}) {
    EXPECT_FALSE(IsAccessCodeHash(bad)) << bad;
    EXPECT_FALSE(AccessCodeMatchesHash("4711", bad)) << bad;
  }
}

TEST_F(AccessCode, SetWritesOnlyASaltedHashAndReplacesTheDefault) {
  ASSERT_EQ(SetAccessCode(Ini(), 2, "4711"), "");
  // The line holds a salted hash of the code and nothing else; every other line is free of it. (The
  // random salt and hash are not searched: hex digits may spell a code by chance.)
  std::istringstream lines(ReadAll());
  std::string line, stored;
  while (std::getline(lines, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();  // INI files end lines as Windows does
    if (line.rfind("AccessCode2=", 0) == 0) stored = line.substr(12);
    else EXPECT_EQ(line.find("4711"), std::string::npos) << line;
  }
  EXPECT_TRUE(IsAccessCodeHash(stored)) << stored;
  EXPECT_TRUE(AccessCodeMatchesHash("4711", stored));
  EXPECT_EQ(stored.find('$'), 16u);
  ASSERT_TRUE(Installation().Load(Ini()).empty());
  EXPECT_TRUE(CheckAccessCodeHashes().empty());
  EXPECT_EQ(AccessLevelOfCode("4711"), 2);
  EXPECT_EQ(AccessLevelOfCode("2468"), 0);  // the default no longer opens level 2
  EXPECT_EQ(AccessLevelOfCode("1357"), 1);  // the others keep theirs
}

TEST_F(AccessCode, SetRefusesBadCodesAndCodesOfAnotherLevel) {
  struct Case {
    int Level;
    const char* Code;
  };
  const Case refused[] = {{0, "4711"}, {4, "4711"}, {1, "471"},  {1, "47111"}, {1, "47a1"},
                          {1, ""},     {1, "2468"}, {3, "1357"}, {2, "9753"}};
  for (const auto& c : refused) EXPECT_NE(SetAccessCode(Ini(), c.Level, c.Code), "") << c.Level << " " << c.Code;
  EXPECT_FALSE(std::filesystem::exists(Ini()));
  // A level may take its own default again, and a code freed by another level.
  EXPECT_EQ(SetAccessCode(Ini(), 1, "1357"), "");
  EXPECT_EQ(SetAccessCode(Ini(), 2, "5555"), "");
  EXPECT_NE(SetAccessCode(Ini(), 3, "5555"), "");
  EXPECT_EQ(SetAccessCode(Ini(), 3, "2468"), "");
}

// Only a level without a line keeps the published default; a damaged line, or a code written in the
// clear, locks its level (no code opens it) and says so by key, without repeating the line's text.
TEST_F(AccessCode, DamagedLineLocksItsLevel) {
  struct Case {
    const char* What;
    const char* Line;  // nullptr: no AccessCode3 line at all
    bool Locked;
  };
  const std::string sound = HashAccessCode("4711", "00aa");
  const Case cases[] = {
      {"no line", nullptr, false},
      {"a code in the clear", "9753", true},
      {"empty", "", true},
      {"a hash cut short", "00aa$0123", true},
      {"a hash without its salt", "$c20803ea4d7e33e7ce747afdb272720a8019945b6e02c18bacf19cd6175e3253", true},
      {"a sound hash", sound.c_str(), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    std::filesystem::remove_all(folder_.Path() + "/profile");
    std::filesystem::create_directories(folder_.Path() + "/profile");
    std::ofstream(Ini()) << "[Installation]\nCommitWord=0xA55A\n" << (c.Line ? "AccessCode3=" + std::string(c.Line) + "\n" : "");
    Installation() = InstallationSettings{};
    Installation().Load(Ini());
    const auto messages = CheckAccessCodeHashes();
    EXPECT_EQ(AccessLevelLocked(3), c.Locked);
    EXPECT_FALSE(AccessLevelLocked(1));
    EXPECT_EQ(AccessLevelOfCode("1357"), 1) << "the other levels keep theirs";
    if (c.Locked) {
      ASSERT_EQ(messages.size(), 1u);
      EXPECT_NE(messages[0].find("AccessCode3"), std::string::npos) << messages[0];
      EXPECT_NE(messages[0].find("level 3 is locked"), std::string::npos) << messages[0];
      EXPECT_NE(messages[0].find("--set-access-code 3"), std::string::npos) << messages[0];
      EXPECT_EQ(messages[0].find("9753"), std::string::npos) << "the line's text is not shown";
      for (const char* code : {"9753", "4711", "", "Password"}) EXPECT_EQ(AccessLevelOfCode(code), 0) << code;
      EXPECT_EQ(AccessLevelOfCode(c.Line), 0) << "the damaged text itself opens nothing";
    } else {
      EXPECT_TRUE(messages.empty());
      EXPECT_EQ(AccessLevelOfCode(c.Line ? "4711" : "9753"), 3);
    }
    // Setting a code mends the line and opens the level with the new code only.
    ASSERT_EQ(SetAccessCode(Ini(), 3, "8642"), "");
    Installation().Load(Ini());
    EXPECT_TRUE(CheckAccessCodeHashes().empty());
    EXPECT_EQ(AccessLevelOfCode("8642"), 3);
    EXPECT_EQ(AccessLevelOfCode("9753"), 0);
  }
}

// A locked level takes no code, so setting another level's code is not refused because of it.
TEST_F(AccessCode, LockedLevelHoldsNoCodeOfItsOwn) {
  std::filesystem::create_directories(folder_.Path() + "/profile");
  std::ofstream(Ini()) << "[Installation]\nAccessCode3=9753\n";
  EXPECT_EQ(SetAccessCode(Ini(), 1, "9753"), "");
  Installation().Load(Ini());
  EXPECT_EQ(AccessLevelOfCode("9753"), 1);
  EXPECT_TRUE(AccessLevelLocked(3));
}

}  // namespace
