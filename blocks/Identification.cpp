/*
 * Reads who the inverter is into the Version group, and reads the serial and model name again
 * beside the write-SN edits. The Version block is a list of request rows, each holding a function
 * code, a register, a count and callbacks. The callbacks share a VersionUi of bound components and
 * a VersionScratch that carries the serial and the type code from row to row within one call. The
 * decoders also write MainState: the protocol pass, string total, phase count, scale factors and
 * SignedValues. The block's last step prints the scale factors and the type code to status panels
 * 6 and 7.
 */
#include "blocks/Identification.h"

#include <cstdio>

#include "blocks/BlockContract.h"
#include "common/ScaleWord.h"
#include "platform/CodePage.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/Graphics.h"
#include "vcl/StdCtrls.h"

using blocks::BlockCall;
using blocks::Decoded;

namespace {

constexpr int32_t kProtocolRegister = 802;
constexpr int32_t kIdentificationWindow = 40963;
constexpr int32_t kIdentificationWords = 33;
constexpr int32_t kSerialWindow = 40975;  // words 12 to 18 of the identification window
constexpr int32_t kModelNameRegister = 44032;
constexpr int32_t kTypeCodeRegister = 25338;
constexpr int32_t kSwappedSerialRegister = 24832;
constexpr int32_t kRadioRevisionRegister = 60673;
constexpr int32_t kSwappedSerialType = 0x1107;
constexpr int kModelNameLength = 13;

// Decimal text of v via %i; 16 bytes hold any int, sign included.
std::string Int(int v) {
  char t[16];
  std::snprintf(t, sizeof t, "%i", v);
  return t;
}

// Keeps at most 13 characters of the 16 bytes that an 8-word model name read returns, stopping
// earlier at a NUL.
std::string ModelName(const BlockCall& call) { return ByteText(call, nullptr, kModelNameLength); }

template <typename T>
T* Find(vcl::TForm& f, const char* name) {
  return f.Bind<T>(name);
}

struct VersionUi {
  // Every component the Version decoders write, looked up by name. Label1022 to Label1024 are the
  // separators shown only with date codes. Label482, Label486 and Label783 are the captions of the
  // ARC, SCM and radio revisions.
  explicit VersionUi(vcl::TForm& f)
      : Display_Rev(Find<vcl::TLabel>(f, "Label_Display_Rev")),
        DSP_Rev(Find<vcl::TLabel>(f, "Label_DSP_Rev")),
        Redundant_Rev(Find<vcl::TLabel>(f, "Label_Redundant_Rev")),
        ARC_Rev(Find<vcl::TLabel>(f, "Label_ARC_Rev")),
        SCM_Rev(Find<vcl::TLabel>(f, "Label_SCM_Rev")),
        Sub1G_Rev(Find<vcl::TLabel>(f, "Label_Sub1G_Rev")),
        ZantorSN(Find<vcl::TLabel>(f, "Label_ZantorSN")),
        ModelName(Find<vcl::TLabel>(f, "Label_ModelName")),
        COMM_Date(Find<vcl::TLabel>(f, "Label_COMM_Date")),
        DSP_Date(Find<vcl::TLabel>(f, "Label_DSP_Date")),
        RED_Date(Find<vcl::TLabel>(f, "Label_RED_Date")),
        Separators{Find<vcl::TLabel>(f, "Label1022"), Find<vcl::TLabel>(f, "Label1023"),
                   Find<vcl::TLabel>(f, "Label1024")},
        ArcCaption(Find<vcl::TLabel>(f, "Label482")),
        ScmCaption(Find<vcl::TLabel>(f, "Label486")),
        Sub1GCaption(Find<vcl::TLabel>(f, "Label783")),
        InvProtocol(Find<vcl::TLabel>(f, "Label_InvProtocol")),
        ThisSunSpec(Find<vcl::TLabel>(f, "Label_ThisSunSpec")),
        ZantorSun(Find<vcl::TImage>(f, "Image_ZantorSun")),
        SunZantor(Find<vcl::TImage>(f, "Image_SunZantor")),
        ZantorSN1(Find<vcl::TLabel>(f, "Label_ZantorSN1")),
        ModelName2(Find<vcl::TLabel>(f, "Label_ModelName2")) {}

  vcl::TLabel *Display_Rev, *DSP_Rev, *Redundant_Rev, *ARC_Rev, *SCM_Rev, *Sub1G_Rev, *ZantorSN, *ModelName;
  vcl::TLabel *COMM_Date, *DSP_Date, *RED_Date;
  vcl::TLabel* Separators[3];
  vcl::TLabel *ArcCaption, *ScmCaption, *Sub1GCaption;
  vcl::TLabel *InvProtocol, *ThisSunSpec;
  vcl::TImage *ZantorSun, *SunZantor;
  vcl::TLabel *ZantorSN1, *ModelName2;
};

// What one ReadVersion call carries from request to request.
struct VersionScratch {
  std::string Serial;  // empty at the start of every pass
  // The type code word of this call, 0 until the type code row decodes it; it gates the
  // swapped-serial row and is printed in panel 7.
  int32_t Type = 0;
};

using VersionRow = blocks::RequestRow<VersionUi, VersionScratch>;

Decoded DecodeProtocol(BlockCall& call, VersionUi& ui, VersionScratch&) {
  switch (call.Word(0)) {
    case 0:
      ui.InvProtocol->Caption = "Zantor";
      ui.ThisSunSpec->Caption = "";
      ui.ZantorSun->Visible = true;
      ui.SunZantor->Visible = false;
      break;
    case 5:
      ui.InvProtocol->Caption = "SunSpec";
      ui.ThisSunSpec->Caption = "SunSpec";
      ui.ZantorSun->Visible = false;
      ui.SunZantor->Visible = true;
      break;
    default:
      ui.InvProtocol->Caption = "???";
      ui.ZantorSun->Visible = false;
      ui.SunZantor->Visible = true;
      break;
  }
  ui.InvProtocol->Font->Color = vcl::clGreen;
  // Later blocks of this pass must not label the inverter against what it just said.
  call.State.ProtocolReadPass = call.State.PassNumber;
  return Decoded::Next;
}

// A processor that may be missing: high byte 255 says there is none.
void ShowOptionalRevision(uint16_t word, vcl::TLabel* value, vcl::TLabel* caption) {
  // For example, 0xFF00 shows a dot and hides the caption, while 0x0112 shows V1.18 and shows the
  // caption.
  if (word >> 8 == 255) {
    value->Caption = ".";
    caption->Visible = false;
  } else {
    value->Caption = RevisionText(word);
    caption->Visible = true;
  }
}

Decoded DecodeIdentification(BlockCall& call, VersionUi& ui, VersionScratch& scratch) {
  // Words 0 to 5 are three revision and date-code pairs, in the order display, DSP, redundant; the
  // dates are written even when they are then hidden.
  ui.Display_Rev->Caption = RevisionText(call.Word(0));
  ui.COMM_Date->Caption = DateCodeText(call.Word(1));
  ui.DSP_Rev->Caption = RevisionText(call.Word(2));
  ui.DSP_Date->Caption = DateCodeText(call.Word(3));
  ui.Redundant_Rev->Caption = RevisionText(call.Word(4));
  ui.RED_Date->Caption = DateCodeText(call.Word(5));

  const bool dates = call.State.VersionShowDateCode != 0;
  for (vcl::TLabel* l : {ui.COMM_Date, ui.DSP_Date, ui.RED_Date}) l->Visible = dates;
  for (vcl::TLabel* l : ui.Separators) l->Visible = dates;

  // Word 6 is the ARC revision and word 8 the SCM revision; word 7 is not shown.
  ShowOptionalRevision(call.Word(6), ui.ARC_Rev, ui.ArcCaption);
  ShowOptionalRevision(call.Word(8), ui.SCM_Rev, ui.ScmCaption);

  uint8_t serial[14];
  // Bytes 24 to 37 are words 12 to 18, the same words that kSerialWindow names for the write-SN
  // read.
  for (int i = 0; i < 14; ++i) serial[i] = call.Byte(24 + i);
  scratch.Serial = FilteredSerial(serial, 14);

  MainState& s = call.State;
  s.StringTotal = call.Word(23);
  s.PhaseCount = call.Word(24);
  if (s.ScaleFactorWork != 0) {
    s.ScaleIdc = s.ProfileScaleIdc;
    s.ScalePower = s.ProfileScalePower;
    s.ScaleEnergy = s.ProfileScaleEnergy;
    s.ScaleEnergyLog = s.ProfileScaleEnergyLog;
    s.ScaleIac = s.ProfileScaleIac;
    s.ScaleVoltage = s.ProfileScaleVoltage;
  } else {
    // Word 32, the last of the 33-word window, packs the scale factors and is decoded with the
    // phase count stored just above; the energy-log factor copies the energy factor. When
    // ScaleFactorWork is nonzero, the word is ignored and the six profile factors are used
    // instead.
    DecodeScaleWord(call.Word(32), s.PhaseCount, s.ScaleIdc, s.ScalePower, s.ScaleEnergy, s.ScaleIac, s.ScaleVoltage);
    s.ScaleEnergyLog = s.ScaleEnergy;
  }
  return Decoded::Next;
}

Decoded DecodeModelName(BlockCall& call, VersionUi& ui, VersionScratch&) {
  const std::string name = ModelName(call);
  ui.ModelName->Caption = name;
  ui.ModelName2->Caption = name;
  return Decoded::Next;
}

// Resets SignedValues to 0; DecodeTypeCode is the only place in this file that sets it to 1.
void ClearSignedValues(BlockCall& call, VersionUi&, VersionScratch&) { call.State.SignedValues = 0; }

Decoded DecodeTypeCode(BlockCall& call, VersionUi&, VersionScratch& scratch) {
  scratch.Type = call.Word(0);
  // Only the high byte decides: type 0x2105 has high byte 0x21 and sets SignedValues, while 0x1107
  // does not.
  const uint8_t hi = call.Hi(0);
  if (hi == 0x20 || hi == 0x21 || hi == 0x30 || hi == 0x31) call.State.SignedValues = 1;
  return Decoded::Next;
}

// This model keeps its serial elsewhere: the first byte alone, then byte pairs swapped.
bool SwappedSerialModel(BlockCall&, VersionUi&, VersionScratch& scratch) { return scratch.Type == kSwappedSerialType; }

Decoded DecodeSwappedSerial(BlockCall& call, VersionUi&, VersionScratch& scratch) {
  // Reads 13 of the 14 reply bytes and never reads byte 1, so bytes S x A B C D come out as S B A
  // D C. This row runs only for type 0x1107, and it replaces the serial taken from the
  // identification window.
  static const int order[] = {0, 3, 2, 5, 4, 7, 6, 9, 8, 11, 10, 13, 12};
  // Shown as the window would: up to a NUL, 8-bit text in the legacy code page.
  scratch.Serial = ByteText(call, order, 13);
  return Decoded::Next;
}

// Whatever the serial replies were, both serial labels show this pass's text (empty when none).
void ShowSerial(BlockCall&, VersionUi& ui, VersionScratch& scratch) {
  // Only ZantorSN is recoloured blue; ZantorSN1 keeps its colour.
  ui.ZantorSN->Caption = scratch.Serial;
  ui.ZantorSN->Font->Color = vcl::clBlue;
  ui.ZantorSN1->Caption = scratch.Serial;
}

Decoded DecodeRadioRevision(BlockCall& call, VersionUi& ui, VersionScratch&) {
  ui.Sub1G_Rev->Caption = RevisionText(call.Word(0));
  ui.Sub1GCaption->Visible = true;
  return Decoded::Next;
}

// Shows the radio module as absent, the same way ShowOptionalRevision shows a missing ARC or SCM
// processor: caption hidden, value a dot.
void NoRadioModule(BlockCall&, VersionUi& ui, VersionScratch&) {
  ui.Sub1GCaption->Visible = false;
  ui.Sub1G_Rev->Caption = ".";
}

void ShowFactorsAndType(BlockCall& call, VersionUi&, VersionScratch& scratch) {
  const MainState& s = call.State;
  // For example, Idc:1 ; P:0 ; E:0 ; Iac:1 ; V:1 ; EL:0 for those six factors.
  call.SetPanel(6, "Idc:" + Int(s.ScaleIdc) + " ; P:" + Int(s.ScalePower) + " ; E:" + Int(s.ScaleEnergy) +
                       " ; Iac:" + Int(s.ScaleIac) + " ; V:" + Int(s.ScaleVoltage) + " ; EL:" + Int(s.ScaleEnergyLog));
  char type[16];
  // Only the low 16 bits print, always as four uppercase hex digits: type 0x1107 shows Type:0x1107
  // and a type of 0 shows Type:0x0000.
  std::snprintf(type, sizeof type, "%04X", static_cast<unsigned>(scratch.Type & 0xFFFF));
  call.SetPanel(7, std::string("Type:0x") + type);
}

const blocks::RegisterBlock<VersionUi, VersionScratch>& VersionBlock() {
  // Built once on first use and never destroyed. The rows run in this order: protocol, the
  // identification window by function 4, model name, type code, the swapped serial only for type
  // 0x1107, then the radio revision.
  static const auto* block = new blocks::RegisterBlock<VersionUi, VersionScratch>(
      "Version...", {"Group_Version"},
      {
          VersionRow{3, kProtocolRegister, 1, DecodeProtocol},
          VersionRow{4, kIdentificationWindow, kIdentificationWords, DecodeIdentification},
          VersionRow{3, kModelNameRegister, 8, DecodeModelName},
          VersionRow{3, kTypeCodeRegister, 1, DecodeTypeCode, nullptr, false, ClearSignedValues},
          VersionRow{.Register = kSwappedSerialRegister,
                     .CountOrValue = 7,
                     .OnValid = DecodeSwappedSerial,
                     .When = SwappedSerialModel},
          VersionRow{3, kRadioRevisionRegister, 1, DecodeRadioRevision, NoRadioModule, false, ShowSerial},
      },
      ShowFactorsAndType);
  return *block;
}

// ---- ReadCS_WriteSN ----

struct WriteSnUi {
  explicit WriteSnUi(vcl::TForm& f)
      : ReadSN(Find<vcl::TLabel>(f, "Label_CS_ReadSN")), ReadMN(Find<vcl::TLabel>(f, "Label_CS_ReadMN")) {}
  vcl::TLabel *ReadSN, *ReadMN;
};
using WriteSnRow = blocks::RequestRow<WriteSnUi>;

// This serial is bytes 0 to 13 of its own seven-word read, filtered like the Version block's
// serial.
Decoded DecodeWriteSnSerial(BlockCall& call, WriteSnUi& ui, blocks::NoScratch&) {
  uint8_t serial[14];
  for (int i = 0; i < 14; ++i) serial[i] = call.Byte(i);
  blocks::ShowValue(ui.ReadSN, FilteredSerial(serial, 14));
  return Decoded::Next;
}

Decoded DecodeWriteSnModel(BlockCall& call, WriteSnUi& ui, blocks::NoScratch&) {
  blocks::ShowValue(ui.ReadMN, ModelName(call));
  return Decoded::Next;
}

const blocks::RegisterBlock<WriteSnUi>& WriteSnBlock() {
  // Two rows: the serial window by function 4 and the model name by function 3.
  static const auto* block = new blocks::RegisterBlock<WriteSnUi>(
      "Write SN...", {"Group_CS_WriteSN"},
      {
          WriteSnRow{4, kSerialWindow, 7, DecodeWriteSnSerial},
          WriteSnRow{3, kModelNameRegister, 8, DecodeWriteSnModel},
      });
  return *block;
}

}  // namespace

std::string ByteText(const BlockCall& call, const int* order, int count) {
  std::string s;
  bool high = false;
  for (int i = 0; i < count; ++i) {
    const uint8_t b = call.Byte(order ? order[i] : i);
    if (b == 0) break;
    high |= b >= 0x80;
    s.push_back(static_cast<char>(b));
  }
  // Plain ASCII text skips the code-page conversion and is returned as built.
  return high ? platform::LegacyToUtf8(s) : s;
}

std::string RevisionText(uint16_t word) {
  const int hi = word >> 8, lo = word & 0xFF;
  // The minor part is lo as two digits, so 5 gives 05 and 12 gives 12. Above 99 it runs to three
  // digits: 0x017B gives V1.123.
  return "V" + Int(hi) + "." + Int(lo / 10) + Int(lo % 10);
}

std::string DateCodeText(uint16_t word) {
  const int hi = word >> 8, lo = word & 0xFF;
  // Same split as RevisionText, with Y and W: 0x0F07 gives Y15W07.
  return "Y" + Int(hi) + "W" + Int(lo / 10) + Int(lo % 10);
}

std::string FilteredSerial(const uint8_t* bytes, int count) {
  std::string s;
  for (int i = 0; i < count; ++i)
    if (bytes[i] >= 48 && bytes[i] <= 90) s.push_back(static_cast<char>(bytes[i]));
  return s;
}

int ReadVersion(WindowContext& ctx, uint8_t stop) { return VersionBlock().Run(ctx, stop); }

int ReadCS_WriteSN(WindowContext& ctx, uint8_t stop) { return WriteSnBlock().Run(ctx, stop); }

// Version is bound first; a missing component throws before the Write SN block is bound.
void BindIdentificationBlocks(vcl::TForm& form) {
  VersionBlock().Bind(form);
  WriteSnBlock().Bind(form);
}
