// The data-log file: names of the day, and header and rows from the labels of the real window.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "../app/AppFixture.h"
#include "common/ProgramPaths.h"
#include "datafiles/DataLog.h"
#include "vcl/ExtCtrls.h"
#include "vcl/StdCtrls.h"

namespace {

namespace fs = std::filesystem;

// Binary mode keeps each carriage return, because the expected texts are checked byte for byte.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Counts the commas less one, since a line starts with an empty field and every field ends in a
// comma: ",ID,SN,PC Time,\r\n" has 4 commas and 3 fields.
size_t Fields(const std::string& line) {
  size_t n = 0;
  for (char c : line) n += c == ',';
  return n - 1;  // the empty first field and every other one end in a comma
}

class DataLogLines : public apptest::MainWindowTest {
 protected:
  TForm_Main* F = nullptr;
  // Every group panel starts hidden and the serial label is set, so each test shows only the
  // groups it needs. Panel and Label do nothing when no control has the given name.
  void SetUp() override {
    apptest::MainWindowTest::SetUp();
    F = MakeWindow();
    for (const DataLogGroup& g : DataLogGroups()) Panel(g.Panel, false);
    Label("Label_ZantorSN", "SN123");
  }
  void Panel(const std::string& name, bool visible) {
    if (auto* p = vcl::Find<vcl::TControl>(*F, name)) p->Visible = visible;
  }
  void Label(const std::string& name, const std::string& text) {
    if (auto* l = vcl::Find<vcl::TLabel>(*F, name)) l->Caption = text;
  }
};

TEST_F(DataLogLines, HeaderAndRowFollowTheVisibleGroups) {
  struct Case {
    const char* what;
    std::vector<std::string> panels;
    std::string header;
    std::string row;
  };
  // Most values are cut at their first blank or carriage return: "230.5 V" gives 230.5, " 12 W"
  // gives an empty field and "990\rW" gives 990. Q and PF keep their whole caption.
  Label("Label_Vdc1", "230.5 V");
  Label("Label_Idc1", "??");
  Label("Label_Pdc1", " 12 W");
  Label("Label_TotalInputPower", "1000 W");
  Label("Label_TotalOutputPower", "990\rW");
  Label("Label_Q_Sum", "12 var");
  Label("Label_PowerFactor", "0.99 Ind");
  Label("Label_StringCurr1", "1.5 A");
  // The fixed fields are the ID 7, the serial label and the time 9, 5, 7 passed in the call below,
  // written without padding.
  const std::string fixed = ",7,SN123,9:5:7,";
  const std::vector<Case> cases = {
      {"none visible", {}, ",ID,SN,PC Time,\r\n", fixed + "\r\n"},
      {"one input", {"Group_GetDC1"}, ",ID,SN,PC Time,Vdc1,Idc1,Pdc1,\r\n", fixed + "230.5,??,,\r\n"},
      {"run P before run Q",
       {"Group_StringCurr", "Group_TotalPower"},
       ",ID,SN,PC Time,Total Pin,Total Pout,Q:,PF:,sc1,sc2,sc3,sc4,sc5,sc6,sc7,sc8,sc9,sc10,sc11,sc12,sc13,sc14,"
       "sc15,sc16,sc17,sc18,sc19,sc20,sc21,sc22,sc23,sc24,\r\n",
       fixed + "1000,990,12 var,0.99 Ind,1.5,"
       "??,??,??,??,??,??,??,??,??,??,??,??,??,??,??,??,??,??,??,??,??,??,??,\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const DataLogGroup& g : DataLogGroups()) Panel(g.Panel, false);
    for (const auto& p : c.panels) Panel(p, true);
    EXPECT_EQ(DataLogHeaderLine(*F), c.header);
    EXPECT_EQ(DataLogRowLine(*F, 7, 9, 5, 7), c.row);
  }
}

// The first 24 of the 38 groups give 113 columns after the 3 fixed ones, and all groups together
// give 302. Header and row must agree, so each heading has exactly one value.
TEST_F(DataLogLines, FieldCountsOfGroupRanges) {
  const auto& groups = DataLogGroups();
  ASSERT_EQ(groups.size(), 38u);
  for (size_t i = 0; i < 24; ++i) Panel(groups[i].Panel, true);
  EXPECT_EQ(Fields(DataLogHeaderLine(*F)), 3u + 113u);
  for (const auto& g : groups) Panel(g.Panel, true);
  const std::string header = DataLogHeaderLine(*F);
  const std::string row = DataLogRowLine(*F, 1, 0, 0, 0);
  EXPECT_EQ(Fields(header), 302u);
  EXPECT_EQ(Fields(row), 302u);
  EXPECT_LT(header.find(",Total Pin,"), header.find(",sc1,"));
  EXPECT_LT(header.find(",BT MDCL,"), header.find(",sc1,"));
  EXPECT_NE(header.find(",ADC Out Vac3_Red,P bus,N bus,"), std::string::npos);
}

// Names are collected first, so one run reports every panel, value label and heading control that
// the table names but the forms lack. A heading is looked up as a label or as an edit, as the
// group's heading source says.
TEST_F(DataLogLines, EveryLabelOfTheTableExistsInTheForms) {
  std::vector<std::string> missing;
  for (const DataLogGroup& g : DataLogGroups()) {
    if (!vcl::Find<vcl::TPanel>(*F, g.Panel)) missing.push_back(g.Panel);
    for (const DataLogColumn& c : g.Columns) {
      if (!vcl::Find<vcl::TLabel>(*F, c.Value)) missing.push_back(c.Value);
      if (g.Headings == DataLogHeadingSource::LabelCaption && !vcl::Find<vcl::TLabel>(*F, c.Heading))
        missing.push_back(c.Heading);
      if (g.Headings == DataLogHeadingSource::EditText && !vcl::Find<vcl::TEdit>(*F, c.Heading))
        missing.push_back(c.Heading);
    }
  }
  for (const auto& m : missing) ADD_FAILURE() << "not in the forms: " << m;
}

// A row written before any file exists is dropped, yet the call still returns 0. Once the header
// has made the file, the row with ID 3 follows directly after the header line.
TEST_F(DataLogLines, RowsAppendToAnExistingFileAndAreDroppedWithoutOne) {
  apptest::TempFolder dir;
  const std::string path = dir.Path() + "/2024.3.5_001.csv";
  Panel("Group_GetDC1", true);
  Label("Label_Vdc1", "230.5 V");
  ASSERT_EQ(WriteDataLogRow(*F, path, 3), 0);
  EXPECT_FALSE(fs::exists(path));
  ASSERT_EQ(WriteDataLogHeader(*F, path), 0);
  ASSERT_EQ(WriteDataLogRow(*F, path, 3), 0);
  const std::string text = ReadAll(path);
  EXPECT_EQ(text.rfind(",ID,SN,PC Time,Vdc1,Idc1,Pdc1,\r\n,3,SN123,", 0), 0u) << text;
  EXPECT_NE(text.find(",230.5,"), std::string::npos);
}

TEST_F(DataLogLines, HeaderThatCannotBeWrittenFails) {
  apptest::TempFolder dir;
  // A 1 ms wait keeps the header's retries short. The value is set back to 2000 at the end for
  // later tests.
  DataLogRetryWaitMs = 1;
  const std::string blocker = dir.Path() + "/DataLog";
  // A plain file sits at the folder's name. The file name is still made, but the header cannot be
  // created, and the blocking file is left as it was.
  std::ofstream(blocker) << "a file where the folder should be";
  std::string path;
  ASSERT_EQ(MakeDataLogFileName(blocker, 2024, 3, 5, path), 0);
  EXPECT_EQ(WriteDataLogHeader(*F, path), 1);
  EXPECT_EQ(ReadAll(blocker), "a file where the folder should be");
  DataLogRetryWaitMs = 2000;
}

// The header creates its file: a file or link already at the name is never emptied, and the
// refusal comes at once, without the retries' waits.
TEST_F(DataLogLines, HeaderNeverEmptiesAFileAtItsName) {
  apptest::TempFolder dir;
  DataLogRetryWaitMs = 60000;  // a retry would hang the test
  const std::string path = dir.Path() + "/2024.3.5_001.csv";
  std::ofstream(path, std::ios::binary) << ",ID,SN,PC Time,\r\n,1,AB12,9:5:7,\r\n";
  const std::string link = dir.Path() + "/2024.3.5_002.csv";
  fs::create_symlink(path, link);
  // Both the file and a link to it are refused with 1, and the file's rows survive each attempt.
  for (const std::string& at : {path, link}) {
    SCOPED_TRACE(at);
    EXPECT_EQ(WriteDataLogHeader(*F, at), 1);
    EXPECT_EQ(ReadAll(path), ",ID,SN,PC Time,\r\n,1,AB12,9:5:7,\r\n");
  }
  DataLogRetryWaitMs = 2000;
}

// The first free number is used, gaps included. It is written with three digits, while month and
// day stay unpadded.
TEST(DataLogNames, FirstFreeNumberOfTheDay) {
  struct Case {
    const char* what;
    std::vector<int> present;
    int result;
    std::string name;
  };
  const std::vector<Case> cases = {
      {"empty", {}, 0, "2024.3.5_001.csv"},
      {"001 and 002", {1, 2}, 0, "2024.3.5_003.csv"},
      {"gap reused", {2}, 0, "2024.3.5_001.csv"},
      {"all taken", {}, 1, "previous"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    apptest::TempFolder base;
    const std::string dir = base.Path() + "/DataLog";
    fs::create_directory(dir);
    std::vector<int> present = c.present;
    // With 001 to 998 present the call returns 1 and leaves path unchanged, so no number above 998
    // is tried.
    if (c.result == 1)
      for (int n = 1; n <= 998; ++n) present.push_back(n);
    for (int n : present) std::ofstream(dir + "/" + DataLogFileName(2024, 3, 5, n)) << "kept " << n;
    std::string path = "previous";
    EXPECT_EQ(MakeDataLogFileName(dir, 2024, 3, 5, path), c.result);
    EXPECT_EQ(c.result == 0 ? fs::path(path).filename().string() : path, c.name);
    // Files already present are never rewritten.
    for (int n : present) EXPECT_EQ(ReadAll(dir + "/" + DataLogFileName(2024, 3, 5, n)), "kept " + std::to_string(n));
  }
  // A missing DataLog folder is created before the first name is made.
  apptest::TempFolder base;
  std::string path;
  EXPECT_EQ(MakeDataLogFileName(base.Path() + "/DataLog", 2024, 12, 31, path), 0);
  EXPECT_TRUE(fs::is_directory(base.Path() + "/DataLog"));
  EXPECT_EQ(fs::path(path).filename().string(), "2024.12.31_001.csv");
}

}  // namespace
