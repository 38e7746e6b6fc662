// Texts written into registers: the key serial, the serial number and the model name, each taken
// from its edit when the command runs (an edit changed after Enter writes the new text), then the
// commit word that makes the inverter keep them.
#include <cstdint>
#include <string>
#include <vector>

#include "common/Convert.h"
#include "entry/CommandSequences.h"
#include "entry/Executor.h"
#include "entry/FixedCommands.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

namespace {

constexpr size_t kTextBytes = 14;
constexpr size_t kKeySerialChars = 13;

// The UTF-8 text's characters, one code point each; a byte that starts no valid sequence counts as
// one character of its own, so nothing is dropped or read past the end.
std::vector<std::pair<char32_t, size_t>> CodePoints(const std::string& s) {
  std::vector<std::pair<char32_t, size_t>> out;  // code point, length in bytes
  for (size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    char32_t cp = n == 1 ? c : n == 2 ? c & 0x1F : n == 3 ? c & 0x0F : c & 0x07;
    if (n == 0 || i + n > s.size()) n = 1, cp = 0xFFFD;
    for (size_t k = 1; k < n; ++k) {
      const auto t = static_cast<unsigned char>(s[i + k]);
      if ((t & 0xC0) != 0x80) {
        n = 1, cp = 0xFFFD;
        break;
      }
      cp = (cp << 6) | (t & 0x3F);
    }
    out.emplace_back(cp, n);
    i += n;
  }
  return out;
}

// The text's UTF-16 code units, as the window counts and holds its characters.
std::vector<uint16_t> Utf16Units(const std::string& s) {
  std::vector<uint16_t> units;
  for (const auto& [cp, len] : CodePoints(s)) {
    (void)len;
    if (cp < 0x10000) {
      units.push_back(static_cast<uint16_t>(cp));
    } else {
      units.push_back(static_cast<uint16_t>(0xD800 + ((cp - 0x10000) >> 10)));
      units.push_back(static_cast<uint16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
    }
  }
  return units;
}

// The first 14 bytes of the text in the installation's 8-bit code page. Only the first 14
// characters are converted: no character after them can reach the first 14 bytes.
std::string FirstLegacyBytes(const std::string& text) {
  size_t bytes = 0, chars = 0;
  for (const auto& [cp, len] : CodePoints(text)) {
    (void)cp;
    if (chars++ == kTextBytes) break;
    bytes += len;
  }
  uint8_t buffer[kTextBytes * 4 + 1] = {};  // room for a code page with two bytes a character
  if (TextToCharBuf(buffer, sizeof buffer, text.substr(0, bytes)) != 0) return std::string();
  std::string out(reinterpret_cast<const char*>(buffer));
  return out.substr(0, kTextBytes);
}

const vcl::TEdit* FindEdit(WindowContext& ctx, const char* name) {
  return dynamic_cast<const vcl::TEdit*>(ctx.Form.FindComponent(name));
}

bool Checked(WindowContext& ctx, const char* name) {
  const auto* radio = dynamic_cast<const vcl::TRadioButton*>(ctx.Form.FindComponent(name));
  return radio && radio->Checked;
}

// Seven words from `first` on, 500 ms, then the commit word; every write marked stop.
int WriteTextWords(WindowContext& ctx, int32_t first, const std::vector<uint16_t>& words) {
  std::vector<SeqStep> steps;
  for (size_t k = 0; k < words.size(); ++k)
    steps.push_back(SeqRegister(first + static_cast<int32_t>(k), words[k], OnFail::Stop));
  steps.push_back(SeqPause(500));
  steps.push_back(SeqCommitWord(kCommitRegister, OnFail::Stop));
  return RunSequence(ctx, steps);
}

}  // namespace

int StepWriteKeySN(WindowContext& ctx) {
  const vcl::TEdit* edit = FindEdit(ctx, "Edit_KeySN");
  const std::vector<uint16_t> c = edit ? Utf16Units(edit->Text.Get()) : std::vector<uint16_t>();
  // The text may have been shortened after Enter: a key serial is never written in part.
  if (c.size() < kKeySerialChars) {
    vcl::ShowMessage(kKeySerialTooShortText);
    return 0;
  }
  std::vector<SeqStep> steps;
  for (size_t k = 0; k < 7; ++k) {
    const uint32_t low = 2 * k + 1 < kKeySerialChars ? c[2 * k + 1] : 0;
    steps.push_back(SeqRegister(kSerialNumberRegister + static_cast<int32_t>(k),
                                static_cast<int32_t>((c[2 * k] * 256u + low) & 0xFFFF)));
  }
  steps.push_back(SeqKeySerialCommitWord(kCommitRegister));
  return RunSequence(ctx, steps);  // every write goes on
}

int StepWriteSerialNumber(WindowContext& ctx) {
  const vcl::TEdit* edit = FindEdit(ctx, "Edit_CS_WriteSN");
  if (!edit) return 0;
  // "3P" (the default) puts the first character of each pair in the low byte, "1P" in the high byte.
  const bool highFirst = Checked(ctx, "Radio_CS_SN1P") && !Checked(ctx, "Radio_CS_SN3P");
  return WriteTextWords(ctx, kSerialNumberRegister, PackTextWords(FirstLegacyBytes(edit->Text.Get()), highFirst));
}

int StepWriteModelName(WindowContext& ctx) {
  const vcl::TEdit* edit = FindEdit(ctx, "Edit_CS_WriteMN");
  if (!edit) return 0;
  return WriteTextWords(ctx, kModelNameRegister, PackTextWords(FirstLegacyBytes(edit->Text.Get()), true));
}
