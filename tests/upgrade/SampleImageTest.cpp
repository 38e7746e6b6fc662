// The sample image shipped for the test inverter: the README's srec_cat command (srecord, a writer
// nobody here wrote) makes exactly the shipped file, and the loader reads from it the meta block the
// README's table describes. Without srec_cat the test fails: it names the package to install.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "UpgradeFixture.h"

extern char** environ;

namespace {

using upgradetest::UpgradeWindowTest;

// The whole file is read as bytes; a file that cannot be opened gives an empty string, which the
// made.empty() check relies on.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The indented command block that follows `lead` in the README, its continuation lines joined.
std::string ReadmeCommand(const std::string& lead) {
  const std::string readme = ReadFile(HELVION_SOURCE_DIR "/README.md");
  size_t at = readme.find(lead);
  // An empty command makes the srec_cat prefix assertion fail and print that empty command.
  if (at == std::string::npos) return "";
  // The block is the first blank line followed by four-space indentation after the lead; skipping
  // the two newlines leaves the first line starting with those four spaces.
  at = readme.find("\n\n    ", at);
  if (at == std::string::npos) return "";
  std::istringstream lines(readme.substr(at + 2));
  std::string command;
  // Reading stops at the first unindented line. A trailing backslash is dropped and the next line
  // is joined without a space: "srec_cat a \" then "    -o b" gives "srec_cat a -o b".
  for (std::string line; std::getline(lines, line) && line.rfind("    ", 0) == 0;) {
    line = line.substr(4);
    const bool more = !line.empty() && line.back() == '\\';
    command += more ? line.substr(0, line.size() - 1) : line;
    if (!more) break;
  }
  return command;
}

// The command runs through /bin/sh -c, so the README's quoting and the cd prefix work. The result
// is the exit code, or -1 when spawning or waiting fails or the shell does not exit normally.
int RunShell(const std::string& command) {
  const std::string sh = "/bin/sh";
  const std::string c = "-c";
  char* argv[] = {const_cast<char*>(sh.c_str()), const_cast<char*>(c.c_str()), const_cast<char*>(command.c_str()),
                  nullptr};
  pid_t pid = -1;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv, environ) != 0) return -1;
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class SampleImage : public UpgradeWindowTest {};

TEST_F(SampleImage, TheReadmesSrecCatCommandMakesTheShippedSample) {
  // command -v exits 0 only when srec_cat is found on PATH.
  ASSERT_EQ(RunShell("command -v srec_cat > /dev/null"), 0)
      << "srec_cat is missing: install Debian's srecord (tools/install-deps.sh)";
  const std::string command = ReadmeCommand("makes the sample from nothing");
  ASSERT_EQ(command.rfind("srec_cat ", 0), 0u) << command;
  // The command runs in the fixture's temporary directory, so its output file lands there and not
  // in the source tree.
  ASSERT_EQ(RunShell("cd '" + Files.Path() + "' && " + command), 0) << command;
  const std::string made = ReadFile(Files.Path() + "/sample-firmware.hex");
  ASSERT_FALSE(made.empty());
  EXPECT_EQ(made, ReadFile(HELVION_SOURCE_DIR "/tests/sim/sample-firmware.hex"));
}

TEST_F(SampleImage, TheReadmesSrecCatCommandMakesTheShippedBinSample) {
  ASSERT_EQ(RunShell("command -v srec_cat > /dev/null"), 0)
      << "srec_cat is missing: install Debian's srecord (tools/install-deps.sh)";
  const std::string command = ReadmeCommand("The BIN sample `tests/sim/sample-firmware.bin`");
  ASSERT_EQ(command.rfind("srec_cat ", 0), 0u) << command;
  ASSERT_EQ(RunShell("cd '" + Files.Path() + "' && " + command), 0) << command;
  const std::string made = ReadFile(Files.Path() + "/sample-firmware.bin");
  // The size is checked before the contents, so a wrong length fails with a short message instead
  // of a 2048-byte diff.
  ASSERT_EQ(made.size(), 2048u);
  EXPECT_EQ(made, ReadFile(HELVION_SOURCE_DIR "/tests/sim/sample-firmware.bin"));
}

TEST_F(SampleImage, BinSampleLoadsWithTheValuesTheReadmeGives) {
  C<vcl::TEdit>("Edit_HEXPath")->Text = std::string(HELVION_SOURCE_DIR "/tests/sim/sample-firmware.bin");
  ASSERT_EQ(LoadBinFile(F, Engine()), 0);
  const std::pair<const char*, const char*> shown[] = {
      {"L_PRODUCTID", "1"}, {"L_PROCESSOR", "9"}, {"L_HVERSION", "1.00"}, {"L_SVERSION", "1.10"}};
  for (const auto& [name, text] : shown) EXPECT_EQ(Label(name), text) << name;
  EXPECT_EQ(Engine().ImageInfo.Length20, 2048);
  EXPECT_EQ(Cell(1, 1), "80000000");
  // BIN rows are 512 bytes apart: row 4 starts at 3 * 512 = 0x600 past 0x80000000, and 2048 / 512
  // = 4 rows leaves row 5 empty.
  EXPECT_EQ(Cell(1, 4), "80000600");
  EXPECT_EQ(Cell(1, 5), "");
}

TEST_F(SampleImage, LoadsWithTheValuesTheReadmeGives) {
  C<vcl::TEdit>("Edit_HEXPath")->Text = std::string(HELVION_SOURCE_DIR "/tests/sim/sample-firmware.hex");
  ASSERT_EQ(LoadHexFile(F, Engine()), 0);
  const std::pair<const char*, const char*> shown[] = {
      {"L_PRODUCTID", "1"},           {"L_PROCESSOR", "9"},           {"L_HVERSION", "1.00"},
      {"L_SVERSION", "1.10"},         {"L_BAUDRATE", "9600"},         {"L_STARTADDR", "0x00008000"},
      {"L_STOPADDR", "0x00008800"},   {"L_PROGRAMSIZE", "64"},        {"L_FILLVALUE", "0xFF"}};
  for (const auto& [name, text] : shown) EXPECT_EQ(Label(name), text) << name;
  // Delay is read from its combo box, not from a label.
  EXPECT_EQ(C<vcl::TComboBox>("Combo_Delay")->Text.Get(), "100");
  EXPECT_EQ(Engine().ImageInfo.Length10, 2048);
  EXPECT_EQ(Engine().ImageInfo.Length20, 2048);
  EXPECT_EQ(Cell(1, 1), "00008000");
  // A program size of 64 gives 64-byte rows: row 32 starts at 31 * 64 = 0x7C0 past 0x8000, and
  // 2048 / 64 = 32 rows leaves row 33 empty.
  EXPECT_EQ(Cell(1, 32), "000087C0");
  EXPECT_EQ(Cell(1, 33), "");
}

}  // namespace
