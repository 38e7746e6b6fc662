// The connection panel and the window frame: transport radios, the port list, the radio band,
// the banner, the minimum size, F11 and the retract labels.
#include <gtest/gtest.h>

#include <fstream>

#include "AppFixture.h"
#include "vcl/ExtCtrls.h"
#include "vcl/StdCtrls.h"

namespace {

namespace fs = std::filesystem;
using ConnectionPanel = apptest::MainWindowTest;

// A sysfs tree with two USB adapters, one console and one empty 8250 slot.
void AddTty(const fs::path& root, const std::string& name, const std::string& driver, const std::string& type = "") {
  // Lays out a fake sysfs entry: devices/dev-<name>/tty/<name>, linked from class/tty. With no
  // driver, as for tty1, no driver or device link is made.
  const fs::path dev = root / "devices" / ("dev-" + name);
  const fs::path tty = dev / "tty" / name;
  fs::create_directories(tty);
  if (!driver.empty()) {
    fs::create_directories(root / "bus" / "drivers" / driver);
    // Several ttys may share one device folder, and create_symlink throws if the link already
    // exists.
    if (!fs::exists(dev / "driver")) fs::create_symlink(root / "bus" / "drivers" / driver, dev / "driver");
    fs::create_symlink(dev, tty / "device");
  }
  // Only the 8250 slot gets a type file; "0" marks the empty slot this fixture describes.
  if (!type.empty()) std::ofstream(tty / "type") << type << "\n";
  fs::create_directories(root / "class" / "tty");
  fs::create_symlink(tty, root / "class" / "tty" / name);
}

// Wi-Fi disables the port box and RS485 enables it again. Sub1G shows the radio band controls, and
// after that nothing hides them.
TEST_F(ConnectionPanel, TransportRadiosAndRadioBand) {
  TForm_Main* f = MakeWindow();
  auto* com = f->Bind<vcl::TComboBox>("Combo_COM");
  f->Bind<vcl::TRadioButton>("Radio_ComWifi")->Click();
  EXPECT_FALSE(com->Enabled);
  f->Bind<vcl::TRadioButton>("Radio_ComRS485")->Click();
  EXPECT_TRUE(com->Enabled);
  for (const char* n : {"Edit_RolaNextFreq", "Radio_Sub1GDef900M", "Radio_Sub1GDef400M"})
    EXPECT_FALSE(f->Bind<vcl::TControl>(n)->Visible) << n;
  f->Radio_ComWifiClick(nullptr);
  f->Radio_ComSub1gClick(nullptr);
  EXPECT_TRUE(com->Enabled);
  for (const char* n : {"Edit_RolaNextFreq", "Radio_Sub1GDef900M", "Radio_Sub1GDef400M"})
    EXPECT_TRUE(f->Bind<vcl::TControl>(n)->Visible) << n;
  f->Radio_ComRS485Click(nullptr);
  EXPECT_TRUE(f->Bind<vcl::TControl>("Edit_RolaNextFreq")->Visible) << "nothing hides them again";
  f->Bind<vcl::TRadioButton>("Radio_Sub1GDef400M")->Click();
  // The radio named 400M sets a default of 470000000, as asserted.
  EXPECT_EQ(f->Link.RadioDefaultFreq, 470000000);
  f->Bind<vcl::TRadioButton>("Radio_Sub1GDef900M")->Click();
  EXPECT_EQ(f->Link.RadioDefaultFreq, 900000000);
  EXPECT_EQ(f->Bind<vcl::TEdit>("Edit_RolaNextFreq")->Text.Get(), "928.9");
}

TEST_F(ConnectionPanel, PortListComesFromTheSystemsTtys) {
  apptest::TempFolder sys;
  TForm_Main* f = MakeWindow();
  f->SerialSysRoot = sys.Path();
  f->SerialDevRoot = sys.Path();
  auto* com = f->Bind<vcl::TComboBox>("Combo_COM");
  com->Items->Add("Wi-Fi");  // a stale entry never survives a refill
  // With an empty tree the refill drops the stale entry, and no item is chosen.
  f->Combo_COMEnter(com);
  EXPECT_EQ(com->Items->Count(), 0);
  EXPECT_EQ(com->ItemIndex, -1);

  // Four ttys are added, but only the two ftdi_sio adapters are listed. tty1 has no driver, and
  // ttyS3 is the empty 8250 slot.
  AddTty(sys.Path(), "tty1", "");
  AddTty(sys.Path(), "ttyS3", "serial8250", "0");
  AddTty(sys.Path(), "ttyUSB10", "ftdi_sio");
  AddTty(sys.Path(), "ttyUSB3", "ftdi_sio");
  f->Combo_COMEnter(com);
  ASSERT_EQ(com->Items->Count(), 2);
  // The order is numeric, not plain string order: ttyUSB3 comes before ttyUSB10, where a string
  // sort would put "ttyUSB10" first.
  EXPECT_EQ(com->Items->Strings(0), "ttyUSB3");
  EXPECT_EQ(com->Items->Strings(1), "ttyUSB10");
  // With no earlier choice, the first port is selected and shown.
  EXPECT_EQ(com->ItemIndex, 0);
  EXPECT_EQ(com->Text.Get(), "ttyUSB3");

  // The adapters' stable links follow the tty names, sorted; a link whose device is gone is left out.
  const fs::path byId = fs::path(sys.Path()) / "serial" / "by-id";
  fs::create_directories(byId);
  // A file at the dev root for ttyUSB3 makes the two by-id links resolve. ttyUSB99 has none, so
  // its link is left out.
  std::ofstream(fs::path(sys.Path()) / "ttyUSB3") << "";
  fs::create_symlink(fs::path(sys.Path()) / "ttyUSB3", byId / "usb-FTDI_FT232R_A10-if00-port0");
  fs::create_symlink(fs::path(sys.Path()) / "ttyUSB3", byId / "usb-FTDI_FT232R_A9-if00-port0");
  fs::create_symlink(fs::path(sys.Path()) / "ttyUSB99", byId / "usb-Gone_Adapter-if00-port0");
  // Index 1 is ttyUSB10, so the refill must keep that text.
  com->ItemIndex = 1;  // the user's choice survives the refill
  f->Combo_COMEnter(com);
  ASSERT_EQ(com->Items->Count(), 4);
  // A9 comes before A10, again in numeric order.
  EXPECT_EQ(com->Items->Strings(2), (byId / "usb-FTDI_FT232R_A9-if00-port0").string());
  EXPECT_EQ(com->Items->Strings(3), (byId / "usb-FTDI_FT232R_A10-if00-port0").string());
  EXPECT_EQ(com->Text.Get(), "ttyUSB10");
}

// The user types a port into the box on the window: Enter or leaving the box takes it; a device that is
// there stays listed through later refills, anything else is kept as typed only.
TEST_F(ConnectionPanel, TypedPortIsTakenByEnterOrLeavingTheBox) {
  apptest::TempFolder sys;
  TForm_Main* f = MakeWindow();
  f->SerialSysRoot = sys.Path();
  f->SerialDevRoot = sys.Path();
  // The typed device must exist under the dev root to be listed after a refill.
  const std::string pty = (fs::path(sys.Path()) / "ttyHV0").string();
  std::ofstream(pty) << "";
  auto* com = f->Bind<vcl::TComboBox>("Combo_COM");
  auto* other = f->Bind<vcl::TEdit>("Edit_StartID");
  struct Case {
    std::string Typed;
    bool ByEnter;
    std::string Text;   // the box's text afterwards
    bool Listed;        // in the list after the next refill
  };
  // Surrounding spaces are trimmed. A missing path is kept as text but not selected, and an empty
  // entry stays empty.
  const Case cases[] = {
      {pty, true, pty, true},
      {"  " + pty + " ", false, pty, true},
      {sys.Path() + "/missing", true, sys.Path() + "/missing", false},
      {sys.Path() + "/missing", false, sys.Path() + "/missing", false},
      {"", false, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Typed + (c.ByEnter ? " + Enter" : " + leave"));
    // Cleared so a port taken in an earlier case is not still listed in this one.
    f->TypedPorts.clear();
    com->Text = "";
    com->SetFocus();  // refills the list (empty here)
    com->TypeText(c.Typed);
    if (c.ByEnter) com->KeyDown(vcl::VK_RETURN);
    else other->SetFocus();
    EXPECT_EQ(com->Text.Get(), c.Text);
    EXPECT_EQ(com->ItemIndex, c.Listed ? com->Items->IndexOf(c.Text) : -1);
    // Leaving the box and entering it again triggers the refill checked below.
    other->SetFocus();
    com->SetFocus();
    EXPECT_EQ(com->Items->IndexOf(c.Text) >= 0, c.Listed);
    if (c.Listed) {
      EXPECT_EQ(com->Text.Get(), c.Text) << "still the chosen port after a refill";
    }
  }
}

// A resize below 800x600 is pulled up to 800x600. The help button and both retract labels are
// placed from the right edge: 728, 735 and 760.
TEST_F(ConnectionPanel, BannerAndMinimumSize) {
  TForm_Main* f = MakeWindow();
  f->Width = 500;
  f->Height = 300;
  f->FormResize(f);
  EXPECT_EQ(f->Width, 800);
  EXPECT_EQ(f->Height, 600);
  EXPECT_EQ(f->Bind<vcl::TControl>("Btn_Help")->Left, 800 - 72);
  EXPECT_EQ(f->Bind<vcl::TControl>("Label_TopRetract")->Left, 800 - 65);
  EXPECT_EQ(f->Bind<vcl::TControl>("Label_LeftDownRetract")->Left, 800 - 40);
  f->Width = 1200;
  f->Height = 900;
  f->FormResize(f);
  EXPECT_EQ(f->Width, 1200);
  EXPECT_EQ(f->Height, 900);
  auto* banner = f->Bind<vcl::TImage>("Image_TopRight");
  // The banner stays 3000 by 75 at any window size. Its two corner pixels hold different colours.
  EXPECT_EQ(banner->Width, 3000);
  EXPECT_EQ(banner->Height, 75);
  const vcl::TBitmap& bmp = *banner->Picture->Bitmap;
  EXPECT_EQ(bmp.GetPixel(0, 0), vcl::RGB(200, 250, 255));
  EXPECT_EQ(bmp.GetPixel(2999, 72), vcl::RGB(128, 178, 255));
}

TEST_F(ConnectionPanel, F11AndTheTopLabelToggleTheCompactView) {
  TForm_Main* f = MakeWindow();
  auto* label = f->Bind<vcl::TLabel>("Label_TopRetract");
  // The first round restores the full view with a label click, the second with another F11.
  for (int round = 0; round < 2; ++round) {
    // F11 reaches the form's shortcut handler from whichever control has the key.
    f->Edit_StartID->KeyDown(vcl::VK_F11, 0);
    EXPECT_EQ(f->Group_Top->Height, 14);
    EXPECT_EQ(label->Caption.Get(), "+");
    EXPECT_EQ(label->Top, -6);
    EXPECT_EQ(label->Font->Size, 14);
    EXPECT_EQ(f->BorderStyle, vcl::bsNone);
    EXPECT_EQ(f->WindowState, vcl::wsMaximized);
    if (round == 0) label->Click();
    else f->Edit_StartID->KeyDown(vcl::VK_F11, 0);
    EXPECT_EQ(f->Group_Top->Height, 75);
    EXPECT_EQ(label->Caption.Get(), "_");
    EXPECT_EQ(label->Top, -20);
    EXPECT_EQ(label->Font->Size, 18);
    EXPECT_EQ(f->BorderStyle, vcl::bsSizeable);
  }
  // Other keys leave it.
  f->Edit_StartID->KeyDown(vcl::VK_F11 - 1, 0);
  EXPECT_EQ(f->Group_Top->Height, 75);
}

// Each click on the label toggles the left panel between 5 and 140 wide, with a matching caption.
TEST_F(ConnectionPanel, LeftPanelRetracts) {
  TForm_Main* f = MakeWindow();
  auto* label = f->Bind<vcl::TLabel>("Label_LeftDownRetract");
  label->Click();
  EXPECT_EQ(f->Panel_LeftDown->Width, 5);
  EXPECT_EQ(label->Caption.Get(), ">>");
  label->Click();
  EXPECT_EQ(f->Panel_LeftDown->Width, 140);
  EXPECT_EQ(label->Caption.Get(), "<<");
}

}  // namespace
