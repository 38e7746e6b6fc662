// The auto-ID page: commissioning a new bus whose inverters share one unit ID. Step 1 collects their
// serial numbers, step 2 gives each serial the ID typed in its row, step 3 sets the country (after a
// clock sync) and step 4 the maximum apparent power of two models. The poll cycle is stopped with the
// port held open while the page is shown, so the handlers use the link themselves.
#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/FormMain.h"
#include "blocks/LogicCountryFetch.h"
#include "app/TopBar.h"
#include "common/Convert.h"
#include "link/AutoId.h"
#include "link/ClockSync.h"
#include "profiles/CountryLists.h"
#include "vcl/Clock.h"
#include "vcl/Dialogs.h"
#include "vcl/ExtCtrls.h"

namespace {

using vcl::Find;

// Holding registers (1-based) and coils the steps use.
constexpr int32_t kTypeCodeRegister = 25338;
constexpr int32_t kCountryRegister = 48161;
constexpr int32_t kRatingRegister = 24858;
constexpr int32_t kRatingCoilA = 24593;
constexpr int32_t kRatingCoilB = 24594;
constexpr int32_t kCoilOn = 0xFF00;
// A model whose settings this page leaves alone, and the two whose rating step 4 sets.
constexpr int32_t kTypeLeftAlone = 0x4000;
constexpr int32_t kTypeRated1 = 0x1202;
constexpr int32_t kTypeRated2 = 0x1206;
// Rating values of the three items of Combo_AutoID_MaxApparentPow.
constexpr int32_t kRatingValues[3] = {1241, 1242, 1243};

constexpr int32_t kAfterAssignMs = 1000;
constexpr int32_t kCountryReadBackMs = 250;
constexpr int kScanAttempts = 6;
// Hover highlight of the auto-ID picture: its blue channel raised.
constexpr vcl::TColor kAutoIdHover = 0x320000;
constexpr int kIdEditTagBase = 100;

// The page's controls, looked up once per handler.
struct AutoIdControls {
  vcl::TGroupBox* Rows = nullptr;
  vcl::TLabel* Status = nullptr;
  vcl::TComboBox* Baud = nullptr;
  vcl::TEdit* InvNum = nullptr;
  vcl::TButton* Scan = nullptr;
  vcl::TButton* SetId = nullptr;
  vcl::TComboBox* Country = nullptr;
  vcl::TButton* SetCountry = nullptr;
  vcl::TGroupBox* RatingBox = nullptr;
  vcl::TComboBox* Rating = nullptr;
  vcl::TButton* SetRating = nullptr;

  explicit AutoIdControls(vcl::TForm& f)
      : Rows(Find<vcl::TGroupBox>(f, "Group_AutoID_FillID")),
        Status(Find<vcl::TLabel>(f, "Label_AutoID_Status")),
        Baud(Find<vcl::TComboBox>(f, "Combo_AutoID_BR")),
        InvNum(Find<vcl::TEdit>(f, "Edit_AutoID_InvNum")),
        Scan(Find<vcl::TButton>(f, "Btn_AutoID_ScanInv")),
        SetId(Find<vcl::TButton>(f, "Btn_AutoID_SetID")),
        Country(Find<vcl::TComboBox>(f, "Combo_AutoID_SetCountry")),
        SetCountry(Find<vcl::TButton>(f, "Btn_AutoID_SetCountry")),
        RatingBox(Find<vcl::TGroupBox>(f, "Group_AutoID_MaxApparentPow")),
        Rating(Find<vcl::TComboBox>(f, "Combo_AutoID_MaxApparentPow")),
        SetRating(Find<vcl::TButton>(f, "Btn_AutoID_MaxApparentPow")) {}

  bool Complete() const {
    return Rows && Status && Baud && InvNum && Scan && SetId && Country && SetCountry && RatingBox && Rating &&
           SetRating;
  }

  void ShowStatus(const std::string& text, vcl::TColor colour) const {
    Status->Caption = text;
    Status->Font->Color = colour;
  }

  int ExpectedCount() const { return TextToInt(InvNum->Text.Get()); }

  // Calls fn(edit) for each TEdit and fn(label) for each TLabel among the row table's children, in
  // the table's order.
  template <typename EditFn, typename LabelFn>
  void ForEachRowControl(EditFn onEdit, LabelFn onLabel) const {
    for (int i = 0; i < Rows->ControlCount(); ++i) {
      vcl::TControl* c = Rows->Controls(i);
      if (c->ClassNameIs("TEdit")) onEdit(*static_cast<vcl::TEdit*>(c));
      else if (c->ClassNameIs("TLabel")) onLabel(*static_cast<vcl::TLabel*>(c));
    }
  }

  // Rows 1 to c shown (row k proposing ID k), the others hidden; the headings stay.
  void LayOutRows(int c) const {
    ForEachRowControl(
        [c](vcl::TEdit& e) {
          e.Text = std::string();
          const int tag = e.Tag;
          if (tag >= 1 && tag <= c) {
            e.Visible = true;
          } else if (tag >= kIdEditTagBase + 1 && tag <= c + kIdEditTagBase) {
            e.Visible = true;
            e.Text = std::to_string(tag - kIdEditTagBase);
          } else {
            e.Visible = false;
          }
        },
        [c](vcl::TLabel& l) {
          if (l.Tag >= 1 && l.Tag <= c) {
            l.Visible = true;
            l.Caption = std::string("...");
          } else if (l.Tag > 0) {
            l.Visible = false;
          }
        });
  }

  // Each result label (Tag above 0) with its slot's outcome; true when any shows the failure text.
  bool ShowSlotResults(const std::array<uint8_t, 32>& results, const std::string& success) const {
    bool anyError = false;
    ForEachRowControl([](vcl::TEdit&) {},
                      [&](vcl::TLabel& l) {
                        const int t = l.Tag;
                        if (t <= 0) return;
                        const bool ok = t <= kAutoIdSlots && results[static_cast<size_t>(t - 1)] == 1;
                        l.Caption = ok ? success : std::string("Error");
                        l.Font->Color = ok ? vcl::clBlue : vcl::clRed;
                        anyError = anyError || !ok;
                      });
    return anyError;
  }
};

// The characters a serial edit shows: the bytes from '0' to 'z' of the stored serial, in order.
std::string ShownSerial(const char* serial) {
  std::string text;
  for (int i = 0; i < kAutoIdSerialBytes; ++i) {
    const auto b = static_cast<unsigned char>(serial[i]);
    if (b >= 0x30 && b <= 0x7A) text.push_back(static_cast<char>(b));
  }
  return text;
}

// "rows 1 and 3 have the same ID 2" for each ID typed in more than one row, joined by "; ";
// empty when every ID differs.
std::string DuplicateIdText(const std::vector<std::pair<int, int32_t>>& rows) {
  std::map<int32_t, std::vector<int>> rowsOf;
  std::vector<int32_t> order;
  for (const auto& [row, id] : rows) {
    auto& list = rowsOf[id];
    if (list.size() == 1) order.push_back(id);
    list.push_back(row);
  }
  std::string text;
  for (int32_t id : order) {
    const std::vector<int>& list = rowsOf[id];
    std::string names;
    for (size_t i = 0; i < list.size(); ++i)
      names += (i == 0 ? "" : i + 1 == list.size() ? " and " : ", ") + std::to_string(list[i]);
    text += (text.empty() ? "" : "; ") + std::string("rows ") + names + " have the same ID " + std::to_string(id);
  }
  return text;
}

bool TargetInRange(int32_t target) { return target >= kAutoIdMinTarget && target <= kAutoIdMaxTarget; }

// One register read on the current inverter: the value only when a valid reply carried it.
bool ReadRegister(Modbus& link, int32_t reg, int32_t& value) {
  if (SendRequest(link, reg, 1, 3) != 0) return false;
  if (link.ReplyOk != 1 || link.ReplyFrame[1] != 3 || link.ReplyLength < 7) return false;
  value = link.ReplyFrame[3] * 256 + link.ReplyFrame[4];
  return true;
}

}  // namespace

void TForm_Main::RegisterAutoIdHandlers() {
  auto notify = [this](const char* name, void (TForm_Main::*fn)(vcl::TObject*)) { RegisterNotify(name, fn); };
  notify("Image_AutoIDClick", &TForm_Main::Image_AutoIDClick);
  notify("Image_AutoIDMouseEnter", &TForm_Main::Image_AutoIDMouseEnter);
  notify("Image_AutoIDMouseLeave", &TForm_Main::Image_AutoIDMouseLeave);
  notify("Btn_AutoID_ScanInvClick", &TForm_Main::Btn_AutoID_ScanInvClick);
  notify("Btn_AutoID_SetIDClick", &TForm_Main::Btn_AutoID_SetIDClick);
  notify("Btn_AutoID_SetCountryClick", &TForm_Main::Btn_AutoID_SetCountryClick);
  notify("Btn_AutoID_MaxApparentPowClick", &TForm_Main::Btn_AutoID_MaxApparentPowClick);
  RegisterHandler("Edit_AutoID_InvNumKeyDown",
                  vcl::TKeyEvent([this](vcl::TObject* s, vcl::WORD& k, vcl::TShiftState sh) {
                    Edit_AutoID_InvNumKeyDown(s, k, sh);
                  }));
}

void TForm_Main::Image_AutoIDClick(vcl::TObject*) { OpenServicePage(Tab_AutoID); }

namespace {

void PaintAutoIdPicture(vcl::TImage& image, const std::array<std::array<int32_t, 48>, 47>& pixels, vcl::TColor add) {
  vcl::TBitmap& bmp = *image.Picture->Bitmap;
  const int w = std::min(image.Width.Get(), 47);
  const int h = std::min(image.Height.Get(), 48);
  for (int c = 0; c < w; ++c)
    for (int r = 0; r < h; ++r)
      if (bmp.Contains(c, r))
        bmp.SetPixel(c, r, AddColour(static_cast<vcl::TColor>(pixels[static_cast<size_t>(c)][static_cast<size_t>(r)]), add));
  bmp.Modified();
}

}  // namespace

void TForm_Main::Image_AutoIDMouseEnter(vcl::TObject* Sender) {
  if (auto* image = dynamic_cast<vcl::TImage*>(Sender)) PaintAutoIdPicture(*image, AutoIdImagePixels, kAutoIdHover);
}

void TForm_Main::Image_AutoIDMouseLeave(vcl::TObject* Sender) {
  if (auto* image = dynamic_cast<vcl::TImage*>(Sender)) PaintAutoIdPicture(*image, AutoIdImagePixels, 0);
}

void TForm_Main::Edit_AutoID_InvNumKeyDown(vcl::TObject*, vcl::WORD& Key, vcl::TShiftState) {
  if (Key != 13) return;
  if (auto* scan = Find<vcl::TButton>(*this, "Btn_AutoID_ScanInv")) scan->Click();
}

void TForm_Main::Btn_AutoID_ScanInvClick(vcl::TObject*) {
  const ServiceWork work(*this);
  const AutoIdControls ui(*this);
  if (!ui.Complete()) return;
  ui.Scan->Enabled = false;
  ui.SetId->Enabled = false;
  ui.SetCountry->Enabled = false;

  if (ui.Baud->ItemIndex < 0) ui.Baud->ItemIndex = 1;  // 19200
  SetBaudShift(Link, ui.Baud->ItemIndex + 1);
  const int expected = ui.ExpectedCount();
  ui.LayOutRows(expected);
  ui.ShowStatus("Scanning", vcl::clBlue);
  vcl::Application->ProcessMessages();

  ClearSerialTable(Link);
  for (int attempt = 0; attempt < kScanAttempts; ++attempt) {
    if (BroadcastSerialQuery(Link) != 0 || CollectSerialReplies(Link) != 0) {
      vcl::ShowMessage("COM Error");
      ui.Scan->Enabled = true;
      return;
    }
    if (Link.AutoIdCount >= expected) break;
  }

  const int found = Link.AutoIdCount;
  ui.LayOutRows(found);
  ui.ForEachRowControl(
      [&](vcl::TEdit& e) {
        if (e.Tag >= 1 && e.Tag <= found) e.Text = ShownSerial(Link.AutoIdSerial[e.Tag - 1]);
      },
      [](vcl::TLabel&) {});
  if (found < expected) {
    ui.ShowStatus("Warning - Inverter Number", vcl::clRed);
  } else {
    ui.ShowStatus("Next Step - Set Inverter ID", vcl::clBlue);
    ui.SetId->Enabled = true;
  }
  ui.Scan->Enabled = true;
}

void TForm_Main::Btn_AutoID_SetIDClick(vcl::TObject*) {
  const ServiceWork work(*this);
  const AutoIdControls ui(*this);
  if (!ui.Complete()) return;
  ui.SetId->Enabled = false;
  const int expected = ui.ExpectedCount();
  ui.ShowStatus("Set ID", vcl::clBlue);

  // The IDs typed in rows 1 to n, in the table's order; all are checked before any is taken.
  std::vector<std::pair<int, int32_t>> rows;  // row number, ID
  bool valid = true;
  ui.ForEachRowControl(
      [&](vcl::TEdit& e) {
        const int tag = e.Tag;
        if (!valid || tag < kIdEditTagBase + 1 || tag > expected + kIdEditTagBase || tag > kIdEditTagBase + kAutoIdSlots)
          return;
        const int32_t id = TextToInt(e.Text.Get());
        if (!TargetInRange(id)) {
          valid = false;
          return;
        }
        rows.emplace_back(tag - kIdEditTagBase, id);
      },
      [](vcl::TLabel&) {});
  if (!valid) {
    ui.ShowStatus("Error - Inv ID", vcl::clRed);
    return;
  }
  // Two inverters given one ID would both take it and answer every request at once.
  if (const std::string clash = DuplicateIdText(rows); !clash.empty()) {
    ui.ShowStatus("Error - Inv ID", vcl::clRed);
    vcl::ShowMessage("Error - Inv ID: " + clash);
    return;
  }
  for (const auto& [row, id] : rows) Link.AutoIdTarget[row - 1] = id;

  if (AssignIdsBySerial(Link) != 0) {
    ui.ShowStatus("Error - RS485", vcl::clRed);
    ui.SetCountry->Enabled = false;
    return;
  }
  ui.ShowStatus("Completed - Set ID", vcl::clBlue);
  vcl::GetClock().SleepMs(kAfterAssignMs);

  const int fetched = FetchLogicCountryList(Context, 1);
  ShowCurrentId(Link);  // the fetch addressed one of the new IDs
  if (fetched != 0) {
    vcl::ShowMessage("Error - Load Logic Country Mask");
    ui.SetCountry->Enabled = false;
    return;
  }
  ui.SetCountry->Enabled = true;
  ui.ForEachRowControl([](vcl::TEdit&) {},
                       [&](vcl::TLabel& l) {
                         const int t = l.Tag;
                         if (t < 1 || t > expected || t > kAutoIdSlots) return;
                         const bool done = Link.AutoIdDone[t - 1] == 1;
                         l.Caption = std::string(done ? "OK" : "Error");
                         l.Font->Color = done ? vcl::clBlue : vcl::clRed;
                       });
}

void TForm_Main::Btn_AutoID_SetCountryClick(vcl::TObject*) {
  const ServiceWork work(*this);
  const AutoIdControls ui(*this);
  if (!ui.Complete()) return;
  ui.SetCountry->Enabled = false;
  AutoIdResults.fill(1);

  const int item = ui.Country->ItemIndex;
  const int32_t code = LogicCountryCodeOfItem(*this, item);
  if (LogicIdList[0] == "NONE") {
    vcl::ShowMessage("Error - No Country table!");
  } else if (code < 0) {
    // No country chosen (or the list's "NONE" entry): there is nothing to write.
    vcl::ShowMessage("Please Select 'Country'");
  } else {
    for (int32_t i = 0; i < kAutoIdSlots; ++i) {
      const int32_t target = Link.AutoIdTarget[i];
      if (!TargetInRange(target)) continue;
      Link.CurrentSlaveId = static_cast<uint8_t>(target);
      if (SyncInverterClock(Link) != 0) vcl::ShowMessage("Sync Clock Fail");
      int32_t type = 0;
      // Without the model we cannot tell whether the country may be written: the slot fails.
      if (!ReadRegister(Link, kTypeCodeRegister, type)) {
        AutoIdResults[static_cast<size_t>(i)] = 0;
        continue;
      }
      if (type == kTypeRated1 || type == kTypeRated2) ui.RatingBox->Visible = true;
      if (type == kTypeLeftAlone) continue;
      const bool written = SendRequest(Link, kCountryRegister, code, 6) == 0;
      vcl::GetClock().SleepMs(kCountryReadBackMs);
      int32_t readBack = -1;
      const bool read = ReadRegister(Link, kCountryRegister, readBack);
      AutoIdResults[static_cast<size_t>(i)] = written && read && readBack == code ? 1 : 0;
    }
    const std::string name = LogicCountryNames[static_cast<size_t>(item)];
    const bool anyError = ui.ShowSlotResults(AutoIdResults, name);
    if (anyError) ui.ShowStatus("Fail - Set Country", vcl::clRed);
    else ui.ShowStatus("Completed - Set Country", vcl::clBlue);
  }
  ui.SetCountry->Enabled = true;
  Link.CurrentSlaveId = 1;
  ShowCurrentId(Link);
}

void TForm_Main::Btn_AutoID_MaxApparentPowClick(vcl::TObject*) {
  const ServiceWork work(*this);
  const AutoIdControls ui(*this);
  if (!ui.Complete()) return;
  const int item = ui.Rating->ItemIndex;
  if (item < 0 || item > 2) {
    vcl::ShowMessage("Please Select 'Apparent Power' Mode");
    return;
  }
  const int32_t rating = kRatingValues[item];
  ui.SetRating->Enabled = false;
  AutoIdResults.fill(1);

  for (int32_t i = 0; i < kAutoIdSlots; ++i) {
    const int32_t target = Link.AutoIdTarget[i];
    if (!TargetInRange(target)) continue;
    Link.CurrentSlaveId = static_cast<uint8_t>(target);
    int32_t type = 0;
    if (!ReadRegister(Link, kTypeCodeRegister, type)) {
      AutoIdResults[static_cast<size_t>(i)] = 0;
      continue;
    }
    if (type == kTypeLeftAlone) continue;
    // The rating is changed between the two coils switched off and on again; the coils are switched
    // back on even when a write before failed.
    struct Write {
      int32_t Register, Value, Function, PauseMs;
    };
    const Write writes[] = {
        {kRatingCoilA, 0, 5, 200},       {kRatingCoilB, 0, 5, 500},      {kRatingRegister, rating, 6, 500},
        {kRatingCoilA, kCoilOn, 5, 200}, {kRatingCoilB, kCoilOn, 5, 250},
    };
    bool allSent = true;
    for (const Write& w : writes) {
      allSent = SendRequest(Link, w.Register, w.Value, w.Function) == 0 && allSent;
      vcl::GetClock().SleepMs(w.PauseMs);
    }
    int32_t readBack = -1;
    const bool read = ReadRegister(Link, kRatingRegister, readBack);
    AutoIdResults[static_cast<size_t>(i)] = allSent && read && readBack == rating ? 1 : 0;
  }
  const bool anyError = ui.ShowSlotResults(AutoIdResults, ui.Rating->Text.Get());
  if (anyError) ui.ShowStatus("Fail - Max. Apparent Power", vcl::clRed);
  else ui.ShowStatus("Completed - Max. Apparent Power", vcl::clBlue);
  ui.SetRating->Enabled = true;
  Link.CurrentSlaveId = 1;
  ShowCurrentId(Link);
}
