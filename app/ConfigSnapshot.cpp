#include "app/ConfigSnapshot.h"

#include <filesystem>
#include <fstream>

#include "app/FormWait.h"
#include "common/Convert.h"
#include "entry/Executor.h"
#include "link/Modbus.h"
#include "link/WindowContext.h"
#include "platform/CodePage.h"
#include "platform/Paths.h"
#include "vcl/Clock.h"
#include "vcl/Dialogs.h"
#include "vcl/Forms.h"
#include "vcl/Graphics.h"
#include "vcl/StdCtrls.h"

std::string ConfigFilesFolder;

namespace {

constexpr const char* kModelFile = "profile/ConfigModel.csv";
constexpr int kReadBackDelayMs = 100;

bool IsBlank(unsigned char c) { return c >= 1 && c <= 32; }

std::string ProgramFolder() { return ProgramFilesFolder(); }

// File text is 8-bit in the installation's code page; messages are UTF-8.
std::string Shown(const std::string& legacy) { return platform::LegacyToUtf8(legacy); }
std::string Quoted(const std::string& legacy) { return "\u201C" + Shown(legacy) + "\u201D"; }

bool ReadLines(const std::string& path, std::vector<std::string>& lines) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) return false;  // opens, but holds no lines
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return !in.bad();
}

// A holding-register read whose reply can be used: valid, function 3, at least one word.
bool ReadHolding(Modbus& link, int32_t reg, bool& valid, uint16_t& word) {
  if (SendRequest(link, reg, 1, 3) != 0) return false;
  valid = link.ReplyOk == 1 && link.ReplyLength >= 7 && link.ReplyFrame[1] == 3 && link.ReplyFrame[2] >= 2;
  word = static_cast<uint16_t>(link.ReplyFrame[3] << 8 | link.ReplyFrame[4]);
  return true;
}

bool Matches(const UploadLine& s, uint16_t word) {
  return s.Masked ? TestBitSpec(s.Word, word) == 1 : word == s.Word;
}

}  // namespace

std::string ProgramFilesFolder() {
  std::string folder = ConfigFilesFolder.empty() ? platform::ExecutableFolder() : ConfigFilesFolder;
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

std::vector<std::string> SplitConfigLine(std::string_view line) {
  std::vector<std::string> fields;
  const size_t n = line.size();
  size_t i = 0;
  auto skipBlanks = [&] {
    while (i < n && IsBlank(static_cast<unsigned char>(line[i]))) ++i;
  };
  auto takeUnquoted = [&](std::string& f) {
    while (i < n && line[i] != ',' && !IsBlank(static_cast<unsigned char>(line[i]))) f += line[i++];
  };
  skipBlanks();
  if (i == n) return fields;
  for (;;) {
    std::string f;
    if (line[i] == '"') {
      ++i;
      while (i < n) {
        if (line[i] == '"') {
          if (i + 1 < n && line[i + 1] == '"') {
            f += '"';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        f += line[i++];
      }
      takeUnquoted(f);  // text right after the closing quote belongs to the same field
    } else {
      takeUnquoted(f);
    }
    fields.push_back(std::move(f));
    skipBlanks();
    if (i == n) break;
    if (line[i] == ',') {
      ++i;
      skipBlanks();
      if (i == n) {
        fields.emplace_back();
        break;
      }
    }
  }
  return fields;
}

std::string QuoteConfigField(const std::string& field) {
  bool quote = false;
  for (unsigned char c : field)
    if (c == ',' || c == '"' || IsBlank(c)) quote = true;
  if (!quote) return field;
  std::string out = "\"";
  for (char c : field) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

bool ReadConfigModel(const std::string& path, std::vector<ConfigArch>& rows) {
  rows.clear();
  std::vector<std::string> lines;
  if (!ReadLines(path, lines)) return false;
  for (const std::string& line : lines) {
    std::vector<std::string> f = SplitConfigLine(line);
    if (f.empty()) continue;
    f.resize(std::max<size_t>(f.size(), 3));
    rows.push_back({f[0], f[1], f[2]});
  }
  return true;
}

UploadLine CheckUploadLine(const std::vector<std::string>& fields) {
  UploadLine r;
  if (fields.size() < 3) return r;
  r.Name = fields[0];
  const std::optional<int32_t> reg = ReadIntText(fields[1]);
  if (!reg || *reg < 1 || *reg > 65536) return r;
  r.Register = *reg;
  const std::string& v = fields[2];
  auto refuse = [&](std::string why) {
    r.What = UploadLine::Kind::Refused;
    r.Reason = std::move(why);
    return r;
  };
  if (v.empty()) return refuse("the value is empty");
  if (v[0] == 'b' || v[0] == 'B') {
    const std::string digits = v.substr(1);
    const bool decimal = !digits.empty() && digits.find_first_not_of("0123456789") == std::string::npos;
    const std::optional<int32_t> word = decimal ? ReadIntText(digits) : std::nullopt;
    if (!word) return refuse("a masked-bit word needs a decimal number after the b");
    if (*word > 65535) return refuse("the masked-bit word is above 65535");
    if ((*word & 0x7FFF) == 0) return refuse("the masked-bit word names no bit from 0 to 14");
    r.What = UploadLine::Kind::Setting;
    r.Masked = true;
    r.Word = static_cast<uint16_t>(*word);
    return r;
  }
  const std::optional<int32_t> value = ReadIntText(v);
  if (!value) {
    if (v == "Error") return refuse("the snapshot could not read this register");
    return refuse("the value is not a number");
  }
  if (*value < -32768 || *value > 65535) return refuse("the value is outside -32768 to 65535");
  r.What = UploadLine::Kind::Setting;
  r.Word = static_cast<uint16_t>(*value & 0xFFFF);
  return r;
}

int MakeConfigLogPath(std::string& path, int32_t inverterId) {
  const std::string folder = ProgramFolder() + "ConfigLog";
  EnsureDirectory(folder);
  path = folder + "/Config_ID" + std::to_string(inverterId) + ".csv";
  return 0;
}

int SaveConfigSnapshot(const std::string& path, Modbus& link) {
  std::vector<ConfigArch> rows;
  if (!ReadConfigModel(platform::FindPathIgnoringCase(ProgramFolder() + kModelFile), rows)) {
    vcl::ShowMessage("Error-No Config Model");
    return 1;
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return 1;
  for (const ConfigArch& row : rows) {
    out << QuoteConfigField(row.Name) << ',' << QuoteConfigField(row.Address) << ',';
    const int32_t reg = TextToInt(row.Address);
    if (reg < 1 || reg > 65535) {
      out << QuoteConfigField(row.Text) << "\r\n";
      continue;
    }
    bool valid = false;
    uint16_t word = 0;
    if (!ReadHolding(link, reg, valid, word)) {
      out.flush();
      return 1;  // the lines written so far stay
    }
    if (valid) {
      out << word << "\r\n";
    } else {
      out << "Error\r\n";
      out.flush();
      vcl::ShowMessage("Error-Read Address(" + Shown(row.Address) + ")");
    }
  }
  out.flush();
  return out.good() ? 0 : 1;
}

int UploadSettingsFile(Modbus& link, const FoundIdList& ids, const std::string& path) {
  std::vector<std::string> lines;
  if (!ReadLines(path, lines)) {
    vcl::ShowMessage("Settings file \u201C" + path + "\u201D could not be read; nothing was written.");
    return 1;
  }

  // The whole file is judged before the first write, so a bad line cannot leave it half applied.
  struct Numbered {
    size_t Line;
    UploadLine Setting;
  };
  std::vector<Numbered> settings;
  std::string refused;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::vector<std::string> fields = SplitConfigLine(lines[i]);
    UploadLine s = CheckUploadLine(fields);
    if (s.What == UploadLine::Kind::Setting) settings.push_back({i + 1, std::move(s)});
    else if (s.What == UploadLine::Kind::Refused)
      refused += "\nLine " + std::to_string(i + 1) + " " + Quoted(s.Name) + ", value " + Quoted(fields[2]) + ": " +
                 s.Reason;
  }
  if (!refused.empty()) {
    vcl::ShowMessage("Nothing was written from \u201C" + path + "\u201D:" + refused);
    return 1;
  }

  const int32_t count = std::min<int32_t>(std::max<int32_t>(ids.Count, 0), 255);
  struct Written {
    size_t Line;
    std::string Name;
    std::vector<int32_t> To;
  };
  std::vector<Written> written;
  auto report = [&](const Numbered& at, int32_t id, const std::string& why) {
    std::string text = "Upload from \u201C" + path + "\u201D stopped at line " + std::to_string(at.Line) + " " +
                       Quoted(at.Setting.Name) + ", inverter ID" + std::to_string(id) + ": " + why + ".";
    if (written.empty()) {
      text += "\nNothing was written.";
    } else {
      text += "\nWritten before the stop:";
      for (const Written& w : written) {
        text += "\n" + Quoted(w.Name) + " to ID";
        for (size_t k = 0; k < w.To.size(); ++k) text += (k ? ", ID" : "") + std::to_string(w.To[k]);
      }
    }
    vcl::ShowMessage(text);
    return 1;
  };
  const std::string noAnswer = "the inverter did not answer";
  for (const Numbered& n : settings) {
    const UploadLine& s = n.Setting;
    for (int32_t i = 0; i < count; ++i) {
      const int32_t id = ids.Ids[i] & 0xFF;
      link.CurrentSlaveId = static_cast<uint8_t>(id);
      SetBaudShift(link, ids.BaudShifts[i]);
      bool valid = false;
      uint16_t word = 0;
      if (!ReadHolding(link, s.Register, valid, word)) return report(n, id, noAnswer);
      if (!valid) return report(n, id, "the register could not be read to compare");
      if (Matches(s, word)) continue;
      // From here the new value may have reached the inverter, so a stop says so.
      const std::string afterWrite = noAnswer + " after the new value was sent";
      if (SendRequest(link, s.Register, s.Word, 6) != 0) return report(n, id, afterWrite);
      vcl::GetClock().SleepMs(kReadBackDelayMs);
      if (!ReadHolding(link, s.Register, valid, word)) return report(n, id, afterWrite);
      if (!valid) return report(n, id, "the register could not be read back");
      if (!Matches(s, word)) {
        vcl::ShowMessage("Value of \u201C" + Shown(s.Name) + "\u201D is illegal , Please check upload excel file at \u201C" +
                         path + "\u201D, follow the setting range to correct the value.");
        return report(n, id, "the inverter kept its own value");
      }
      if (written.empty() || written.back().Line != n.Line) written.push_back({n.Line, s.Name, {}});
      written.back().To.push_back(id);
    }
  }
  vcl::ShowMessage("Done");
  return 0;
}

int ExecuteSaveGridSet(WindowContext& ctx) {
  auto* label = dynamic_cast<vcl::TLabel*>(ctx.Form.FindComponent("Label_GridSetLog"));
  if (label) label->Font->Color = vcl::clRed;
  if (Form_wait) Form_wait->Show();
  ForEachListedInverter(ctx, [&ctx] {
    const int32_t id = ctx.Link.CurrentSlaveId;
    std::string path;
    MakeConfigLogPath(path, id);
    if (SaveConfigSnapshot(path, ctx.Link) != 0) {
      vcl::ShowMessage("Error - ID" + std::to_string(id));
      vcl::ShowMessage("Please Close Config File");
    }
    return 0;  // one inverter's failure does not stop the others
  });
  if (Form_wait) Form_wait->Close();
  vcl::ShowMessage("Done");
  if (label) label->Font->Color = vcl::clGreen;
  RunningCommand(ctx.Link).Command = 0;
  return 0;
}

int ExecuteOpenGridSet(WindowContext& ctx) {
  Modbus& link = ctx.Link;
  const uint8_t kept = link.CurrentSlaveId;
  if (Form_wait) Form_wait->Show();
  auto* dialog = dynamic_cast<vcl::TOpenDialog*>(ctx.Form.FindComponent("OpenDialog_OpenSetting"));
  if (dialog && dialog->Execute()) UploadSettingsFile(link, ctx.FoundIds, dialog->FileName);
  if (Form_wait) Form_wait->Close();
  link.CurrentSlaveId = kept;
  SetBaudShift(link, link.IdBaudShift[kept]);
  return 0;  // the code stays set; the executor's end clears it
}
