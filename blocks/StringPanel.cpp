#include "blocks/StringPanel.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "blocks/BlockContract.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/Graphics.h"
#include "vcl/StdCtrls.h"

namespace {

constexpr int kStrings = 64;
constexpr int kInputs = 16;
constexpr int kFirstPictureTag = 101;  // the picture of string s has Tag 101 + s
constexpr int kFirstDisplayTag = 100;  // the display label of string s has Tag 100 + s
constexpr int kFirstRowLabelTag = 101;  // the row label of input i has Tag 101 + i
constexpr int kWideTypeCode = 0x4000;
constexpr int kWiringPictureInputs = 12;  // rows of the wiring picture

// Widths of the two panels for the strings of the widest input: 270 and 250 up to three strings,
// then one picture (70) and one label (50) more per string, so an input of up to twelve strings keeps
// every picture inside the panel (340, 410, 480 for four to six, as the panel always had them).
constexpr int kWiringWidth = 270, kDisplayWidth = 250, kWideWiringWidth = 490;
int WiringWidthFor(int strings) { return std::max(kWiringWidth, 60 + 70 * strings); }
int DisplayWidthFor(int strings) { return std::max(kDisplayWidth, 50 + 50 * strings); }

std::string Int(int v) {
  char t[16];
  std::snprintf(t, sizeof t, "%i", v);
  return t;
}

// The components, found once per form by class name and Tag as the panel's children stand.
struct PanelUi {
  explicit PanelUi(vcl::TForm& f)
      : Wiring(f.Bind<vcl::TPanel>("Group_PVArrayWiring")),
        WiringTitle(f.Bind<vcl::TLabel>("Label_PvArrayTitle")),
        Display(f.Bind<vcl::TPanel>("Group_PVArrayDisplay")),
        DisplayTitle(f.Bind<vcl::TLabel>("Label_PvArrayDisplay")),
        SwitchOn(f.Bind<vcl::TImage>("Image_StringSwitchON")),
        SwitchOff(f.Bind<vcl::TImage>("Image_StringSwitchOFF")) {
    for (int k = 0; k < 6; ++k) {
      Columns[k] = f.Bind<vcl::TLabel>("Label_PvArrayWiringPos" + Int(k + 1));
      RowTitles[k] = f.Bind<vcl::TLabel>("Label_WiringDC" + Int(k + 1));
    }
    for (int i = 0; i < Wiring->ControlCount(); ++i) {
      vcl::TControl* c = Wiring->Controls(i);
      const int tag = c->Tag;
      if (c->ClassNameIs("TImage") && tag > 100) {
        Pictures.push_back(static_cast<vcl::TImage*>(c));
        PictureByTag.emplace(tag, static_cast<vcl::TImage*>(c));
      } else if (c->ClassNameIs("TLabel") && tag > 100 && tag < 200) {
        RowLabels.push_back(static_cast<vcl::TLabel*>(c));
        RowLabelByTag.emplace(tag, static_cast<vcl::TLabel*>(c));
      }
    }
    for (int i = 0; i < Display->ControlCount(); ++i) {
      vcl::TControl* c = Display->Controls(i);
      if (c->ClassNameIs("TLabel") && c->Tag >= 100) {
        DisplayLabels.push_back(static_cast<vcl::TLabel*>(c));
        DisplayLabelByTag.emplace(c->Tag, static_cast<vcl::TLabel*>(c));
      }
    }
  }

  template <typename T>
  static T* At(const std::map<int, T*>& byTag, int tag) {
    const auto it = byTag.find(tag);
    return it == byTag.end() ? nullptr : it->second;
  }

  vcl::TPanel* Wiring;
  vcl::TLabel* WiringTitle;
  vcl::TPanel* Display;
  vcl::TLabel* DisplayTitle;
  vcl::TImage* SwitchOn;
  vcl::TImage* SwitchOff;
  vcl::TLabel* Columns[6];
  vcl::TLabel* RowTitles[6];
  std::vector<vcl::TImage*> Pictures;       // Tag > 100
  std::vector<vcl::TLabel*> RowLabels;      // 100 < Tag < 200
  std::vector<vcl::TLabel*> DisplayLabels;  // Tag >= 100
  std::map<int, vcl::TImage*> PictureByTag;
  std::map<int, vcl::TLabel*> RowLabelByTag;
  std::map<int, vcl::TLabel*> DisplayLabelByTag;
};

PanelUi& Panel(vcl::TForm& form) {
  static blocks::FormSlot<PanelUi> slot;
  return slot.Get(form, [](vcl::TForm& f) { return std::make_unique<PanelUi>(f); });
}

struct WiringPictureUi {
  explicit WiringPictureUi(vcl::TForm& f)
      : Group(f.Bind<vcl::TPanel>("Group_StringNumSet")),
        Combo(f.Bind<vcl::TComboBox>("Combo_StringNumSet")),
        Picture(f.Bind<vcl::TImage>("Image_StringNumSet")) {
    for (int i = 0; i < Group->ControlCount(); ++i) {
      vcl::TControl* c = Group->Controls(i);
      if (c->ClassNameIs("TLabel") && c->Tag > 100) InputLabels.push_back(static_cast<vcl::TLabel*>(c));
    }
  }
  vcl::TPanel* Group;
  vcl::TComboBox* Combo;
  vcl::TImage* Picture;
  std::vector<vcl::TLabel*> InputLabels;  // "DC1" to "DC12", Tags 101 to 112
  // The picture was cleared for a string number above the total: the next one that fits is drawn
  // even when it is the one drawn before.
  bool Blank = false;
};

WiringPictureUi& WiringPicture(vcl::TForm& form) {
  static blocks::FormSlot<WiringPictureUi> slot;
  return slot.Get(form, [](vcl::TForm& f) { return std::make_unique<WiringPictureUi>(f); });
}

const vcl::TRect kSwitchArea = vcl::Rect(0, 0, 60, 20);

// Whether the picture shows the artwork already (a repaint of all 64 each pass would redraw them all).
bool Shows(const vcl::TBitmap& picture, const vcl::TBitmap& art) {
  for (int y = kSwitchArea.Top; y < kSwitchArea.Bottom; ++y)
    for (int x = kSwitchArea.Left; x < kSwitchArea.Right; ++x)
      if (picture.GetPixel(x, y) != art.GetPixel(x, y)) return false;
  return true;
}

void PaintSwitch(const PanelUi& ui, vcl::TImage* picture, bool on) {
  vcl::TCanvas* to = picture->Canvas();
  vcl::TCanvas* from = (on ? ui.SwitchOn : ui.SwitchOff)->Canvas();
  if (Shows(*to->Bitmap(), *from->Bitmap())) return;
  to->CopyRect(kSwitchArea, from, kSwitchArea);
}

void Place(vcl::TControl* c, int left, int top) {
  c->Left = left;
  c->Top = top;
  c->Visible = true;
}

// Returns how many pictures the input got (strings beyond the 64th have none).
int PlaceGroup(PanelUi& ui, int n, int i, int t) {
  const int first = t;
  int placed = 0;
  for (int j = 0; j < n; ++j)
    if (vcl::TImage* picture = PanelUi::At(ui.PictureByTag, t)) {
      Place(picture, 50 + 70 * j, 80 + 25 * i);
      ++t;
      placed = j + 1;
    }
  t = first;
  for (int j = 0; j < n; ++j)
    if (vcl::TLabel* label = PanelUi::At(ui.DisplayLabelByTag, t - 1)) {
      Place(label, 30 + 50 * j, 80 + 25 * i);
      label->Caption = "DC" + Int(i + 1) + "_" + Int(j + 1);
      ++t;
    }
  if (vcl::TLabel* row = PanelUi::At(ui.RowLabelByTag, kFirstRowLabelTag + i)) row->Visible = n > 0;
  // Undoes the wide layout's column and row titles.
  for (int k = 0; k < 6; ++k) {
    ui.Columns[k]->Caption = Int(k + 1);
    ui.RowTitles[k]->Caption = "DC" + Int(k + 1);
  }
  return placed;
}

void PlaceWide(PanelUi& ui, const MainState& s) {
  for (vcl::TImage* picture : ui.Pictures) {
    const int tag = picture->Tag;
    if (tag >= 101 && tag <= 109) {
      const int k = tag - 101;
      Place(picture, 50 + 70 * (k / 3), 80 + 25 * (k % 3));
    } else if (tag >= 113 && tag <= 121) {
      const int k = tag - 113;
      picture->Left = 260 + 70 * (k / 3);
      picture->Top = 80 + 25 * (k % 3);
      picture->Visible = k <= s.StringsPerMppt[0] - 10;
    }
  }
  static const char* const kColumns[6] = {"1~3", "4~6", "7~9", "10~12", "13~15", "16~18"};
  for (int k = 0; k < 6; ++k) {
    ui.Columns[k]->Caption = kColumns[k];
    ui.RowTitles[k]->Visible = false;
  }
  ui.Wiring->Width = kWideWiringWidth;
  ui.WiringTitle->Width = kWideWiringWidth;
}

// The wiring picture: one stub per DC input, joined down to the next input within a string of c.
void DrawWiring(vcl::TCanvas& canvas, int total, int c) {
  canvas.Brush.Color = vcl::clWhite;
  canvas.FillRect(vcl::Rect(0, 0, canvas.Bitmap()->Width(), canvas.Bitmap()->Height()));
  if (c <= 0) return;
  canvas.Pen.Color = vcl::clBlack;
  canvas.Pen.Width = 2;
  for (int k = 0; k < std::min(total, kWiringPictureInputs); ++k) {
    canvas.MoveTo(10, 20 * k + 10);
    canvas.LineTo(40, 20 * k + 10);
    if (k + 1 < total && (k + 1) % c != 0) {
      canvas.MoveTo(40, 20 * k + 10);
      canvas.LineTo(40, 20 * k + 30);
    }
  }
}

}  // namespace

void PaintSwitchPicture(vcl::TForm& form, vcl::TImage* picture, bool on) { PaintSwitch(Panel(form), picture, on); }

void PlaceStringGroup(WindowContext& ctx, int n, int i, int t) { PlaceGroup(Panel(ctx.Form), n, i, t); }

void PlaceStringGroupsWide(WindowContext& ctx) { PlaceWide(Panel(ctx.Form), ctx.State); }

int RefreshStringPanel(WindowContext& ctx) {
  PanelUi& ui = Panel(ctx.Form);
  const MainState& s = ctx.State;
  for (vcl::TImage* picture : ui.Pictures) {
    const int string = picture->Tag - kFirstPictureTag;
    PaintSwitch(ui, picture, string < kStrings && s.StringSwitchOn[string] == 1);
    picture->Visible = false;
  }
  for (vcl::TLabel* row : ui.RowLabels) row->Visible = false;
  for (vcl::TLabel* label : ui.DisplayLabels) {
    const int string = label->Tag - kFirstDisplayTag;
    label->Font->Color = string < kStrings && s.StringAlarm[string] == 1 ? vcl::clRed : vcl::clSilver;
    label->Visible = false;
  }
  if (s.TypeCode == kWideTypeCode) {
    PlaceWide(ui, s);
    return 0;
  }
  // Wide enough for the input with the most strings, wherever it stands among the inputs.
  int wiringWidth = kWiringWidth, displayWidth = kDisplayWidth;
  int first = 0;
  for (int i = 0; i < kInputs; ++i) {
    const int n = s.StringsPerMppt[i];
    const int placed = PlaceGroup(ui, n, i, kFirstPictureTag + first);
    wiringWidth = std::max(wiringWidth, WiringWidthFor(placed));
    displayWidth = std::max(displayWidth, DisplayWidthFor(placed));
    first += n;
  }
  ui.Wiring->Width = wiringWidth;
  ui.WiringTitle->Width = wiringWidth;
  ui.Display->Width = displayWidth;
  ui.DisplayTitle->Width = displayWidth;
  return 0;
}

int UpdateStringWiring(WindowContext& ctx) {
  WiringPictureUi& ui = WiringPicture(ctx.Form);
  MainState& s = ctx.State;
  if (ui.Combo->Tag != s.StringTotal) {
    ui.Combo->Tag = s.StringTotal;
    ui.Combo->Items->Clear();
    for (int d = 1; d <= s.StringTotal; ++d)
      if (s.StringTotal % d == 0) ui.Combo->Items->Add(Int(d));
    for (vcl::TLabel* label : ui.InputLabels) label->Visible = label->Tag <= s.StringTotal + 100;
  }
  if (s.StringsPerGroup != 0 &&
      (ui.Blank || s.StringsPerGroup != s.StringsPerGroupDrawn || s.StringTotal != s.StringTotalDrawn)) {
    // More strings than DC inputs (the two registers of the total disagree for a moment): a blank
    // picture until they agree, then the drawing.
    const int c = s.StringTotal / s.StringsPerGroup;
    if (c > 0 || !ui.Blank) DrawWiring(*ui.Picture->Canvas(), s.StringTotal, c);
    ui.Blank = c <= 0;
    if (c > 0) {
      s.StringsPerGroupDrawn = s.StringsPerGroup;
      s.StringTotalDrawn = s.StringTotal;
    }
  }
  return 0;
}

void BindStringPanel(vcl::TForm& form) {
  Panel(form);
  WiringPicture(form);
}
