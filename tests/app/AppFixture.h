#pragma once
// Shared set-up of the app tests: the main window loaded headless from the repository's form files,
// each test under a single-instance key and runtime folder of its own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/FormMain.h"
#include "app/Globals.h"
#include "vcl/Clock.h"

namespace apptest {

// A private folder that goes away with the test.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "helvion-app-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

// A key no other test or running program uses.
inline std::string UniqueKey(const std::string& what) {
  static int n = 0;
  return "helvion-test-" + what + "-" + std::to_string(getpid()) + "-" + std::to_string(++n);
}

// A file's lines without their CR LF, as the program's CSV files end them; a last line without one
// is marked "<no line end>".
inline std::vector<std::string> CrLfLines(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), {});
  std::vector<std::string> out;
  size_t at = 0;
  while (at < text.size()) {
    const size_t end = text.find("\r\n", at);
    if (end == std::string::npos) {
      out.push_back(text.substr(at) + "<no line end>");
      break;
    }
    out.push_back(text.substr(at, end - at));
    at = end + 2;
  }
  return out;
}

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FormFilesFolder = HELVION_SOURCE_DIR "/forms";
    setenv("XDG_RUNTIME_DIR", runtime_.Path().c_str(), 1);
    key_ = UniqueKey(::testing::UnitTest::GetInstance()->current_test_info()->name());
    setenv("HELVION_INSTANCE_KEY", key_.c_str(), 1);
    CreateProgramObjects();
  }
  void TearDown() override {
    form_.reset();
    Form_Main = nullptr;
    unsetenv("HELVION_INSTANCE_KEY");
  }
  TForm_Main* MakeWindow() {
    form_ = std::make_unique<TForm_Main>(nullptr);
    Form_Main = form_.get();
    return form_.get();
  }

  TempFolder runtime_;
  std::string key_;
  vcl::VirtualClock clock_;
  vcl::ScopedClock scopedClock_{&clock_};
  std::unique_ptr<TForm_Main> form_;
};

}  // namespace apptest
