// The installation settings file itself: one that cannot be read or is damaged is named at start.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/InstallationSettings.h"
#include "vcl/AsOtherUser.h"

namespace {

namespace fs = std::filesystem;

class InstallationFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp fills in the XXXXXX in place, so the pattern has to be a writable array.
    char pattern[] = "/tmp/helvion-install-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    fs::create_directories(dir_ + "/profile");
  }
  void TearDown() override { fs::remove_all(dir_); }
  // Binary mode with truncation writes the bytes exactly as given, CR LF pairs and control bytes
  // included.
  std::string Write(const std::string& bytes) {
    const std::string path = dir_ + "/profile/Installation.ini";
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    return path;
  }
  // Each message ends with a line feed, so a single find can search all of them at once.
  static std::string Joined(const std::vector<std::string>& messages) {
    std::string out;
    for (const auto& m : messages) out += m + "\n";
    return out;
  }
  std::string dir_;
};

TEST_F(InstallationFile, DamagedFileIsNamedWithItsLine) {
  const std::string path = Write("[Installation]\r\nWifiModuleAddress=127.0.0.1\r\nWifiModuleService=5002\r\n\x01\x02\x03\r\n");
  InstallationSettings s;
  const std::string seen = Joined(s.Load(path));
  EXPECT_NE(seen.find("The installation settings file " + path + " is damaged at line 4"), std::string::npos) << seen;
  EXPECT_EQ(s.WifiModuleService, "5002");
}

TEST_F(InstallationFile, UnreadableFileIsNamedWithWhy) {
  const std::string path = Write("[Installation]\r\nWifiModuleAddress=127.0.0.1\r\nWifiModuleService=5002\r\n");
  // The folders stay open to other users, but the file gets mode 0. Load then runs as an ordinary
  // user and cannot open it.
  testsupport::GiveToPieceUser(dir_, 0755);
  testsupport::GiveToPieceUser(dir_ + "/profile", 0755);
  testsupport::GiveToPieceUser(path, 0);
  // Both the messages and the field are read inside the call, so they come back together as one
  // string.
  const std::string seen = testsupport::RunAsOrdinaryUser([&] {
    InstallationSettings s;
    return Joined(s.Load(path)) + "service=" + s.WifiModuleService;
  });
  EXPECT_NE(seen.find("The installation settings file " + path + " could not be read: Permission denied"),
            std::string::npos)
      << seen;
  // The service stays at 5001, the value the settings hold when the file cannot be read.
  EXPECT_NE(seen.find("service=5001"), std::string::npos) << seen;
}

// The folder and the file are both renamed to a different letter case. Loading through the
// original path must still find the file, with no message.
TEST_F(InstallationFile, FoundUnderAnotherLetterCase) {
  Write("[Installation]\r\nWifiModuleAddress=127.0.0.1\r\nWifiModuleService=5003\r\n");
  fs::rename(dir_ + "/profile/Installation.ini", dir_ + "/profile/INSTALLATION.INI");
  fs::rename(dir_ + "/profile", dir_ + "/Profile");
  InstallationSettings s;
  EXPECT_TRUE(s.Load(dir_ + "/profile/Installation.ini").empty());
  EXPECT_EQ(s.WifiModuleService, "5003");
}

}  // namespace
