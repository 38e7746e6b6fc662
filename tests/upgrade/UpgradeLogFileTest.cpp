// The upgrade log saved as a file: its rich text with the lines' colours, names numbered per day,
// and the cases where nothing can be saved (said, never written over).
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "UpgradeFixture.h"
#include "common/LogView.h"
#include "upgrade/UpgradeRun.h"

namespace {

using namespace upgradetest;

class UpgradeLogFile : public UpgradeWindowTest {
 protected:
  apptest::TempFolder Folder;
  vcl::TRichEdit* Log() const { return C<vcl::TRichEdit>("List_UpgradeEvent"); }
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

TEST_F(UpgradeLogFile, RichTextKeepsColoursAndEscapesText) {
  Log()->Lines->Clear();
  LogLine(Log(), "Start Time: 9:5:7");
  LogLineRed(Log(), "1. Check PID - Error");
  LogLine(Log(), "path C:\\fw {v2} 25\xC2\xB0" "C");  // a backslash, braces and a degree sign
  const std::string rtf = UpgradeLogRichText(*Log());
  EXPECT_EQ(rtf.rfind("{\\rtf1\\ansi", 0), 0u);
  // Black first, then red, each line naming its colour.
  EXPECT_NE(rtf.find("{\\colortbl ;\\red0\\green0\\blue0;\\red255\\green0\\blue0;}"), std::string::npos) << rtf;
  EXPECT_NE(rtf.find("\\cf1 Start Time: 9:5:7\\par\r\n"), std::string::npos) << rtf;
  EXPECT_NE(rtf.find("\\cf2 1. Check PID - Error\\par\r\n"), std::string::npos) << rtf;
  EXPECT_NE(rtf.find("\\cf1 path C:\\\\fw \\{v2\\} 25\\'b0C\\par\r\n"), std::string::npos) << rtf;
  for (unsigned char ch : rtf) EXPECT_LT(ch, 0x80);
}

TEST_F(UpgradeLogFile, NamesOfTheDayAndWhatCannotBeSaved) {
  Log()->Lines->Clear();
  LogLine(Log(), "Upgrade Finish");
  const RunClock day{2024, 1, 31};
  std::string error;
  for (int n = 1; n <= 3; ++n) {
    const std::string path = SaveUpgradeLog(*Log(), Folder.Path(), day, error);
    EXPECT_EQ(path, Folder.Path() + "/UpgradeLog/Log20240131_" + std::to_string(n) + ".txt");
    EXPECT_EQ(error, "");
  }
  // A gap is filled first.
  ASSERT_EQ(::unlink((Folder.Path() + "/UpgradeLog/Log20240131_2.txt").c_str()), 0);
  EXPECT_EQ(SaveUpgradeLog(*Log(), Folder.Path(), day, error), Folder.Path() + "/UpgradeLog/Log20240131_2.txt");
  EXPECT_EQ(UpgradeLogName(RunClock{987, 12, 5}, 999), "Log09871205_999.txt");

  // A file where the folder should be: nothing saved, and the reason names the path.
  apptest::TempFolder blocked;
  std::ofstream(blocked.Path() + "/UpgradeLog") << "not a folder";
  EXPECT_EQ(SaveUpgradeLog(*Log(), blocked.Path(), day, error), "");
  EXPECT_NE(error.find(blocked.Path() + "/UpgradeLog/Log20240131_1.txt"), std::string::npos) << error;
  EXPECT_EQ(Read(blocked.Path() + "/UpgradeLog"), "not a folder");
}

TEST(UpgradeRunTimes, TotalTimeWrapsAtMidnight) {
  struct Case {
    int32_t Start, End, Total;
  };
  for (const Case& c : {Case{0, 0, 0}, Case{100, 130, 30}, Case{86390, 20, 30}, Case{86399, 0, 1}, Case{5, 4, 86399}})
    EXPECT_EQ(TotalRunSeconds(c.Start, c.End), c.Total) << c.Start << " " << c.End;
}

}  // namespace
