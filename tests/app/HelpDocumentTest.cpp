// The help document: carried inside the program, written out only when needed, opened by the shell.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "AppFixture.h"
#include "app/HelpDocument.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

namespace {

namespace fs = std::filesystem;

std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

TEST(HelpDocument, TheCarriedGuideIsAPdf) {
  const std::string_view guide = EmbeddedGuide();
  ASSERT_GT(guide.size(), 1000u);
  EXPECT_EQ(guide.substr(0, 5), "%PDF-");
  EXPECT_NE(guide.find("%%EOF"), std::string_view::npos);
}

TEST(HelpDocument, WrittenWhenMissingOrDifferentOnlyThen) {
  apptest::TempFolder exe, cache;
  const std::string folder = exe.Path() + "/";
  const std::string guide = "%PDF-1.4 guide";
  std::string error;
  const std::string path = PlaceHelpDocument(folder, cache.Path() + "/", guide, error);
  EXPECT_EQ(path, folder + "Hvx_Guide.pdf");
  EXPECT_EQ(Read(path), guide);
  // An identical copy is left alone.
  const auto old = fs::file_time_type::clock::now() - std::chrono::hours(48);
  fs::last_write_time(path, old);
  EXPECT_EQ(PlaceHelpDocument(folder, cache.Path() + "/", guide, error), path);
  EXPECT_EQ(fs::last_write_time(path), old);
  // A different or shorter one is replaced whole.
  for (const std::string stale : {"%PDF-1.4 guidX", "%PDF", "%PDF-1.4 guide and more"}) {
    std::ofstream(path, std::ios::binary) << stale;
    EXPECT_EQ(PlaceHelpDocument(folder, cache.Path() + "/", guide, error), path);
    EXPECT_EQ(Read(path), guide);
  }
  EXPECT_TRUE(error.empty());
  EXPECT_FALSE(fs::exists(cache.Path() + "/Hvx_Guide.pdf"));
}

TEST(HelpDocument, AFolderThatCannotTakeItFallsBackToTheCache) {
  apptest::TempFolder tmp;
  // A regular file where the folder should be: nothing can be written below it.
  std::ofstream(tmp.Path() + "/notafolder") << "x";
  const std::string cache = tmp.Path() + "/cache/helvion/";
  std::string error;
  const std::string path = PlaceHelpDocument(tmp.Path() + "/notafolder/", cache, "%PDF-1.4 x", error);
  EXPECT_EQ(path, cache + "Hvx_Guide.pdf");
  EXPECT_EQ(Read(path), "%PDF-1.4 x");
  EXPECT_TRUE(error.empty());
  // Neither place: an error, no path.
  EXPECT_EQ(PlaceHelpDocument(tmp.Path() + "/notafolder/", tmp.Path() + "/notafolder/c/", "%PDF", error), "");
  EXPECT_NE(error.find("Hvx_Guide.pdf"), std::string::npos);
}

class HelpButton : public apptest::MainWindowTest {};

TEST_F(HelpButton, OpensTheGuideWithTheShell) {
  apptest::TempFolder tmp;
  // The opener records its arguments; the guide lands beside the test program or in the cache.
  const std::string opener = tmp.Path() + "/opener.sh";
  std::ofstream(opener) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > " << tmp.Path() << "/args\n";
  fs::permissions(opener, fs::perms::owner_all);
  setenv("HELVION_OPEN_COMMAND", opener.c_str(), 1);
  setenv("XDG_CACHE_HOME", tmp.Path().c_str(), 1);
  vcl::ScriptedDialogs dialogs;
  vcl::Application->SetDialogs(&dialogs);
  TForm_Main* f = MakeWindow();
  f->Btn_HelpClick(nullptr);
  vcl::Application->SetDialogs(nullptr);
  unsetenv("HELVION_OPEN_COMMAND");
  unsetenv("XDG_CACHE_HOME");
  EXPECT_TRUE(dialogs.Messages().empty());
  std::string args;
  for (int i = 0; i < 200 && (args = Read(tmp.Path() + "/args")).empty(); ++i) usleep(10000);
  ASSERT_FALSE(args.empty());
  const std::string path = args.substr(0, args.find('\n'));
  EXPECT_EQ(fs::path(path).filename(), "Hvx_Guide.pdf");
  EXPECT_EQ(Read(path), std::string(EmbeddedGuide()));
}

}  // namespace

namespace {

// The help button clicked on the real form, with openers that end as xdg-open does.
TEST_F(HelpButton, AnOpenerThatFailsIsReportedWithTheGuidesPath) {
  apptest::TempFolder tmp;
  setenv("XDG_CACHE_HOME", tmp.Path().c_str(), 1);
  struct Case {
    const char* script;  // the opener's body
    const char* reason;  // the message's second line; "" when nothing is said
  };
  const Case cases[] = {
      {"exit 0", ""},
      {"sleep 0.2; exit 3", "No viewer for PDF documents is installed"},
      {"exit 4", "The viewer failed to open it"},
      {"exit 2", "The file does not exist"},
      {"exit 7", "ended with code 7"},
      {"kill -9 $$", "ended with code 137"},
  };
  TForm_Main* f = MakeWindow();
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    const std::string opener = tmp.Path() + "/opener" + std::to_string(n++) + ".sh";
    std::ofstream(opener) << "#!/bin/sh\n" << c.script << "\n";
    fs::permissions(opener, fs::perms::owner_all);
    setenv("HELVION_OPEN_COMMAND", opener.c_str(), 1);
    vcl::ScriptedDialogs dialogs;
    vcl::Application->SetDialogs(&dialogs);
    // The window goes on while the opener runs: a message posted now runs inside the wait.
    auto pumped = std::make_shared<bool>(false);
    vcl::Application->Post([pumped] { *pumped = true; });
    f->Bind<vcl::TButton>("Btn_Help")->Click();
    vcl::Application->SetDialogs(nullptr);
    EXPECT_TRUE(*pumped);
    if (!*c.reason) {
      EXPECT_TRUE(dialogs.Messages().empty());
      continue;
    }
    ASSERT_EQ(dialogs.Messages().size(), 1u);
    const std::string m = dialogs.Messages()[0];
    EXPECT_EQ(m.rfind("Cannot open /", 0), 0u) << m;
    EXPECT_NE(m.find("Hvx_Guide.pdf\n"), std::string::npos) << m;
    EXPECT_NE(m.find(c.reason), std::string::npos) << m;
  }
  // No opener at all.
  setenv("HELVION_OPEN_COMMAND", (tmp.Path() + "/no-such-opener").c_str(), 1);
  vcl::ScriptedDialogs dialogs;
  vcl::Application->SetDialogs(&dialogs);
  f->Bind<vcl::TButton>("Btn_Help")->Click();
  vcl::Application->SetDialogs(nullptr);
  ASSERT_EQ(dialogs.Messages().size(), 1u);
  EXPECT_NE(dialogs.Messages()[0].find("no-such-opener could not be started"), std::string::npos);
  unsetenv("HELVION_OPEN_COMMAND");
  unsetenv("XDG_CACHE_HOME");
}

}  // namespace
