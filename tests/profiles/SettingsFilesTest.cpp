// Settings files of real installations on the shown window: unreadable, read-only, damaged, UTF-16,
// code-page text, other letter case, layouts of another height code and numbers out of range.
// Nothing a user stored may be lost, and every such file is named in a message.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include "app/ModesPagesTestSupport.h"
#include "platform/CodePage.h"
#include "profiles/GroupPanels.h"
#include "profiles/PageLayout.h"
#include "profiles/PopupMenu.h"
#include "vcl/AsOtherUser.h"
#include "vcl/IniFiles.h"
#include "vcl/Menus.h"

namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// Truncates and rewrites the whole file, but unlike the fixture's WriteFile it creates no missing
// folders.
void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Stored layout heights carry LayoutHeightFactor times this sum on top of the panel height, as the
// range test writes it. For "Status" the sum is 83+116+97+116+117+115 = 644.
int AsciiSum(const std::string& s) { return std::accumulate(s.begin(), s.end(), 0); }

class SettingsFilesWindow : public apptest::ShownWindowTest {
 protected:
  void SetUp() override {
    apptest::ShownWindowTest::SetUp();
    Installation().WifiModuleAddress = "127.0.0.1";  // no test reaches the WiFi module's own address
  }
  void TearDown() override {
    // Resets the ini text codec and legacy code page that the code-page test changes, so later
    // tests read files with the defaults.
    vcl::SetIniTextCodec({});
    platform::SetLegacyCodePage("WINDOWS-1252");
    apptest::ShownWindowTest::TearDown();
  }
  std::string At(const std::string& rel) const { return Base() + rel; }
  // The whole base folder becomes the ordinary user's, as an installation is its user's.
  void GiveBaseToPieceUser() {
    // The ordinary user may not see into the checkout (a private temporary folder), so the window's
    // form files go with the base folder.
    const fs::path forms = fs::path(base_.Path()) / "forms";
    // Copied only once: the scale-factor test calls this again for each case and finds the copy
    // already there.
    if (!fs::exists(forms)) fs::copy(HELVION_SOURCE_DIR "/forms", forms, fs::copy_options::recursive);
    FormFilesFolder = forms.string();
    // The base folder is readable by others, the runtime folder is the user's alone, and every
    // entry below the base is given folders 0755 and files 0644. Tests narrow a single file's mode
    // afterwards.
    testsupport::GiveToPieceUser(base_.Path(), 0755);
    testsupport::GiveToPieceUser(runtime_.Path(), 0700);
    for (const auto& e : fs::recursive_directory_iterator(base_.Path()))
      testsupport::GiveToPieceUser(e.path().string(), e.is_directory() ? 0755 : 0644);
  }
  // What the dialogs showed: messages, then exceptions marked as such.
  std::string Shown_() const {
    std::string out;
    for (const auto& r : dialogs_.Records())
      if (r.kind == "MessageBox" || r.kind == "Exception") out += r.kind + ": " + r.text + "\n";
    return out;
  }
  void EnterDesignMode() {
    // Queues the text answer for the prompt that choosing the design mode brings up, before the
    // mode is chosen.
    dialogs_.PushText("9753");
    Choose(Installation().DesignModeName);
  }
  void CloseWindow() {
    vcl::TCloseAction action = vcl::caHide;
    // Runs the window's close handler as a hide; the state and profile saves the tests check
    // happen inside it.
    form_->FormClose(form_.get(), action);
  }
  // Places a hidden panel on the page shown through the page menu, as a designer does.
  void PlaceThroughMenu() {
    auto* menu = form_->Bind<vcl::TPopupMenu>("ScrollPopMenu");
    for (const PopupMenuRow& row : PopupMenuRows()) {
      if (!row.Panel) continue;
      auto* p = dynamic_cast<vcl::TPanel*>(form_->FindComponent(row.Panel));
      if (!p || p->Visible) continue;
      // The mouse is moved over the first page before the click, as a designer's right-click would
      // be, so the menu acts on that page.
      form_->Scroll_Page1->MouseMove(0, 30, 30);
      menu->Items()->FindByTag(row.Tag)->Click();
      ASSERT_TRUE(p->Visible.Get()) << row.Panel;
      return;
    }
    // Reached only if every menu row's panel is already shown or missing.
    FAIL() << "no hidden panel in the menu";
  }
  // The shipped page written again with a height factor of 5.
  static void MakeForeign(const std::string& path) {
    vcl::TIniFile ini(path);
    // BeginUpdate and EndUpdate group the height rewrites into one write of the file.
    ini.BeginUpdate();
    for (const auto& e : GroupPanelTable) {
      if (!e.Section) continue;
      const int stored = ini.ReadInteger(e.Section, "Height", 40);
      if (stored == 40) continue;
      // A stored height h + F·sum becomes h + 5·sum; for Status that is h + 3220. Collapsed
      // heights of 40 carry no code and are skipped.
      ini.WriteInteger(e.Section, "Height", stored - (LayoutHeightFactor - 5) * AsciiSum(e.Section));
    }
    ini.EndUpdate();
  }
  int VisiblePanelsOn(vcl::TScrollBox* page) const {
    int n = 0;
    for (int i = 0; i < form_->ComponentCount(); ++i) {
      auto* p = dynamic_cast<vcl::TPanel*>(form_->Components(i));
      // Counts only group panels (Tag above zero) that are visible and sit on the given page.
      n += p && p->Tag > 0 && p->Visible && p->Parent.Get() == page;
    }
    return n;
  }
};

}  // namespace

// The file is mode 0 and read as the ordinary user, since root could still read it. The window
// starts with defaults (HideTab 0), and at close it refuses to overwrite values it never loaded.
TEST_F(SettingsFilesWindow, UnreadableStateFileIsNamedAndNotSavedOverAtClose) {
  const std::string path = At("profile/PreviousSet.ZRV");
  const std::string old = "[Search]\r\nStartID=2\r\nEndID=9\r\nHideTab=1\r\n[Language]\r\nSet=1\r\n";
  WriteBytes(path, old);
  GiveBaseToPieceUser();
  testsupport::GiveToPieceUser(path, 0);
  const std::string seen = testsupport::RunAsOrdinaryUser([&] {
    TForm_Main* f = Shown();
    std::string out = "hide=" + std::to_string(f->HideTab) + "\n";
    // Readable again before the close: still not saved over, the run never knew its values.
    ::chmod(path.c_str(), 0644);
    CloseWindow();
    return out + Shown_();
  });
  EXPECT_TRUE(Has(seen, "hide=0\n")) << seen;
  EXPECT_TRUE(Has(seen, "MessageBox: The settings file " + path + " could not be read: Permission denied.")) << seen;
  EXPECT_TRUE(Has(seen, "MessageBox: The settings file " + path + " was not saved, because it could not be read "
                        "(Permission denied); it is left as it is."))
      << seen;
  // A file that exists but cannot be read is not treated as missing, so there is no missing-file
  // notice and no folder prompt.
  EXPECT_FALSE(Has(seen, "No Config File")) << seen;
  EXPECT_EQ(ReadBytes(path), old);
}

TEST_F(SettingsFilesWindow, StateFileWithAnInputOutputErrorIsNamedAndLeftAtClose) {
  // Reading this process's own memory at offset 0 fails with EIO, as a failing disk does.
  const std::string path = At("profile/PreviousSet.ZRV");
  fs::remove(path);
  fs::create_symlink("/proc/self/mem", path);
  Shown();
  CloseWindow();
  const std::string seen = Shown_();
  EXPECT_TRUE(Has(seen, "The settings file " + path + " could not be read: Input/output error.")) << seen;
  EXPECT_TRUE(Has(seen, "was not saved, because it could not be read (Input/output error)")) << seen;
  // The close leaves the link in place rather than replacing it with a regular file.
  EXPECT_TRUE(fs::is_symlink(path));
}

TEST_F(SettingsFilesWindow, UnreadableOrReadOnlyProfileKeepsItsScaleFactor) {
  const std::string path = At(Installation().DesignModeName + "/MonitorSet.ZRV");
  const std::string old = ReadBytes(path) + "[ScaleFactor]\r\nWork=1\r\nPower=2\r\n";
  struct Case {
    mode_t mode;
    const char* expected;
  } cases[] = {
      {0, "MessageBox: The settings file PATH was not saved, because it could not be read (Permission denied)"},
      {0444, "Exception: Cannot write the settings file PATH: Permission denied"},
  };
  // Mode 0 fails the read and the close only reports it; mode 0444 reads fine, but the write at
  // close throws and the exception is shown. Either way the appended ScaleFactor section is kept
  // byte for byte.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    WriteBytes(path, old);
    GiveBaseToPieceUser();
    testsupport::GiveToPieceUser(path, c.mode);
    const std::string seen = testsupport::RunAsOrdinaryUser([&] {
      Shown();
      EnterDesignMode();
      CloseWindow();
      return Shown_();
    });
    std::string expected = c.expected;
    // PATH in the expected text is replaced with the real path, which differs for each run.
    expected.replace(expected.find("PATH"), 4, path);
    EXPECT_TRUE(Has(seen, expected)) << seen;
    EXPECT_EQ(c.mode == 0, Has(seen, "The settings file " + path + " could not be read: Permission denied")) << seen;
    EXPECT_EQ(ReadBytes(path), old);
  }
}

TEST_F(SettingsFilesWindow, UnreadableLayoutLeavesThePageAndIsNotSavedOver) {
  const std::string path = At(Installation().DesignModeName + "/MonitorSet1.ZRV");
  const std::string old = ReadBytes(path);
  GiveBaseToPieceUser();
  testsupport::GiveToPieceUser(path, 0);
  const std::string seen = testsupport::RunAsOrdinaryUser([&] {
    Shown();
    EnterDesignMode();
    dialogs_.ClearRecords();
    // Tab(1) loads the second page's layout; the records up to the "--" come from that load.
    Tab(1);
    std::string out = Shown_();
    dialogs_.ClearRecords();
    ::chmod(path.c_str(), 0644);
    form_->Scroll_Page2->MouseMove(0, 30, 30);
    // After the file becomes readable again, an edit is made on page two, and leaving the page
    // must still not save over a layout it never read.
    PlaceThroughMenu();  // an edit that cannot be kept
    Tab(0);
    return out + "--\n" + Shown_();
  });
  EXPECT_TRUE(Has(seen, "MessageBox: The settings file " + path + " could not be read: Permission denied.")) << seen;
  EXPECT_FALSE(Has(seen, "No Found Setting File2")) << seen;
  EXPECT_TRUE(Has(seen, "--\nMessageBox: The settings file " + path + " was not saved")) << seen;
  EXPECT_EQ(ReadBytes(path), old);
}

TEST_F(SettingsFilesWindow, DamagedStateFileIsNamedByLineAndNotWrittenBack) {
  const std::string path = At("profile/PreviousSet.ZRV");
  const char bytes[] = "[Search]\r\nStartID=2\r\nEnd\0\0\x01\xFF\r\n[InvExist]\r\nID5=2\r\n";
  const std::string old(bytes, sizeof bytes - 1);
  WriteBytes(path, old);
  TForm_Main* f = Shown();
  const std::string seen = Shown_();
  EXPECT_TRUE(Has(seen, "MessageBox: The settings file " + path + " is damaged at line 3.")) << seen;
  // What it does hold is used; the rest keeps its defaults.
  EXPECT_EQ(f->Bind<vcl::TEdit>("Edit_StartID")->Text.Get(), "2");
  EXPECT_EQ(f->Bind<vcl::TEdit>("Edit_EndID")->Text.Get(), "");
  EXPECT_EQ(f->Link.IdFound[5], 5);
  dialogs_.ClearRecords();
  CloseWindow();
  // The close names the same line and writes nothing, so the bytes are unchanged.
  EXPECT_TRUE(Has(Shown_(), "was not saved, because it is damaged at line 3")) << Shown_();
  EXPECT_EQ(ReadBytes(path), old);
}

TEST_F(SettingsFilesWindow, DamagedLayoutIsNamedByLine) {
  const std::string path = At("Monitor/MonitorSet0.ZRV");
  WriteBytes(path, "[Version]\r\nHeight=40\r\n" + std::string("\x7F" "ELF\x02\x01\x01\0\0\0", 10));
  Shown();
  Choose("Monitor");
  EXPECT_TRUE(Has(Shown_(), "MessageBox: The settings file " + path + " is damaged at line 3.")) << Shown_();
}

TEST_F(SettingsFilesWindow, LayoutOfAnotherHeightCodeIsShownUnchangedAndKeptUntilEdited) {
  const std::string path = At(Installation().DesignModeName + "/MonitorSet0.ZRV");
  MakeForeign(path);
  const std::string foreign = ReadBytes(path);
  Shown();
  EnterDesignMode();
  EXPECT_TRUE(Has(Shown_(), "MessageBox: The layout file " + path + " was written with another height code"))
      << Shown_();
  // The page is loaded with no group panel shown on it.
  EXPECT_EQ(VisiblePanelsOn(form_->Scroll_Page1), 0);
  // Leaving the page without an edit keeps the file.
  Tab(1);
  Tab(0);
  // Visiting another page and coming back, without an edit, leaves the foreign file as it was.
  EXPECT_EQ(ReadBytes(path), foreign);
  // An edit made on purpose is saved.
  PlaceThroughMenu();
  Tab(1);
  // Leaving the page after the placement writes the layout, which from then on no longer draws the
  // warning.
  EXPECT_NE(ReadBytes(path), foreign);
  dialogs_.ClearRecords();
  Tab(0);
  EXPECT_FALSE(Has(Shown_(), "another height code")) << Shown_();
  EXPECT_EQ(VisiblePanelsOn(form_->Scroll_Page1), 1);
}

TEST_F(SettingsFilesWindow, ResetModeReplacesALayoutOfAnotherHeightCode) {
  const std::string path = At(Installation().DesignModeName + "/MonitorSet0.ZRV");
  MakeForeign(path);
  const std::string foreign = ReadBytes(path);
  Shown();
  EnterDesignMode();
  ASSERT_EQ(VisiblePanelsOn(form_->Scroll_Page1), 0);
  // Choosing the reset mode shows panels on the page, and leaving it writes the layout, replacing
  // the foreign file.
  Choose(Installation().ResetModeName);
  EXPECT_GT(VisiblePanelsOn(form_->Scroll_Page1), 0);
  Tab(1);
  EXPECT_NE(ReadBytes(path), foreign);
  dialogs_.ClearRecords();
  Tab(0);
  EXPECT_FALSE(Has(Shown_(), "another height code")) << Shown_();
  EXPECT_GT(VisiblePanelsOn(form_->Scroll_Page1), 0);
}

TEST_F(SettingsFilesWindow, Utf16StateFileIsReadAndSavedWholeInUtf16) {
  const std::string path = At("profile/PreviousSet.ZRV");
  const std::string text = "[Search]\r\nStartID=4\r\nEndID=7\r\nHideTab=1\r\n[Language]\r\nSet=0\r\n[InvExist]\r\nID6=1\r\n";
  std::string utf16 = "\xFF\xFE";
  // UTF-16LE: the byte-order mark FF FE, then each ASCII character followed by a zero byte.
  for (char c : text) utf16 += std::string(1, c) + '\0';
  WriteBytes(path, utf16);
  TForm_Main* f = Shown();
  EXPECT_EQ(f->HideTab, 1);
  EXPECT_EQ(f->Bind<vcl::TEdit>("Edit_StartID")->Text.Get(), "4");
  EXPECT_EQ(f->Link.IdFound[6], 6);
  f->Bind<vcl::TEdit>("Edit_EndID")->Text = "12";
  CloseWindow();
  const std::string saved = ReadBytes(path);
  ASSERT_EQ(saved.size() % 2, 0u);
  ASSERT_EQ(saved.compare(0, 2, "\xFF\xFE"), 0);
  std::string back;
  for (size_t i = 2; i < saved.size(); i += 2) {
    // Every second byte must be zero, so no line was written back in 8 bits.
    ASSERT_EQ(saved[i + 1], '\0') << "an 8-bit line at byte " << i;
    back += saved[i];
  }
  EXPECT_TRUE(Has(back, "[Search]\r\nStartID=4\r\nEndID=12\r\nHideTab=1\r\n")) << back;
  EXPECT_TRUE(Has(back, "ID6=1\r\n")) << back;
  // ID253 is written only by the save, so it shows the keys the save added are in UTF-16 as well.
  EXPECT_TRUE(Has(back, "ID253=0\r\n")) << back;
}

TEST_F(SettingsFilesWindow, CodePageTextShowsAndIsWrittenBackInItsCodePage) {
  platform::SetLegacyCodePage("WINDOWS-1252");
  platform::UseLegacyCodePageForIniFiles();
  const std::string path = At(Installation().DesignModeName + "/MonitorSet.ZRV");
  std::string profile = ReadBytes(path);
  // Only the 8 characters of "Value01=" are replaced, so the new text goes in front of the shipped
  // value; the expectations rely on that value being empty. DF and B0 are ß and ° in Windows-1252.
  profile.replace(profile.find("\nValue01=") + 1, 8, "Value01=Au\xDF" "en \xB0" "C");
  WriteBytes(path, profile);
  TForm_Main* f = Shown();
  EnterDesignMode();
  // The edit shows the same characters in UTF-8.
  EXPECT_EQ(f->Bind<vcl::TEdit>("Edit_PollVal01")->Text.Get(), "Au\xC3\x9F" "en \xC2\xB0" "C");
  f->Bind<vcl::TEdit>("Edit_PollVal02")->Text = "\xE2\x82\xAC 5 \xC2\xB0" "F";
  CloseWindow();
  const std::string saved = ReadBytes(path);
  EXPECT_TRUE(Has(saved, "\r\nValue01=Au\xDF" "en \xB0" "C\r\n")) << saved;
  // Value02 typed in UTF-8 is saved in the code page, where € is 0x80 and ° is 0xB0.
  EXPECT_TRUE(Has(saved, "\r\nValue02=\x80 5 \xB0" "F\r\n")) << saved;
  EXPECT_FALSE(Has(saved, "\xC2\xB0")) << "no UTF-8 in a code-page file";
}

TEST_F(SettingsFilesWindow, InstallationCopiedWithOtherLetterCaseIsFound) {
  // On a case-sensitive file system, these renames give the installation names that differ from
  // the expected spelling only in letter case.
  fs::rename(At("profile/PreviousSet.ZRV"), At("profile/previousset.zrv"));
  fs::rename(At("profile"), At("Profile"));
  fs::rename(At("Monitor/MonitorSet.ZRV"), At("Monitor/monitorset.zrv"));
  fs::rename(At("Monitor/MonitorSet0.ZRV"), At("Monitor/monitorset0.zrv"));
  fs::rename(At("Monitor/CountryList.ZRV"), At("Monitor/countrylist.zrv"));
  const std::string state = ReadBytes(At("Profile/previousset.zrv"));
  TForm_Main* f = Shown();
  EXPECT_FALSE(Has(Shown_(), "No Config File")) << Shown_();
  ASSERT_GE(Modes()->Items->IndexOf("Monitor"), 0);
  Choose("Monitor");
  EXPECT_FALSE(Has(Shown_(), "No Found Setting File")) << Shown_();
  EXPECT_GT(VisiblePanelsOn(f->Scroll_Page1), 0);
  // A first country other than NONE shows that the lower-case country list was read.
  EXPECT_NE(f->CountryList[0], "NONE");
  f->Bind<vcl::TEdit>("Edit_EndID")->Text = "77";
  CloseWindow();
  // Saved into the file that is there; nothing new under the other spelling.
  EXPECT_NE(ReadBytes(At("Profile/previousset.zrv")), state);
  // The save went into the existing lower-case file, and no folder or file was created under the
  // expected spelling.
  EXPECT_FALSE(fs::exists(At("profile")));
  EXPECT_FALSE(fs::exists(At("Profile/PreviousSet.ZRV")));
  EXPECT_EQ(vcl::TIniFile(At("Profile/previousset.zrv")).ReadString("Search", "EndID", ""), "77");
}

TEST_F(SettingsFilesWindow, NumbersOutOfRangeInALayoutAreRefusedByFileAndKey) {
  const std::string path = At("Monitor/MonitorSet0.ZRV");
  auto section = [](const char* name, const std::string& height, const std::string& top, const std::string& left) {
    return std::string("[") + name + "]\r\nHeight=" + height + "\r\nTop=" + top + "\r\nLeft=" + left + "\r\n";
  };
  WriteBytes(path, section("Version", "-2147483648", "8", "8") + section("Status", "x", "1", "1") +
                       section("Output1", "2147483647", "1", "1"));
  TForm_Main* f = Shown();
  // Status at its full height, placed far out.
  {
    vcl::TIniFile ini(path);
    const int full = f->Bind<vcl::TPanel>("Group_Status")->Tag;
    // Writes Status's height as its full height plus the factor times the name's sum, which the
    // loader reads back as full height; Top and Left are set to the int limits.
    ini.WriteInteger("Status", "Height", full + LayoutHeightFactor * AsciiSum("Status"));
    ini.WriteString("Status", "Top", "-2147483648");
    ini.WriteString("Status", "Left", "2147483647");
  }
  const std::string before = ReadBytes(path);
  Choose("Monitor");
  const std::string seen = Shown_();
  // Each refused value is named with its section and key; Status's non-numeric height from the
  // first write is gone after the rewrite.
  EXPECT_TRUE(Has(seen, "The layout file " + path + " holds values out of range: [Version] Height=-2147483648, "
                        "[Status] Left=2147483647, [Status] Top=-2147483648, [Output1] Height=2147483647."))
      << seen;
  auto* panel = f->Bind<vcl::TPanel>("Group_Status");
  EXPECT_TRUE(panel->Visible.Get());
  // Status is still shown, with its coordinates clamped to plus or minus LayoutCoordinateLimit;
  // Group_Version and Group_GetAC1 stay hidden.
  EXPECT_EQ(panel->Left, LayoutCoordinateLimit);
  EXPECT_EQ(panel->Top, -LayoutCoordinateLimit);
  EXPECT_FALSE(f->Bind<vcl::TPanel>("Group_Version")->Visible.Get());
  EXPECT_FALSE(f->Bind<vcl::TPanel>("Group_GetAC1")->Visible.Get());
  EXPECT_LE(f->Scroll_Page1->HorzScrollBar->Range(), LayoutCoordinateLimit + panel->Width);
  // Loading never rewrites the layout, even though it refused values in it.
  EXPECT_EQ(ReadBytes(path), before);
}
