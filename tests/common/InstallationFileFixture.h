#pragma once
// A fresh folder of its own for each test, holding the installation file the test writes, removed
// afterwards.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <utility>

namespace commontest {

class InstallationFileTest : public ::testing::Test {
 protected:
  // `stem`: the folder's name before its random ending; `head`: the file's lines before the test's.
  InstallationFileTest(std::string stem, std::string head) : stem_(std::move(stem)), head_(std::move(head)) {}

  std::filesystem::path Folder;

  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / (stem_ + "-XXXXXX")).string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    Folder = pattern;
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(Folder, ec);
  }
  // Writes Installation.ini with the head and `lines`; its path.
  std::string Write(const std::string& lines) const {
    const std::string path = (Folder / "Installation.ini").string();
    std::ofstream(path) << head_ << lines;
    return path;
  }

 private:
  std::string stem_;
  std::string head_;
};

}  // namespace commontest
