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
  // Another salt gives another hash for the same code; the code never appears in it.
  const std::string b = HashAccessCode("4711", NewAccessCodeSalt());
  EXPECT_NE(a, b);
  EXPECT_TRUE(AccessCodeMatchesHash("4711", b));
  EXPECT_EQ(b.find("4711"), std::string::npos);
  for (const char* bad : {"", "4711", "$abc", "salt$", "salt$xyz", "salt$0123"}) {
    EXPECT_FALSE(IsAccessCodeHash(bad)) << bad;
    EXPECT_FALSE(AccessCodeMatchesHash("4711", bad)) << bad;
  }
}

TEST_F(AccessCode, SetWritesOnlyASaltedHashAndReplacesTheDefault) {
  ASSERT_EQ(SetAccessCode(Ini(), 2, "4711"), "");
  const std::string text = ReadAll();
  EXPECT_EQ(text.find("4711"), std::string::npos);
  EXPECT_NE(text.find("AccessCode2="), std::string::npos);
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

TEST_F(AccessCode, MalformedHashIsRefusedByName) {
  std::filesystem::create_directories(folder_.Path() + "/profile");
  vcl::TIniFile(Ini()).WriteString(kInstallationSection, "AccessCode3", "9753");
  Installation().Load(Ini());
  const auto messages = CheckAccessCodeHashes();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("AccessCode3"), std::string::npos);
  EXPECT_EQ(messages[0].find("9753"), std::string::npos);
  EXPECT_EQ(AccessLevelOfCode("9753"), 3);  // the documented default, not the text in the file
}

}  // namespace
