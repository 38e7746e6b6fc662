// The real program under Qt's offscreen platform: its window comes up and is grabbed to a picture.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QImage>
#include <QSet>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Runs the program with the arguments; its exit code, or -1 when it did not end normally.
int RunProgram(const std::vector<std::string>& args, const std::string& baseEnv = {},
               const std::string& platform = "offscreen") {
  // Everything the child needs is made before fork: between fork and exec only exec-safe calls.
  std::vector<std::string> env = {"QT_QPA_PLATFORM=" + platform};
  for (char** e = environ; *e; ++e) {
    const std::string v = *e;
    if (v.rfind("QT_QPA_PLATFORM=", 0) != 0 && v.rfind("HELVION_BASE=", 0) != 0) env.push_back(v);
  }
  if (!baseEnv.empty()) env.push_back("HELVION_BASE=" + baseEnv);
  std::vector<char*> argv, envp;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);
  const pid_t pid = fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    alarm(60);  // a window that never comes up must not hang the test run
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class QtSmoke : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fs::exists(program)) << program << " is not built";
    base = fs::temp_directory_path() / ("helvion-smoke-" + std::to_string(getpid()));
    fs::create_directories(base / "profile");
  }
  void TearDown() override { fs::remove_all(base); }

  const std::string program = HELVION_BINARY_DIR "/helvion";
  fs::path base;
};

}  // namespace

TEST_F(QtSmoke, MainWindowComesUpAndIsGrabbed) {
  const fs::path shot = fs::path(HELVION_BINARY_DIR) / "artifacts" / "main-window.png";
  fs::create_directories(shot.parent_path());
  fs::remove(shot);
  // A screen larger than the window's design size, so the maximised window shows all of it.
  const fs::path screen = base / "screen.json";
  {
    std::ofstream out(screen);
    out << R"({"windowFrameMargins": false, "screens": [{"name": "Screen1", "x": 0, "y": 0,)"
        << R"( "width": 1280, "height": 860, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
  }
  ASSERT_EQ(RunProgram({program, "--base", base.string(), "--screenshot", shot.string()}, {},
                       "offscreen:configfile=" + screen.string()),
            0);
  ASSERT_TRUE(fs::exists(shot));
  const QImage img(QString::fromStdString(shot.string()));
  ASSERT_FALSE(img.isNull());
  // Maximised on that screen: at least the design's client area of 1106 x 741.
  EXPECT_GE(img.width(), 1106);
  EXPECT_GE(img.height(), 741);
  // Not blank: the frame draws the top bar, the tabs, the tree and the status bar in several colours.
  QSet<QRgb> colours;
  for (int y = 0; y < img.height(); y += 4)
    for (int x = 0; x < img.width(); x += 4) colours.insert(img.pixel(x, y));
  EXPECT_GT(colours.size(), 8);
  // The top bar is sky blue (0xF0CAA6 as 0x00BBGGRR).
  EXPECT_EQ(QColor(img.pixel(img.width() / 2, 30)), QColor(0xA6, 0xCA, 0xF0));
}

TEST_F(QtSmoke, BaseFolderFromTheEnvironmentAndBadOptions) {
  const fs::path shot = base / "shot.png";
  EXPECT_EQ(RunProgram({program, "--screenshot", shot.string()}, base.string()), 0);
  EXPECT_TRUE(fs::exists(shot));
  // A base folder that does not exist, and an unknown option, are refused with an exit code.
  EXPECT_NE(RunProgram({program, "--base", (base / "missing").string(), "--screenshot", shot.string()}), 0);
  EXPECT_NE(RunProgram({program, "--bogus"}), 0);
  EXPECT_NE(RunProgram({program, "--base"}), 0);
}

TEST_F(QtSmoke, ShippedMonitorModeShowsItsMainPage) {
  // The shipped base folder, as a new user starts it, with the everyday monitoring mode chosen.
  fs::copy(HELVION_SOURCE_DIR "/data", base, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  const fs::path shot = fs::path(HELVION_BINARY_DIR) / "artifacts" / "monitor-main.png";
  fs::create_directories(shot.parent_path());
  fs::remove(shot);
  ASSERT_EQ(RunProgram({program, "--base", base.string(), "--mode", "Monitor", "--screenshot", shot.string()}), 0);
  const QImage img(QString::fromStdString(shot.string()));
  ASSERT_FALSE(img.isNull());
  // The Main page's group panels are placed: their title strips are painted white-blue to blue,
  // line by line, so the page holds many more colours than the empty frame.
  QSet<QRgb> colours;
  for (int y = 0; y < img.height(); y += 2)
    for (int x = 0; x < img.width(); x += 2) colours.insert(img.pixel(x, y));
  EXPECT_GT(colours.size(), 40);
}
