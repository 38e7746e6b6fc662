// A file rewritten whole: the link that names it, and a run whose file cannot take its place.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "../app/AppFixture.h"
#include "datafiles/NewFile.h"

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A link whose file is missing gets that file, and stays a link; an absolute link is followed too.
TEST(NewFile, LinkWithoutItsFileGetsTheFile) {
  apptest::TempFolder folder;
  fs::create_directory(folder.Path() + "/real");
  const std::string link = folder.Path() + "/log.csv";
  const std::string target = folder.Path() + "/real/log.csv";
  for (bool absolute : {false, true}) {
    SCOPED_TRACE(absolute ? "absolute" : "relative");
    fs::remove(link);
    fs::remove(target);
    fs::create_symlink(absolute ? target : "real/log.csv", link);
    EXPECT_EQ(fs::path(ReplacedFilePath(link)), fs::path(absolute ? target : folder.Path() + "/real/log.csv"));
    NewFile out(link);
    ASSERT_TRUE(out.Open());
    EXPECT_EQ(out.WorkPath(), IncompleteFilePath(ReplacedFilePath(link)));
    EXPECT_TRUE(out.Write("row\r\n"));
    EXPECT_TRUE(out.Commit());
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadAll(target), "row\r\n");
    EXPECT_FALSE(fs::exists(IncompleteFilePath(target)));
  }
}

// A run's name taken by a stale link is the run's own again: the link goes, nothing is written
// through it, and the file renamed into place is a plain file.
TEST(NewFile, StaleLinkUnderTheRunsNameIsNotFollowed) {
  apptest::TempFolder folder;
  const std::string path = folder.Path() + "/log.csv";
  const std::string elsewhere = folder.Path() + "/elsewhere.csv";
  std::ofstream(elsewhere) << "keep";
  fs::create_symlink(elsewhere, IncompleteFilePath(path));
  NewFile out(path);
  ASSERT_TRUE(out.Open());
  EXPECT_TRUE(out.Write("new"));
  EXPECT_TRUE(out.Commit());
  EXPECT_EQ(ReadAll(elsewhere), "keep");
  EXPECT_FALSE(fs::is_symlink(path));
  EXPECT_EQ(ReadAll(path), "new");
}

}  // namespace
