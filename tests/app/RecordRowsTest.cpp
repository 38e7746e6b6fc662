// The row files of the record and attached-device panels are written by tools/recordrows.py from its
// tables; the shipped ones and the forms must be what it writes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/AppFixture.h"

namespace {

int RunRecordRows(const std::string& options) {
  const std::string cmd = "python3 " HELVION_SOURCE_DIR "/tools/recordrows.py " + options + " 2>/dev/null";
  const int rc = std::system(cmd.c_str());
  return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

TEST(RecordRows, ShippedRowFilesAndFormsAreCurrent) {
  EXPECT_EQ(RunRecordRows("--check"), 0) << "run: python3 tools/recordrows.py";
}

TEST(RecordRows, CheckNamesAnEditedRowFile) {
  apptest::TempFolder dir;
  namespace fs = std::filesystem;
  const fs::path root(dir.Path());
  fs::create_directories(root / "tools");
  fs::copy(HELVION_SOURCE_DIR "/tools/formrows", root / "tools" / "formrows");
  fs::copy(HELVION_SOURCE_DIR "/forms", root / "forms", fs::copy_options::recursive);
  const std::string options = "--check --root '" + dir.Path() + "'";
  ASSERT_EQ(RunRecordRows(options), 0);
  std::ofstream(root / "tools" / "formrows" / "Group_DeratingRecordsPM.txt", std::ios::app) << "row 13\n";
  EXPECT_EQ(RunRecordRows(options), 1);
  // A write run puts the row file and the form back.
  EXPECT_EQ(RunRecordRows("--root '" + dir.Path() + "'"), 0);
  EXPECT_EQ(RunRecordRows(options), 0);
}

}  // namespace
