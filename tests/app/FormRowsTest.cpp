// The generated rows of the group panels (tools/formrows.py): the shipped form files hold what the row
// files say, and the script writes rows the form reader loads, keeps hand-written parts and refuses
// clashing names.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <sys/wait.h>

#include "AppFixture.h"
#include "vcl/ExtCtrls.h"
#include "vcl/FormReader.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

namespace {

namespace fs = std::filesystem;

class TRowsForm : public vcl::TForm {
 public:
  VCL_CLASS(TRowsForm)
  explicit TRowsForm(vcl::TComponent* owner) : vcl::TForm(owner) {}
};

std::string ReadText(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

void WriteText(const std::string& path, const std::string& text) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// Runs the script on a tree; its exit code (0 written or current, 1 out of date, 2 refused).
int RunScript(const std::string& root, const std::string& options = {}) {
  const std::string cmd = "python3 " HELVION_SOURCE_DIR "/tools/formrows.py --root '" + root + "' " + options +
                          " >/dev/null 2>&1";
  const int rc = std::system(cmd.c_str());
  return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

const char* kForm = R"(object Form_Rows: TRowsForm
  object Group_Sample: TPanel
    Left = 8
    Top = 8
    Width = 300
    Height = 200
    Tag = 200
    object Label_Title_Sample: TLabel
      Left = 6
      Top = 8
      Caption = 'Sample'
    end
  end
end
)";

const char* kRows = R"(# two quantities of three phases, a caption list and a gap
panel Group_Sample
top 30
pitch 18
column TLabel Label_Cap{1}{n}; Left = 8; Caption = '{1}{n}:'
column TLabel Label_Max{1}{n}; Left = {n*40+20}; Caption = '??'; Font.Color = clBlue
repeat 3: Vac
skip
column TLabel Label_{1}; Left = 8; Caption = '{3}'
column TEdit Edit_{2}; Left = 100; Top = {top+2}; Width = 60
row Owner | Owner | Ann's
row Plain | - | Plain
row - | Late | -
)";

TEST(FormRows, ShippedFormsAreCurrent) {
  const std::string cmd = "python3 " HELVION_SOURCE_DIR "/tools/formrows.py --check";
  EXPECT_EQ(std::system(cmd.c_str()), 0) << "run: python3 tools/formrows.py";
}

TEST(FormRows, WritesRowsTheFormReaderLoads) {
  apptest::TempFolder dir;
  const std::string form = dir.Path() + "/forms/Rows.dfm";
  WriteText(form, kForm);
  WriteText(dir.Path() + "/tools/formrows/Sample.txt", kRows);

  EXPECT_EQ(RunScript(dir.Path(), "--check"), 1) << "the markers are not there yet";
  ASSERT_EQ(RunScript(dir.Path()), 0);
  const std::string written = ReadText(form);
  EXPECT_EQ(RunScript(dir.Path(), "--check"), 0);
  ASSERT_EQ(RunScript(dir.Path()), 0);
  EXPECT_EQ(ReadText(form), written) << "a second run changes nothing";
  EXPECT_NE(written.find("    object Label_Title_Sample: TLabel"), std::string::npos) << written;
  EXPECT_LT(written.find("Label_Title_Sample"), written.find("// formrows begin Sample")) << written;

  TRowsForm f(nullptr);
  vcl::LoadFormText(&f, written, form);
  struct Case {
    const char* name;
    int left, top;
    const char* caption;
    bool blue;
  } cases[] = {
      {"Label_CapVac1", 8, 30, "Vac1:", false}, {"Label_MaxVac1", 60, 30, "??", true},
      {"Label_CapVac3", 8, 66, "Vac3:", false}, {"Label_MaxVac3", 140, 66, "??", true},
      {"Label_Owner", 8, 102, "Ann's", false},  {"Label_Plain", 8, 120, "Plain", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* label = f.Bind<vcl::TLabel>(c.name);
    EXPECT_EQ(label->Parent.Get(), f.Bind<vcl::TPanel>("Group_Sample"));
    EXPECT_EQ(label->Left.Get(), c.left);
    EXPECT_EQ(label->Top.Get(), c.top);
    EXPECT_EQ(label->Caption.Get(), c.caption);
    if (c.blue) {
      EXPECT_EQ(label->Font->Color.Get(), vcl::clBlue);
    }
  }
  auto* edit = f.Bind<vcl::TEdit>("Edit_Owner");
  EXPECT_EQ(edit->Top.Get(), 104);
  EXPECT_EQ(edit->Width.Get(), 60);
  EXPECT_EQ(f.FindComponent("Edit_Plain"), nullptr) << "a '-' field leaves out the column that uses it";
  EXPECT_EQ(f.Bind<vcl::TEdit>("Edit_Late")->Top.Get(), 140) << "and keeps the columns that do not";
  EXPECT_EQ(f.FindComponent("Label_-"), nullptr);

  // The row file gone: its block goes with its markers, the hand-written label stays.
  fs::remove(dir.Path() + "/tools/formrows/Sample.txt");
  EXPECT_EQ(RunScript(dir.Path(), "--check"), 1);
  ASSERT_EQ(RunScript(dir.Path()), 0);
  EXPECT_EQ(ReadText(form), kForm);
}

TEST(FormRows, RefusesBadRowFilesAndChangesNothing) {
  const struct {
    const char* what;
    const char* rows;
  } cases[] = {
      {"a name the hand-written part holds", "column TLabel Label_Title_{1}; Left = 8\nrow Sample\n"},
      {"one name made twice", "column TLabel Label_{1}; Left = 8\nrow A\nrow A\n"},
      {"a panel no form holds", "panel Group_None\ncolumn TLabel Label_{1}\nrow A\n"},
      {"an unknown statement", "colum TLabel Label_{1}\n"},
      {"a field the row lacks", "column TLabel Label_{2}\nrow A\n"},
      {"an unknown placeholder", "column TLabel Label_{1}{m}\nrow A\n"},
      {"a name that is not one", "column TLabel Label {1}\nrow A\n"},
      {"a row before any column", "row A\n"},
      {"a property without value", "column TLabel Label_{1}; Caption\nrow A\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    apptest::TempFolder dir;
    const std::string form = dir.Path() + "/forms/Rows.dfm";
    WriteText(form, kForm);
    WriteText(dir.Path() + "/tools/formrows/Group_Sample.txt", c.rows);
    EXPECT_EQ(RunScript(dir.Path()), 2);
    EXPECT_EQ(RunScript(dir.Path(), "--check"), 2);
    EXPECT_EQ(ReadText(form), kForm);
  }
}

}  // namespace
