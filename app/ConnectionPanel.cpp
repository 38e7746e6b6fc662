// The connection panel (transport, port, radio band) and the window frame: banner, minimum size,
// the retractable top bar and left panel, and F11.
#include <algorithm>
#include <cctype>
#include <cstddef>
#include <filesystem>
#include <string>

#include "app/FormMain.h"
#include "platform/SerialPorts.h"
#include "vcl/Clock.h"
#include "vcl/ExtCtrls.h"
#include "vcl/StdCtrls.h"

namespace {

using vcl::Find;

constexpr int kTopBarHeight = 75;
constexpr int kTopBarCompact = 14;
constexpr int kLeftPanelWidth = 140;
constexpr int kBannerWidth = 3000;
constexpr int kMinWidth = 800;
constexpr int kMinHeight = 600;

}  // namespace

void TForm_Main::Radio_ComWifiClick(vcl::TObject*) {
  if (auto* c = Find<vcl::TComboBox>(*this, "Combo_COM")) c->Enabled = false;
}

void TForm_Main::Radio_ComRS485Click(vcl::TObject*) {
  if (auto* c = Find<vcl::TComboBox>(*this, "Combo_COM")) c->Enabled = true;
}

void TForm_Main::Radio_ComSub1gClick(vcl::TObject*) {
  if (auto* c = Find<vcl::TComboBox>(*this, "Combo_COM")) c->Enabled = true;
  for (const char* n : {"Edit_RolaNextFreq", "Radio_Sub1GDef900M", "Radio_Sub1GDef400M"})
    if (auto* c = Find<vcl::TControl>(*this, n)) c->Visible = true;
}

void TForm_Main::Radio_Sub1GDef900MClick(vcl::TObject*) { Link.RadioDefaultFreq = 900000000; }

void TForm_Main::Radio_Sub1GDef400MClick(vcl::TObject*) { Link.RadioDefaultFreq = 470000000; }

void TForm_Main::Combo_COMEnter(vcl::TObject*) {
  auto* combo = Find<vcl::TComboBox>(*this, "Combo_COM");
  if (!combo) return;
  // The port chosen before stays chosen when it is still there; a refill must not swap a typed
  // pty for the first adapter behind the user's back.
  const std::string chosen = combo->Text;
  combo->Items->Clear();
  for (const auto& port : platform::ListPortChoices(SerialSysRoot, SerialDevRoot)) combo->Items->Add(port);
  std::error_code ec;
  for (const auto& typed : TypedPorts)
    if (combo->Items->IndexOf(typed) < 0 && std::filesystem::exists(platform::PortDevicePath(typed), ec))
      combo->Items->Add(typed);
  const int keep = chosen.empty() ? -1 : combo->Items->IndexOf(chosen);
  combo->ItemIndex = keep >= 0 ? keep : combo->Items->Count() > 0 ? 0 : -1;
}

void TForm_Main::Combo_COMKeyDown(vcl::TObject* Sender, vcl::WORD& Key, vcl::TShiftState) {
  if (Key == vcl::VK_RETURN) TakeTypedPort(Sender);
}

void TForm_Main::Combo_COMExit(vcl::TObject* Sender) { TakeTypedPort(Sender); }

void TForm_Main::TakeTypedPort(vcl::TObject*) {
  auto* combo = Find<vcl::TComboBox>(*this, "Combo_COM");
  if (!combo) return;
  std::string text = combo->Text;
  const auto notSpace = [](unsigned char c) { return !std::isspace(c); };
  text.erase(text.begin(), std::find_if(text.begin(), text.end(), notSpace));
  text.erase(std::find_if(text.rbegin(), text.rend(), notSpace).base(), text.end());
  if (text.empty()) return;
  int index = combo->Items->IndexOf(text);
  std::error_code ec;
  // Only a device that is there joins the list; anything else stays the typed text, and opening
  // it then reports that it cannot be opened.
  if (std::filesystem::exists(platform::PortDevicePath(text), ec)) {
    if (std::find(TypedPorts.begin(), TypedPorts.end(), text) == TypedPorts.end()) TypedPorts.push_back(text);
    if (index < 0) index = combo->Items->Add(text);
  }
  if (index >= 0) combo->ItemIndex = index;
  combo->Text = text;
}

void TForm_Main::FormResize(vcl::TObject*) {
  if (auto* banner = Find<vcl::TImage>(*this, "Image_TopRight")) {
    const int h = std::max(0, Group_Top->Height.Get());
    banner->Left = 0;
    banner->Top = 0;
    banner->Width = kBannerWidth;
    banner->Height = h;
    vcl::TBitmap& bmp = *banner->Picture->Bitmap;
    if (bmp.Width() != kBannerWidth || bmp.Height() != h) {
      bmp.SetSize(kBannerWidth, h);
      auto& px = bmp.Data();
      for (int i = 0; i < h; ++i) {
        // Rows 0 to h - 3 carry the gradient; the last two keep the white of a new bitmap.
        const vcl::TColor c = i <= h - 3 ? vcl::RGB(static_cast<uint8_t>((200 - i) & 0xFF),
                                                    static_cast<uint8_t>((250 - i) & 0xFF), 255)
                                         : vcl::clWhite;
        std::fill(px.begin() + static_cast<ptrdiff_t>(i) * kBannerWidth,
                  px.begin() + static_cast<ptrdiff_t>(i + 1) * kBannerWidth, c);
      }
      bmp.Modified();
    }
  }
  const int w = Width;
  if (auto* c = Find<vcl::TControl>(*this, "Btn_Help")) c->Left = w - 72;
  if (auto* c = Find<vcl::TControl>(*this, "Label_LeftDownRetract")) c->Left = w - 40;
  if (auto* c = Find<vcl::TControl>(*this, "Label_TopRetract")) c->Left = w - 65;
  if (Height < kMinHeight) Height = kMinHeight;
  if (Width < kMinWidth) Width = kMinWidth;
}

void TForm_Main::Label_TopRetractClick(vcl::TObject*) {
  auto* label = Find<vcl::TLabel>(*this, "Label_TopRetract");
  if (!label) return;
  if (Group_Top->Height == kTopBarHeight) {
    label->Top = -6;
    Group_Top->Height = kTopBarCompact;
    label->Caption = "+";
    label->Font->Size = 14;
    BorderStyle = vcl::bsNone;
    WindowState = vcl::wsMinimized;
    vcl::Application->ProcessMessages();
    vcl::GetClock().SleepMs(100);
    WindowState = vcl::wsMaximized;
    vcl::Application->ProcessMessages();
  } else {
    label->Top = -20;
    Group_Top->Height = kTopBarHeight;
    label->Caption = "_";
    label->Font->Size = 18;
    BorderStyle = vcl::bsSizeable;
  }
}

void TForm_Main::Label_LeftDownRetractClick(vcl::TObject*) {
  auto* label = Find<vcl::TLabel>(*this, "Label_LeftDownRetract");
  if (Panel_LeftDown->Width == kLeftPanelWidth) {
    Panel_LeftDown->Width = 5;
    if (label) label->Caption = ">>";
  } else {
    Panel_LeftDown->Width = kLeftPanelWidth;
    if (label) label->Caption = "<<";
  }
}

void TForm_Main::FormShortCut(vcl::TObject*, vcl::WORD& Key, vcl::TShiftState) {
  // The key is not consumed: the control that had it goes on with it.
  if (Key == vcl::VK_F11) Label_TopRetractClick(FindComponent("Label_TopRetract"));
}
